## kernel.cluster-parallel-proportions: two proportions compared in a parallel cluster-randomised trial: its description, schema, refusals, ceiling, clauses, derived rows and sentence.

# EN: Two proportions in a parallel cluster-randomised trial
kernel--cluster-parallel-proportions--title = Deux proportions dans un essai parallèle randomisé en grappes

# EN: Sizes a trial in which whole clusters — practices, wards, villages, therapists — are allocated to a group and a binary outcome is recorded for the people inside them. The intracluster correlation inflates the variance of each group proportion, and the trial solves for either the number of clusters or the number of participants in each.
kernel--cluster-parallel-proportions--summary = Dimensionne un essai dans lequel des grappes entières — cabinets, services, villages, thérapeutes — sont attribuées à un groupe et un critère binaire est relevé chez les personnes qui les composent. La corrélation intraclasse gonfle la variance de la proportion de chaque groupe, et le calcul porte soit sur le nombre de grappes, soit sur le nombre de participants par grappe.

# EN: cluster randomised trial | CRT | group randomised trial | design effect | inflation factor | intracluster correlation | ICC | binary outcome | clusters
kernel--cluster-parallel-proportions--synonyms = essai randomisé en grappes | ERG | essai randomisé par groupes | effet de plan | facteur d’inflation | corrélation intraclasse | CCI | critère binaire | grappes

# EN: Control-group proportion (p₂)
kernel--cluster-parallel-proportions--param--p_control--label = Proportion dans le groupe contrôle (p₂)

# EN: The proportion expected in the control clusters.
kernel--cluster-parallel-proportions--param--p_control--help = La proportion attendue dans les grappes contrôles.

# EN: Difference to detect (p₁ − p₂)
kernel--cluster-parallel-proportions--param--difference--label = Différence à détecter (p₁ − p₂)

# EN: The absolute difference in proportions the trial should be able to detect. Negative when the treatment lowers the rate.
kernel--cluster-parallel-proportions--param--difference--help = La différence absolue de proportions que l’essai doit pouvoir détecter. Négative lorsque le traitement abaisse le taux.

# EN: Treatment-group proportion (p₁)
kernel--cluster-parallel-proportions--param--p_treatment--label = Proportion dans le groupe traité (p₁)

# EN: The proportion expected in the treated clusters; the difference follows from it and the control rate.
kernel--cluster-parallel-proportions--param--p_treatment--help = La proportion attendue dans les grappes traitées{"\u202F"}; la différence s’en déduit avec le taux du groupe contrôle.

# EN: Intracluster correlation (ρ)
kernel--cluster-parallel-proportions--param--icc--label = Corrélation intraclasse (ρ)

# EN: The correlation between the outcomes of any two participants in the same cluster. Small values matter: at 300 per cluster an ICC of 0.02 inflates the variance sevenfold. Take it from a published table for the outcome and setting, and size the trial at the top of its plausible range.
kernel--cluster-parallel-proportions--param--icc--help = La corrélation entre les critères de deux participants quelconques d’une même grappe. Les petites valeurs comptent{"\u202F"}: avec 300 participants par grappe, un CCI de 0,02 multiplie la variance par sept. Prenez-la dans une table publiée pour ce critère et ce contexte, et dimensionnez l’essai sur le haut de l’intervalle plausible.

# EN: intracluster correlations in health research
kernel--cluster-parallel-proportions--param--icc--typical = corrélations intraclasses en recherche en santé

# EN: Variance under the null hypothesis
kernel--cluster-parallel-proportions--param--variance--label = Variance sous l’hypothèse nulle

# EN: Which proportions the null standard error is evaluated at, exactly as in the individually randomised method. Both are inflated by the same design effect, so the cluster structure does not change which to prefer.
kernel--cluster-parallel-proportions--param--variance--help = Les proportions auxquelles l’erreur type sous l’hypothèse nulle est évaluée, exactement comme dans la méthode à randomisation individuelle. Les deux formes sont gonflées par le même effet de plan, si bien que la structure en grappes ne change pas laquelle préférer.

