// A probe for the window tests: finds a top-level window by its title, takes
// its pixels with XGetImage, and does to it what a user or a window manager
// would (cover it, unmap and map it, close it, cut its client off).
//
//   xsonde trouve TITRE SECONDES   prints the id of the viewable window TITRE
//   xsonde image ID FICHIER        writes the window's pixels as a binary PPM
//   xsonde couvre ID MS            lays a grey window over it for MS ms
//   xsonde cache ID MS             unmaps it, waits MS ms, maps it again
//   xsonde retaille ID MS          shrinks it to 40 x 30, waits MS ms, gives it its size again
//   xsonde ferme ID                sends it WM_DELETE_WINDOW
//   xsonde tue ID                  closes its client's connection (XKillClient)
//   xsonde existe ID               status 0 when the window still exists
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool erreur = false;
static int note_erreur(Display*, XErrorEvent*) {
    erreur = true;
    return 0;
}

static void dort(long ms) { usleep((useconds_t)(ms * 1000)); }

static Window trouve(Display* d, const char* titre) {
    Window racine, parent, *enfants = nullptr;
    unsigned n = 0;
    Window w = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n)) return 0;
    for (unsigned i = 0; i < n && !w; i++) {
        char* nom = nullptr;
        XWindowAttributes a;
        if (XFetchName(d, enfants[i], &nom) && nom && strcmp(nom, titre) == 0 &&
            XGetWindowAttributes(d, enfants[i], &a) && a.map_state == IsViewable)
            w = enfants[i];
        if (nom) XFree(nom);
    }
    if (enfants) XFree(enfants);
    return w;
}

// Position of a channel's mask and its width in bits.
static void canal(unsigned long m, int* dec, int* bits) {
    *dec = 0;
    *bits = 0;
    if (!m) return;
    while (!(m & 1)) {
        m >>= 1;
        (*dec)++;
    }
    while (m & 1) {
        m >>= 1;
        (*bits)++;
    }
}

static int image(Display* d, Window w, const char* fichier) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    XImage* im = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!im) return 1;
    FILE* f = fopen(fichier, "wb");
    if (!f) return 1;
    fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    int dr, br, dg, bg, db, bb;
    canal(a.visual->red_mask, &dr, &br);
    canal(a.visual->green_mask, &dg, &bg);
    canal(a.visual->blue_mask, &db, &bb);
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) {
            unsigned long p = XGetPixel(im, x, y);
            unsigned char rgb[3] = {
                (unsigned char)(((p >> dr) & ((1ul << br) - 1)) * 255 / ((1ul << br) - 1)),
                (unsigned char)(((p >> dg) & ((1ul << bg) - 1)) * 255 / ((1ul << bg) - 1)),
                (unsigned char)(((p >> db) & ((1ul << bb) - 1)) * 255 / ((1ul << bb) - 1))};
            fwrite(rgb, 1, 3, f);
        }
    XDestroyImage(im);
    return fclose(f) == 0 ? 0 : 1;
}

static int couvre(Display* d, Window w, long ms) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    int x, y;
    Window enfant;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &enfant);
    XSetWindowAttributes s;
    s.override_redirect = True;
    s.background_pixel = 0x808080;
    Window c = XCreateWindow(d, DefaultRootWindow(d), x - 10, y - 10, (unsigned)a.width + 20,
                             (unsigned)a.height + 20, 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWOverrideRedirect | CWBackPixel, &s);
    XMapRaised(d, c);
    XSync(d, False);
    dort(ms);
    XDestroyWindow(d, c);
    XSync(d, False);
    return 0;
}

static int ferme(Display* d, Window w) {
    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: xsonde trouve|image|couvre|cache|ferme|tue|existe ...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        fprintf(stderr, "xsonde: no display\n");
        return 2;
    }
    XSetErrorHandler(note_erreur);
    const char* op = argv[1];
    if (strcmp(op, "trouve") == 0) {
        long ms = argc > 3 ? atol(argv[3]) * 1000 : 5000;
        Window w = 0;
        for (long t = 0; t <= ms && !w; t += 20) {
            w = trouve(d, argv[2]);
            if (!w) dort(20);
        }
        if (w) printf("%lu\n", (unsigned long)w);
        XCloseDisplay(d);
        return w ? 0 : 1;
    }
    Window w = (Window)strtoul(argv[2], nullptr, 0);
    int r = 2;
    if (strcmp(op, "image") == 0 && argc > 3) {
        r = image(d, w, argv[3]);
    } else if (strcmp(op, "couvre") == 0) {
        r = couvre(d, w, argc > 3 ? atol(argv[3]) : 300);
    } else if (strcmp(op, "cache") == 0) {
        XUnmapWindow(d, w);
        XSync(d, False);
        dort(argc > 3 ? atol(argv[3]) : 300);
        XMapWindow(d, w);
        XSync(d, False);
        r = 0;
    } else if (strcmp(op, "retaille") == 0) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, w, &a)) {
            XResizeWindow(d, w, 40, 30);
            XSync(d, False);
            dort(argc > 3 ? atol(argv[3]) : 300);
            XResizeWindow(d, w, (unsigned)a.width, (unsigned)a.height);
            XSync(d, False);
            r = 0;
        }
    } else if (strcmp(op, "ferme") == 0) {
        r = ferme(d, w);
    } else if (strcmp(op, "tue") == 0) {
        XKillClient(d, w);
        XSync(d, False);
        r = 0;
    } else if (strcmp(op, "existe") == 0) {
        XWindowAttributes a;
        r = XGetWindowAttributes(d, w, &a) ? 0 : 1;
    }
    XSync(d, False);
    if (erreur && r == 0) r = 1;
    XCloseDisplay(d);
    return r;
}
