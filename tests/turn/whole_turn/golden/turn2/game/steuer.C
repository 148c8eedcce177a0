Steuereinnahmen:
-------------------------------------
Hochland:   28 Gemarken zu je  2000 = +      56.000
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

Heerfuehrer     :        36 *  50   = -       1.800
Arbeiter        :     4.930 *  .5   = -       2.465
Krieger         :    13.123 *  1    = -      13.123
Reiter          :     5.260 *  2    = -      10.520
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      73.382
===================================================
