
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 8601            1590 A    1   0
102 8009             780 A    0  16
103 9002            1890 A    1   0
201 8510            2190 K    3  32
202 8903            1960 K    1   0
203 9004             900 K    5   0
204 8794             480 K    1   0
205 9003            1549 K    5   0
206 8306            1700 K    5   0
207 8607             600 K    1   0
301 8407             780 R    1   0
302 8007            1280 R    4   0
303 8901            1160 R    1   0
304 8209             500 R    1   9
401 8413               8 TS   1   0
402 8313               3 TS   1   0
501 8315               3 KS   1   0
502 8115               2 KS   1   0
601 8311               1 ZF3  0  30
602 7915               1 ZW1  0   0
701 8607               1 HS   0   0


Aussergewoehnliche Todesfaelle:
===============================
Heer 205 verlor leider einen Krieger.
Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.



Reichsschatzberechnung:
=======================
alter Stand:              334.100
---------------------
Steuereinnahmen:    +     127.911
Heer 201:           -       2.000
Heer 207:           -       6.500
Heer 502:           -       4.500
Heer 305:           -      74.000
Festung auf 8505    -       2.500    (8. Baumonat)
Strassen auf 8904   -       3.000
---------------------
neuer Stand:              369.511


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
8607 Weiáburg        H  200k 191500      0  -  -  -  -  -  -  -  -  -  -  9
8114 Feste Eichenfe  F  100k  67500      0  9  -  -  -  -  -  -  8  - 11  5


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   18 Gemarken zu je  2000 = +      36.000
Tiefland:   31 Gemarken zu je  3000 = +      93.000
Bergland:    7 Gemarken zu je  1000 = +       7.000

Hauptstadt Weiáburg auf 8607:         +      12.000
Festung Feste Eichenfeld auf 8114:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Weiáburg auf 8607:         -       1.000
Festung Feste Eichenfeld auf 8114:    -         300

Strassen:    9 * 10:                  -          90

