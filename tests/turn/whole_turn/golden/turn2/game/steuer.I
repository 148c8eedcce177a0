Steuereinnahmen:
-------------------------------------
Hochland:   30 Gemarken zu je  2000 = +      60.000
Tiefland:   21 Gemarken zu je  3000 = +      63.000
Sumpf   :    5 Gemarken zu je  1000 = +       5.000
Bergland:    3 Gemarken zu je  1000 = +       3.000

Hauptstadt Birkenborn auf 5067:       +      12.000
Festung Feste Hagenrode auf 5463:     +       6.000
Burg Burg Ulmenrode auf 5163:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Birkenborn auf 5067:       -       1.000
Festung Feste Hagenrode auf 5463:     -         300
Burg Burg Ulmenrode auf 5163:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     3.800 *  .5   = -       1.900
Krieger         :    11.471 *  1    = -      11.471
Reiter          :     2.630 *  2    = -       5.260
Transportschiffe:        13 *  50   = -         650
Kriegsschiffe   :         4 *  200  = -         800
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     126.109
===================================================
