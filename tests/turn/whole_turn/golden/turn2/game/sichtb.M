
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 170   Summe: 226 Gemarken
