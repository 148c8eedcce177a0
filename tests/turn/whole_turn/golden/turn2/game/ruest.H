RÅstung Reich H
Spielzug 1
201 4729 350 K
207 4729 800 K 1
603 4729 1 Z
