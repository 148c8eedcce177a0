
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 6281             390 A    0  48
102 6580            1940 A    0   0
103 6286            1110 A    2   0
201 6777            1250 K    4   0
202 6583            2090 K    5   0
203 6185            2540 K    1  48
204 6678             460 K    6  24
205 5794            1110 K    1   0
206 6881            2570 K    6   0
207 6581             400 K    1   0
301 6481             760 R    3   3
302 6488             410 R    2  15
303 6877             470 R    2   9
304 6285             400 R    4   0
305 6678            1350 R    4  42
306 6781             300 R    0   0
601 6485               1 ZE3  0   0
602 6779               1 ZW1  0  26
701 6481               1 HS   0   0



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


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    4 Gemarken zu je  1000 = +       4.000
Hochland:   22 Gemarken zu je  2000 = +      44.000
Tiefland:    5 Gemarken zu je  3000 = +      15.000
Bergland:   24 Gemarken zu je  1000 = +      24.000
Gebirge :    1 Gemarken zu je   500 = +         500

Hauptstadt Waldhall auf 6581:         +      12.000
Stadt Sonnenwacht auf 6781:           +       6.000
Burg Burg Frostfels auf 6677:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Waldhall auf 6581:         -       1.000
Stadt Sonnenwacht auf 6781:           -         200
Burg Burg Frostfels auf 6677:         -         100

Strassen:   10 * 10:                  -         100

Heerfuehrer     :        41 *  50   = -       2.050
Arbeiter        :     3.440 *  .5   = -       1.720
Krieger         :    10.420 *  1    = -      10.420
Reiter          :     3.690 *  2    = -       7.380
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      83.030
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
5986: Gebirge  -  0 0 0  ???? 5987 6086 6085 ???? ???? 
5987: Gebirge  -  0 0 0  ???? 5988 6087 6086 5986 ???? 
5988: Gebirge  -  0 0 0  ???? ???? 6088 6087 5987 ???? 
5992: Gebirge  -  0 0 0  5894 5993 ???? ???? 5991 5893 
6082: Bergland -  0 0 0  ???? 6083 6181 6180 ???? ???? 
6083: Bergland -  0 0 0  ???? 6084 6182 6181 6082 ???? 
6084: Bergland -  0 0 0  ???? 6085 6183 6182 6083 ???? 
6086: Gebirge  -  0 0 0  5987 6087 6185 6184 6085 5986 
6088: Gebirge  -  0 0 0  ???? 6089 6187 6186 6087 5988 
6089: Gebirge  -  0 0 0  ???? 6090 6188 6187 6088 ???? 
6090: Gebirge  -  0 0 0  5991 ???? 6189 6188 6089 ???? 
6180: Gebirge  -  0 0 0  6082 6181 6280 6279 ???? ???? 
6182: Bergland -  0 0 0  6084 6183 6282 6281 6181 6083 
6189: Gebirge  -  0 0 0  ???? ???? 6289 6288 6188 6090 
6279: Gebirge  -  0 0 0  6180 6280 6378 ???? ???? ???? 
6280: Gebirge  -  0 0 0  6181 6281 6379 6378 6279 6180 
6289: Gebirge  -  0 0 0  ???? 6290 6388 6387 6288 6189 
6290: Bergland -  3 0 0  ???? 6291 6389 6388 6289 ???? 
6291: Hochland -  0 0 0  ???? ???? 6390 6389 6290 ???? 
6389: Hochland -  3 0 0  6291 6390 6489 6488 6388 6290 
6390: Hochland -  0 0 0  ???? ???? 6490 6489 6389 6291 
6484: Bergland K  0 7 0  6385 6485 6583 6582 6483 6384 
6487: Hochland -  0 0 0  6388 6488 6586 6585 6486 6387 
6489: Hochland -  3 0 0  6390 6490 6588 6587 6488 6389 
6490: Hochland -  0 0 0  ???? ???? ???? 6588 6489 6390 
6586: Hochland -  0 0 0  6488 6587 6686 6685 6585 6487 
6588: Hochland -  1 0 0  6490 ???? ???? 6687 6587 6489 
6675: Hochland -  0 0 0  6576 6676 6774 ???? ???? ???? 
6676: Hochland -  4 0 0  6577 6677 6775 6774 6675 6576 
6686: Tiefland -  4 0 0  6587 6687 ???? 6784 6685 6586 
6687: Tiefland -  1 0 0  6588 ???? ???? ???? 6686 6587 
6775: Hochland -  1 0 0  6677 6776 6875 6874 6774 6676 
6784: Tiefland -  4 0 0  6686 ???? ???? 6883 6783 6685 
6874: Hochland -  0 0 0  6775 6875 6973 ???? ???? 6774 
6881: Tiefland K  0 0 0  6782 6882 6980 6979 6880 6781 
6883: Tiefland -  6 0 0  6784 ???? ???? 6981 6882 6783 
6976: Hochland -  0 0 0  6878 6977 7076 7075 6975 6877 
6979: Tiefland -  0 0 0  6881 6980 7079 7078 6978 6880 
6980: Tiefland -  0 0 0  6882 6981 7080 7079 6979 6881 
6981: Tiefland -  7 0 0  6883 ???? ???? 7080 6980 6882 
7079: Tiefland -  0 0 0  6980 7080 ???? ???? 7078 6979 
7080: Tiefland -  0 0 0  6981 ???? ???? ???? 7079 6980 
Reichsgebiet: 56   Sichtbereich: 88   Summe: 144 Gemarken

Osmerath, Bewahrer von Vardun
