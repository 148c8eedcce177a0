RÅstung Reich B
Spielzug 2
