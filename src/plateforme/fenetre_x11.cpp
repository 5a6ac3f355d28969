// The plot window on X11. One thread owns the display connection and makes
// every Xlib call: it shows the picture, repaints what was uncovered and ends
// alone when the window is closed or the display is lost. The console side
// only waits for it at start-up, at most 2 s for a display that does not answer.
#include "plateforme/module.h"

#if defined(TAVELO_X11) && defined(TAVELO_CAIRO)

static prise_image prise;  // how the picture is taken

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <thread>

using horloge = std::chrono::steady_clock;

constexpr int PERIODE_MS = 40;  // the window follows the drawing at most this often

// Where the window thread stands; read by the console side.
enum { ATTENTE, OUVERTE, SANS_FENETRE };
static std::atomic<int> etat{ATTENTE};

static int tube[2] = {-1, -1};  // console side -> window thread: 'c' changed, 'f' command ended
static int pret[2] = {-1, -1};  // window thread -> console side: the window is shown, or not

// Says where the window thread stands, once, to fenetre_ouvre.
static void annonce(int e) {
    etat = e;
    char b = 1;
    ssize_t r = write(pret[1], &b, 1);
    (void)r;
}

// Window-thread state.
static Display* dpy;
static Window fen;
static GC gc;
static Atom wm_protocols, wm_delete;
static XImage* image;
static bool direct;  // the picture's pixels are the visual's, no conversion
static unsigned long noir, blanc;
static uint32_t copie[HAUTEUR][LARGEUR];     // what the window was last given
static uint32_t converti[HAUTEUR][LARGEUR];  // the same in the visual's format, when it differs
static bool perdu;                           // the display hung up without Xlib noticing

static int ignore_erreur(Display*, XErrorEvent*) { return 0; }

// The connection to the display is gone: the window thread ends here, where
// Xlib met it, and the program goes on without a window. Nothing is held: Xlib
// lets go of the display before it calls the handlers, and it is never touched
// again.
[[noreturn]] static void fin_du_fil() {
    if (etat == ATTENTE)
        annonce(SANS_FENETRE);
    else
        etat = SANS_FENETRE;
    pthread_exit(nullptr);
}

#ifdef TAVELO_X11_EXIT_HANDLER
static int erreur_es(Display*) { return 0; }  // silent; Xlib goes on to sortie_es
static void sortie_es(Display*, void*) { fin_du_fil(); }
#else
static int erreur_es(Display*) { fin_du_fil(); }  // Xlib would end the process on return
#endif

// True when the picture's words can be given to the server as they are: 24
// bits of colour in 32-bit pixels (their unused top byte is then ignored).
static bool format_direct(Visual* v, int profondeur) {
    if (v->c_class != TrueColor || v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 ||
        v->blue_mask != 0xFF || profondeur != 24)
        return false;
    int n = 0;
    XPixmapFormatValues* f = XListPixmapFormats(dpy, &n);
    bool ok = false;
    for (int i = 0; i < n; i++)
        if (f[i].depth == profondeur) ok = f[i].bits_per_pixel == 32;
    if (f) XFree(f);
    return ok;
}

// Opens the display and the window; false when there is none to be had.
static bool ouvre() {
    XSetErrorHandler(ignore_erreur);
    XSetIOErrorHandler(erreur_es);
    dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
#ifdef TAVELO_X11_EXIT_HANDLER
    XSetIOErrorExitHandler(dpy, sortie_es, nullptr);
#endif
    int ecran = DefaultScreen(dpy);
    Visual* v = DefaultVisual(dpy, ecran);
    int profondeur = DefaultDepth(dpy, ecran);
    noir = BlackPixel(dpy, ecran);
    blanc = WhitePixel(dpy, ecran);
    fen = XCreateSimpleWindow(dpy, RootWindow(dpy, ecran), 0, 0, LARGEUR, HAUTEUR, 0, noir, blanc);
    XStoreName(dpy, fen, "tavelo");
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    XChangeProperty(dpy, fen, XInternAtom(dpy, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    (const unsigned char*)"tavelo", 6);
    XClassHint classe = {(char*)"tavelo", (char*)"Tavelo"};
    XSetClassHint(dpy, fen, &classe);
    XSizeHints taille = {};
    taille.flags = PSize | PBaseSize;
    taille.width = taille.base_width = LARGEUR;
    taille.height = taille.base_height = HAUTEUR;
    XSetWMNormalHints(dpy, fen, &taille);
    wm_protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    wm_delete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, fen, &wm_delete, 1);
    XSelectInput(dpy, fen, ExposureMask | StructureNotifyMask);
    gc = XCreateGC(dpy, fen, 0, nullptr);

    direct = format_direct(v, profondeur);
    image = XCreateImage(dpy, v, profondeur, ZPixmap, 0, (char*)(direct ? copie : converti),
                         LARGEUR, HAUTEUR, 32, 0);
    if (image && direct && image->bytes_per_line != LARGEUR * 4) {  // rows not laid out as ours
        image->data = nullptr;
        XDestroyImage(image);
        direct = false;
        image =
            XCreateImage(dpy, v, profondeur, ZPixmap, 0, (char*)converti, LARGEUR, HAUTEUR, 32, 0);
    }
    if (!image || (size_t)image->bytes_per_line * HAUTEUR > sizeof converti) {
        XCloseDisplay(dpy);
        dpy = nullptr;
        return false;
    }
    if (direct)
        image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    prise.tout(copie);
    XMapWindow(dpy, fen);
    XSync(dpy, False);
    return true;
}

