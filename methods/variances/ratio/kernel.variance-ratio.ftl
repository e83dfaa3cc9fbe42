## kernel.variance-ratio: the ratio of two variances, by the F test under every frame or by the F interval for the ratio: its description, schema, refusals, derived rows and sentences.

# EN: Ratio of two variances (F test)
kernel--variance-ratio--title = Rapport de deux variances (test F)

# EN: Sizes a two-arm parallel study comparing the variability of a test product with a reference: the F test that the variances differ, Ruda's non-inferiority and superiority on the variance ratio, his similarity test (PASS's equivalence) as two one-sided F tests, and the confidence interval for the ratio sized to a width or a relative error.
kernel--variance-ratio--summary = Calcule l’effectif d’une étude en deux bras parallèles comparant la variabilité d’un produit testé à celle d’une référence{"\u202F"}: le test F d’une différence entre les variances, la non-infériorité et la supériorité de Ruda sur le rapport de variances, son test de similarité (l’équivalence de PASS) par deux tests F unilatéraux, et l’intervalle de confiance du rapport dimensionné pour une largeur ou une erreur relative.

# EN: variance ratio | F test | two variances | total variability | equivalence of variances | comparing variabilities | homogeneity of variance
kernel--variance-ratio--synonyms = rapport de variances | test F | deux variances | variabilité totale | équivalence de variances | comparaison de variabilités | homogénéité des variances

# EN: Reference (control) variance (σ²_R)
kernel--variance-ratio--param--variance_control--label = Variance de la référence, ou témoin (σ²_R)

# EN: The variance of the reference product, in the outcome's squared units. The interval is built from it and the ratio.
kernel--variance-ratio--param--variance_control--help = La variance du produit de référence, dans l’unité du critère au carré. L’intervalle est construit à partir d’elle et du rapport.

# EN: Test (treatment) variance (σ²_T)
kernel--variance-ratio--param--variance_treatment--label = Variance du produit testé, ou traitement (σ²_T)

# EN: The variance of the test product; the reduction ln(σ²_R/σ²_T) is derived.
kernel--variance-ratio--param--variance_treatment--help = La variance du produit testé{"\u202F"}; la réduction ln(σ²_R/σ²_T) en est déduite.

# EN: Ratio of total variances (σ²_T/σ²_R)
kernel--variance-ratio--param--variance_ratio--label = Rapport des variances totales (σ²_T/σ²_R)

# EN: The test product's variance over the reference product's. Below one the test product is less variable, which is the better direction; a margin is entered on this scale too (PASS's RL and RU).
kernel--variance-ratio--param--variance_ratio--help = La variance du produit testé divisée par celle du produit de référence. Au-dessous de un, le produit testé est moins variable, ce qui est le sens favorable{"\u202F"}; une marge se saisit aussi sur cette échelle (RL et RU de PASS).

# EN: variance ratios in comparability studies
kernel--variance-ratio--param--variance_ratio--typical = rapports de variances des études de comparabilité

# EN: Ratio of total standard deviations (σ_T/σ_R)
kernel--variance-ratio--param--sd_ratio--label = Rapport des écarts-types totaux (σ_T/σ_R)

# EN: The same comparison on the standard-deviation scale — Ruda's δ is a margin on this scale, 1.1 for 10% of the reference's standard deviation.
kernel--variance-ratio--param--sd_ratio--help = La même comparaison sur l’échelle des écarts-types — le δ de Ruda est une marge sur cette échelle, 1,1 pour 10{"\u202F"}% de l’écart-type de la référence.

# EN: standard-deviation ratios in comparability studies
kernel--variance-ratio--param--sd_ratio--typical = rapports d’écarts-types des études de comparabilité

# EN: Log variance reduction, ln(σ²_R/σ²_T)
kernel--variance-ratio--param--log_variance_reduction--label = Réduction logarithmique de variance, ln(σ²_R/σ²_T)

# EN: The scale the test and any margin are computed on: positive when the test product is less variable. Enter a ratio unless your source publishes on this scale.
kernel--variance-ratio--param--log_variance_reduction--help = L’échelle sur laquelle sont calculés le test et toute marge{"\u202F"}: positive lorsque le produit testé est moins variable. Saisir un rapport, sauf si la source publie sur cette échelle.

# EN: Sidedness of the test
kernel--variance-ratio--param--tails--label = Latéralité du test

# EN: Whether the test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--variance-ratio--param--tails--help = Si le test rejette dans un seul sens ou dans les deux. Ignoré dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--variance-ratio--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--variance-ratio--param--tails--option--two_sided--help = Alpha réparti sur les deux queues.

# EN: One-sided
kernel--variance-ratio--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--variance-ratio--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Precision criterion
kernel--variance-ratio--param--criterion--label = Critère de précision

