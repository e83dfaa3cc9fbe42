## shell.unsaved: the question before unsaved changes are given up.

# EN: Unsaved changes
shell--unsaved--title = Modifications non enregistrées

# EN: This project has changes that have not been saved. Leave without saving them?
shell--unsaved--question--leave = Ce projet comporte des modifications qui n’ont pas été enregistrées. Fermer sans les enregistrer{"\u202F"}?

# EN: Leave without saving
shell--unsaved--button--leave = Fermer sans enregistrer

# EN: This project has changes that have not been saved. Quit without saving them?
shell--unsaved--question--quit = Ce projet comporte des modifications qui n’ont pas été enregistrées. Quitter sans les enregistrer{"\u202F"}?

# EN: Quit without saving
shell--unsaved--button--quit = Quitter sans enregistrer

# EN: This project has changes that have not been saved. Open another project without saving them?
shell--unsaved--question--open = Ce projet comporte des modifications qui n’ont pas été enregistrées. Ouvrir un autre projet sans les enregistrer{"\u202F"}?

# EN: Open another project without saving
shell--unsaved--button--open = Ouvrir un autre projet sans enregistrer

# EN: This project has changes that have not been saved. Start a new project without saving them?
shell--unsaved--question--new = Ce projet comporte des modifications qui n’ont pas été enregistrées. Commencer un nouveau projet sans les enregistrer{"\u202F"}?

# EN: New project without saving
shell--unsaved--button--new = Nouveau projet sans enregistrer

# EN: Keep editing
shell--unsaved--keep = Continuer les modifications
