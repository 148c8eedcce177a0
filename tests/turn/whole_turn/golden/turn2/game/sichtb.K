
 Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW
------------------------------------------------------
Reichsgebiet: 56   Sichtbereich: 88   Summe: 144 Gemarken
