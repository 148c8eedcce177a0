Falscher Baubefehl:
-------------------
S 4467 2
Gemark 4467 ist kein Reichsgebiet!
Heer 201 falsche Anzahl!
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
Heer 101 zieht von 4673 - anstatt von 4772 !
Heer 102 zieht von 4670 - anstatt von 4771 !
Heer 102 falsche Anzahl!
Heer 103 zieht von 5360 - anstatt von 5362 !
Heer 103 falsche Anzahl!
Heer 201 zieht von 5163 - anstatt von 5067 !
Heer 201 falsche Anzahl!
Heer 203 zieht von 5163 - anstatt von 5065 !
Heer 203 falsche Anzahl!
Heer 204 zieht von 4571 - anstatt von 4768 !
Heer 204 falsche Anzahl!
Heer 205 zieht von 5464 - anstatt von 5265 !
Heer 206 zieht von 4866 - anstatt von 4666 !
Heer 206 falsche Anzahl!
Heer 301 zieht von 5079 - anstatt von 5076 !
Heer 302 zieht von 5663 - anstatt von 5764 !
Heer 303 zieht von 4874 - anstatt von 4970 !
Heer 304 zieht von 5467 - anstatt von 5565 !
Heer 401 zieht von 4664 - anstatt von 5062 !
Heer 402 zieht von 5060 - anstatt von 5062 !
Heer 501 zieht von 5158 - anstatt von 5062 !
Heer 601 zieht von 4769 - anstatt von 5067 !
Heer 602 zieht von 5264 - anstatt von 5463 !
Heer 701 zieht von 4867 - anstatt von 5067 !
Heer 103: Der Sumpf auf der Gemark 5360 forderte leider 2 Opfer.
Heer 103: Der Sumpf auf der Gemark 5359 forderte leider 2 Opfer.
Falsche Bewegung: Heer 103 will von 5359 nach 5358 (Wasser!!!)
Heer 206: Der Sumpf auf der Gemark 4866 forderte leider 1 Opfer.
Falsche Bewegung: Heer 103 will von 5359 nach 5358 (Wasser!!!)
Falsche Bewegung: Heer 103 will von 5359 nach 5358 (Wasser!!!)
Heer 201: Der Sumpf auf der Gemark 5261 forderte leider 2 Opfer.
Falsche Bewegung: Heer 103 will von 5359 nach 5358 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              398.814
---------------------
Steuereinnahmen:    +     126.109
Heer 201:           -       2.000
Heer 207:           -       5.000
Heer 104:           -       2.000
Burg auf 4772       -       2.500    (3. Baumonat)
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              513.533


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 188000      0  -  -  -  -  -  -  -  -  -  7  5
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  2  3  -  -  -  -  -
5163 Burg Ulmenrode  B   20k  16000      0  -  -  -  -  -  -  -  -  -  2  2
