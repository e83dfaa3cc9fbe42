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

# EN: more than {limit} JSON value{limit||s}
core--json--too-many-values = plus de { $limit } { $limit ->
        [one] valeur JSON
       *[other] valeurs JSON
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

## A record's refusal of readable JSON: what is wrong with which member.

# EN: the member `{place}` is missing
core--json--missing = le membre `{ $place }` est absent

# EN: the member `{place}` is given twice
core--json--repeated = le membre `{ $place }` figure deux fois

# EN: the value should be {expected}, not {found}
core--json--wrong-form-top = la valeur devrait être { $expected }, et non { $found }

# EN: `{place}` should be {expected}, not {found}
core--json--wrong-form = `{ $place }` devrait être { $expected }, et non { $found }

# EN: `{place}` is `{given}`, which is none of {names}
core--json--unknown-name = `{ $place }` vaut `{ $given }`, qui n’est aucune des valeurs admises{"\u202F"}: { $names }

# EN: `{place}` is an integer out of range
core--json--out-of-range = `{ $place }` est un entier hors des limites admises

# EN: `{place}` is not a finite number
core--json--not-finite = `{ $place }` n’est pas un nombre fini

# EN: `{place}` holds {length} element{length||s} instead of {fewest}
core--json--wrong-length = `{ $place }` contient { $length } { $length ->
        [one] élément
       *[other] éléments
    } au lieu de { $fewest }

# EN: `{place}` holds {length} element{length||s} instead of {fewest} to {most}
core--json--wrong-length-range = `{ $place }` contient { $length } { $length ->
        [one] élément
       *[other] éléments
    } au lieu de { $fewest } à { $most }

# EN: the list holds {length} element{length||s} instead of {fewest}
core--json--wrong-length-top = la liste contient { $length } { $length ->
        [one] élément
       *[other] éléments
    } au lieu de { $fewest }

# EN: the list holds {length} element{length||s} instead of {fewest} to {most}
core--json--wrong-length-range-top = la liste contient { $length } { $length ->
        [one] élément
       *[other] éléments
    } au lieu de { $fewest } à { $most }

# EN: null
core--json--form--null = null

# EN: a boolean
core--json--form--boolean = un booléen

# EN: an integer
core--json--form--integer = un entier

# EN: a negative integer
core--json--form--negative-integer = un entier négatif

# EN: a number
core--json--form--number = un nombre

# EN: a string
core--json--form--string = une chaîne de caractères

# EN: an array
core--json--form--array = un tableau

# EN: an object
core--json--form--object = un objet

# EN: a non-negative integer
core--json--form--non-negative-integer = un entier positif ou nul

# EN: an array of numbers
core--json--form--numbers = un tableau de nombres

# EN: an array of strings
core--json--form--strings = un tableau de chaînes de caractères

# EN: a string, null or a boolean
core--json--form--string-null-or-boolean = une chaîne de caractères, null ou un booléen
