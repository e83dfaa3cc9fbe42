## core.value: refusals of entered values, and the words that show a yes/no value.

# EN: a list of {n} element{n||s} is longer than the {max} element{max||s} a list may hold
core--value--refusal--vector-too-long = une liste de { $n } { $n ->
        [one] élément
       *[other] éléments
    } dépasse le maximum de { $max } { $max ->
        [one] élément
       *[other] éléments
    } autorisé

# EN: a choice id is required
core--value--refusal--choice = un identifiant d’option est requis

# EN: `{choice}` is not one of the options
core--value--refusal--not-an-option = `{ $choice }` ne fait pas partie des options proposées

# EN: `{choice}` is not one of the options; did you mean `{near}`?
core--value--refusal--not-an-option-near = `{ $choice }` ne fait pas partie des options proposées{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: a boolean is required
core--value--refusal--boolean = une valeur booléenne (oui ou non) est requise

# EN: a numeric value is required
core--value--refusal--numeric = une valeur numérique est requise

# EN: unknown unit `{unit}`
core--value--refusal--unknown-unit = unité `{ $unit }` inconnue

# EN: value must be a finite number
core--value--refusal--not-finite = la valeur doit être un nombre fini

# EN: value {x} is outside the legal range ({range})
core--value--refusal--out-of-range = la valeur { $x } est hors du domaine admis ({ $range })

# EN: the value {value} cannot be used: with the other values entered, it gives no “{quantity}”
core--value--refusal--entry-unusable = la valeur { $value } est inutilisable{"\u202F"}: avec les autres valeurs saisies, elle ne donne aucune valeur de «{"\u202F"}{ $quantity }{"\u202F"}»

# EN: the values entered as “{variant}” give no “{quantity}”
core--value--refusal--entries-unusable = les valeurs saisies pour «{"\u202F"}{ $variant }{"\u202F"}» ne donnent aucune valeur de «{"\u202F"}{ $quantity }{"\u202F"}»

# EN: the computation cannot keep the value {value} beside the other values entered: it would read it as {back}
core--value--refusal--entry-lost = le calcul ne peut pas conserver la valeur { $value } à côté des autres valeurs saisies{"\u202F"}: il la lirait comme { $back }

# EN: the computation cannot keep the value {value} beside the other values entered
core--value--refusal--entry-lost--unreadable = le calcul ne peut pas conserver la valeur { $value } à côté des autres valeurs saisies

# EN: beside the value {value}, the computation cannot keep “{lost}” at {lost_value}: it would read it as {back}
core--value--refusal--entry-lost-beside = à côté de la valeur { $value }, le calcul ne peut pas conserver «{"\u202F"}{ $lost }{"\u202F"}» à { $lost_value }{"\u202F"}: il la lirait comme { $back }

# EN: beside the value {value}, the computation cannot keep “{lost}” at {lost_value}
core--value--refusal--entry-lost-beside--unreadable = à côté de la valeur { $value }, le calcul ne peut pas conserver «{"\u202F"}{ $lost }{"\u202F"}» à { $lost_value }

# EN: {label} of {x} is outside the typical range {low}–{high} ({note})
core--value--warning--atypical = la valeur { $x } de «{"\u202F"}{ $label }{"\u202F"}» se situe hors de l’intervalle usuel { $low }–{ $high } ({ $note })

# EN: yes
core--value--yes = oui

# EN: no
core--value--no = non

# EN: the value entered as `{id}` names no parameter of this design and is not used; did you mean `{near}`?
core--value--warning--unknown-id-near = la valeur saisie sous `{ $id }` ne correspond à aucun paramètre de ce plan et n’est pas utilisée{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: the value entered as `{id}` names no parameter of this design and is not used
core--value--warning--unknown-id = la valeur saisie sous `{ $id }` ne correspond à aucun paramètre de ce plan et n’est pas utilisée

# EN: the unit entered for `{id}` names no parameter of this design and is not used; did you mean `{near}`?
core--value--warning--unknown-unit-near = l’unité saisie pour `{ $id }` ne correspond à aucun paramètre de ce plan et n’est pas utilisée{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: the unit entered for `{id}` names no parameter of this design and is not used
core--value--warning--unknown-unit = l’unité saisie pour `{ $id }` ne correspond à aucun paramètre de ce plan et n’est pas utilisée

# EN: the variant chosen for `{id}` names no parameterisation group of this design and is not used; did you mean `{near}`?
core--value--warning--unknown-group-near = la variante choisie pour `{ $id }` ne correspond à aucun groupe de paramétrage de ce plan et n’est pas utilisée{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: the variant chosen for `{id}` names no parameterisation group of this design and is not used
core--value--warning--unknown-group = la variante choisie pour `{ $id }` ne correspond à aucun groupe de paramétrage de ce plan et n’est pas utilisée

# EN: {count} more entered {count|id names|ids name} no parameter or group of this design
core--value--warning--unknown-more = { $count } { $count ->
        [one] autre identifiant saisi ne correspond
       *[other] autres identifiants saisis ne correspondent
    } à aucun paramètre ni groupe de ce plan

# EN: value {x} is too close to zero to compute with: its magnitude must be 0 or at least {least}
core--value--refusal--subnormal = la valeur { $x } est trop proche de zéro pour permettre un calcul{"\u202F"}: sa valeur absolue doit être nulle ou au moins égale à { $least }

# EN: value {x} is more than the largest size an axis can hold ({max})
core--value--refusal--size-too-large = la valeur { $x } dépasse la plus grande taille qu’un axe puisse contenir ({ $max })

# EN: value {x} is too close to {end}, which the legal range ({range}) excludes, to compute with: the critical values and limits computed from it cannot tell it from {end}; it must lie more than 2⁻⁵³ (about 1.1 × 10⁻¹⁶) from {end}
core--value--refusal--near-excluded-end = la valeur { $x } est trop proche de { $end }, que le domaine admis ({ $range }) exclut, pour permettre un calcul{"\u202F"}: les valeurs critiques et les bornes qui en sont calculées ne la distinguent pas de { $end }{"\u202F"}; elle doit s’écarter de { $end } de plus de 2⁻⁵³ (environ 1,1 × 10⁻¹⁶)

# EN: value {x} is beyond the whole numbers held exactly: its magnitude must be at most {max}
core--value--refusal--count-too-large = la valeur { $x } dépasse les nombres entiers représentés exactement{"\u202F"}: sa valeur absolue doit être au plus égale à { $max }

# EN: value {x} is not a whole number
core--value--refusal--not-whole = la valeur { $x } n’est pas un nombre entier

# EN: {label} of {x} is not a whole number: the computation uses {x} as entered, while the counts the result states are rounded up to {n}
core--value--warning--size-not-whole = la valeur { $x } de «{"\u202F"}{ $label }{"\u202F"}» n’est pas un nombre entier{"\u202F"}: le calcul utilise { $x } tel quel, tandis que les effectifs indiqués dans le résultat sont arrondis à l’entier supérieur, { $n }

# EN: {label} of {x} is not a whole number, although it counts whole units: the computation and the result use {x} as entered
core--value--warning--count-not-whole = la valeur { $x } de «{"\u202F"}{ $label }{"\u202F"}» n’est pas un nombre entier, alors qu’il s’agit d’un dénombrement{"\u202F"}: le calcul et le résultat utilisent { $x } tel quel

# EN: {reason}; the unit `{unit}` was given under `{id}`, which names no parameter, and was not applied
core--value--refusal--unit-under-unknown-id = { $reason }{"\u202F"}; l’unité `{ $unit }` a été indiquée sous `{ $id }`, qui ne correspond à aucun paramètre, et n’a pas été appliquée
