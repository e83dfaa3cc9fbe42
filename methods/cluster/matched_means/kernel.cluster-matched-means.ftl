## kernel.cluster-matched-means: two means compared in a matched or stratified cluster-randomised trial: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Two means in a matched or stratified cluster-randomised trial
kernel--cluster-matched-means--title = Deux moyennes dans un essai randomisé en grappes appariées ou stratifié

# EN: Sizes a cluster trial in which similar clusters are paired, or grouped into strata, before one of each pair goes to each arm. Takes the two variance components directly — how much people within a cluster differ, and how much paired clusters still differ after matching — because that second number is what matching is for and what a planner has to estimate.
kernel--cluster-matched-means--summary = Dimensionne un essai en grappes dans lequel des grappes semblables sont réunies par paires, ou regroupées en strates, avant que l’une de chaque paire soit attribuée à chaque bras. Prend directement les deux composantes de la variance — à quel point les personnes d’une même grappe diffèrent, et à quel point les grappes appariées diffèrent encore après l’appariement — car ce second nombre est la raison d’être de l’appariement et ce que le planificateur doit estimer.

# EN: matched cluster randomised trial | matched-pair CRT | stratified cluster randomised trial | stratified CRT | pair matching | variance components | between-cluster variance
kernel--cluster-matched-means--synonyms = essai randomisé en grappes appariées | ERG en paires appariées | essai randomisé en grappes stratifié | ERG stratifié | appariement par paires | composantes de la variance | variance entre grappes

# EN: Difference to detect (μ₁ − μ₂)
kernel--cluster-matched-means--param--difference--label = Différence à détecter (μ₁ − μ₂)

# EN: The difference between the two group means the trial should be able to detect, in the outcome's own units.
kernel--cluster-matched-means--param--difference--help = La différence entre les moyennes des deux groupes que l’essai doit pouvoir détecter, dans les unités du critère.

# EN: Standardised difference (δ/σ_w)
kernel--cluster-matched-means--param--standardised_effect--label = Différence standardisée (δ/σ_w)

# EN: The difference in within-cluster standard deviations.
kernel--cluster-matched-means--param--standardised_effect--help = La différence exprimée en écarts types intra-grappe.

# EN: Within-cluster standard deviation (σ_w)
kernel--cluster-matched-means--param--sd_within--label = Écart type intra-grappe (σ_w)

# EN: How much participants inside one cluster differ from each other. Ruda states this as a variance, so his 0.48 is entered here as √0.48 = 0.6928.
kernel--cluster-matched-means--param--sd_within--help = À quel point les participants d’une même grappe diffèrent les uns des autres. Ruda l’exprime sous forme de variance{"\u202F"}: sa valeur 0,48 se saisit donc ici comme √0,48 = 0,6928.

# EN: Between-cluster standard deviation within a pair (σ_bm)
kernel--cluster-matched-means--param--sd_between_pair--label = Écart type entre grappes au sein d’une paire (σ_bm)

# EN: How much two matched clusters still differ after matching — the quantity matching exists to reduce, and the one the design's cost turns on. Ruda states it as a variance, so his 0.05 is entered here as √0.05 = 0.2236. Compare it with the between-cluster standard deviation an unmatched version of the same trial would carry.
kernel--cluster-matched-means--param--sd_between_pair--help = À quel point deux grappes appariées diffèrent encore après l’appariement — la quantité que l’appariement vise à réduire, et celle dont dépend le coût du plan. Ruda l’exprime sous forme de variance{"\u202F"}: sa valeur 0,05 se saisit donc ici comme √0,05 = 0,2236. Comparez-la à l’écart type entre grappes que porterait une version non appariée du même essai.

# EN: How the clusters were balanced before allocation
kernel--cluster-matched-means--param--cluster_design--label = Mode d’équilibrage des grappes avant l’attribution

