## kernel.epi-matched-case-control-quantitative: the matched case-control design with a quantitative exposure by Lachin's conditional score test: its description, schema, refusal and effect clause.

# EN: Matched case-control study, quantitative exposure (conditional logistic score test)
kernel--epi-matched-case-control-quantitative--title = Étude cas-témoins appariée, exposition quantitative (test du score de la régression logistique conditionnelle)

# EN: Sizes a matched case-control study — N sets of cases and their matched controls — to detect the odds ratio per unit of a quantitative exposure by the score test of a conditional logistic regression (Lachin 2008), from the exposure's standard deviation, the set's composition and its R² on the other covariates.
kernel--epi-matched-case-control-quantitative--summary = Dimensionne une étude cas-témoins appariée — N groupes formés de cas et de leurs témoins appariés — pour détecter le rapport de cotes par unité d’une exposition quantitative par le test du score d’une régression logistique conditionnelle (Lachin 2008), à partir de l’écart-type de l’exposition, de la composition des groupes et de son R² sur les autres covariables.

# EN: matched case-control | case-control | conditional logistic regression | Lachin | matched sets | M:1 matching | retrospective study | epidemiology | odds ratio | quantitative exposure | continuous exposure | odds ratio per unit | dose
kernel--epi-matched-case-control-quantitative--synonyms = cas-témoins apparié | cas-témoins | régression logistique conditionnelle | Lachin | groupes appariés | appariement M:1 | étude rétrospective | épidémiologie | rapport de cotes | exposition quantitative | exposition continue | rapport de cotes par unité | dose

# EN: Odds ratio per unit of exposure to detect
kernel--epi-matched-case-control-quantitative--param--odds_ratio--label = Rapport de cotes par unité d’exposition à détecter

# EN: The odds ratio of the outcome for two values of the exposure one unit apart — exp(θ) for the exposure's coefficient θ in the conditional logistic regression. One is no association.
kernel--epi-matched-case-control-quantitative--param--odds_ratio--help = Le rapport de cotes de la maladie entre deux valeurs de l’exposition distantes d’une unité — exp(θ) pour le coefficient θ de l’exposition dans la régression logistique conditionnelle. La valeur 1 correspond à l’absence d’association.

# EN: Standard deviation of the exposure (σ_X)
kernel--epi-matched-case-control-quantitative--param--sd_exposure--label = Écart-type de l’exposition (σ_X)

# EN: The spread of the quantitative exposure across all subjects in the study; the odds ratio is per one unit of it.
kernel--epi-matched-case-control-quantitative--param--sd_exposure--help = La dispersion de l’exposition quantitative sur l’ensemble des sujets de l’étude{"\u202F"}; le rapport de cotes s’entend pour une unité de celle-ci.

# EN: an odds ratio below 1.2 needs thousands of sets
kernel--epi-matched-case-control-quantitative--param--odds_ratio--typical = un rapport de cotes inférieur à 1,2 exige des milliers de groupes

# EN: R² of the exposure on the other covariates
kernel--epi-matched-case-control-quantitative--param--r_squared_covariates--label = R² de l’exposition sur les autres covariables

# EN: How much of the exposure the other covariates in the conditional model explain (Lachin's adjustment: the exposure's variance is multiplied by 1 − R²). Zero when no other covariate is fitted. Lachin stresses that the adjustment is accurate only when none of those covariates has a strong effect on the outcome, which the matching should have absorbed.
kernel--epi-matched-case-control-quantitative--param--r_squared_covariates--help = La part de l’exposition qu’expliquent les autres covariables du modèle conditionnel (ajustement de Lachin{"\u202F"}: la variance de l’exposition est multipliée par 1 − R²). Zéro lorsqu’aucune autre covariable n’est ajustée. Lachin souligne que l’ajustement n’est exact que si aucune de ces covariables n’a d’effet marqué sur la maladie, effet que l’appariement devrait avoir absorbé.

# EN: Cases in each matched set (M_D)
kernel--epi-matched-case-control-quantitative--param--cases_per_set--label = Cas dans chaque groupe apparié (M_D)

# EN: How many subjects with the outcome each set holds; one for the usual M:1 matching.
kernel--epi-matched-case-control-quantitative--param--cases_per_set--help = Le nombre de sujets malades que compte chaque groupe{"\u202F"}; un seul dans l’appariement M:1 habituel.

# EN: Controls in each matched set (M_H)
kernel--epi-matched-case-control-quantitative--param--controls_per_set--label = Témoins dans chaque groupe apparié (M_H)

# EN: How many matched subjects without the outcome each set holds. The information a set contributes grows as M_D·M_H/(M_D + M_H), so beyond about five controls a case it barely moves.
kernel--epi-matched-case-control-quantitative--param--controls_per_set--help = Le nombre de sujets appariés non malades que compte chaque groupe. L’information qu’apporte un groupe croît comme M_D·M_H/(M_D + M_H), si bien qu’au-delà d’environ cinq témoins par cas elle ne bouge presque plus.

# EN: beyond five controls a case the sets barely gain
kernel--epi-matched-case-control-quantitative--param--controls_per_set--typical = au-delà de cinq témoins par cas, les groupes ne gagnent presque plus rien

# EN: Sidedness of the equality test
kernel--epi-matched-case-control-quantitative--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the association is known in advance; one-sided looks in the direction of the odds ratio entered.
kernel--epi-matched-case-control-quantitative--param--tails--help = Bilatéral, sauf si le sens de l’association est connu d’avance{"\u202F"}; le test unilatéral regarde dans le sens du rapport de cotes saisi.

# EN: Two-sided
kernel--epi-matched-case-control-quantitative--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--epi-matched-case-control-quantitative--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--epi-matched-case-control-quantitative--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--epi-matched-case-control-quantitative--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Matched sets
kernel--epi-matched-case-control-quantitative--axis--matched_sets--label = Groupes appariés

# EN: The number of matched sets — cases with their matched controls — the analysis conditions on. The subjects in all, N(M_D + M_H), are on the table.
kernel--epi-matched-case-control-quantitative--axis--matched_sets--help = Le nombre de groupes appariés — des cas avec leurs témoins appariés — sur lesquels l’analyse conditionne. Le nombre total de sujets, N(M_D + M_H), figure dans le tableau.

# EN: No source on disk sizes the odds ratio of a matched case-control study to a confidence-interval width; the method offers the test's power and size.
kernel--epi-matched-case-control-quantitative--target--precision--reason = Aucune source disponible ne dimensionne le rapport de cotes d’une étude cas-témoins appariée sur la largeur d’un intervalle de confiance{"\u202F"}; la méthode propose la puissance et l’effectif du test.

# EN: The assurance modifier is not admitted on this method: no source on disk puts a prior on the odds ratio of a matched or a stratified design.
kernel--epi-matched-case-control-quantitative--target--assurance--reason = Le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur le rapport de cotes d’un plan apparié ou stratifié.

# EN: This design has no time axis: each subject's exposure is recorded once, so calendar time does not enter the power function.
kernel--epi-matched-case-control-quantitative--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: l’exposition de chaque sujet n’est relevée qu’une fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the exposure's standard deviation must be positive
kernel--epi-matched-case-control-quantitative--refusal--sd_exposure = l’écart-type de l’exposition doit être strictement positif

# EN: an odds ratio of {odds_ratio} per unit of a quantitative exposure of standard deviation {sd}
kernel--epi-matched-case-control-quantitative--clause--effect = un rapport de cotes de { $odds_ratio } par unité d’une exposition quantitative d’écart-type { $sd }
