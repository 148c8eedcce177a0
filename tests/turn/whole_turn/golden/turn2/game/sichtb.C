
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 118   Summe: 175 Gemarken
