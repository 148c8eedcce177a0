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
