## kernel.proportions-paired-mcnemar-exact: McNemar's exact conditional test on paired proportions: its description, schema, refusals, derived row, clauses and sentence.

# EN: Paired proportions, McNemar's exact test
kernel--proportions-paired-mcnemar-exact--title = Proportions appariées, test exact de McNemar

# EN: Compares a binary outcome measured twice on the same participants, or once on each of a matched pair, by the exact conditional McNemar test, with the power enumerated over the number of discordant pairs. The test for small paired designs; the sample size is the first that reaches the target power.
kernel--proportions-paired-mcnemar-exact--summary = Compare un critère binaire mesuré deux fois chez les mêmes participants, ou une fois chez chaque membre d’une paire appariée, par le test exact conditionnel de McNemar, la puissance étant obtenue par énumération sur le nombre de paires discordantes. Le test des petits plans appariés{"\u202F"}; l’effectif retenu est le premier qui atteint la puissance visée.

# EN: McNemar exact | paired proportions | matched pairs | exact test | discordant pairs | sign test | before-after
kernel--proportions-paired-mcnemar-exact--synonyms = McNemar exact | proportions appariées | paires appariées | test exact | paires discordantes | test des signes | avant-après

# EN: Two-sided spends α/2 on each tail with its own critical count (G*Power's first option). One-sided spends α on the tail in the direction of the anticipated shift — O'Brien's worked example.
kernel--proportions-paired-mcnemar-exact--param--tails--help = Le test bilatéral place α/2 dans chaque queue, chacune avec son propre effectif critique (la première option de G*Power). Le test unilatéral place tout α dans la queue du sens de la variation attendue — l’exemple traité par O’Brien.

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--proportions-paired-mcnemar-exact--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est bien défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: the exact McNemar test is enumerated up to {n_max} pair{n_max||s}; the normal-approximation method sizes designs of that order
kernel--proportions-paired-mcnemar-exact--refusal--pairs--limit = le test exact de McNemar est énuméré jusqu’à { $n_max } { $n_max ->
        [one] paire
       *[other] paires
    }{"\u202F"}; la méthode à approximation normale dimensionne les plans de cet ordre

# EN: Realised size of the exact test at this number of pairs
kernel--proportions-paired-mcnemar-exact--derived--actual_alpha = Taille réelle du test exact pour ce nombre de paires

# EN:  (realised size {a})
kernel--proportions-paired-mcnemar-exact--clause--realised = {" "}(taille réelle { $a })

# EN: A paired design requires {n} pair{n||s}{recruited} to detect a change of {d} in the proportion positive ({p01} of pairs shifting negative to positive against {p10} shifting positive to negative, {pi_d} discordant in all) with {power}% power at a {sided} significance level of {alpha}{realised}, by the exact McNemar test with the power enumerated over the number of discordant pairs; the sample size is the first at which that power reaches the target.
kernel--proportions-paired-mcnemar-exact--sentence = Un plan apparié requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour détecter une variation de { $d } de la proportion de positifs ({ $p01 } des paires passant de négatif à positif contre { $p10 } passant de positif à négatif, { $pi_d } de paires discordantes en tout) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }{ $realised }, par le test exact de McNemar, la puissance étant énumérée sur le nombre de paires discordantes{"\u202F"}; l’effectif retenu est le premier pour lequel cette puissance atteint la cible.

# EN: Proportion of discordant pairs (π_D)
kernel--proportions-paired-mcnemar-exact--param--p_discordant--label = Proportion de paires discordantes (π_D)

# EN: The proportion of pairs whose two responses differ — normal then abnormal, or abnormal then normal — which is all the pairs McNemar's test uses. The rest are concordant and contribute nothing.
kernel--proportions-paired-mcnemar-exact--param--p_discordant--help = La proportion de paires dont les deux réponses diffèrent — normal puis anormal, ou anormal puis normal —, c’est-à-dire toutes les paires qu’utilise le test de McNemar. Les autres sont concordantes et n’apportent rien.

# EN: Difference between the discordant proportions (p₀₁ − p₁₀)
kernel--proportions-paired-mcnemar-exact--param--difference--label = Différence entre les proportions discordantes (p₀₁ − p₁₀)

# EN: The proportion shifting from negative to positive minus the proportion shifting from positive to negative — equivalently the change in the overall proportion positive after treatment. Positive means more positives after. Its size cannot exceed the proportion of discordant pairs.
kernel--proportions-paired-mcnemar-exact--param--difference--help = La proportion de paires passant de négatif à positif moins celle passant de positif à négatif — c’est-à-dire la variation de la proportion globale de positifs après traitement. Une valeur positive signifie davantage de positifs après. Sa valeur absolue ne peut dépasser la proportion de paires discordantes.

# EN: Ratio of the discordant proportions (ψ = p₀₁ / p₁₀)
kernel--proportions-paired-mcnemar-exact--param--discordant_ratio--label = Rapport des proportions discordantes (ψ = p₀₁ / p₁₀)

# EN: Ruda's ψ, G*Power's odds ratio: how many times more pairs shift up than down. 1 is no effect.
kernel--proportions-paired-mcnemar-exact--param--discordant_ratio--help = Le ψ de Ruda, l’odds ratio de G*Power{"\u202F"}: combien de fois plus de paires passent vers le haut que vers le bas. 1 correspond à l’absence d’effet.

# EN: Sidedness of the equality test
kernel--proportions-paired-mcnemar-exact--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--proportions-paired-mcnemar-exact--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-paired-mcnemar-exact--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-paired-mcnemar-exact--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-paired-mcnemar-exact--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-paired-mcnemar-exact--group--effect--label = Taille de l’effet

# EN: The shift between the two discordant cells, as their difference or their ratio; the two are one quantity given the proportion of discordant pairs.
kernel--proportions-paired-mcnemar-exact--group--effect--help = L’écart entre les deux cases discordantes, sous forme de différence ou de rapport{"\u202F"}; les deux expriment une même grandeur une fois fixée la proportion de paires discordantes.

# EN: Difference p₀₁ − p₁₀
kernel--proportions-paired-mcnemar-exact--group--effect--variant--difference--label = Différence p₀₁ − p₁₀

# EN: The change in the marginal proportion — the clinical quantity.
kernel--proportions-paired-mcnemar-exact--group--effect--variant--difference--help = La variation de la proportion marginale — la grandeur clinique.

# EN: Ratio p₀₁ / p₁₀
kernel--proportions-paired-mcnemar-exact--group--effect--variant--ratio--label = Rapport p₀₁ / p₁₀

# EN: Ruda's ψ and G*Power's odds ratio; converted through π_D.
kernel--proportions-paired-mcnemar-exact--group--effect--variant--ratio--help = Le ψ de Ruda et l’odds ratio de G*Power{"\u202F"}; converti au moyen de π_D.

# EN: Pairs
kernel--proportions-paired-mcnemar-exact--axis--pairs--label = Paires

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-paired-mcnemar-exact--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is assessed once, so calendar time does not enter the power function.
kernel--proportions-paired-mcnemar-exact--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est évaluée une seule fois, si bien que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: at least one pair is required
kernel--proportions-paired-mcnemar-exact--refusal--pairs = il faut au moins une paire

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-paired-mcnemar-exact--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--proportions-paired-mcnemar-exact--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-paired-mcnemar-exact--clause--one_sided = unilatéral
