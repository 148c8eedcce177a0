
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 4673             800 A    1   0
102 4670             456 A    2   0
103 5360            1748 A    1  18
104 5163             400 A    0   0
201 5163            2260 K    5   0
202 4866            1220 K    2   0
203 5163            1836 K    1  12
204 4571            2347 K    3   0
205 5464             850 K    4   0
206 4866            2161 K    1  18
207 5067             400 K    2   0
301 5079             760 R    3   0
302 5663             370 R    4   0
303 4874             470 R    2   0
304 5467            1030 R    1   0
401 4664               5 TS   1   0
402 5060               8 TS   0   0
501 5158               4 KS   1   0
601 4769               1 ZE3  0   0
602 5264               1 ZL1  0   0
701 4867               1 HS   0   0

Falscher Baubefehl:
-------------------
S 4467 2
Gemark 4467 ist kein Reichsgebiet!
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: der Fluss zwischen 4765 und 4865 forderte leider 4 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 1 Opfer.
Heer 103: Der Sumpf auf der Gemark 5360 forderte leider 2 Opfer.
Heer 204: der Fluss zwischen 4670 und 4571 forderte leider 3 Opfer.
Heer 102: der Fluss zwischen 4769 und 4670 forderte leider 4 Opfer.
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 3 Opfer.
Heer 206: Der Sumpf auf der Gemark 4866 forderte leider 1 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              286.400
---------------------
Steuereinnahmen:    +     123.804
Heer 201:           -       2.000
Heer 207:           -       5.000
Heer 104:           -       2.000
Burg auf 4772       -       2.500    (2. Baumonat)
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              398.814


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 193000      0  -  -  -  -  -  -  -  -  -  -  7
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  -  2  3  -  -  -  -
5163 Burg Ulmenrode  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   29 Gemarken zu je  2000 = +      58.000
Tiefland:   21 Gemarken zu je  3000 = +      63.000
Sumpf   :    5 Gemarken zu je  1000 = +       5.000
Bergland:    2 Gemarken zu je  1000 = +       2.000

