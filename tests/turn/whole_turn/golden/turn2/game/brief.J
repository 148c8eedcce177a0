
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 5931            1300 A    1   0
102 5932            1770 A    2   0
103 6228            1700 A    0   0
201 5835            1220 K    3   0
202 5333            2410 K    6   0
203 6524            1870 K    1   0
204 5732            1540 K    4   0
205 5833             960 K    1   0
206 6030            1070 K    6  24
207 6131             600 K    2   0
301 6031            1210 R    3  24
302 5436             540 R    4   0
303 6428            1100 R    3   0
304 6033             310 R    1   0
401 6234               2 TS   1   0
402 6630               7 TS   0   0
501 5542               4 KS   2   0
601 5931               1 ZE3  0   0
602 5537               1 ZW1  0   0
701 5933               1 HS   0   8

Heer 101 falsche Anzahl!


Reichsschatzberechnung:
=======================
alter Stand:              373.400
---------------------
Steuereinnahmen:    +     149.515
Heer 201:           -       1.500
Heer 207:           -       7.000
Burg auf 6128       -       2.500    (2. Baumonat)
Strasse auf 6127    -       1.000
---------------------
neuer Stand:              510.915


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6131 Weiáhagen       H  200k 179500      0  -  -  - 12  -  -  -  -  -  -  9
5833 Feste Weiáhage  F  100k  98000      0  -  -  -  -  -  -  -  2  -  -  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   11 Gemarken zu je  2000 = +      22.000
Tiefland:   45 Gemarken zu je  3000 = +     135.000

Hauptstadt Weiáhagen auf 6131:        +      12.000
Festung Feste Weiáhagen auf 5833:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Weiáhagen auf 6131:        -       1.000
Festung Feste Weiáhagen auf 5833:     -         300

Strassen:    6 * 10:                  -          60

