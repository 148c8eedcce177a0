RÅstung Reich E
Spielzug 2
