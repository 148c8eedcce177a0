
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 112   Summe: 168 Gemarken
