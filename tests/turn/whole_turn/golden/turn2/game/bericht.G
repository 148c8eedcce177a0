Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 399 ist nicht gerÅstet!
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
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -
Heer 101 zieht von 3109 - anstatt von 3307 !
Heer 201 zieht von 3307 - anstatt von 3604 !
Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 202 zieht von 3609 - anstatt von 3607 !
Heer 203 zieht von 4396 - anstatt von 4395 !
Heer 204 zieht von 3997 - anstatt von 3999 !
Heer 205 zieht von 3402 - anstatt von 3403 !
Heer 205 falsche Anzahl!
Heer 206 zieht von 3797 - anstatt von 3800 !
Heer 301 zieht von 3011 - anstatt von 3209 !
Heer 303 zieht von 3505 - anstatt von 3507 !
Heer 304 zieht von 4197 - anstatt von 3997 !
Heer 305 zieht von 3902 - anstatt von 3904 !
Heer 601 zieht von 3703 - anstatt von 3604 !
Heer 602 zieht von 3705 - anstatt von 3707 !
Heer 701 zieht von 3505 - anstatt von 3604 !
Heer 399 ist nicht gerÅstet!
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 301: Der Sumpf auf der Gemark 2913 forderte leider 1 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 205: Schluchten im Gebirge der Gemark 3402 forderten leider 8 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 301: Der Sumpf auf der Gemark 2813 forderte leider 1 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)

Dein Bauwerk auf 3307 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              242.134
---------------------
Steuereinnahmen:    +      88.846
Heer 201:           -       4.500
Heer 207:           -       7.500
Heer 603:           -      25.000
Heer 306:           -       4.000
Stadt auf 3307      -       5.000    (fertig!)
---------------------
neuer Stand:              284.980


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 130500      0  -  -  -  -  -  -  -  -  - 37 33
3707 Feste Dunkelbu  F  100k  92000      0  -  -  -  -  -  -  -  -  -  4  4
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -
