## core.json: a text that cannot be read as JSON, what and where.

# EN: {what} at line {line}, column {column}
core--json--at = { $what } à la ligne { $line }, colonne { $column }

# EN: the text is empty
core--json--empty = le texte est vide

# EN: JSON nesting deeper than {depth} level{depth||s}
core--json--too-deep = le JSON est imbriqué sur plus de { $depth } { $depth ->
        [one] niveau
       *[other] niveaux
    }

# EN: the text ends before the JSON value is complete
core--json--truncated = le texte s’arrête avant la fin de la valeur JSON

# EN: unexpected `{token}`
core--json--unexpected = `{ $token }` inattendu

# EN: `{token}` is not a JSON value
core--json--invalid-literal = `{ $token }` n’est pas une valeur JSON

# EN: a control character inside a string must be written as an escape
core--json--control-character = un caractère de contrôle doit être échappé dans une chaîne

# EN: a string holds an invalid escape sequence
core--json--invalid-escape = une chaîne contient une séquence d’échappement invalide

# EN: the text is not valid UTF-8
core--json--invalid-utf8 = le texte n’est pas de l’UTF-8 valide

# EN: the number `{token}` is too large to be represented
core--json--number-too-large = le nombre `{ $token }` est trop grand pour être représenté

# EN: more text follows the JSON value
core--json--trailing = du texte suit la valeur JSON
