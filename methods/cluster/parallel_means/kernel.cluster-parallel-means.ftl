## kernel.cluster-parallel-means: two means compared in a parallel cluster-randomised trial: its description, schema, refusals, ceiling, clauses, derived rows and sentence.

# EN: Two means in a parallel cluster-randomised trial
kernel--cluster-parallel-means--title = Deux moyennes dans un essai parallèle randomisé en grappes

# EN: Sizes a trial in which whole clusters — practices, schools, wards, villages — are allocated to a group and a continuous outcome is measured on the people inside them. Takes the intracluster correlation and, optionally, how uneven the cluster sizes are, and solves for either the number of clusters or the number of participants in each.
kernel--cluster-parallel-means--summary = Dimensionne un essai dans lequel des grappes entières — cabinets, écoles, services, villages — sont attribuées à un groupe et un critère continu est mesuré chez les personnes qui les composent. Prend en compte la corrélation intraclasse et, si besoin, l’inégalité de taille des grappes, et calcule soit le nombre de grappes, soit le nombre de participants par grappe.

# EN: cluster randomised trial | CRT | group randomised trial | design effect | intracluster correlation | ICC | clusters | practices | schools | villages
kernel--cluster-parallel-means--synonyms = essai randomisé en grappes | ERG | essai randomisé par groupes | effet de plan | corrélation intraclasse | CCI | grappes | cabinets | écoles | villages

# EN: Difference to detect (μ₁ − μ₂)
kernel--cluster-parallel-means--param--difference--label = Différence à détecter (μ₁ − μ₂)

# EN: The difference between the two group means the trial should be able to detect, in the outcome's own units.
kernel--cluster-parallel-means--param--difference--help = La différence entre les moyennes des deux groupes que l’essai doit pouvoir détecter, dans l’unité du critère.

# EN: Standardised difference (δ/σ)
kernel--cluster-parallel-means--param--standardised_effect--label = Différence standardisée (δ/σ)

# EN: The difference in standard deviations — Vuvez's d. The standard deviation below is still required, because the design effect is computed from the cluster size and the ICC, not from the effect.
kernel--cluster-parallel-means--param--standardised_effect--help = La différence exprimée en écarts-types — le d de Vuvez. L’écart-type ci-dessous reste nécessaire, car l’effet de plan se calcule à partir de la taille des grappes et du CCI, et non de l’effet.

# EN: Standard deviation of the outcome (σ)
kernel--cluster-parallel-means--param--sd--label = Écart-type du critère (σ)

# EN: The total subject-to-subject standard deviation, between and within clusters together, assumed the same in both groups.
kernel--cluster-parallel-means--param--sd--help = L’écart-type total entre sujets, variabilités inter- et intra-grappes réunies, supposé identique dans les deux groupes.

# EN: Intracluster correlation (ρ)
kernel--cluster-parallel-means--param--icc--label = Corrélation intraclasse (ρ)

# EN: The correlation between any two participants in the same cluster — the share of the outcome's variance that sits between clusters. Small values matter: at 50 per cluster an ICC of 0.02 already doubles the variance. Take it from a published table for the outcome and setting, and size the trial at the top of its plausible range.
kernel--cluster-parallel-means--param--icc--help = La corrélation entre deux participants quelconques d’une même grappe — la part de la variance du critère qui se situe entre les grappes. Les petites valeurs comptent{"\u202F"}: avec 50 participants par grappe, un CCI de 0,02 double déjà la variance. Prenez-la dans une table publiée pour ce critère et ce contexte, et dimensionnez l’essai sur le haut de l’intervalle plausible.

# EN: intracluster correlations in health research
kernel--cluster-parallel-means--param--icc--typical = corrélations intraclasses en recherche en santé

# EN: Coefficient of variation of cluster sizes (CV)
kernel--cluster-parallel-means--param--cluster_size_cv--label = Coefficient de variation de la taille des grappes (CV)

# EN: How uneven the clusters are: the standard deviation of their sizes over their mean. Leave at 0 for equal clusters. Unequal sizes cost efficiency on top of the design effect, and 0.65 is a commonly quoted value for health-service clusters.
kernel--cluster-parallel-means--param--cluster_size_cv--help = L’inégalité des grappes{"\u202F"}: l’écart-type de leurs tailles rapporté à leur moyenne. Laissez 0 pour des grappes de même taille. Des tailles inégales font perdre de l’efficacité en plus de l’effet de plan, et 0,65 est une valeur souvent citée pour des grappes de services de soins.

# EN: Analysis and degrees of freedom
kernel--cluster-parallel-means--param--analysis--label = Analyse et degrés de liberté

