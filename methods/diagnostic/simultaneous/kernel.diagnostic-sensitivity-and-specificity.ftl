## kernel.diagnostic-sensitivity-and-specificity: one diagnostic test's sensitivity and specificity sized together on one screened total, by the exact binomial test or the normal approximation on each stratum, or to the half-width of both intervals: its description, schema, refusals, derived rows and sentences.

# EN: Sensitivity and specificity of one diagnostic test, sized together
kernel--diagnostic-sensitivity-and-specificity--title = Sensibilité et spécificité d’un test diagnostique, dimensionnées ensemble

# EN: Sizes the total to screen in a prospective diagnostic accuracy study so that both the sensitivity's test on the diseased and the specificity's on the non-diseased reach the target — the larger of the two strata's needs through the prevalence, the smaller of the two powers reported — and, under the Precision target, so that both confidence intervals are within the width asked (PASS 270 and 273).
kernel--diagnostic-sensitivity-and-specificity--summary = Dimensionne le nombre total de participants à dépister dans une étude prospective de performance diagnostique pour que le test de la sensibilité chez les malades et celui de la spécificité chez les non-malades atteignent tous deux la cible — le plus grand des besoins des deux strates au travers de la prévalence, la plus petite des deux puissances étant rapportée — et, sous la cible de précision, pour que les deux intervalles de confiance tiennent dans la largeur demandée (PASS 270 et 273).

# EN: sensitivity and specificity | prospective diagnostic study | whole table | screening | prevalence | Li and Fine
kernel--diagnostic-sensitivity-and-specificity--synonyms = sensibilité et spécificité | étude diagnostique prospective | tableau complet | dépistage | prévalence | Li et Fine

# EN: Null sensitivity (Se₀)
kernel--diagnostic-sensitivity-and-specificity--param--sensitivity_null--label = Sensibilité sous l’hypothèse nulle (Se₀)

# EN: The sensitivity the test must be shown to differ from.
kernel--diagnostic-sensitivity-and-specificity--param--sensitivity_null--help = La sensibilité dont le test doit être montré différent.

# EN: Anticipated sensitivity (Se₁)
kernel--diagnostic-sensitivity-and-specificity--param--sensitivity--label = Sensibilité attendue (Se₁)

# EN: The sensitivity the test is expected to have.
kernel--diagnostic-sensitivity-and-specificity--param--sensitivity--help = La sensibilité que le test devrait avoir.

# EN: Null specificity (Sp₀)
kernel--diagnostic-sensitivity-and-specificity--param--specificity_null--label = Spécificité sous l’hypothèse nulle (Sp₀)

# EN: The specificity the test must be shown to differ from.
kernel--diagnostic-sensitivity-and-specificity--param--specificity_null--help = La spécificité dont le test doit être montré différent.

# EN: Anticipated specificity (Sp₁)
kernel--diagnostic-sensitivity-and-specificity--param--specificity--label = Spécificité attendue (Sp₁)

# EN: The specificity the test is expected to have.
kernel--diagnostic-sensitivity-and-specificity--param--specificity--help = La spécificité que le test devrait avoir.

# EN: Disease prevalence among those screened
kernel--diagnostic-sensitivity-and-specificity--param--prevalence--label = Prévalence de la maladie parmi les participants dépistés

# EN: In a prospective study every participant is tested and the diseased are found afterwards, so the stratum the design needs is reached only by screening its count divided by the prevalence — the total is a derived row. Leave blank for a case–control design that recruits the stratum directly.
kernel--diagnostic-sensitivity-and-specificity--param--prevalence--help = Dans une étude prospective, chaque participant passe le test et les malades ne sont identifiés qu’ensuite{"\u202F"}: la strate dont le plan a besoin n’est atteinte qu’en dépistant son effectif divisé par la prévalence — le total figure en ligne dérivée. Laisser vide pour un plan cas–témoins qui recrute directement la strate.

# EN: Test
kernel--diagnostic-sensitivity-and-specificity--param--test--label = Test

# EN: The exact binomial test on each stratum (PASS 270 after Li & Fine 2004), or the normal approximation.
kernel--diagnostic-sensitivity-and-specificity--param--test--help = Le test binomial exact sur chaque strate (PASS 270, d’après Li et Fine 2004), ou l’approximation normale.

# EN: Exact binomial test
kernel--diagnostic-sensitivity-and-specificity--param--test--option--exact--label = Test binomial exact

# EN: PASS chapter 270.
kernel--diagnostic-sensitivity-and-specificity--param--test--option--exact--help = PASS, chapitre 270.

# EN: Normal approximation
kernel--diagnostic-sensitivity-and-specificity--param--test--option--normal--label = Approximation normale

# EN: Obuchowski 1998; Machin 2018 eq. 21.15.
kernel--diagnostic-sensitivity-and-specificity--param--test--option--normal--help = Obuchowski 1998{"\u202F"}; Machin 2018, éq. 21.15.

