Falscher Baubefehl:
-------------------
S 4467 2
Gemark 4467 ist kein Reichsgebiet!
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: der Fluss zwischen 4765 und 4865 forderte leider 4 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 1 Opfer.
Heer 103: Der Sumpf auf der Gemark 5360 forderte leider 2 Opfer.
Heer 204: der Fluss zwischen 4670 und 4571 forderte leider 3 Opfer.
Heer 102: der Fluss zwischen 4769 und 4670 forderte leider 4 Opfer.
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 3 Opfer.
Heer 206: Der Sumpf auf der Gemark 4866 forderte leider 1 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              286.400
---------------------
Steuereinnahmen:    +     123.804
Heer 201:           -       2.000
Heer 207:           -       5.000
Heer 104:           -       2.000
Burg auf 4772       -       2.500    (2. Baumonat)
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              398.814


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 193000      0  -  -  -  -  -  -  -  -  -  -  7
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  -  2  3  -  -  -  -
5163 Burg Ulmenrode  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2


Reichsschatzberechnung:
=======================
alter Stand:              398.814
---------------------
Steuereinnahmen:    +     123.804
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              522.728


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 193000      0  -  -  -  -  -  -  -  -  -  7  -
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  2  3  -  -  -  -  -
5163 Burg Ulmenrode  B   20k  18000      0  -  -  -  -  -  -  -  -  -  2  -
