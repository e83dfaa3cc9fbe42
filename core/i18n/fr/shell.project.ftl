## shell.project: saving and opening project files.

# EN: Sorvelt project
shell--project--filter = Projet Sorvelt

# EN: `{key}` counts more seals than the {most} a project file holds
shell--project--seal-count-beyond = `{ $key }` compte plus de scellés que les { $most } qu’un fichier de projet peut contenir
