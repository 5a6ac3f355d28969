// The parsed command line: NAME=value, NAME?, NAME(arg,...)=value~sigma.
#pragma once

constexpr int MAXTEXTE = 29;  // characters of an argument, value or sigma text
constexpr int MAXNOMCMD = 31;
constexpr int CAPARGS = 300;  // arguments a record holds; each edition's limit is at most this

struct commande {
    char nom[MAXNOMCMD + 1];
    int nargs;
    char args[CAPARGS][MAXTEXTE + 1];
    char val[MAXTEXTE + 1];
    char ecty[MAXTEXTE + 1];
};

// The characters that an argument keeps, as the parser reads them.
inline bool car_arg(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '.' || ch == '\\' || ch == '/' || ch == '-';
}

// The letters a to z of s upper-cased, in place; every other byte as it is.
inline void majuscules(char* s) {
    for (; *s; s++)
        if (*s >= 'a' && *s <= 'z') *s = (char)(*s - 'a' + 'A');
}
