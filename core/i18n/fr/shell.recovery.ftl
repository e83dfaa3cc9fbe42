## shell.recovery: the recovery of unsaved work.

# EN: there is no unsaved work to recover
shell--recovery--nothing = il n’y a pas de travail non enregistré à récupérer