Heerfuehrer     :        34 *  50   = -       1.700
Arbeiter        :     4.260 *  .5   = -       2.130
Krieger         :     9.379 *  1    = -       9.379
Reiter          :     3.720 *  2    = -       7.440
Transportschiffe:        11 *  50   = -         550
Kriegsschiffe   :         5 *  200  = -       1.000
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     127.911
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
0000: Wasser   -  0 0 0  0000 8416 0000 8514 8415 8316 
0000: Wasser   -  0 0 0  0000 ???? 0000 8316 8217 8118 
0000: Wasser   -  0 0 0  8416 ???? ???? ???? 8514 0000 
0000: Wasser   -  0 0 0  ???? 8317 8416 0000 8316 0000 
0000: Wasser   -  0 0 0  ???? ???? ???? 0000 8118 ???? 
7716: Hochland -  0 0 0  ???? 7717 7815 7814 ???? ???? 
7717: Hochland -  0 0 0  ???? 7718 7816 7815 7716 ???? 
7718: Tiefland -  0 0 0  ???? ???? 7817 7816 7717 ???? 
7808: Tiefland -  0 0 0  ???? 7809 7908 7907 ???? ???? 
7809: Tiefland -  0 0 0  ???? 7810 7909 7908 7808 ???? 
7810: Tiefland -  0 0 0  ???? 7811 7910 7909 7809 ???? 
7811: Tiefland -  0 0 0  ???? 7812 7911 7910 7810 ???? 
7812: Tiefland -  0 0 0  ???? 7813 7912 7911 7811 ???? 
7813: Hochland -  0 0 0  ???? 7814 7913 7912 7812 ???? 
7814: Hochland -  0 0 0  7716 7815 7914 7913 7813 ???? 
7815: Hochland -  0 0 0  7717 7816 7915 7914 7814 7716 
7816: Hochland -  0 0 0  7718 7817 7916 7915 7815 7717 
7817: Hochland -  0 0 0  ???? 7818 7917 7916 7816 7718 
7818: Wasser   -  0 0 0  ???? ???? 7918 7917 7817 ???? 
7907: Tiefland -  0 0 0  7808 7908 8006 8005 ???? ???? 
7908: Tiefland -  0 0 0  7809 7909 8007 8006 7907 7808 
7909: Tiefland -  0 0 0  7810 7910 8008 8007 7908 7809 
7910: Tiefland -  0 0 0  7811 7911 8009 8008 7909 7810 
7914: Bergland -  0 0 0  7815 7915 8013 8012 7913 7814 
7919: Wasser   -  0 0 0  ???? ???? 8018 8017 7918 ???? 
8005: Tiefland -  0 0 0  7907 8006 8105 ???? ???? ???? 
8006: Tiefland -  0 0 0  7908 8007 8106 8105 8005 7907 
8007: Tiefland -  0 0 0  7909 8008 8107 8106 8006 7908 
8008: Tiefland -  0 0 0  7910 8009 8108 8107 8007 7909 
8018: Wasser   -  0 0 0  ???? ???? 8118 8117 8017 7919 
8105: Tiefland -  0 0 0  8006 8106 8204 8203 ???? 8005 
8106: Tiefland -  0 0 0  8007 8107 8205 8204 8105 8006 
8107: Tiefland -  0 0 0  8008 8108 8206 8205 8106 8007 
8116: Wasser   -  0 0 0  8017 8117 8215 8214 8115 8016 
8117: Wasser   -  0 0 0  8018 8118 8216 8215 8116 8017 
8118: Wasser   -  0 0 0  ???? 0000 8217 8216 8117 8018 
8203: Wasser   -  0 0 0  8105 8204 8303 8302 ???? ???? 
8207: Hochland -  0 0 0  8109 8208 8307 8306 8206 8108 
8216: Wasser   -  0 0 0  8118 8217 8316 8315 8215 8117 
8217: Wasser   -  0 0 0  0000 0000 0000 8316 8216 8118 
8316: Wasser   -  0 0 0  8217 0000 8415 8414 8315 8216 
8317: Wasser   -  0 0 0  ???? ???? ???? 8416 0000 ???? 
8401: Wasser   -  0 0 0  8303 8402 8501 8500 8400 8302 
8403: Tiefland -  0 0 0  8305 8404 8503 8502 8402 8304 
8413: Wasser   -  0 0 0  8315 8414 8513 8512 8412 8314 
8414: Wasser   -  0 0 0  8316 8415 8514 8513 8413 8315 
8415: Wasser   -  0 0 0  0000 0000 0000 8514 8414 8316 
8416: Wasser   -  0 0 0  8317 ???? ???? 0000 0000 0000 
8513: Wasser   -  0 0 0  8414 8514 8612 8611 8512 8413 
8514: Wasser   -  0 0 0  8415 0000 8613 8612 8513 8414 
8595: Tiefland -  0 0 0  ???? 8596 8695 8694 ???? ???? 
8597: Tiefland -  0 0 0  8499 8598 8697 8696 8596 8498 
8612: Wasser   -  0 0 0  8514 8613 8712 8711 8611 8513 
8613: Wasser   -  0 0 0  0000 ???? ???? 8712 8612 8514 
8694: Tiefland -  0 0 0  8595 8695 8793 8792 ???? ???? 
8695: Tiefland -  0 0 0  8596 8696 8794 8793 8694 8595 
8700: Wasser   -  0 0 0  8601 8701 8799 8798 8699 8600 
8701: Tiefland -  0 0 0  8602 8702 8800 8799 8700 8601 
8712: Wasser   -  0 0 0  8613 ???? ???? 8810 8711 8612 
8792: Tiefland -  0 0 0  8694 8793 8892 ???? ???? ???? 
8793: Tiefland -  0 0 0  8695 8794 8893 8892 8792 8694 
8794: Tiefland -  0 0 0  8696 8795 8894 8893 8793 8695 
8796: Wasser   -  0 0 0  8698 8797 8896 8895 8795 8697 
8798: Wasser   -  0 0 0  8700 8799 ???? ???? 8797 8699 
8799: Wasser   -  0 0 0  8701 8800 8899 ???? 8798 8700 
8809: Wasser   -  0 0 0  8711 8810 8909 8908 8808 8710 
8810: Wasser   -  0 0 0  8712 ???? ???? 8909 8809 8711 
8892: Tiefland -  0 0 0  8793 8893 8991 ???? ???? 8792 
8893: Wasser   -  0 0 0  8794 8894 8992 8991 8892 8793 
8894: Wasser   -  0 0 0  8795 8895 8993 8992 8893 8794 
8895: Wasser   -  0 0 0  8796 8896 8994 8993 8894 8795 
8896: Wasser   -  0 0 0  8797 ???? ???? 8994 8895 8796 
8899: Wasser   -  0 0 0  8800 8900 8998 ???? ???? 8799 
8901: Tiefland M  0 0 0  8802 8902 9000 8999 8900 8801 
8904: Tiefland M  0 7 0  8805 8905 9003 9002 8903 8804 
8991: Wasser   -  0 0 0  8893 8992 ???? ???? ???? 8892 
8992: Wasser   -  0 0 0  8894 8993 ???? ???? 8991 8893 
8993: Wasser   -  0 0 0  8895 8994 ???? ???? 8992 8894 
8994: Wasser   -  0 0 0  8896 ???? ???? ???? 8993 8895 
8998: Wasser   -  0 0 0  8900 8999 9098 ???? ???? 8899 
9098: Wasser   -  0 0 0  8999 9099 ???? ???? ???? 8998 
9099: Wasser   -  0 0 0  9000 9100 ???? ???? 9098 8999 
9100: Wasser   -  0 0 0  9001 9101 9199 ???? 9099 9000 
9199: Wasser   -  0 0 0  9101 9200 ???? ???? ???? 9100 
9202: Wasser   -  0 0 0  9104 9203 ???? ???? 9201 9103 
9203: Wasser   -  0 0 0  9105 ???? ???? ???? 9202 9104 
Reichsgebiet: 56   Sichtbereich: 170   Summe: 226 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 8601            1590 A    1   0
102 8009             780 A    0   0
103 9002            1890 A    1   0
201 8510            2190 K    3   0
202 8903            1960 K    1   0
203 9004             900 K    5   0
204 8794             480 K    1   0
205 9003            1548 K    5   0
206 8306            1700 K    5   0
207 8607             600 K    1   0
301 8407             780 R    1   0
302 8007            1280 R    4   0
303 8901            1160 R    1   0
304 8209             500 R    1   0
401 8413               8 TS   1   0
402 8313               3 TS   1   0
501 8315               3 KS   1   0
502 8115               2 KS   1   0
601 8311               1 ZF3  0   0
602 7915               1 ZW1  0   0
701 8607               1 HS   0   0


