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


Reichsschatzberechnung:
=======================
alter Stand:              386.479
---------------------
Steuereinnahmen:    +      89.409
---------------------
neuer Stand:              475.888


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
0981 Rotberg         H  200k 178500      0 10  -  -  -  -  -  -  -  - 12  -
0785 Goldried        S   40k  34100      0  -  -  -  -  -  -  1  -  2  4  -
