## shell.menu: the application menu.

# EN: Hide Inspector
shell--menu--inspector--hide = Masquer l’inspecteur

# EN: Show Inspector
shell--menu--inspector--show = Afficher l’inspecteur
