## shell.files: where the program keeps its files.

# EN: the application's data folder cannot be found: neither XDG_DATA_HOME nor HOME is set
shell--files--no-data-folder = le dossier des données de l’application est introuvable{"\u202F"}: ni XDG_DATA_HOME ni HOME n’est défini

# EN: a file's path cannot hold a NUL character
shell--files--nul-in-path = le chemin d’un fichier ne peut pas contenir de caractère NUL