Hauptstadt Birkenborn auf 5067:       +      12.000
Festung Feste Hagenrode auf 5463:     +       6.000
Burg Burg Ulmenrode auf 5163:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Birkenborn auf 5067:       -       1.000
Festung Feste Hagenrode auf 5463:     -         300
Burg Burg Ulmenrode auf 5163:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        34 *  50   = -       1.700
Arbeiter        :     3.404 *  .5   = -       1.702
Krieger         :    11.074 *  1    = -      11.074
Reiter          :     2.630 *  2    = -       5.260
Transportschiffe:        13 *  50   = -         650
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     123.804
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
4372: Bergland -  0 0 0  ???? 4373 4472 4471 ???? ???? 
4373: Gebirge  -  4 0 0  ???? 4374 4473 4472 4372 ???? 
4374: Gebirge  -  1 0 0  ???? ???? 4474 4473 4373 ???? 
4465: Wasser   -  0 0 0  ???? 4466 4564 4563 ???? ???? 
4466: Tiefland -  0 0 0  ???? 4467 4565 4564 4465 ???? 
4471: Bergland -  0 0 0  4372 4472 4570 4569 ???? ???? 
4472: Bergland -  4 0 0  4373 4473 4571 4570 4471 4372 
4473: Bergland -  1 0 0  4374 4474 4572 4571 4472 4373 
4474: Gebirge  -  0 0 0  ???? 4475 4573 4572 4473 4374 
4475: Gebirge  -  0 0 0  ???? 4476 4574 4573 4474 ???? 
4476: Gebirge  -  0 0 0  ???? 4477 4575 4574 4475 ???? 
4477: Gebirge  -  0 0 0  ???? ???? 4576 4575 4476 ???? 
4563: Wasser   -  0 0 0  4465 4564 4663 4662 ???? ???? 
4564: Wasser   -  0 0 0  4466 4565 4664 4663 4563 4465 
4571: Hochland I  3 0 0  4473 4572 4671 4670 4570 4472 
4575: Bergland -  0 0 0  4477 4576 4675 4674 4574 4476 
4576: Bergland -  0 0 0  ???? ???? 4676 4675 4575 4477 
4662: Wasser   -  0 0 0  4563 4663 4761 ???? ???? ???? 
4663: Wasser   -  0 0 0  4564 4664 4762 4761 4662 4563 
4676: Bergland -  0 0 0  ???? 4677 4775 4774 4675 4576 
4677: Bergland -  0 0 0  ???? ???? 4776 4775 4676 ???? 
4761: Wasser   -  0 0 0  4663 4762 4861 ???? ???? 4662 
4762: Wasser   -  0 0 0  4664 4763 4862 4861 4761 4663 
4775: Hochland -  0 0 0  4677 4776 4875 4874 4774 4676 
4776: Bergland -  0 0 0  ???? ???? 4876 4875 4775 4677 
4861: Wasser   -  0 0 0  4762 4862 4960 4959 ???? 4761 
4862: Wasser   -  0 0 0  4763 4863 4961 4960 4861 4762 
4863: Wasser   -  0 0 0  4764 4864 4962 4961 4862 4763 
4874: Hochland -  0 0 0  4775 4875 4973 4972 4873 4774 
4875: Hochland -  0 0 0  4776 4876 4974 4973 4874 4775 
4876: Bergland -  0 0 0  ???? 4877 4975 4974 4875 4776 
4878: Bergland -  0 0 0  ???? 4879 4977 4976 4877 ???? 
4880: Hochland -  0 0 0  ???? 4881 4979 4978 4879 ???? 
4881: Hochland -  0 0 0  ???? 4882 4980 4979 4880 ???? 
4882: Hochland -  0 0 0  ???? ???? 4981 4980 4881 ???? 
4959: Wasser   -  0 0 0  4861 4960 5059 5058 ???? ???? 
4960: Wasser   -  0 0 0  4862 4961 5060 5059 4959 4861 
4961: Wasser   -  0 0 0  4863 4962 5061 5060 4960 4862 
4973: Hochland -  0 0 0  4875 4974 5073 5072 4972 4874 
4974: Bergland -  0 0 0  4876 4975 5074 5073 4973 4875 
4976: Bergland -  0 0 0  4878 4977 5076 5075 4975 4877 
4979: Hochland -  0 0 0  4881 4980 5079 5078 4978 4880 
4980: Hochland -  0 0 0  4882 4981 5080 5079 4979 4881 
4981: Hochland -  0 0 0  ???? ???? 5081 5080 4980 4882 
5058: Wasser   -  0 0 0  4959 5059 5157 5156 ???? ???? 
5059: Wasser   -  0 0 0  4960 5060 5158 5157 5058 4959 
5061: Wasser   -  0 0 0  4962 5062 5160 5159 5060 4961 
5072: Hochland -  0 0 0  4973 5073 ???? ???? 5071 4972 
5073: Bergland -  0 0 0  4974 5074 ???? ???? 5072 4973 
5075: Bergland -  0 0 0  4976 5076 5174 5173 5074 4975 
5077: Hochland -  0 0 0  4978 5078 5176 5175 5076 4977 
5079: Hochland -  0 0 0  4980 5080 5178 5177 5078 4979 
5080: Hochland -  0 0 0  4981 5081 5179 5178 5079 4980 
5081: Hochland -  0 0 0  ???? ???? ???? 5179 5080 4981 
5156: Wasser   -  0 0 0  5058 5157 5256 ???? ???? ???? 
5157: Wasser   -  0 0 0  5059 5158 5257 5256 5156 5058 
5158: Wasser   -  0 0 0  5060 5159 5258 5257 5157 5059 
5160: Wasser   -  0 0 0  5062 5161 5260 5259 5159 5061 
5161: Sumpf    -  0 0 0  5063 5162 5261 5260 5160 5062 
5177: Bergland -  0 0 0  5079 5178 5277 5276 5176 5078 
5178: Hochland -  0 0 0  5080 5179 5278 5277 5177 5079 
5179: Bergland -  0 0 0  5081 ???? ???? 5278 5178 5080 
5256: Wasser   -  0 0 0  5157 5257 5355 ???? ???? 5156 
5257: Wasser   -  0 0 0  5158 5258 5356 5355 5256 5157 
5258: Wasser   -  0 0 0  5159 5259 5357 5356 5257 5158 
5268: Hochland -  0 0 0  5169 5269 5367 5366 5267 5168 
5269: Hochland -  0 0 0  ???? 5270 5368 5367 5268 5169 
5270: Hochland -  0 0 0  ???? ???? 5369 5368 5269 ???? 
5275: Bergland -  0 0 0  5176 5276 ???? ???? 5274 5175 
5276: Bergland -  0 0 0  5177 5277 ???? ???? 5275 5176 
5277: Hochland -  0 0 0  5178 5278 ???? ???? 5276 5177 
5278: Bergland -  0 0 0  5179 ???? ???? ???? 5277 5178 
5355: Wasser   -  0 0 0  5257 5356 ???? ???? ???? 5256 
5356: Wasser   -  0 0 0  5258 5357 ???? ???? 5355 5257 
5357: Wasser   -  0 0 0  5259 5358 ???? ???? 5356 5258 
5358: Wasser   -  0 0 0  5260 5359 5458 ???? 5357 5259 
5359: Sumpf    -  0 0 0  5261 5360 5459 5458 5358 5260 
5368: Hochland -  0 0 0  5270 5369 5468 5467 5367 5269 
5369: Hochland -  0 0 0  ???? ???? 5469 5468 5368 5270 
5458: Tiefland -  0 0 0  5359 5459 5557 ???? ???? 5358 
5459: Tiefland -  0 0 0  5360 5460 5558 5557 5458 5359 
5466: Hochland -  0 0 0  5367 5467 5565 5564 5465 5366 
5467: Hochland I  0 0 0  5368 5468 5566 5565 5466 5367 
5469: Hochland -  0 0 0  ???? ???? ???? 5567 5468 5369 
5557: Tiefland -  0 0 0  5459 5558 ???? ???? ???? 5458 
5558: Tiefland -  0 0 0  5460 5559 ???? ???? 5557 5459 
5562: Tiefland -  0 0 0  5464 5563 5662 5661 5561 5463 
5567: Hochland -  0 0 0  5469 ???? 5667 5666 5566 5468 
5661: Tiefland -  0 0 0  5562 5662 5760 ???? 5660 5561 
5662: Tiefland -  0 0 0  5563 5663 5761 5760 5661 5562 
5667: Bergland -  0 0 0  ???? ???? 5766 5765 5666 5567 
5760: Hochland -  0 0 0  5662 5761 5860 ???? ???? 5661 
5761: Hochland -  0 0 0  5663 5762 5861 5860 5760 5662 
5763: Tiefland -  0 0 0  5665 5764 5863 5862 5762 5664 
5860: Hochland -  0 0 0  5761 5861 ???? ???? ???? 5760 
5861: Hochland -  0 0 0  5762 5862 ???? ???? 5860 5761 
5863: Hochland -  0 0 0  5764 5864 5962 5961 5862 5763 
5961: Hochland -  0 0 0  5863 5962 ???? ???? ???? 5862 
Reichsgebiet: 57   Sichtbereich: 177   Summe: 234 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 4673             800 A    1   0
102 4670             456 A    2   0
103 5360            1748 A    1   0
104 5163             400 A    0   0
201 5163            2260 K    5   0
202 4866            1220 K    2   0
203 5163            1836 K    1   0
204 4571            2347 K    3   0
205 5464             850 K    4   0
206 4866            2161 K    1   0
207 5067             400 K    2   0
301 5079             760 R    3   0
302 5663             370 R    4   0
303 4874             470 R    2   0
304 5467            1030 R    1   0
401 4664               5 TS   1   0
402 5060               8 TS   0   0
501 5158               4 KS   1   0
601 4769               1 ZE3  0   0
602 5264               1 ZL1  0   0
701 4867               1 HS   0   0

