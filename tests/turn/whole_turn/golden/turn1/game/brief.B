
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 0978            1230 A    0  24
102 1375            1900 A    1   0
103 0879            1310 A    1   0
201 0784            1537 K    5   0
202 0685            2810 K    3   0
203 0983             450 K    1  12
204 1577            1160 K    4  12
205 0785             589 K    6   0
206 1281            2105 K    6   6
207 0981             700 K    2   0
301 0780             919 R    1   0
302 1178             470 R    1   0
303 0786            1276 R    4   0
304 1477             580 R    3   0
305 0785             100 R    0   0
401 0483               4 TS   0   0
402 0285               1 TS   0   0
403 0686               3 TS   0   0
501 0887               1 KS   1   0
601 1077               1 ZL3  0   6
602 0883               1 ZF1  0   0
701 1179               1 HS   0   0



SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche
Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf
---------------+--------------+--------------+--------------+--------------
Dein Heer 501: |0787     1KS 1|0887     1KS 1|              |              
Q Monster      |0688   440RK 0|0886   440RK 0|              |              


Heer 206: Der Sumpf auf der Gemark 1083 forderte leider 1 Opfer.
Heer 206: Der Sumpf auf der Gemark 1182 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 0884 forderte leider 2 Opfer.
Heer 201: Der Sumpf auf der Gemark 0883 forderte leider 1 Opfer.
Heer 201: Der Sumpf auf der Gemark 0784 forderte leider 2 Opfer.
Heer 205: Der Sumpf auf der Gemark 0786 forderte leider 1 Opfer.
Heer 206: Der Sumpf auf der Gemark 1182 forderte leider 3 Opfer.
Heer 301: Der Sumpf auf der Gemark 0780 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 0884 forderte leider 2 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              316.550
---------------------
Steuereinnahmen:    +      89.429
Heer 201:           -       3.500
Heer 207:           -       8.000
Heer 305:           -       2.000
Heer 403:           -       1.500
Stadt auf 1177      -       2.500    (2. Baumonat)
Strassen auf 0981   -       2.000
---------------------
neuer Stand:              386.479


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
0981 Rotberg         H  200k 178500      0  - 10  -  -  -  -  -  -  -  - 12
0785 Goldried        S   40k  34100      0  -  -  -  -  -  -  -  1  -  2  4


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   20 Gemarken zu je  2000 = +      40.000
Tiefland:   10 Gemarken zu je  3000 = +      30.000
Sumpf   :   26 Gemarken zu je  1000 = +      26.000

Hauptstadt Rotberg auf 0981:          +      12.000
Stadt Goldried auf 0785:              +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rotberg auf 0981:          -       1.000
Stadt Goldried auf 0785:              -         200

Strassen:    6 * 10:                  -          60

