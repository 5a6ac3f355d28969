Lines ending in carriage return and line feed behave as with a line feed alone.
-- stdin esc --
SIGMAD?\r\nh=2\r\nH?\r\nterminer\r\n-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

SIGMAD=0.002000
H=2.000000
-- exit --
0
