Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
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
Heer 101 zieht von 1945 - anstatt von 2045 !
Heer 101 falsche Anzahl!
Heer 102 zieht von 2243 - anstatt von 2439 !
Heer 201 zieht von 2146 - anstatt von 2243 !
Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 202 zieht von 2444 - anstatt von 2443 !
Heer 203 zieht von 2537 - anstatt von 2638 !
Heer 204 zieht von 1752 - anstatt von 1849 !
Heer 204 falsche Anzahl!
Heer 205 zieht von 2141 - anstatt von 2241 !
Heer 206 zieht von 2243 - anstatt von 2146 !
Heer 301 zieht von 2240 - anstatt von 1944 !
Heer 302 zieht von 2442 - anstatt von 2541 !
Heer 303 zieht von 2040 - anstatt von 2141 !
Heer 303 falsche Anzahl!
Heer 304 zieht von 2238 - anstatt von 2139 !
Heer 305 zieht von 2345 - anstatt von 2246 !
Heer 601 zieht von 2341 - anstatt von 2243 !
Heer 602 zieht von 1844 - anstatt von 2042 !
Heer 303: Der Sumpf auf der Gemark 2040 forderte leider 2 Opfer.
Heer 303: Der Sumpf auf der Gemark 1942 forderte leider 2 Opfer.
Heer 205: Der Sumpf auf der Gemark 2140 forderte leider 1 Opfer.
Falsche Bewegung: Heer 305 will von 2444 nach 2543 (Reiter ins Gebirge!!!)
Heer 203: Der Sumpf auf der Gemark 2536 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 1941 forderte leider 2 Opfer.
Falsche Bewegung: Heer 303 will von 1941 nach 1940 (Wasser!!!)
Falsche Bewegung: Heer 305 will von 2444 nach 2543 (Reiter ins Gebirge!!!)
Heer 201: Schluchten im Gebirge der Gemark 2047 forderten leider 6 Opfer.
Falsche Bewegung: Heer 303 will von 1941 nach 1940 (Wasser!!!)
Falsche Bewegung: Heer 305 will von 2444 nach 2543 (Reiter ins Gebirge!!!)

Dein Bauwerk auf 2439 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              417.399
---------------------
Steuereinnahmen:    +      77.829
Heer 201:           -       3.500
Heer 207:           -       7.500
Heer 104:           -       1.000
Heer 306:           -       4.000
Burg auf 2439       -       5.000    (fertig!)
Burg auf 2639       -       2.500    (2. Baumonat)
Strasse auf 2043    -       1.000
K.-Mine *2 auf 1946 +         360
E.-Mine *1 auf 2045 +         180
---------------------
neuer Stand:              471.268


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
2243 Kaltental       H  200k 181500  20000  -  -  -  -  -  -  -  -  - 11  8
2042 MÅhlau          S   40k  38000      0  -  -  -  -  -  -  -  -  -  1  1
1848 Burg Ulmenhage  B   20k  12000      0  -  -  -  -  -  -  -  -  -  4  4
2439 Burg Lerchenro  B   20k  20000      0  -  -  -  -  -  -  -  -  -  -  -


Minensuche:
===========
Heer  103: Mine auf Gemark 1946 gefunden!
Kupfermine mit 180 GS/Monat
