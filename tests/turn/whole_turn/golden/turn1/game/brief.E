
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 1945            1318 A    0   8
102 2243             730 A    2   8
103 1946             600 A    1   0
104 2042             200 A    0   0
201 2146            2390 K    6   0
202 2444            1850 K    5   0
203 2537             850 K    2  12
204 1752            1979 K    4  18
205 2141            1040 K    2   0
206 2243            2090 K    6  12
207 2243             700 K    1   0
301 2240            1300 R    1   0
302 2442             800 R    2   0
303 2040            1399 R    2  26
304 2238             410 R    2  36
305 2345             490 R    2   0
306 1848             200 R    0   0
601 2341               1 ZW3  0   0
602 1844               1 ZL1  0   0
701 2243               1 HS   0   0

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


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   23 Gemarken zu je  2000 = +      46.000
Tiefland:    3 Gemarken zu je  3000 = +       9.000
Bergland:   25 Gemarken zu je  1000 = +      25.000
Gebirge :    5 Gemarken zu je   500 = +       2.500

Hauptstadt Kaltental auf 2243:        +      12.000
Stadt MÅhlau auf 2042:                +       6.000
Burg Burg Ulmenhagen auf 1848:        +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Kaltental auf 2243:        -       1.000
Stadt MÅhlau auf 2042:                -         200
Burg Burg Ulmenhagen auf 1848:        -         100

Strassen:   10 * 10:                  -         100
Bruecken:    1 * 10:                  -          10

Heerfuehrer     :        38 *  50   = -       1.900
Arbeiter        :     2.848 *  .5   = -       1.424
Krieger         :    10.899 *  1    = -      10.899
Reiter          :     4.599 *  2    = -       9.198
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      76.169
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
1552: Bergland -  0 0 0  ???? 1553 1651 1650 ???? ???? 
1553: Bergland -  0 0 0  ???? 1554 1652 1651 1552 ???? 
1554: Bergland -  0 0 0  ???? 1555 1653 1652 1553 ???? 
1555: Hochland -  0 0 0  ???? ???? 1654 1653 1554 ???? 
1645: Sumpf    -  6 0 0  ???? 1646 1745 1744 ???? ???? 
1646: Sumpf    -  6 0 0  ???? 1647 1746 1745 1645 ???? 
1647: Hochland -  2 0 0  ???? 1648 1747 1746 1646 ???? 
1648: Hochland -  0 0 0  ???? 1649 1748 1747 1647 ???? 
1650: Bergland -  0 0 0  1552 1651 1750 1749 1649 ???? 
1653: Bergland -  0 0 0  1555 1654 1753 1752 1652 1554 
1654: Bergland -  0 0 0  ???? ???? 1754 1753 1653 1555 
1744: Sumpf    -  0 0 0  1645 1745 1843 1842 ???? ???? 
1749: Bergland -  0 0 0  1650 1750 1848 1847 1748 1649 
1753: Bergland -  0 0 0  1654 1754 1852 1851 1752 1653 
1754: Bergland -  0 0 0  ???? ???? ???? 1852 1753 1654 
1841: Wasser   -  0 0 0  ???? 1842 1941 1940 ???? ???? 
1842: Sumpf    -  0 0 0  1744 1843 1942 1941 1841 ???? 
1843: Sumpf    -  0 0 0  1745 1844 1943 1942 1842 1744 
1852: Bergland -  0 0 0  1754 ???? ???? 1951 1851 1753 
1940: Wasser   -  0 0 0  1841 1941 2039 2038 ???? ???? 
1951: Bergland -  0 0 0  1852 ???? ???? 2049 1950 1851 
2043: Hochland E  0 7 0  1945 2044 2143 2142 2042 1944 
2137: Wasser   -  0 0 0  2038 2138 2236 ???? ???? ???? 
2139: Sumpf    -  0 0 0  2040 2140 2238 2237 2138 2039 
2148: Gebirge  -  0 0 0  2049 2149 2247 2246 2147 2048 
2149: Bergland -  0 0 0  ???? ???? 2248 2247 2148 2049 
2348: Gebirge  -  0 0 0  ???? ???? ???? 2446 2347 2248 
2435: Wasser   -  0 0 0  2337 2436 2535 ???? ???? 2336 
2436: Sumpf    -  0 0 0  2338 2437 2536 2535 2435 2337 
2444: Bergland E  0 0 0  2346 2445 2544 2543 2443 2345 
2446: Gebirge  -  0 0 0  2348 ???? ???? 2545 2445 2347 
2535: Sumpf    -  0 0 0  2436 2536 2634 ???? ???? 2435 
2536: Sumpf    -  0 0 0  2437 2537 2635 2634 2535 2436 
2543: Gebirge  -  0 0 0  2444 2544 2642 2641 2542 2443 
2545: Gebirge  -  0 0 0  2446 ???? ???? 2643 2544 2445 
2634: Sumpf    -  0 0 0  2536 2635 2734 ???? ???? 2535 
2635: Tiefland -  0 0 0  2537 2636 2735 2734 2634 2536 
2643: Gebirge  -  0 0 0  2545 ???? ???? ???? 2642 2544 
2734: Sumpf    -  0 0 0  2635 2735 2833 ???? ???? 2634 
2735: Tiefland -  0 0 0  2636 2736 2834 2833 2734 2635 
2741: Gebirge  -  0 0 0  2642 ???? ???? ???? 2740 2641 
2833: Tiefland -  0 0 0  2735 2834 2933 ???? ???? 2734 
2834: Hochland -  0 0 0  2736 2835 2934 2933 2833 2735 
2933: Hochland -  6 0 0  2834 2934 ???? ???? ???? 2833 
2934: Hochland -  6 0 0  2835 2935 ???? ???? 2933 2834 
2935: Bergland -  6 0 0  2836 ???? ???? ???? 2934 2835 
Reichsgebiet: 56   Sichtbereich: 93   Summe: 149 Gemarken

Osmerath, Bewahrer von Vardun
