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
