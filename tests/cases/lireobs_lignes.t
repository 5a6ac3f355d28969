Reading an observation file: an angle alone, a distance alone (reduced with a zenith reading of
100), both (the distance first, reduced at the site altitude), and a line with neither, which is
echoed only and names no point. Names are kept as written; the standard deviations are computed
when the file is read and stay when the settings change; points are created station first.
-- file OBS.TXT --
S1 R1 V1 123.4567 -999 -999
S1 V1 V1 -999 85.2 100 -999 -999
s2 r2 v2 50 1000 90
S1 R1 V2 -999 -999 -999
-- stdin --
H=500
LIREOBS(OBS.TXT)
SIGMAD=1
SIGMAANGLE=1
DONNEES
ECRIRECAN(P.TXT)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# S:S1 R:R1 V:V1 A:123.456700 D:-1000000000.000000 AZ:-1000000000.000000
# S:S1 R:V1 V:V1 A:-1000000000.000000 D:85.200000 AZ:100.000000
# S:s2 R:r2 V:v2 A:50.000000 D:1000.000000 AZ:90.000000
# S:S1 R:R1 V:V2 A:-1000000000.000000 D:-1000000000.000000 AZ:-1000000000.000000
ANGLE(R1,S1,V1)=123.456700~0.003000
D(S1,V1)=85.193321~0.003704
D(s2,v2)=987.600741~0.021752
ANGLE(r2,s2,v2)=50.000000~0.003000
-- expect P.TXT --
<VASLEK> Liste des points du canevas
 S1 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 R1 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 V1 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 s2 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 v2 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 r2 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
