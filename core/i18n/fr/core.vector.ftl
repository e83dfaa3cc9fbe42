## core.vector: refusals and warnings about the lists of numbers a user enters.

# EN: element {i}
core--vector--element = élément { $i }

# EN: a list of numbers is required
core--vector--refusal--list = une liste de nombres est requise

# EN: its length is given by `{length}`, which has no usable value
core--vector--refusal--no-length = sa longueur est donnée par `{ $length }`, qui n’a pas de valeur utilisable

# EN: {given} value{given||s} {given|was|were} given but `{length}` is {expected}
core--vector--refusal--wrong-length = { $given } { $given ->
        [one] valeur
       *[other] valeurs
    } { $given ->
        [one] a été saisie
       *[other] ont été saisies
    } alors que `{ $length }` vaut { $expected }

# EN: {element} ({x}): {what}
core--vector--refusal--element = { $element } ({ $x }){"\u202F"}: { $what }

# EN: value is outside the legal range ({range})
core--vector--refusal--out-of-range = la valeur est hors du domaine admis ({ $range })

# EN: {label} at {element} of {x} is outside the typical range {low}–{high} ({note})
core--vector--warning--atypical = la valeur { $x } de «{"\u202F"}{ $label }{"\u202F"}», { $element }, se situe hors de l’intervalle usuel { $low }–{ $high } ({ $note })

# EN: value is too close to {end}, which the legal range ({range}) excludes, to compute with: the critical values and limits computed from it cannot tell it from {end}; it must lie more than 2⁻⁵³ (about 1.1 × 10⁻¹⁶) from {end}
core--vector--refusal--near-excluded-end = la valeur est trop proche de { $end }, que le domaine admis ({ $range }) exclut, pour permettre un calcul{"\u202F"}: les valeurs critiques et les bornes qui en sont calculées ne la distinguent pas de { $end }{"\u202F"}; elle doit s’écarter de { $end } de plus de 2⁻⁵³ (environ 1,1 × 10⁻¹⁶)

# EN: {label} at {element} of {x} is not a whole number, although it counts whole units: the computation and the result use {x} as entered
core--vector--warning--count-not-whole = la valeur { $x } de «{"\u202F"}{ $label }{"\u202F"}», { $element }, n’est pas un nombre entier, alors qu’il s’agit d’un dénombrement{"\u202F"}: le calcul et le résultat utilisent { $x } tel quel
