The end of the console input ends the program with a non-zero status.
-- stdin --
H=1
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

-- exit --
1
