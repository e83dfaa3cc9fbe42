## kernel.regression-logistic: logistic regression on one covariate (Demidenko, Hsieh, Bloch and Larsen): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Logistic regression coefficient
kernel--regression-logistic--title = Coefficient d’une régression logistique

# EN: Sizes a logistic regression to detect the odds ratio of a binary event per unit of one covariate — continuous (per standard deviation) or binary — adjusted for other covariates through their R² with it, by Demidenko's large-sample method with G*Power's variance correction or by Hsieh's formulas (G*Power; Hsieh, Bloch and Larsen).
kernel--regression-logistic--summary = Dimensionne une régression logistique pour détecter le rapport de cotes d’un événement binaire par unité d’une covariable — continue (par écart-type) ou binaire —, ajustée sur d’autres covariables par leur R² avec elle, selon la méthode asymptotique de Demidenko avec la correction de variance de G*Power ou selon les formules de Hsieh (G*Power{"\u202F"}; Hsieh, Bloch et Larsen).

# EN: logistic regression | odds ratio | binary outcome | Hsieh | Demidenko | covariate adjustment | Wald test
kernel--regression-logistic--synonyms = régression logistique | rapport de cotes | critère binaire | Hsieh | Demidenko | ajustement sur des covariables | test de Wald

# EN: Event probability at the reference (p₁)
kernel--regression-logistic--param--event_probability_null--label = Probabilité de l’événement à la référence (p₁)

# EN: The probability of the event when the covariate is at its reference: zero for a binary covariate, the mean for a continuous one.
kernel--regression-logistic--param--event_probability_null--help = La probabilité de l’événement lorsque la covariable est à sa valeur de référence{"\u202F"}: zéro pour une covariable binaire, la moyenne pour une covariable continue.

# EN: Odds ratio per unit (OR)
kernel--regression-logistic--param--odds_ratio--label = Rapport de cotes par unité (OR)

# EN: The odds of the event one unit higher — one standard deviation for a continuous covariate — relative to the odds at the reference.
kernel--regression-logistic--param--odds_ratio--help = La cote de l’événement une unité plus haut — un écart-type pour une covariable continue — rapportée à la cote à la référence.

# EN: Event probability one unit higher (p₂)
kernel--regression-logistic--param--event_probability--label = Probabilité de l’événement une unité plus haut (p₂)

# EN: The probability of the event when the covariate is one unit above its reference.
kernel--regression-logistic--param--event_probability--help = La probabilité de l’événement lorsque la covariable dépasse sa valeur de référence d’une unité.

# EN: Log odds ratio (β₁)
kernel--regression-logistic--param--log_odds_ratio--label = Logarithme du rapport de cotes (β₁)

# EN: The regression coefficient, the canonical effect.
kernel--regression-logistic--param--log_odds_ratio--help = Le coefficient de régression, l’effet canonique.

# EN: Covariate
kernel--regression-logistic--param--covariate--label = Covariable

# EN: Continuous and standard normal (the odds ratio is per standard deviation), or binary with the entered proportion at X = 1.
kernel--regression-logistic--param--covariate--help = Continue et normale centrée réduite (le rapport de cotes s’entend par écart-type), ou binaire avec la proportion saisie à X = 1.

# EN: Continuous (standard normal)
kernel--regression-logistic--param--covariate--option--continuous_normal--label = Continue (normale centrée réduite)

# EN: Hsieh's Table II setting.
kernel--regression-logistic--param--covariate--option--continuous_normal--help = Le cadre de la table II de Hsieh.

# EN: Binary
kernel--regression-logistic--param--covariate--option--binary--label = Binaire

# EN: Hsieh's Table I setting; two groups compared.
kernel--regression-logistic--param--covariate--option--binary--help = Le cadre de la table I de Hsieh{"\u202F"}; deux groupes comparés.

# EN: Proportion with X = 1 (B)
kernel--regression-logistic--param--binary_prevalence--label = Proportion avec X = 1 (B)

# EN: For a binary covariate, the share of subjects in the exposed group. Ignored for a continuous covariate.
kernel--regression-logistic--param--binary_prevalence--help = Pour une covariable binaire, la part des sujets dans le groupe exposé. Sans effet pour une covariable continue.

# EN: R² of the covariate on the other covariates
kernel--regression-logistic--param--r_squared_covariates--label = R² de la covariable sur les autres covariables

