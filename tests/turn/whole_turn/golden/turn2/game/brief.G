
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 3109            1230 A    1   0
102 3206             240 A    1   0
103 3902             330 A    2   0
201 3307            2610 K    6   0
202 3609            1820 K    2   0
203 4396            1860 K    3  12
204 3997             400 K    2   0
205 3402            2376 K    2   0
206 3797             390 K    4   0
207 3604             700 K    1   0
301 3011            1340 R    1  18
302 3700             330 R    1   0
303 3505            1140 R    1   3
304 4197             720 R    2   0
305 3902             940 R    2  18
306 3707             200 R    0   0
601 3703               1 ZW3  0  20
602 3705               1 ZW1  0   0
603 3604               1 Z1   0   0
701 3505               1 HS   0   8

Heer 399 ist nicht gerÅstet!
Heer 205: Schluchten im Gebirge der Gemark 3403 forderten leider 9 Opfer.
Heer 205: Schluchten im Gebirge der Gemark 3402 forderten leider 5 Opfer.

Dein Bauwerk auf 3307 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              202.450
---------------------
Steuereinnahmen:    +      85.684
Heer 201:           -       4.500
Heer 207:           -       7.500
Heer 603:           -      25.000
Heer 306:           -       4.000
Stadt auf 3307      -       5.000    (fertig!)
---------------------
neuer Stand:              242.134


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 163000      0  -  -  -  -  -  -  -  -  -  - 37
3707 Feste Dunkelbu  F  100k  96000      0  -  -  -  -  -  -  -  -  -  -  4
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   12 Gemarken zu je  2000 = +      24.000
Tiefland:   16 Gemarken zu je  3000 = +      48.000
Bergland:   19 Gemarken zu je  1000 = +      19.000
Gebirge :   10 Gemarken zu je   500 = +       5.000

Hauptstadt Rabenhall auf 3604:        +      12.000
Festung Feste Dunkelburg auf 3707:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rabenhall auf 3604:        -       1.000
Festung Feste Dunkelburg auf 3707:    -         300

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        31 *  50   = -       1.550
Arbeiter        :     1.800 *  .5   = -         900
Krieger         :    10.156 *  1    = -      10.156
Reiter          :     4.670 *  2    = -       9.340
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      85.684
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
2812: Hochland -  0 0 0  ???? 2813 2912 2911 ???? ???? 
2813: Sumpf    -  0 0 0  ???? 2814 2913 2912 2812 ???? 
2814: Sumpf    -  0 0 0  ???? ???? 2914 2913 2813 ???? 
2910: Bergland -  0 0 0  ???? 2911 3009 3008 ???? ???? 
2911: Hochland -  0 0 0  2812 2912 3010 3009 2910 ???? 
2912: Hochland -  0 0 0  2813 2913 3011 3010 2911 2812 
2913: Sumpf    -  0 0 0  2814 2914 3012 3011 2912 2813 
2914: Sumpf    -  0 0 0  ???? ???? 3013 3012 2913 2814 
3008: Gebirge  -  0 0 0  2910 3009 3108 3107 3007 ???? 
3013: Wasser   -  0 0 0  ???? ???? 3113 3112 3012 2914 
3110: Bergland -  0 0 0  3011 3111 3209 3208 3109 3010 
3111: Sumpf    -  0 0 0  3012 3112 3210 3209 3110 3011 
3113: Wasser   -  0 0 0  ???? ???? ???? 3211 3112 3013 
3203: Gebirge  -  0 0 0  ???? 3204 3303 3302 ???? ???? 
3302: Gebirge  -  0 0 0  3203 3303 3401 3400 ???? ???? 
3400: Bergland -  0 0 0  3302 3401 3500 ???? ???? ???? 
3402: Gebirge  G  0 0 0  3304 3403 3502 3501 3401 3303 
3411: Wasser   -  0 0 0  ???? 3412 3511 3510 3410 ???? 
3412: Wasser   -  0 0 0  ???? ???? 3512 3511 3411 ???? 
3500: Bergland -  0 0 0  3401 3501 3599 3598 ???? 3400 
3509: Wasser   -  0 0 0  3410 3510 3608 3607 3508 3409 
3510: Wasser   -  0 0 0  3411 3511 3609 3608 3509 3410 
3511: Wasser   -  0 0 0  3412 3512 3610 3609 3510 3411 
3512: Wasser   -  0 0 0  ???? ???? 3611 3610 3511 3412 
3598: Bergland -  0 0 0  3500 3599 3698 3697 ???? ???? 
3609: Tiefland G  0 0 0  3511 3610 3709 3708 3608 3510 
3610: Wasser   -  0 0 0  3512 3611 3710 3709 3609 3511 
3611: Wasser   -  0 0 0  ???? ???? ???? 3710 3610 3512 
3697: Bergland -  0 0 0  3598 3698 3796 3795 ???? ???? 
3710: Tiefland -  0 0 0  3611 ???? ???? 3808 3709 3610 
3795: Hochland -  0 0 0  3697 3796 3895 ???? ???? ???? 
3796: Hochland -  0 0 0  3698 3797 3896 3895 3795 3697 
3808: Tiefland -  0 0 0  3710 ???? ???? ???? 3807 3709 
3895: Hochland -  0 0 0  3796 3896 3994 ???? ???? 3795 
3896: Hochland -  0 0 0  3797 3897 3995 3994 3895 3796 
3897: Hochland -  0 0 0  3798 3898 3996 3995 3896 3797 
3994: Hochland -  0 0 0  3896 3995 ???? ???? ???? 3895 
4099: Bergland -  0 0 0  4000 4100 4198 4197 4098 3999 
4100: Hochland -  0 0 0  4001 4101 4199 4198 4099 4000 
4101: Hochland -  0 0 0  4002 4102 ???? 4199 4100 4001 
4196: Bergland -  0 0 0  4098 4197 4296 4295 4195 4097 
4199: Hochland -  0 0 0  4101 ???? 4299 4298 4198 4100 
4299: Hochland -  0 0 0  ???? ???? 4398 4397 4298 4199 
4398: Tiefland -  6 0 0  ???? ???? ???? 4497 4397 4299 
4497: Hochland -  0 0 0  4398 ???? ???? 4595 4496 4397 
4595: Hochland -  0 0 0  4497 ???? ???? ???? 4594 4496 
Reichsgebiet: 57   Sichtbereich: 110   Summe: 167 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 3109            1230 A    1   0
102 3206             240 A    1   0
103 3902             330 A    2   0
201 3307            2610 K    6   0
202 3609            1820 K    2   0
203 4396            1860 K    3   0
204 3997             400 K    2   0
205 3402            2376 K    2   0
206 3797             390 K    4   0
207 3604             700 K    1   0
301 3011            1340 R    1   0
302 3700             330 R    1   0
303 3505            1140 R    1   0
304 4197             720 R    2   0
305 3902             940 R    2   0
306 3707             200 R    0   0
601 3703               1 ZW3  0   0
602 3705               1 ZW1  0   0
603 3604               1 Z1   0   0
701 3505               1 HS   0   0

