
jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
901 6344             820 RK   0   0
902 0985             440 RK   0  24
903 3654             890 RK   0   0
904 8721            1180 RK   0   0
905 7322             700 RK   0   0
906 3462             750 RK   0   0
907 2409             880 Dr   0   0
908 6554             870 Dr   0   0
909 5288             700 Dr   0   0
910 5401            2093 Dr   0   0
911 6566            1420 Dr   0   0



SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche
Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf
---------------+--------------+--------------+--------------+--------------
Dein Heer 902: |0688   440RK 0|0886   440RK 0|              |              
B Gnomenland   |0787     1KS 1|0887     1KS 1|              |              


Heer 910: Der Sumpf auf der Gemark 5499 forderte leider 1 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:                    0
---------------------
Steuereinnahmen:    +           0
---------------------
neuer Stand:                    0


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --


Bericht ueber Kaempfe:
----------------------


Steuereinnahmen:
-------------------------------------



Unterhaltsaufwendungen:
-------------------------------------


---------------------------------------------------
Summe:                              = +           0
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 0   Sichtbereich: 0   Summe: 0 Gemarken

Osmerath, Bewahrer von Vardun

jetziger Stand der Heere:

Nr. Ort  Bewegung Anzahl RG  Hf  BP
--- ---- -------- ------ --- -- ---
901 6142             820 RK   0   0
902 0588             440 RK   0   0
903 3947             890 RK   0   0
904 9219            1180 RK   0   0
905 7721             700 RK   0   0
906 4059             750 RK   0   0
907 2108             880 Dr   0   0
908 6254             870 Dr   0   0
909 5489             700 Dr   0   0
910 5604            2085 Dr   0   0
911 6073            1420 Dr   0   0



SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche
Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf
---------------+--------------+--------------+--------------+--------------
Dein Heer 902: |              |0687   440RK 0|              |              
B Gnomenland   |              |0786  1276R  4|              |              
Dein Heer 902: |              |0687   440RK 0|0588   440RK 0|0588   440RK 0
B Gnomenland   |              |0686     3TS 0|0686     3TS 0|0686     3TS 0
Dein Heer 902: |0886   440RK 0|0886   440RK 0|              |              
B Gnomenland   |0887     1KS 1|0887     1KS 1|              |              
Dein Heer 904: |              |              |              |9219  1180RK 0
N Walhalla     |              |              |              |9219     3KS 1


Heer 910: Der Sumpf auf der Gemark 5499 forderte leider 1 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.
Heer 910: Der Sumpf auf der Gemark 5400 forderte leider 3 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:                    0
---------------------
Steuereinnahmen:    +           0
---------------------
neuer Stand:                    0


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       2  3  4  5  6  7  8  9 10 11 12  1
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --
Heer 910 falsche Anzahl!
Heer 910: Der Sumpf auf der Gemark 5403 forderte leider 3 Opfer.
Heer 910: Der Sumpf auf der Gemark 5403 forderte leider 1 Opfer.
Heer 910: Der Sumpf auf der Gemark 5404 forderte leider 2 Opfer.
Heer 910: Der Sumpf auf der Gemark 5404 forderte leider 2 Opfer.


Reichsschatzberechnung:
=======================
alter Stand:                    0
---------------------
Steuereinnahmen:    +           0
---------------------
neuer Stand:                    0


Ruestkapazitaeten:
==================

Gem. Name           Art max.  Rest       3  4  5  6  7  8  9 10 11 12  1  2
---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --


Bericht ueber Kaempfe:
----------------------
In der 4. Woche vernichtete Dein Heer 904 auf Gemark 9219
ein Heer mit 3 KS aus Walhalla.



Steuereinnahmen:
-------------------------------------



Unterhaltsaufwendungen:
-------------------------------------


---------------------------------------------------
Summe:                              = +           0
===================================================



neuer Sichtbereich und Reichsgebiet:


 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 0   Sichtbereich: 0   Summe: 0 Gemarken

Osmerath, Bewahrer von Vardun
