A levelling loop R1-A-B-C-R1 with a spur to D and lines to a second benchmark R2, 2 cm
planted in DH(B,C): the loop closes by 1.2345 + 0.8762 - 0.3920 - 1.6977 = +0.0210 m. NIVELER
prints the heights as Z lines (journal too, so that it replays), the test refused and DH(B,C)
flagged and named. The figures are numpy's (tests/outils/nivellement_ref.py: one design matrix
over the four unknown heights, lstsq); DH(B,R2) takes SIGMADH, 0.002. D hangs on B alone: its difference has redundancy 0, so
D's sigma is B's and the difference's together, sqrt(0.001356^2 + 0.004^2) = 0.004224.
The heights are in the table afterwards: Z(D)? and DH(R1,D)? read them.
-- editions --
tavelo
-- stdin --
ECRIRE(J.TXT)
Z(R1)=100.000
Z(R2)=105.196
DH(R1,A)=1.2345~0.002
DH(A,B)=0.8762~0.002
DH(B,C)=-0.3920~0.002
DH(C,R1)=-1.6977~0.002
DH(A,C)=0.4638~0.003
DH(C,R2)=3.4984~0.002
DH(B,R2)=3.0857
DH(B,D)=2.500~0.004
NIVELER
Z(D)?
DH(R1,D)?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Nivellement: 8 differences, 4 inconnues, surabondance 4
Z(A)=101.232470
Z(B)=102.104224
Z(C)=101.701703
Z(D)=104.604224
# Sigma0=3.686754 chi2=54.368634 [0.484419, 11.143287] refuse
# A: sz=0.001445
# B: sz=0.001356
# C: sz=0.001190
# D: sz=0.004224
# DH(R1,A) v=-0.002030 sv=0.001383 r=0.478261 w=-1.468002
# DH(A,B) v=-0.004445 sv=0.001347 r=0.453416 w=-3.300857
# DH(B,C) v=-0.010521 sv=0.001427 r=0.509317 w=-7.371195 FAUTE?
# DH(C,R1) v=-0.004003 sv=0.001607 r=0.645963 w=-2.490367
# DH(A,C) v=0.005434 sv=0.002557 r=0.726708 w=2.124622
# DH(C,R2) v=-0.004103 sv=0.001607 r=0.645963 w=-2.552578
# DH(B,R2) v=0.006076 sv=0.001470 r=0.540373 w=4.132616
# DH(B,D) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Faute probable: DH(B,C)
Z(D)=104.604224
DH(R1,D)=4.604224
-- expect J.TXT --
Z(R1)=100.000
Z(R2)=105.196
DH(R1,A)=1.2345~0.002
DH(A,B)=0.8762~0.002
DH(B,C)=-0.3920~0.002
DH(C,R1)=-1.6977~0.002
DH(A,C)=0.4638~0.003
DH(C,R2)=3.4984~0.002
DH(B,R2)=3.0857
DH(B,D)=2.500~0.004
NIVELER
# Nivellement: 8 differences, 4 inconnues, surabondance 4
Z(A)=101.232470
Z(B)=102.104224
Z(C)=101.701703
Z(D)=104.604224
# Sigma0=3.686754 chi2=54.368634 [0.484419, 11.143287] refuse
# A: sz=0.001445
# B: sz=0.001356
# C: sz=0.001190
# D: sz=0.004224
# DH(R1,A) v=-0.002030 sv=0.001383 r=0.478261 w=-1.468002
# DH(A,B) v=-0.004445 sv=0.001347 r=0.453416 w=-3.300857
# DH(B,C) v=-0.010521 sv=0.001427 r=0.509317 w=-7.371195 FAUTE?
# DH(C,R1) v=-0.004003 sv=0.001607 r=0.645963 w=-2.490367
# DH(A,C) v=0.005434 sv=0.002557 r=0.726708 w=2.124622
# DH(C,R2) v=-0.004103 sv=0.001607 r=0.645963 w=-2.552578
# DH(B,R2) v=0.006076 sv=0.001470 r=0.540373 w=4.132616
# DH(B,D) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Faute probable: DH(B,C)
Z(D)?
Z(D)=104.604224
DH(R1,D)?
DH(R1,D)=4.604224
TERMINER
