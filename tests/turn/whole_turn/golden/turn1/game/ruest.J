RÅstung Reich J
Spielzug 1
201 6131 150 K
207 6131 600 K 2
