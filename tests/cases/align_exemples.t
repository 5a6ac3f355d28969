ALIGN compares the measured base with the computed one on the console, then places each point at
its abscissa (rescaled so that the measured length lands on B) and its offset (not rescaled),
positive to the right of A->B (to the left in the earlier edition); the coordinates go to the
journal only. An incomplete triple is ignored and names no point.
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
ECRIRE(J.TXT)
ALIGN(A,B,100,P,50,10)
ECRIRE()
ALIGN(A,B,100.05,P1,50,10)
ALIGN(A,B,0,P2,50,10)
ALIGN(A,B,100,P3,50)
X(A2)=10
Y(A2)=20
X(B2)=10
Y(B2)=120
ALIGN(A2,B2,100,Q,30,5)
ALIGN(A,B,0,R,10,5)
X(A3)=0
Y(A3)=0
X(B3)=30
Y(B3)=40
ALIGN(A3,B3,49.9,S1,10,2,S2,-5,-3,S3)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.050000, calculee=100.000000, ecart=0.050000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A2-B2: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A3-B3: dist. mesuree=49.900000, calculee=50.000000, ecart=-0.100000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(P)=50.000000
Y(P)=-10.000000
X(P1)=49.975012
Y(P1)=-10.000000
X(P2)=50.000000
Y(P2)=-10.000000
X(A2)=10.000000
Y(A2)=20.000000
X(B2)=10.000000
Y(B2)=120.000000
X(Q)=15.000000
Y(Q)=50.000000
X(R)=10.000000
Y(R)=-5.000000
X(A3)=0.000000
Y(A3)=0.000000
X(B3)=30.000000
Y(B3)=40.000000
X(S1)=7.612024
Y(S1)=6.816032
X(S2)=-5.406012
Y(S2)=-2.208016
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.050000, calculee=100.000000, ecart=0.050000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A2-B2: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A-B: dist. mesuree=100.000000, calculee=100.000000, ecart=0.000000
# Align. A3-B3: dist. mesuree=49.900000, calculee=50.000000, ecart=-0.100000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(P)=50.000000
Y(P)=10.000000
X(P1)=49.975012
Y(P1)=10.000000
X(P2)=50.000000
Y(P2)=10.000000
X(A2)=10.000000
Y(A2)=20.000000
X(B2)=10.000000
Y(B2)=120.000000
X(Q)=5.000000
Y(Q)=50.000000
X(R)=10.000000
Y(R)=5.000000
X(A3)=0.000000
Y(A3)=0.000000
X(B3)=30.000000
Y(B3)=40.000000
X(S1)=4.412024
Y(S1)=9.216032
X(S2)=-0.606012
Y(S2)=-5.808016
-- expect J.TXT ed=tavelo --
ALIGN(A,B,100,P,50,10)
X(P)=50.000000
Y(P)=-10.000000
ECRIRE()
-- expect J.TXT ed=tavelo-ancien --
ALIGN(A,B,100,P,50,10)
X(P)=50.000000
Y(P)=10.000000
ECRIRE()
