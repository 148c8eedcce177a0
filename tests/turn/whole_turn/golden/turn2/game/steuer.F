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
