PONDER before any RESIDUS leaves the sigmas alone and says so. After a RESIDUS in which the n observations share one absolute residual, every effective sigma is multiplied by n; a bearing, which has no residual, then gets sigma 0 (the default again) and the other factors grow with the observation count. PONDER writes nothing to the journal.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100.01
Y(B)=0
X(C)=0
Y(C)=50.01
D(A,B)=100
D(B,A)=100~0.005
D(A,C)=50.02
PONDER
RESIDUS
ECRIRE(j.txt)
PONDER
DONNEES
ECRIRE()
G(A,B)=100~0.002
RESIDUS
PONDER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Residu global nul: ecarts types inchanges, lancez RESIDUS d'abord
D(A,B)=100.000000~0.004000 obs. 100.010000 cal. res=0.010000 
D(B,A)=100.000000~0.005000 obs. 100.010000 cal. res=0.010000 
D(A,C)=50.020000~0.003000 obs. 50.010000 cal. res=-0.010000 TOL.DEP.
# Residu global: 0.017321, ecart: 21.358149
0 : 0.004000 * 3.000000 = 0.012000
1 : 0.005000 * 3.000000 = 0.015000
2 : 0.003000 * 3.000000 = 0.009001
D(A,B)=100.000000~0.012000
D(B,A)=100.000000~0.015000
D(A,C)=50.020000~0.009001
D(A,B)=100.000000~0.012000 obs. 100.010000 cal. res=0.010000 
D(B,A)=100.000000~0.015000 obs. 100.010000 cal. res=0.010000 
D(A,C)=50.020000~0.009001 obs. 50.010000 cal. res=-0.010000 
# Residu global: 0.017321, ecart: 2.373128
0 : 0.012000 * 5.333333 = 0.064000
1 : 0.015000 * 5.333333 = 0.080000
2 : 0.009001 * 5.333333 = 0.048006
3 : 0.002000 * 0.000000 = 0.000000
-- expect J.TXT --
PONDER
DONNEES
D(A,B)=100.000000~0.012000
D(B,A)=100.000000~0.015000
D(A,C)=50.020000~0.009001
ECRIRE()