# EN: What the precision target is measured as under the Precision target: the width of the confidence interval for the variance ratio, or the relative error — the fraction of the true value the estimate is within, with the stated confidence (PASS's Desu & Raghavarao form).
kernel--variance-ratio--param--criterion--help = Ce que mesure la cible sous l’objectif de précision{"\u202F"}: la largeur de l’intervalle de confiance du rapport de variances, ou l’erreur relative — la fraction de la vraie valeur dont l’estimation s’écarte au plus, avec la confiance indiquée (forme de Desu et Raghavarao dans PASS).

# EN: Interval width
kernel--variance-ratio--param--criterion--option--interval_width--label = Largeur de l’intervalle

# EN: The target is the confidence interval's width on the chosen scale, entered whole (W) or as half of it.
kernel--variance-ratio--param--criterion--option--interval_width--help = La cible est la largeur de l’intervalle de confiance sur l’échelle choisie, saisie en entier (W) ou par sa moitié.

# EN: Relative error
kernel--variance-ratio--param--criterion--option--relative_error--label = Erreur relative

# EN: The target is the relative error r: the estimate lies within r of the true value with the stated confidence.
kernel--variance-ratio--param--criterion--option--relative_error--help = La cible est l’erreur relative r{"\u202F"}: l’estimation s’écarte de la vraie valeur d’au plus r, avec la confiance indiquée.

# EN: Interval half-width, or relative error (r)
kernel--variance-ratio--param--half_width_target--label = Demi-largeur de l’intervalle, ou erreur relative (r)

# EN: Under the Precision target: half the width of the confidence interval for the variance ratio — or, under the relative-error criterion, the relative error r of the estimated ratio. Ignored for every other target.
kernel--variance-ratio--param--half_width_target--help = Sous l’objectif de précision{"\u202F"}: la demi-largeur de l’intervalle de confiance du rapport de variances — ou, sous le critère d’erreur relative, l’erreur relative r du rapport estimé. Ignorée pour tout autre objectif.

# EN: Full interval width (W)
kernel--variance-ratio--param--interval_width--label = Largeur totale de l’intervalle (W)

# EN: W, the distance from the lower to the upper confidence limit of the ratio. The interval is not symmetric about the estimate.
kernel--variance-ratio--param--interval_width--help = W, la distance entre la borne inférieure et la borne supérieure de confiance du rapport. L’intervalle n’est pas symétrique autour de l’estimation.

# EN: Total variability of the test product against the reference
kernel--variance-ratio--group--effect--label = Variabilité totale du produit testé par rapport à la référence

# EN: As a ratio of variances, of standard deviations, the test product's own variability beside the reference's, or the log reduction the test is computed on. A smaller variability is the better one. A margin is entered as a ratio on the ratio spellings and on the log scale on the others.
kernel--variance-ratio--group--effect--help = En rapport de variances, en rapport d’écarts-types, en variabilité propre du produit testé à côté de celle de la référence, ou en réduction logarithmique sur laquelle le test est calculé. La variabilité la plus faible est la meilleure. Une marge se saisit en rapport avec les formes en rapport, et sur l’échelle logarithmique avec les autres.

# EN: Test variance
kernel--variance-ratio--group--effect--variant--variance_treatment--label = Variance du produit testé

# EN: σ²_T beside the reference variance.
kernel--variance-ratio--group--effect--variant--variance_treatment--help = σ²_T à côté de la variance de la référence.

# EN: Variance ratio
kernel--variance-ratio--group--effect--variant--variance_ratio--label = Rapport de variances

# EN: σ²_T/σ²_R; a margin is entered as a variance ratio.
kernel--variance-ratio--group--effect--variant--variance_ratio--help = σ²_T/σ²_R{"\u202F"}; une marge se saisit en rapport de variances.