Falscher Baubefehl:
-------------------
S 4467 2
Gemark 4467 ist kein Reichsgebiet!
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: der Fluss zwischen 4765 und 4865 forderte leider 4 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 1 Opfer.
Heer 103: Der Sumpf auf der Gemark 5360 forderte leider 2 Opfer.
Heer 204: der Fluss zwischen 4670 und 4571 forderte leider 3 Opfer.
Heer 102: der Fluss zwischen 4769 und 4670 forderte leider 4 Opfer.
Heer 203: Der Sumpf auf der Gemark 5064 forderte leider 2 Opfer.
Heer 206: Der Sumpf auf der Gemark 4865 forderte leider 3 Opfer.
Heer 206: Der Sumpf auf der Gemark 4866 forderte leider 1 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:              286.400
---------------------
Steuereinnahmen:    +     123.804
Heer 201:           -       2.000
Heer 207:           -       5.000
Heer 104:           -       2.000
Burg auf 4772       -       2.500    (2. Baumonat)
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              398.814


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 193000      0  -  -  -  -  -  -  -  -  -  -  7
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  -  2  3  -  -  -  -
5163 Burg Ulmenrode  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2


Reichsschatzberechnung:
=======================
alter Stand:              398.814
---------------------
Steuereinnahmen:    +     123.804
E.-Mine *1 auf 5459 +         110
---------------------
neuer Stand:              522.728


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
5067 Birkenborn      H  200k 193000      0  -  -  -  -  -  -  -  -  -  7  -
5463 Feste Hagenrod  F  100k  95000      0  -  -  -  -  2  3  -  -  -  -  -
5163 Burg Ulmenrode  B   20k  18000      0  -  -  -  -  -  -  -  -  -  2  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   29 Gemarken zu je  2000 = +      58.000
Tiefland:   21 Gemarken zu je  3000 = +      63.000
Sumpf   :    5 Gemarken zu je  1000 = +       5.000
Bergland:    2 Gemarken zu je  1000 = +       2.000

Hauptstadt Birkenborn auf 5067:       +      12.000
Festung Feste Hagenrode auf 5463:     +       6.000
Burg Burg Ulmenrode auf 5163:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Birkenborn auf 5067:       -       1.000
Festung Feste Hagenrode auf 5463:     -         300
Burg Burg Ulmenrode auf 5163:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        34 *  50   = -       1.700
Arbeiter        :     3.404 *  .5   = -       1.702
Krieger         :    11.074 *  1    = -      11.074
Reiter          :     2.630 *  2    = -       5.260
Transportschiffe:        13 *  50   = -         650
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     123.804
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 177   Summe: 234 Gemarken

Osmerath, Bewahrer von Vardun
