RÅstung Reich M
Spielzug 2
