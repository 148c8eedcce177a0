Heer 204: Schluchten im Gebirge der Gemark 1849 forderten leider 1 Opfer.
Heer 101: der Fluss zwischen 1946 und 1846 forderte leider 12 Opfer.
Heer 303: Der Sumpf auf der Gemark 2040 forderte leider 1 Opfer.

Dein Bauwerk auf 2439 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              365.550
---------------------
Steuereinnahmen:    +      76.169
Heer 201:           -       3.500
Heer 207:           -       7.500
Heer 104:           -       1.000
Heer 306:           -       4.000
Burg auf 2439       -       5.000    (fertig!)
Burg auf 2639       -       2.500    (1. Baumonat)
Strasse auf 2043    -       1.000
E.-Mine *1 auf 2045 +         180
---------------------
neuer Stand:              417.399


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
2243 Kaltental       H  200k 169000      0 20  -  -  -  -  -  -  -  -  - 11
2042 MÅhlau          S   40k  39000      0  -  -  -  -  -  -  -  -  -  -  1
1848 Burg Ulmenhage  B   20k  16000      0  -  -  -  -  -  -  -  -  -  -  4
2439 Burg Lerchenro  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  103: Mine auf Gemark 1946 gefunden!
Kupfermine mit 180 GS/Monat