# EN: Unpooled
kernel--cluster-parallel-proportions--param--variance--option--unpooled--label = Non poolée

# EN: Both standard errors from the anticipated rates — PASS chapter 230's default, and the only form defined under a margin.
kernel--cluster-parallel-proportions--param--variance--option--unpooled--help = Les deux erreurs types calculées aux taux attendus — le choix par défaut du chapitre 230 de PASS, et la seule forme définie sous une marge.

# EN: Pooled
kernel--cluster-parallel-proportions--param--variance--option--pooled--label = Poolée

# EN: Critical value against the common rate the arms share under the null; the form PASS uses to reproduce Donner and Klar.
kernel--cluster-parallel-proportions--param--variance--option--pooled--help = Valeur critique calculée au taux commun que les bras partagent sous l’hypothèse nulle{"\u202F"}; la forme qu’utilise PASS pour reproduire Donner et Klar.

# EN: Effect size
kernel--cluster-parallel-proportions--group--effect--label = Taille de l’effet

# EN: The treatment effect as a difference in proportions, or as the treated proportion it implies.
kernel--cluster-parallel-proportions--group--effect--help = L’effet du traitement sous forme de différence de proportions, ou de la proportion dans le groupe traité qui en découle.

# EN: Difference in proportions
kernel--cluster-parallel-proportions--group--effect--variant--difference--label = Différence de proportions

# EN: Enter p₁ − p₂ directly, as PASS's "Differences" input does.
kernel--cluster-parallel-proportions--group--effect--variant--difference--help = Saisissez directement p₁ − p₂, comme le fait l’entrée «{"\u202F"}Differences{"\u202F"}» de PASS.

# EN: Treated proportion
kernel--cluster-parallel-proportions--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter p₁; the difference follows from it and p₂.
kernel--cluster-parallel-proportions--group--effect--variant--proportion--help = Saisissez p₁{"\u202F"}; la différence s’en déduit avec p₂.

# EN: Clusters per arm (control arm when allocation is unequal)
kernel--cluster-parallel-proportions--axis--clusters_per_arm--label = Grappes par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Average participants per cluster
kernel--cluster-parallel-proportions--axis--cluster_size--label = Nombre moyen de participants par grappe

# EN: PASS ships a separate chapter for a confidence interval for the difference of two proportions in a cluster-randomized design; it is not on disk, so sizing one is not offered rather than offered unchecked.
kernel--cluster-parallel-proportions--target--precision--reason = PASS consacre un chapitre distinct à l’intervalle de confiance de la différence de deux proportions dans un plan randomisé en grappes{"\u202F"}; il n’est pas disponible, si bien que ce dimensionnement n’est pas proposé plutôt que proposé sans vérification.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--cluster-parallel-proportions--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The outcome is recorded at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-parallel-proportions--target--duration--reason = Le critère est relevé à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: the control rate {p_c} plus the difference {delta} is {p_t}, which is not a proportion
kernel--cluster-parallel-proportions--refusal--difference = le taux du groupe contrôle { $p_c } augmenté de la différence { $delta } donne { $p_t }, qui n’est pas une proportion

# EN: the intracluster correlation must be at least 0 and below 1
kernel--cluster-parallel-proportions--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: at least two clusters per arm are required for a between-cluster comparison
kernel--cluster-parallel-proportions--refusal--clusters_per_arm = une comparaison entre grappes demande au moins deux grappes par bras

# EN: a cluster must hold at least one participant
kernel--cluster-parallel-proportions--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: the pooled variance has no common null proportion to pool at under a margin; choose the unpooled form
kernel--cluster-parallel-proportions--refusal--variance--pooled_under_margin = sous une marge, la variance poolée n’a pas de proportion commune sous l’hypothèse nulle à laquelle se calculer{"\u202F"}; choisissez la forme non poolée

