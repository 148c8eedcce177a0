Heer 101 falsche Anzahl!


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
