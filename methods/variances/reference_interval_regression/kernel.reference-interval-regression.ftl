## kernel.reference-interval-regression: a reference limit varying with a covariate, sized to a margin relative to the reference interval by Bellera and Hanley's formula: its description, schema, refusals, derived rows and sentence.

# EN: Reference limit with a covariate (age-specific)
kernel--reference-interval-regression--title = Limite de référence selon une covariable (par âge)

# EN: Sizes a cross-sectional study that establishes a reference limit varying with a covariate such as age, by the Altman–Royston regression method, so that the limit's confidence interval is no wider than a stated fraction of the reference interval: Bellera and Hanley's formula, with the covariate uniform, normal, in three groups or at its mean.
kernel--reference-interval-regression--summary = Calcule l’effectif d’une étude transversale qui établit une limite de référence variant avec une covariable telle que l’âge, par la méthode de régression d’Altman et Royston, de sorte que l’intervalle de confiance de la limite ne dépasse pas une fraction donnée de l’intervalle de référence{"\u202F"}: formule de Bellera et Hanley, la covariable étant uniforme, normale, en trois groupes ou prise à sa moyenne.

# EN: age-specific reference interval | regression-based reference limits | centile curves | Bellera and Hanley | Altman and Royston | reference limit with covariate
kernel--reference-interval-regression--synonyms = intervalle de référence selon l’âge | limites de référence par régression | courbes de centiles | Bellera et Hanley | Altman et Royston | limite de référence avec covariable

# EN: Reference limit percentile (p)
kernel--reference-interval-regression--param--reference_limit_percentile--label = Percentile de la limite de référence (p)

# EN: The percentile the reference limit estimates at each covariate value: 0.95 for the 95th (PASS's Reference Limit Percentage, as a fraction). The lower limit at 1 − p has the same size.
kernel--reference-interval-regression--param--reference_limit_percentile--help = Le percentile que la limite de référence estime à chaque valeur de la covariable{"\u202F"}: 0,95 pour le 95e (le Reference Limit Percentage de PASS, en fraction). La limite inférieure, à 1 − p, demande le même effectif.

# EN: Reference interval coverage (1 − β)
kernel--reference-interval-regression--param--reference_coverage--label = Couverture de l’intervalle de référence (1 − β)

# EN: The fraction of the population the reference interval, whose width the margin is relative to, is to contain — PASS's R.I. Percentage Difference, as a fraction. Usually the same as the limit's percentile.
kernel--reference-interval-regression--param--reference_coverage--help = La fraction de la population que doit contenir l’intervalle de référence, dont la largeur sert de base à la marge — le R.I. Percentage Difference de PASS, en fraction. En général égale au percentile de la limite.

# EN: Relative margin of error (Δ)
kernel--reference-interval-regression--param--half_width_target--label = Marge d’erreur relative (Δ)

# EN: The width of the reference limit's confidence interval as a fraction of the reference interval's width — PASS's Percentage Margin of Error, as a fraction. The confidence level of that interval is one minus the significance level entered above.
kernel--reference-interval-regression--param--half_width_target--help = La largeur de l’intervalle de confiance de la limite de référence, en fraction de la largeur de l’intervalle de référence — le Percentage Margin of Error de PASS, en fraction. Le niveau de confiance de cet intervalle vaut un moins le risque α saisi plus haut.

# EN: Covariate distribution in the sample
kernel--reference-interval-regression--param--covariate_distribution--label = Distribution de la covariable dans l’échantillon

# EN: How the covariate (age, say) is spread over the individuals sampled, which sets Bellera and Hanley's constant D.
kernel--reference-interval-regression--param--covariate_distribution--help = La répartition de la covariable (l’âge, par exemple) parmi les individus échantillonnés, qui fixe la constante D de Bellera et Hanley.

# EN: Uniform over its range
kernel--reference-interval-regression--param--covariate_distribution--option--uniform--label = Uniforme sur son étendue

# EN: About equal numbers at each value: D = 4.
kernel--reference-interval-regression--param--covariate_distribution--option--uniform--help = À peu près autant d’individus à chaque valeur{"\u202F"}: D = 4.

# EN: Normal
kernel--reference-interval-regression--param--covariate_distribution--option--normal--label = Normale

# EN: Concentrated about its mean: D = 5.
kernel--reference-interval-regression--param--covariate_distribution--option--normal--help = Concentrée autour de sa moyenne{"\u202F"}: D = 5.

# EN: Three groups (low, medium, high)
kernel--reference-interval-regression--param--covariate_distribution--option--three_groups--label = Trois groupes (bas, moyen, haut)

# EN: D = 5/2.
kernel--reference-interval-regression--param--covariate_distribution--option--three_groups--help = D = 5/2.

# EN: At the covariate's mean only
kernel--reference-interval-regression--param--covariate_distribution--option--at_mean--label = À la moyenne de la covariable seulement

# EN: The limit is wanted at one value, the mean: D = 1.
kernel--reference-interval-regression--param--covariate_distribution--option--at_mean--help = La limite est recherchée en une seule valeur, la moyenne{"\u202F"}: D = 1.

# EN: Reference individuals
kernel--reference-interval-regression--axis--participants--label = Individus de référence

# EN: This design estimates a covariate-specific reference limit and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-regression--target--sample_size--reason = Ce plan estime une limite de référence propre à chaque valeur de la covariable et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a covariate-specific reference limit and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-regression--target--power--reason = Ce plan estime une limite de référence propre à chaque valeur de la covariable et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a covariate-specific reference limit and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-regression--target--detectable_effect--reason = Ce plan estime une limite de référence propre à chaque valeur de la covariable et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--reference-interval-regression--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--reference-interval-regression--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a covariate-specific reference limit
kernel--reference-interval-regression--refusal--power--what = une limite de référence propre à chaque valeur de la covariable

# EN: a probability strictly between zero and one
kernel--reference-interval-regression--refusal--probability = une probabilité strictement comprise entre zéro et un

# EN: a regression-based reference limit needs at least two observations
kernel--reference-interval-regression--refusal--participants = une limite de référence par régression demande au moins deux observations

# EN: Relative margin of error at this size, in percent (PASS's Percentage Margin of Error)
kernel--reference-interval-regression--derived--margin_of_error_percent = Marge d’erreur relative à cet effectif, en pourcentage (Percentage Margin of Error de PASS)

# EN: Bellera and Hanley's D for the covariate distribution
kernel--reference-interval-regression--derived--leverage_constant = Constante D de Bellera et Hanley pour la distribution de la covariable

# EN:  ({r} recruited after dropout inflation)
kernel--reference-interval-regression--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: spread uniformly over its range
kernel--reference-interval-regression--clause--spread--uniform = répartie uniformément sur son étendue

# EN: normally distributed
kernel--reference-interval-regression--clause--spread--normal = de distribution normale

# EN: grouped into three levels
kernel--reference-interval-regression--clause--spread--three_groups = regroupée en trois niveaux

# EN: taken at its mean value only
kernel--reference-interval-regression--clause--spread--at_mean = prise à sa seule valeur moyenne

# EN: A cross-sectional reference study requires {n} individual{n||s}{recruited}, with the covariate {spread}, for the {level}% confidence interval of the covariate-specific {percentile}th-percentile reference limit to be no wider than {margin}% of the {coverage}% reference interval (Bellera and Hanley, 2007; PASS chapter 821). The formula assumes a constant variance across the covariate and is a rough guide where the variance is modelled as changing.
kernel--reference-interval-regression--sentence = Une étude transversale de référence demande { $n } { $n ->
        [one] individu
       *[other] individus
    }{ $recruited }, la covariable étant { $spread }, pour que l’intervalle de confiance à { $level }{"\u202F"}% de la limite de référence au { $percentile }e percentile, propre à chaque valeur de la covariable, ne dépasse pas { $margin }{"\u202F"}% de l’intervalle de référence à { $coverage }{"\u202F"}% (Bellera et Hanley, 2007{"\u202F"}; PASS, chapitre 821). La formule suppose une variance constante le long de la covariable et ne donne qu’un ordre de grandeur lorsque la variance est modélisée comme variable.
