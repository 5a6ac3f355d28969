An empty line, a line of blanks, a line starting with a blank and a comment do nothing visible.
-- stdin --

    
 X(A)=1
#H=5
H?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=0.000000
