## shell.bridge: what a bridge refuses before a command is looked up.

# EN: the arguments cannot be read as JSON: {message}
shell--bridge--unreadable-arguments = les arguments ne peuvent pas être lus comme du JSON{"\u202F"}: { $message }

# EN: the arguments must be one JSON object
shell--bridge--arguments-not-object = les arguments doivent former un seul objet JSON

# EN: a message to the shell names a command and gives its arguments as the JSON text of one object, or names a theme
shell--bridge--malformed-message = un message au programme nomme une commande et donne ses arguments sous la forme du texte JSON d’un seul objet, ou nomme un thème

# EN: only the program's own page may call the shell
shell--bridge--foreign-page = seule la page du programme lui-même peut appeler ses commandes