Aussergewoehnliche Todesfaelle:
===============================
Heer 205 verlor leider einen Krieger.
Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.



Reichsschatzberechnung:
=======================
alter Stand:              334.100
---------------------
Steuereinnahmen:    +     127.911
Heer 201:           -       2.000
Heer 207:           -       6.500
Heer 502:           -       4.500
Heer 305:           -      74.000
Festung auf 8505    -       2.500    (8. Baumonat)
Strassen auf 8904   -       3.000
---------------------
neuer Stand:              369.511


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
8607 Weiáburg        H  200k 191500      0  -  -  -  -  -  -  -  -  -  -  9
8114 Feste Eichenfe  F  100k  67500      0  9  -  -  -  -  -  -  8  - 11  5

Aussergewoehnliche Todesfaelle:
===============================
Heer 205 verlor leider einen Krieger.
Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.



Reichsschatzberechnung:
=======================
alter Stand:              369.511
---------------------
Steuereinnahmen:    +     127.882
---------------------
neuer Stand:              497.393


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
8607 Weiáburg        H  200k 191500      0  -  -  -  -  -  -  -  -  -  9  -
8114 Feste Eichenfe  F  100k  76500   9000  -  -  -  -  -  -  8  - 11  5  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   18 Gemarken zu je  2000 = +      36.000
Tiefland:   31 Gemarken zu je  3000 = +      93.000
Bergland:    7 Gemarken zu je  1000 = +       7.000

Hauptstadt Weiáburg auf 8607:         +      12.000
Festung Feste Eichenfeld auf 8114:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Weiáburg auf 8607:         -       1.000
Festung Feste Eichenfeld auf 8114:    -         300

Strassen:   12 * 10:                  -         120

Heerfuehrer     :        34 *  50   = -       1.700
Arbeiter        :     4.260 *  .5   = -       2.130
Krieger         :     9.378 *  1    = -       9.378
Reiter          :     3.720 *  2    = -       7.440
Transportschiffe:        11 *  50   = -         550
Kriegsschiffe   :         5 *  200  = -       1.000
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     127.882
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 170   Summe: 226 Gemarken

Osmerath, Bewahrer von Vardun
