## kernel.regression-poisson: Poisson regression on one covariate (Signorini, Demidenko): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Poisson regression coefficient
kernel--regression-poisson--title = Coefficient d’une régression de Poisson

# EN: Sizes a Poisson regression to detect the rate ratio of a count outcome per unit of one covariate — continuous (per standard deviation) or binary — over a mean exposure, adjusted for other covariates through their R² with it, by Demidenko's large-sample method with G*Power's variance correction or by Signorini's formula (G*Power; Signorini).
kernel--regression-poisson--summary = Dimensionne une régression de Poisson pour détecter le rapport des taux d’un critère de comptage par unité d’une covariable — continue (par écart-type) ou binaire —, sur une exposition moyenne, ajustée sur d’autres covariables par leur R² avec elle, selon la méthode asymptotique de Demidenko avec la correction de variance de G*Power ou selon la formule de Signorini (G*Power{"\u202F"}; Signorini).

# EN: Poisson regression | rate ratio | count outcome | incidence rate | Signorini | Demidenko | log-linear
kernel--regression-poisson--synonyms = régression de Poisson | rapport des taux | critère de comptage | taux d’incidence | Signorini | Demidenko | log-linéaire

# EN: Event rate at the reference (exp β₀)
kernel--regression-poisson--param--base_rate--label = Taux d’événements à la référence (exp β₀)

# EN: The mean number of events per unit of exposure when the covariate is at its reference: zero for a binary covariate, the mean for a continuous one.
kernel--regression-poisson--param--base_rate--help = Le nombre moyen d’événements par unité d’exposition lorsque la covariable est à sa valeur de référence{"\u202F"}: zéro pour une covariable binaire, la moyenne pour une covariable continue.

# EN: Rate ratio per unit (exp β₁)
kernel--regression-poisson--param--rate_ratio--label = Rapport des taux par unité (exp β₁)

# EN: The rate one unit higher — one standard deviation for a continuous covariate — relative to the rate at the reference: 1.3 for a 30% increase.
kernel--regression-poisson--param--rate_ratio--help = Le taux une unité plus haut — un écart-type pour une covariable continue — rapporté au taux à la référence{"\u202F"}: 1,3 pour une augmentation de 30{"\u202F"}%.

# EN: Log rate ratio (β₁)
kernel--regression-poisson--param--log_rate_ratio--label = Logarithme du rapport des taux (β₁)

# EN: The regression coefficient, the canonical effect.
kernel--regression-poisson--param--log_rate_ratio--help = Le coefficient de régression, l’effet canonique.

# EN: Mean exposure (t)
kernel--regression-poisson--param--mean_exposure--label = Exposition moyenne (t)

# EN: The time, or amount, over which each subject's events are counted; one if the rate is already per subject.
kernel--regression-poisson--param--mean_exposure--help = La durée, ou la quantité, sur laquelle on compte les événements de chaque sujet{"\u202F"}; un si le taux est déjà exprimé par sujet.

# EN: Covariate
kernel--regression-poisson--param--covariate--label = Covariable

# EN: Continuous and standard normal (the rate ratio is per standard deviation), or binary with the entered proportion at X = 1.
kernel--regression-poisson--param--covariate--help = Continue et normale centrée réduite (le rapport des taux s’entend par écart-type), ou binaire avec la proportion saisie à X = 1.

# EN: Continuous (standard normal)
kernel--regression-poisson--param--covariate--option--continuous_normal--label = Continue (normale centrée réduite)

# EN: Lyles et al.'s N(0, 1) setting.
kernel--regression-poisson--param--covariate--option--continuous_normal--help = Le cadre N(0, 1) de Lyles et al.

# EN: Binary
kernel--regression-poisson--param--covariate--option--binary--label = Binaire

# EN: Signorini's swimmers and non-swimmers.
kernel--regression-poisson--param--covariate--option--binary--help = Les nageurs et les non-nageurs de Signorini.

# EN: Proportion with X = 1 (π)
kernel--regression-poisson--param--binary_prevalence--label = Proportion avec X = 1 (π)

