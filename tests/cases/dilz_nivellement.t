DILZ with the instrument and target heights also records the height difference
S cos z + HI - HV + (1 - k) (S sin z)^2 / (2R), R = 6378000 m, and prints nothing; the distance
it stores is the three-argument one (DONNEES: 1000 and 521.919610, the reduction computed by hand
in its order of operations). A level sight of 1 km with k = 0.14: (1 - 0.14) 1000^2 / 12756000 =
0.067419 m of curvature and refraction, the published figure 0.0675 K^2 m (K in km, k = 0.14,
Wolf and Ghilani's Elementary Surveying, on a radius of 6371 km: 0.067493), plus S cos z =
1000 cos(3.1415926 / 2) = 0.000027 from the stored circle constant: Z(P) = 100.067446. The
second sight at 95.1234 grads under REFRACTION 0.13; the sigmas propagate the distance's (its ~s,
or SIGMAD + SIGMAD1 S) and SIGMAANGLE: the level sight's is 1000 x 0.003 x pi/200 = 0.047124.
Heights, sigmas and redundancy from numpy (tests/outils/nivellement_ref.py).
-- editions --
tavelo
-- stdin --
Z(S)=100
REFRACTION?
REFRACTION=0.14
DILZ(S,P,100,1.5,1.5)=1000~0.002
REFRACTION=0.13
DILZ(S,Q,95.1234,1.602,1.3)=523.456
DONNEES
NIVELER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

REFRACTION=0.130000
D(S,P)=1000.000000~0.002000
D(S,Q)=521.919610~0.000000
# Nivellement: 2 differences, 2 inconnues, surabondance 0
Z(P)=100.067446
Z(Q)=140.378880
# Sigma0 indetermine (surabondance 0)
# P: sz=0.047124
# Q: sz=0.024613
# DH(S,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# DH(S,Q) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
