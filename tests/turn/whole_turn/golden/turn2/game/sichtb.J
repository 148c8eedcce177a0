
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 136   Summe: 192 Gemarken