# EN: Ruda's §15.3 says a stratified design uses the matched formulas with the between-cluster variation computed within strata rather than within pairs. The arithmetic is identical; the choice is recorded because it is a design decision a protocol has to state, and because it says what the between-cluster figure below is a variation within.
kernel--cluster-matched-means--param--cluster_design--help = Le §15.3 de Ruda indique qu’un plan stratifié reprend les formules du plan apparié, la variation entre grappes étant calculée au sein des strates plutôt qu’au sein des paires. Le calcul est identique{"\u202F"}; le choix est consigné parce que c’est une décision de plan que le protocole doit énoncer, et parce qu’il dit au sein de quoi se mesure la variation entre grappes saisie ci-dessous.

# EN: Matched pairs
kernel--cluster-matched-means--param--cluster_design--option--matched_pair--label = Paires appariées

# EN: Similar clusters paired, one of each pair to each arm.
kernel--cluster-matched-means--param--cluster_design--option--matched_pair--help = Grappes semblables réunies par paires, l’une de chaque paire dans chaque bras.

# EN: Stratified
kernel--cluster-matched-means--param--cluster_design--option--stratified--label = Stratifié

# EN: Clusters grouped into strata and allocated within them.
kernel--cluster-matched-means--param--cluster_design--option--stratified--help = Grappes regroupées en strates et attribuées au sein de celles-ci.

# EN: Correction to the number of pairs
kernel--cluster-matched-means--param--pair_correction--label = Correction du nombre de paires

# EN: Ruda's formula gives the normal-theory count. Hayes & Moulton add two pairs for the degrees of freedom the paired t-test on the cluster means uses up, and their count is the one PASS prints; under it the power at K pairs is the normal power at K − 2.
kernel--cluster-matched-means--param--pair_correction--help = La formule de Ruda donne le nombre issu de la théorie normale. Hayes et Moulton ajoutent deux paires pour les degrés de liberté que consomme le test t apparié sur les moyennes des grappes, et c’est leur nombre que PASS affiche{"\u202F"}; avec cette correction, la puissance à K paires est la puissance normale à K − 2.

# EN: None (Ruda's count)
kernel--cluster-matched-means--param--pair_correction--option--ruda--label = Aucune (nombre de Ruda)

# EN: The normal-theory count as Ruda's Equation 15.6 gives it.
kernel--cluster-matched-means--param--pair_correction--option--ruda--help = Le nombre issu de la théorie normale, tel que le donne l’équation 15.6 de Ruda.

# EN: Two extra pairs (Hayes & Moulton)
kernel--cluster-matched-means--param--pair_correction--option--hayes_moulton--label = Deux paires supplémentaires (Hayes et Moulton)

# EN: Two pairs added for the paired t's degrees of freedom, as Hayes & Bennett 1999 and Hayes & Moulton 2009 recommend.
kernel--cluster-matched-means--param--pair_correction--option--hayes_moulton--help = Deux paires ajoutées pour les degrés de liberté du test t apparié, comme le recommandent Hayes et Bennett 1999 et Hayes et Moulton 2009.

# EN: Effect size
kernel--cluster-matched-means--group--effect--label = Taille de l’effet

# EN: The difference between the group means, in the outcome's units or in within-cluster standard deviations.
kernel--cluster-matched-means--group--effect--help = La différence entre les moyennes des groupes, dans les unités du critère ou en écarts types intra-grappe.

# EN: Difference in means
kernel--cluster-matched-means--group--effect--variant--difference--label = Différence des moyennes

# EN: The difference in the outcome's own units.
kernel--cluster-matched-means--group--effect--variant--difference--help = La différence dans les unités du critère.

# EN: Standardised difference
kernel--cluster-matched-means--group--effect--variant--standardised--label = Différence standardisée

# EN: Multiplied by the within-cluster standard deviation.
kernel--cluster-matched-means--group--effect--variant--standardised--help = Multipliée par l’écart type intra-grappe.