// Gives the window the part z of the picture, or all of it.
static void montre(zone z, bool tout) {
    if (tout) z = zone{0, 0, LARGEUR, HAUTEUR};
    if (z.x0 >= z.x1) return;
    if (!direct)
        for (int y = z.y0; y < z.y1; y++)
            for (int x = z.x0; x < z.x1; x++) {
                uint32_t p = copie[y][x];
                int lum = (int)((p >> 16) & 0xFF) + (int)((p >> 8) & 0xFF) + (int)(p & 0xFF);
                XPutPixel(image, x, y, lum >= 384 ? blanc : noir);
            }
    XPutImage(dpy, fen, gc, image, z.x0, z.y0, z.x0, z.y0, (unsigned)(z.x1 - z.x0),
              (unsigned)(z.y1 - z.y0));
    XFlush(dpy);
}

// Events of the window; false once it is gone (closed or destroyed).
static bool evenements(bool* expose) {
    while (!perdu && XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == Expose && ev.xexpose.count == 0) {
            *expose = true;
        } else if (ev.type == ClientMessage && ev.xclient.message_type == wm_protocols &&
                   (Atom)ev.xclient.data.l[0] == wm_delete) {
            XDestroyWindow(dpy, fen);
            XSync(dpy, False);
            return false;
        } else if (ev.type == DestroyNotify && ev.xdestroywindow.window == fen) {
            return false;
        }
    }
    return !perdu;
}

static void fenetre() {
    // A write to a display that went away fails here instead of ending the program.
    sigset_t tube_casse;
    sigemptyset(&tube_casse);
    sigaddset(&tube_casse, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &tube_casse, nullptr);
    if (!ouvre()) {
        annonce(SANS_FENETRE);
        return;
    }
    annonce(OUVERTE);
    int xfd = ConnectionNumber(dpy);
    auto dernier = horloge::now() - std::chrono::seconds(1);
    bool expose = false, change = false, fin = false;
    int coupures = 0;  // hang-ups that Xlib has not seen as such
    for (;;) {
        if (!evenements(&expose)) break;
        auto ecoule =
            std::chrono::duration_cast<std::chrono::milliseconds>(horloge::now() - dernier);
        if (expose || fin || (change && ecoule.count() >= PERIODE_MS)) {
            montre(prise.changements(copie), expose);
            if (perdu) break;
            dernier = horloge::now();
            expose = change = fin = false;
            continue;
        }
        int attente = change ? PERIODE_MS - (int)ecoule.count() : -1;
        pollfd p[2] = {{xfd, POLLIN, 0}, {tube[0], POLLIN, 0}};
        if (poll(p, 2, attente) < 0) continue;
        if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            XPending(dpy);  // meets the closed connection: Xlib calls the handlers
            if (++coupures > 100) perdu = true;
        }
        if (p[1].revents & POLLIN) {
            char b[64];
            ssize_t k = read(tube[0], b, sizeof b);
            for (ssize_t i = 0; i < k; i++) {
                change = true;
                if (b[i] == 'f') fin = true;
            }
        }
    }
    etat = SANS_FENETRE;
    if (!perdu) XCloseDisplay(dpy);  // a lost connection stays as it is: Xlib is done with it
}

bool x11_fenetre_ouvre(prise_image pi) {
    prise = pi;
    if (tube[0] >= 0) return etat == OUVERTE;
    if (pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0 || pipe2(pret, O_NONBLOCK | O_CLOEXEC) != 0) {
        etat = SANS_FENETRE;
        return false;
    }
    std::thread(fenetre).detach();
    // A display that answers does so at once; one that does not is not waited for.
    pollfd p = {pret[0], POLLIN, 0};
    poll(&p, 1, 2000);
    return etat == OUVERTE;
}

void x11_fenetre_signale(bool fin) {
    if (etat == SANS_FENETRE || tube[1] < 0) return;
    char b = fin ? 'f' : 'c';
    ssize_t r = write(tube[1], &b, 1);  // a full pipe already holds a wake-up
    (void)r;
}

#else

bool x11_fenetre_ouvre(prise_image) { return false; }
void x11_fenetre_signale(bool) {}

#endif
