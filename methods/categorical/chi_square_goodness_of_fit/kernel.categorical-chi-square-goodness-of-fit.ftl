## kernel.categorical-chi-square-goodness-of-fit: one distribution tested against a reference by Pearson's chi-square test: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Chi-square goodness of fit — one distribution against a reference
kernel--categorical-chi-square-goodness-of-fit--title = Ajustement du chi-deux — une distribution face à une distribution de référence

# EN: Sizes a single-group study whose outcome falls into three or more categories, for the question 'does the distribution differ from a known reference?', by Pearson's chi-square test. The effect is Vuvez's w or the two distributions themselves.
kernel--categorical-chi-square-goodness-of-fit--summary = Dimensionne une étude à un seul groupe dont le critère se répartit en trois catégories ou plus, pour la question «{"\u202F"}la distribution diffère-t-elle d’une référence connue{"\u202F"}?{"\u202F"}», par le test du chi-deux de Pearson. L’effet est le w de Vuvez ou les deux distributions elles-mêmes.

# EN: goodness of fit | Pearson chi-square | multinomial test | Vuvez's w | one-way chi-square | distribution test | normality test
kernel--categorical-chi-square-goodness-of-fit--synonyms = ajustement | chi-deux de Pearson | test multinomial | w de Vuvez | chi-deux à un facteur | test de distribution | test de normalité

# EN: Number of categories
kernel--categorical-chi-square-goodness-of-fit--param--categories--label = Nombre de catégories

# EN: How many categories the outcome has. The test has K − 1 degrees of freedom, less one for each distribution parameter estimated from the sample.
kernel--categorical-chi-square-goodness-of-fit--param--categories--help = Le nombre de catégories du critère. Le test a K − 1 degrés de liberté, moins un pour chaque paramètre de la distribution estimé sur l’échantillon.

# EN: two categories are a one-proportion test
kernel--categorical-chi-square-goodness-of-fit--param--categories--typical = deux catégories reviennent à un test sur une proportion

# EN: Effect size w (Vuvez)
kernel--categorical-chi-square-goodness-of-fit--param--effect_size_w--label = Taille d’effet w (Vuvez)

# EN: Vuvez's w = √Σ(p₁ − p₀)²/p₀ over the categories: the root of the chi-square statistic per subject. Vuvez calls 0.1 small, 0.3 medium and 0.5 large. Enter the two distributions instead to have it computed.
kernel--categorical-chi-square-goodness-of-fit--param--effect_size_w--help = Le w de Vuvez = √Σ(p₁ − p₀)²/p₀ sur les catégories{"\u202F"}: la racine de la statistique du chi-deux par sujet. Vuvez qualifie 0,1 de petit, 0,3 de moyen et 0,5 de grand. Saisissez plutôt les deux distributions pour le faire calculer.

# EN: Vuvez's small to large
kernel--categorical-chi-square-goodness-of-fit--param--effect_size_w--typical = de petit à grand selon Vuvez

# EN: Reference distribution
kernel--categorical-chi-square-goodness-of-fit--param--null_probability--label = Distribution de référence

# EN: The probability of each category under the null hypothesis — a historical control, a theoretical distribution. Counts or percentages are accepted: the list is scaled to sum to one.
kernel--categorical-chi-square-goodness-of-fit--param--null_probability--help = La probabilité de chaque catégorie sous l’hypothèse nulle — un contrôle historique, une distribution théorique. Les effectifs ou les pourcentages sont acceptés{"\u202F"}: la liste est ramenée à une somme de un.

# EN: Category {i}, reference
kernel--categorical-chi-square-goodness-of-fit--param--null_probability--element = Catégorie {"{"}i{"}"}, référence

# EN: Anticipated distribution
kernel--categorical-chi-square-goodness-of-fit--param--alternative_probability--label = Distribution attendue

# EN: The probability of each category the trial expects to observe. Counts or percentages are accepted: the list is scaled to sum to one.
kernel--categorical-chi-square-goodness-of-fit--param--alternative_probability--help = La probabilité de chaque catégorie que l’essai s’attend à observer. Les effectifs ou les pourcentages sont acceptés{"\u202F"}: la liste est ramenée à une somme de un.

# EN: Category {i}, anticipated
kernel--categorical-chi-square-goodness-of-fit--param--alternative_probability--element = Catégorie {"{"}i{"}"}, attendue

# EN: Parameters estimated from the sample
kernel--categorical-chi-square-goodness-of-fit--param--parameters_estimated--label = Paramètres estimés sur l’échantillon

