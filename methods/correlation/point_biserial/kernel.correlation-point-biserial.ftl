## kernel.correlation-point-biserial: the point-biserial correlation between a continuous and a binary variable: its description, schema, refusals, derived values and sentences.

# EN: Point-biserial correlation
kernel--correlation-point-biserial--title = Corrélation bisériale de point

# EN: Tests the correlation between a continuous and a binary variable against a reference — Tate's exact binomial mixture of non-central t when the binary variable is random, a single non-central t when its split is fixed — one- or two-sided, and sizes a study to estimate it to a confidence-interval half-width by Tate's large-sample interval (PASS 807 and 816).
kernel--correlation-point-biserial--summary = Teste la corrélation entre une variable continue et une variable binaire par rapport à une valeur de référence — par le mélange binomial exact de lois t non centrales de Tate lorsque la variable binaire est aléatoire, par une seule loi t non centrale lorsque sa répartition est fixée — en unilatéral ou en bilatéral{"\u202F"}; dimensionne aussi une étude pour l’estimer avec une demi-largeur d’intervalle de confiance donnée, par l’intervalle asymptotique de Tate (PASS 807 et 816).

# EN: point biserial | biserial | binary and continuous | dichotomous variable | item-total correlation | Tate | correlation with a group indicator
kernel--correlation-point-biserial--synonyms = bisériale de point | bisériale | binaire et continue | variable dichotomique | corrélation item-total | Tate | corrélation avec un indicateur de groupe

# EN: Reference correlation (ρ₀)
kernel--correlation-point-biserial--param--correlation_null--label = Corrélation de référence (ρ₀)

# EN: The point-biserial correlation under the null hypothesis, usually zero.
kernel--correlation-point-biserial--param--correlation_null--help = La corrélation bisériale de point sous l’hypothèse nulle, le plus souvent zéro.

# EN: Anticipated correlation (ρ₁)
kernel--correlation-point-biserial--param--correlation--label = Corrélation attendue (ρ₁)

# EN: The population point-biserial correlation to detect, or the value the interval is planned around. Because one variable is binary, values near ±1 are not reachable: at P = 0.5 the largest possible is about 0.8.
kernel--correlation-point-biserial--param--correlation--help = La corrélation bisériale de point dans la population à détecter, ou la valeur autour de laquelle l’intervalle est planifié. Comme l’une des variables est binaire, les valeurs proches de ±1 sont inaccessibles{"\u202F"}: pour P = 0,5, la plus grande possible vaut environ 0,8.

