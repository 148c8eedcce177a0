RÅstung Reich I
Spielzug 1
201 5067 200 K
207 5067 400 K 2
104 5163 400 A
