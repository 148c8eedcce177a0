RÅstung Reich C
Spielzug 2
