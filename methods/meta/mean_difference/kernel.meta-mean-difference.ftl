## kernel.meta-mean-difference: a review of two-group studies pooling their standardised mean differences: its description, schema, refusals, rows, clauses and sentence.

# EN: Meta-analysis of a mean difference
kernel--meta-mean-difference--title = Méta-analyse d’une différence de moyennes

# EN: Sizes a planned systematic review of two-group studies summarised by a standardised mean difference: the number of studies, or the average study size, for the power of the pooled test under a fixed-effect or a random-effects model, with the studies individually or cluster-randomised.
kernel--meta-mean-difference--summary = Dimensionne une revue systématique planifiée d’études à deux groupes résumées par une différence de moyennes standardisée{"\u202F"}: le nombre d’études, ou l’effectif moyen d’une étude, nécessaire à la puissance du test de l’effet combiné sous un modèle à effet fixe ou à effets aléatoires, les études étant à randomisation individuelle ou en grappes.

# EN: meta-analysis | systematic review | number of studies | pooled effect | standardised mean difference | Vuvez's d | Hedges | random effects | fixed effect | heterogeneity | tau squared | I squared
kernel--meta-mean-difference--synonyms = méta-analyse | revue systématique | nombre d’études | effet combiné | différence de moyennes standardisée | d de Vuvez | Hedges | effets aléatoires | effet fixe | hétérogénéité | tau carré | I carré

# EN: Standardised mean difference (δ)
kernel--meta-mean-difference--param--standardised_difference--label = Différence de moyennes standardisée (δ)

# EN: The pooled difference between the group means in standard deviations — Vuvez's d — that the review should be able to detect. Hedges & Pigott's variance is written in it, which is why it is the canonical spelling.
kernel--meta-mean-difference--param--standardised_difference--help = La différence combinée entre les moyennes des groupes, exprimée en écarts-types — le d de Vuvez — que la revue doit pouvoir détecter. La variance de Hedges et Pigott s’écrit en fonction d’elle, d’où son statut de forme canonique.

# EN: Vuvez's small to large
kernel--meta-mean-difference--param--standardised_difference--typical = de faible à fort selon Vuvez

# EN: Difference in means (μ₁ − μ₂)
kernel--meta-mean-difference--param--difference--label = Différence des moyennes (μ₁ − μ₂)

# EN: The difference between the two group means in the outcome's own units; divided by the standard deviation below.
kernel--meta-mean-difference--param--difference--help = La différence entre les moyennes des deux groupes, dans l’unité du critère{"\u202F"}; divisée par l’écart-type ci-dessous.

# EN: Standard deviation of the outcome (σ)
kernel--meta-mean-difference--param--sd--label = Écart-type du critère (σ)

# EN: The within-group standard deviation the difference is standardised by, assumed common to the studies.
kernel--meta-mean-difference--param--sd--help = L’écart-type intra-groupe par lequel la différence est standardisée, supposé commun aux études.

# EN: Effect size
kernel--meta-mean-difference--group--effect--label = Taille de l’effet

# EN: The pooled difference, standardised or in the outcome's units with its standard deviation.
kernel--meta-mean-difference--group--effect--help = La différence combinée, standardisée ou dans l’unité du critère avec son écart-type.

# EN: Standardised difference
kernel--meta-mean-difference--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d, the scale the test is computed on.
kernel--meta-mean-difference--group--effect--variant--standardised--help = Le d de Vuvez, l’échelle sur laquelle le test est calculé.

# EN: Difference and standard deviation
kernel--meta-mean-difference--group--effect--variant--raw--label = Différence et écart-type

# EN: The difference in the outcome's units; the standardised difference is derived.
kernel--meta-mean-difference--group--effect--variant--raw--help = La différence dans l’unité du critère{"\u202F"}; la différence standardisée s’en déduit.

# EN: each group needs at least two participants on average for a standard deviation to exist
kernel--meta-mean-difference--refusal--participants_per_group = chaque groupe doit compter au moins deux participants en moyenne pour qu’un écart-type existe

# EN: the group-size ratio must be positive
kernel--meta-mean-difference--refusal--group_size_ratio = le rapport des tailles des groupes doit être strictement positif

# EN: a design effect is at least one
kernel--meta-mean-difference--refusal--design_effect = un effet de plan vaut au moins un