# EN: How many parameters of the reference distribution are estimated from the same data — two for a test of normality (mean and variance), none when the reference is fully specified. Each one costs a degree of freedom (Vuvez §7.2.1; PASS 250 Example 4).
kernel--categorical-chi-square-goodness-of-fit--param--parameters_estimated--help = Le nombre de paramètres de la distribution de référence estimés sur les mêmes données — deux pour un test de normalité (moyenne et variance), aucun lorsque la référence est entièrement spécifiée. Chacun coûte un degré de liberté (Vuvez §7.2.1{"\u202F"}; PASS 250, exemple 4).

# EN: Departure from the reference
kernel--categorical-chi-square-goodness-of-fit--group--effect--label = Écart à la référence

# EN: Vuvez's w directly, or the reference and anticipated distributions it is computed from.
kernel--categorical-chi-square-goodness-of-fit--group--effect--help = Le w de Vuvez directement, ou les distributions de référence et attendue dont il se calcule.

# EN: Effect size w
kernel--categorical-chi-square-goodness-of-fit--group--effect--variant--w--label = Taille d’effet w

# EN: One number; Vuvez's conventions apply.
kernel--categorical-chi-square-goodness-of-fit--group--effect--variant--w--help = Un seul nombre{"\u202F"}; les conventions de Vuvez s’appliquent.

# EN: Two distributions
kernel--categorical-chi-square-goodness-of-fit--group--effect--variant--distributions--label = Deux distributions

# EN: The reference and the anticipated distribution, one probability per category; w is derived and shown.
kernel--categorical-chi-square-goodness-of-fit--group--effect--variant--distributions--help = La distribution de référence et la distribution attendue, une probabilité par catégorie{"\u202F"}; w s’en déduit et est affiché.

# EN: Subjects classified
kernel--categorical-chi-square-goodness-of-fit--axis--participants--label = Sujets classés

# EN: An omnibus chi-square has no single estimand to put a confidence interval around.
kernel--categorical-chi-square-goodness-of-fit--target--precision--reason = Un chi-deux global n’a pas d’estimande unique autour duquel construire un intervalle de confiance.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--categorical-chi-square-goodness-of-fit--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is classified once (or once before and once after), so calendar time does not enter the power function.
kernel--categorical-chi-square-goodness-of-fit--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est classé une fois (ou une fois avant et une fois après), si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the effect size w must be positive: two identical distributions have nothing to detect
kernel--categorical-chi-square-goodness-of-fit--refusal--effect_size = la taille d’effet w doit être strictement positive{"\u202F"}: deux distributions identiques n’ont rien à détecter

# EN: {k} {k|category|categories} less one and less {m} estimated parameter{m||s} leave no degrees of freedom
kernel--categorical-chi-square-goodness-of-fit--refusal--estimated = { $k } { $k ->
        [one] catégorie
       *[other] catégories
    } moins une et moins { $m } { $m ->
        [one] paramètre estimé
       *[other] paramètres estimés
    } ne laissent aucun degré de liberté

# EN: at least one subject is required
kernel--categorical-chi-square-goodness-of-fit--refusal--subjects = il faut au moins un sujet

# EN: Degrees of freedom of the test, K − 1 less the parameters estimated
kernel--categorical-chi-square-goodness-of-fit--derived--degrees_of_freedom = Degrés de liberté du test, K − 1 moins les paramètres estimés

# EN: The chi-square statistic the anticipated distribution gives at this size, N w²
kernel--categorical-chi-square-goodness-of-fit--derived--chi_square_at_size = La statistique du chi-deux que donne la distribution attendue à cet effectif, N w²

# EN:  ({r} recruited after dropout inflation)
kernel--categorical-chi-square-goodness-of-fit--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , less {m} estimated from the sample
kernel--categorical-chi-square-goodness-of-fit--clause--estimated = , moins { $m } estimés sur l’échantillon

# EN: A single-group study requires {n} subject{n||s}{recruited}, each classified into one of {k} {k|category|categories}, for Pearson's chi-square goodness-of-fit test on {df} degree{df||s} of freedom (the categories less one{estimated}) to have {power}% power at a significance level of {alpha} to detect a departure from the reference distribution of effect size w = {w} (Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.1).
kernel--categorical-chi-square-goodness-of-fit--sentence = Une étude à un seul groupe requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, classés chacun dans l’une de { $k } { $k ->
        [one] catégorie
       *[other] catégories
    }, pour que le test d’ajustement du chi-deux de Pearson à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté (les catégories moins une{ $estimated }) ait une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha } pour détecter un écart à la distribution de référence de taille d’effet w = { $w } (Vuvez 1988, chapitre 7{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §6.1).