Heerfuehrer     :        40 *  50   = -       2.000
Arbeiter        :     4.770 *  .5   = -       2.385
Krieger         :     9.670 *  1    = -       9.670
Reiter          :     3.160 *  2    = -       6.320
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     149.515
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
5235: Tiefland -  0 0 0  ???? ???? 5335 5334 5234 5136 
5237: Tiefland -  0 0 0  ???? 5238 5337 5336 ???? ???? 
5238: Tiefland -  0 0 0  ???? 5239 5338 5337 5237 ???? 
5239: Tiefland -  0 0 0  ???? ???? 5339 5338 5238 ???? 
5336: Tiefland -  0 0 0  5237 5337 5435 5434 5335 ???? 
5337: Tiefland -  0 0 0  5238 5338 5436 5435 5336 5237 
5338: Tiefland -  0 0 0  5239 5339 5437 5436 5337 5238 
5339: Wasser   -  0 0 0  ???? 5340 5438 5437 5338 5239 
5340: Wasser   -  0 0 0  ???? ???? 5439 5438 5339 ???? 
5343: Wasser   -  0 0 0  ???? 5344 5442 5441 ???? ???? 
5344: Wasser   -  0 0 0  ???? 5345 5443 5442 5343 ???? 
5345: Wasser   -  0 0 0  ???? ???? 5444 5443 5344 ???? 
5434: Tiefland -  0 0 0  5336 5435 5534 5533 5433 5335 
5435: Tiefland -  0 0 0  5337 5436 5535 5534 5434 5336 
5436: Tiefland -  0 0 0  5338 5437 5536 5535 5435 5337 
5437: Tiefland -  0 0 0  5339 5438 5537 5536 5436 5338 
5438: Wasser   -  0 0 0  5340 5439 5538 5537 5437 5339 
5440: Wasser   -  0 0 0  ???? 5441 5540 5539 5439 ???? 
5442: Wasser   -  0 0 0  5344 5443 5542 5541 5441 5343 
5443: Wasser   -  0 0 0  5345 5444 5543 5542 5442 5344 
5444: Wasser   -  0 0 0  ???? ???? 5544 5543 5443 5345 
5531: Hochland -  0 0 0  5432 5532 ???? ???? 5530 5431 
5533: Hochland -  0 0 0  5434 5534 5632 5631 5532 5433 
5534: Hochland -  0 0 0  5435 5535 5633 5632 5533 5434 
5535: Tiefland -  0 0 0  5436 5536 5634 5633 5534 5435 
5536: Tiefland -  0 0 0  5437 5537 5635 5634 5535 5436 
5542: Wasser   -  0 0 0  5443 5543 5641 5640 5541 5442 
5543: Wasser   -  0 0 0  5444 5544 5642 5641 5542 5443 
5544: Wasser   -  0 0 0  ???? ???? ???? 5642 5543 5444 
5631: Tiefland -  0 0 0  5533 5632 5731 5730 ???? 5532 
5635: Tiefland -  0 0 0  5537 5636 5735 5734 5634 5536 
5641: Wasser   -  0 0 0  5543 5642 5741 5740 5640 5542 
5642: Wasser   -  0 0 0  5544 ???? ???? 5741 5641 5543 
5740: Wasser   -  0 0 0  5641 5741 5839 5838 5739 5640 
5741: Wasser   -  0 0 0  5642 ???? ???? 5839 5740 5641 
5839: Wasser   -  0 0 0  5741 ???? ???? ???? 5838 5740 
6036: Wasser   -  0 0 0  ???? 6037 6136 6135 6035 5937 
6037: Wasser   -  0 0 0  ???? ???? 6137 6136 6036 ???? 
6127: Tiefland J  0 4 0  6028 6128 6226 6225 6126 6027 
6136: Wasser   -  0 0 0  6037 6137 6235 6234 6135 6036 
6137: Wasser   -  0 0 0  ???? ???? 6236 6235 6136 6037 
6233: Wasser   -  0 0 0  6135 6234 6333 6332 6232 6134 
6235: Wasser   -  0 0 0  6137 6236 6335 6334 6234 6136 
6236: Wasser   -  0 0 0  ???? ???? ???? 6335 6235 6137 
6331: Wasser   -  0 0 0  6232 6332 6430 6429 6330 6231 
6333: Wasser   -  0 0 0  6234 6334 6432 6431 6332 6233 
6334: Wasser   -  0 0 0  6235 6335 6433 6432 6333 6234 
6335: Wasser   -  0 0 0  6236 ???? ???? 6433 6334 6235 
6432: Wasser   -  0 0 0  6334 6433 6532 6531 6431 6333 
6433: Wasser   -  0 0 0  6335 ???? 6533 6532 6432 6334 
6522: Tiefland -  0 0 0  6423 6523 6621 ???? ???? ???? 
6524: Tiefland J  0 0 0  6425 6525 6623 6622 6523 6424 
6532: Wasser   -  0 0 0  6433 6533 6631 6630 6531 6432 
6533: Wasser   -  0 0 0  ???? ???? 6632 6631 6532 6433 
6621: Tiefland -  0 0 0  6523 6622 6721 ???? ???? 6522 
6629: Wasser   -  0 0 0  6531 6630 6729 6728 6628 6530 
6630: Wasser   -  0 0 0  6532 6631 6730 6729 6629 6531 
6631: Wasser   -  0 0 0  6533 6632 6731 6730 6630 6532 
6632: Wasser   -  0 0 0  ???? ???? ???? 6731 6631 6533 
6721: Tiefland -  0 0 0  6622 6722 ???? ???? ???? 6621 
6722: Tiefland -  0 0 0  6623 6723 ???? ???? 6721 6622 
6723: Tiefland -  0 0 0  6624 ???? ???? ???? 6722 6623 
6728: Wasser   -  0 0 0  6629 6729 6827 ???? ???? 6628 
6729: Wasser   -  0 0 0  6630 6730 6828 6827 6728 6629 
6730: Wasser   -  0 0 0  6631 6731 6829 6828 6729 6630 
6731: Wasser   -  0 0 0  6632 ???? ???? 6829 6730 6631 
6827: Wasser   -  0 0 0  6729 6828 ???? ???? ???? 6728 
6828: Wasser   -  0 0 0  6730 6829 ???? ???? 6827 6729 
6829: Wasser   -  0 0 0  6731 ???? ???? ???? 6828 6730 
Reichsgebiet: 56   Sichtbereich: 136   Summe: 192 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 5931            1300 A    1   0
102 5932            1770 A    2   0
103 6228            1700 A    0   0
201 5835            1220 K    3   0
202 5232            2410 K    6   0
204 5732            1540 K    4   0
205 5833             960 K    1   0
206 6030            1070 K    6   0
207 6131             600 K    2   0
301 6031            1210 R    3   0
302 5436             540 R    4   0
303 6428            1100 R    3   0
304 6033             310 R    1   0
401 6234               2 TS   1   0
402 6630               7 TS   0   0
501 5542               4 KS   2   0
601 5931               1 ZE3  0   0
602 5537               1 ZW1  0   0
701 5933               1 HS   0   0



SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche
Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf
---------------+--------------+--------------+--------------+--------------
Dein Heer 202: |              |              |5232  2410K  6|              
H Wrasnien     |              |              |5232   900K  6|              
Dein Heer 203: |              |              |6524  1870K  1|6524  1870K  1
L Furasuko     |              |              |6523  1750K  3|6524  1750K  3


Heer 101 falsche Anzahl!


Reichsschatzberechnung:
=======================
alter Stand:              373.400
---------------------
Steuereinnahmen:    +     149.515
Heer 201:           -       1.500
Heer 207:           -       7.000
Burg auf 6128       -       2.500    (2. Baumonat)
Strasse auf 6127    -       1.000
---------------------
neuer Stand:              510.915


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6131 Weiáhagen       H  200k 179500      0  -  -  - 12  -  -  -  -  -  -  9
5833 Feste Weiáhage  F  100k  98000      0  -  -  -  -  -  -  -  2  -  -  -
Wegen Kaempfe auf 6524 konnte Deine Baustelle nicht fortgesetzt werden.
ACHTUNG! Ein Heer aus Furasuko eroberte Deine Gemark 6524!!!


Reichsschatzberechnung:
=======================
alter Stand:              510.915
---------------------
Steuereinnahmen:    +     149.425
Burg auf 6128       -       2.500    (3. Baumonat)
---------------------
neuer Stand:              657.840


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
6131 Weiáhagen       H  200k 179500      0  -  - 12  -  -  -  -  -  -  9  -
5833 Feste Weiáhage  F  100k  98000      0  -  -  -  -  -  -  2  -  -  -  -


Bericht ueber Kaempfe:
----------------------
In der 3. Woche vernichtete Dein Heer 202 auf Gemark 5232
ein Heer mit 900 K aus Wrasnien.

In der 4. Woche wurde Dein Heer 203 auf Gemark 6524 vernichtet.
Von den 1750 K aus Furasuko blieben 1077 uebrig.



Steuereinnahmen:
-------------------------------------
Wueste  :    1 Gemarken zu je  1000 = +       1.000
Hochland:   11 Gemarken zu je  2000 = +      22.000
Tiefland:   44 Gemarken zu je  3000 = +     132.000

Hauptstadt Weiáhagen auf 6131:        +      12.000
Festung Feste Weiáhagen auf 5833:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Weiáhagen auf 6131:        -       1.000
Festung Feste Weiáhagen auf 5833:     -         300

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        39 *  50   = -       1.950
Arbeiter        :     4.770 *  .5   = -       2.385
Krieger         :     7.800 *  1    = -       7.800
Reiter          :     3.160 *  2    = -       6.320
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     149.425
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
5033: Tiefland -  0 0 0  ???? 5034 5133 5132 ???? ???? 
5034: Tiefland -  0 0 0  ???? 5035 5134 5133 5033 ???? 
5035: Wueste   -  0 0 0  ???? ???? 5135 5134 5034 ???? 
5132: Wueste   -  0 0 0  5033 5133 5231 5230 ???? ???? 
5133: Wueste   -  0 0 0  5034 5134 5232 5231 5132 5033 
5230: Tiefland -  0 0 0  5132 5231 5330 ???? ???? ???? 
5231: Wueste   -  0 0 0  5133 5232 5331 5330 5230 5132 
5232: Wueste   J  0 0 0  5134 5233 5332 5331 5231 5133 
5330: Tiefland -  0 0 0  5231 5331 5429 ???? ???? 5230 
5429: Tiefland -  0 0 0  5331 5430 5529 ???? ???? 5330 
5529: Tiefland -  0 0 0  5430 5530 ???? ???? ???? 5429 
6524: Tiefland L  0 0 0  6425 6525 6623 6622 6523 6424 
Reichsgebiet: 56   Sichtbereich: 146   Summe: 202 Gemarken

Osmerath, Bewahrer von Vardun
