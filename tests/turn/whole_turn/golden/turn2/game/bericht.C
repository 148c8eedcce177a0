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
Heer 103 zieht von 1511 - anstatt von 1315 !
Heer 202 zieht von 1324 - anstatt von 1222 !
Heer 203 zieht von 0720 - anstatt von 0622 !
Heer 203 falsche Anzahl!
Heer 204 zieht von 1318 - anstatt von 1019 !
Heer 205 zieht von 1615 - anstatt von 1516 !
Heer 206 zieht von 0825 - anstatt von 1121 !
Heer 301 zieht von 1019 - anstatt von 0724 !
Heer 302 zieht von 1314 - anstatt von 1513 !
Heer 303 zieht von 0817 - anstatt von 1116 !
Heer 304 zieht von 1314 - anstatt von 0919 !
Heer 305 zieht von 0917 - anstatt von 0718 !
Heer 601 zieht von 1613 - anstatt von 1218 !
Heer 602 zieht von 1516 - anstatt von 1419 !
Heer 701 zieht von 1118 - anstatt von 1218 !
Falsche Bewegung: Heer 206 will von 0628 nach 0530 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 0419 nach 0321 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              325.282
---------------------
Steuereinnahmen:    +      77.132
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 603:           -      25.000
Heer 104:           -       1.500
Heer 208:           -       5.500
Stadt auf 0924      -       2.500    (7. Baumonat)
E.-Mine *2 auf 0821 +         240
---------------------
neuer Stand:              362.154


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 138000      0  -  -  -  -  -  -  -  -  - 31 31
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  76000      0  2  -  -  -  -  9  - 10  -  2  2


Minensuche:
===========
Heer  102: Mine auf Gemark 0821 gefunden!
Eisenmine mit 120 GS/Monat
