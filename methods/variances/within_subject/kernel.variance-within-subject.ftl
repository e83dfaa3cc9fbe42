## kernel.variance-within-subject: two within-subject variances from replicate measurements, by the F test under every frame in a parallel design or a replicated crossover: its description, schema, refusals, derived rows and sentence.

# EN: Two within-subject variances (replicated designs)
kernel--variance-within-subject--title = Deux variances intra-sujet (plans répliqués)

# EN: Sizes a study comparing the intra-subject variability of a test product with a reference from replicate measurements — a parallel design with replicates or a 2×2m replicated crossover: the F test that the within-subject variances differ, Ruda's non-inferiority and superiority, and his similarity test as two one-sided F tests.
kernel--variance-within-subject--summary = Calcule l’effectif d’une étude comparant la variabilité intra-sujet d’un produit testé à celle d’une référence à partir de mesures répétées — plan parallèle avec réplicats ou essai croisé répliqué 2×2m{"\u202F"}: le test F d’une différence entre les variances intra-sujet, la non-infériorité et la supériorité de Ruda, et son test de similarité par deux tests F unilatéraux.

# EN: within-subject variance | intra-subject variability | replicated crossover | 2x4 crossover | replicates | individual bioequivalence variability | F test
kernel--variance-within-subject--synonyms = variance intra-sujet | variabilité intra-individuelle | essai croisé répliqué | essai croisé 2x4 | réplicats | variabilité en bioéquivalence individuelle | test F

# EN: Reference within-subject standard deviation (σ_WR)
kernel--variance-within-subject--param--sd_within_control--label = Écart-type intra-sujet de la référence (σ_WR)

# EN: The intra-subject standard deviation of the reference product, in the outcome's units — on the log scale it is approximately the intra-subject CV.
kernel--variance-within-subject--param--sd_within_control--help = L’écart-type intra-sujet du produit de référence, dans l’unité du critère — sur l’échelle logarithmique, c’est approximativement le CV intra-sujet.

# EN: Test within-subject standard deviation (σ_WT)
kernel--variance-within-subject--param--sd_within_treatment--label = Écart-type intra-sujet du produit testé (σ_WT)

# EN: The intra-subject standard deviation of the test product; the reduction ln(σ²_WR/σ²_WT) is derived.
kernel--variance-within-subject--param--sd_within_treatment--help = L’écart-type intra-sujet du produit testé{"\u202F"}; la réduction ln(σ²_WR/σ²_WT) en est déduite.

# EN: Ratio of within-subject variances (σ²_T/σ²_R)
kernel--variance-within-subject--param--variance_ratio--label = Rapport des variances intra-sujet (σ²_T/σ²_R)

# EN: The test product's variance over the reference product's. Below one the test product is less variable, which is the better direction; a margin is entered on this scale too (PASS's RL and RU).
kernel--variance-within-subject--param--variance_ratio--help = La variance du produit testé divisée par celle du produit de référence. Au-dessous de un, le produit testé est moins variable, ce qui est le sens favorable{"\u202F"}; une marge se saisit aussi sur cette échelle (RL et RU de PASS).

# EN: variance ratios in comparability studies
kernel--variance-within-subject--param--variance_ratio--typical = rapports de variances des études de comparabilité

# EN: Ratio of within-subject standard deviations (σ_T/σ_R)
kernel--variance-within-subject--param--sd_ratio--label = Rapport des écarts-types intra-sujet (σ_T/σ_R)

# EN: The same comparison on the standard-deviation scale — Ruda's δ is a margin on this scale, 1.1 for 10% of the reference's standard deviation.
kernel--variance-within-subject--param--sd_ratio--help = La même comparaison sur l’échelle des écarts-types — le δ de Ruda est une marge sur cette échelle, 1,1 pour 10{"\u202F"}% de l’écart-type de la référence.

# EN: standard-deviation ratios in comparability studies
kernel--variance-within-subject--param--sd_ratio--typical = rapports d’écarts-types des études de comparabilité

# EN: Log variance reduction, ln(σ²_R/σ²_T)
kernel--variance-within-subject--param--log_variance_reduction--label = Réduction logarithmique de variance, ln(σ²_R/σ²_T)

# EN: The scale the test and any margin are computed on: positive when the test product is less variable. Enter a ratio unless your source publishes on this scale.
kernel--variance-within-subject--param--log_variance_reduction--help = L’échelle sur laquelle sont calculés le test et toute marge{"\u202F"}: positive lorsque le produit testé est moins variable. Saisir un rapport, sauf si la source publie sur cette échelle.

