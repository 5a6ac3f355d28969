// The survey as a project, on random sessions run in-process through the
// input loop: SAUVER then LIRE in a fresh state gives back the tables to the
// bit and the same bytes from every report; ANNULER walks back to the start
// and RETABLIR forward again through the very states the session passed;
// an observation set aside reads as one never entered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "adjust/etat.h"
#include "commands/interp.h"
#include "commands/remise.h"
#include "commands/residus.h"
#include "commands/settings.h"
#include "survey/historique.h"
#include "survey/tables.h"

namespace {

// The console's lines, handed to the loop one by one.
std::vector<std::string> a_lire;
size_t suivante;

void console(std::string& l, bool* fin) {
    *fin = suivante >= a_lire.size();
    l = *fin ? "" : a_lire[suivante++];
}

// Runs the lines (each with its line end) at the console, then TERMINER;
// returns what they printed.
std::string tape(const std::vector<std::string>& lignes) {
    a_lire.clear();
    for (const std::string& l : lignes) a_lire.push_back(l + "\n");
    a_lire.push_back("TERMINER\n");
    suivante = 0;
    testing::internal::CaptureStdout();
    interp(console);
    return testing::internal::GetCapturedStdout();
}

// Where two states part, -1 when they are the same.
long ecart_de(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); i++)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) return (long)i;
    return -1;
}

std::string contenu(const char* fichier);

uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// Every field of the state that a command can give or change, as numbers:
// the points, the observations, the height differences, the settings, what the last resolution left
// (the estimates of its points, or every estimate) and, with residus, what
// the last RESIDUS left. Equal vectors: the same state, bit for bit.
std::vector<uint64_t> etat(bool estimations_toutes, bool residus = true) {
    std::vector<uint64_t> v{(uint64_t)tab.np, (uint64_t)tab.nd, (uint64_t)tab.ndh};
    for (int i = 0; i < tab.np; i++) {
        const point& p = tab.tp[i];
        for (const char* c = p.nom; *c; c++) v.push_back((unsigned char)*c);
        v.insert(v.end(),
                 {0, bits(p.x), bits(p.y), bits(p.z), (uint64_t)p.ninc, p.zdonne, p.zcalcule});
        if (p.ninc >= 0)
            for (double e : {res.estim[p.ninc].x, res.estim[p.ninc].y, res.estim[p.ninc].z})
                v.push_back(bits(e));
        if (estimations_toutes)
            for (double e : {res.estim[i].x, res.estim[i].y, res.estim[i].z}) v.push_back(bits(e));
    }
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        v.insert(v.end(), {(uint64_t)o.type, (uint64_t)o.p1, (uint64_t)o.p2,
                           o.type == 'A' ? (uint64_t)o.p3 : 0, bits(o.valeur), bits(o.facteur),
                           bits(o.sigma), o.ecartee});
        if (residus) v.push_back(bits(rapport.residu[i]));
    }
    for (int j = 0; j < tab.ndh; j++) {
        const denivelee& d = tab.tdh[j];
        v.insert(v.end(),
                 {(uint64_t)d.p1, (uint64_t)d.p2, bits(d.valeur), bits(d.sigma), d.ecartee});
    }
    for (double d : {reg.sigmadh, reg.refraction}) v.push_back(bits(d));
    for (double d : {reg.h, reg.CL, reg.coef, reg.eps, reg.Tx, reg.paires, reg.sigmad, reg.sigmad1,
                     reg.sigmaangle, reg.eqstop, reg.ecartstop, reg.deplinit, reg.echelle,
                     reg.vitessedg, res.C.x, res.C.y, res.dmoy})
        v.push_back(bits(d));
    if (residus) v.push_back(bits(rapport.residug));
    v.insert(v.end(), {(uint64_t)reg.flag_varsimul, (uint64_t)res.npt, (uint64_t)res.n});
    for (const char* c = reg.algo; *c; c++) v.push_back((unsigned char)*c);
    return v;
}

// A random survey session: known points at awkward coordinates, some with a
// height, unknown points, distances, angles and bearings taken from true
// positions with noise, with and without sigmas, weight factors and default
// sigmas changed on the way, height differences (numbered after the
// observations), then computations, levellings, set-asides and removals.
struct generateur {
    std::mt19937_64 g;
    std::vector<std::string> l;
    std::vector<double> x, y;  // true positions
    int nk = 0, nu = 0;
    int nobs = 0, ndh = 0;

