## methods.variances: what the variance family's methods share: the refusal of power by the designs that only estimate, the checks of the analysis settings of a variance ratio and the tolerance clause.

# EN: this design estimates {what} and runs no hypothesis test to have power; solve for precision
methods--variances--no_test--refusal--power = ce plan estime { $what } et ne comporte aucun test d’hypothèse dont on puisse calculer la puissance{"\u202F"}; choisissez la précision comme cible de calcul

# EN: the effect here is the variance reduction, which already treats a smaller variability as the better one; with the direction set to 'lower is better' the frame would test the opposite tail. Choose 'higher is better'
methods--variances--direction_check--refusal--direction = l’effet est ici la réduction de variance, qui tient déjà la variabilité la plus faible pour la meilleure{"\u202F"}; avec le sens «{"\u202F"}Plus faible, meilleur{"\u202F"}», le cadre testerait la queue opposée. Choisir «{"\u202F"}Plus élevé, meilleur{"\u202F"}»

# EN: an equivalence margin of one (no difference in variability allowed) cannot be met at any size; enter the upper limit PASS calls RU, above one
methods--variances--direction_check--refusal--margin = une marge d’équivalence égale à un (aucune différence de variabilité admise) ne peut être atteinte à aucun effectif{"\u202F"}; saisir la borne supérieure que PASS appelle RU, supérieure à un

# EN: , against the {allowed} at most asked for
methods--variances--tolerance--clause--asked = , pour un maximum demandé de { $allowed }

# EN: a proportion covered of {p} is so close to 0 that 1 − P rounds to 1, and no quantile of the interval can be computed
methods--variances--tolerance--refusal--population_coverage--near_zero = une proportion couverte de { $p } est si proche de 0 que 1 − P est arrondi à 1{"\u202F"}: aucun quantile de l’intervalle ne peut être calculé

# EN: P + δ = {sum} is so close to 1 that its quantiles cannot be computed
methods--variances--tolerance--refusal--coverage_margin--near_one = P + δ = { $sum } est si proche de 1 que ses quantiles ne peuvent pas être calculés

# EN: the capability index {name}
methods--variances--capability--refusal--power--what = l’indice de capabilité { $name }

# EN: a capability index is positive
methods--variances--capability--refusal--index = un indice de capabilité est strictement positif

# EN: a capability index needs at least two measurements
methods--variances--capability--refusal--participants = un indice de capabilité demande au moins deux mesures

# EN: Lower confidence limit for {name} at this size
methods--variances--capability--derived--interval_lower = Borne inférieure de l’intervalle de confiance de { $name } à cet effectif

# EN: Upper confidence limit for {name} at this size
methods--variances--capability--derived--interval_upper = Borne supérieure de l’intervalle de confiance de { $name } à cet effectif

# EN: Width of the confidence interval for {name} at this size
methods--variances--capability--derived--interval_width_actual = Largeur de l’intervalle de confiance de { $name } à cet effectif

# EN: A capability study requires {n} measurement{n||s} for the two-sided {level}% confidence interval for {name} — anticipated at {estimate} — to be no wider than {width}, computed {route} (Mathews, 2010; PASS chapter {chapter}).
methods--variances--capability--sentence = Une étude de capabilité demande { $n } { $n ->
        [one] mesure
       *[other] mesures
    } pour que l’intervalle de confiance bilatéral à { $level }{"\u202F"}% de { $name } — attendu à { $estimate } — ne soit pas plus large que { $width }, calculé { $route } (Mathews, 2010{"\u202F"}; PASS, chapitre { $chapter }).
