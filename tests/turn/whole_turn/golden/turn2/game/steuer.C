Steuereinnahmen:
-------------------------------------
Hochland:   30 Gemarken zu je  2000 = +      60.000
Tiefland:    1 Gemarken zu je  3000 = +       3.000
Bergland:   27 Gemarken zu je  1000 = +      27.000
Gebirge :    2 Gemarken zu je   500 = +       1.000

Hauptstadt Felshof auf 1218:          +      12.000
Festung Feste Weiátal auf 1419:       +       6.000
Festung Feste Lindenfeld auf 0919:    +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Felshof auf 1218:          -       1.000
Festung Feste Weiátal auf 1419:       -         300
Festung Feste Lindenfeld auf 0919:    -         300

Strassen:   11 * 10:                  -         110

Heerfuehrer     :        37 *  50   = -       1.850
Arbeiter        :     5.230 *  .5   = -       2.615
Krieger         :    13.673 *  1    = -      13.673
Reiter          :     5.260 *  2    = -      10.520
Zauberer        :         3 *  2500 = -       7.500
---------------------------------------------------
Summe:                              = +      77.132
===================================================
