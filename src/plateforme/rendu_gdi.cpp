// The picture with GDI: a DIB section selected into a memory DC, its points
// written straight into the section's pixel memory (a GDI call a pixel is
// slow, under Wine above all), its names drawn by TextOutA in the DC's own
// font, and encoded as PNG by the Windows Imaging Component. Until the DIB
// section exists (or if it cannot be had) the pixels live in an array of the
// same layout.
#include <wincodec.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "plateforme/rendu.h"

static uint32_t depart[HAUTEUR][LARGEUR];
uint32_t (*dessin)[LARGEUR] = depart;

static HDC mdc = nullptr;  // the memory DC holding the DIB section
static bool essaye = false;

// The DIB section, made on first use with what the picture held; false when
// GDI could not give it (the picture then has no names).
static bool surface_prete() {
    if (mdc) return true;
    if (essaye) return false;
    essaye = true;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = LARGEUR;
    bi.bmiHeader.biHeight = -HAUTEUR;  // top row first, as the picture's rows
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return false;
    void* bits = nullptr;
    HBITMAP b = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!b || !bits) {
        DeleteDC(dc);
        return false;
    }
    SelectObject(dc, b);
    memcpy(bits, depart, sizeof depart);
    // Names over the trail leave it visible: the text's cells are not filled.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    mdc = dc;
    dessin = (uint32_t(*)[LARGEUR])bits;
    return true;
}

static void blanchit(uint32_t (*pixels)[LARGEUR]) {
    for (int y = 0; y < HAUTEUR; y++)
        for (uint32_t& p : pixels[y]) p = BLANC;
}
static const bool blanc_au_depart = (blanchit(depart), true);

void rendu_efface() {
    if (surface_prete()) GdiFlush();  // no text still queued to land on the white
    blanchit(dessin);
}

// The same black that SetPixel would write, the unused byte 0.
void rendu_point(int x, int y) { dessin[y][x] = NOIR; }

zone rendu_texte(int x, int y, const char* texte) {
    if (!surface_prete()) return zone{0, 0, 0, 0};
    int n = (int)strnlen(texte, 255);
    SIZE t = {0, 0};
    GetTextExtentPoint32A(mdc, texte, n, &t);
    TextOutA(mdc, x, y, texte, n);
    GdiFlush();
    return zone{x - 2, y - 2, x + (int)t.cx + 3, y + (int)t.cy + 3};
}

const char* rendu_sans_png() { return nullptr; }

// The picture as 24-bit rows (blue, green, red): opaque, whatever the DIB's
// unused byte holds.
static unsigned char rangs[HAUTEUR][(LARGEUR * 3 + 3) / 4 * 4];

// Encodes the picture into the stream s with WIC's PNG encoder.
static HRESULT encode(IWICImagingFactory* fab, IStream* s) {
    IWICBitmapEncoder* enc = nullptr;
    IWICBitmapFrameEncode* cadre = nullptr;
    IPropertyBag2* options = nullptr;
    HRESULT r = fab->CreateEncoder(GUID_ContainerFormatPng, nullptr, &enc);
    if (SUCCEEDED(r)) r = enc->Initialize(s, WICBitmapEncoderNoCache);
    if (SUCCEEDED(r)) r = enc->CreateNewFrame(&cadre, &options);
    if (SUCCEEDED(r)) r = cadre->Initialize(options);
    if (SUCCEEDED(r)) r = cadre->SetSize(LARGEUR, HAUTEUR);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(r)) r = cadre->SetPixelFormat(&format);
    if (SUCCEEDED(r) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) r = E_FAIL;
    if (SUCCEEDED(r)) {
        for (int y = 0; y < HAUTEUR; y++)
            for (int x = 0; x < LARGEUR; x++) {
                uint32_t p = dessin[y][x];
                rangs[y][3 * x] = (unsigned char)(p & 0xFF);
                rangs[y][3 * x + 1] = (unsigned char)((p >> 8) & 0xFF);
                rangs[y][3 * x + 2] = (unsigned char)((p >> 16) & 0xFF);
            }
        r = cadre->WritePixels(HAUTEUR, sizeof rangs[0], sizeof rangs, &rangs[0][0]);
    }
    if (SUCCEEDED(r)) r = cadre->Commit();
    if (SUCCEEDED(r)) r = enc->Commit();
    if (options) options->Release();
    if (cadre) cadre->Release();
    if (enc) enc->Release();
    return r;
}

int rendu_png(FILE* f) {
    static bool com = false;
    if (!com) {
        HRESULT r = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        com = SUCCEEDED(r) || r == RPC_E_CHANGED_MODE;
        if (!com) return EIO;
    }
    GdiFlush();
    IWICImagingFactory* fab = nullptr;
    IStream* s = nullptr;
    HRESULT r = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, (void**)&fab);
    if (SUCCEEDED(r)) r = CreateStreamOnHGlobal(nullptr, TRUE, &s);
    if (SUCCEEDED(r)) r = encode(fab, s);
    int err = SUCCEEDED(r) ? 0 : EIO;
    HGLOBAL g = nullptr;
    if (!err && FAILED(GetHGlobalFromStream(s, &g))) err = EIO;
    if (!err) {
        STATSTG st;
        size_t n = SUCCEEDED(s->Stat(&st, STATFLAG_NONAME)) ? (size_t)st.cbSize.QuadPart : 0;
        const void* octets = GlobalLock(g);
        errno = 0;
        if (!octets || n == 0 || fwrite(octets, 1, n, f) != n) err = errno ? errno : EIO;
        if (octets) GlobalUnlock(g);
    }
    if (s) s->Release();
    if (fab) fab->Release();
    return err;
}
