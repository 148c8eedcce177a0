RÅstung Reich D
Spielzug 2
