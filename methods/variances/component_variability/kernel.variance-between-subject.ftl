## kernel.variance-between-subject: the between-subject variances of a test product and a reference on a variance-components model, by Ruda's modified large-sample test: its description, schema and the word its sentence names them by.

# EN: Two between-subject variances (replicated designs)
kernel--variance-between-subject--title = Deux variances inter-sujet (plans répliqués)

# EN: Sizes a study comparing the inter-subject variability of a test product with a reference from a parallel design with replicates or a 2×2m replicated crossover: Ruda's modified large-sample test on the between-subject variances, for equality, non-inferiority and superiority.
kernel--variance-between-subject--summary = Calcule l’effectif d’une étude comparant la variabilité inter-sujet d’un produit testé à celle d’une référence dans un plan parallèle avec réplicats ou un essai croisé répliqué 2×2m{"\u202F"}: le test en grand échantillon modifié de Ruda sur les variances inter-sujet, pour l’égalité, la non-infériorité et la supériorité.

# EN: between-subject variance | inter-subject variability | modified large-sample | variance components | replicated crossover | comparing variabilities
kernel--variance-between-subject--synonyms = variance inter-sujet | variabilité inter-individuelle | grand échantillon modifié | composantes de la variance | essai croisé répliqué | comparaison de variabilités

# EN: Reference between-subject SD (σ_BR)
kernel--variance-between-subject--param--sd_between_control--label = Écart-type inter-sujet de la référence (σ_BR)

# EN: The inter-subject standard deviation of the reference product.
kernel--variance-between-subject--param--sd_between_control--help = L’écart-type inter-sujet du produit de référence.

# EN: Test between-subject SD (σ_BT)
kernel--variance-between-subject--param--sd_between_treatment--label = Écart-type inter-sujet du produit testé (σ_BT)

# EN: The inter-subject standard deviation of the test product; the reduction is derived from it and the other components.
kernel--variance-between-subject--param--sd_between_treatment--help = L’écart-type inter-sujet du produit testé{"\u202F"}; la réduction en est déduite avec les autres composantes.

# EN: Test within-subject SD (σ_WT)
kernel--variance-between-subject--param--sd_within_treatment--label = Écart-type intra-sujet du produit testé (σ_WT)

# EN: The intra-subject standard deviation of the test product.
kernel--variance-between-subject--param--sd_within_treatment--help = L’écart-type intra-sujet du produit testé.

# EN: Reference within-subject SD (σ_WR)
kernel--variance-between-subject--param--sd_within_control--label = Écart-type intra-sujet de la référence (σ_WR)

# EN: The intra-subject standard deviation of the reference product.
kernel--variance-between-subject--param--sd_within_control--help = L’écart-type intra-sujet du produit de référence.

# EN: Correlation of a subject's two between-subject effects (ρ)
kernel--variance-between-subject--param--correlation--label = Corrélation des deux effets sujet inter-individuels (ρ)

# EN: In a crossover, the correlation between a subject's random effects under the two products (Ruda's 0.75; 1 in his 2×2 example). Ignored in a parallel design.
kernel--variance-between-subject--param--correlation--help = Dans un essai croisé, la corrélation entre les effets aléatoires d’un même sujet sous les deux produits (0,75 chez Ruda{"\u202F"}; 1 dans son exemple 2×2). Ignorée dans un plan parallèle.

# EN: Ratio of between-subject variances (σ²_T/σ²_R)
kernel--variance-between-subject--param--variance_ratio--label = Rapport des variances inter-sujet (σ²_T/σ²_R)

# EN: The test product's variance over the reference product's. Below one the test product is less variable, which is the better direction; a margin is entered on this scale too (PASS's RL and RU).
kernel--variance-between-subject--param--variance_ratio--help = La variance du produit testé divisée par celle du produit de référence. Au-dessous de un, le produit testé est moins variable, ce qui est le sens favorable{"\u202F"}; une marge se saisit aussi sur cette échelle (RL et RU de PASS).

# EN: variance ratios in comparability studies
kernel--variance-between-subject--param--variance_ratio--typical = rapports de variances des études de comparabilité

# EN: Ratio of between-subject standard deviations (σ_T/σ_R)
kernel--variance-between-subject--param--sd_ratio--label = Rapport des écarts-types inter-sujet (σ_T/σ_R)

# EN: The same comparison on the standard-deviation scale — Ruda's δ is a margin on this scale, 1.1 for 10% of the reference's standard deviation.
kernel--variance-between-subject--param--sd_ratio--help = La même comparaison sur l’échelle des écarts-types — le δ de Ruda est une marge sur cette échelle, 1,1 pour 10{"\u202F"}% de l’écart-type de la référence.

# EN: standard-deviation ratios in comparability studies
kernel--variance-between-subject--param--sd_ratio--typical = rapports d’écarts-types des études de comparabilité

# EN: Log variance reduction, ln(σ²_R/σ²_T)
kernel--variance-between-subject--param--log_variance_reduction--label = Réduction logarithmique de variance, ln(σ²_R/σ²_T)

# EN: The scale the test and any margin are computed on: positive when the test product is less variable. Enter a ratio unless your source publishes on this scale.
kernel--variance-between-subject--param--log_variance_reduction--help = L’échelle sur laquelle sont calculés le test et toute marge{"\u202F"}: positive lorsque le produit testé est moins variable. Saisir un rapport, sauf si la source publie sur cette échelle.