# EN: `{other}` is not one of the variance forms
kernel--cluster-parallel-proportions--refusal--variance--unknown = `{ $other }` ne fait pas partie des formes de variance

# EN: at {clusters} cluster{clusters||s} per arm the participants per cluster can grow without bound and the between-cluster share of the variance (ICC {icc}) remains; add clusters
kernel--cluster-parallel-proportions--ceiling--cluster_size = avec { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras, le nombre de participants par grappe peut croître sans limite, la part de la variance située entre les grappes (CCI { $icc }) demeure{"\u202F"}; ajoutez des grappes

# EN: Design effect, 1 + (m − 1)ρ — the factor by which clustering inflates the variance
kernel--cluster-parallel-proportions--derived--design_effect = Effet de plan, 1 + (m − 1)ρ — le facteur par lequel le regroupement en grappes gonfle la variance

# EN: Clusters in the treatment arm (implied by the allocation ratio)
kernel--cluster-parallel-proportions--derived--clusters_treatment = Grappes du bras traité (selon le rapport d’allocation)

# EN: Clusters in total
kernel--cluster-parallel-proportions--derived--clusters_total = Grappes au total

# EN: Participants in total, clusters times cluster size
kernel--cluster-parallel-proportions--derived--participants_total = Participants au total, nombre de grappes multiplié par leur taille

# EN: Participants an individually randomised trial would have needed for the same information — the total divided by the design effect
kernel--cluster-parallel-proportions--derived--effective_sample_size = Participants qu’un essai à randomisation individuelle aurait demandés pour la même information — le total divisé par l’effet de plan

# EN: Most information this many clusters can ever give, however large they are — the equivalent of 1/ρ participants per cluster
kernel--cluster-parallel-proportions--derived--effective_sample_size_ceiling = Information maximale que ce nombre de grappes peut apporter, quelle que soit leur taille — l’équivalent de 1/ρ participants par grappe

# EN: {clusters} control cluster{clusters||s} and {treatment} treatment cluster{treatment||s} ({total} in all)
kernel--cluster-parallel-proportions--clause--arms--unequal = { $clusters } { $clusters ->
        [one] grappe contrôle
       *[other] grappes contrôles
    } et { $treatment } { $treatment ->
        [one] grappe traitée
       *[other] grappes traitées
    } ({ $total } au total)

# EN: {clusters} cluster{clusters||s} per arm ({total} in all)
kernel--cluster-parallel-proportions--clause--arms--equal = { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras ({ $total } au total)

# EN: the pooled
kernel--cluster-parallel-proportions--clause--variance--pooled = le test z à variance poolée

# EN: the unpooled
kernel--cluster-parallel-proportions--clause--variance--unpooled = le test z à variances non poolées

# EN: A parallel cluster-randomised trial requires {arms}, with {per_cluster} participant{per_cluster||s} observed in each{recruited}, to detect a difference of {delta} from a control proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, assuming an intracluster correlation of {icc}. The comparison is by {variance} z-test on the difference in proportions, with the variance inflated by the design effect (PASS chapter 230; Donner and Klar 2000; Ruda, Vodi, Vazu and Zodovazozo, §15.1.2).
kernel--cluster-parallel-proportions--sentence = Un essai parallèle randomisé en grappes requiert { $arms }, avec { $per_cluster } { $per_cluster ->
        [one] participant observé
       *[other] participants observés
    } dans chacune{ $recruited }, pour détecter une différence de { $delta } par rapport à une proportion de { $p_c } dans le groupe contrôle avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant une corrélation intraclasse de { $icc }. La comparaison se fait par { $variance } sur la différence des proportions, la variance étant gonflée par l’effet de plan (PASS, chapitre 230{"\u202F"}; Donner et Klar 2000{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo, §15.1.2).