    explicit generateur(uint64_t graine) : g(graine) {}
    double u(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
    int n(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool p(double q) { return u(0, 1) < q; }
    std::string nom(int i) {
        return i < nk ? "K" + std::to_string(i) : "P" + std::to_string(i - nk);
    }
    std::string f(double v) {
        char t[40];
        snprintf(t, sizeof t, "%.12g", v);
        return t;
    }
    double gis(int a, int b) {
        double gg = atan2(x[b] - x[a], y[b] - y[a]) * 200 / M_PI;
        return gg < 0 ? gg + 400 : gg;
    }
    std::string sig(double s) { return p(0.5) ? "~" + f(s) : ""; }

    void observation() {
        int a = n(0, nk + nu - 1), b = n(0, nk + nu - 1);
        if (a == b) b = (a + 1) % (nk + nu);
        int genre = n(0, 9);
        if (genre < 6) {
            double d = std::hypot(x[b] - x[a], y[b] - y[a]) + u(-0.01, 0.01);
            l.push_back("D(" + nom(a) + "," + nom(b) + ")=" + f(d) + sig(u(0.001, 0.01)));
        } else if (genre < 8) {
            int c = n(0, nk + nu - 1);
            if (c == a || c == b) return;
            double an = gis(b, c) - gis(b, a);
            if (an < 0) an += 400;
            l.push_back("ANGLE(" + nom(a) + "," + nom(b) + "," + nom(c) +
                        ")=" + f(an + u(-0.003, 0.003)) + sig(u(0.001, 0.005)));
        } else {
            l.push_back("G(" + nom(a) + "," + nom(b) + ")=" + f(gis(a, b) + u(-0.003, 0.003)) +
                        sig(u(0.001, 0.005)));
        }
        nobs++;
    }

    // A height difference between any two points, with or without its sigma.
    void denivelee() {
        int a = n(0, nk + nu - 1), b = n(0, nk + nu - 1);
        if (a == b) b = (a + 1) % (nk + nu);
        l.push_back("DH(" + nom(a) + "," + nom(b) + ")=" + f(u(-20, 20)) + sig(u(0.001, 0.005)));
        ndh++;
    }

    std::vector<std::string> session() {
        nk = n(2, 4), nu = n(1, 3);
        for (int i = 0; i < nk + nu; i++) x.push_back(u(-500, 500)), y.push_back(u(-500, 500));
        if (p(0.3)) l.push_back("SIGMAD=" + f(u(0.001, 0.005)));
        if (p(0.3)) l.push_back("SIGMAANGLE=" + f(u(0.001, 0.005)));
        if (p(0.3)) l.push_back(std::string("ALGO=") + (p(0.5) ? "PA" : p(0.5) ? "29" : "2"));
        if (p(0.2)) l.push_back("H=" + f(u(0, 900)));
        for (int i = 0; i < nk; i++) {
            l.push_back("X(" + nom(i) + ")=" + f(x[i] + 1e6));
            l.push_back("Y(" + nom(i) + ")=" + f(y[i] + 2e6));
            if (p(0.4)) l.push_back("Z(" + nom(i) + ")=" + f(u(50, 300)));
            x[i] += 1e6, y[i] += 2e6;
        }
        for (int i = nk; i < nk + nu; i++) x[i] += 1e6, y[i] += 2e6;
        int m = n(3 * nu + 1, 3 * nu + 6);
        for (int k = 0; k < m; k++) {
            if (p(0.1)) l.push_back("COEF=" + f(u(0.5, 3)));
            observation();
        }
        if (p(0.3)) l.push_back("Z(P0)=" + f(u(50, 300)));
        if (p(0.2)) l.push_back("SIGMADH=" + f(u(0.001, 0.005)));
        for (int k = n(0, 4); k > 0; k--) denivelee();
        for (int k = n(1, 6); k > 0; k--) {
            int i = nobs + ndh ? n(1, nobs + ndh) : 1;
            switch (n(0, 14)) {
                case 0:
                case 1:
                case 2:
                    l.push_back("RESOUDRE");
                    break;
                case 3:
                    l.push_back("ECARTER(" + std::to_string(i) + ")");
                    break;
                case 4:
                    l.push_back("REPRENDRE(" + std::to_string(i) + ")");
                    break;
                case 5:
                    l.push_back("OTER(" + std::to_string(i) + ")");
                    if (i > nobs)
                        ndh -= ndh > 0;
                    else
                        nobs -= nobs > 0;
                    break;
                case 6:
                    l.push_back("AJUSTER");
                    break;
                case 7:
                    l.push_back("RESIDUS"), l.push_back("PONDER");
                    break;
                case 8:
                    l.push_back("CALCULER(P0)");
                    break;
                case 9:
                    l.push_back("D(" + nom(0) + ",P0)?");
                    break;
                case 10:
                    l.push_back("SIGMAD=" + f(u(0.001, 0.005)));
                    break;
                case 11:
                    l.push_back("NIVELER");
                    break;
                case 12:
                    denivelee();
                    break;
                case 13:
                    l.push_back("OTER(DH," + nom(0) + "," + nom(n(1, nk + nu - 1)) + ")");
                    break;
                default:
                    observation();
            }
        }
        if (p(0.3)) l.push_back("RESIDUS");
        return l;
    }
};

constexpr int SESSIONS = 1000;

class Releve : public testing::Test {
   protected:
    char dossier[64] = "/tmp/tavelo-releve-XXXXXX";
    std::string avant;
    void SetUp() override {
        char ici[4096];
        ASSERT_TRUE(getcwd(ici, sizeof ici));
        avant = ici;
        ASSERT_TRUE(mkdtemp(dossier));
        ASSERT_EQ(chdir(dossier), 0);
    }
    void TearDown() override {
        unlink("S.TXT");
        ASSERT_EQ(chdir(avant.c_str()), 0);
        rmdir(dossier);
        remise_a_zero();
    }
};

// What a user looks at after reading the survey back: the lists, every
// setting's query, then the adjustment and its precision.
std::vector<std::string> regards() {
    std::vector<std::string> q{"POINTS", "DONNEES", "OBSERVATIONS", "RESIDUS"};
    for (int k = 0; nom_reglage(k); k++) q.push_back(std::string(nom_reglage(k)) + "?");
    q.push_back("NIVELER");
    q.push_back("AJUSTER");
    q.push_back("PRECISION");
    q.push_back("POINTS");
    return q;
}

TEST_F(Releve, SauverPuisLireRendLeReleveAuBitPres) {
    size_t octets = 0;
    int avec_dh = 0, avec_calculees = 0;  // sessions that reach the heights
    for (int s = 0; s < SESSIONS; s++) {
        remise_a_zero();
        std::vector<std::string> lignes = generateur(1000 + s).session();
        lignes.push_back("SAUVER(S.TXT)");
        std::string sortie = tape(lignes);
        ASSERT_NE(sortie.find("# Releve sauve dans S.TXT"), std::string::npos)
            << "session " << s << sortie;
        std::vector<uint64_t> ici = etat(false);
        avec_dh += tab.ndh > 0;
        for (int i = 0; i < tab.np; i++)
            if (tab.tp[i].zcalcule) {
                avec_calculees++;
                break;
            }
        std::string vu = tape(regards());
        FILE* f = fopen("S.TXT", "rb");
        ASSERT_TRUE(f);
        fseek(f, 0, SEEK_END);
        octets += (size_t)ftell(f);
        fclose(f);

        remise_a_zero();
        EXPECT_EQ(tape({"LIRE(S.TXT)"}), "") << "session " << s;
        ASSERT_EQ(ecart_de(etat(false), ici), -1) << "session " << s << "\n" << contenu("S.TXT");
        ASSERT_EQ(tape(regards()), vu) << "session " << s;
    }
    printf(
        "%d sessions, %zu octets sauves en moyenne, %d avec des denivelees, %d avec des hauteurs "
        "nivelees\n",
        SESSIONS, octets / SESSIONS, avec_dh, avec_calculees);
    EXPECT_GT(avec_dh, SESSIONS / 2);
    EXPECT_GT(avec_calculees, SESSIONS / 20);
}

TEST_F(Releve, AnnulerJusquAuDebutPuisRetablirRepassentParLesMemesEtats) {
    size_t etapes = 0, memoire = 0, plus_grande = 0;
    for (int s = 0; s < SESSIONS; s++) {
        remise_a_zero();
        std::vector<std::string> lignes = generateur(5000 + s).session();
        // Before each command that changed the survey (its points, observations,
        // settings or resolution), the whole state, residuals included.
        std::vector<std::vector<uint64_t>> avant;
        std::vector<uint64_t> plein = etat(true, true), releve = etat(true, false);
        for (const std::string& l : lignes) {
            std::vector<uint64_t> precedent = plein;
            tape({l});
            plein = etat(true, true);
            if (etat(true, false) != releve) avant.push_back(precedent);
            releve = etat(true, false);
        }
        int m = (int)avant.size();
        ASSERT_EQ(etapes_annulables(), m) << "session " << s;
        etapes += (size_t)m;
        memoire += memoire_historique();
        if (m > 0 && memoire_historique() / (size_t)m > plus_grande)
            plus_grande = memoire_historique() / (size_t)m;
        for (int k = m - 1; k >= 0; k--) {
            std::string dit = tape({"ANNULER"});
            ASSERT_EQ(dit.rfind("# Annule: ", 0), 0u) << dit;
            ASSERT_EQ(etat(true, true), avant[(size_t)k]) << "session " << s << " pas " << k;
        }
        ASSERT_EQ(tape({"ANNULER"}), "# Rien a annuler\n");
        for (int k = 0; k < m; k++) {
            std::string dit = tape({"RETABLIR"});
            ASSERT_EQ(dit.rfind("# Retabli: ", 0), 0u) << dit;
            ASSERT_EQ(etat(true, true), k + 1 < m ? avant[(size_t)k + 1] : plein)
                << "session " << s << " pas " << k;
        }
        ASSERT_EQ(tape({"RETABLIR"}), "# Rien a retablir\n");
    }
    printf("%zu etapes, %zu octets par etape en moyenne, %zu au plus par session\n", etapes,
           etapes ? memoire / etapes : 0, plus_grande);
}

std::string contenu(const char* fichier) {
    std::string t;
    if (FILE* f = fopen(fichier, "rb")) {
        for (int ch; (ch = getc(f)) != EOF;) t.push_back((char)ch);
        fclose(f);
    }
    return t;
}

// Every reader of the observation table, each resolution undone before the
// next one; then the files that the writers give.
std::string lecteurs() {
    std::vector<std::string> q;
    for (const char* a : {"SIMULT", "2", "EXP", "DG", "PA", "29"})
        q.insert(q.end(), {std::string("ALGO=") + a, "RESOUDRE", "RESIDUS", "ANNULER"});
    q.insert(q.end(), {"ALGO=SIMULT",      "DONNEES",          "V0(K0,K1)",
                       "V0NP(K0,K1)",      "ANGLE1(K1,K0,K2)", "CHEMIN(K1,K0,P0,K1,K0)",
                       "CALCULER(P0)",     "ANNULER",          "CSPI()",
                       "ANNULER",          "AJUSTER",          "PRECISION",
                       "RESIDUS",          "PONDER",           "DONNEES",
                       "V0C(K0,K1)",       "DONNEES",          "ECRIREOBS(O.TXT)",
                       "ECRIREDXF(D.DXF)", "ECRIRECSV(C.CSV)"});
    std::string t = tape(q);
    for (const char* f : {"O.TXT", "D.DXF", "C.CSV"}) {
        t += contenu(f);
        unlink(f);
    }
    return t;
}

// PONDER names observations by their index, which one set aside still takes.
std::string sans_numeros(std::string t) {
    std::string r;
    for (size_t i = 0, j; i < t.size(); i = j + 1) {
        j = t.find('\n', i);
        if (j == std::string::npos) j = t.size();
        std::string l = t.substr(i, j - i);
        size_t k = l.find(" : ");
        if (k != std::string::npos && l.find_first_not_of("0123456789") == k) l = l.substr(k);
        r += l + "\n";
    }
    return r;
}

TEST_F(Releve, UneObservationEcarteeSeLitCommeJamaisEntree) {
    for (int s = 0; s < 60; s++) {
        generateur g(9000 + s);
        std::vector<std::string> lignes = g.session();
        // Up to the first computation: the entry of the survey.
        size_t fin = 0, nobs = 0, ou = 0, avant = 0;
        while (fin < lignes.size() && lignes[fin].find('(') != std::string::npos &&
               lignes[fin].find('?') == std::string::npos && lignes[fin].rfind("OTER", 0) &&
               lignes[fin].rfind("ECARTER", 0) && lignes[fin].rfind("REPRENDRE", 0) &&
               lignes[fin].rfind("CALCULER", 0))
            fin++;
        lignes.resize(fin);
        // The blunders name P0: it is in the table before them (a point stays
        // once named, in use or not).
        lignes.insert(lignes.begin(), "X(P0)=-1000000000");
        fin++;
        for (size_t i = 0; i < fin; i++) {
            bool obs = (lignes[i][0] == 'D' && lignes[i][1] != 'H') || lignes[i][0] == 'G' ||
                       lignes[i].rfind("ANGLE", 0) == 0;
            if (obs && std::hash<std::string>{}(lignes[i]) % 3 == 0) ou = i + 1, avant = nobs + 1;
            nobs += obs;
        }
        if (ou == 0) continue;
        remise_a_zero();
        tape(lignes);
        std::string sans = lecteurs();

        // A blunder of each kind in turn, set aside as soon as it is entered.
        const char* fautes[] = {"D(K0,P0)=1234.5~0.001", "ANGLE(K1,P0,K0)=321~0.001",
                                "G(P0,K1)=7.5"};
        std::vector<std::string> avec = lignes;
        avec.insert(avec.begin() + (long)ou,
                    {fautes[s % 3], "ECARTER(" + std::to_string(avant + 1) + ")"});
        remise_a_zero();
        std::string dit = tape(avec);
        ASSERT_NE(dit.find("# Observation " + std::to_string(avant + 1) + " ecartee"),
                  std::string::npos)
            << dit;
        EXPECT_EQ(sans_numeros(lecteurs()), sans_numeros(sans)) << "session " << s;
    }
}

}  // namespace
