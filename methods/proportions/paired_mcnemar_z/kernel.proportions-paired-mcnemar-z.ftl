## kernel.proportions-paired-mcnemar-z: McNemar's test on paired proportions sized by the normal approximation: its description, schema, refusal, clauses and sentences.

# EN: Paired proportions, McNemar's test (normal approximation)
kernel--proportions-paired-mcnemar-z--title = Proportions appariées, test de McNemar (approximation normale)

# EN: Compares a binary outcome measured twice on the same participants, or once on each of a matched pair, by McNemar's test on the discordant pairs, sized by Ruda's normal approximation. Before–after laboratory shifts and binary crossover outcomes.
kernel--proportions-paired-mcnemar-z--summary = Compare un critère binaire mesuré deux fois chez les mêmes participants, ou une fois chez chaque membre d’une paire appariée, par le test de McNemar sur les paires discordantes, dimensionné par l’approximation normale de Ruda. Changements de statut biologique avant–après et critères binaires d’essais croisés.

# EN: McNemar | paired proportions | matched pairs | before-after | pre-post | categorical shift | discordant pairs | dependent proportions
kernel--proportions-paired-mcnemar-z--synonyms = McNemar | proportions appariées | paires appariées | avant-après | pré-post | changement de catégorie | paires discordantes | proportions dépendantes

# EN: Proportion of discordant pairs (π_D)
kernel--proportions-paired-mcnemar-z--param--p_discordant--label = Proportion de paires discordantes (π_D)

# EN: The proportion of pairs whose two responses differ — normal then abnormal, or abnormal then normal — which is all the pairs McNemar's test uses. The rest are concordant and contribute nothing.
kernel--proportions-paired-mcnemar-z--param--p_discordant--help = La proportion de paires dont les deux réponses diffèrent — normal puis anormal, ou anormal puis normal —, c’est-à-dire toutes les paires qu’utilise le test de McNemar. Les autres sont concordantes et n’apportent rien.

# EN: Difference between the discordant proportions (p₀₁ − p₁₀)
kernel--proportions-paired-mcnemar-z--param--difference--label = Différence entre les proportions discordantes (p₀₁ − p₁₀)

# EN: The proportion shifting from negative to positive minus the proportion shifting from positive to negative — equivalently the change in the overall proportion positive after treatment. Positive means more positives after. Its size cannot exceed the proportion of discordant pairs.
kernel--proportions-paired-mcnemar-z--param--difference--help = La proportion de paires passant de négatif à positif moins celle passant de positif à négatif — c’est-à-dire la variation de la proportion globale de positifs après traitement. Une valeur positive signifie davantage de positifs après. Sa valeur absolue ne peut dépasser la proportion de paires discordantes.

# EN: Ratio of the discordant proportions (ψ = p₀₁ / p₁₀)
kernel--proportions-paired-mcnemar-z--param--discordant_ratio--label = Rapport des proportions discordantes (ψ = p₀₁ / p₁₀)

# EN: Ruda's ψ, G*Power's odds ratio: how many times more pairs shift up than down. 1 is no effect.
kernel--proportions-paired-mcnemar-z--param--discordant_ratio--help = Le ψ de Ruda, l’odds ratio de G*Power{"\u202F"}: combien de fois plus de paires passent vers le haut que vers le bas. 1 correspond à l’absence d’effet.

# EN: Sidedness of the equality test
kernel--proportions-paired-mcnemar-z--param--tails--label = Latéralité du test d’égalité

# EN: Ruda's test is two-sided; one-sided spends alpha on the tail in the direction of the anticipated shift.
kernel--proportions-paired-mcnemar-z--param--tails--help = Le test de Ruda est bilatéral{"\u202F"}; le test unilatéral place tout l’alpha dans la queue du sens de la variation attendue.

# EN: Two-sided
kernel--proportions-paired-mcnemar-z--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-paired-mcnemar-z--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-paired-mcnemar-z--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-paired-mcnemar-z--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-paired-mcnemar-z--group--effect--label = Taille de l’effet

# EN: The shift between the two discordant cells, as their difference or their ratio; the two are one quantity given the proportion of discordant pairs.
kernel--proportions-paired-mcnemar-z--group--effect--help = L’écart entre les deux cases discordantes, sous forme de différence ou de rapport{"\u202F"}; les deux expriment une même grandeur une fois fixée la proportion de paires discordantes.

# EN: Difference p₀₁ − p₁₀
kernel--proportions-paired-mcnemar-z--group--effect--variant--difference--label = Différence p₀₁ − p₁₀

# EN: The change in the marginal proportion — the clinical quantity.
kernel--proportions-paired-mcnemar-z--group--effect--variant--difference--help = La variation de la proportion marginale — la grandeur clinique.

# EN: Ratio p₀₁ / p₁₀
kernel--proportions-paired-mcnemar-z--group--effect--variant--ratio--label = Rapport p₀₁ / p₁₀

# EN: Ruda's ψ and G*Power's odds ratio; converted through π_D.
kernel--proportions-paired-mcnemar-z--group--effect--variant--ratio--help = Le ψ de Ruda et l’odds ratio de G*Power{"\u202F"}; converti au moyen de π_D.

# EN: Pairs
kernel--proportions-paired-mcnemar-z--axis--pairs--label = Paires

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-paired-mcnemar-z--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is assessed once, so calendar time does not enter the power function.
kernel--proportions-paired-mcnemar-z--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est évaluée une seule fois, si bien que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: at least one pair is required
kernel--proportions-paired-mcnemar-z--refusal--pairs = il faut au moins une paire

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-paired-mcnemar-z--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--proportions-paired-mcnemar-z--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-paired-mcnemar-z--clause--one_sided = unilatéral

# EN: A paired design requires {n} pair{n||s}{recruited} to estimate a change of about {d} in the proportion positive ({pi_d} of pairs discordant) to within ±{half_width} — half the width of the two-sided {confidence}% Wald interval for a difference of paired proportions, taken at those anticipated values (PASS chapter 102, after Fleiss, Levin and Paik). It is not the interval McNemar's test inverts.
kernel--proportions-paired-mcnemar-z--sentence--precision = Un plan apparié requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour estimer une variation d’environ { $d } de la proportion de positifs ({ $pi_d } de paires discordantes) à ±{ $half_width } près — la demi-largeur de l’intervalle de Wald bilatéral à { $confidence }{"\u202F"}% pour une différence de proportions appariées, prise aux valeurs anticipées (PASS, chapitre 102, d’après Fleiss, Levin et Paik). Ce n’est pas l’intervalle qu’inverse le test de McNemar.

# EN: A paired design requires {n} pair{n||s}{recruited} to detect a change of {d} in the proportion positive ({p01} of pairs shifting negative to positive against {p10} shifting positive to negative, {pi_d} discordant in all) with {power}% power at a {sided} significance level of {alpha}, by McNemar's test on the discordant pairs sized by the normal approximation of Ruda, Vodi, Vazu and Zodovazozo (Equation 6.5).
kernel--proportions-paired-mcnemar-z--sentence = Un plan apparié requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour détecter une variation de { $d } de la proportion de positifs ({ $p01 } des paires passant de négatif à positif contre { $p10 } passant de positif à négatif, { $pi_d } de paires discordantes en tout) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test de McNemar sur les paires discordantes dimensionné par l’approximation normale de Ruda, Vodi, Vazu et Zodovazozo (équation 6.5).