# EN: Matched cluster pairs (equivalently, clusters per arm)
kernel--cluster-matched-means--axis--cluster_pairs--label = Paires de grappes appariées (soit le nombre de grappes par bras)

# EN: Average participants per cluster
kernel--cluster-matched-means--axis--cluster_size--label = Nombre moyen de participants par grappe

# EN: No source on disk sizes a confidence interval for a matched cluster design, so it is not offered rather than offered unchecked.
kernel--cluster-matched-means--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un plan en grappes appariées{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-matched-means--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-matched-means--target--duration--reason = Le critère est mesuré à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: the within-cluster standard deviation must be positive
kernel--cluster-matched-means--refusal--sd_within = l’écart type intra-grappe doit être positif

# EN: a standard deviation cannot be negative
kernel--cluster-matched-means--refusal--sd_between_pair = un écart type ne peut pas être négatif

# EN: stratified
kernel--cluster-matched-means--clause--design--stratified = stratifié

# EN: within a stratum
kernel--cluster-matched-means--clause--within--stratified = au sein d’une strate

# EN: {pairs} cluster{pairs||s} per arm — {total} cluster{total||s} in all —
kernel--cluster-matched-means--clause--units--stratified = { $pairs } { $pairs ->
        [one] grappe
       *[other] grappes
    } par bras — { $total } { $total ->
        [one] grappe
       *[other] grappes
    } au total —

# EN: matched-pair
kernel--cluster-matched-means--clause--design--matched_pair = en paires appariées

# EN: within a pair
kernel--cluster-matched-means--clause--within--matched_pair = au sein d’une paire

# EN: {pairs} pair{pairs||s} of clusters — {total} cluster{total||s} in all —
kernel--cluster-matched-means--clause--units--matched_pair = { $pairs } { $pairs ->
        [one] paire
       *[other] paires
    } de grappes — { $total } { $total ->
        [one] grappe
       *[other] grappes
    } au total —

# EN: at least two pairs are required to estimate the variation between them
kernel--cluster-matched-means--refusal--cluster_pairs = il faut au moins deux paires pour estimer la variation entre elles

# EN: a cluster must hold at least one participant
kernel--cluster-matched-means--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: Clusters in total, two per pair
kernel--cluster-matched-means--derived--clusters_total = Grappes au total, deux par paire

# EN: Participants in total
kernel--cluster-matched-means--derived--participants_total = Participants au total

# EN: Variance of one pair's difference in means, 2(σ_w²/m + σ_bm²)
kernel--cluster-matched-means--derived--variance_of_one_pair_difference = Variance de la différence des moyennes d’une paire, 2(σ_w²/m + σ_bm²)

# EN: Share of that variance the matching did not remove, σ_bm²/(σ_w²/m + σ_bm²) — the closer to one, the less another participant per cluster buys
kernel--cluster-matched-means--derived--share_between_clusters = Part de cette variance que l’appariement n’a pas éliminée, σ_bm²/(σ_w²/m + σ_bm²) — plus elle est proche de un, moins un participant de plus par grappe apporte

# EN: A {design} cluster-randomised trial requires {units} with {per_cluster} participant{per_cluster||s} measured in each{recruited}, to detect a difference of {delta} between the group means with {power}% power at a {sided} significance level of {alpha}, assuming a within-cluster standard deviation of {sd_within} and a between-cluster standard deviation {within} of {sd_between}. The size follows Ruda, Vodi, Vazu and Zodovazozo's Equation 15.6.
kernel--cluster-matched-means--sentence = Un essai randomisé en grappes { $design } requiert { $units } avec { $per_cluster } { $per_cluster ->
        [one] participant mesuré
       *[other] participants mesurés
    } dans chacune{ $recruited }, pour détecter une différence de { $delta } entre les moyennes des groupes avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un écart type intra-grappe de { $sd_within } et un écart type entre grappes { $within } de { $sd_between }. La taille suit l’équation 15.6 de Ruda, Vodi, Vazu et Zodovazozo.
