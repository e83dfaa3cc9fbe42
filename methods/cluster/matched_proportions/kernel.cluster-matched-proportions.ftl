## kernel.cluster-matched-proportions: two proportions compared in a matched or stratified cluster-randomised trial: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Two proportions in a matched or stratified cluster-randomised trial
kernel--cluster-matched-proportions--title = Deux proportions dans un essai randomisé en grappes appariées ou stratifié

# EN: Sizes a cluster trial with a binary outcome in which similar clusters are paired, or grouped into strata, before one of each pair goes to each arm. Takes the standard deviation of the cluster-level rates that remains within a pair, which is what matching is for.
kernel--cluster-matched-proportions--summary = Dimensionne un essai en grappes à critère binaire dans lequel des grappes semblables sont réunies par paires, ou regroupées en strates, avant que l’une de chaque paire soit attribuée à chaque bras. Prend l’écart type des taux des grappes qui subsiste au sein d’une paire, ce que l’appariement vise précisément à réduire.

# EN: matched cluster randomised trial | matched-pair CRT | stratified cluster randomised trial | stratified CRT | pair matching | binary outcome
kernel--cluster-matched-proportions--synonyms = essai randomisé en grappes appariées | ERG en paires appariées | essai randomisé en grappes stratifié | ERG stratifié | appariement par paires | critère binaire

# EN: Control-group proportion (p₂)
kernel--cluster-matched-proportions--param--p_control--label = Proportion dans le groupe contrôle (p₂)

# EN: The proportion expected in the control clusters.
kernel--cluster-matched-proportions--param--p_control--help = La proportion attendue dans les grappes contrôles.

# EN: Difference to detect (p₁ − p₂)
kernel--cluster-matched-proportions--param--difference--label = Différence à détecter (p₁ − p₂)

# EN: The absolute difference in proportions the trial should be able to detect. Negative when the treatment lowers the rate.
kernel--cluster-matched-proportions--param--difference--help = La différence absolue de proportions que l’essai doit pouvoir détecter. Négative lorsque le traitement abaisse le taux.

# EN: Treatment-group proportion (p₁)
kernel--cluster-matched-proportions--param--p_treatment--label = Proportion dans le groupe traité (p₁)

# EN: The proportion expected in the treated clusters.
kernel--cluster-matched-proportions--param--p_treatment--help = La proportion attendue dans les grappes traitées.

# EN: Between-cluster standard deviation of the rates within a pair (σ_bm)
kernel--cluster-matched-proportions--param--sd_between_pair--label = Écart type entre grappes des taux au sein d’une paire (σ_bm)

# EN: How much the true rates of two matched clusters still differ after matching, on the proportion scale. Ruda's Example 15.5 pairs hospitals down from a between-hospital 1% to a within-pair 0.75%, so this is entered as 0.0075. It is the quantity matching exists to reduce.
kernel--cluster-matched-proportions--param--sd_between_pair--help = À quel point les vrais taux de deux grappes appariées diffèrent encore après l’appariement, sur l’échelle des proportions. L’exemple 15.5 de Ruda apparie des hôpitaux, ramenant l’écart de 1{"\u202F"}% entre hôpitaux à 0,75{"\u202F"}% au sein d’une paire{"\u202F"}: on saisit donc ici 0,0075. C’est la quantité que l’appariement vise à réduire.

# EN: How the clusters were balanced before allocation
kernel--cluster-matched-proportions--param--cluster_design--label = Mode d’équilibrage des grappes avant l’attribution

# EN: Ruda's §15.3 says a stratified design uses the matched formulas with the between-cluster variation computed within strata rather than within pairs. The arithmetic is identical; the choice is recorded because it is a design decision a protocol has to state, and because it says what the between-cluster figure below is a variation within.
kernel--cluster-matched-proportions--param--cluster_design--help = Le §15.3 de Ruda indique qu’un plan stratifié reprend les formules du plan apparié, la variation entre grappes étant calculée au sein des strates plutôt qu’au sein des paires. Le calcul est identique{"\u202F"}; le choix est consigné parce que c’est une décision de plan que le protocole doit énoncer, et parce qu’il dit au sein de quoi se mesure la variation entre grappes saisie ci-dessous.

