Steuereinnahmen:
-------------------------------------
Hochland:   12 Gemarken zu je  2000 = +      24.000
Tiefland:   16 Gemarken zu je  3000 = +      48.000
Bergland:   19 Gemarken zu je  1000 = +      19.000
Gebirge :   10 Gemarken zu je   500 = +       5.000

Hauptstadt Rabenhall auf 3604:        +      12.000
Festung Feste Dunkelburg auf 3707:    +       6.000
Stadt B„rensee auf 3307:              +       6.000


Unterhaltsaufwendungen:
-------------------------------------
Hauptstadt Rabenhall auf 3604:        -       1.000
Festung Feste Dunkelburg auf 3707:    -         300
Stadt B„rensee auf 3307:              -         200

Strassen:    7 * 10:                  -          70

Heerfuehrer     :        31 *  50   = -       1.550
Arbeiter        :     1.800 *  .5   = -         900
Krieger         :    10.156 *  1    = -      10.156
Reiter          :     4.670 *  2    = -       9.340
Zauberer        :         2 *  2500 = -       5.000
---------------------------------------------------
Summe:                              = +      91.484
===================================================