# EN: How much of the covariate of interest the others explain; the size is inflated by 1/(1 − R²) (Hsieh et al.). Zero for a single covariate.
kernel--regression-logistic--param--r_squared_covariates--help = La part de la covariable d’intérêt qu’expliquent les autres{"\u202F"}; l’effectif est multiplié par 1/(1 − R²) (Hsieh et al.). Zéro pour une covariable unique.

# EN: Method
kernel--regression-logistic--param--method--label = Méthode

# EN: Demidenko's large-sample Wald power with G*Power's variance correction is the most accurate in G*Power's simulations; without the correction it is Demidenko's own; Hsieh's closed formulas are the classic tables.
kernel--regression-logistic--param--method--help = La puissance asymptotique du test de Wald selon Demidenko, avec la correction de variance de G*Power, est la plus exacte dans les simulations de G*Power{"\u202F"}; sans la correction, c’est celle de Demidenko lui-même{"\u202F"}; les formules explicites de Hsieh sont celles des tables classiques.

# EN: Demidenko, variance-corrected
kernel--regression-logistic--param--method--option--demidenko_corrected--label = Demidenko, variance corrigée

# EN: G*Power's recommendation.
kernel--regression-logistic--param--method--option--demidenko_corrected--help = La recommandation de G*Power.

# EN: Demidenko
kernel--regression-logistic--param--method--option--demidenko--label = Demidenko

# EN: Without the correction.
kernel--regression-logistic--param--method--option--demidenko--help = Sans la correction.

# EN: Hsieh, Bloch and Larsen
kernel--regression-logistic--param--method--option--hsieh--label = Hsieh, Bloch et Larsen

# EN: Their equations (1) and (2).
kernel--regression-logistic--param--method--option--hsieh--help = Leurs équations (1) et (2).

# EN: Sidedness of the equality test
kernel--regression-logistic--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the association is known in advance; one-sided looks in the direction of the log odds ratio.
kernel--regression-logistic--param--tails--help = Bilatéral, sauf si le sens de l’association est connu d’avance{"\u202F"}; le test unilatéral regarde dans le sens du logarithme du rapport de cotes.

# EN: Two-sided
kernel--regression-logistic--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-logistic--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--regression-logistic--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-logistic--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--regression-logistic--group--effect--label = Taille de l’effet

# EN: The odds ratio, the event probability one unit higher, or the log odds ratio.
kernel--regression-logistic--group--effect--help = Le rapport de cotes, la probabilité de l’événement une unité plus haut, ou le logarithme du rapport de cotes.

# EN: Odds ratio
kernel--regression-logistic--group--effect--variant--odds_ratio--label = Rapport de cotes

# EN: The clinical quantity.
kernel--regression-logistic--group--effect--variant--odds_ratio--help = La grandeur clinique.

# EN: Event probability one unit higher
kernel--regression-logistic--group--effect--variant--probability--label = Probabilité de l’événement une unité plus haut

# EN: Hsieh's p₂.
kernel--regression-logistic--group--effect--variant--probability--help = Le p₂ de Hsieh.

# EN: Log odds ratio
kernel--regression-logistic--group--effect--variant--log_odds_ratio--label = Logarithme du rapport de cotes

# EN: β₁, the canonical effect.
kernel--regression-logistic--group--effect--variant--log_odds_ratio--help = β₁, l’effet canonique.

# EN: Subjects
kernel--regression-logistic--axis--participants--label = Sujets

# EN: A confidence-interval width for a logistic regression coefficient is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-logistic--target--precision--reason = La largeur d’un intervalle de confiance d’un coefficient de régression logistique n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-logistic--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-logistic--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the event probability must lie strictly between 0 and 1
kernel--regression-logistic--refusal--event_probability_null = la probabilité de l’événement doit être strictement comprise entre 0 et 1

# EN: the log odds ratio must be finite
kernel--regression-logistic--refusal--log_odds_ratio = le logarithme du rapport de cotes doit être fini

# EN: a log odds ratio of {beta} puts the odds ratio exp(β₁) too far from 1 to be computed
kernel--regression-logistic--refusal--log_odds_ratio--range = un logarithme du rapport de cotes de { $beta } place le rapport de cotes exp(β₁) trop loin de 1 pour être calculé

