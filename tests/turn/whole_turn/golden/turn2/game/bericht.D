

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
Heer 103 zieht von 1103 - anstatt von 1301 !
Heer 203 zieht von 1892 - anstatt von 1593 !
Heer 204 zieht von 1397 - anstatt von 1198 !
Heer 206 zieht von 1793 - anstatt von 2191 !
Heer 301 zieht von 2290 - anstatt von 1993 !
Heer 303 zieht von 1298 - anstatt von 0999 !
Heer 304 zieht von 0901 - anstatt von 1196 !
Heer 402 zieht von 1489 - anstatt von 1393 !
Heer 501 zieht von 1293 - anstatt von 1690 !
Heer 701 zieht von 1695 - anstatt von 1396 !
Falsche Bewegung: Heer 304 will von 0802 nach 0704 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 0802 nach 0704 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 0802 nach 0704 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 0802 nach 0704 (Wasser!!!)

Dein Bauwerk auf 1001 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              474.440
---------------------
Steuereinnahmen:    +     141.330
Heer 201:           -       3.000
Heer 207:           -       8.500
Heer 603:           -      25.000
Heer 305:           -       8.000
Festung auf 1001    -       2.500    (fertig!)
Strasse auf 1792    -       1.000
E.-Mine *2 auf 1596 +         540
---------------------
neuer Stand:              568.310


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 127000      0  -  -  -  -  -  -  -  -  - 37 37
1693 Feste Haselwal  F  100k  63000      0  - 10 11  -  -  -  -  -  -  8  8
1001 Feste Falkense  F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 1596 gefunden!
Eisenmine mit 270 GS/Monat
