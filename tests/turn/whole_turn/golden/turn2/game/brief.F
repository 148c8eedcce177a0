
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

Heer 201 falsche Anzahl!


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
101 2658            1160 A    0   8
102 2857             800 A    0   0
103 2858             510 A    2   0
201 2566            2240 K    5  32
202 3550            2419 K    4   0
203 2655            1350 K    3   0
204 2764            1990 K    2   0
205 2660            2260 K    1   0
206 2466            1390 K    1  26
207 3058            1600 K    4   0
301 2260            1540 R    3   3
302 2859             400 R    3   0
303 3547            1388 R    4   0
304 3154             690 R    4   0
305 2562             600 R    0   0
306 2962             200 R    0   0
401 3853               1 TS   0   0
402 3264               5 TS   0   0
501 3551               2 KS   2   0
601 3058               1 ZW3  0   0
602 2562               1 ZF1  0   0
701 2660               1 HS   0   8

Heer 201 falsche Anzahl!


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
Heer 101 zieht von 2661 - anstatt von 2664 !
Heer 102 zieht von 3055 - anstatt von 3155 !
Heer 103 zieht von 2860 - anstatt von 2863 !
Heer 201 zieht von 2664 - anstatt von 3058 !
Heer 201 falsche Anzahl!
Heer 202 zieht von 3451 - anstatt von 3353 !
Heer 204 zieht von 3059 - anstatt von 3355 !
Heer 205 zieht von 2860 - anstatt von 3060 !
Heer 206 zieht von 2465 - anstatt von 2564 !
Heer 301 zieht von 2460 - anstatt von 2760 !
Heer 302 zieht von 2961 - anstatt von 3062 !
Heer 303 zieht von 3251 - anstatt von 2857 !
Heer 304 zieht von 3055 - anstatt von 2958 !
Heer 401 zieht von 3557 - anstatt von 3260 !
Heer 402 zieht von 3261 - anstatt von 3258 !
Heer 701 zieht von 2859 - anstatt von 3058 !
Heer 202: Der Sumpf auf der Gemark 3550 forderte leider 1 Opfer.
Heer 303: Der Sumpf auf der Gemark 3547 forderte leider 2 Opfer.
Falsche Bewegung: Heer 303 will von 3547 nach 3645 (Wasser!!!)


Reichsschatzberechnung:
=======================
alter Stand:              513.725
---------------------
Steuereinnahmen:    +     149.270
Heer 201:           -       2.000
Heer 207:           -       9.000
Heer 305:           -       6.000
Heer 306:           -       2.000
Burg auf 2664       -       2.500    (3. Baumonat)
Stadt auf 3159      -       2.500    (2. Baumonat)
Strasse auf 3159    -       1.000
---------------------
neuer Stand:              637.995


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
3058 Marderhausen    H  200k 158000      0  -  - 22  -  -  -  -  -  - 11  9
2562 Feste Sonnenst  F  100k  88000      0  -  -  -  -  -  -  -  -  -  6  6
2962 Burg Falkenhof  B   20k  16000      0  -  -  -  -  -  -  -  -  -  2  2


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------
Wueste  :    1 Gemarken zu je  1000 = +       1.000
Hochland:    7 Gemarken zu je  2000 = +      14.000
Tiefland:   47 Gemarken zu je  3000 = +     141.000
Sumpf   :    3 Gemarken zu je  1000 = +       3.000

