

Reichsschatzberechnung:
=======================
alter Stand:              294.850
---------------------
Steuereinnahmen:    +      83.030
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 306:           -       6.000
Burg auf 6380       -       2.500    (3. Baumonat)
Stadt auf 6186      -       2.500    (1. Baumonat)
Strassen auf 6484   -       3.000
---------------------
neuer Stand:              357.880


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6581 Waldhall        H  200k 194000      0  -  -  -  -  -  -  -  -  -  -  6
6781 Sonnenwacht     S   40k  24400      0  -  -  4  -  -  -  -  -  1  4  6
6677 Burg Frostfels  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 6580 gefunden!
Eisenmine mit 170 GS/Monat