# EN: For a binary covariate, the share of subjects in the exposed group. Ignored for a continuous covariate.
kernel--regression-poisson--param--binary_prevalence--help = Pour une covariable binaire, la part des sujets dans le groupe exposé. Sans effet pour une covariable continue.

# EN: R² of the covariate on the other covariates
kernel--regression-poisson--param--r_squared_covariates--label = R² de la covariable sur les autres covariables

# EN: How much of the covariate of interest the others explain; the size is inflated by 1/(1 − R²). Zero for a single covariate.
kernel--regression-poisson--param--r_squared_covariates--help = La part de la covariable d’intérêt qu’expliquent les autres{"\u202F"}; l’effectif est multiplié par 1/(1 − R²). Zéro pour une covariable unique.

# EN: Method
kernel--regression-poisson--param--method--label = Méthode

# EN: Demidenko's method with G*Power's variance correction is the most accurate in G*Power's simulations; Signorini's classic formula uses the null variance and can be far off for skewed covariates, but reproduces the published tables.
kernel--regression-poisson--param--method--help = La méthode de Demidenko avec la correction de variance de G*Power est la plus exacte dans les simulations de G*Power{"\u202F"}; la formule classique de Signorini utilise la variance sous l’hypothèse nulle et peut s’écarter beaucoup pour des covariables asymétriques, mais elle reproduit les tables publiées.

# EN: Demidenko, variance-corrected
kernel--regression-poisson--param--method--option--demidenko_corrected--label = Demidenko, variance corrigée

# EN: G*Power's recommendation.
kernel--regression-poisson--param--method--option--demidenko_corrected--help = La recommandation de G*Power.

# EN: Demidenko
kernel--regression-poisson--param--method--option--demidenko--label = Demidenko

# EN: Without the correction.
kernel--regression-poisson--param--method--option--demidenko--help = Sans la correction.

# EN: Signorini
kernel--regression-poisson--param--method--option--signorini--label = Signorini

# EN: The 1991 formula.
kernel--regression-poisson--param--method--option--signorini--help = La formule de 1991.

# EN: Sidedness of the equality test
kernel--regression-poisson--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the association is known in advance; one-sided looks in the direction of the log rate ratio.
kernel--regression-poisson--param--tails--help = Bilatéral, sauf si le sens de l’association est connu d’avance{"\u202F"}; le test unilatéral regarde dans le sens du logarithme du rapport des taux.

# EN: Two-sided
kernel--regression-poisson--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-poisson--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--regression-poisson--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-poisson--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--regression-poisson--group--effect--label = Taille de l’effet

# EN: The rate ratio, or its logarithm.
kernel--regression-poisson--group--effect--help = Le rapport des taux, ou son logarithme.

# EN: Rate ratio
kernel--regression-poisson--group--effect--variant--rate_ratio--label = Rapport des taux

# EN: The clinical quantity.
kernel--regression-poisson--group--effect--variant--rate_ratio--help = La grandeur clinique.

# EN: Log rate ratio
kernel--regression-poisson--group--effect--variant--log_rate_ratio--label = Logarithme du rapport des taux

# EN: β₁, the canonical effect.
kernel--regression-poisson--group--effect--variant--log_rate_ratio--help = β₁, l’effet canonique.

# EN: Subjects
kernel--regression-poisson--axis--participants--label = Sujets

# EN: A confidence-interval width for a Poisson regression coefficient is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-poisson--target--precision--reason = La largeur d’un intervalle de confiance d’un coefficient de régression de Poisson n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-poisson--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-poisson--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the base rate must be positive
kernel--regression-poisson--refusal--base_rate = le taux de référence doit être positif

# EN: the log rate ratio must be finite
kernel--regression-poisson--refusal--log_rate_ratio = le logarithme du rapport des taux doit être fini

# EN: a log rate ratio of {beta} puts the rate ratio exp(β₁) too far from 1 to be computed
kernel--regression-poisson--refusal--log_rate_ratio--range = un logarithme du rapport des taux de { $beta } place le rapport des taux exp(β₁) trop loin de 1 pour être calculé

# EN: the mean exposure must be positive
kernel--regression-poisson--refusal--mean_exposure = l’exposition moyenne doit être positive

