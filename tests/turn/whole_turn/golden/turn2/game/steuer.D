Steuereinnahmen:
-------------------------------------
Wueste  :    2 Gemarken zu je  1000 = +       2.000
Hochland:   14 Gemarken zu je  2000 = +      28.000
Tiefland:   40 Gemarken zu je  3000 = +     120.000

Hauptstadt Windbach auf 1396:         +      12.000
Festung Feste Haselwald auf 1693:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Windbach auf 1396:         -       1.000
Festung Feste Haselwald auf 1693:     -         300

Strassen:    8 * 10:                  -          80

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     2.760 *  .5   = -       1.380
Krieger         :    10.990 *  1    = -      10.990
Reiter          :     4.860 *  2    = -       9.720
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +     136.780
===================================================