# EN: Design
kernel--variance-within-subject--param--design--label = Plan

# EN: Where the replicates come from: a parallel design in which each subject receives one product m times, or a 2×2m replicated crossover in which each subject receives both products m times each.
kernel--variance-within-subject--param--design--help = D’où viennent les réplicats{"\u202F"}: un plan parallèle où chaque sujet reçoit un seul produit m fois, ou un essai croisé répliqué 2×2m où chaque sujet reçoit les deux produits m fois chacun.

# EN: Parallel design with replicates
kernel--variance-within-subject--param--design--option--parallel_replicates--label = Plan parallèle avec réplicats

# EN: Degrees of freedom n_T(m − 1) and n_R(m − 1); Ruda §9.1.1, PASS 466.
kernel--variance-within-subject--param--design--option--parallel_replicates--help = Degrés de liberté n_T(m − 1) et n_R(m − 1){"\u202F"}; Ruda §9.1.1, PASS 466.

# EN: 2×2m replicated crossover
kernel--variance-within-subject--param--design--option--replicated_crossover--label = Essai croisé répliqué 2×2m

# EN: Degrees of freedom (n₁ + n₂ − 2)(m − 1) each; Ruda §9.1.2, PASS 144.
kernel--variance-within-subject--param--design--option--replicated_crossover--help = Degrés de liberté (n₁ + n₂ − 2)(m − 1) pour chacun{"\u202F"}; Ruda §9.1.2, PASS 144.

# EN: Replicates per subject (m)
kernel--variance-within-subject--param--replicates--label = Réplicats par sujet (m)

# EN: How many times each subject is measured on a product: Ruda's m, 2 in the FDA's 2×4 crossover.
kernel--variance-within-subject--param--replicates--help = Nombre de mesures de chaque sujet sous un même produit{"\u202F"}: le m de Ruda, 2 dans l’essai croisé 2×4 de la FDA.

# EN: Sidedness of the test
kernel--variance-within-subject--param--tails--label = Latéralité du test

# EN: Whether the test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--variance-within-subject--param--tails--help = Si le test rejette dans un seul sens ou dans les deux. Ignoré dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--variance-within-subject--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--variance-within-subject--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--variance-within-subject--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--variance-within-subject--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Within-subject variability of the test product against the reference
kernel--variance-within-subject--group--effect--label = Variabilité intra-sujet du produit testé par rapport à la référence

# EN: As a ratio of variances, of standard deviations, the test product's own variability beside the reference's, or the log reduction the test is computed on. A smaller variability is the better one. A margin is entered as a ratio on the ratio spellings and on the log scale on the others.
kernel--variance-within-subject--group--effect--help = En rapport de variances, en rapport d’écarts-types, en variabilité propre du produit testé à côté de celle de la référence, ou en réduction logarithmique sur laquelle le test est calculé. La variabilité la plus faible est la meilleure. Une marge se saisit en rapport avec les formes en rapport, et sur l’échelle logarithmique avec les autres.

# EN: Test within-subject SD
kernel--variance-within-subject--group--effect--variant--sd_within_treatment--label = Écart-type intra-sujet du produit testé

# EN: σ_WT beside the reference σ_WR.
kernel--variance-within-subject--group--effect--variant--sd_within_treatment--help = σ_WT en regard du σ_WR de la référence.

# EN: Variance ratio
kernel--variance-within-subject--group--effect--variant--variance_ratio--label = Rapport de variances

# EN: σ²_T/σ²_R; a margin is entered as a variance ratio.
kernel--variance-within-subject--group--effect--variant--variance_ratio--help = σ²_T/σ²_R{"\u202F"}; une marge se saisit en rapport de variances.

