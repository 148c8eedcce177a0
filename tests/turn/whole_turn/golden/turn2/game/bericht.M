Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!

Aussergewoehnliche Todesfaelle:
===============================
Heer 205 verlor leider einen Krieger.
Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.



Reichsschatzberechnung:
=======================
alter Stand:              334.100
---------------------
Steuereinnahmen:    +     127.911
Heer 201:           -       2.000
Heer 207:           -       6.500
Heer 502:           -       4.500
Heer 305:           -      74.000
Festung auf 8505    -       2.500    (8. Baumonat)
Strassen auf 8904   -       3.000
---------------------
neuer Stand:              369.511


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
8607 Wei·burg        H  200k 191500      0  -  -  -  -  -  -  -  -  -  -  9
8114 Feste Eichenfe  F  100k  67500      0  9  -  -  -  -  -  -  8  - 11  5
Heer 101 zieht von 8601 - anstatt von 8505 !
Heer 102 zieht von 8009 - anstatt von 8111 !
Heer 103 zieht von 9002 - anstatt von 8802 !
Heer 201 zieht von 8510 - anstatt von 8607 !
Heer 201 falsche Anzahl!
Heer 201 falsche Anzahl HeerfÅhrer!
Heer 202 zieht von 8903 - anstatt von 8906 !
Heer 203 zieht von 9004 - anstatt von 8805 !
Heer 204 zieht von 8794 - anstatt von 8598 !
Heer 206 zieht von 8306 - anstatt von 8402 !
Heer 302 zieht von 8007 - anstatt von 8404 !
Heer 303 zieht von 8901 - anstatt von 8705 !
Heer 304 zieht von 8209 - anstatt von 8109 !
Heer 401 zieht von 8413 - anstatt von 8115 !
Heer 501 zieht von 8315 - anstatt von 8808 !
Heer 601 zieht von 8311 - anstatt von 8607 !
Heer 602 zieht von 7915 - anstatt von 8114 !
Falsche Bewegung: Heer 103 will von 9002 nach 9102 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 8411 nach 8412 (Wasser!!!)
Falsche Bewegung: Heer 203 will von 9004 nach 9104 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 8794 nach 8893 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 8901 nach 8999 (Wasser!!!)
Falsche Bewegung: Heer 101 will von 8600 nach 8699 (Wasser!!!)
Falsche Bewegung: Heer 103 will von 9002 nach 9102 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 8411 nach 8412 (Wasser!!!)
Falsche Bewegung: Heer 203 will von 9004 nach 9104 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 8794 nach 8893 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 8901 nach 8999 (Wasser!!!)
Falsche Bewegung: Heer 101 will von 8600 nach 8699 (Wasser!!!)
Falsche Bewegung: Heer 103 will von 9002 nach 9102 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 8411 nach 8412 (Wasser!!!)
Falsche Bewegung: Heer 202 will von 8901 nach 8900 (Wasser!!!)
Falsche Bewegung: Heer 203 will von 9004 nach 9104 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 8794 nach 8893 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 8901 nach 8999 (Wasser!!!)
Falsche Bewegung: Heer 101 will von 8600 nach 8699 (Wasser!!!)
Falsche Bewegung: Heer 103 will von 9002 nach 9102 (Wasser!!!)
Falsche Bewegung: Heer 201 will von 8411 nach 8412 (Wasser!!!)
Falsche Bewegung: Heer 202 will von 8901 nach 8900 (Wasser!!!)
Falsche Bewegung: Heer 203 will von 9004 nach 9104 (Wasser!!!)
Falsche Bewegung: Heer 204 will von 8794 nach 8893 (Wasser!!!)
Falsche Bewegung: Heer 303 will von 8901 nach 8999 (Wasser!!!)

Aussergewoehnliche Todesfaelle:
===============================
Heer 205 verlor leider einen Krieger.
Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.



Reichsschatzberechnung:
=======================
alter Stand:              369.511
---------------------
Steuereinnahmen:    +     126.782
Heer 201:           -       2.000
Heer 207:           -       6.500
Heer 502:           -       4.500
Heer 305:           -      74.000
Festung auf 8505    -       2.500    (9. Baumonat)
Strassen auf 8904   -       3.000
---------------------
neuer Stand:              403.793


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
8607 Wei·burg        H  200k 185000      0  -  -  -  -  -  -  -  -  -  9  7
8114 Feste Eichenfe  F  100k  72000   9000  -  -  -  -  -  -  8  - 11  5  5
