
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 1001             700 A    2   0
102 1596            1670 A    1   0
103 1103             390 A    0   0
201 1396            2260 K    4   0
202 1102            2140 K    6   0
203 1892            2370 K    5   0
204 1397             370 K    4   0
205 1792            2260 K    2   0
206 1793             790 K    5  12
207 1396             800 K    1   0
301 2290            1420 R    2   0
302 1790            1300 R    1   0
303 1298             390 R    3   0
304 0901            1350 R    4  18
305 1693             400 R    0   0
401 0801               2 TS   0   0
402 1489               7 TS   1   0
501 1293               1 KS   1   0
601 1396               1 ZE3  0   0
602 1693               1 ZF1  0   0
603 1396               1 Z1   0   0
701 1695               1 HS   0   0



Reichsschatzberechnung:
=======================
alter Stand:              385.650
---------------------
Steuereinnahmen:    +     136.790
Heer 201:           -       3.000
Heer 207:           -       8.500
Heer 603:           -      25.000
Heer 305:           -       8.000
Festung auf 1001    -       2.500    (11. Baumonat)
Strasse auf 1792    -       1.000
---------------------
neuer Stand:              474.440


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 163500      0  -  -  -  -  -  -  -  -  -  - 37
1693 Feste Haselwal  F  100k  71000      0  -  - 10 11  -  -  -  -  -  -  8


Minensuche:
===========
Heer  102: Mine auf Gemark 1596 gefunden!
Eisenmine mit 270 GS/Monat


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    2 Gemarken zu je  1000 = +       2.000
Hochland:   14 Gemarken zu je  2000 = +      28.000
Tiefland:   40 Gemarken zu je  3000 = +     120.000

Hauptstadt Windbach auf 1396:         +      12.000
Festung Feste Haselwald auf 1693:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Windbach auf 1396:         -       1.000
Festung Feste Haselwald auf 1693:     -         300

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     2.760 *  .5   = -       1.380
Krieger         :    10.990 *  1    = -      10.990
Reiter          :     4.860 *  2    = -       9.720
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +     136.790
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
0602: Wasser   -  0 0 0  ???? 0603 0702 0701 ???? ???? 
0604: Wasser   -  0 0 0  ???? ???? 0704 0703 0603 ???? 
0900: Wasser   -  0 0 0  0801 0901 0999 0998 0899 0800 
0906: Wueste   -  0 0 0  ???? 0907 1005 1004 0905 ???? 
0907: Tiefland -  0 0 0  ???? ???? 1006 1005 0906 ???? 
1005: Tiefland -  0 0 0  0907 1006 1105 1104 1004 0906 
1006: Tiefland -  4 0 0  ???? ???? 1106 1105 1005 0907 
1094: Wasser   -  0 0 0  ???? 1095 1193 1192 ???? ???? 
1095: Wasser   -  0 0 0  ???? 1096 1194 1193 1094 ???? 
1096: Wasser   -  0 0 0  0997 1097 1195 1194 1095 ???? 
1105: Tiefland -  4 0 0  1006 1106 1204 1203 1104 1005 
1106: Tiefland -  1 0 0  ???? ???? ???? 1204 1105 1006 
1191: Wasser   -  0 0 0  ???? 1192 1291 1290 ???? ???? 
1192: Wasser   -  0 0 0  1094 1193 1292 1291 1191 ???? 
1193: Wasser   -  0 0 0  1095 1194 1293 1292 1192 1094 
1204: Tiefland -  1 0 0  1106 ???? ???? 1303 1203 1105 
1290: Wasser   -  0 0 0  1191 1291 1389 1388 ???? ???? 
1291: Wasser   -  0 0 0  1192 1292 1390 1389 1290 1191 
1292: Wasser   -  0 0 0  1193 1293 1391 1390 1291 1192 
1302: Tiefland -  0 0 0  1203 1303 1401 1400 1301 1202 
1388: Wasser   -  0 0 0  1290 1389 1488 1487 ???? ???? 
1389: Wasser   -  0 0 0  1291 1390 1489 1488 1388 1290 
1390: Wasser   -  0 0 0  1292 1391 1490 1489 1389 1291 
1487: Wasser   -  0 0 0  1388 1488 1586 ???? ???? ???? 
1488: Wasser   -  0 0 0  1389 1489 1587 1586 1487 1388 
1489: Wasser   -  0 0 0  1390 1490 1588 1587 1488 1389 
1490: Wasser   -  0 0 0  1391 1491 1589 1588 1489 1390 
1491: Wasser   -  0 0 0  1392 1492 1590 1589 1490 1391 
1586: Wasser   -  0 0 0  1488 1587 1686 ???? ???? 1487 
1587: Wasser   -  0 0 0  1489 1588 1687 1686 1586 1488 
1588: Wasser   -  0 0 0  1490 1589 1688 1687 1587 1489 
1589: Wasser   -  0 0 0  1491 1590 1689 1688 1588 1490 
1598: Hochland -  0 0 0  1500 ???? ???? 1697 1597 1499 
1686: Wasser   -  0 0 0  1587 1687 ???? ???? ???? 1586 
1687: Wasser   -  0 0 0  1588 1688 ???? ???? 1686 1587 
1792: Tiefland D  0 1 0  1694 1793 1892 1891 1791 1693 
1892: Tiefland D  0 0 0  1793 1893 1991 1990 1891 1792 
1995: Bergland -  0 0 0  ???? ???? ???? 2094 1994 1896 
2089: Sumpf    -  0 0 0  1990 2090 ???? ???? ???? 1989 
2090: Sumpf    -  0 0 0  1991 2091 2189 ???? 2089 1990 
2288: Sumpf    -  0 0 0  2189 2289 2387 ???? ???? ???? 
2387: Hochland -  0 0 0  2289 2388 2487 ???? ???? 2288 
2487: Hochland -  0 0 0  2388 2488 ???? ???? ???? 2387 
2488: Bergland -  0 0 0  2389 2489 ???? ???? 2487 2388 
2489: Bergland -  0 0 0  2390 ???? ???? ???? 2488 2389 
Reichsgebiet: 56   Sichtbereich: 122   Summe: 178 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 1001             700 A    2   0
102 1596            1670 A    1   0
103 1103             390 A    0   0
201 1396            2260 K    4   0
202 1102            2140 K    6   0
203 1892            2370 K    5   0
204 1397             370 K    4   0
205 1792            2260 K    2   0
206 1793             790 K    5   0
207 1396             800 K    1   0
301 2290            1420 R    2   0
302 1790            1300 R    1   0
303 1298             390 R    3   0
304 0901            1350 R    4   0
305 1693             400 R    0   0
401 0801               2 TS   0   0
402 1489               7 TS   1   0
501 1293               1 KS   1   0
601 1396               1 ZE3  0   0
602 1693               1 ZF1  0   0
603 1396               1 Z1   0   0
701 1695               1 HS   0   0



