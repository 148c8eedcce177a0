Heer 201 falsche Anzahl!


Reichsschatzberechnung:
=======================
alter Stand:              389.750
---------------------
Steuereinnahmen:    +     148.975
Heer 201:           -       2.000
Heer 207:           -       9.000
Heer 305:           -       6.000
Heer 306:           -       2.000
Burg auf 2664       -       2.500    (2. Baumonat)
Stadt auf 3159      -       2.500    (1. Baumonat)
Strasse auf 3159    -       1.000
---------------------
neuer Stand:              513.725


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 167000      0  -  -  - 22  -  -  -  -  -  - 11
2562 Feste Sonnenst  F  100k  94000      0  -  -  -  -  -  -  -  -  -  -  6
2962 Burg Falkenhof  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2
Heer 101 zieht von 2661 - anstatt von 2664 !
Heer 102 zieht von 3055 - anstatt von 3155 !
Heer 103 zieht von 2860 - anstatt von 2863 !
Heer 201 zieht von 2664 - anstatt von 3058 !
Heer 201 falsche Anzahl!
Heer 202 zieht von 3451 - anstatt von 3353 !
Heer 204 zieht von 3059 - anstatt von 3355 !
Heer 205 zieht von 2860 - anstatt von 3060 !
Heer 206 zieht von 2465 - anstatt von 2564 !
Heer 301 zieht von 2460 - anstatt von 2760 !
Heer 302 zieht von 2961 - anstatt von 3062 !
Heer 303 zieht von 3251 - anstatt von 2857 !
Heer 304 zieht von 3055 - anstatt von 2958 !
Heer 401 zieht von 3557 - anstatt von 3260 !
Heer 402 zieht von 3261 - anstatt von 3258 !
Heer 701 zieht von 2859 - anstatt von 3058 !
Heer 202: Der Sumpf auf der Gemark 3550 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 3547 forderte leider 2 Opfer.
Falsche Bewegung: Heer 303 will von 3547 nach 3645 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              513.725
---------------------
Steuereinnahmen:    +     149.270
Heer 201:           -       2.000
Heer 207:           -       9.000
Heer 305:           -       6.000
Heer 306:           -       2.000
Burg auf 2664       -       2.500    (3. Baumonat)
Stadt auf 3159      -       2.500    (2. Baumonat)
Strasse auf 3159    -       1.000
---------------------
neuer Stand:              637.995


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 158000      0  -  - 22  -  -  -  -  -  - 11  9
2562 Feste Sonnenst  F  100k  88000      0  -  -  -  -  -  -  -  -  -  6  6
2962 Burg Falkenhof  B   20k  16000      0  -  -  -  -  -  -  -  -  -  2  2
