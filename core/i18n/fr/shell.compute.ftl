## shell.compute: the answers of `ulvarn compute`.

# EN: the request cannot be read: {message}
shell--compute--unreadable = la requête est illisible{"\u202F"}: { $message }

# EN: warning: {text}
shell--compute--warning = avertissement{"\u202F"}: { $text }

# EN: the member `{place}` is not one a request has, and is ignored
shell--compute--unknown-member = le membre `{ $place }` ne fait pas partie d’une requête et n’est pas pris en compte

# EN: `{id}` ({label}) was not entered: the schema's default, {value}, was used
shell--compute--default-input = `{ $id }` ({ $label }) n’a pas été saisi{"\u202F"}: la valeur par défaut du schéma, { $value }, a été retenue
