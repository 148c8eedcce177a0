RÅstung Reich J
Spielzug 2