# EN: Margin, as a variance ratio (1.5 for PASS's RU; the lower limit is its reciprocal)
kernel--variance-ratio--group--effect--variant--variance_ratio--margin = Marge, en rapport de variances (1,5 pour le RU de PASS{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Standard-deviation ratio
kernel--variance-ratio--group--effect--variant--sd_ratio--label = Rapport d’écarts-types

# EN: σ_T/σ_R; a margin is entered as Ruda's δ.
kernel--variance-ratio--group--effect--variant--sd_ratio--help = σ_T/σ_R{"\u202F"}; une marge se saisit comme le δ de Ruda.

# EN: Margin, as a standard-deviation ratio (Ruda's δ, 1.1 for 10%)
kernel--variance-ratio--group--effect--variant--sd_ratio--margin = Marge, en rapport d’écarts-types (δ de Ruda, 1,1 pour 10{"\u202F"}%)

# EN: Log variance reduction
kernel--variance-ratio--group--effect--variant--log_variance_reduction--label = Réduction logarithmique de variance

# EN: The canonical scale.
kernel--variance-ratio--group--effect--variant--log_variance_reduction--help = L’échelle canonique.

# EN: Interval precision
kernel--variance-ratio--group--precision--label = Précision de l’intervalle

# EN: How precise the confidence interval for the ratio must be, as half its width or its whole width; under the relative-error criterion the half-width field carries r. Used only when solving for precision.
kernel--variance-ratio--group--precision--help = La précision exigée de l’intervalle de confiance du rapport, en demi-largeur ou en largeur totale{"\u202F"}; sous le critère d’erreur relative, le champ de la demi-largeur porte r. Utilisé seulement pour l’objectif de précision.

# EN: Half-width (or relative error)
kernel--variance-ratio--group--precision--variant--half_width--label = Demi-largeur (ou erreur relative)

# EN: Half the interval's width, or r.
kernel--variance-ratio--group--precision--variant--half_width--help = La demi-largeur de l’intervalle, ou r.

# EN: Full width W
kernel--variance-ratio--group--precision--variant--width--label = Largeur totale W

# EN: W, from the lower confidence limit to the upper.
kernel--variance-ratio--group--precision--variant--width--help = W, de la borne inférieure de confiance à la borne supérieure.

# EN: Participants per arm (reference arm when allocation is unequal)
kernel--variance-ratio--axis--participants_per_arm--label = Participants par bras (bras de référence si la répartition est inégale)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a variability.
kernel--variance-ratio--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne pose d’a priori sur une variabilité.

# EN: This design has no time axis: the variability is measured on subjects, not over calendar time.
kernel--variance-ratio--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la variabilité se mesure sur des sujets, non au fil du calendrier.

# EN: each arm needs at least two participants for a variance
kernel--variance-ratio--refusal--participants_per_arm = chaque bras exige au moins deux participants pour une variance

# EN: a relative error must be below 1 (100% of the true ratio); got {r}
kernel--variance-ratio--refusal--relative_error = une erreur relative doit être inférieure à 1 (100{"\u202F"}% du vrai rapport){"\u202F"}; valeur fournie{"\u202F"}: { $r }

# EN: Lower confidence limit for the variance ratio at this size
kernel--variance-ratio--derived--interval_lower = Borne inférieure de confiance du rapport de variances à cet effectif

# EN: Upper confidence limit for the variance ratio at this size
kernel--variance-ratio--derived--interval_upper = Borne supérieure de confiance du rapport de variances à cet effectif

# EN: {n} participant{n||s} per arm
kernel--variance-ratio--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras

# EN: {n} participant{n||s} in the reference arm and {test} in the test arm ({total} in all{recruited})
kernel--variance-ratio--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras de référence et { $test } dans le bras testé ({ $total } au total{ $recruited })

# EN: ; {r} recruited in the reference arm after dropout inflation
kernel--variance-ratio--clause--recruited--reference = {"\u202F"}; { $r } à recruter dans le bras de référence après majoration pour les sorties d’étude

# EN: for the {level}% confidence interval for the variance ratio to be no wider than {width}
kernel--variance-ratio--clause--criterion--interval_width = pour que l’intervalle de confiance à { $level }{"\u202F"}% du rapport de variances ne soit pas plus large que { $width }

# EN: for the estimated variance ratio to lie within {error} of its true value with {level}% confidence
kernel--variance-ratio--clause--criterion--relative_error = pour que le rapport de variances estimé s’écarte de sa vraie valeur d’au plus { $error }, avec une confiance de { $level }{"\u202F"}%

# EN: A parallel study requires {arms}{recruited} {criterion}, assuming a ratio of the test to the reference variance of {ratio}. The interval is the F interval for a ratio of normal variances (PASS chapters 656 and 657).
kernel--variance-ratio--sentence--precision = Une étude en groupes parallèles nécessite { $arms }{ $recruited } { $criterion }, en supposant un rapport de la variance du produit testé à celle de la référence de { $ratio }. L’intervalle est l’intervalle F d’un rapport de variances normales (chapitres 656 et 657 de PASS).

# EN: A parallel study requires {arms}{recruited} to have {power}% power for the {sided} F test of the two variances at a significance level of {alpha}, assuming a ratio of the test to the reference variance of {ratio} — a smaller variance being the better one. The test is the F test of two normal variances (Ruda, Vodi, Vazu and Zodovazozo, §9.4.1; PASS chapter 139).
kernel--variance-ratio--sentence--test = Une étude en groupes parallèles nécessite { $arms }{ $recruited } pour atteindre une puissance de { $power }{"\u202F"}% avec le test F { $sided } des deux variances au seuil de signification de { $alpha }, en supposant un rapport de la variance du produit testé à celle de la référence de { $ratio } — la variance la plus faible étant la meilleure. Le test est le test F de deux variances normales (Ruda, Vodi, Vazu et Zodovazozo, §9.4.1{"\u202F"}; chapitre 139 de PASS).