# EN: `{other}` is not one of the covariate distributions
kernel--regression-logistic--refusal--covariate = `{ $other }` n’est pas l’une des lois proposées pour la covariable

# EN: the proportion with X = 1 must lie strictly between 0 and 1
kernel--regression-logistic--refusal--binary_prevalence = la proportion avec X = 1 doit être strictement comprise entre 0 et 1

# EN: the covariate's R² on the others must lie in [0, 1)
kernel--regression-logistic--refusal--r_squared_covariates = le R² de la covariable sur les autres doit appartenir à [0, 1)

# EN: `{other}` is not one of the methods
kernel--regression-logistic--refusal--method = `{ $other }` n’est pas l’une des méthodes proposées

# EN: at least two subjects are needed
kernel--regression-logistic--refusal--participants = il faut au moins deux sujets

# EN: an odds ratio must be positive
kernel--regression-logistic--refusal--odds_ratio = un rapport de cotes doit être positif

# EN: event probabilities must lie strictly between 0 and 1
kernel--regression-logistic--refusal--event_probability = les probabilités de l’événement doivent être strictement comprises entre 0 et 1

# EN: the proportion with X = 1 is so close to 0 or 1 that the information about the slope can no longer be computed
kernel--regression-logistic--refusal--information--binary_prevalence = la proportion avec X = 1 est si proche de 0 ou de 1 que l’information sur la pente ne peut plus être calculée

# EN: the event probability at the reference is so close to 0 or 1 that the information about the slope can no longer be computed
kernel--regression-logistic--refusal--information--event_probability_null = la probabilité de l’événement à la référence est si proche de 0 ou de 1 que l’information sur la pente ne peut plus être calculée

# EN: with this log odds ratio the event probability comes so close to 0 or 1 over the covariate's range that the information about the slope can no longer be computed
kernel--regression-logistic--refusal--information--log_odds_ratio = avec ce logarithme du rapport de cotes, la probabilité de l’événement s’approche tant de 0 ou de 1 sur l’étendue de la covariable que l’information sur la pente ne peut plus être calculée

# EN: the event probability is so close to 0 or 1 that its average over the two groups can no longer be computed
kernel--regression-logistic--refusal--mean_probability = la probabilité de l’événement est si proche de 0 ou de 1 que sa moyenne sur les deux groupes ne peut plus être calculée

# EN: Event probability averaged over the covariate's distribution
kernel--regression-logistic--derived--overall_event_probability = Probabilité de l’événement moyennée sur la loi de la covariable

# EN: Large-sample standard error of the log odds ratio at this size, √(v₁/(N(1−R²)))
kernel--regression-logistic--derived--standard_error_at_size = Erreur type asymptotique du logarithme du rapport de cotes à cet effectif, √(v₁/(N(1−R²)))

# EN:  ({r} recruited after dropout inflation)
kernel--regression-logistic--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a binary covariate with {prevalence} of subjects exposed
kernel--regression-logistic--clause--covariate-binary = une covariable binaire avec une proportion de { $prevalence } de sujets exposés

# EN: a continuous covariate, per standard deviation
kernel--regression-logistic--clause--covariate-normal = une covariable continue, par écart-type

# EN: two-sided
kernel--regression-logistic--clause--two-sided = bilatéral

# EN: one-sided
kernel--regression-logistic--clause--one-sided = unilatéral

# EN: Demidenko's large-sample method
kernel--regression-logistic--clause--method-demidenko = la méthode asymptotique de Demidenko

# EN: Hsieh, Bloch and Larsen's formula
kernel--regression-logistic--clause--method-hsieh = la formule de Hsieh, Bloch et Larsen

# EN: Demidenko's large-sample method with variance correction
kernel--regression-logistic--clause--method-demidenko-corrected = la méthode asymptotique de Demidenko avec correction de variance

# EN: A logistic regression requires {n} subject{n||s}{recruited} to detect an odds ratio of {or} for {covariate}, from an event probability of {p1} at the reference, adjusted for other covariates explaining {r2} of it, with {power}% power at a {sided} significance level of {alpha}, by the Wald test sized by {method}.
kernel--regression-logistic--sentence = Une régression logistique requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour détecter un rapport de cotes de { $or } pour { $covariate }, à partir d’une probabilité de l’événement de { $p1 } à la référence, avec un ajustement sur d’autres covariables qui en expliquent { $r2 }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test de Wald dimensionné selon { $method }.
