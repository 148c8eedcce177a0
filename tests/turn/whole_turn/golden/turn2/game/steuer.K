Steuereinnahmen:
-------------------------------------
Wueste  :    4 Gemarken zu je  1000 = +       4.000
Hochland:   22 Gemarken zu je  2000 = +      44.000
Tiefland:    5 Gemarken zu je  3000 = +      15.000
Bergland:   24 Gemarken zu je  1000 = +      24.000
Gebirge :    1 Gemarken zu je   500 = +         500

Hauptstadt Waldhall auf 6581:         +      12.000
Stadt Sonnenwacht auf 6781:           +       6.000
Burg Burg Frostfels auf 6677:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Waldhall auf 6581:         -       1.000
Stadt Sonnenwacht auf 6781:           -         200
Burg Burg Frostfels auf 6677:         -         100

Strassen:   13 * 10:                  -         130

Heerfuehrer     :        41 *  50   = -       2.050
Arbeiter        :     3.440 *  .5   = -       1.720
Krieger         :    10.420 *  1    = -      10.420
Reiter          :     3.690 *  2    = -       7.380
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      83.000
===================================================
