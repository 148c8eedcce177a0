Heer 201 falsche Anzahl!


Reichsschatzberechnung:
=======================
alter Stand:              294.850
---------------------
Steuereinnahmen:    +      83.030
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 306:           -       6.000
Burg auf 6380       -       2.500    (3. Baumonat)
Stadt auf 6186      -       2.500    (1. Baumonat)
Strassen auf 6484   -       3.000
---------------------
neuer Stand:              357.880


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6581 Waldhall        H  200k 194000      0  -  -  -  -  -  -  -  -  -  -  6
6781 Sonnenwacht     S   40k  24400      0  -  -  4  -  -  -  -  -  1  4  6
6677 Burg Frostfels  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 6580 gefunden!
Eisenmine mit 170 GS/Monat
Heer 101 zieht von 6281 - anstatt von 6380 !
Heer 103 zieht von 6286 - anstatt von 6483 !
Heer 201 zieht von 6777 - anstatt von 6581 !
Heer 201 falsche Anzahl!
Heer 203 zieht von 6185 - anstatt von 6284 !
Heer 204 zieht von 6678 - anstatt von 6876 !
Heer 206 zieht von 6881 - anstatt von 6781 !
Heer 301 zieht von 6481 - anstatt von 6678 !
Heer 302 zieht von 6488 - anstatt von 6585 !
Heer 303 zieht von 6877 - anstatt von 6879 !
Heer 304 zieht von 6285 - anstatt von 6385 !
Heer 305 zieht von 6678 - anstatt von 6778 !
Heer 601 zieht von 6485 - anstatt von 6581 !
Heer 602 zieht von 6779 - anstatt von 6781 !
Heer 701 zieht von 6481 - anstatt von 6581 !
Heer 302: der Fluss zwischen 6488 und 6389 forderte leider 2 Opfer.
Heer 305: der Fluss zwischen 6578 und 6577 forderte leider 2 Opfer.
Heer 101: Schluchten im Gebirge der Gemark 6180 forderten leider 1 Opfer.
Heer 103: Schluchten im Gebirge der Gemark 6187 forderten leider 1 Opfer.
Heer 203: Schluchten im Gebirge der Gemark 6087 forderten leider 5 Opfer.

Dein Bauwerk auf 6380 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              357.880
---------------------
Steuereinnahmen:    +      85.464
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 306:           -       6.000
Burg auf 6380       -       2.500    (fertig!)
Stadt auf 6186      -       2.500    (2. Baumonat)
Strassen auf 6484   -       3.000
E.-Mine *2 auf 6580 +         340
---------------------
neuer Stand:              423.684


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6581 Waldhall        H  200k 189500      0  -  -  -  -  -  -  -  -  -  6  5
6781 Sonnenwacht     S   40k  18400      0  -  4  -  -  -  -  -  1  4  6  6
6677 Burg Frostfels  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -
6380 Burg Haselhorn  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 6580 gefunden!
Eisenmine mit 170 GS/Monat