# EN: Difference from the reference (ρ₁ − ρ₀)
kernel--correlation-point-biserial--param--difference--label = Écart à la référence (ρ₁ − ρ₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--correlation-point-biserial--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Probability that X = 1 (P)
kernel--correlation-point-biserial--param--probability_x--label = Probabilité que X = 1 (P)

# EN: The proportion of subjects in the group coded 1: the Bernoulli probability in the random design, the planned split in the fixed one.
kernel--correlation-point-biserial--param--probability_x--help = La proportion de sujets dans le groupe codé 1{"\u202F"}: la probabilité de Bernoulli dans le plan aléatoire, la répartition prévue dans le plan fixé.

# EN: Design
kernel--correlation-point-biserial--param--design--label = Plan

# EN: Random: the binary variable is observed, so the group sizes are binomial and the test's distribution is Tate's mixture. Fixed: the investigator sets the split — a comparison of two groups in the correlation's spelling.
kernel--correlation-point-biserial--param--design--help = Aléatoire{"\u202F"}: la variable binaire est observée, les effectifs des groupes suivent donc une loi binomiale et la loi du test est le mélange de Tate. Fixé{"\u202F"}: l’investigateur fixe la répartition — une comparaison de deux groupes écrite sous forme de corrélation.

# EN: Random (X observed)
kernel--correlation-point-biserial--param--design--option--random--label = Aléatoire (X observée)

# EN: Tate's exact mixture; PASS's default.
kernel--correlation-point-biserial--param--design--option--random--help = Le mélange exact de Tate{"\u202F"}; le choix par défaut de PASS.

# EN: Fixed (split set by design)
kernel--correlation-point-biserial--param--design--option--fixed--label = Fixé (répartition fixée par le plan)

# EN: One non-central t.
kernel--correlation-point-biserial--param--design--option--fixed--help = Une seule loi t non centrale.

# EN: Sidedness of the equality test
kernel--correlation-point-biserial--param--tails--label = Latéralité du test d’égalité

# EN: The usual test of any association is two-sided; one-sided looks in the direction of the difference.
kernel--correlation-point-biserial--param--tails--help = Le test habituel d’une association quelconque est bilatéral{"\u202F"}; le test unilatéral regarde dans le sens de l’écart.

# EN: Two-sided
kernel--correlation-point-biserial--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-point-biserial--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-point-biserial--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-point-biserial--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-point-biserial--group--effect--label = Taille de l’effet

# EN: The correlation to detect, or its distance from the reference.
kernel--correlation-point-biserial--group--effect--help = La corrélation à détecter, ou son écart à la référence.

# EN: Anticipated correlation
kernel--correlation-point-biserial--group--effect--variant--correlation--label = Corrélation attendue

# EN: The clinical quantity.
kernel--correlation-point-biserial--group--effect--variant--correlation--help = La grandeur clinique.

# EN: Difference from the reference
kernel--correlation-point-biserial--group--effect--variant--difference--label = Écart à la référence

# EN: ρ₁ − ρ₀, the canonical effect.
kernel--correlation-point-biserial--group--effect--variant--difference--help = ρ₁ − ρ₀, l’effet canonique.

# EN: Subjects
kernel--correlation-point-biserial--axis--participants--label = Sujets

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-point-biserial--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-point-biserial--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the reference {rho0} plus the difference is {rho1}, which is not a correlation
kernel--correlation-point-biserial--refusal--difference = la référence { $rho0 } augmentée de l’écart donne { $rho1 }, qui n’est pas un coefficient de corrélation

# EN: the probability that X = 1 must lie strictly between 0 and 1
kernel--correlation-point-biserial--refusal--probability_x = la probabilité que X = 1 doit être strictement comprise entre 0 et 1

# EN: at least four subjects are needed: the statistic has n − 2 degrees of freedom
kernel--correlation-point-biserial--refusal--participants = il faut au moins quatre sujets{"\u202F"}: la statistique a n − 2 degrés de liberté

# EN: `{other}` is not one of the designs
kernel--correlation-point-biserial--refusal--design = `{ $other }` ne fait pas partie des plans proposés

# EN: Tate's interval, and PASS chapter 816, are for the random design; choose it, or size the fixed design for power
kernel--correlation-point-biserial--refusal--design--precision = l’intervalle de Tate, comme le chapitre 816 de PASS, vaut pour le plan aléatoire{"\u202F"}; choisissez-le, ou dimensionnez le plan fixé sur la puissance

# EN: Standardised mean difference in Y between the two groups that the anticipated correlation stands for (Vuvez's d)
kernel--correlation-point-biserial--derived--standardised_difference = Différence standardisée des moyennes de Y entre les deux groupes que représente la corrélation attendue (d de Vuvez)

# EN: Largest point-biserial correlation attainable at this P (a mean difference of five standard deviations)
kernel--correlation-point-biserial--derived--maximum_correlation = Plus grande corrélation bisériale de point atteignable pour ce P (une différence des moyennes de cinq écarts-types)

# EN: Half the width of the {level}% confidence interval at this size (Tate's large-sample variance, random design)
kernel--correlation-point-biserial--derived--half_width_at_size = Demi-largeur de l’intervalle de confiance à { $level }{"\u202F"}% à cet effectif (variance asymptotique de Tate, plan aléatoire)

# EN:  ({r} recruited after dropout inflation)
kernel--correlation-point-biserial--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the split fixed by design (a single non-central t)
kernel--correlation-point-biserial--clause--design--fixed = une répartition fixée par le plan (une seule loi t non centrale)

# EN: the binary variable observed (Tate's binomial mixture of non-central t)
kernel--correlation-point-biserial--clause--design--random = une variable binaire observée (mélange binomial de lois t non centrales de Tate)

# EN: two-sided
kernel--correlation-point-biserial--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--correlation-point-biserial--clause--sided--one_sided = unilatéral

# EN: A single-group study of a continuous and a binary variable, with {probability} of subjects in the group coded 1, requires {n} subject{n||s}{recruited} to estimate a point-biserial correlation of about {correlation} to within ±{half_width} — half the width of the two-sided {level}% confidence interval by Tate's large-sample variance.
kernel--correlation-point-biserial--sentence--precision = Une étude à un seul groupe portant sur une variable continue et une variable binaire, avec une proportion de { $probability } de sujets dans le groupe codé 1, requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour estimer une corrélation bisériale de point d’environ { $correlation } à ±{ $half_width } près — la demi-largeur de l’intervalle de confiance bilatéral à { $level }{"\u202F"}% par la variance asymptotique de Tate.

# EN: A single-group study of a continuous and a binary variable, with {probability} of subjects in the group coded 1 and {design}, requires {n} subject{n||s}{recruited} to detect a point-biserial correlation of {correlation} (a standardised mean difference of {difference}) against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}.
kernel--correlation-point-biserial--sentence--power = Une étude à un seul groupe portant sur une variable continue et une variable binaire, avec une proportion de { $probability } de sujets dans le groupe codé 1 et { $design }, requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour détecter une corrélation bisériale de point de { $correlation } (une différence standardisée des moyennes de { $difference }) face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }.

# EN: the random design's exact mixture is computed for at most {limit} subject{limit||s}; at such sizes the split hardly varies from the one expected, so choose the fixed design
kernel--correlation-point-biserial--limit--random = le mélange exact du plan aléatoire n’est calculé que jusqu’à { $limit } { $limit ->
        [one] sujet
       *[other] sujets
    }{"\u202F"}; à de telles tailles, la répartition s’écarte à peine de celle attendue{"\u202F"}: choisissez plutôt le plan fixe

# EN: the anticipated correlation is the reference correlation itself ({rho0}), so a study of any size rejects no more often than the significance level; enter the smallest correlation worth detecting away from the reference
kernel--correlation-point-biserial--ceiling--reference = la corrélation attendue est la corrélation de référence elle-même ({ $rho0 }){"\u202F"}: une étude de toute taille ne rejette pas plus souvent que le seuil de signification{"\u202F"}; saisissez la plus petite corrélation qu’il vaut la peine de détecter, distincte de la référence