# EN: Matched pairs
kernel--cluster-matched-proportions--param--cluster_design--option--matched_pair--label = Paires appariées

# EN: Similar clusters paired, one of each pair to each arm.
kernel--cluster-matched-proportions--param--cluster_design--option--matched_pair--help = Grappes semblables réunies par paires, l’une de chaque paire dans chaque bras.

# EN: Stratified
kernel--cluster-matched-proportions--param--cluster_design--option--stratified--label = Stratifié

# EN: Clusters grouped into strata and allocated within them.
kernel--cluster-matched-proportions--param--cluster_design--option--stratified--help = Grappes regroupées en strates et attribuées au sein de celles-ci.

# EN: Correction to the number of pairs
kernel--cluster-matched-proportions--param--pair_correction--label = Correction du nombre de paires

# EN: Ruda's formula gives the normal-theory count. Hayes & Moulton add two pairs for the degrees of freedom the paired t-test on the cluster means uses up, and their count is the one PASS prints; under it the power at K pairs is the normal power at K − 2.
kernel--cluster-matched-proportions--param--pair_correction--help = La formule de Ruda donne le nombre issu de la théorie normale. Hayes et Moulton ajoutent deux paires pour les degrés de liberté que consomme le test t apparié sur les moyennes des grappes, et c’est leur nombre que PASS affiche{"\u202F"}; avec cette correction, la puissance à K paires est la puissance normale à K − 2.

# EN: None (Ruda's count)
kernel--cluster-matched-proportions--param--pair_correction--option--ruda--label = Aucune (nombre de Ruda)

# EN: The normal-theory count as Ruda's Equation 15.6 gives it.
kernel--cluster-matched-proportions--param--pair_correction--option--ruda--help = Le nombre issu de la théorie normale, tel que le donne l’équation 15.6 de Ruda.

# EN: Two extra pairs (Hayes & Moulton)
kernel--cluster-matched-proportions--param--pair_correction--option--hayes_moulton--label = Deux paires supplémentaires (Hayes et Moulton)

# EN: Two pairs added for the paired t's degrees of freedom, as Hayes & Bennett 1999 and Hayes & Moulton 2009 recommend.
kernel--cluster-matched-proportions--param--pair_correction--option--hayes_moulton--help = Deux paires ajoutées pour les degrés de liberté du test t apparié, comme le recommandent Hayes et Bennett 1999 et Hayes et Moulton 2009.

# EN: Effect size
kernel--cluster-matched-proportions--group--effect--label = Taille de l’effet

# EN: The treatment effect as a difference in proportions, or as the treated proportion it implies.
kernel--cluster-matched-proportions--group--effect--help = L’effet du traitement, sous forme de différence de proportions ou de la proportion dans le groupe traité qui en découle.

# EN: Difference in proportions
kernel--cluster-matched-proportions--group--effect--variant--difference--label = Différence de proportions

# EN: Enter p₁ − p₂ directly.
kernel--cluster-matched-proportions--group--effect--variant--difference--help = Saisir directement p₁ − p₂.

# EN: Treated proportion
kernel--cluster-matched-proportions--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter p₁; the difference follows from it and p₂.
kernel--cluster-matched-proportions--group--effect--variant--proportion--help = Saisir p₁{"\u202F"}; la différence s’en déduit avec p₂.

# EN: Matched cluster pairs (equivalently, clusters per arm)
kernel--cluster-matched-proportions--axis--cluster_pairs--label = Paires de grappes appariées (soit le nombre de grappes par bras)

# EN: Average participants per cluster
kernel--cluster-matched-proportions--axis--cluster_size--label = Nombre moyen de participants par grappe

