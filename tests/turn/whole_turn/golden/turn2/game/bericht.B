Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 206: Der Sumpf auf der Gemark 1083 forderte leider 1 Opfer.
Heer 206: Der Sumpf auf der Gemark 1182 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 0884 forderte leider 2 Opfer.
Heer 201: Der Sumpf auf der Gemark 0883 forderte leider 1 Opfer.
Heer 201: Der Sumpf auf der Gemark 0784 forderte leider 2 Opfer.
Heer 205: Der Sumpf auf der Gemark 0786 forderte leider 1 Opfer.
Heer 206: Der Sumpf auf der Gemark 1182 forderte leider 3 Opfer.
Heer 301: Der Sumpf auf der Gemark 0780 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 0884 forderte leider 2 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              316.550
---------------------
Steuereinnahmen:    +      89.429
Heer 201:           -       3.500
Heer 207:           -       8.000
Heer 305:           -       2.000
Heer 403:           -       1.500
Stadt auf 1177      -       2.500    (2. Baumonat)
Strassen auf 0981   -       2.000
---------------------
neuer Stand:              386.479


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
0981 Rotberg         H  200k 178500      0  - 10  -  -  -  -  -  -  -  - 12
0785 Goldried        S   40k  34100      0  -  -  -  -  -  -  -  1  -  2  4
Heer 101 zieht von 0978 - anstatt von 1177 !
Heer 102 zieht von 1375 - anstatt von 1076 !
Heer 201 zieht von 0784 - anstatt von 0981 !
Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 203 zieht von 0983 - anstatt von 1181 !
Heer 204 zieht von 1577 - anstatt von 1378 !
Heer 205 zieht von 0785 - anstatt von 0885 !
Heer 205 falsche Anzahl!
Heer 206 zieht von 1281 - anstatt von 1083 !
Heer 206 falsche Anzahl!
Heer 301 zieht von 0780 - anstatt von 0782 !
Heer 301 falsche Anzahl!
Heer 302 zieht von 1178 - anstatt von 1375 !
Heer 303 zieht von 0786 - anstatt von 0983 !
Heer 303 falsche Anzahl!
Heer 304 zieht von 1477 - anstatt von 1573 !
Heer 401 zieht von 0483 - anstatt von 0585 !
Heer 402 zieht von 0285 - anstatt von 0681 !
Heer 501 zieht von 0887 - anstatt von 0687 !
Heer 601 zieht von 1077 - anstatt von 0981 !
Heer 602 zieht von 0883 - anstatt von 0785 !
Heer 701 zieht von 1179 - anstatt von 0981 !
Falsche Bewegung: Heer 206 will von 1281 nach 1380 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 0786 nach 0687 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 1478 nach 1479 (Wasser!!!)
Falsche Bewegung: Heer 101 will von 0779 nach 0680 (Wasser!!!)
Heer 201: Der Sumpf auf der Gemark 0784 forderte leider 2 Opfer.
Falsche Bewegung: Heer 201 will von 0785 nach 0686 (Wasser!!!)
Heer 205: Der Sumpf auf der Gemark 0685 forderte leider 1 Opfer.
Falsche Bewegung: Heer 206 will von 1281 nach 1380 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 0786 nach 0687 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 1478 nach 1479 (Wasser!!!)
Falsche Bewegung: Heer 101 will von 0779 nach 0680 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 0785 nach 0686 (Wasser!!!)
Falsche Bewegung: Heer 206 will von 1281 nach 1380 (Wasser!!!)
Heer 301: Der Sumpf auf der Gemark 0779 forderte leider 1 Opfer.
Falsche Bewegung: Heer 303 will von 0786 nach 0687 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 1478 nach 1479 (Wasser!!!)
Falsche Bewegung: Heer 402 will von 0000 nach 0000 (Kartenrand!!!)
Falsche Bewegung: Heer 101 will von 0779 nach 0680 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 0785 nach 0686 (Wasser!!!)
Falsche Bewegung: Heer 205 will von 0684 nach 0683 (Wasser!!!)
Falsche Bewegung: Heer 206 will von 1281 nach 1380 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 0786 nach 0687 (Wasser!!!)
Falsche Bewegung: Heer 304 will von 1478 nach 1479 (Wasser!!!)
Falsche Bewegung: Heer 402 will von 0000 nach 0000 (Kartenrand!!!)


Reichsschatzberechnung:
=======================
alter Stand:              386.479
---------------------
Steuereinnahmen:    +      95.264
Heer 201:           -       3.500
Heer 207:           -       8.000
Heer 305:           -       2.000
Heer 403:           -       1.500
Stadt auf 1177      -       2.500    (3. Baumonat)
Strassen auf 0981   -       2.000
---------------------
neuer Stand:              462.243


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
0981 Rotberg         H  200k 170500      0 10  -  -  -  -  -  -  -  - 12  8
0785 Goldried        S   40k  30600      0  -  -  -  -  -  -  1  -  2  4  4
