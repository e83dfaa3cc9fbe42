## shell.project: saving and opening project files.

# EN: Sorvelt project
shell--project--filter = Projet Sorvelt
