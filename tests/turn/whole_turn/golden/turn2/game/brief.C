
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 0924            1720 A    0   0
102 0821            1070 A    0   0
103 1511            1840 A    0   0
104 0919             300 A    0   0
201 1218            2830 K    3   0
202 1324            1730 K    6   0
203 0720            1933 K    4   0
204 1318            1940 K    3  16
205 1615            1700 K    1   0
206 0825            2590 K    4   0
207 1218             400 K    1   0
301 1019             510 R    4  18
302 1314            1040 R    4   3
303 0817             990 R    1   3
304 1314            1380 R    2  12
305 0917            1340 R    3   9
601 1613               1 ZW3  0   0
602 1516               1 ZW1  0  15
603 1218               1 Z1   0   0
701 1118               1 HS   0   0

Falscher Baubefehl:
-------------------
S 0424 2
Gemark 0424 ist kein Reichsgebiet!
Heer 203: der Fluss zwischen 0721 und 0720 forderte leider 17 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              292.400
---------------------
Steuereinnahmen:    +      73.382
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 603:           -      25.000
Heer 104:           -       1.500
Heer 208:           -       5.500
Stadt auf 0924      -       2.500    (6. Baumonat)
---------------------
neuer Stand:              325.282


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 169000      0  -  -  -  -  -  -  -  -  -  - 31
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  77500      0  -  2  -  -  -  -  9  - 10  -  2


Minensuche:
===========
Heer  102: Mine auf Gemark 0821 gefunden!
Eisenmine mit 120 GS/Monat


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   28 Gemarken zu je  2000 = +      56.000
Bergland:   27 Gemarken zu je  1000 = +      27.000
Gebirge :    2 Gemarken zu je   500 = +       1.000

Hauptstadt Felshof auf 1218:          +      12.000
Festung Feste Weiátal auf 1419:       +       6.000
Festung Feste Lindenfeld auf 0919:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Felshof auf 1218:          -       1.000
Festung Feste Weiátal auf 1419:       -         300
Festung Feste Lindenfeld auf 0919:    -         300

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     4.930 *  .5   = -       2.465
Krieger         :    13.123 *  1    = -      13.123
Reiter          :     5.260 *  2    = -      10.520
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      73.382
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
0423: Wasser   -  0 0 0  ???? 0424 0523 0522 ???? ???? 
0424: Tiefland -  0 0 0  ???? 0425 0524 0523 0423 ???? 
0522: Tiefland -  3 0 0  0423 0523 0621 0620 0521 ???? 
0627: Tiefland -  0 0 0  ???? 0628 0727 0726 0626 ???? 
0628: Tiefland -  0 0 0  ???? ???? 0728 0727 0627 ???? 
0723: Bergland -  0 0 0  0624 0724 0822 0821 0722 0623 
0725: Hochland -  0 0 0  0626 0726 0824 0823 0724 0625 
0728: Hochland -  0 0 0  ???? ???? 0827 0826 0727 0628 
0818: Hochland -  0 0 0  0720 0819 0918 0917 0817 0719 
0825: Bergland C  0 0 0  0727 0826 0925 0924 0824 0726 
0827: Bergland -  0 0 0  ???? ???? ???? 0926 0826 0728 
0915: Hochland -  0 0 0  0816 0916 1014 ???? ???? 0815 
1014: Hochland -  0 0 0  0916 1015 1114 ???? ???? 0915 
1026: Bergland -  0 0 0  ???? ???? 1126 1125 1025 ???? 
1126: Bergland -  0 0 0  ???? 1127 1225 1224 1125 1026 
1127: Hochland -  0 0 0  ???? ???? 1226 1225 1126 ???? 
1212: Hochland -  0 0 0  1114 1213 1312 ???? ???? ???? 
1224: Bergland -  0 0 0  1126 1225 1324 1323 1223 1125 
1225: Bergland -  0 0 0  1127 1226 1325 1324 1224 1126 
1226: Hochland -  0 0 0  ???? ???? 1326 1325 1225 1127 
1312: Hochland -  0 0 0  1213 1313 1411 1410 ???? 1212 
1324: Bergland -  0 0 0  1225 1325 1423 1422 1323 1224 
1325: Bergland -  0 0 0  1226 1326 1424 1423 1324 1225 
1326: Bergland -  0 0 0  ???? ???? ???? 1424 1325 1226 
1410: Hochland -  0 0 0  1312 1411 1510 1509 ???? ???? 
1411: Bergland -  0 0 0  1313 1412 1511 1510 1410 1312 
1421: Bergland -  0 0 0  1323 1422 1521 1520 1420 1322 
1422: Bergland -  0 0 0  1324 1423 1522 1521 1421 1323 
1423: Bergland -  0 0 0  1325 1424 1523 1522 1422 1324 
1424: Bergland -  0 0 0  1326 ???? ???? 1523 1423 1325 
1509: Hochland -  0 0 0  1410 1510 1608 ???? ???? ???? 
1510: Hochland -  0 0 0  1411 1511 1609 1608 1509 1410 
1511: Bergland -  0 0 0  1412 1512 1610 1609 1510 1411 
1521: Hochland -  0 0 0  1422 1522 ???? ???? 1520 1421 
1522: Bergland -  0 0 0  1423 1523 ???? ???? 1521 1422 
1523: Bergland -  0 0 0  1424 ???? ???? ???? 1522 1423 
1608: Hochland -  0 0 0  1510 1609 1708 ???? ???? 1509 
1609: Bergland -  0 0 0  1511 1610 1709 1708 1608 1510 
1611: Bergland -  0 0 0  1513 1612 1711 1710 1610 1512 
1614: Hochland -  0 0 0  1516 1615 1714 1713 1613 1515 
1615: Hochland C  0 0 0  1517 1616 1715 1714 1614 1516 
1616: Hochland -  0 0 0  1518 1617 1716 1715 1615 1517 
1708: Hochland -  0 0 0  1609 1709 ???? ???? ???? 1608 
1709: Bergland -  0 0 0  1610 1710 ???? ???? 1708 1609 
1710: Hochland -  0 0 0  1611 1711 ???? ???? 1709 1610 
1713: Hochland -  0 0 0  1614 1714 1812 1811 1712 1613 
1715: Hochland -  0 0 0  1616 1716 1814 1813 1714 1615 
1716: Hochland -  0 0 0  1617 1717 ???? 1814 1715 1616 
1717: Hochland -  0 0 0  1618 ???? ???? ???? 1716 1617 
1810: Hochland -  0 0 0  1712 1811 ???? ???? ???? 1711 
1811: Hochland -  0 0 0  1713 1812 ???? ???? 1810 1712 
1812: Hochland -  0 0 0  1714 1813 ???? ???? 1811 1713 
1813: Hochland -  0 0 0  1715 1814 ???? ???? 1812 1714 
1814: Hochland -  0 0 0  1716 ???? ???? ???? 1813 1715 
Reichsgebiet: 57   Sichtbereich: 118   Summe: 175 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 0924            1720 A    0   0
102 0821            1070 A    0   0
103 1511            1840 A    0   0
104 0919             300 A    0   0
201 1218            2830 K    3   0
202 1324            1730 K    6   0
203 0720            1933 K    4   0
204 1318            1940 K    3   0
205 1615            1700 K    1   0
206 0825            2590 K    4   0
207 1218             400 K    1   0
301 1019             510 R    4   0
302 1314            1040 R    4   0
303 0817             990 R    1   0
304 1314            1380 R    2   0
305 0917            1340 R    3   0
601 1613               1 ZW3  0   0
602 1516               1 ZW1  0   0
603 1218               1 Z1   0   0
701 1118               1 HS   0   0

