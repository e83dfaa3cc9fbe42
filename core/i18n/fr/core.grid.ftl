## core.grid: the sensitivity grid: what its cells report and why an axis or a grid is refused.

# EN: Power
core--grid--quantity--power = Puissance

# EN: Detectable effect
core--grid--quantity--detectable_effect = Effet détectable

# EN: not a parameter of this design
core--grid--refusal--not-a-parameter = ce n’est pas un paramètre de ce plan

# EN: a sensitivity grid runs over a numeric parameter
core--grid--refusal--not-numeric = une grille de sensibilité porte sur un paramètre numérique

# EN: an axis needs at least one value
core--grid--refusal--empty-axis = un axe doit comporter au moins une valeur

# EN: an axis takes at most {max} value{max||s}
core--grid--refusal--too-many-values = un axe comporte au plus { $max } { $max ->
        [one] valeur
       *[other] valeurs
    }

# EN: every value must be a finite number
core--grid--refusal--not-finite = chaque valeur doit être un nombre fini

# EN: the two axes must be different parameters
core--grid--refusal--same-axis = les deux axes doivent porter sur des paramètres différents

# EN: a grid holds at most {max} cell{max||s}; this one would hold {cells_wanted}
core--grid--refusal--too-many-cells = une grille comporte au plus { $max } { $max ->
        [one] cellule
       *[other] cellules
    }{"\u202F"}; celle-ci en compterait { $cells_wanted }
