

Reichsschatzberechnung:
=======================
alter Stand:              385.650
---------------------
Steuereinnahmen:    +     136.790
Heer 201:           -       3.000
Heer 207:           -       8.500
Heer 603:           -      25.000
Heer 305:           -       8.000
Festung auf 1001    -       2.500    (11. Baumonat)
Strasse auf 1792    -       1.000
---------------------
neuer Stand:              474.440


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 163500      0  -  -  -  -  -  -  -  -  -  - 37
1693 Feste Haselwal  F  100k  71000      0  -  - 10 11  -  -  -  -  -  -  8


Minensuche:
===========
Heer  102: Mine auf Gemark 1596 gefunden!
Eisenmine mit 270 GS/Monat


Reichsschatzberechnung:
=======================
alter Stand:              474.440
---------------------
Steuereinnahmen:    +     136.780
E.-Mine *2 auf 1596 +         540
---------------------
neuer Stand:              611.760


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 163500      0  -  -  -  -  -  -  -  -  - 37  -
1693 Feste Haselwal  F  100k  71000      0  - 10 11  -  -  -  -  -  -  8  -
