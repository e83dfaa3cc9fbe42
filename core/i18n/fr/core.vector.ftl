## core.vector: refusals and warnings about the lists of numbers a user enters.

# EN: element {i}
core--vector--element = élément { $i }

# EN: a list of numbers is required
core--vector--refusal--list = une liste de nombres est requise

# EN: its length is given by `{length}`, which has no usable value
core--vector--refusal--no-length = sa longueur est donnée par `{ $length }`, qui n’a pas de valeur utilisable

# EN: {given} values were given but `{length}` is {expected}
core--vector--refusal--wrong-length = { $given } valeurs ont été saisies alors que `{ $length }` vaut { $expected }

# EN: {element} ({x}): {what}
core--vector--refusal--element = { $element } ({ $x }){"\u202F"}: { $what }

# EN: value is outside the legal range ({range})
core--vector--refusal--out-of-range = la valeur est hors du domaine admis ({ $range })

# EN: {label} at {element} of {x} is outside the typical range {low}–{high} ({note})
core--vector--warning--atypical = { $label }, { $element } ({ $x }), se situe hors de l’intervalle usuel { $low }–{ $high } ({ $note })
