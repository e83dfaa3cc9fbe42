## shell.bridge: what a bridge refuses before a command runs: a message it cannot read, a command it does not know, an argument that does not read.

# EN: the arguments cannot be read as JSON: {message}
shell--bridge--unreadable-arguments = les arguments ne peuvent pas être lus comme du JSON{"\u202F"}: { $message }

# EN: the arguments must be one JSON object
shell--bridge--arguments-not-object = les arguments doivent former un seul objet JSON

# EN: a message to the shell names a command and gives its arguments as the JSON text of one object, or names a theme
shell--bridge--malformed-message = un message au programme nomme une commande et donne ses arguments sous la forme du texte JSON d’un seul objet, ou nomme un thème

# EN: only the program's own page may call the shell
shell--bridge--foreign-page = seule la page du programme lui-même peut appeler ses commandes

# EN: Command {command} not found
shell--bridge--unknown-command = la commande { $command } est introuvable

# EN: invalid args `{key}` for command `{command}`: {detail}
shell--bridge--invalid-args = argument `{ $key }` invalide pour la commande `{ $command }`{"\u202F"}: { $detail }

# EN: command {command} missing required key {key}
shell--bridge--missing-key = il manque à la commande { $command } l’argument obligatoire { $key }

# EN: the argument `{key}` is given twice
shell--bridge--repeated-key = l’argument `{ $key }` figure deux fois

# EN: this caller cannot open channels
shell--bridge--no-channels = cet appelant ne peut pas ouvrir de canaux

# EN: the arguments of a call are larger than the {limit} byte{limit||s} accepted
shell--bridge--arguments-too-large = les arguments d’un appel dépassent les { $limit } { $limit ->
        [one] octet
       *[other] octets
    } acceptés

# EN: the arguments of more than {limit} calls are arriving at once
shell--bridge--too-many-arriving = les arguments de plus de { $limit } appels arrivent en même temps
