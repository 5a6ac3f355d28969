// Seeded generator of survey networks as tavelo command lines, shared by the
// benchmarks and the tests: known points on a ring around the site, unknown
// points inside it, distances, angles and bearings between near neighbours
// with small noise. The same options and seed give the same text everywhere.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "commands/interp.h"
#include "commands/sources.h"
#include "survey/geometrie.h"

struct options_reseau {
    int inconnus = 50;       // unknown points observed
    int observations = 300;  // observations in all
    uint64_t graine = 1;
    int connus = 8;            // known points on the ring
    bool gisements = true;     // bearings among the observations
    bool confondus = false;    // a second name for K0 (same place), sighted from K0
    int isoles = 0;            // further unknown points that no observation reads
    bool sigmas = true;        // some observations carry their own sigma
    bool vers_connus = false;  // unknown points sight known points only (free stations)
};

// splitmix64: a small generator whose sequence is fixed by its seed.
struct alea {
    uint64_t s;
    uint64_t suivant() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double uniforme() { return (double)(suivant() >> 11) * 0x1p-53; }  // [0, 1)
    int entier(int n) { return (int)(uniforme() * n); }                // [0, n)
    double normale() {                                                 // Box-Muller
        double u = 1.0 - uniforme(), v = uniforme();
        return sqrt(-2.0 * log(u)) * cos(2 * std::numbers::pi * v);
    }
};

// The command lines of a network: coordinates of the known points, the
// observations, then the true positions of the unknown points as comments.
// Ends with no RESOUDRE.
inline std::string reseau(const options_reseau& o) {
    struct pt {
        std::string nom;
        double x, y;
    };
    alea r{o.graine};
    const double X0 = 513000, Y0 = 148000, R = 1000;
    std::vector<pt> connus, inconnus;
    char l[200];
    for (int i = 0; i < o.connus; i++) {
        double a = 2 * std::numbers::pi * (i + 0.3 * r.uniforme()) / o.connus;
        double d = R * (1 + 0.1 * r.uniforme());
        // Known coordinates are given to the millimetre, as a point list would have them.
        snprintf(l, sizeof l, "%.3f %.3f", X0 + d * sin(a), Y0 + d * cos(a));
        double x, y;
        sscanf(l, "%lf %lf", &x, &y);
        char nom[16];
        snprintf(nom, sizeof nom, "K%d", i);
        connus.push_back({nom, x, y});
    }
    for (int i = 0; i < o.inconnus; i++) {
        double a = 2 * std::numbers::pi * r.uniforme(), d = 0.85 * R * sqrt(r.uniforme());
        char nom[16];
        snprintf(nom, sizeof nom, "P%d", i);
        inconnus.push_back({nom, X0 + d * sin(a), Y0 + d * cos(a)});
    }
    std::vector<pt> tous = connus;
    if (o.confondus) tous.push_back({"K0BIS", connus[0].x, connus[0].y});
    tous.insert(tous.end(), inconnus.begin(), inconnus.end());

    std::string s;
    for (const pt& k : tous) {
        if (k.nom[0] != 'K') continue;
        snprintf(l, sizeof l, "X(%s)=%.3f\nY(%s)=%.3f\n", k.nom.c_str(), k.x, k.nom.c_str(), k.y);
        s += l;
    }
    auto position = [](const pt& p) { return coord{p.x, p.y, 0}; };
    // The six nearest other points of p (none in p's own place), nearest first.
    auto voisins = [&](const pt& p, const pt** v) {
        std::vector<std::pair<double, const pt*>> d;
        for (const pt& q : tous)
            if ((q.x != p.x || q.y != p.y) && (!o.vers_connus || q.nom[0] == 'K'))
                d.push_back({hypot(q.x - p.x, q.y - p.y), &q});
        int nv = d.size() < 6 ? (int)d.size() : 6;
        std::partial_sort(d.begin(), d.begin() + nv, d.end());
        for (int j = 0; j < nv; j++) v[j] = d[j].second;
        return nv;
    };
    auto sigma = [&](double s_) {
        if (!o.sigmas || r.entier(3) == 0) return std::string();  // the default of the settings
        snprintf(l, sizeof l, "~%g", s_);
        return std::string(l);
    };
    int nobs = 0;
    if (o.confondus && nobs + 2 <= o.observations) {
        // Always coincident: the angle's vertex is its first target, the bearing's ends meet.
        snprintf(l, sizeof l, "ANGLE(K0BIS,K0,K1)=%.5f\nG(K0,K0BIS)=12.5\n",
                 angle3g(position(connus[0]), position(connus[0]), position(connus[1])));
        s += l;
        nobs += 2;
    }
    // Round robin over the unknown points, so that each one is observed.
    for (int i = 0; nobs < o.observations && !inconnus.empty(); i++, nobs++) {
        const pt& p = inconnus[i % inconnus.size()];
        const pt* v[6];
        int nv = voisins(p, v);
        int ia = r.entier(nv), ib = nv > 1 ? (ia + 1 + r.entier(nv - 1)) % nv : ia;
        const pt &a = *v[ia], *b = v[ib];
        int genre = r.entier(o.gisements ? 3 : 2);
        if (genre == 0 || nv < 2) {
            double d = dist(position(p), position(a)) + 0.003 * r.normale();
            std::string sg = sigma(0.003);
            snprintf(l, sizeof l, "D(%s,%s)=%.4f%s\n", p.nom.c_str(), a.nom.c_str(), d, sg.c_str());
        } else if (genre == 1) {
            double g = angle3g(position(p), position(a), position(*b)) + 0.0015 * r.normale();
            std::string sg = sigma(0.0015);
            snprintf(l, sizeof l, "ANGLE(%s,%s,%s)=%.5f%s\n", a.nom.c_str(), p.nom.c_str(),
                     b->nom.c_str(), angle0_400(g), sg.c_str());
        } else {
            double g = angleg(position(p), position(a)) + 0.002 * r.normale();
            std::string sg = sigma(0.002);
            snprintf(l, sizeof l, "G(%s,%s)=%.5f%s\n", p.nom.c_str(), a.nom.c_str(), g, sg.c_str());
        }
        s += l;
    }
    // Points with only their x: unknown for a resolution, read by no observation.
    for (int i = 0; i < o.isoles; i++) {
        snprintf(l, sizeof l, "X(I%d)=%.3f\n", i, X0 + 10.0 * i);
        s += l;
    }
    // Where the unknown points really are, as comments.
    for (const pt& p : inconnus) {
        snprintf(l, sizeof l, "# %s %.4f %.4f\n", p.nom.c_str(), p.x, p.y);
        s += l;
    }
    return s;
}

// Standard output goes to /dev/null while the program under test prints.
struct muet {
    int garde;
    muet() {
        fflush(stdout);
        garde = dup(1);
        int f = open("/dev/null", O_WRONLY);
        dup2(f, 1);
        close(f);
    }
    ~muet() {
        fflush(stdout);
        dup2(garde, 1);
        close(garde);
    }
};

// Runs command lines through the input loop, as LIRE would, and returns the
// loop's status. TERMINER is added, so the console is never read.
inline int execute(const std::string& lignes) {
    char nom[] = "/tmp/tavelo-lignes-XXXXXX";
    int fd = mkstemp(nom);
    if (fd < 0) return -1;
    std::string texte = lignes + "TERMINER\n";
    bool ok = write(fd, texte.data(), texte.size()) == (ssize_t)texte.size();
    close(fd);
    int r = -1;
    if (ok) {
        lire(nom);
        r = interp();
    }
    retour_console();
    unlink(nom);
    return r;
}
