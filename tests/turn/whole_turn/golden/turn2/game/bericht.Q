Heer 910: Der Sumpf auf der Gemark 5499 forderte leider 1 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:                    0
---------------------
Steuereinnahmen:    +           0
---------------------
neuer Stand:                    0


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
Heer 910 falsche Anzahl!
Heer 910: Der Sumpf auf der Gemark 5403 forderte leider 3 Opfer.
Heer 910: Der Sumpf auf der Gemark 5403 forderte leider 1 Opfer.
Heer 910: Der Sumpf auf der Gemark 5404 forderte leider 2 Opfer.
Heer 910: Der Sumpf auf der Gemark 5404 forderte leider 2 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:                    0
---------------------
Steuereinnahmen:    +           0
---------------------
neuer Stand:                    0


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
