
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

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 6180             389 A    0  30
102 6580            1940 A    0   0
103 6187            1109 A    2   6
201 6973            1250 K    4   0
202 6583            2090 K    5   0
203 6087            2535 K    1   0
204 6380             460 K    6   0
205 5794            1110 K    1   0
206 6980            2570 K    6   0
207 6581             800 K    2   0
301 6285             760 R    3   0
302 6392             408 R    2   0
303 7073             470 R    2   6
304 6184             400 R    4   0
305 6478            1348 R    4  21
306 6781             600 R    0   0
601 6487               1 ZE3  0  36
602 6776               1 ZW1  0   5
701 6379               1 HS   0  16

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


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    4 Gemarken zu je  1000 = +       4.000
Hochland:   22 Gemarken zu je  2000 = +      44.000
Tiefland:    6 Gemarken zu je  3000 = +      18.000
Bergland:   24 Gemarken zu je  1000 = +      24.000
Gebirge :    2 Gemarken zu je   500 = +       1.000

Hauptstadt Waldhall auf 6581:         +      12.000
Stadt Sonnenwacht auf 6781:           +       6.000
Burg Burg Frostfels auf 6677:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Waldhall auf 6581:         -       1.000
Stadt Sonnenwacht auf 6781:           -         200
Burg Burg Frostfels auf 6677:         -         100

Strassen:   13 * 10:                  -         130

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     3.438 *  .5   = -       1.719
Krieger         :    10.815 *  1    = -      10.815
Reiter          :     3.986 *  2    = -       7.972
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      85.464
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
5888: Gebirge  -  0 0 0  ???? 5889 5987 5986 ???? ???? 
5889: Gebirge  -  0 0 0  ???? 5890 5988 5987 5888 ???? 
5890: Gebirge  -  0 0 0  ???? ???? 5989 5988 5889 ???? 
5981: Gebirge  -  0 0 0  ???? 5982 6081 6080 ???? ???? 
5982: Gebirge  -  0 0 0  ???? 5983 6082 6081 5981 ???? 
5983: Bergland -  0 0 0  ???? 5984 6083 6082 5982 ???? 
5984: Gebirge  -  0 0 0  ???? 5985 6084 6083 5983 ???? 
5985: Gebirge  -  0 0 0  ???? 5986 6085 6084 5984 ???? 
5989: Gebirge  -  0 0 0  ???? 5990 6089 6088 5988 5890 
5990: Gebirge  -  0 0 0  5892 5991 6090 6089 5989 ???? 
6080: Gebirge  -  0 0 0  5981 6081 6179 6178 ???? ???? 
6081: Gebirge  -  0 0 0  5982 6082 6180 6179 6080 5981 
6087: Gebirge  K  0 0 0  5988 6088 6186 6185 6086 5987 
6178: Gebirge  -  0 0 0  6080 6179 6278 ???? ???? ???? 
6179: Gebirge  -  0 0 0  6081 6180 6279 6278 6178 6080 
6190: Gebirge  -  3 0 0  ???? 6191 6290 6289 6189 ???? 
6191: Bergland -  0 0 0  ???? 6192 6291 6290 6190 ???? 
6192: Bergland -  0 0 0  ???? 6193 6292 6291 6191 ???? 
6193: Hochland -  0 0 0  ???? 6194 6293 6292 6192 ???? 
6194: Hochland -  0 0 0  ???? 6195 6294 6293 6193 ???? 
6195: Hochland -  0 0 0  ???? ???? 6295 6294 6194 ???? 
6278: Bergland -  0 0 0  6179 6279 6377 ???? ???? 6178 
6292: Hochland -  0 0 0  6193 6293 6391 6390 6291 6192 
6293: Hochland -  0 0 0  6194 6294 6392 6391 6292 6193 
6294: Hochland -  0 0 0  6195 6295 6393 6392 6293 6194 
6295: Hochland -  0 0 0  ???? ???? 6394 6393 6294 6195 
6377: Bergland -  0 0 0  6279 6378 6477 6476 ???? 6278 
6391: Hochland -  0 0 0  6293 6392 6491 6490 6390 6292 
6392: Hochland -  0 0 0  6294 6393 6492 6491 6391 6293 
6393: Hochland -  0 0 0  6295 6394 6493 6492 6392 6294 
6394: Hochland -  0 0 0  ???? ???? ???? 6493 6393 6295 
6476: Hochland -  0 0 0  6377 6477 6575 ???? ???? ???? 
6477: Bergland -  0 0 0  6378 6478 6576 6575 6476 6377 
6484: Bergland K  0 7 0  6385 6485 6583 6582 6483 6384 
6491: Tiefland -  0 0 0  6392 6492 6590 6589 6490 6391 
6492: Tiefland -  0 0 0  6393 6493 6591 6590 6491 6392 
6493: Tiefland -  0 0 0  6394 ???? ???? 6591 6492 6393 
6575: Bergland -  0 0 0  6477 6576 6675 ???? ???? 6476 
6589: Tiefland -  0 0 0  6491 6590 ???? ???? 6588 6490 
6590: Tiefland -  0 0 0  6492 6591 ???? ???? 6589 6491 
6591: Tiefland -  0 0 0  6493 ???? ???? ???? 6590 6492 
6873: Wueste   -  0 0 0  6774 6874 6972 6971 ???? ???? 
6971: Wueste   -  0 0 0  6873 6972 7071 ???? ???? ???? 
6972: Wueste   -  0 0 0  6874 6973 7072 7071 6971 6873 
6980: Tiefland K  0 0 0  6882 6981 7080 7079 6979 6881 
6982: Tiefland -  2 0 0  ???? ???? ???? 7081 6981 6883 
7071: Wueste   -  0 0 0  6972 7072 7170 ???? ???? 6971 
7072: Wueste   -  0 0 0  6973 7073 7171 7170 7071 6972 
7081: Tiefland -  0 0 0  6982 ???? ???? 7179 7080 6981 
7170: Tiefland -  0 0 0  7072 7171 7270 ???? ???? 7071 
7171: Tiefland -  0 0 0  7073 7172 7271 7270 7170 7072 
7172: Wueste   -  0 0 0  7074 7173 7272 7271 7171 7073 
7173: Wueste   -  0 0 0  7075 ???? ???? 7272 7172 7074 
7177: Tiefland -  0 0 0  7079 7178 ???? ???? ???? 7078 
7178: Tiefland -  0 0 0  7080 7179 ???? ???? 7177 7079 
7179: Tiefland -  0 0 0  7081 ???? ???? ???? 7178 7080 
7270: Tiefland -  0 0 0  7171 7271 ???? ???? ???? 7170 
7271: Tiefland -  0 0 0  7172 7272 ???? ???? 7270 7171 
7272: Wueste   -  0 0 0  7173 ???? ???? ???? 7271 7172 
Reichsgebiet: 58   Sichtbereich: 142   Summe: 200 Gemarken

Osmerath, Bewahrer von Vardun