# EN: A meta-analysis of {studies} two-group {studies|study|studies}, each with an average of {groups} ({total} in all), has {power}% power to detect a pooled standardised mean difference of {delta} under {model} at a {sided} significance level of {alpha}{design}. The test is the normal test of the pooled effect (PASS chapters 630–631 and 643–644, after Hedges and Pigott, 2001).
kernel--meta-mean-difference--sentence = Une méta-analyse de { $studies } { $studies ->
        [one] étude
       *[other] études
    } à deux groupes, comptant chacune en moyenne { $groups } ({ $total } au total), a une puissance de { $power }{"\u202F"}% pour détecter une différence de moyennes standardisée combinée de { $delta } sous { $model } à un seuil de signification { $sided } de { $alpha }{ $design }. Le test est le test normal de l’effet combiné (PASS, chapitres 630–631 et 643–644, d’après Hedges et Pigott, 2001).

# EN: Size of group 2 relative to group 1 (N₂/N₁)
kernel--meta-mean-difference--param--group_size_ratio--label = Taille du groupe 2 rapportée à celle du groupe 1 (N₂/N₁)

# EN: The average size of the second group in each study as a multiple of the first. 1 for equally sized groups; Hedges & Pigott's example has groups of 12 and 36, a ratio of 3.
kernel--meta-mean-difference--param--group_size_ratio--help = La taille moyenne du second groupe de chaque étude, exprimée en multiple de celle du premier. 1 pour des groupes de même taille{"\u202F"}; l’exemple de Hedges et Pigott a des groupes de 12 et 36, soit un rapport de 3.

# EN: the usual range of study allocations
kernel--meta-mean-difference--param--group_size_ratio--typical = l’éventail habituel des répartitions entre groupes

# EN: Between-study variance (τ²)
kernel--meta-mean-difference--param--tau_squared--label = Variance inter-études (τ²)

# EN: The variance of the true effects across studies, on the scale of the effect. 0 is the fixed-effect model: every study estimates the same effect and only sampling error separates them. Enter it directly when solving for the per-study size or the detectable effect; the two spellings below are defined relative to a study of the size and effect entered.
kernel--meta-mean-difference--param--tau_squared--help = La variance des vrais effets d’une étude à l’autre, sur l’échelle de l’effet. 0 correspond au modèle à effet fixe{"\u202F"}: toutes les études estiment le même effet et seule la fluctuation d’échantillonnage les sépare. Saisissez-la directement pour calculer l’effectif par étude ou l’effet détectable{"\u202F"}; les deux formes ci-dessous sont définies par rapport à une étude de l’effectif et de l’effet saisis.

# EN: Heterogeneity ratio (R = τ²/σ̃²)
kernel--meta-mean-difference--param--heterogeneity_ratio--label = Rapport d’hétérogénéité (R = τ²/σ̃²)

# EN: The between-study variance as a multiple of the within-study variance of one study of the entered size and effect. Hedges & Pigott suggest 0.333 for small heterogeneity, 0.667 for medium and 1 for large; 0 is the fixed-effect model.
kernel--meta-mean-difference--param--heterogeneity_ratio--help = La variance inter-études exprimée en multiple de la variance intra-étude d’une étude de l’effectif et de l’effet saisis. Hedges et Pigott proposent 0,333 pour une hétérogénéité faible, 0,667 pour une hétérogénéité moyenne et 1 pour une hétérogénéité forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Hedges & Pigott's small to large
kernel--meta-mean-difference--param--heterogeneity_ratio--typical = de faible à forte selon Hedges et Pigott

# EN: Heterogeneity index (I²)
kernel--meta-mean-difference--param--i_squared--label = Indice d’hétérogénéité (I²)

# EN: Higgins's share of the total variance that is between studies, τ²/(τ² + σ̃²), with σ̃² the within-study variance of one study of the entered size and effect. 0.25, 0.5 and 0.75 are the conventional low, moderate and high values; 0 is the fixed-effect model.
kernel--meta-mean-difference--param--i_squared--help = La part de la variance totale qui se situe entre les études selon Higgins, τ²/(τ² + σ̃²), σ̃² étant la variance intra-étude d’une étude de l’effectif et de l’effet saisis. 0,25, 0,5 et 0,75 sont les valeurs conventionnelles d’une hétérogénéité faible, modérée et forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Higgins's low to high
kernel--meta-mean-difference--param--i_squared--typical = de faible à forte selon Higgins

# EN: Design effect of the studies' design (DE)
kernel--meta-mean-difference--param--design_effect--label = Effet de plan du schéma des études (DE)

