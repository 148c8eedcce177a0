RÅstung Reich F
Spielzug 2
