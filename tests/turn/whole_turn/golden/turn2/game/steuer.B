Steuereinnahmen:
-------------------------------------
Hochland:   20 Gemarken zu je  2000 = +      40.000
Tiefland:   10 Gemarken zu je  3000 = +      30.000
Sumpf   :   26 Gemarken zu je  1000 = +      26.000

Hauptstadt Rotberg auf 0981:          +      12.000
Stadt Goldried auf 0785:              +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rotberg auf 0981:          -       1.000
Stadt Goldried auf 0785:              -         200

Strassen:    8 * 10:                  -          80

Heerfuehrer     :        39 *  50   = -       1.950
Arbeiter        :     4.440 *  .5   = -       2.220
Krieger         :     9.351 *  1    = -       9.351
Reiter          :     3.345 *  2    = -       6.690
Transportschiffe:         8 *  50   = -         400
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      89.409
===================================================
