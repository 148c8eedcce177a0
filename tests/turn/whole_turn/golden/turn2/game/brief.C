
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
103 1707            1840 A    0   0
104 0919             600 A    0   0
201 1218            2980 K    3   0
202 1425            1730 K    6   0
203 0718            1933 K    4   0
204 1616            1940 K    3  16
205 1715            1700 K    1   0
206 0628            2590 K    4   0
207 1218             800 K    2   0
301 1216             510 R    4  21
302 1015            1040 R    4   3
303 0419             990 R    1   0
304 1609            1380 R    2  12
305 1215            1340 R    3   9
601 2008               1 ZW3  0   0
602 1612               1 ZW1  0  33
603 1218               2 Z1   0   0
701 0918               1 HS   0   0



SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche
Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf
---------------+--------------+--------------+--------------+--------------
Dein Heer 601: |              |              |              |2008     1ZW 0
Q Monster      |              |              |              |2108   880Dr 0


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
Heer 103 zieht von 1511 - anstatt von 1315 !
Heer 202 zieht von 1324 - anstatt von 1222 !
Heer 203 zieht von 0720 - anstatt von 0622 !
Heer 203 falsche Anzahl!
Heer 204 zieht von 1318 - anstatt von 1019 !
Heer 205 zieht von 1615 - anstatt von 1516 !
Heer 206 zieht von 0825 - anstatt von 1121 !
Heer 301 zieht von 1019 - anstatt von 0724 !
Heer 302 zieht von 1314 - anstatt von 1513 !
Heer 303 zieht von 0817 - anstatt von 1116 !
Heer 304 zieht von 1314 - anstatt von 0919 !
Heer 305 zieht von 0917 - anstatt von 0718 !
Heer 601 zieht von 1613 - anstatt von 1218 !
Heer 602 zieht von 1516 - anstatt von 1419 !
Heer 701 zieht von 1118 - anstatt von 1218 !
Falsche Bewegung: Heer 206 will von 0628 nach 0530 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 0419 nach 0321 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              325.282
---------------------
Steuereinnahmen:    +      77.132
Heer 201:           -       1.500
Heer 207:           -       4.500
Heer 603:           -      25.000
Heer 104:           -       1.500
Heer 208:           -       5.500
Stadt auf 0924      -       2.500    (7. Baumonat)
E.-Mine *2 auf 0821 +         240
---------------------
neuer Stand:              362.154


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
1218 Felshof         H  200k 138000      0  -  -  -  -  -  -  -  -  - 31 31
1419 Feste Weiátal   F  100k 100000      0  -  -  -  -  -  -  -  -  -  -  -
0919 Feste Lindenfe  F  100k  76000      0  2  -  -  -  -  9  - 10  -  2  2


Minensuche:
===========
Heer  102: Mine auf Gemark 0821 gefunden!
Eisenmine mit 120 GS/Monat


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   30 Gemarken zu je  2000 = +      60.000
Tiefland:    1 Gemarken zu je  3000 = +       3.000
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

