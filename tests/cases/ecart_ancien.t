The misfit shown by RESIDUS: the newer edition divides each residual by its standard deviation (an angle whose vertex is its first target weighs 10000 / sigma^2); the earlier one by fixed scales: the mean distance of the known points (1.0 before any resolution has measured it, 50 m after), 100 grads for angles, and 1.0 for the coincident angle.
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,B)=99
ANGLE(A,A,B)=5
RESIDUS
RESOUDRE
RESIDUS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

D(A,B)=99.000000~0.003980 obs. 100.000000 cal. res=1.000000 TOL.DEP.
ANGLE(A,A,B)=5.000000~0.003000 obs. 100.000000 cal. res=95.000000 TOL.DEP.
# Residu global: 95.005263, ecart: 1111174240.830058
# 0 points inconnus
D(A,B)=99.000000~0.003980 obs. 100.000000 cal. res=1.000000 TOL.DEP.
ANGLE(A,A,B)=5.000000~0.003000 obs. 100.000000 cal. res=95.000000 TOL.DEP.
# Residu global: 95.005263, ecart: 1111174240.830058
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

D(A,B)=99.000000~0.003980 obs. 100.000000 cal. res=1.000000 TOL.DEP.
ANGLE(A,A,B)=5.000000~0.003000 obs. 100.000000 cal. res=95.000000 TOL.DEP.
# Residu global: 95.005263, ecart: 2.000000
# 0 points inconnus
D(A,B)=99.000000~0.003980 obs. 100.000000 cal. res=1.000000 TOL.DEP.
ANGLE(A,A,B)=5.000000~0.003000 obs. 100.000000 cal. res=95.000000 TOL.DEP.
# Residu global: 95.005263, ecart: 1.000400
