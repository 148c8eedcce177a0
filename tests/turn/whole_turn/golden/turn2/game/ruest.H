RÅstung Reich H
Spielzug 2