Falscher Baubefehl:
-------------------
S 0424 2
Gemark 0424 ist kein Reichsgebiet!
Heer 203: der Fluss zwischen 0721 und 0720 forderte leider 17 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              292.400
---------------------
Steuereinnahmen:    +      73.382
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 603:           -      25.000
Heer 104:           -       1.500
Heer 208:           -       5.500
Stadt auf 0924      -       2.500    (6. Baumonat)
---------------------
neuer Stand:              325.282


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 169000      0  -  -  -  -  -  -  -  -  -  - 31
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  77500      0  -  2  -  -  -  -  9  - 10  -  2


Minensuche:
===========
Heer  102: Mine auf Gemark 0821 gefunden!
Eisenmine mit 120 GS/Monat


Reichsschatzberechnung:
=======================
alter Stand:              325.282
---------------------
Steuereinnahmen:    +      73.382
E.-Mine *2 auf 0821 +         240
---------------------
neuer Stand:              398.904


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 169000      0  -  -  -  -  -  -  -  -  - 31  -
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  77500      0  2  -  -  -  -  9  - 10  -  2  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   28 Gemarken zu je  2000 = +      56.000
Bergland:   27 Gemarken zu je  1000 = +      27.000
Gebirge :    2 Gemarken zu je   500 = +       1.000

Hauptstadt Felshof auf 1218:          +      12.000
Festung Feste Weiátal auf 1419:       +       6.000
Festung Feste Lindenfeld auf 0919:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Felshof auf 1218:          -       1.000
Festung Feste Weiátal auf 1419:       -         300
Festung Feste Lindenfeld auf 0919:    -         300

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     4.930 *  .5   = -       2.465
Krieger         :    13.123 *  1    = -      13.123
Reiter          :     5.260 *  2    = -      10.520
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      73.382
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 118   Summe: 175 Gemarken

Osmerath, Bewahrer von Vardun
