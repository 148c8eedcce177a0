RÅstung Reich G
Spielzug 2