# EN: `{other}` is not one of the covariate distributions
kernel--regression-poisson--refusal--covariate = `{ $other }` n’est pas l’une des lois proposées pour la covariable

# EN: the proportion with X = 1 must lie strictly between 0 and 1
kernel--regression-poisson--refusal--binary_prevalence = la proportion avec X = 1 doit être strictement comprise entre 0 et 1

# EN: the covariate's R² on the others must lie in [0, 1)
kernel--regression-poisson--refusal--r_squared_covariates = le R² de la covariable sur les autres doit appartenir à [0, 1)

# EN: `{other}` is not one of the methods
kernel--regression-poisson--refusal--method = `{ $other }` n’est pas l’une des méthodes proposées

# EN: at least two subjects are needed
kernel--regression-poisson--refusal--participants = il faut au moins deux sujets

# EN: a rate ratio must be positive
kernel--regression-poisson--refusal--rate_ratio = un rapport des taux doit être positif

# EN: the proportion with X = 1 is so close to 0 or 1 that the variance of the log rate ratio cannot be computed
kernel--regression-poisson--refusal--variance--binary_prevalence = la proportion avec X = 1 est si proche de 0 ou de 1 que la variance du logarithme du rapport des taux ne peut pas être calculée

# EN: the base rate is so far from 1 that the variance of the log rate ratio cannot be computed
kernel--regression-poisson--refusal--variance--base_rate = le taux de référence est si éloigné de 1 que la variance du logarithme du rapport des taux ne peut pas être calculée

# EN: the mean exposure is so large that the information it gives cannot be computed
kernel--regression-poisson--refusal--variance--mean_exposure = l’exposition moyenne est si grande que l’information qu’elle apporte ne peut pas être calculée

# EN: with this log rate ratio the variance of its estimate, or the rate averaged over the covariate, cannot be computed
kernel--regression-poisson--refusal--variance--log_rate_ratio = avec ce logarithme du rapport des taux, la variance de son estimation, ou le taux moyenné sur la covariable, ne peut pas être calculé

# EN: Event rate one unit above the reference
kernel--regression-poisson--derived--rate_one_unit_higher = Taux d’événements une unité au-dessus de la référence

# EN: Event rate averaged over the covariate's distribution
kernel--regression-poisson--derived--mean_rate = Taux d’événements moyenné sur la loi de la covariable

# EN: Events expected in the study, N × t × mean rate
kernel--regression-poisson--derived--expected_events = Événements attendus dans l’étude, N × t × taux moyen

# EN:  ({r} recruited after dropout inflation)
kernel--regression-poisson--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a binary covariate with {prevalence} of subjects exposed
kernel--regression-poisson--clause--covariate-binary = une covariable binaire avec une proportion de { $prevalence } de sujets exposés

# EN: a continuous covariate, per standard deviation
kernel--regression-poisson--clause--covariate-normal = une covariable continue, par écart-type

# EN: Signorini's formula
kernel--regression-poisson--clause--method-signorini = la formule de Signorini

# EN: Demidenko's large-sample method
kernel--regression-poisson--clause--method-demidenko = la méthode asymptotique de Demidenko

# EN: Demidenko's large-sample method with variance correction
kernel--regression-poisson--clause--method-demidenko-corrected = la méthode asymptotique de Demidenko avec correction de variance

# EN: one-sided
kernel--regression-poisson--clause--one-sided = unilatéral

# EN: two-sided
kernel--regression-poisson--clause--two-sided = bilatéral

# EN: A Poisson regression requires {n} subject{n||s}{recruited}, each observed over an exposure of {exposure}, to detect a rate ratio of {rr} for {covariate}, from a base rate of {base}, adjusted for other covariates explaining {r2} of it, with {power}% power at a {sided} significance level of {alpha}, by the Wald test sized by {method}.
kernel--regression-poisson--sentence = Une régression de Poisson requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, chacun observé sur une exposition de { $exposure }, pour détecter un rapport des taux de { $rr } pour { $covariate }, à partir d’un taux de référence de { $base }, avec un ajustement sur d’autres covariables qui en expliquent { $r2 }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test de Wald dimensionné selon { $method }.
