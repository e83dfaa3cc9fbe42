## shell.cli: the command line of the ulvarn program.

# EN: Usage:
shell--cli--usage = Utilisation{"\u202F"}:

# EN: reruns every published example and prints the validation digest
shell--cli--usage--validate = reprend chaque exemple publié et affiche l’empreinte de la validation

# EN: reads one request as JSON on standard input and writes its result
shell--cli--usage--compute = lit une requête au format JSON sur l’entrée standard et écrit son résultat

# EN: no command given
shell--cli--no-command = aucune commande indiquée

# EN: unknown command `{command}`
shell--cli--unknown-command = commande `{ $command }` inconnue

# EN: unknown option `{option}`
shell--cli--unknown-option = option `{ $option }` inconnue

# EN: unknown language `{tag}`: use en or fr
shell--cli--unknown-language = langue `{ $tag }` inconnue{"\u202F"}: utilisez en ou fr

# EN: internal error: {message}
shell--cli--internal-error = erreur interne (message technique du programme, laissé en anglais){"\u202F"}: { $message }

# EN: writes the design navigator's questions as JSON
shell--cli--usage--navigator_questions = écrit au format JSON les questions du Navigateur de plans

# EN: reads the answers to the navigator's questions as JSON on standard input and writes the recommended method or the refusal
shell--cli--usage--navigator_resolve = lit au format JSON, sur l’entrée standard, les réponses aux questions du Navigateur et écrit la méthode recommandée ou le refus

# EN: serves the user interface and its commands on 127.0.0.1 until interrupted, and prints the page's address
shell--cli--usage--serve = sert l’interface utilisateur et ses commandes sur 127.0.0.1 jusqu’à interruption, et affiche l’adresse de la page

# EN: opens the desktop window
shell--cli--usage--window = ouvre la fenêtre de l’application

# EN: invalid port `{port}`: use a number from 0 to 65535
shell--cli--bad-port = port `{ $port }` invalide{"\u202F"}: indiquez un nombre de 0 à 65535

# EN: prints this text, as --help does after a command
shell--cli--usage--help = affiche ce texte, comme --help après une commande

# EN: prints the program's and the engine's versions
shell--cli--usage--version = affiche les versions du programme et du moteur de calcul

# EN: Options follow the command.
shell--cli--usage--options = Les options suivent la commande.

# EN: ulvarn {version} (engine {engine})
shell--cli--version = ulvarn { $version } (moteur de calcul { $engine })

# EN: options follow the command: `{command_line}`
shell--cli--options-first = les options suivent la commande{"\u202F"}: `{ $command_line }`

# EN: the option `{option}` needs a value
shell--cli--missing-value = l’option `{ $option }` attend une valeur

# EN: `ulvarn compute` reads its request from standard input: `ulvarn compute < {argument}`
shell--cli--request-on-input = `ulvarn compute` lit sa requête sur l’entrée standard{"\u202F"}: `ulvarn compute < { $argument }`

# EN: `ulvarn navigator_resolve` reads its answers from standard input: `ulvarn navigator_resolve < {argument}`
shell--cli--answers-on-input = `ulvarn navigator_resolve` lit ses réponses sur l’entrée standard{"\u202F"}: `ulvarn navigator_resolve < { $argument }`

# EN: unexpected argument `{argument}`
shell--cli--unexpected-argument = argument `{ $argument }` inattendu

# EN: standard input cannot be read: {reason}
shell--cli--input-unreadable = l’entrée standard est illisible{"\u202F"}: { $reason }

# EN: the port `{port}` is out of range: use a number from 0 to 65535
shell--cli--port-out-of-range = le port `{ $port }` est hors de la plage permise{"\u202F"}: indiquez un nombre de 0 à 65535

# EN: unknown help topic `{topic}`: give the name of a command
shell--cli--unknown-topic = sujet d’aide `{ $topic }` inconnu{"\u202F"}: indiquez le nom d’une commande