Heerfuehrer     :        39 *  50   = -       1.950
Arbeiter        :     4.440 *  .5   = -       2.220
Krieger         :     9.351 *  1    = -       9.351
Reiter          :     3.345 *  2    = -       6.690
Transportschiffe:         8 *  50   = -         400
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      89.429
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
0086: Wasser   -  0 0 0  ???? 0087 0186 0185 ???? ???? 
0087: Wasser   -  0 0 0  ???? 0088 0187 0186 0086 ???? 
0088: Wasser   -  0 0 0  ???? ???? 0188 0187 0087 ???? 
0185: Wasser   -  0 0 0  0086 0186 0284 0283 ???? ???? 
0186: Wasser   -  0 0 0  0087 0187 0285 0284 0185 0086 
0187: Wasser   -  0 0 0  0088 0188 0286 0285 0186 0087 
0188: Wasser   -  0 0 0  ???? ???? 0287 0286 0187 0088 
0283: Wasser   -  0 0 0  0185 0284 0383 ???? ???? ???? 
0284: Wasser   -  0 0 0  0186 0285 0384 0383 0283 0185 
0285: Wasser   -  0 0 0  0187 0286 0385 0384 0284 0186 
0286: Wasser   -  0 0 0  0188 0287 0386 0385 0285 0187 
0287: Wasser   -  0 0 0  ???? 0288 0387 0386 0286 0188 
0288: Wasser   -  0 0 0  ???? ???? 0388 0387 0287 ???? 
0383: Wasser   -  0 0 0  0284 0384 0482 0481 ???? 0283 
0384: Wasser   -  0 0 0  0285 0385 0483 0482 0383 0284 
0385: Wasser   -  0 0 0  0286 0386 0484 0483 0384 0285 
0481: Wasser   -  0 0 0  0383 0482 0581 ???? ???? ???? 
0487: Wasser   -  0 0 0  ???? 0488 0587 0586 0486 0388 
0586: Wasser   -  0 0 0  0487 0587 0685 0684 0585 0486 
0590: Wasser   -  0 0 0  ???? ???? 0689 0688 0589 0490 
0680: Wasser   -  0 0 0  0582 0681 0780 0779 0679 0581 
0683: Wasser   -  0 0 0  0585 0684 0783 0782 0682 0584 
0689: Wasser   -  0 0 0  ???? 0690 0789 0788 0688 0590 
0690: Wasser   -  0 0 0  ???? ???? 0790 0789 0689 ???? 
0778: Sumpf    -  0 0 0  0679 0779 0877 ???? ???? ???? 
0789: Wasser   -  0 0 0  0690 0790 0888 0887 0788 0689 
0790: Wasser   -  0 0 0  ???? ???? 0889 0888 0789 0690 
0888: Wasser   -  0 0 0  0790 0889 0988 0987 0887 0789 
0889: Wasser   -  0 0 0  ???? ???? ???? 0988 0888 0790 
0981: Tiefland B  0 7 0  0882 0982 1080 1079 0980 0881 
0981: hier steht die Hauptstadt "Rotberg"
0987: Wasser   -  0 0 0  0888 0988 1086 1085 0986 0887 
0988: Wasser   -  0 0 0  0889 ???? ???? 1086 0987 0888 
1074: Hochland -  0 0 0  0976 1075 1174 ???? ???? ???? 
1084: Wasser   -  0 0 0  0986 1085 1184 1183 1083 0985 
1086: Wasser   -  0 0 0  0988 ???? ???? ???? 1085 0987 
1174: Hochland -  0 0 0  1075 1175 1273 ???? ???? 1074 
1184: Wasser   -  0 0 0  1085 ???? 1283 1282 1183 1084 
1274: Hochland -  0 0 0  1176 1275 1374 1373 1273 1175 
1281: Tiefland -  0 0 0  1183 1282 1381 1380 1280 1182 
1282: Wasser   -  0 0 0  1184 1283 1382 1381 1281 1183 
1283: Wasser   -  0 0 0  ???? ???? ???? 1382 1282 1184 
1381: Wasser   -  0 0 0  1282 1382 1480 1479 1380 1281 
1382: Wasser   -  0 0 0  1283 ???? ???? 1480 1381 1282 
1478: Tiefland -  0 0 0  1380 1479 1578 1577 1477 1379 
1479: Wasser   -  0 0 0  1381 1480 1579 1578 1478 1380 
1480: Wasser   -  0 0 0  1382 ???? ???? 1579 1479 1381 
1572: Tiefland -  0 0 0  1473 1573 1671 1670 1571 1472 
1576: Tiefland -  0 0 0  1477 1577 1675 1674 1575 1476 
1577: Tiefland B  0 0 0  1478 1578 1676 1675 1576 1477 
1578: Wasser   -  0 0 0  1479 1579 1677 1676 1577 1478 
1579: Wasser   -  0 0 0  1480 ???? ???? 1677 1578 1479 
1671: Tiefland -  0 0 0  1573 1672 1771 1770 1670 1572 
1673: Tiefland -  0 0 0  1575 1674 1773 1772 1672 1574 
1674: Tiefland -  0 0 0  1576 1675 1774 1773 1673 1575 
1675: Tiefland -  0 0 0  1577 1676 1775 1774 1674 1576 
1676: Tiefland -  0 0 0  1578 1677 1776 1775 1675 1577 
1677: Wasser   -  0 0 0  1579 ???? ???? 1776 1676 1578 
1773: Tiefland -  0 0 0  1674 1774 ???? ???? 1772 1673 
1774: Tiefland -  0 0 0  1675 1775 ???? ???? 1773 1674 
1775: Tiefland -  0 0 0  1676 1776 ???? ???? 1774 1675 
1776: Tiefland -  0 0 0  1677 ???? ???? ???? 1775 1676 
Reichsgebiet: 56   Sichtbereich: 112   Summe: 168 Gemarken

Osmerath, Bewahrer von Vardun
