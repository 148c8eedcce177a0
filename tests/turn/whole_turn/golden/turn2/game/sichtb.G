
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 110   Summe: 167 Gemarken