# EN: No source on disk sizes a confidence interval for a matched cluster design, so it is not offered rather than offered unchecked.
kernel--cluster-matched-proportions--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un plan en grappes appariées{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-matched-proportions--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-matched-proportions--target--duration--reason = Le critère est mesuré à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: the control rate {p_c} plus the difference {delta} is {p_t}, which is not a proportion
kernel--cluster-matched-proportions--refusal--difference = le taux du groupe contrôle { $p_c } augmenté de la différence { $delta } donne { $p_t }, qui n’est pas une proportion

# EN: a standard deviation cannot be negative
kernel--cluster-matched-proportions--refusal--sd_between_pair = un écart type ne peut pas être négatif

# EN: stratified
kernel--cluster-matched-proportions--clause--design--stratified = stratifié

# EN: within a stratum
kernel--cluster-matched-proportions--clause--within--stratified = au sein d’une strate

# EN: {pairs} cluster{pairs||s} per arm — {total} cluster{total||s} in all —
kernel--cluster-matched-proportions--clause--units--stratified = { $pairs } { $pairs ->
        [one] grappe
       *[other] grappes
    } par bras — { $total } { $total ->
        [one] grappe
       *[other] grappes
    } au total —

# EN: matched-pair
kernel--cluster-matched-proportions--clause--design--matched_pair = en paires appariées

# EN: within a pair
kernel--cluster-matched-proportions--clause--within--matched_pair = au sein d’une paire

# EN: {pairs} pair{pairs||s} of clusters — {total} cluster{total||s} in all —
kernel--cluster-matched-proportions--clause--units--matched_pair = { $pairs } { $pairs ->
        [one] paire
       *[other] paires
    } de grappes — { $total } { $total ->
        [one] grappe
       *[other] grappes
    } au total —

# EN: at least two pairs are required to estimate the variation between them
kernel--cluster-matched-proportions--refusal--cluster_pairs = il faut au moins deux paires pour estimer la variation entre elles

# EN: a cluster must hold at least one participant
kernel--cluster-matched-proportions--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: Clusters in total, two per pair
kernel--cluster-matched-proportions--derived--clusters_total = Grappes au total, deux par paire

# EN: Participants in total
kernel--cluster-matched-proportions--derived--participants_total = Participants au total

# EN: Binomial part of one pair's variance, p₁q₁ + p₂q₂
kernel--cluster-matched-proportions--derived--binomial_variance_term = Part binomiale de la variance d’une paire, p₁q₁ + p₂q₂

# EN: Between-cluster part, 2σ_bm²(m − 1) — the part more participants per cluster cannot reduce
kernel--cluster-matched-proportions--derived--between_cluster_variance_term = Part entre grappes, 2σ_bm²(m − 1) — la part que davantage de participants par grappe ne peuvent pas réduire

# EN: Variance this many pairs can never beat, 2σ_bm²/c, however large the clusters
kernel--cluster-matched-proportions--derived--pairs_ceiling_variance = Variance en dessous de laquelle ce nombre de paires ne peut jamais descendre, 2σ_bm²/c, quelle que soit la taille des grappes

# EN: A {design} cluster-randomised trial requires {units} with {per_cluster} participant{per_cluster||s} observed in each{recruited}, to detect a difference of {delta} from a control proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, assuming a standard deviation of the cluster rates {within} of {sd_between}. The size follows Ruda, Vodi, Vazu and Zodovazozo's Equation 15.7.
kernel--cluster-matched-proportions--sentence = Un essai randomisé en grappes { $design } requiert { $units } avec { $per_cluster } { $per_cluster ->
        [one] participant observé
       *[other] participants observés
    } dans chacune{ $recruited }, pour détecter une différence de { $delta } par rapport à une proportion de { $p_c } dans le groupe contrôle avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un écart type des taux des grappes { $within } de { $sd_between }. La taille suit l’équation 15.7 de Ruda, Vodi, Vazu et Zodovazozo.
