Steuereinnahmen:
-------------------------------------
Hochland:   20 Gemarken zu je  2000 = +      40.000
Tiefland:   12 Gemarken zu je  3000 = +      36.000
Sumpf   :   27 Gemarken zu je  1000 = +      27.000

Hauptstadt Rotberg auf 0981:          +      12.000
Stadt Goldried auf 0785:              +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rotberg auf 0981:          -       1.000
Stadt Goldried auf 0785:              -         200

Strassen:    8 * 10:                  -          80

Heerfuehrer     :        41 *  50   = -       2.050
Arbeiter        :     4.440 *  .5   = -       2.220
Krieger         :    10.048 *  1    = -      10.048
Reiter          :     3.444 *  2    = -       6.888
Transportschiffe:        11 *  50   = -         550
Kriegsschiffe   :         1 *  200  = -         200
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      95.264
===================================================