# EN: Sidedness of the test
kernel--diagnostic-sensitivity-and-specificity--param--tails--label = Latéralité du test

# EN: Two-sided splits alpha over both tails of each binomial; one-sided puts it in the tail of the anticipated direction.
kernel--diagnostic-sensitivity-and-specificity--param--tails--help = Le test bilatéral répartit alpha entre les deux queues de chaque loi binomiale{"\u202F"}; le test unilatéral le place dans la queue du sens attendu.

# EN: Two-sided
kernel--diagnostic-sensitivity-and-specificity--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-sensitivity-and-specificity--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-sensitivity-and-specificity--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-sensitivity-and-specificity--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Confidence interval formula (Precision target)
kernel--diagnostic-sensitivity-and-specificity--param--interval--label = Formule de l’intervalle de confiance (cible de précision)

# EN: The interval whose width the Precision target holds, at the anticipated value: PASS chapter 271's five, Newcombe's (1998) comparison behind them. The exact interval is the usual choice for a sensitivity near one.
kernel--diagnostic-sensitivity-and-specificity--param--interval--help = L’intervalle dont la cible de précision fixe la largeur, à la valeur attendue{"\u202F"}: les cinq du chapitre 271 de PASS, d’après la comparaison de Newcombe (1998). L’intervalle exact est le choix habituel pour une sensibilité proche de un.

# EN: Exact (Clopper–Pearson)
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--clopper_pearson--label = Exact (Clopper–Pearson)

# EN: Inverts the binomial distribution; never below the nominal level.
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--clopper_pearson--help = Inverse la loi binomiale{"\u202F"}; jamais en dessous du niveau nominal.

# EN: Score (Wilson)
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wilson--label = Score (Wilson)

# EN: Inverts the score test; not centred on the estimate.
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wilson--help = Inverse le test du score{"\u202F"}; non centré sur l’estimation.

# EN: Score with continuity correction
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wilson_cc--label = Score avec correction de continuité

# EN: Wilson's, corrected.
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wilson_cc--help = Celui de Wilson, corrigé.

# EN: Simple asymptotic
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wald--label = Asymptotique simple

# EN: The estimate ± z times its standard error.
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wald--help = L’estimation ± z fois son erreur type.

# EN: Simple asymptotic with continuity correction
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wald_cc--label = Asymptotique simple avec correction de continuité

# EN: The Wald interval, corrected by 1/(2n).
kernel--diagnostic-sensitivity-and-specificity--param--interval--option--wald_cc--help = L’intervalle de Wald, corrigé de 1/(2n).

# EN: Half-width to hold for both intervals
kernel--diagnostic-sensitivity-and-specificity--param--half_width_target--label = Demi-largeur que les deux intervalles doivent respecter

# EN: Half the width each confidence interval may reach at its anticipated value — PASS 273's width is twice this. Used when solving for precision; ignored for every other target.
kernel--diagnostic-sensitivity-and-specificity--param--half_width_target--help = La moitié de la largeur que chaque intervalle de confiance peut atteindre à sa valeur attendue — la largeur de PASS 273 en est le double. Utilisée pour la cible de précision{"\u202F"}; ignorée pour toute autre cible.

# EN: Participants screened (both strata together)
kernel--diagnostic-sensitivity-and-specificity--axis--participants--label = Participants dépistés (les deux strates ensemble)

# EN: Two effects are sized here, the sensitivity's and the specificity's; size each on its own method to find the smallest it can detect.
kernel--diagnostic-sensitivity-and-specificity--target--detectable_effect--reason = Deux effets sont dimensionnés ici, celui de la sensibilité et celui de la spécificité{"\u202F"}; dimensionnez chacun avec sa propre méthode pour trouver le plus petit qu’il peut détecter.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-sensitivity-and-specificity--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is tested once, so calendar time does not enter the power function.
kernel--diagnostic-sensitivity-and-specificity--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant passe le test une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: must be a proportion
kernel--diagnostic-sensitivity-and-specificity--refusal--proportion = doit être une proportion

# EN: at least one participant is required
kernel--diagnostic-sensitivity-and-specificity--refusal--participants = il faut au moins un participant

# EN: `{other}` is not one of the tests
kernel--diagnostic-sensitivity-and-specificity--refusal--test = `{ $other }` ne fait pas partie des tests

# EN: an interval for a {name} of {p} has no width to size
kernel--diagnostic-sensitivity-and-specificity--refusal--no_width = un intervalle pour une { $name } de { $p } n’a pas de largeur à dimensionner

# EN: Diseased participants among those screened (⌊N × prevalence⌋)
kernel--diagnostic-sensitivity-and-specificity--derived--diseased = Participants malades parmi les dépistés (⌊N × prévalence⌋)