# EN: What the test statistic is compared against. The cluster-level t is the honest choice when the clusters are few — it is the first of the small-sample corrections the literature recommends — and the normal approximation is the most optimistic of the three.
kernel--cluster-parallel-means--param--analysis--help = La loi à laquelle la statistique de test est comparée. Le t au niveau des grappes est le choix honnête lorsque les grappes sont peu nombreuses — c’est la première des corrections pour petits échantillons que recommande la littérature — et l’approximation normale est la plus optimiste des trois.

# EN: t, subject-level degrees of freedom
kernel--cluster-parallel-means--param--analysis--option--t_subjects--label = t, degrés de liberté au niveau des sujets

# EN: K₁M₁ + K₂M₂ − 2. PASS 482's default.
kernel--cluster-parallel-means--param--analysis--option--t_subjects--help = K₁M₁ + K₂M₂ − 2. Le choix par défaut du chapitre 482 de PASS.

# EN: t, cluster-level degrees of freedom
kernel--cluster-parallel-means--param--analysis--option--t_clusters--label = t, degrés de liberté au niveau des grappes

# EN: K₁ + K₂ − 2, the analysis of cluster summaries.
kernel--cluster-parallel-means--param--analysis--option--t_clusters--help = K₁ + K₂ − 2, l’analyse des résumés par grappe.

# EN: Normal approximation (z)
kernel--cluster-parallel-means--param--analysis--option--z--label = Approximation normale (z)

# EN: What Ruda §15 uses, and what legacy tools use everywhere.
kernel--cluster-parallel-means--param--analysis--option--z--help = Ce qu’utilise Ruda au §15, et ce qu’utilisent partout les outils plus anciens.

# EN: Effect size
kernel--cluster-parallel-means--group--effect--label = Taille de l’effet

# EN: The difference between the group means, in the outcome's units or in standard deviations.
kernel--cluster-parallel-means--group--effect--help = La différence entre les moyennes des groupes, dans l’unité du critère ou en écarts-types.

# EN: Difference in means
kernel--cluster-parallel-means--group--effect--variant--difference--label = Différence des moyennes

# EN: The difference in the outcome's own units.
kernel--cluster-parallel-means--group--effect--variant--difference--help = La différence dans l’unité du critère.

# EN: Standardised difference
kernel--cluster-parallel-means--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d; multiplied by the standard deviation.
kernel--cluster-parallel-means--group--effect--variant--standardised--help = Le d de Vuvez{"\u202F"}; multiplié par l’écart-type.

# EN: Clusters per arm (control arm when allocation is unequal)
kernel--cluster-parallel-means--axis--clusters_per_arm--label = Grappes par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Average participants per cluster
kernel--cluster-parallel-means--axis--cluster_size--label = Nombre moyen de participants par grappe

