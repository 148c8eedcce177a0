Heer 201 falsche Anzahl!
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
Heer 101 zieht von 5222 - anstatt von 5125 !
Heer 103 zieht von 4933 - anstatt von 4733 !
Heer 201 zieht von 4926 - anstatt von 4729 !
Heer 201 falsche Anzahl!
Heer 202 zieht von 5123 - anstatt von 4926 !
Heer 202 falsche Anzahl!
Heer 203 zieht von 4332 - anstatt von 4531 !
Heer 204 zieht von 4729 - anstatt von 4628 !
Heer 205 zieht von 5033 - anstatt von 4936 !
Heer 206 zieht von 5221 - anstatt von 5322 !
Heer 301 zieht von 5123 - anstatt von 5023 !
Heer 302 zieht von 4431 - anstatt von 4631 !
Heer 303 zieht von 4136 - anstatt von 3939 !
Heer 303 falsche Anzahl!
Heer 304 zieht von 4729 - anstatt von 4534 !
Heer 305 zieht von 4629 - anstatt von 4429 !
Heer 602 zieht von 4135 - anstatt von 4431 !
Heer 701 zieht von 4631 - anstatt von 4729 !
Heer 201: der Fluss zwischen 4926 und 5024 forderte leider 4 Opfer.
Falsche Bewegung: Heer 305 will von 4828 nach 4829 (Wasser!!!)
Falsche Bewegung: Heer 305 will von 4828 nach 4829 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 4730 nach 4829 (Wasser!!!)
Falsche Bewegung: Heer 205 will von 5229 nach 5328 (Wasser!!!)
Falsche Bewegung: Heer 305 will von 4828 nach 4829 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 4730 nach 4829 (Wasser!!!)
Falsche Bewegung: Heer 205 will von 5229 nach 5328 (Wasser!!!)
Falsche Bewegung: Heer 305 will von 4828 nach 4829 (Wasser!!!)

Dein Bauwerk auf 5125 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              357.008
---------------------
Steuereinnahmen:    +     134.472
Heer 201:           -       3.500
Heer 207:           -       8.500
Heer 603:           -      25.000
Stadt auf 5125      -       5.000    (fertig!)
Burg auf 4529       -       2.500    (2. Baumonat)
Z.-Mine *1 auf 4626 +         230
D.-Mine *1 auf 4724 +       2.290
---------------------
neuer Stand:              449.500


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
4729 Kupferstedt     H  200k 129500      0  -  -  -  -  -  -  -  -  - 37 34
4431 Feste Hohenwal  F  100k  96000      0  -  -  -  -  4  -  -  -  -  -  -
5125 B„renhorn       S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 4626 gefunden!
Zinkmine mit 230 GS/Monat