# EN: Margin, as a variance ratio (1.5 for PASS's RU; the lower limit is its reciprocal)
kernel--variance-within-subject--group--effect--variant--variance_ratio--margin = Marge, en rapport de variances (1,5 pour le RU de PASS{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Standard-deviation ratio
kernel--variance-within-subject--group--effect--variant--sd_ratio--label = Rapport d’écarts-types

# EN: σ_T/σ_R; a margin is entered as Ruda's δ.
kernel--variance-within-subject--group--effect--variant--sd_ratio--help = σ_T/σ_R{"\u202F"}; une marge se saisit comme le δ de Ruda.

# EN: Margin, as a standard-deviation ratio (Ruda's δ, 1.1 for 10%)
kernel--variance-within-subject--group--effect--variant--sd_ratio--margin = Marge, en rapport d’écarts-types (δ de Ruda, 1,1 pour 10{"\u202F"}%)

# EN: Log variance reduction
kernel--variance-within-subject--group--effect--variant--log_variance_reduction--label = Réduction logarithmique de variance

# EN: The canonical scale.
kernel--variance-within-subject--group--effect--variant--log_variance_reduction--help = L’échelle canonique.

# EN: Subjects per arm (parallel) or per sequence (crossover); the reference side when allocation is unequal
kernel--variance-within-subject--axis--subjects_per_group--label = Sujets par bras (plan parallèle) ou par séquence (essai croisé){"\u202F"}; côté référence si la répartition est inégale

# EN: No source on disk sizes a confidence interval for a ratio of within-subject variances; the ratio-of-variances method sizes the interval for total variances.
kernel--variance-within-subject--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un rapport de variances intra-sujet{"\u202F"}; la méthode du rapport de variances dimensionne l’intervalle pour les variances totales.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a variability.
kernel--variance-within-subject--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne pose d’a priori sur une variabilité.

# EN: This design has no time axis: the variability is measured on subjects, not over calendar time.
kernel--variance-within-subject--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la variabilité se mesure sur des sujets, non au fil du calendrier.

# EN: a within-subject variance needs at least two replicates per subject
kernel--variance-within-subject--refusal--replicates = une variance intra-sujet exige au moins deux réplicats par sujet

# EN: each group needs at least one subject
kernel--variance-within-subject--refusal--subjects_per_group = chaque groupe exige au moins un sujet

# EN: the replicated crossover needs more than one subject per sequence for a degree of freedom
kernel--variance-within-subject--refusal--subjects_per_group--crossover = l’essai croisé répliqué exige plus d’un sujet par séquence pour disposer d’un degré de liberté

# EN: Degrees of freedom of the test product's within-subject variance
kernel--variance-within-subject--derived--df_treatment = Degrés de liberté de la variance intra-sujet du produit testé

# EN: Degrees of freedom of the reference product's within-subject variance
kernel--variance-within-subject--derived--df_control = Degrés de liberté de la variance intra-sujet du produit de référence

# EN: Observations in all: subjects times m replicates
kernel--variance-within-subject--derived--observations_total--parallel = Observations au total{"\u202F"}: nombre de sujets multiplié par m réplicats

# EN: Observations in all: subjects times 2m periods
kernel--variance-within-subject--derived--observations_total--crossover = Observations au total{"\u202F"}: nombre de sujets multiplié par 2m périodes

# EN: arm
kernel--variance-within-subject--clause--unit--arm = bras

# EN: sequence
kernel--variance-within-subject--clause--unit--sequence = séquence

# EN: {n} subject{n||s} per {unit}
kernel--variance-within-subject--clause--groups--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par { $unit }

# EN: ; {r} recruited in the reference {unit} after dropout inflation
kernel--variance-within-subject--clause--recruited--reference = {"\u202F"}; { $r } à recruter en { $unit } de référence après majoration pour les sorties d’étude

# EN: {n} subject{n||s} in the reference {unit} and {test} in the test {unit} ({total} in all{recruited})
kernel--variance-within-subject--clause--groups--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } en { $unit } de référence et { $test } en { $unit } du produit testé ({ $total } au total{ $recruited })

# EN: A 2×{periods} replicated crossover, each subject receiving each product {m} time{m||s},
kernel--variance-within-subject--clause--design--crossover = Un essai croisé répliqué 2×{ $periods }, chaque sujet recevant chaque produit { $m } fois,

# EN: A parallel design with {m} replicate measurement{m||s} per subject
kernel--variance-within-subject--clause--design--parallel = Un plan parallèle avec { $m } { $m ->
        [one] mesure répétée
       *[other] mesures répétées
    } par sujet

# EN: {design} requires {groups}{recruited} to have {power}% power for the {sided} F test of the two within-subject variances at a significance level of {alpha}, assuming a ratio of the test to the reference within-subject variance of {ratio} — a smaller variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.1; PASS chapters 466 and 144).
kernel--variance-within-subject--sentence = { $design } nécessite { $groups }{ $recruited } pour atteindre une puissance de { $power }{"\u202F"}% avec le test F { $sided } des deux variances intra-sujet au seuil de signification de { $alpha }, en supposant un rapport de la variance intra-sujet du produit testé à celle de la référence de { $ratio } — la variance la plus faible étant la meilleure (Ruda, Vodi, Vazu et Zodovazozo, §9.1{"\u202F"}; chapitres 466 et 144 de PASS).
