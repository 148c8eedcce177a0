Steuereinnahmen:
-------------------------------------
Hochland:   11 Gemarken zu je  2000 = +      22.000
Tiefland:   46 Gemarken zu je  3000 = +     138.000

Hauptstadt Weiáhagen auf 6131:        +      12.000
Festung Feste Weiáhagen auf 5833:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Weiáhagen auf 6131:        -       1.000
Festung Feste Weiáhagen auf 5833:     -         300

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     4.770 *  .5   = -       2.385
Krieger         :    10.270 *  1    = -      10.270
Reiter          :     3.160 *  2    = -       6.320
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     151.805
===================================================
