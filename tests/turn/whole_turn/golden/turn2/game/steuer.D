Steuereinnahmen:
-------------------------------------
Wueste  :    2 Gemarken zu je  1000 = +       2.000
Hochland:   14 Gemarken zu je  2000 = +      28.000
Tiefland:   43 Gemarken zu je  3000 = +     129.000

Hauptstadt Windbach auf 1396:         +      12.000
Festung Feste Haselwald auf 1693:     +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Windbach auf 1396:         -       1.000
Festung Feste Haselwald auf 1693:     -         300

Strassen:    8 * 10:                  -          80

Heerfuehrer     :        43 *  50   = -       2.150
Arbeiter        :     2.760 *  .5   = -       1.380
Krieger         :    12.090 *  1    = -      12.090
Reiter          :     5.260 *  2    = -      10.520
Transportschiffe:         9 *  50   = -         450
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         3 *  2500 = -       7.500
---------------------------------------------------
Summe:                              = +     141.330
===================================================