# EN: The factor each study's group size is divided by to give its effective size. 1 is an individually randomised study. Enter the intracluster correlation and cluster size instead for cluster-randomised studies, and PASS's 1 + ((CV² + 1)M − 1)ρ is computed for you.
kernel--meta-mean-difference--param--design_effect--help = Le facteur par lequel on divise la taille de chaque groupe d’une étude pour obtenir son effectif efficace. 1 correspond à une étude à randomisation individuelle. Pour des études randomisées en grappes, saisissez plutôt la corrélation intraclasse et la taille des grappes, et la formule de PASS 1 + ((CV² + 1)M − 1)ρ est calculée pour vous.

# EN: Intracluster correlation of the studies (ρ)
kernel--meta-mean-difference--param--icc--label = Corrélation intraclasse des études (ρ)

# EN: The correlation between two observations in one cluster, assumed common to every study in the review.
kernel--meta-mean-difference--param--icc--help = La corrélation entre deux observations d’une même grappe, supposée commune à toutes les études de la revue.

# EN: intracluster correlations in health research
kernel--meta-mean-difference--param--icc--typical = corrélations intraclasses en recherche en santé

# EN: Average cluster size in the studies (M)
kernel--meta-mean-difference--param--cluster_size--label = Taille moyenne des grappes dans les études (M)

# EN: The average number of subjects per cluster across the studies. The per-study group size divided by it is the average number of clusters per group.
kernel--meta-mean-difference--param--cluster_size--help = Le nombre moyen de sujets par grappe sur l’ensemble des études. La taille d’un groupe divisée par ce nombre donne le nombre moyen de grappes par groupe.

# EN: Coefficient of variation of cluster sizes (CV)
kernel--meta-mean-difference--param--cluster_size_cv--label = Coefficient de variation de la taille des grappes (CV)

# EN: How uneven the clusters are: the standard deviation of their sizes over their mean. 0 for equal clusters; 0.65 is a commonly quoted value for health-service clusters.
kernel--meta-mean-difference--param--cluster_size_cv--help = L’inégalité des grappes{"\u202F"}: l’écart-type de leurs tailles rapporté à leur moyenne. 0 pour des grappes égales{"\u202F"}; 0,65 est une valeur souvent citée pour les grappes de services de soins.

# EN: Sidedness of the test
kernel--meta-mean-difference--param--tails--label = Latéralité du test

# EN: Whether the pooled test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--meta-mean-difference--param--tails--help = Indique si le test de l’effet combiné rejette dans un seul sens ou dans les deux. Sans objet dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--meta-mean-difference--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--meta-mean-difference--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--meta-mean-difference--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--meta-mean-difference--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Between-study heterogeneity
kernel--meta-mean-difference--group--heterogeneity--label = Hétérogénéité inter-études

# EN: How much the true effects differ from study to study. Zero is the fixed-effect model; anything else is a random-effects model, and the sentence says which.
kernel--meta-mean-difference--group--heterogeneity--help = L’ampleur des différences entre les vrais effets d’une étude à l’autre. Zéro correspond au modèle à effet fixe{"\u202F"}; toute autre valeur à un modèle à effets aléatoires, et la phrase précise lequel.

# EN: Between-study variance τ²
kernel--meta-mean-difference--group--heterogeneity--variant--tau_squared--label = Variance inter-études τ²

# EN: The variance itself, on the effect's scale.
kernel--meta-mean-difference--group--heterogeneity--variant--tau_squared--help = La variance elle-même, sur l’échelle de l’effet.

# EN: Ratio to the within-study variance (R)
kernel--meta-mean-difference--group--heterogeneity--variant--heterogeneity_ratio--label = Rapport à la variance intra-étude (R)

# EN: PASS's and Hedges & Pigott's spelling: τ² = R × σ̃².
kernel--meta-mean-difference--group--heterogeneity--variant--heterogeneity_ratio--help = La forme de PASS et de Hedges et Pigott{"\u202F"}: τ² = R × σ̃².

# EN: Heterogeneity index I²
kernel--meta-mean-difference--group--heterogeneity--variant--i_squared--label = Indice d’hétérogénéité I²

# EN: Higgins's spelling: τ² = I²/(1 − I²) × σ̃².
kernel--meta-mean-difference--group--heterogeneity--variant--i_squared--help = La forme de Higgins{"\u202F"}: τ² = I²/(1 − I²) × σ̃².

# EN: Design of the studies
kernel--meta-mean-difference--group--clustering--label = Schéma des études

