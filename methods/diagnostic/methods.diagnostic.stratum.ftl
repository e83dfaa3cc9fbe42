## methods.diagnostic.stratum: what the diagnostic methods share about the stratum they size: the measure's words, the interval formulas and their refusals, the rows of the total to screen, the check of a value strictly between 0 and 1, and the refusals of a stratum's whole count for the exact test (methods.diagnostic.one_sample.refusal.stratum).

# EN: sensitivity
methods--diagnostic--stratum--name--sensitivity = sensibilité

# EN: specificity
methods--diagnostic--stratum--name--specificity = spécificité

# EN: diseased participants
methods--diagnostic--stratum--participants--diseased = participants malades

# EN: non-diseased participants
methods--diagnostic--stratum--participants--non_diseased = participants non malades

# EN: diseased participant{n||s}
methods--diagnostic--stratum--participants--diseased--counted = { $n ->
        [one] participant malade
       *[other] participants malades
    }

# EN: non-diseased participant{n||s}
methods--diagnostic--stratum--participants--non_diseased--counted = { $n ->
        [one] participant non malade
       *[other] participants non malades
    }

# EN: exact (Clopper–Pearson) interval
methods--diagnostic--stratum--interval--clopper_pearson = intervalle exact (de Clopper–Pearson)

# EN: Wilson score interval
methods--diagnostic--stratum--interval--wilson = intervalle du score de Wilson

# EN: Wilson score interval with continuity correction
methods--diagnostic--stratum--interval--wilson_cc = intervalle du score de Wilson avec correction de continuité

# EN: simple asymptotic interval
methods--diagnostic--stratum--interval--wald = intervalle asymptotique simple

# EN: simple asymptotic interval with continuity correction
methods--diagnostic--stratum--interval--wald_cc = intervalle asymptotique simple avec correction de continuité

# EN: must lie strictly between 0 and 1
methods--diagnostic--stratum--refusal--open_unit = doit être strictement compris entre 0 et 1

# EN: `{other}` is not one of the interval formulas
methods--diagnostic--stratum--refusal--interval = `{ $other }` ne fait pas partie des formules d’intervalle

# EN: the continuity-corrected score limits are not real numbers for an anticipated value of {p} on {n} participant{n||s} at a level of {alpha}; a larger stratum or another interval formula gives a width
methods--diagnostic--stratum--refusal--wilson_cc = les bornes du score corrigées pour la continuité ne sont pas des nombres réels pour une valeur attendue de { $p } sur { $n } { $n ->
        [one] participant
       *[other] participants
    } au seuil de { $alpha }{"\u202F"}; une strate plus grande ou une autre formule d’intervalle donne une largeur

# EN: Participants to screen for the stratum to reach its count (count ÷ share)
methods--diagnostic--stratum--derived--participants_screened = Participants à dépister pour que la strate atteigne son effectif (effectif ÷ part)

# EN: Non-diseased participants expected among those screened
methods--diagnostic--stratum--derived--other_stratum--non_diseased = Participants non malades attendus parmi les dépistés

# EN: Diseased participants expected among those screened
methods--diagnostic--stratum--derived--other_stratum--diseased = Participants malades attendus parmi les dépistés

# EN: at least one participant in the stratum is required
methods--diagnostic--one_sample--refusal--stratum--none = il faut au moins un participant dans la strate

# EN: the exact test is enumerated up to {n_max} in the stratum; the normal approximation sizes designs of that order
methods--diagnostic--one_sample--refusal--stratum--too_large = le test exact est énuméré jusqu’à { $n_max } participants dans la strate{"\u202F"}; l’approximation normale dimensionne les plans de cet ordre
