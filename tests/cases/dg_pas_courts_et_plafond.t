DG with a first step that overshoots: it is halved until it helps (first run). With DEPLINIT at 1 no single move exceeds 1 m, so the second run walks towards Q (60, 50) in capped moves of at most 1 m before its steps shorten near the end.
-- editions --
tavelo
-- stdin --
ALGO=DG
VITESSEDG=5
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,P)=50~1
D(B,P)=67.08203932499369~1
D(C,P)=50.99019513592785~1
RESOUDRE
NOUVEAU
VITESSEDG=0.000001
DEPLINIT=1
D(A,Q)=78.10249675906654
D(B,Q)=64.03124237432849
D(C,Q)=31.622776601683793
RESOUDRE
TERMINER
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
\recart=107.178302 \recart=76.772678 \recart=0.636974 \recart=0.204562 \recart=0.087350 \recart=0.065870 \recart=0.001469 \recart=0.001044 \recart=0.000035 \recart=0.000009 \recart=0.000004 \recart=0.000001 \recart=0.000001 \recart=0.000609 # e = 0.000609
X(P)=39.982313
Y(P)=29.992864
# 1 points inconnus
\recart=44990808.404697 \recart=41241256.617051 \recart=37685465.649455 \recart=34320831.972301 \recart=31144468.357836 \recart=28153222.217264 \recart=25343692.952522 \recart=22712247.424557 \recart=20255032.602988 \recart=17967984.374222 \recart=15846831.354525 \recart=13887092.346867 \recart=12084065.789097 \recart=10432809.158039 \recart=8928105.848041 \recart=7564416.688169 \recart=6335813.463831 \recart=5235893.906539 \recart=4257685.282803 \recart=3393566.716709 \recart=2635303.561179 \recart=1974445.428465 \recart=1403659.963492 \recart=955039.602468 \recart=661440.403149 \recart=298866.667626 \recart=136919.665125 \recart=17633.369300 \recart=1326.437575 \recart=209.247897 \recart=48.469182 \recart=7.424410 \recart=0.790444 \recart=0.032609 \recart=0.097043 # e = 0.097043
X(Q)=59.999436
Y(Q)=49.999307
