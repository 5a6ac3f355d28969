terminer typed in lower case ends the program with status 0.
-- stdin --
terminer
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

-- exit --
0