# EN: Design
kernel--variance-between-subject--param--design--label = Plan

# EN: Where the measurements come from. The size of a crossover is subjects per sequence, and Ruda's formulas run on n₁ + n₂ − 2.
kernel--variance-between-subject--param--design--help = D’où viennent les mesures. L’effectif d’un essai croisé se compte en sujets par séquence, et les formules de Ruda portent sur n₁ + n₂ − 2.

# EN: Parallel design with replicates
kernel--variance-between-subject--param--design--option--parallel_replicates--label = Plan parallèle avec réplicats

# EN: Each subject receives one product m times.
kernel--variance-between-subject--param--design--option--parallel_replicates--help = Chaque sujet reçoit un seul produit m fois.

# EN: 2×2m replicated crossover
kernel--variance-between-subject--param--design--option--replicated_crossover--label = Essai croisé répliqué 2×2m

# EN: Each subject receives each product m times.
kernel--variance-between-subject--param--design--option--replicated_crossover--help = Chaque sujet reçoit chaque produit m fois.

# EN: Replicates per subject (m)
kernel--variance-between-subject--param--replicates--label = Réplicats par sujet (m)

# EN: How many times each subject is measured on a product: Ruda's m. Ignored in the standard 2×2 crossover.
kernel--variance-between-subject--param--replicates--help = Nombre de mesures de chaque sujet sous un même produit{"\u202F"}: le m de Ruda. Ignoré dans l’essai croisé 2×2 standard.

# EN: Sidedness of the test
kernel--variance-between-subject--param--tails--label = Latéralité du test

# EN: Whether the test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--variance-between-subject--param--tails--help = Si le test rejette dans un seul sens ou dans les deux. Ignoré dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--variance-between-subject--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--variance-between-subject--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--variance-between-subject--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--variance-between-subject--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Between-subject variability of the test product against the reference
kernel--variance-between-subject--group--effect--label = Variabilité inter-sujet du produit testé par rapport à la référence

# EN: As a ratio of variances, of standard deviations, the test product's own variability beside the reference's, or the log reduction the test is computed on. A smaller variability is the better one. A margin is entered as a ratio on the ratio spellings and on the log scale on the others.
kernel--variance-between-subject--group--effect--help = En rapport de variances, en rapport d’écarts-types, en variabilité propre du produit testé à côté de celle de la référence, ou en réduction logarithmique sur laquelle le test est calculé. La variabilité la plus faible est la meilleure. Une marge se saisit en rapport avec les formes en rapport, et sur l’échelle logarithmique avec les autres.

# EN: Test between-subject SD
kernel--variance-between-subject--group--effect--variant--sd_between_treatment--label = Écart-type inter-sujet du produit testé

# EN: σ_BT beside the other components; the reduction follows.
kernel--variance-between-subject--group--effect--variant--sd_between_treatment--help = σ_BT en regard des autres composantes{"\u202F"}; la réduction s’en déduit.

# EN: Variance ratio
kernel--variance-between-subject--group--effect--variant--variance_ratio--label = Rapport de variances

# EN: σ²_T/σ²_R; a margin is entered as a variance ratio.
kernel--variance-between-subject--group--effect--variant--variance_ratio--help = σ²_T/σ²_R{"\u202F"}; une marge se saisit en rapport de variances.

# EN: Margin, as a variance ratio (1.5 for PASS's RU; the lower limit is its reciprocal)
kernel--variance-between-subject--group--effect--variant--variance_ratio--margin = Marge, en rapport de variances (1,5 pour le RU de PASS{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Standard-deviation ratio
kernel--variance-between-subject--group--effect--variant--sd_ratio--label = Rapport d’écarts-types

# EN: σ_T/σ_R; a margin is entered as Ruda's δ.
kernel--variance-between-subject--group--effect--variant--sd_ratio--help = σ_T/σ_R{"\u202F"}; une marge se saisit comme le δ de Ruda.

# EN: Margin, as a standard-deviation ratio (Ruda's δ, 1.1 for 10%)
kernel--variance-between-subject--group--effect--variant--sd_ratio--margin = Marge, en rapport d’écarts-types (δ de Ruda, 1,1 pour 10{"\u202F"}%)

# EN: Log variance reduction
kernel--variance-between-subject--group--effect--variant--log_variance_reduction--label = Réduction logarithmique de variance

# EN: The canonical scale.
kernel--variance-between-subject--group--effect--variant--log_variance_reduction--help = L’échelle canonique.

# EN: Subjects per arm (parallel) or per sequence (crossover); the reference side when allocation is unequal
kernel--variance-between-subject--axis--subjects_per_group--label = Sujets par bras (plan parallèle) ou par séquence (essai croisé){"\u202F"}; côté référence si la répartition est inégale

# EN: No source on disk sizes a confidence interval for a ratio of between-subject variances.
kernel--variance-between-subject--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un rapport de variances inter-sujet.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a variability.
kernel--variance-between-subject--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne pose d’a priori sur une variabilité.

# EN: This design has no time axis: the variability is measured on subjects, not over calendar time.
kernel--variance-between-subject--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la variabilité se mesure sur des sujets, non au fil du calendrier.

# EN: between-subject
kernel--variance-between-subject--clause--what = inter-sujet
