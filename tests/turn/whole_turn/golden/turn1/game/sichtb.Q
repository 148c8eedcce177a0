
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 0   Sichtbereich: 0   Summe: 0 Gemarken
