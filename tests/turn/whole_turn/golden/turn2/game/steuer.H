Steuereinnahmen:
-------------------------------------
Wueste  :    1 Gemarken zu je  1000 = +       1.000
Hochland:   19 Gemarken zu je  2000 = +      38.000
Tiefland:   32 Gemarken zu je  3000 = +      96.000
Bergland:    4 Gemarken zu je  1000 = +       4.000

Hauptstadt Kupferstedt auf 4729:      +      12.000
Festung Feste Hohenwald auf 4431:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Kupferstedt auf 4729:      -       1.000
Festung Feste Hohenwald auf 4431:     -         300

Strassen:    7 * 10:                  -          70
Bruecken:    1 * 10:                  -          10

Heerfuehrer     :        37 *  50   = -       1.850
Arbeiter        :     3.320 *  .5   = -       1.660
Krieger         :     8.394 *  1    = -       8.394
Reiter          :     3.349 *  2    = -       6.698
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +     132.018
===================================================
