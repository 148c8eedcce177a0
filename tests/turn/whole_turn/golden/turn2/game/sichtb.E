
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 93   Summe: 149 Gemarken
