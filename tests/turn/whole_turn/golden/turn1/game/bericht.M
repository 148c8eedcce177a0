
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
8607 Weiáburg        H  200k 191500      0  -  -  -  -  -  -  -  -  -  -  9
8114 Feste Eichenfe  F  100k  67500      0  9  -  -  -  -  -  -  8  - 11  5
