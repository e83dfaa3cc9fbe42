## shell.preview: the loopback preview server.

# EN: this preview answers only at 127.0.0.1:{port}
shell--preview--foreign-host = cet aperçu ne répond qu’à l’adresse 127.0.0.1:{ $port }

# EN: only GET, HEAD and POST requests are served
shell--preview--method = seules les requêtes GET, HEAD et POST sont servies

# EN: requests from {origin} are refused
shell--preview--foreign-origin = les requêtes venant de { $origin } sont refusées

# EN: the request does not carry this run's token
shell--preview--no-token = la requête ne porte pas le jeton de cette exécution

# EN: open the address that `ulvarn serve` printed: the page is served only with this run's token
shell--preview--page-token = ouvrez l’adresse affichée par `ulvarn serve`{"\u202F"}: la page n’est servie qu’avec le jeton de cette exécution

# EN: `{path}` is outside the test folder {folder}
shell--preview--outside-sandbox = `{ $path }` est hors du dossier de test { $folder }

# EN: The user interface is not part of this build yet. The commands answer POST requests at /__preview/ followed by the command's name.
shell--preview--no-front-end = L’interface utilisateur ne fait pas encore partie de cette version. Les commandes répondent aux requêtes POST adressées à /__preview/ suivi du nom de la commande.

# EN: the request's body is larger than the {limit} byte{limit||s} accepted
shell--preview--too-large = le corps de la requête dépasse les { $limit } { $limit ->
        [one] octet
       *[other] octets
    } acceptés

# EN: the request's body cannot be read
shell--preview--unreadable-body = le corps de la requête ne peut pas être lu

# EN: the request's Content-Length is not a number of bytes
shell--preview--bad-length = l’en-tête Content-Length de la requête n’est pas un nombre d’octets

# EN: the arguments of a command are read only as JSON: send them with the header Content-Type: application/json
shell--preview--not-json = les arguments d’une commande ne sont lus qu’en JSON{"\u202F"}: envoyez-les avec l’en-tête Content-Type: application/json

# EN: the request cannot be read as HTTP
shell--preview--bad-request = la requête n’est pas une requête HTTP lisible

# EN: the request is refused (HTTP status {status})
shell--preview--refused = la requête est refusée (statut HTTP { $status })

# EN: nothing is served at {path}
shell--preview--not-found = rien n’est servi à l’adresse { $path }

# EN: the request did not come whole within {seconds} s
shell--preview--too-slow = la requête n’est pas arrivée en entier dans les { $seconds }{"\u00A0"}s

# EN: the request's headers are larger than the {limit} bytes accepted
shell--preview--head-too-large = les en-têtes de la requête dépassent les { $limit } octets acceptés

# EN: the request has more than the {limit} header lines accepted
shell--preview--too-many-headers = la requête compte plus de lignes d’en-tête que les { $limit } acceptées

# EN: the request has a header line longer than the {limit} bytes accepted
shell--preview--header-line-too-long = une ligne d’en-tête de la requête dépasse les { $limit } octets acceptés

# EN: the request line is longer than the {limit} bytes accepted
shell--preview--request-line-too-long = la ligne de requête dépasse les { $limit } octets acceptés

# EN: a {method} request carries no body
shell--preview--unexpected-body = une requête { $method } ne porte pas de corps

# EN: the server is busy: {count} long commands are running or waiting, as many as it takes at once; send this one again once one of them has ended
shell--preview--busy = le serveur est occupé{"\u202F"}: { $count } commandes longues sont en cours ou en attente, le maximum qu’il accepte à la fois{"\u202F"}; renvoyez celle-ci dès que l’une d’elles sera terminée

# EN: at most {limit} scripted answers may wait for their dialogs
shell--preview--script-full = au plus { $limit } réponses scriptées peuvent attendre leur boîte de dialogue
