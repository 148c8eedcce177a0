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
