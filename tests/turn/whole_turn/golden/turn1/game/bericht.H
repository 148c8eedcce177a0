Heer 202: der Fluss zwischen 4926 und 5024 forderte leider 6 Opfer.
Heer 303: Der Sumpf auf der Gemark 3939 forderte leider 1 Opfer.
Dein Zauberer 601 wollte von 4729 nach 4034 teleportieren -
                  Das ist weiter als sechs Gemarken! Er landete auf 4134.


Reichsschatzberechnung:
=======================
alter Stand:              268.400
---------------------
Steuereinnahmen:    +     130.818
Heer 201:           -       3.500
Heer 207:           -       8.500
Heer 603:           -      25.000
Stadt auf 5125      -       5.000    (6. Baumonat)
Burg auf 4529       -       2.500    (1. Baumonat)
D.-Mine *1 auf 4724 +       2.290
---------------------
neuer Stand:              357.008


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
4729 Kupferstedt     H  200k 163000      0  -  -  -  -  -  -  -  -  -  - 37
4431 Feste Hohenwal  F  100k  96000      0  -  -  -  -  -  4  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 4626 gefunden!
Zinkmine mit 230 GS/Monat
