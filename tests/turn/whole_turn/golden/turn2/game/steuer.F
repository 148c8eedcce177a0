Steuereinnahmen:
-------------------------------------
Hochland:    7 Gemarken zu je  2000 = +      14.000
Tiefland:   47 Gemarken zu je  3000 = +     141.000
Sumpf   :    2 Gemarken zu je  1000 = +       2.000

Hauptstadt Marderhausen auf 3058:     +      12.000
Festung Feste Sonnenstedt auf 2562:   +       6.000
Burg Burg Falkenhof auf 2962:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Marderhausen auf 3058:     -       1.000
Festung Feste Sonnenstedt auf 2562:   -         300
Burg Burg Falkenhof auf 2962:         -         100

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     2.470 *  .5   = -       1.235
Krieger         :    12.450 *  1    = -      12.450
Reiter          :     4.420 *  2    = -       8.840
Transportschiffe:         6 *  50   = -         300
Kriegsschiffe   :         2 *  200  = -         400
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +     148.965
===================================================
