RESIDUS compares each distance and angle with the known coordinates: 0.01 m on a 100 m distance is within 2.58 x 0.004 m, 0.02 m is not; an angle with an unknown point gets no residual, a bearing no line. The standard deviation shown is the effective one (DONNEES shows the stored 0). The closing line holds the global residual and the misfit, which in the earlier edition divides by fixed scales. Every line goes to the journal.
-- stdin --
X(A)=0
Y(A)=0
X(B)=100.01
Y(B)=0
X(C)=0
Y(C)=100.02
D(A,B)=100
D(A,C)=100
ANGLE(B,A,C)=300.004
ANGLE(B,A,Q)=100~0.01
G(A,B)=100~0.002
ECRIRE(j.txt)
DONNEES
RESIDUS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

D(A,B)=100.000000~0.000000
D(A,C)=100.000000~0.000000
ANGLE(B,A,C)=300.004000~0.000000
ANGLE(B,A,Q)=100.000000~0.010000
D(A,B)=100.000000~0.004000 obs. 100.010000 cal. res=0.010000 
D(A,C)=100.000000~0.004000 obs. 100.020000 cal. res=0.020000 TOL.DEP.
ANGLE(B,A,C)=300.004000~0.003000 obs. 300.000000 cal. res=-0.004000 
ANGLE(B,A,Q)=100.000000~0.010000 obs.
# Residu global: 0.022716, ecart: 33.027778
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

D(A,B)=100.000000~0.000000
D(A,C)=100.000000~0.000000
ANGLE(B,A,C)=300.004000~0.000000
ANGLE(B,A,Q)=100.000000~0.010000
D(A,B)=100.000000~0.004000 obs. 100.010000 cal. res=0.010000 
D(A,C)=100.000000~0.004000 obs. 100.020000 cal. res=0.020000 TOL.DEP.
ANGLE(B,A,C)=300.004000~0.003000 obs. 300.000000 cal. res=-0.004000 
ANGLE(B,A,Q)=100.000000~0.010000 obs.
# Residu global: 0.022716, ecart: 0.000500
-- expect J.TXT ed=tavelo --
DONNEES
D(A,B)=100.000000~0.000000
D(A,C)=100.000000~0.000000
ANGLE(B,A,C)=300.004000~0.000000
ANGLE(B,A,Q)=100.000000~0.010000
RESIDUS
D(A,B)=100.000000~0.004000 obs. 100.010000 cal. res=0.010000 
D(A,C)=100.000000~0.004000 obs. 100.020000 cal. res=0.020000 TOL.DEP.
ANGLE(B,A,C)=300.004000~0.003000 obs. 300.000000 cal. res=-0.004000 
ANGLE(B,A,Q)=100.000000~0.010000 obs.
# Residu global: 0.022716, ecart: 33.027778
TERMINER
