AUTEUR prints the author lines, on the console only.
-- stdin --
ECRIRE(J.TXT)
AUTEUR
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide


Auteur : Orvand (2005)
email: tavelo@example.org

-- expect J.TXT --
AUTEUR
TERMINER
