Falscher Baubefehl:
-------------------
S 0424 2
Gemark 0424 ist kein Reichsgebiet!
Heer 203: der Fluss zwischen 0721 und 0720 forderte leider 17 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              292.400
---------------------
Steuereinnahmen:    +      73.382
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 603:           -      25.000
Heer 104:           -       1.500
Heer 208:           -       5.500
Stadt auf 0924      -       2.500    (6. Baumonat)
---------------------
neuer Stand:              325.282


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 169000      0  -  -  -  -  -  -  -  -  -  - 31
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  77500      0  -  2  -  -  -  -  9  - 10  -  2


Minensuche:
===========
Heer  102: Mine auf Gemark 0821 gefunden!
Eisenmine mit 120 GS/Monat


Reichsschatzberechnung:
=======================
alter Stand:              325.282
---------------------
Steuereinnahmen:    +      73.382
E.-Mine *2 auf 0821 +         240
---------------------
neuer Stand:              398.904


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 169000      0  -  -  -  -  -  -  -  -  - 31  -
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  77500      0  2  -  -  -  -  9  - 10  -  2  -
