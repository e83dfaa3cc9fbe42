## shell.dialog: what the file dialogs answer.

# EN: `{location}` is not a file on this computer
shell--dialog--not-local = `{ $location }` n’est pas un fichier de cet ordinateur

# EN: Save
shell--dialog--save-title = Enregistrer

# EN: Open
shell--dialog--open-title = Ouvrir
