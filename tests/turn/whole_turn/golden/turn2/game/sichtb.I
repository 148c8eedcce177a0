
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 57   Sichtbereich: 177   Summe: 234 Gemarken
