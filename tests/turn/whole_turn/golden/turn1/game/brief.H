
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 5222            1060 A    0  24
102 4626             340 A    1   0
103 4933            1920 A    1   0
201 4926            1920 K    4   8
202 5123            2364 K    6   0
203 4332             730 K    6   8
204 4729             430 K    5   8
205 5033             900 K    6  24
206 5221            2150 K    2   0
207 4729             800 K    1   0
301 5123             870 R    3   0
302 4431            1160 R    4  24
303 4136             569 R    2   9
304 4729             350 R    1   0
305 4629             400 R    1  15
601 4134               1 ZL3  0   0
602 4135               1 ZE1  0   0
603 4729               1 Z1   0   0
701 4631               1 HS   0   0

Heer 202: der Fluss zwischen 4926 und 5024 forderte leider 6 Opfer.
Heer 303: Der Sumpf auf der Gemark 3939 forderte leider 1 Opfer.
Dein Zauberer 601 wollte von 4729 nach 4034 teleportieren -
                  Das ist weiter als sechs Gemarken! Er landete auf 4134.


Reichsschatzberechnung:
=======================
alter Stand:              268.400
---------------------
Steuereinnahmen:    +     130.818
Heer 201:           -       3.500
Heer 207:           -       8.500
Heer 603:           -      25.000
Stadt auf 5125      -       5.000    (6. Baumonat)
Burg auf 4529       -       2.500    (1. Baumonat)
D.-Mine *1 auf 4724 +       2.290
---------------------
neuer Stand:              357.008


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
4729 Kupferstedt     H  200k 163000      0  -  -  -  -  -  -  -  -  -  - 37
4431 Feste Hohenwal  F  100k  96000      0  -  -  -  -  -  4  -  -  -  -  -


Minensuche:
===========
Heer  102: Mine auf Gemark 4626 gefunden!
Zinkmine mit 230 GS/Monat


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    1 Gemarken zu je  1000 = +       1.000
Hochland:   19 Gemarken zu je  2000 = +      38.000
Tiefland:   32 Gemarken zu je  3000 = +      96.000
Bergland:    4 Gemarken zu je  1000 = +       4.000

Hauptstadt Kupferstedt auf 4729:      +      12.000
Festung Feste Hohenwald auf 4431:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Kupferstedt auf 4729:      -       1.000
Festung Feste Hohenwald auf 4431:     -         300

Strassen:    7 * 10:                  -          70
Bruecken:    1 * 10:                  -          10

Heerfuehrer     :        43 *  50   = -       2.150
Arbeiter        :     3.320 *  .5   = -       1.660
Krieger         :     9.294 *  1    = -       9.294
Reiter          :     3.349 *  2    = -       6.698
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +     130.818
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
3935: Hochland -  0 0 0  ???? 3936 4034 4033 ???? ???? 
3936: Hochland -  0 0 0  ???? 3937 4035 4034 3935 ???? 
3937: Hochland -  0 0 0  3838 3938 4036 4035 3936 ???? 
3938: Sumpf    -  0 0 0  3839 3939 4037 4036 3937 3838 
4033: Hochland -  0 0 0  3935 4034 4133 4132 ???? ???? 
4034: Hochland -  0 0 0  3936 4035 4134 4133 4033 3935 
4035: Hochland -  0 0 0  3937 4036 4135 4134 4034 3936 
4037: Sumpf    -  0 0 0  3939 4038 4137 4136 4036 3938 
4132: Bergland -  0 0 0  4033 4133 4231 4230 ???? ???? 
4133: Hochland -  0 0 0  4034 4134 4232 4231 4132 4033 
4134: Hochland -  0 0 0  4035 4135 4233 4232 4133 4034 
4135: Tiefland -  0 0 0  4036 4136 4234 4233 4134 4035 
4234: Tiefland -  0 0 0  4136 4235 4334 4333 4233 4135 
4235: Tiefland -  0 0 0  4137 4236 4335 4334 4234 4136 
4236: Tiefland -  0 0 0  4138 ???? 4336 4335 4235 4137 
4329: Bergland -  0 0 0  4230 4330 4428 4427 ???? ???? 
4435: Tiefland -  0 0 0  4337 4436 4535 4534 4434 4336 
4527: Bergland -  0 0 0  4428 4528 4626 4625 4526 4427 
4735: Wasser   -  0 0 0  ???? 4736 4834 4833 4734 4635 
4736: Wasser   -  0 0 0  ???? 4737 4835 4834 4735 ???? 
4834: Wasser   -  0 0 0  4736 4835 4934 4933 4833 4735 
4929: Wasser   -  0 0 0  4830 4930 ???? 5027 4928 4829 
4932: Tiefland -  0 0 0  4833 4933 5031 5030 4931 4832 
4933: Tiefland -  0 0 0  4834 4934 5032 5031 4932 4833 
5029: Tiefland -  0 0 0  4931 5030 5129 ???? ???? 4930 
5030: Tiefland -  0 0 0  4932 5031 5130 5129 5029 4931 
5031: Tiefland -  0 0 0  4933 5032 5131 5130 5030 4932 
5032: Tiefland -  0 0 0  4934 5033 5132 5131 5031 4933 
5123: Hochland H  0 0 0  5024 5124 5222 5221 5122 5023 
5129: Tiefland -  0 0 0  5030 5130 ???? ???? ???? 5029 
5130: Tiefland -  0 0 0  5031 5131 ???? ???? 5129 5030 
5131: Tiefland -  0 0 0  5032 5132 5230 ???? 5130 5031 
5132: Wueste   -  0 0 0  5033 5133 5231 5230 5131 5032 
5135: Wueste   -  0 0 0  5036 ???? ???? ???? 5134 5035 
5219: Bergland -  0 0 0  5121 5220 5319 ???? ???? ???? 
5230: Tiefland -  0 0 0  5132 5231 ???? ???? ???? 5131 
5231: Wueste   -  0 0 0  5133 5232 ???? ???? 5230 5132 
5232: Wueste   -  0 0 0  5134 ???? ???? ???? 5231 5133 
5319: Bergland -  0 0 0  5220 5320 5418 ???? ???? 5219 
5418: Hochland -  0 0 0  5320 5419 ???? ???? ???? 5319 
5419: Tiefland -  0 0 0  5321 5420 5519 ???? 5418 5320 
Reichsgebiet: 56   Sichtbereich: 122   Summe: 178 Gemarken

Osmerath, Bewahrer von Vardun
