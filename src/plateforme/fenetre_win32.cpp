// The plot window on Windows: class "WindowsApp", title "Windows App",
// WS_OVERLAPPEDWINDOW, a client area of the picture's size. A thread of its
// own registers the class, makes the window and runs its message loop, so the
// window answers while a computation runs; it paints from its copy of the
// picture on WM_PAINT, and closing it ends only the thread.
#include <windows.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "plateforme/fenetre.h"

static prise_image prise;  // how the picture is taken

constexpr UINT WM_DESSIN = WM_APP + 1;  // wParam 1: a command ended
constexpr UINT_PTR MINUTERIE = 1;
constexpr DWORD PERIODE_MS = 40;  // the window follows the drawing at most this often

static const char szClassName[] = "WindowsApp";

enum { ATTENTE, OUVERTE, SANS_FENETRE };
static std::atomic<int> etat{ATTENTE};
static std::atomic<HWND> fen{nullptr};
static HANDLE pret = nullptr;  // set once the window thread knows where it stands

// Window-thread state.
static HDC dc = nullptr;                  // the window's DC, taken once
static uint32_t copie[HAUTEUR][LARGEUR];  // what the window was last given
static DWORD dernier;                     // when it was
static bool minuterie;

// The whole of the window's copy onto d: a DC clipped to what needs it.
static void peint(HDC d) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = LARGEUR;
    bi.bmiHeader.biHeight = -HAUTEUR;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(d, 0, 0, LARGEUR, HAUTEUR, 0, 0, 0, HAUTEUR, copie, &bi, DIB_RGB_COLORS);
}

// Gives the window what changed in the picture.
static void montre() {
    zone z = prise.changements(copie);
    dernier = GetTickCount();
    if (z.x0 < z.x1) peint(dc);
}

static LRESULT CALLBACK WindowProcedure(HWND h, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC d = BeginPaint(h, &ps);
            peint(d);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_DESSIN: {
            DWORD ecoule = GetTickCount() - dernier;
            if (w || ecoule >= PERIODE_MS) {
                if (minuterie) KillTimer(h, MINUTERIE);
                minuterie = false;
                montre();
            } else if (!minuterie) {
                minuterie = SetTimer(h, MINUTERIE, PERIODE_MS - ecoule, nullptr) != 0;
                if (!minuterie) montre();
            }
            return 0;
        }
        case WM_TIMER:
            if (w == MINUTERIE) {
                KillTimer(h, MINUTERIE);
                minuterie = false;
                montre();
            }
            return 0;
        case WM_DESTROY:
            etat = SANS_FENETRE;
            fen = nullptr;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcA(h, message, w, l);
}

static void fil_fenetre() {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = inst;
    wc.hIcon = LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION);
    wc.hIconSm = LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)1;
    wc.lpszClassName = szClassName;
    HWND h = nullptr;
    if (RegisterClassExA(&wc)) {
        // The picture's size is the client area's; the frame and caption come around it.
        RECT r = {0, 0, LARGEUR, HAUTEUR};
        AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
        h = CreateWindowExA(0, szClassName, "Windows App", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                            CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                            inst, nullptr);
    }
    if (!h) {
        etat = SANS_FENETRE;
        SetEvent(pret);
        return;
    }
    prise.tout(copie);  // the whole picture as it is now
    ShowWindow(h, SW_SHOWNORMAL);
    dc = GetDC(h);
    UpdateWindow(h);
    fen = h;
    etat = OUVERTE;
    SetEvent(pret);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    etat = SANS_FENETRE;
}

bool fenetre_ouvre(prise_image pi) {
    prise = pi;
    if (pret) return etat == OUVERTE;
    pret = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!pret) {
        etat = SANS_FENETRE;
        return false;
    }
    std::thread(fil_fenetre).detach();
    WaitForSingleObject(pret, 2000);
    return etat == OUVERTE;
}

void fenetre_signale(bool fin) {
    HWND h = fen;
    if (etat != OUVERTE || !h) return;
    PostMessageA(h, WM_DESSIN, fin ? 1 : 0, 0);
}
