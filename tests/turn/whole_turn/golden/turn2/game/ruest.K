RÅstung Reich K
Spielzug 2