Heer 399 ist nicht gerÅstet!
Heer 205: Schluchten im Gebirge der Gemark 3403 forderten leider 9 Opfer.
Heer 205: Schluchten im Gebirge der Gemark 3402 forderten leider 5 Opfer.

Dein Bauwerk auf 3307 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              202.450
---------------------
Steuereinnahmen:    +      85.684
Heer 201:           -       4.500
Heer 207:           -       7.500
Heer 603:           -      25.000
Heer 306:           -       4.000
Stadt auf 3307      -       5.000    (fertig!)
---------------------
neuer Stand:              242.134


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 163000      0  -  -  -  -  -  -  -  -  -  - 37
3707 Feste Dunkelbu  F  100k  96000      0  -  -  -  -  -  -  -  -  -  -  4
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Reichsschatzberechnung:
=======================
alter Stand:              242.134
---------------------
Steuereinnahmen:    +      91.484
---------------------
neuer Stand:              333.618


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 163000      0  -  -  -  -  -  -  -  -  - 37  -
3707 Feste Dunkelbu  F  100k  96000      0  -  -  -  -  -  -  -  -  -  4  -
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   12 Gemarken zu je  2000 = +      24.000
Tiefland:   16 Gemarken zu je  3000 = +      48.000
Bergland:   19 Gemarken zu je  1000 = +      19.000
Gebirge :   10 Gemarken zu je   500 = +       5.000

Hauptstadt Rabenhall auf 3604:        +      12.000
Festung Feste Dunkelburg auf 3707:    +       6.000
Stadt BÑrensee auf 3307:              +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rabenhall auf 3604:        -       1.000
Festung Feste Dunkelburg auf 3707:    -         300
Stadt BÑrensee auf 3307:              -         200

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        31 *  50   = -       1.550
Arbeiter        :     1.800 *  .5   = -         900
Krieger         :    10.156 *  1    = -      10.156
Reiter          :     4.670 *  2    = -       9.340
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      91.484
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 110   Summe: 167 Gemarken

Osmerath, Bewahrer von Vardun