# EN: A confidence interval for the difference in a cluster trial is defined — it is the same standard error — but no source on disk works an example of sizing one, so it is not offered rather than offered unchecked.
kernel--cluster-parallel-means--target--precision--reason = Un intervalle de confiance de la différence dans un essai en grappes est défini — c’est la même erreur type —, mais aucune source disponible ne traite d’exemple de dimensionnement sur cet intervalle{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--cluster-parallel-means--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-parallel-means--target--duration--reason = Le critère est mesuré à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: the standard deviation must be positive
kernel--cluster-parallel-means--refusal--sd = l’écart-type doit être strictement positif

# EN: the intracluster correlation must be at least 0 and below 1
kernel--cluster-parallel-means--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: a coefficient of variation cannot be negative
kernel--cluster-parallel-means--refusal--cluster_size_cv = un coefficient de variation ne peut pas être négatif

# EN: at least two clusters per arm are required for a between-cluster comparison
kernel--cluster-parallel-means--refusal--clusters_per_arm = une comparaison entre grappes demande au moins deux grappes par bras

# EN: a cluster must hold at least one participant
kernel--cluster-parallel-means--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: the cluster-level analysis leaves no degrees of freedom at this number of clusters
kernel--cluster-parallel-means--refusal--clusters_per_arm--degrees_of_freedom = l’analyse au niveau des grappes ne laisse aucun degré de liberté avec ce nombre de grappes

# EN: clusters of {m} at an intracluster correlation of {icc} are too uneven at a coefficient of variation of {cv}: the correction for uneven cluster sizes, 1/(1 − CV²λ(1 − λ)), holds only while CV²λ(1 − λ) is below 1, as it always is for a coefficient of variation below 2
kernel--cluster-parallel-means--refusal--cluster_size_cv--uneven = des grappes de { $m } participants, avec une corrélation intraclasse de { $icc }, sont trop inégales pour un coefficient de variation de { $cv }{"\u202F"}: la correction pour l’inégalité des tailles, 1/(1 − CV²λ(1 − λ)), ne vaut que tant que CV²λ(1 − λ) reste inférieur à 1, ce qui est toujours le cas pour un coefficient de variation inférieur à 2

# EN: at {clusters} cluster{clusters||s} per arm the participants per cluster can grow without bound and the between-cluster share of the variance (ICC {icc}) remains; add clusters
kernel--cluster-parallel-means--ceiling--cluster_size = avec { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras, le nombre de participants par grappe peut croître sans limite, la part de la variance située entre les grappes (CCI { $icc }) demeure{"\u202F"}; ajoutez des grappes

# EN: Design effect, 1 + (m − 1)ρ — the factor by which clustering inflates the variance
kernel--cluster-parallel-means--derived--design_effect = Effet de plan, 1 + (m − 1)ρ — le facteur par lequel le regroupement en grappes gonfle la variance

# EN: Further inflation for unequal cluster sizes, 1/(1 − CV²λ(1 − λ))
kernel--cluster-parallel-means--derived--relative_efficiency = Inflation supplémentaire pour des grappes de tailles inégales, 1/(1 − CV²λ(1 − λ))

# EN: Clusters in the treatment arm (implied by the allocation ratio)
kernel--cluster-parallel-means--derived--clusters_treatment = Grappes du bras traité (selon le rapport d’allocation)

# EN: Clusters in total
kernel--cluster-parallel-means--derived--clusters_total = Grappes au total

# EN: Participants in total, clusters times cluster size
kernel--cluster-parallel-means--derived--participants_total = Participants au total, nombre de grappes multiplié par leur taille

# EN: Participants an individually randomised trial would have needed for the same information — the total divided by the design effect
kernel--cluster-parallel-means--derived--effective_sample_size = Participants qu’un essai à randomisation individuelle aurait demandés pour la même information — le total divisé par l’effet de plan

# EN: Most information this many clusters can ever give, however large they are — the equivalent of 1/ρ participants per cluster
kernel--cluster-parallel-means--derived--effective_sample_size_ceiling = Information maximale que ce nombre de grappes peut apporter, quelle que soit leur taille — l’équivalent de 1/ρ participants par grappe

# EN: {clusters} control cluster{clusters||s} and {treatment} treatment cluster{treatment||s} ({total} in all)
kernel--cluster-parallel-means--clause--arms--unequal = { $clusters } { $clusters ->
        [one] grappe contrôle
       *[other] grappes contrôles
    } et { $treatment } { $treatment ->
        [one] grappe traitée
       *[other] grappes traitées
    } ({ $total } au total)

# EN: {clusters} cluster{clusters||s} per arm ({total} in all)
kernel--cluster-parallel-means--clause--arms--equal = { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras ({ $total } au total)

# EN:  and a coefficient of variation of cluster sizes of {cv}
kernel--cluster-parallel-means--clause--uneven = {" "}et un coefficient de variation de la taille des grappes de { $cv }

# EN: a t-test on the cluster-level degrees of freedom
kernel--cluster-parallel-means--clause--analysis--t_clusters = un test t sur les degrés de liberté au niveau des grappes

# EN: the normal approximation
kernel--cluster-parallel-means--clause--analysis--z = l’approximation normale

# EN: a t-test on the subject-level degrees of freedom
kernel--cluster-parallel-means--clause--analysis--t_subjects = un test t sur les degrés de liberté au niveau des sujets

# EN: A parallel cluster-randomised trial requires {arms}, with {per_cluster} participant{per_cluster||s} measured in each{recruited}, to detect a difference of {delta} between the group means with {power}% power at a {sided} significance level of {alpha}, assuming a standard deviation of {sd}, an intracluster correlation of {icc}{uneven}. The comparison is by {analysis} (PASS chapter 482; Ruda, Vodi, Vazu and Zodovazozo, §15.1.1).
kernel--cluster-parallel-means--sentence = Un essai parallèle randomisé en grappes requiert { $arms }, avec { $per_cluster } { $per_cluster ->
        [one] participant mesuré
       *[other] participants mesurés
    } dans chacune{ $recruited }, pour détecter une différence de { $delta } entre les moyennes des groupes avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un écart-type de { $sd }, une corrélation intraclasse de { $icc }{ $uneven }. La comparaison se fait par { $analysis } (PASS, chapitre 482{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo, §15.1.1).
