ECRIRE of a file that cannot be opened (a folder that does not exist): the file name and the system's reason on standard error, nothing on standard output, and no journal afterwards (the journal that was open receives nothing more).
-- stdin --
ECRIRE(J.TXT)
ecrire(notes/j.txt)
H=2
H?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=2.000000
-- stderr --
NOTES/J.TXT: No such file or directory
-- expect J.TXT --
ecrire(notes/j.txt)
