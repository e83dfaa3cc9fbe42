## shell.compute: the answers of `ulvarn compute`.

# EN: the request cannot be read: {message}
shell--compute--unreadable = la requête est illisible{"\u202F"}: { $message }

# EN: warning: {text}
shell--compute--warning = avertissement{"\u202F"}: { $text }

# EN: the member `{place}` is not one a request has, and is ignored
shell--compute--unknown-member = le membre `{ $place }` ne fait pas partie d’une requête et n’est pas pris en compte

# EN: `{id}` ({label}) was not entered: the schema's default, {value}, was used
shell--compute--default-input = `{ $id }` ({ $label }) n’a pas été saisi{"\u202F"}: la valeur par défaut du schéma, { $value }, a été retenue

# EN: `{id}` ({label}) was entered but is not used: `{group}` is read as `{read}`, its default variant; `{id}` is read by the variant `{variant}`, chosen with `{choose}`
shell--compute--unread-value-default = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: `{ $group }` est lu dans sa variante par défaut, `{ $read }`{"\u202F"}; `{ $id }` relève de la variante `{ $variant }`, que l’on choisit par `{ $choose }`

# EN: `{id}` ({label}) was entered but is not used: `{group}` is read as `{read}`, the variant the request chose; `{id}` is read by the variant `{variant}`, chosen with `{choose}`
shell--compute--unread-value = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: `{ $group }` est lu dans la variante que la requête a choisie, `{ $read }`{"\u202F"}; `{ $id }` relève de la variante `{ $variant }`, que l’on choisit par `{ $choose }`

# EN: the options of `{id}` ({label}) are {options}
shell--compute--choice-options = les options proposées pour `{ $id }` ({ $label }) sont { $options }
