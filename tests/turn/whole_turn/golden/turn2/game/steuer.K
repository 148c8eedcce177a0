Steuereinnahmen:
-------------------------------------
Wueste  :    4 Gemarken zu je  1000 = +       4.000
Hochland:   22 Gemarken zu je  2000 = +      44.000
Tiefland:    6 Gemarken zu je  3000 = +      18.000
Bergland:   24 Gemarken zu je  1000 = +      24.000
Gebirge :    2 Gemarken zu je   500 = +       1.000

Hauptstadt Waldhall auf 6581:         +      12.000
Stadt Sonnenwacht auf 6781:           +       6.000
Burg Burg Frostfels auf 6677:         +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Waldhall auf 6581:         -       1.000
Stadt Sonnenwacht auf 6781:           -         200
Burg Burg Frostfels auf 6677:         -         100

Strassen:   13 * 10:                  -         130

Heerfuehrer     :        42 *  50   = -       2.100
Arbeiter        :     3.438 *  .5   = -       1.719
Krieger         :    10.815 *  1    = -      10.815
Reiter          :     3.986 *  2    = -       7.972
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      85.464
===================================================