Reichsschatzberechnung:
=======================
alter Stand:              385.650
---------------------
Steuereinnahmen:    +     136.790
Heer 201:           -       3.000
Heer 207:           -       8.500
Heer 603:           -      25.000
Heer 305:           -       8.000
Festung auf 1001    -       2.500    (11. Baumonat)
Strasse auf 1792    -       1.000
---------------------
neuer Stand:              474.440


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 163500      0  -  -  -  -  -  -  -  -  -  - 37
1693 Feste Haselwal  F  100k  71000      0  -  - 10 11  -  -  -  -  -  -  8


Minensuche:
===========
Heer  102: Mine auf Gemark 1596 gefunden!
Eisenmine mit 270 GS/Monat


Reichsschatzberechnung:
=======================
alter Stand:              474.440
---------------------
Steuereinnahmen:    +     136.780
E.-Mine *2 auf 1596 +         540
---------------------
neuer Stand:              611.760


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1396 Windbach        H  200k 163500      0  -  -  -  -  -  -  -  -  - 37  -
1693 Feste Haselwal  F  100k  71000      0  - 10 11  -  -  -  -  -  -  8  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    2 Gemarken zu je  1000 = +       2.000
Hochland:   14 Gemarken zu je  2000 = +      28.000
Tiefland:   40 Gemarken zu je  3000 = +     120.000

Hauptstadt Windbach auf 1396:         +      12.000
Festung Feste Haselwald auf 1693:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Windbach auf 1396:         -       1.000
Festung Feste Haselwald auf 1693:     -         300

Strassen:    8 * 10:                  -          80

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     2.760 *  .5   = -       1.380
Krieger         :    10.990 *  1    = -      10.990
Reiter          :     4.860 *  2    = -       9.720
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +     136.780
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 122   Summe: 178 Gemarken

Osmerath, Bewahrer von Vardun
