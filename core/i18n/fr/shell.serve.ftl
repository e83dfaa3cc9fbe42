## shell.serve: the `ulvarn serve` command.

# EN: the test folder {folder} cannot be used: {reason}
shell--serve--sandbox-unusable = le dossier de test { $folder } est inutilisable{"\u202F"}: { $reason }
