ANGLE1 answers from the stored angles: a direct match is printed, a reversed one is stored negated (the first record matching either way decides, so a second ANGLE1 meets the reversed record first and stores it again), otherwise two stored angles through an intermediate point are composed (values added, sigmas in quadrature) and stored; nothing found is silent. The angles it stores take their weight factor from COEF: with COEF=2 the stored reversal of a one-sigma angle weighs 2 in the misfit, 3 in all.
-- stdin --
ANGLE(C,B,A)=30~0.003
ANGLE1(A,B,C)
ANGLE1(A,B,C)
DONNEES
NOUVEAU
ANGLE(A,B,J)=30~0.003
ANGLE(J,B,C)=20~0.004
ANGLE1(A,B,C)
ANGLE1(A,B,C)
ANGLE1(C,B,A)
ANGLE1(A,B,X)
DONNEES
NOUVEAU
X(B)=0
Y(B)=0
X(A)=0
Y(A)=100
X(C)=100
Y(C)=0
ANGLE(C,B,A)=300.003~0.003
COEF=2
ANGLE1(A,B,C)
RESIDUS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(C,B,A)=30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(C,B,A)=-50.000000~0.005000
ANGLE(A,B,J)=30.000000~0.003000
ANGLE(J,B,C)=20.000000~0.004000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(C,B,A)=-50.000000~0.005000
ANGLE(A,B,C)=-300.003000~0.003000
ANGLE(C,B,A)=300.003000~0.003000 obs. 300.000000 cal. res=-0.003000 
ANGLE(A,B,C)=-300.003000~0.003000 obs. 100.000000 cal. res=400.003000 TOL.DEP.
# Residu global: 400.003000, ecart: 3.000000
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(C,B,A)=30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=-30.000000~0.003000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(C,B,A)=-50.000000~0.005000
ANGLE(A,B,J)=30.000000~0.003000
ANGLE(J,B,C)=20.000000~0.004000
ANGLE(A,B,C)=50.000000~0.005000
ANGLE(C,B,A)=-50.000000~0.005000
ANGLE(A,B,C)=-300.003000~0.003000
ANGLE(C,B,A)=300.003000~0.003000 obs. 300.000000 cal. res=-0.003000 
ANGLE(A,B,C)=-300.003000~0.003000 obs. 100.000000 cal. res=400.003000 TOL.DEP.
# Residu global: 400.003000, ecart: 0.000000