Heerfuehrer     :        37 *  50   = -       1.850
Arbeiter        :     5.230 *  .5   = -       2.615
Krieger         :    13.673 *  1    = -      13.673
Reiter          :     5.260 *  2    = -      10.520
Zauberer        :         3 *  2500 = -       7.500
---------------------------------------------------
Summe:                              = +      77.132
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
0220: Wasser   -  0 0 0  ???? 0221 0320 0319 ???? ???? 
0221: Wasser   -  0 0 0  ???? 0222 0321 0320 0220 ???? 
0222: Wasser   -  0 0 0  ???? ???? 0322 0321 0221 ???? 
0319: Wasser   -  0 0 0  0220 0320 0418 0417 ???? ???? 
0320: Wasser   -  0 0 0  0221 0321 0419 0418 0319 0220 
0321: Wasser   -  0 0 0  0222 0322 0420 0419 0320 0221 
0322: Wasser   -  0 0 0  ???? ???? 0421 0420 0321 0222 
0417: Tiefland -  0 0 0  0319 0418 0517 ???? ???? ???? 
0418: Tiefland -  0 0 0  0320 0419 0518 0517 0417 0319 
0419: Tiefland -  0 0 0  0321 0420 0519 0518 0418 0320 
0420: Wasser   -  0 0 0  0322 0421 0520 0519 0419 0321 
0421: Wasser   -  0 0 0  ???? ???? 0521 0520 0420 0322 
0429: Wasser   -  0 0 0  ???? 0430 0529 0528 ???? ???? 
0430: Wasser   -  0 0 0  ???? 0431 0530 0529 0429 ???? 
0431: Wasser   -  0 0 0  ???? ???? 0531 0530 0430 ???? 
0517: Tiefland -  0 0 0  0418 0518 0616 ???? ???? 0417 
0518: Tiefland -  0 0 0  0419 0519 0617 0616 0517 0418 
0528: Tiefland -  0 0 0  0429 0529 0627 0626 0527 ???? 
0529: Wasser   -  0 0 0  0430 0530 0628 0627 0528 0429 
0530: Wasser   -  0 0 0  0431 0531 0629 0628 0529 0430 
0531: Tiefland -  0 0 0  ???? ???? 0630 0629 0530 0431 
0616: Wueste   -  0 0 0  0518 0617 0716 ???? ???? 0517 
0628: Tiefland C  0 0 0  0530 0629 0728 0727 0627 0529 
0629: Tiefland -  0 0 0  0531 0630 0729 0728 0628 0530 
0630: Hochland -  0 0 0  ???? ???? ???? 0729 0629 0531 
0727: Hochland C  0 0 0  0628 0728 0826 0825 0726 0627 
0729: Hochland -  0 0 0  0630 ???? ???? 0827 0728 0629 
1013: Hochland -  0 0 0  0915 1014 1113 ???? ???? ???? 
1113: Hochland -  0 0 0  1014 1114 1212 ???? ???? 1013 
1128: Hochland -  0 0 0  ???? ???? 1227 1226 1127 ???? 
1227: Hochland -  0 0 0  ???? 1228 1327 1326 1226 1128 
1228: Tiefland -  0 0 0  ???? ???? 1328 1327 1227 ???? 
1311: Hochland -  0 0 0  1212 1312 1410 1409 ???? ???? 
1327: Hochland -  0 0 0  1228 1328 1426 1425 1326 1227 
1328: Sumpf    -  0 0 0  ???? ???? 1427 1426 1327 1228 
1409: Hochland -  0 0 0  1311 1410 1509 1508 ???? ???? 
1425: Hochland -  0 0 0  1327 1426 1525 1524 1424 1326 
1426: Sumpf    -  0 0 0  1328 1427 1526 1525 1425 1327 
1427: Sumpf    -  0 0 0  ???? ???? ???? 1526 1426 1328 
1508: Hochland -  0 0 0  1409 1509 1607 1606 ???? ???? 
1524: Bergland -  0 0 0  1425 1525 1623 1622 1523 1424 
1525: Hochland -  0 0 0  1426 1526 1624 1623 1524 1425 
1526: Sumpf    -  0 0 0  1427 ???? ???? 1624 1525 1426 
1606: Hochland -  0 0 0  1508 1607 1706 1705 ???? ???? 
1607: Hochland -  0 0 0  1509 1608 1707 1706 1606 1508 
1621: Bergland -  0 0 0  1523 1622 ???? ???? ???? 1522 
1622: Bergland -  0 0 0  1524 1623 ???? ???? 1621 1523 
1623: Hochland -  0 0 0  1525 1624 ???? ???? 1622 1524 
1624: Tiefland -  0 0 0  1526 ???? ???? ???? 1623 1525 
1705: Bergland -  0 0 0  1606 1706 1804 ???? ???? ???? 
1706: Hochland -  0 0 0  1607 1707 1805 1804 1705 1606 
1707: Hochland -  0 0 0  1608 1708 1806 1805 1706 1607 
1715: Hochland C  0 0 0  1616 1716 1814 1813 1714 1615 
1804: Bergland -  0 0 0  1706 1805 1904 ???? ???? 1705 
1805: Hochland -  0 0 0  1707 1806 1905 1904 1804 1706 
1806: Hochland -  0 0 0  1708 1807 1906 1905 1805 1707 
1807: Hochland -  0 0 0  1709 1808 1907 1906 1806 1708 
1808: Hochland -  0 0 0  1710 1809 1908 1907 1807 1709 
1809: Hochland -  0 0 0  1711 1810 1909 1908 1808 1710 
1815: Hochland -  0 0 0  1717 ???? ???? 1914 1814 1716 
1904: Bergland -  0 0 0  1805 1905 ???? ???? ???? 1804 
1905: Hochland -  0 0 0  1806 1906 ???? ???? 1904 1805 
1906: Hochland -  0 0 0  1807 1907 ???? ???? 1905 1806 
1907: Hochland -  0 0 0  1808 1908 2006 ???? 1906 1807 
1908: Hochland -  0 0 0  1809 1909 2007 2006 1907 1808 
1909: Hochland -  0 0 0  1810 1910 2008 2007 1908 1809 
1910: Hochland -  0 0 0  1811 1911 2009 2008 1909 1810 
1911: Tiefland -  0 0 0  1812 1912 2010 2009 1910 1811 
1912: Tiefland -  0 0 0  1813 1913 ???? 2010 1911 1812 
1913: Tiefland -  0 0 0  1814 1914 ???? ???? 1912 1813 
1914: Tiefland -  0 0 0  1815 ???? ???? ???? 1913 1814 
2006: Tiefland -  0 0 0  1908 2007 2106 ???? ???? 1907 
2007: Hochland -  0 0 0  1909 2008 2107 2106 2006 1908 
2008: Tiefland -  0 0 0  1910 2009 2108 2107 2007 1909 
2009: Tiefland -  0 0 0  1911 2010 2109 2108 2008 1910 
2010: Tiefland -  0 0 0  1912 ???? ???? 2109 2009 1911 
2106: Tiefland -  0 0 0  2007 2107 2205 ???? ???? 2006 
2107: Tiefland -  0 0 0  2008 2108 2206 2205 2106 2007 
2108: Tiefland -  0 0 0  2009 2109 2207 2206 2107 2008 
2109: Tiefland -  0 0 0  2010 ???? ???? 2207 2108 2009 
2205: Tiefland -  0 0 0  2107 2206 ???? ???? ???? 2106 
2206: Tiefland -  0 0 0  2108 2207 ???? ???? 2205 2107 
2207: Tiefland -  0 0 0  2109 ???? ???? ???? 2206 2108 
Reichsgebiet: 60   Sichtbereich: 195   Summe: 255 Gemarken

Osmerath, Bewahrer von Vardun
