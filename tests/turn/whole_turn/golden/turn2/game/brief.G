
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

Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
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
101 2811            1230 A    1   0
102 3206             240 A    1   0
103 3902             330 A    2   0
201 3109            2610 K    6   0
202 3609            1820 K    2   0
203 4300            1860 K    3   0
204 3995             400 K    2   0
205 3401            2368 K    2   0
206 3795             390 K    4  24
207 3604            1400 K    2   0
301 2813            1338 R    1  27
302 3700             330 R    1   0
303 3505            1140 R    1   0
304 4397             720 R    2   0
305 3900             940 R    2  21
306 3707             400 R    0   0
601 3802               1 ZW3  0   0
602 3802               1 ZW1  0   0
603 3604               2 Z1   0   0
701 3306               1 HS   0  32

Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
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
Heer 101 zieht von 3109 - anstatt von 3307 !
Heer 201 zieht von 3307 - anstatt von 3604 !
Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 202 zieht von 3609 - anstatt von 3607 !
Heer 203 zieht von 4396 - anstatt von 4395 !
Heer 204 zieht von 3997 - anstatt von 3999 !
Heer 205 zieht von 3402 - anstatt von 3403 !
Heer 205 falsche Anzahl!
Heer 206 zieht von 3797 - anstatt von 3800 !
Heer 301 zieht von 3011 - anstatt von 3209 !
Heer 303 zieht von 3505 - anstatt von 3507 !
Heer 304 zieht von 4197 - anstatt von 3997 !
Heer 305 zieht von 3902 - anstatt von 3904 !
Heer 601 zieht von 3703 - anstatt von 3604 !
Heer 602 zieht von 3705 - anstatt von 3707 !
Heer 701 zieht von 3505 - anstatt von 3604 !
Heer 399 ist nicht gerÅstet!
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 301: Der Sumpf auf der Gemark 2913 forderte leider 1 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 205: Schluchten im Gebirge der Gemark 3402 forderten leider 8 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Heer 301: Der Sumpf auf der Gemark 2813 forderte leider 1 Opfer.
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)
Falsche Bewegung: Heer 202 will von 3609 nach 3610 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 3505 nach 3504 (Reiter ins Gebirge!!!)

Dein Bauwerk auf 3307 wurde in diesem Monat fertig.



Reichsschatzberechnung:
=======================
alter Stand:              242.134
---------------------
Steuereinnahmen:    +      88.846
Heer 201:           -       4.500
Heer 207:           -       7.500
Heer 603:           -      25.000
Heer 306:           -       4.000
Stadt auf 3307      -       5.000    (fertig!)
---------------------
neuer Stand:              284.980


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3604 Rabenhall       H  200k 130500      0  -  -  -  -  -  -  -  -  - 37 33
3707 Feste Dunkelbu  F  100k  92000      0  -  -  -  -  -  -  -  -  -  4  4
3307 BÑrensee        S   40k  40000      0  -  -  -  -  -  -  -  -  -  -  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:   12 Gemarken zu je  2000 = +      24.000
Tiefland:   16 Gemarken zu je  3000 = +      48.000
Bergland:   20 Gemarken zu je  1000 = +      20.000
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

