
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 2661            1160 A    0   8
102 3055             800 A    0   0
103 2860             510 A    2   0
201 2664            2240 K    5   8
202 3451            2420 K    4   0
203 2655            1350 K    3   0
204 3059            1990 K    2   0
205 2860            2260 K    1   0
206 2465            1390 K    1  26
207 3058             800 K    2   0
301 2460            1540 R    3   0
302 2961             400 R    3   0
303 3251            1390 R    4   0
304 3055             690 R    4   0
305 2562             300 R    0   0
306 2962             100 R    0   0
401 3557               1 TS   0   0
402 3261               5 TS   0   0
501 3551               2 KS   2   0
601 3058               1 ZW3  0   0
602 2562               1 ZF1  0   0
701 2859               1 HS   0   8



Reichsschatzberechnung:
=======================
alter Stand:              389.750
---------------------
Steuereinnahmen:    +     148.975
Heer 201:           -       2.000
Heer 207:           -       9.000
Heer 305:           -       6.000
Heer 306:           -       2.000
Burg auf 2664       -       2.500    (2. Baumonat)
Stadt auf 3159      -       2.500    (1. Baumonat)
Strasse auf 3159    -       1.000
---------------------
neuer Stand:              513.725


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 167000      0  -  -  - 22  -  -  -  -  -  - 11
2562 Feste Sonnenst  F  100k  94000      0  -  -  -  -  -  -  -  -  -  -  6
2962 Burg Falkenhof  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:    7 Gemarken zu je  2000 = +      14.000
Tiefland:   47 Gemarken zu je  3000 = +     141.000
Sumpf   :    2 Gemarken zu je  1000 = +       2.000

Hauptstadt Marderhausen auf 3058:     +      12.000
Festung Feste Sonnenstedt auf 2562:   +       6.000
Burg Burg Falkenhof auf 2962:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Marderhausen auf 3058:     -       1.000
Festung Feste Sonnenstedt auf 2562:   -         300
Burg Burg Falkenhof auf 2962:         -         100

Strassen:   10 * 10:                  -         100

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     2.470 *  .5   = -       1.235
Krieger         :    12.450 *  1    = -      12.450
Reiter          :     4.420 *  2    = -       8.840
Transportschiffe:         6 *  50   = -         300
Kriegsschiffe   :         2 *  200  = -         400
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     148.975
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
2261: Tiefland -  0 0 0  ???? 2262 2361 2360 ???? ???? 
2262: Tiefland -  0 0 0  ???? 2263 2362 2361 2261 ???? 
2263: Wasser   -  0 0 0  ???? ???? 2363 2362 2262 ???? 
2266: Wueste   -  0 0 0  ???? 2267 2366 2365 ???? ???? 
2267: Wueste   -  0 0 0  ???? 2268 2367 2366 2266 ???? 
2268: Wueste   -  0 0 0  ???? ???? 2368 2367 2267 ???? 
2360: Wueste   -  0 0 0  2261 2361 2459 2458 ???? ???? 
2361: Tiefland -  0 0 0  2262 2362 2460 2459 2360 2261 
2362: Tiefland -  0 0 0  2263 2363 2461 2460 2361 2262 
2368: Wueste   -  0 0 0  ???? ???? 2467 2466 2367 2268 
2456: Hochland -  0 0 0  ???? 2457 2556 2555 ???? ???? 
2457: Hochland -  0 0 0  ???? 2458 2557 2556 2456 ???? 
2458: Wueste   -  0 0 0  2360 2459 2558 2557 2457 ???? 
2459: Wueste   -  0 0 0  2361 2460 2559 2558 2458 2360 
2460: Tiefland -  0 0 0  2362 2461 2560 2559 2459 2361 
2555: Hochland -  0 0 0  2456 2556 2654 2653 ???? ???? 
2556: Hochland -  0 0 0  2457 2557 2655 2654 2555 2456 
2557: Wueste   -  0 0 0  2458 2558 2656 2655 2556 2457 
2559: Wueste   -  0 0 0  2460 2560 2658 2657 2558 2459 
2656: Wueste   -  0 0 0  2558 2657 2756 2755 2655 2557 
2852: Hochland -  0 0 0  2754 2853 ???? ???? ???? 2753 
2864: Tiefland -  0 0 0  2766 2865 2964 2963 2863 2765 
2954: Hochland -  0 0 0  2855 2955 3053 3052 ???? 2854 
3052: Hochland -  0 0 0  2954 3053 3152 3151 ???? ???? 
3053: Hochland -  0 0 0  2955 3054 3153 3152 3052 2954 
3064: Wasser   -  0 0 0  ???? ???? 3164 3163 3063 2965 
3151: Hochland -  0 0 0  3052 3152 3250 3249 ???? ???? 
3152: Hochland -  0 0 0  3053 3153 3251 3250 3151 3052 
3159: Tiefland F  0 1 0  3060 3160 3258 3257 3158 3059 
3159: hier steht die Stadt "Adlermark" (im Bau: 1. Monat)
3164: Wasser   -  0 0 0  ???? ???? 3263 3262 3163 3064 
3249: Hochland -  0 0 0  3151 3250 3349 ???? ???? ???? 
3250: Tiefland -  0 0 0  3152 3251 3350 3349 3249 3151 
3251: Tiefland -  0 0 0  3153 3252 3351 3350 3250 3152 
3263: Wasser   -  0 0 0  ???? ???? ???? 3362 3262 3164 
3349: Tiefland -  0 0 0  3250 3350 3448 ???? ???? 3249 
3350: Tiefland -  0 0 0  3251 3351 3449 3448 3349 3250 
3361: Wasser   -  0 0 0  3262 3362 3460 3459 3360 3261 
3362: Wasser   -  0 0 0  3263 ???? ???? 3460 3361 3262 
3448: Tiefland -  0 0 0  3350 3449 ???? ???? ???? 3349 
3449: Tiefland -  0 0 0  3351 3450 3549 ???? 3448 3350 
3451: Tiefland F  0 0 0  3353 3452 3551 3550 3450 3352 
3454: Wasser   -  0 0 0  3356 3455 3554 3553 3453 3355 
3459: Wasser   -  0 0 0  3361 3460 3559 3558 3458 3360 
3460: Wasser   -  0 0 0  3362 ???? ???? 3559 3459 3361 
3555: Wasser   -  0 0 0  3456 3556 3654 ???? 3554 3455 
3556: Wasser   -  0 0 0  3457 3557 3655 3654 3555 3456 
3557: Wasser   -  0 0 0  3458 3558 3656 3655 3556 3457 
3558: Wasser   -  0 0 0  3459 3559 3657 3656 3557 3458 
3559: Wasser   -  0 0 0  3460 ???? ???? 3657 3558 3459 
3654: Wasser   -  0 0 0  3556 3655 3754 ???? ???? 3555 
3655: Wasser   -  0 0 0  3557 3656 3755 3754 3654 3556 
3656: Wasser   -  0 0 0  3558 3657 3756 3755 3655 3557 
3657: Wasser   -  0 0 0  3559 ???? ???? 3756 3656 3558 
3749: Wasser   -  0 0 0  3650 3750 ???? ???? 3748 3649 
3754: Wasser   -  0 0 0  3655 3755 ???? ???? ???? 3654 
3755: Wasser   -  0 0 0  3656 3756 ???? ???? 3754 3655 
3756: Wasser   -  0 0 0  3657 ???? ???? ???? 3755 3656 
Reichsgebiet: 56   Sichtbereich: 132   Summe: 188 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
101 2661            1160 A    0   0
102 3055             800 A    0   0
103 2860             510 A    2   0
201 2664            2240 K    5   0
202 3451            2420 K    4   0
203 2655            1350 K    3   0
204 3059            1990 K    2   0
205 2860            2260 K    1   0
206 2465            1390 K    1   0
207 3058             800 K    2   0
301 2460            1540 R    3   0
302 2961             400 R    3   0
303 3251            1390 R    4   0
304 3055             690 R    4   0
305 2562             300 R    0   0
306 2962             100 R    0   0
401 3557               1 TS   0   0
402 3261               5 TS   0   0
501 3551               2 KS   2   0
601 3058               1 ZW3  0   0
602 2562               1 ZF1  0   0
701 2859               1 HS   0   0



