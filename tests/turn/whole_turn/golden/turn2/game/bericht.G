Heer 399 ist nicht gerstet!
Heer 205: Schluchten im Gebirge der Gemark 3403 forderten leider 9 Opfer.
Heer 205: Schluchten im Gebirge der Gemark 3402 forderten leider 5 Opfer.

Dein Bauwerk auf 3307 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              202.450
---------------------
Steuereinnahmen:    +      85.684
Heer 201:           -       4.500
Heer 207:           -       7.500
Heer 603:           -      25.000
Heer 306:           -       4.000
Stadt auf 3307      -       5.000    (fertig!)
---------------------
neuer Stand:              242.134


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 163000      0  -  -  -  -  -  -  -  -  -  - 37
3707 Feste Dunkelbu  F  100k  96000      0  -  -  -  -  -  -  -  -  -  -  4
3307 B„rensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Reichsschatzberechnung:
=======================
alter Stand:              242.134
---------------------
Steuereinnahmen:    +      91.484
---------------------
neuer Stand:              333.618


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 163000      0  -  -  -  -  -  -  -  -  - 37  -
3707 Feste Dunkelbu  F  100k  96000      0  -  -  -  -  -  -  -  -  -  4  -
3307 B„rensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -
