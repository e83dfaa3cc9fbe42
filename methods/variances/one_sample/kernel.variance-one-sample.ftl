## kernel.variance-one-sample: one variance against a constant, by the chi-square test or the chi-square interval: its description, schema, refusals, derived rows and sentences.

# EN: One variance against a constant
kernel--variance-one-sample--title = Une variance comparée à une constante

# EN: Sizes a single-group study of a variability: the chi-square test that a variance differs from a stated value, one- or two-sided, and the confidence interval for the variance or the standard deviation sized to a width, to a relative error, or to a width met with a stated tolerance probability.
kernel--variance-one-sample--summary = Calcule l’effectif d’une étude à un groupe portant sur une variabilité{"\u202F"}: le test du khi-deux d’une variance contre une valeur donnée, unilatéral ou bilatéral, et l’intervalle de confiance de la variance ou de l’écart-type, dimensionné pour une largeur, une erreur relative, ou une largeur atteinte avec une probabilité de tolérance donnée.

# EN: variance | standard deviation | chi-square test for a variance | one-sample variance | precision of a standard deviation | relative error | tolerance probability | variability
kernel--variance-one-sample--synonyms = variance | écart-type | test du khi-deux d’une variance | variance d’un échantillon | précision d’un écart-type | erreur relative | probabilité de tolérance | variabilité

# EN: Variance tested against (σ₀²)
kernel--variance-one-sample--param--variance_null--label = Variance de référence du test (σ₀²)

# EN: The constant the population variance is compared with — the value the null hypothesis states, in the outcome's squared units. Inert under the Precision target, which sizes the interval at the anticipated variance.
kernel--variance-one-sample--param--variance_null--help = La constante à laquelle la variance de la population est comparée — la valeur posée par l’hypothèse nulle, dans l’unité du critère au carré. Sans effet sous l’objectif de précision, qui dimensionne l’intervalle à la variance attendue.

# EN: Anticipated variance (σ²)
kernel--variance-one-sample--param--variance--label = Variance attendue (σ²)

# EN: The population variance the study expects to find, in the outcome's squared units; the test's effect is its ratio to σ₀², and the interval is built from it.
kernel--variance-one-sample--param--variance--help = La variance de la population que l’étude s’attend à observer, dans l’unité du critère au carré{"\u202F"}; l’effet du test est son rapport à σ₀², et l’intervalle est construit à partir d’elle.

# EN: Anticipated standard deviation (σ)
kernel--variance-one-sample--param--sd--label = Écart-type attendu (σ)

# EN: The same, as a standard deviation.
kernel--variance-one-sample--param--sd--help = La même, exprimée en écart-type.

# EN: Variance ratio (σ²/σ₀²)
kernel--variance-one-sample--param--variance_ratio--label = Rapport de variances (σ²/σ₀²)

# EN: The anticipated variance as a multiple of the constant.
kernel--variance-one-sample--param--variance_ratio--help = La variance attendue exprimée en multiple de la constante.

# EN: Log variance ratio, ln(σ²/σ₀²)
kernel--variance-one-sample--param--log_variance_ratio--label = Logarithme du rapport de variances, ln(σ²/σ₀²)

# EN: The scale the test is computed on; positive when the variance exceeds the constant.
kernel--variance-one-sample--param--log_variance_ratio--help = L’échelle sur laquelle le test est calculé{"\u202F"}; positif lorsque la variance dépasse la constante.

# EN: Sidedness of the test
kernel--variance-one-sample--param--tails--label = Latéralité du test

# EN: Whether the test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--variance-one-sample--param--tails--help = Si le test rejette dans un seul sens ou dans les deux. Ignoré dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--variance-one-sample--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--variance-one-sample--param--tails--option--two_sided--help = Alpha réparti sur les deux queues.

# EN: One-sided
kernel--variance-one-sample--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--variance-one-sample--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Scale of the interval
kernel--variance-one-sample--param--scale--label = Échelle de l’intervalle

# EN: Whether the confidence interval — and its width or relative error — is on the variance or on the standard deviation.
kernel--variance-one-sample--param--scale--help = Si l’intervalle de confiance — et sa largeur ou son erreur relative — porte sur la variance ou sur l’écart-type.

# EN: Variance
kernel--variance-one-sample--param--scale--option--variance--label = Variance

# EN: PASS chapters 651–653.
kernel--variance-one-sample--param--scale--option--variance--help = Chapitres 651 à 653 de PASS.

# EN: Standard deviation
kernel--variance-one-sample--param--scale--option--standard_deviation--label = Écart-type

# EN: PASS chapters 640–642: the square roots of the variance limits.
kernel--variance-one-sample--param--scale--option--standard_deviation--help = Chapitres 640 à 642 de PASS{"\u202F"}: les racines carrées des bornes de la variance.

# EN: Precision criterion
kernel--variance-one-sample--param--criterion--label = Critère de précision

# EN: What the precision target is measured as under the Precision target: the width of the confidence interval for the variance or standard deviation, or the relative error — the fraction of the true value the estimate is within, with the stated confidence (PASS's Desu & Raghavarao form).
kernel--variance-one-sample--param--criterion--help = Ce que mesure la cible sous l’objectif de précision{"\u202F"}: la largeur de l’intervalle de confiance de la variance ou de l’écart-type, ou l’erreur relative — la fraction de la vraie valeur dont l’estimation s’écarte au plus, avec la confiance indiquée (forme de Desu et Raghavarao dans PASS).

# EN: Interval width
kernel--variance-one-sample--param--criterion--option--interval_width--label = Largeur de l’intervalle

# EN: The target is the confidence interval's width on the chosen scale, entered whole (W) or as half of it.
kernel--variance-one-sample--param--criterion--option--interval_width--help = La cible est la largeur de l’intervalle de confiance sur l’échelle choisie, saisie en entier (W) ou par sa moitié.

# EN: Relative error
kernel--variance-one-sample--param--criterion--option--relative_error--label = Erreur relative

# EN: The target is the relative error r: the estimate lies within r of the true value with the stated confidence.
kernel--variance-one-sample--param--criterion--option--relative_error--help = La cible est l’erreur relative r{"\u202F"}: l’estimation s’écarte de la vraie valeur d’au plus r, avec la confiance indiquée.

# EN: Interval half-width, or relative error (r)
kernel--variance-one-sample--param--half_width_target--label = Demi-largeur de l’intervalle, ou erreur relative (r)

# EN: Under the Precision target: half the width of the confidence interval on the chosen scale — or, under the relative-error criterion, the relative error r the estimate must lie within. Ignored for every other target.
kernel--variance-one-sample--param--half_width_target--help = Sous l’objectif de précision{"\u202F"}: la demi-largeur de l’intervalle de confiance sur l’échelle choisie — ou, sous le critère d’erreur relative, l’erreur relative r que l’estimation ne doit pas dépasser. Ignorée pour tout autre objectif.

# EN: Full interval width (W)
kernel--variance-one-sample--param--interval_width--label = Largeur totale de l’intervalle (W)

# EN: W, the distance from the lower to the upper confidence limit on the chosen scale. The interval is not symmetric about the estimate, which is why its whole width rather than a distance to one limit is what is sized.
kernel--variance-one-sample--param--interval_width--help = W, la distance entre la borne inférieure et la borne supérieure de confiance, sur l’échelle choisie. L’intervalle n’est pas symétrique autour de l’estimation{"\u202F"}; c’est pourquoi on dimensionne sa largeur entière plutôt que la distance à l’une des bornes.

# EN: Tolerance probability (1 − γ)
kernel--variance-one-sample--param--tolerance_probability--label = Probabilité de tolérance (1 − γ)

# EN: Optional. The probability that a future sample's interval meets the width, given that its variance will not be the one entered: the variance is inflated by F₁₋γ (a pilot of the size below) or by χ²₁₋γ/(n − 1) (a population value). Leave blank to size at the entered variance alone.
kernel--variance-one-sample--param--tolerance_probability--help = Facultatif. La probabilité que l’intervalle d’un futur échantillon respecte la largeur, sachant que sa variance ne sera pas celle saisie{"\u202F"}: la variance est multipliée par F₁₋γ (étude pilote de l’effectif ci-dessous) ou par χ²₁₋γ/(n − 1) (valeur de population). Laisser vide pour dimensionner à la seule variance saisie.

# EN: Pilot size the variance came from (m)
kernel--variance-one-sample--param--pilot_size--label = Effectif de l’étude pilote d’où vient la variance (m)

# EN: Optional, with the tolerance probability: the size of the previous sample the variance was estimated from. Leave blank if the variance is taken as the population's.
kernel--variance-one-sample--param--pilot_size--help = Facultatif, avec la probabilité de tolérance{"\u202F"}: l’effectif de l’échantillon antérieur sur lequel la variance a été estimée. Laisser vide si la variance est prise pour celle de la population.

# EN: Anticipated variability
kernel--variance-one-sample--group--effect--label = Variabilité attendue

# EN: The variance the study expects, as itself, as a standard deviation, as a multiple of the constant or as the log ratio the test is computed on.
kernel--variance-one-sample--group--effect--help = La variance attendue par l’étude, telle quelle, en écart-type, en multiple de la constante ou en logarithme du rapport sur lequel le test est calculé.

# EN: Variance
kernel--variance-one-sample--group--effect--variant--variance--label = Variance

# EN: In the outcome's squared units.
kernel--variance-one-sample--group--effect--variant--variance--help = Dans l’unité du critère au carré.

# EN: Standard deviation
kernel--variance-one-sample--group--effect--variant--sd--label = Écart-type

# EN: In the outcome's units.
kernel--variance-one-sample--group--effect--variant--sd--help = Dans l’unité du critère.

# EN: Ratio to the constant
kernel--variance-one-sample--group--effect--variant--variance_ratio--label = Rapport à la constante

# EN: σ²/σ₀².
kernel--variance-one-sample--group--effect--variant--variance_ratio--help = σ²/σ₀².

# EN: Log variance ratio
kernel--variance-one-sample--group--effect--variant--log_variance_ratio--label = Logarithme du rapport de variances

# EN: The canonical scale.
kernel--variance-one-sample--group--effect--variant--log_variance_ratio--help = L’échelle canonique.

# EN: Interval precision
kernel--variance-one-sample--group--precision--label = Précision de l’intervalle

# EN: How precise the confidence interval must be, as half its width or its whole width on the chosen scale; under the relative-error criterion the half-width field carries r. Used only when solving for precision.
kernel--variance-one-sample--group--precision--help = La précision exigée de l’intervalle de confiance, en demi-largeur ou en largeur totale sur l’échelle choisie{"\u202F"}; sous le critère d’erreur relative, le champ de la demi-largeur porte r. Utilisé seulement pour l’objectif de précision.

# EN: Half-width (or relative error)
kernel--variance-one-sample--group--precision--variant--half_width--label = Demi-largeur (ou erreur relative)

# EN: Half the interval's width, or r.
kernel--variance-one-sample--group--precision--variant--half_width--help = La demi-largeur de l’intervalle, ou r.

# EN: Full width W
kernel--variance-one-sample--group--precision--variant--width--label = Largeur totale W

# EN: W, from the lower confidence limit to the upper.
kernel--variance-one-sample--group--precision--variant--width--help = W, de la borne inférieure de confiance à la borne supérieure.

# EN: Participants
kernel--variance-one-sample--axis--participants--label = Participants

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a variability.
kernel--variance-one-sample--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne pose d’a priori sur une variabilité.

# EN: This design has no time axis: the variability is measured on subjects, not over calendar time.
kernel--variance-one-sample--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la variabilité se mesure sur des sujets, non au fil du calendrier.

# EN: the variance tested against must be positive
kernel--variance-one-sample--refusal--variance_null = la variance de référence du test doit être positive

# EN: a variance needs at least two observations
kernel--variance-one-sample--refusal--participants = une variance exige au moins deux observations

# EN: a relative error must be below 1 (100% of the true value); got {r}
kernel--variance-one-sample--refusal--relative_error = une erreur relative doit être inférieure à 1 (100{"\u202F"}% de la vraie valeur){"\u202F"}; valeur fournie{"\u202F"}: { $r }

# EN: standard deviation
kernel--variance-one-sample--clause--what--sd = écart-type

# EN: variance
kernel--variance-one-sample--clause--what--variance = variance

# EN: Lower confidence limit for the {what} at this size
kernel--variance-one-sample--derived--interval_lower = Borne inférieure de confiance ({ $what }) à cet effectif

# EN: Upper confidence limit for the {what} at this size
kernel--variance-one-sample--derived--interval_upper = Borne supérieure de confiance ({ $what }) à cet effectif

# EN: Width of the confidence interval for the {what} at this size
kernel--variance-one-sample--derived--interval_width = Largeur de l’intervalle de confiance ({ $what }) à cet effectif

# EN:  ({r} recruited after dropout inflation)
kernel--variance-one-sample--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a standard deviation of {sd}
kernel--variance-one-sample--clause--quantity--sd = un écart-type de { $sd }

# EN: a variance of {variance}
kernel--variance-one-sample--clause--quantity--variance = une variance de { $variance }

# EN: for the {level}% confidence interval for the {what} to be no wider than {width}
kernel--variance-one-sample--clause--criterion--interval_width = pour que l’intervalle de confiance à { $level }{"\u202F"}% ({ $what }) ne soit pas plus large que { $width }

# EN: for the estimated {what} to lie within {error} of its true value with {level}% confidence
kernel--variance-one-sample--clause--criterion--relative_error = pour que l’estimation ({ $what }) s’écarte de sa vraie valeur d’au plus { $error }, avec une confiance de { $level }{"\u202F"}%

# EN: , with probability {probability} that the width is met{pilot}
kernel--variance-one-sample--clause--tolerance = , avec une probabilité de { $probability } que la largeur soit respectée{ $pilot }

# EN: , the variance having been estimated from a pilot of {pilot}
kernel--variance-one-sample--clause--pilot--size = , la variance ayant été estimée sur une étude pilote de { $pilot }

# EN: , the variance being taken as the population's
kernel--variance-one-sample--clause--pilot--none = , la variance étant prise pour celle de la population

# EN: A single-group study requires {n} participant{n||s}{recruited} {criterion}, assuming {quantity}{tolerance}. The interval is the chi-square interval for a normal variance (PASS chapters 640–642 and 651–653; Zar 1999, §7.10).
kernel--variance-one-sample--sentence--precision = Une étude à un groupe nécessite { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } { $criterion }, en supposant { $quantity }{ $tolerance }. L’intervalle est l’intervalle du khi-deux d’une variance normale (chapitres 640 à 642 et 651 à 653 de PASS{"\u202F"}; Zar 1999, §7.10).

# EN: larger
kernel--variance-one-sample--clause--direction--larger = supérieure

# EN: smaller
kernel--variance-one-sample--clause--direction--smaller = inférieure

# EN: A single-group study requires {n} participant{n||s}{recruited} to have {power}% power to detect that the variance is {direction} than {null} — a variance of {variance} — with a {sided} chi-square test at a significance level of {alpha}. The test is the chi-square test of a normal variance (Zar 1999, §7.11–7.12).
kernel--variance-one-sample--sentence--test = Une étude à un groupe nécessite { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour détecter avec une puissance de { $power }{"\u202F"}% que la variance est { $direction } à { $null } — une variance de { $variance } — par un test du khi-deux { $sided } au seuil de signification de { $alpha }. Le test est le test du khi-deux d’une variance normale (Zar 1999, §7.11–7.12).
