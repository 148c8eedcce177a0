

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
