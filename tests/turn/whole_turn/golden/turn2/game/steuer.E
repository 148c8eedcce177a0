Steuereinnahmen:
-------------------------------------
Hochland:   23 Gemarken zu je  2000 = +      46.000
Tiefland:    3 Gemarken zu je  3000 = +       9.000
Bergland:   25 Gemarken zu je  1000 = +      25.000
Gebirge :    5 Gemarken zu je   500 = +       2.500

Hauptstadt Kaltental auf 2243:        +      12.000
Stadt MÅhlau auf 2042:                +       6.000
Burg Burg Ulmenhagen auf 1848:        +       3.000
Burg Burg Lerchenrode auf 2439:       +       3.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Kaltental auf 2243:        -       1.000
Stadt MÅhlau auf 2042:                -         200
Burg Burg Ulmenhagen auf 1848:        -         100
Burg Burg Lerchenrode auf 2439:       -         100

Strassen:   11 * 10:                  -         110
Bruecken:    1 * 10:                  -          10

Heerfuehrer     :        38 *  50   = -       1.900
Arbeiter        :     2.848 *  .5   = -       1.424
Krieger         :    10.899 *  1    = -      10.899
Reiter          :     4.599 *  2    = -       9.198
Zauberer        :         1 *  2500 = -       2.500
---------------------------------------------------
Summe:                              = +      79.059
===================================================
