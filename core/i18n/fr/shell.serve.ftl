## shell.serve: the `ulvarn serve` command.

# EN: the test folder {folder} cannot be used: {reason}
shell--serve--sandbox-unusable = le dossier de test { $folder } est inutilisable{"\u202F"}: { $reason }

# EN: cannot listen on 127.0.0.1:{port}: {reason}
shell--serve--cannot-listen = impossible d’écouter sur 127.0.0.1:{ $port }{"\u202F"}: { $reason }