Hauptstadt Marderhausen auf 3058:     +      12.000
Festung Feste Sonnenstedt auf 2562:   +       6.000
Burg Burg Falkenhof auf 2962:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Marderhausen auf 3058:     -       1.000
Festung Feste Sonnenstedt auf 2562:   -         300
Burg Burg Falkenhof auf 2962:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        38 *  50   = -       1.900
Arbeiter        :     2.470 *  .5   = -       1.235
Krieger         :    13.249 *  1    = -      13.249
Reiter          :     4.818 *  2    = -       9.636
Transportschiffe:         6 *  50   = -         300
Kriegsschiffe   :         2 *  200  = -         400
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     149.270
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
2061: Wueste   -  0 0 0  ???? 2062 2161 2160 ???? ???? 
2062: Wueste   -  0 0 0  ???? 2063 2162 2161 2061 ???? 
2063: Tiefland -  0 0 0  ???? ???? 2163 2162 2062 ???? 
2160: Wueste   -  0 0 0  2061 2161 2259 2258 ???? ???? 
2161: Wueste   -  0 0 0  2062 2162 2260 2259 2160 2061 
2162: Tiefland -  0 0 0  2063 2163 2261 2260 2161 2062 
2163: Tiefland -  0 0 0  ???? ???? 2262 2261 2162 2063 
2168: Wueste   -  0 0 0  ???? 2169 2267 2266 ???? ???? 
2169: Wueste   -  0 0 0  ???? 2170 2268 2267 2168 ???? 
2170: Wueste   -  0 0 0  ???? ???? 2269 2268 2169 ???? 
2258: Hochland -  0 0 0  2160 2259 2358 ???? ???? ???? 
2259: Wueste   -  0 0 0  2161 2260 2359 2358 2258 2160 
2260: Wueste   -  0 0 0  2162 2261 2360 2359 2259 2161 
2269: Wueste   -  0 0 0  ???? ???? 2369 2368 2268 2170 
2358: Hochland -  0 0 0  2259 2359 2457 2456 ???? 2258 
2359: Wueste   -  0 0 0  2260 2360 2458 2457 2358 2259 
2369: Wueste   -  0 0 0  ???? ???? 2468 2467 2368 2269 
2468: Wueste   -  0 0 0  ???? ???? 2568 2567 2467 2369 
2566: Wueste   F  0 0 0  2467 2567 2665 2664 2565 2466 
2568: Tiefland -  0 0 0  ???? ???? ???? 2666 2567 2468 
2953: Hochland -  0 0 0  2854 2954 3052 3051 ???? 2853 
3051: Hochland -  0 0 0  2953 3052 3151 ???? ???? ???? 
3065: Wasser   -  0 0 0  ???? 3066 3165 3164 3064 ???? 
3066: Wasser   -  0 0 0  ???? 3067 3166 3165 3065 ???? 
3067: Wasser   -  0 0 0  ???? ???? 3167 3166 3066 ???? 
3159: Tiefland F  0 1 0  3060 3160 3258 3257 3158 3059 
3159: hier steht die Stadt "Adlermark" (im Bau: 2. Monat)
3165: Wasser   -  0 0 0  3066 3166 3264 3263 3164 3065 
3166: Wasser   -  0 0 0  3067 3167 3265 3264 3165 3066 
3167: Wasser   -  0 0 0  ???? ???? 3266 3265 3166 3067 
3264: Wasser   -  0 0 0  3166 3265 3364 3363 3263 3165 
3265: Wasser   -  0 0 0  3167 3266 3365 3364 3264 3166 
3266: Wasser   -  0 0 0  ???? ???? ???? 3365 3265 3167 
3348: Tiefland -  0 0 0  3249 3349 3447 3446 ???? ???? 
3363: Wasser   -  0 0 0  3264 3364 3462 3461 3362 3263 
3364: Wasser   -  0 0 0  3265 3365 3463 3462 3363 3264 
3365: Wasser   -  0 0 0  3266 ???? ???? 3463 3364 3265 
3446: Sumpf    -  0 0 0  3348 3447 3546 3545 ???? ???? 
3447: Sumpf    -  0 0 0  3349 3448 3547 3546 3446 3348 
3461: Wasser   -  0 0 0  3363 3462 3561 3560 3460 3362 
3462: Wasser   -  0 0 0  3364 3463 3562 3561 3461 3363 
3463: Wasser   -  0 0 0  3365 ???? ???? 3562 3462 3364 
3545: Sumpf    -  3 0 0  3446 3546 3644 ???? ???? ???? 
3546: Sumpf    -  0 0 0  3447 3547 3645 3644 3545 3446 
3547: Sumpf    -  0 0 0  3448 3548 3646 3645 3546 3447 
3548: Sumpf    -  0 0 0  3449 3549 3647 3646 3547 3448 
3550: Sumpf    F  0 0 0  3451 3551 3649 3648 3549 3450 
3560: Wasser   -  0 0 0  3461 3561 ???? ???? 3559 3460 
3561: Wasser   -  0 0 0  3462 3562 ???? ???? 3560 3461 
3562: Wasser   -  0 0 0  3463 ???? ???? ???? 3561 3462 
3644: Wasser   -  0 0 0  3546 3645 3744 ???? ???? 3545 
3645: Wasser   -  0 0 0  3547 3646 3745 3744 3644 3546 
3646: Wasser   -  0 0 0  3548 3647 3746 3745 3645 3547 
3647: Wasser   -  0 0 0  3549 3648 3747 3746 3646 3548 
3652: Wasser   -  0 0 0  3554 3653 3752 ???? 3651 3553 
3653: Wasser   -  0 0 0  3555 3654 3753 3752 3652 3554 
3744: Wasser   -  0 0 0  3645 3745 ???? ???? ???? 3644 
3745: Wasser   -  0 0 0  3646 3746 ???? ???? 3744 3645 
3746: Wasser   -  0 0 0  3647 3747 ???? ???? 3745 3646 
3747: Sumpf    -  0 0 0  3648 3748 ???? ???? 3746 3647 
3752: Wasser   -  0 0 0  3653 3753 3851 ???? ???? 3652 
3753: Wasser   -  0 0 0  3654 3754 3852 3851 3752 3653 
3851: Wasser   -  0 0 0  3753 3852 3951 ???? ???? 3752 
3852: Wasser   -  0 0 0  3754 3853 3952 3951 3851 3753 
3853: Wasser   -  0 0 0  3755 3854 3953 3952 3852 3754 
3854: Wasser   -  0 0 0  3756 3855 3954 3953 3853 3755 
3855: Wasser   -  0 0 0  ???? ???? ???? 3954 3854 3756 
3951: Wasser   -  0 0 0  3852 3952 4050 ???? ???? 3851 
3952: Wasser   -  0 0 0  3853 3953 4051 4050 3951 3852 
3953: Wasser   -  0 0 0  3854 3954 4052 4051 3952 3853 
3954: Wasser   -  0 0 0  3855 ???? ???? 4052 3953 3854 
4050: Wasser   -  0 0 0  3952 4051 ???? ???? ???? 3951 
4051: Wasser   -  0 0 0  3953 4052 ???? ???? 4050 3952 
4052: Wasser   -  0 0 0  3954 ???? ???? ???? 4051 3953 
Reichsgebiet: 58   Sichtbereich: 200   Summe: 258 Gemarken

Osmerath, Bewahrer von Vardun