Reichsschatzberechnung:
=======================
alter Stand:              389.750
---------------------
Steuereinnahmen:    +     148.975
Heer 201:           -       2.000
Heer 207:           -       9.000
Heer 305:           -       6.000
Heer 306:           -       2.000
Burg auf 2664       -       2.500    (2. Baumonat)
Stadt auf 3159      -       2.500    (1. Baumonat)
Strasse auf 3159    -       1.000
---------------------
neuer Stand:              513.725


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 167000      0  -  -  - 22  -  -  -  -  -  - 11
2562 Feste Sonnenst  F  100k  94000      0  -  -  -  -  -  -  -  -  -  -  6
2962 Burg Falkenhof  B   20k  18000      0  -  -  -  -  -  -  -  -  -  -  2


Reichsschatzberechnung:
=======================
alter Stand:              513.725
---------------------
Steuereinnahmen:    +     148.965
---------------------
neuer Stand:              662.690


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 167000      0  -  - 22  -  -  -  -  -  - 11  -
2562 Feste Sonnenst  F  100k  94000      0  -  -  -  -  -  -  -  -  -  6  -
2962 Burg Falkenhof  B   20k  18000      0  -  -  -  -  -  -  -  -  -  2  -


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Hochland:    7 Gemarken zu je  2000 = +      14.000
Tiefland:   47 Gemarken zu je  3000 = +     141.000
Sumpf   :    2 Gemarken zu je  1000 = +       2.000

Hauptstadt Marderhausen auf 3058:     +      12.000
Festung Feste Sonnenstedt auf 2562:   +       6.000
Burg Burg Falkenhof auf 2962:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Marderhausen auf 3058:     -       1.000
Festung Feste Sonnenstedt auf 2562:   -         300
Burg Burg Falkenhof auf 2962:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     2.470 *  .5   = -       1.235
Krieger         :    12.450 *  1    = -      12.450
Reiter          :     4.420 *  2    = -       8.840
Transportschiffe:         6 *  50   = -         300
Kriegsschiffe   :         2 *  200  = -         400
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     148.965
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 132   Summe: 188 Gemarken

Osmerath, Bewahrer von Vardun