Heerfuehrer     :        32 *  50   = -       1.600
Arbeiter        :     1.800 *  .5   = -         900
Krieger         :    10.848 *  1    = -      10.848
Reiter          :     4.868 *  2    = -       9.736
Zauberer        :         3 *  2500 = -       7.500
---------------------------------------------------
Summe:                              = +      88.846
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
2612: Hochland -  6 0 0  ???? 2613 2712 2711 ???? ???? 
2613: Tiefland -  1 0 0  ???? 2614 2713 2712 2612 ???? 
2614: Tiefland -  0 0 0  ???? 2615 2714 2713 2613 ???? 
2615: Sumpf    -  0 0 0  ???? 2616 2715 2714 2614 ???? 
2616: Sumpf    -  0 0 0  ???? ???? 2716 2715 2615 ???? 
2711: Hochland -  0 0 0  2612 2712 2810 2809 ???? ???? 
2712: Hochland -  0 0 0  2613 2713 2811 2810 2711 2612 
2713: Tiefland -  0 0 0  2614 2714 2812 2811 2712 2613 
2714: Tiefland -  0 0 0  2615 2715 2813 2812 2713 2614 
2715: Sumpf    -  0 0 0  2616 2716 2814 2813 2714 2615 
2716: Sumpf    -  0 0 0  ???? ???? 2815 2814 2715 2616 
2809: Bergland -  0 0 0  2711 2810 2909 ???? ???? ???? 
2810: Bergland -  0 0 0  2712 2811 2910 2909 2809 2711 
2811: Hochland -  0 0 0  2713 2812 2911 2910 2810 2712 
2815: Wasser   -  0 0 0  ???? ???? 2915 2914 2814 2716 
2909: Gebirge  -  0 0 0  2810 2910 3008 3007 ???? 2809 
2915: Wasser   -  0 0 0  ???? ???? ???? 3013 2914 2815 
3202: Gebirge  -  0 0 0  ???? 3203 3302 3301 ???? ???? 
3301: Bergland -  0 0 0  3202 3302 3400 3399 ???? ???? 
3399: Bergland -  0 0 0  3301 3400 3499 ???? ???? ???? 
3401: Bergland G  0 0 0  3303 3402 3501 3500 3400 3302 
3499: Bergland -  0 0 0  3400 3500 3598 3597 ???? 3399 
3596: Bergland -  0 0 0  ???? 3597 3696 3695 ???? ???? 
3597: Bergland -  0 0 0  3499 3598 3697 3696 3596 ???? 
3695: Bergland -  0 0 0  3596 3696 3794 3793 ???? ???? 
3696: Bergland -  0 0 0  3597 3697 3795 3794 3695 3596 
3793: Gebirge  -  0 0 0  3695 3794 3893 ???? ???? ???? 
3794: Bergland -  0 0 0  3696 3795 3894 3893 3793 3695 
3893: Gebirge  -  0 0 0  3794 3894 3992 ???? ???? 3793 
3894: Bergland -  0 0 0  3795 3895 3993 3992 3893 3794 
3992: Bergland -  0 0 0  3894 3993 ???? ???? ???? 3893 
3993: Bergland -  0 0 0  3895 3994 4093 ???? 3992 3894 
4093: Bergland -  0 0 0  3994 4094 4192 ???? ???? 3993 
4094: Bergland -  0 0 0  3995 4095 4193 4192 4093 3994 
4192: Bergland -  0 0 0  4094 4193 ???? ???? ???? 4093 
4193: Bergland -  0 0 0  4095 4194 4293 ???? 4192 4094 
4200: Tiefland -  0 0 0  4102 4201 4300 4299 4199 4101 
4201: Tiefland -  0 0 0  4103 4202 4301 4300 4200 4102 
4202: Tiefland -  0 0 0  ???? ???? 4302 4301 4201 4103 
4293: Bergland -  0 0 0  4194 4294 ???? ???? ???? 4193 
4294: Bergland -  0 0 0  4195 4295 4393 ???? 4293 4194 
4300: Tiefland -  0 0 0  4201 4301 4399 4398 4299 4200 
4301: Tiefland -  0 0 0  4202 4302 4400 4399 4300 4201 
4302: Tiefland -  0 0 0  ???? ???? ???? 4400 4301 4202 
4399: Tiefland -  6 0 0  4301 4400 4499 4498 4398 4300 
4400: Tiefland -  2 0 0  4302 ???? ???? 4499 4399 4301 
4498: Tiefland -  0 0 0  4399 4499 4597 4596 4497 4398 
4499: Tiefland -  0 0 0  4400 ???? ???? 4597 4498 4399 
4596: Tiefland -  0 0 0  4498 4597 ???? ???? 4595 4497 
4597: Tiefland -  0 0 0  4499 ???? ???? ???? 4596 4498 
Reichsgebiet: 58   Sichtbereich: 158   Summe: 216 Gemarken

Osmerath, Bewahrer von Vardun
