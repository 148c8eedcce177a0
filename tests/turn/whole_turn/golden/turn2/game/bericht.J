Heer 101 falsche Anzahl!
Heer 201 falsche Anzahl!


Reichsschatzberechnung:
=======================
alter Stand:              373.400
---------------------
Steuereinnahmen:    +     149.515
Heer 201:           -       1.500
Heer 207:           -       7.000
Burg auf 6128       -       2.500    (2. Baumonat)
Strasse auf 6127    -       1.000
---------------------
neuer Stand:              510.915


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6131 Weiáhagen       H  200k 179500      0  -  -  - 12  -  -  -  -  -  -  9
5833 Feste Weiáhage  F  100k  98000      0  -  -  -  -  -  -  -  2  -  -  -
Heer 101 zieht von 5931 - anstatt von 6128 !
Heer 101 falsche Anzahl!
Heer 102 zieht von 5932 - anstatt von 5934 !
Heer 103 zieht von 6228 - anstatt von 6230 !
Heer 201 zieht von 5835 - anstatt von 6131 !
Heer 201 falsche Anzahl!
Heer 203 zieht von 6524 - anstatt von 6425 !
Heer 204 zieht von 5732 - anstatt von 5929 !
Heer 205 zieht von 5833 - anstatt von 6030 !
Heer 206 zieht von 6030 - anstatt von 6228 !
Heer 301 zieht von 6031 - anstatt von 5831 !
Heer 302 zieht von 5436 - anstatt von 5736 !
Heer 304 zieht von 6033 - anstatt von 5836 !
Heer 401 zieht von 6234 - anstatt von 6430 !
Heer 402 zieht von 6630 - anstatt von 6232 !
Heer 501 zieht von 5542 - anstatt von 5638 !
Heer 601 zieht von 5931 - anstatt von 6131 !
Heer 602 zieht von 5537 - anstatt von 5833 !
Heer 701 zieht von 5933 - anstatt von 6131 !
Falsche Bewegung: Heer 602 will von 5537 nach 5538 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 5737 nach 5638 (Wasser!!!)
Falsche Bewegung: Heer 602 will von 5537 nach 5538 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 5737 nach 5638 (Wasser!!!)
Falsche Bewegung: Heer 205 will von 5636 nach 5538 (Wasser!!!)
Falsche Bewegung: Heer 602 will von 5537 nach 5538 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 5737 nach 5638 (Wasser!!!)
Falsche Bewegung: Heer 205 will von 5636 nach 5538 (Wasser!!!)
Falsche Bewegung: Heer 602 will von 5537 nach 5538 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              510.915
---------------------
Steuereinnahmen:    +     151.805
Heer 201:           -       1.500
Heer 207:           -       7.000
Burg auf 6128       -       2.500    (3. Baumonat)
Strasse auf 6127    -       1.000
---------------------
neuer Stand:              650.720


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6131 Weiáhagen       H  200k 172500      0  -  - 12  -  -  -  -  -  -  9  7
5833 Feste Weiáhage  F  100k  98000      0  -  -  -  -  -  -  2  -  -  -  -
