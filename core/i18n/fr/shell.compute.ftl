## shell.compute: the answers of `ulvarn compute`.

# EN: the request cannot be read: {message}
shell--compute--unreadable = la requête est illisible{"\u202F"}: { $message }

# EN: warning: {text}
shell--compute--warning = avertissement{"\u202F"}: { $text }

# EN: the member `{place}` is not one a request has, and is ignored
shell--compute--unknown-member = le membre `{ $place }` ne fait pas partie d’une requête et n’est pas pris en compte

# EN: the options of `{id}` ({label}) are {options}
shell--compute--choice-options = les options proposées pour `{ $id }` ({ $label }) sont { $options }

# EN: the units of `{id}` ({label}) are {units}
shell--compute--unit-choices = les unités proposées pour `{ $id }` ({ $label }) sont { $units }

# EN: `{id}` ({label}) offers no choice of unit: its value is read as entered, with no entry in `units`
shell--compute--no-units = `{ $id }` ({ $label }) ne propose aucun choix d’unité{"\u202F"}: sa valeur est lue telle qu’elle est saisie, sans entrée dans `units`
