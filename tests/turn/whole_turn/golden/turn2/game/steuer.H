Steuereinnahmen:
-------------------------------------
Wueste  :    1 Gemarken zu je  1000 = +       1.000
Hochland:   21 Gemarken zu je  2000 = +      42.000
Tiefland:   33 Gemarken zu je  3000 = +      99.000
Bergland:    4 Gemarken zu je  1000 = +       4.000

Hauptstadt Kupferstedt auf 4729:      +      12.000
Festung Feste Hohenwald auf 4431:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Kupferstedt auf 4729:      -       1.000
Festung Feste Hohenwald auf 4431:     -         300

Strassen:    7 * 10:                  -          70
Bruecken:    1 * 10:                  -          10

Heerfuehrer     :        44 *  50   = -       2.200
Arbeiter        :     3.320 *  .5   = -       1.660
Krieger         :    10.090 *  1    = -      10.090
Reiter          :     3.349 *  2    = -       6.698
Zauberer        :         3 *  2500 = -       7.500
---------------------------------------------------
Summe:                              = +     134.472
===================================================