# EN: Non-diseased participants among those screened
kernel--diagnostic-sensitivity-and-specificity--derived--non_diseased = Participants non malades parmi les dépistés

# EN: Power of the sensitivity's test on the diseased
kernel--diagnostic-sensitivity-and-specificity--derived--power_sensitivity = Puissance du test de la sensibilité chez les malades

# EN: Power of the specificity's test on the non-diseased
kernel--diagnostic-sensitivity-and-specificity--derived--power_specificity = Puissance du test de la spécificité chez les non-malades

# EN: Half-width of the sensitivity's interval on the diseased
kernel--diagnostic-sensitivity-and-specificity--derived--half_width_sensitivity = Demi-largeur de l’intervalle de la sensibilité chez les malades

# EN: Half-width of the specificity's interval on the non-diseased
kernel--diagnostic-sensitivity-and-specificity--derived--half_width_specificity = Demi-largeur de l’intervalle de la spécificité chez les non-malades

# EN:  ({r} recruited after dropout inflation)
kernel--diagnostic-sensitivity-and-specificity--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  — {diseased} diseased and {non_diseased} non-diseased at a prevalence of {prevalence}
kernel--diagnostic-sensitivity-and-specificity--clause--strata = {" "}— { $diseased } { $diseased ->
        [one] malade
       *[other] malades
    } et { $non_diseased } { $non_diseased ->
        [one] non-malade
       *[other] non-malades
    } à une prévalence de { $prevalence }

# EN: the specificity's interval binding
kernel--diagnostic-sensitivity-and-specificity--clause--binding--interval_specificity = l’intervalle de la spécificité étant déterminant

# EN: the sensitivity's interval binding
kernel--diagnostic-sensitivity-and-specificity--clause--binding--interval_sensitivity = l’intervalle de la sensibilité étant déterminant

# EN: , the sensitivity's test binding (the specificity's power is {power})
kernel--diagnostic-sensitivity-and-specificity--clause--binding--test_sensitivity = , le test de la sensibilité étant déterminant (la puissance de celui de la spécificité est de { $power })

# EN: , the specificity's test binding (the sensitivity's power is {power})
kernel--diagnostic-sensitivity-and-specificity--clause--binding--test_specificity = , le test de la spécificité étant déterminant (la puissance de celui de la sensibilité est de { $power })

# EN: one-sided
kernel--diagnostic-sensitivity-and-specificity--clause--sided--one = unilatéral

# EN: two-sided
kernel--diagnostic-sensitivity-and-specificity--clause--sided--two = bilatéral

# EN: normal approximation
kernel--diagnostic-sensitivity-and-specificity--clause--test--normal = approximation normale

# EN: exact binomial test
kernel--diagnostic-sensitivity-and-specificity--clause--test--exact = test binomial exact

# EN: Estimating a sensitivity of {sensitivity} and a specificity of {specificity} each to within ±{half_width} by a two-sided {level}% {interval} requires screening {n} participant{n||s}{recruited}{strata}, {binding} (PASS chapter 273).
kernel--diagnostic-sensitivity-and-specificity--sentence--precision = Estimer une sensibilité de { $sensitivity } et une spécificité de { $specificity }, chacune à ±{ $half_width } près, par un { $interval } bilatéral à { $level }{"\u202F"}% requiert de dépister { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $strata }, { $binding } (PASS, chapitre 273).

# EN: Showing that the test's sensitivity of {sensitivity} differs from {sensitivity_null} and its specificity of {specificity} from {specificity_null} with at least {power}% power for each at a {sided} significance level of {alpha} by the {test} on each stratum requires screening {n} participant{n||s}{recruited}{strata}{binding} (PASS chapter 270).
kernel--diagnostic-sensitivity-and-specificity--sentence--power = Montrer que la sensibilité du test, de { $sensitivity }, diffère de { $sensitivity_null } et sa spécificité, de { $specificity }, de { $specificity_null }, avec une puissance d’au moins { $power }{"\u202F"}% pour chacune à un seuil de signification { $sided } de { $alpha } par le { $test } sur chaque strate requiert de dépister { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $strata }{ $binding } (PASS, chapitre 270).

# EN: diseased
kernel--diagnostic-sensitivity-and-specificity--clause--stratum--diseased = malades

# EN: non-diseased
kernel--diagnostic-sensitivity-and-specificity--clause--stratum--non_diseased = non-malades

# EN: the {stratum} stratum holds {count} of the participants screened, beyond the {n_max} the exact test is enumerated for in a stratum; the normal approximation sizes designs of that order
kernel--diagnostic-sensitivity-and-specificity--refusal--stratum_beyond = la strate des { $stratum } compte { $count } des participants dépistés, au-delà des { $n_max } pour lesquels le test exact est énuméré dans une strate{"\u202F"}; l’approximation normale convient pour dimensionner des études de cet ordre
