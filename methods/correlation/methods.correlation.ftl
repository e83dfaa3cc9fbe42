## methods.correlation: what the correlation methods share about a correlation.

# EN: a correlation must lie strictly between −1 and 1; got {r}
methods--correlation--check_correlation--refusal = un coefficient de corrélation doit être strictement compris entre −1 et 1{"\u202F"}; valeur fournie{"\u202F"}: { $r }

# EN: a coefficient alpha must lie below 1 (and above −1); got {a}
methods--correlation--check_alpha--refusal = un coefficient alpha doit être inférieur à 1 (et supérieur à −1){"\u202F"}; valeur fournie{"\u202F"}: { $a }

# EN: `{other}` is not one of Steiger's tests
methods--correlation--pooled_of--refusal = `{ $other }` n’est pas l’un des tests de Steiger

# EN: the reference {rho0} plus the difference is {rho1}, which is not a correlation
methods--correlation--rank--refusal--difference = la référence { $rho0 } augmentée de la différence donne { $rho1 }, qui n’est pas un coefficient de corrélation

# EN: at least {n} pair{n||s} are needed for Virevi and Wright's variance of {name} to be defined
methods--correlation--rank--refusal--participants = il faut au moins { $n } { $n ->
        [one] paire
       *[other] paires
    } pour que la variance de Virevi et Wright du { $name } soit définie

# EN: Standard error of Fisher's z at the anticipated coefficient (Virevi and Wright: √({formula}))
methods--correlation--rank--derived--z_standard_error = Erreur type du z de Fisher au coefficient attendu (Virevi et Wright{"\u202F"}: √({ $formula }))

# EN: Half the width of the {level}% confidence interval at this size
methods--correlation--rank--derived--half_width_at_size = Demi-largeur de l’intervalle de confiance à { $level }{"\u202F"}% à cet effectif

# EN:  ({r} recruited after dropout inflation)
methods--correlation--rank--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
methods--correlation--rank--clause--sided--two_sided = bilatéral

# EN: one-sided
methods--correlation--rank--clause--sided--one_sided = unilatéral

# EN: A single-group study requires {n} pair{n||s}{recruited} to estimate a {name} of about {coefficient} to within ±{half_width} — half the width of the two-sided {level}% confidence interval by Virevi and Wright's Fisher-z approximation.
methods--correlation--rank--sentence--precision = Une étude à un seul groupe requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour estimer un { $name } d’environ { $coefficient } à ±{ $half_width } près — la demi-largeur de l’intervalle de confiance bilatéral à { $level }{"\u202F"}% par l’approximation de Virevi et Wright sur le z de Fisher.

# EN: A single-group study requires {n} pair{n||s}{recruited} to detect a {name} of {coefficient} against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}, by a z-test on Fisher's z with Virevi and Wright's variance — an approximation whose power is otherwise found by simulation.
methods--correlation--rank--sentence--power = Une étude à un seul groupe requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour détecter un { $name } de { $coefficient } face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par un test z sur le z de Fisher avec la variance de Virevi et Wright — une approximation dont la puissance s’obtient autrement par simulation.
