#include "commands/parser.h"

#include <cstdio>
#include <cstring>

#include "edition.h"

static bool car_nom(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); }

int texte_argument(const char* t) {
    size_t n = strlen(t);
    if (n == 0 || n > (size_t)MAXTEXTE) return 0;
    for (; *t; t++)
        if (!car_arg(*t)) return 0;
    return 1;
}

// Copy src into a text field of MAXTEXTE characters; 0 when it does not fit.
static int copie_texte(char* dst, const char* src, const char* quoi) {
    size_t n = strlen(src);
    if (n > (size_t)MAXTEXTE) {
        printf("# %s (limite %d caracteres): ligne refusee\n", quoi, MAXTEXTE);
        return 0;
    }
    memcpy(dst, src, n + 1);
    return 1;
}

int analyser(const char* ligne, commande* c) {
    const char* p = ligne;
    // Nothing from an earlier line may survive in the reused record.
    memset(c->args, 0, sizeof c->args);
    c->val[0] = 0;
    c->ecty[0] = 0;
    c->nargs = 0;

    int k = 0;
    while (car_nom(*p)) {
        if (k == MAXNOMCMD) {
            printf("# Nom de commande trop long (limite %d caracteres): ligne refusee\n",
                   MAXNOMCMD);
            return 0;
        }
        c->nom[k++] = *p++;
    }
    c->nom[k] = 0;

    if (*p == '=') return copie_texte(c->val, p + 1, "Valeur trop longue");
    if (*p == '?') return copie_texte(c->val, p, "Valeur trop longue");
    if (*p == 0) {
        c->nargs = 1;
        strcpy(c->ecty, "0");
        return 1;
    }
    p++;  // the character that opens the list, whatever it is

    int a = 0, l = 0;
    for (;;) {
        char ch = *p;
        if (car_arg(ch)) {
            if (l == MAXTEXTE) {
                printf("# Argument trop long (limite %d caracteres): ligne refusee\n", MAXTEXTE);
                return 0;
            }
            c->args[a][l++] = ch;
            p++;
        } else if (ch == ',') {
            c->args[a][l] = 0;
            if (a + 1 == MAXARGS) {
                printf("# Trop d'arguments (limite %d): ligne refusee\n", MAXARGS);
                return 0;
            }
            a++;
            l = 0;
            p++;
        } else {
            c->args[a][l] = 0;
            c->nargs = a + 1;
            if (ch) p++;
            break;
        }
    }
    if (*p == '=') p++;

    const char* tilde = strchr(p, '~');
    if (tilde) {
        size_t n = tilde - p;
        if (n > (size_t)MAXTEXTE) {
            printf("# Valeur trop longue (limite %d caracteres): ligne refusee\n", MAXTEXTE);
            return 0;
        }
        memcpy(c->val, p, n);
        c->val[n] = 0;
        return copie_texte(c->ecty, tilde + 1, "Ecart-type trop long");
    }
    if (!copie_texte(c->val, p, "Valeur trop longue")) return 0;
    strcpy(c->ecty, "0");
    return 1;
}
