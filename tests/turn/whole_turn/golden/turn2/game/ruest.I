RÅstung Reich I
Spielzug 2
