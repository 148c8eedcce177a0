RÅstung Reich K
Spielzug 1
201 6581 150 K
207 6581 400 K 1
306 6781 300 R