# EN: Individually randomised studies have a design effect of 1. For cluster-randomised studies the effective size of each group is its size divided by the design effect (PASS chapters 643–648).
kernel--meta-mean-difference--group--clustering--help = Les études à randomisation individuelle ont un effet de plan de 1. Pour les études randomisées en grappes, l’effectif efficace de chaque groupe est sa taille divisée par l’effet de plan (PASS, chapitres 643 à 648).

# EN: Design effect
kernel--meta-mean-difference--group--clustering--variant--design_effect--label = Effet de plan

# EN: 1 for individually randomised studies, or a design effect you have.
kernel--meta-mean-difference--group--clustering--variant--design_effect--help = 1 pour des études à randomisation individuelle, ou un effet de plan dont vous disposez.

# EN: Cluster-randomised studies
kernel--meta-mean-difference--group--clustering--variant--cluster--label = Études randomisées en grappes

# EN: The intracluster correlation, the average cluster size and how uneven the clusters are; the design effect follows.
kernel--meta-mean-difference--group--clustering--variant--cluster--help = La corrélation intraclasse, la taille moyenne des grappes et leur inégalité{"\u202F"}; l’effet de plan s’en déduit.

# EN: Number of studies (K)
kernel--meta-mean-difference--axis--studies--label = Nombre d’études (K)

# EN: The number of studies the review will combine. Leave it blank to solve for it; fill it in to ask what power the review has, or clear the per-study size instead to ask how large the studies must be.
kernel--meta-mean-difference--axis--studies--help = Le nombre d’études que la revue combinera. Laissez-le vide pour le calculer{"\u202F"}; renseignez-le pour connaître la puissance de la revue, ou videz plutôt l’effectif par étude pour savoir quelle taille les études doivent avoir.

# EN: Average participants per group in each study (N₁)
kernel--meta-mean-difference--axis--participants_per_group--label = Nombre moyen de participants par groupe dans chaque étude (N₁)

# EN: The average size of the first group across the studies; the second group's size is this times the group-size ratio. For cluster-randomised studies it is the clusters times the cluster size, before the design effect. Clear it to solve for it at a stated number of studies.
kernel--meta-mean-difference--axis--participants_per_group--help = La taille moyenne du premier groupe sur l’ensemble des études{"\u202F"}; celle du second groupe s’obtient en la multipliant par le rapport des tailles des groupes. Pour des études randomisées en grappes, c’est le nombre de grappes multiplié par leur taille, avant l’effet de plan. Videz-le pour le calculer à un nombre d’études donné.

# EN: The interval for the pooled effect has half-width z·√((σ̃² + τ²)/K), but no source on disk sizes a review to it, so it is not offered rather than offered unchecked.
kernel--meta-mean-difference--target--precision--reason = L’intervalle de l’effet combiné a pour demi-largeur z·√((σ̃² + τ²)/K), mais aucune source disponible ne dimensionne une revue sur ce critère{ $N }: il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a review's pooled effect.
kernel--meta-mean-difference--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur l’effet combiné d’une revue.

# EN: A review has no time axis: the studies are counted, not followed.
kernel--meta-mean-difference--target--duration--reason = Une revue n’a pas d’axe temporel{"\u202F"}: les études sont comptées, non suivies.

# EN: Average participants in group 2 of each study (N₂), by the ratio
kernel--meta-mean-difference--derived--participants_group2 = Nombre moyen de participants du groupe 2 de chaque étude (N₂), selon le rapport

# EN: Effective size of group 1 after the design effect, N₁/DE
kernel--meta-mean-difference--derived--effective_group_size = Effectif efficace du groupe 1 après effet de plan, N₁/DE

# EN: Average clusters per group in each study, N₁/M
kernel--meta-mean-difference--derived--clusters_per_group = Nombre moyen de grappes par groupe dans chaque étude, N₁/M

# EN: Design effect of the studies, 1 + ((CV² + 1)M − 1)ρ
kernel--meta-mean-difference--derived--design_effect = Effet de plan des études, 1 + ((CV² + 1)M − 1)ρ

# EN: {per_group} participant{per_group||s} in group 1 and {group2} in group 2
kernel--meta-mean-difference--clause--groups--unequal = { $per_group } { $per_group ->
        [one] participant
       *[other] participants
    } dans le groupe 1 et { $group2 } dans le groupe 2

# EN: {per_group} participant{per_group||s} per group
kernel--meta-mean-difference--clause--groups--equal = { $per_group } { $per_group ->
        [one] participant
       *[other] participants
    } par groupe
