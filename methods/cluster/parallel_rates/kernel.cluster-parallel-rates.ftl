## kernel.cluster-parallel-rates: two event rates compared in a parallel cluster-randomised trial: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Two event rates in a parallel cluster-randomised trial
kernel--cluster-parallel-rates--title = Deux taux d’événements dans un essai parallèle randomisé en grappes

# EN: Sizes a trial in which whole clusters — hospitals, villages, practices — are allocated to a group and events are counted over a stated amount of person-time in each. Takes the coefficient of variation of the true rates between clusters rather than an intracluster correlation, which is what the rate literature reports.
kernel--cluster-parallel-rates--summary = Dimensionne un essai dans lequel des grappes entières — hôpitaux, villages, cabinets — sont attribuées à un groupe et les événements sont comptés sur une quantité donnée de personnes-temps dans chacune. Prend le coefficient de variation des vrais taux entre grappes plutôt qu’une corrélation intraclasse, car c’est ce que rapporte la littérature sur les taux.

# EN: cluster randomised trial | CRT | incidence rate | event rate | Poisson | person-years | coefficient of variation | Hayes Bennett | between-cluster variation
kernel--cluster-parallel-rates--synonyms = essai randomisé en grappes | ERG | taux d’incidence | taux d’événements | Poisson | personnes-années | coefficient de variation | Hayes Bennett | variation entre grappes

# EN: Event rate in the control clusters (λ₁)
kernel--cluster-parallel-rates--param--rate_control--label = Taux d’événements dans les grappes contrôles (λ₁)

# EN: Events per unit of person-time in the control arm, in the same units as the person-time below: 0.0148 events per person-year, or 4.5 per thousand patient-days with the person-time in thousands.
kernel--cluster-parallel-rates--param--rate_control--help = Nombre d’événements par unité de personnes-temps dans le bras contrôle, dans les mêmes unités que les personnes-temps ci-dessous{"\u202F"}: 0,0148 événement par personne-année, ou 4,5 pour mille journées-patients avec les personnes-temps comptées en milliers.

# EN: Event rate in the treated clusters (λ₂)
kernel--cluster-parallel-rates--param--rate_treatment--label = Taux d’événements dans les grappes traitées (λ₂)

# EN: The rate the trial should be able to detect, in the same units.
kernel--cluster-parallel-rates--param--rate_treatment--help = Le taux que l’essai doit pouvoir détecter, dans les mêmes unités.

# EN: Difference in rates (λ₂ − λ₁)
kernel--cluster-parallel-rates--param--rate_difference--label = Différence des taux (λ₂ − λ₁)

# EN: Negative when the treatment lowers the rate.
kernel--cluster-parallel-rates--param--rate_difference--help = Négative lorsque le traitement abaisse le taux.

# EN: Rate ratio (λ₂ / λ₁)
kernel--cluster-parallel-rates--param--rate_ratio--label = Rapport des taux (λ₂ / λ₁)

# EN: 0.7 for a 30% reduction. The way a rate effect is usually reported.
kernel--cluster-parallel-rates--param--rate_ratio--help = 0,7 pour une réduction de 30{"\u202F"}%. C’est ainsi qu’un effet sur un taux est habituellement rapporté.

# EN: Coefficient of variation of rates between clusters (k)
kernel--cluster-parallel-rates--param--rate_cv--label = Coefficient de variation des taux entre grappes (k)

# EN: The standard deviation of the true cluster rates over their mean, assumed the same in both arms. This is the rate literature's substitute for an intracluster correlation, and it is what published cluster-trial reports quote. Values around 0.25 to 0.4 are common.
kernel--cluster-parallel-rates--param--rate_cv--help = L’écart type des vrais taux des grappes rapporté à leur moyenne, supposé identique dans les deux bras. C’est ce que la littérature sur les taux utilise à la place d’une corrélation intraclasse, et c’est ce que citent les comptes rendus publiés d’essais en grappes. Des valeurs de 0,25 à 0,4 environ sont courantes.

# EN: between-cluster variation in reported rates
kernel--cluster-parallel-rates--param--rate_cv--typical = variation entre grappes des taux rapportés

# EN: How the clusters were allocated
kernel--cluster-parallel-rates--param--cluster_design--label = Mode d’attribution des grappes

# EN: Ruda's §15.2 and §15.3 use the same formula as the unmatched design with the coefficient of variation computed within a matched pair or within a stratum instead of across all clusters. That is the whole benefit of matching: it does not change the arithmetic, it lowers the number you enter below. The choice is recorded because it is a design decision a protocol has to state, and because a matched pair cannot be allocated unequally.
kernel--cluster-parallel-rates--param--cluster_design--help = Les §15.2 et §15.3 de Ruda reprennent la formule du plan non apparié, le coefficient de variation étant calculé au sein d’une paire appariée ou d’une strate plutôt que sur l’ensemble des grappes. Tout le bénéfice de l’appariement est là{"\u202F"}: il ne change pas le calcul, il abaisse la valeur saisie ci-dessous. Le choix est consigné parce que c’est une décision de plan que le protocole doit énoncer, et parce qu’une paire appariée ne peut pas être répartie de façon déséquilibrée.

# EN: Unmatched (completely randomised)
kernel--cluster-parallel-rates--param--cluster_design--option--unmatched--label = Non apparié (randomisation complète)

# EN: Clusters allocated at random; the variation is across all of them.
kernel--cluster-parallel-rates--param--cluster_design--option--unmatched--help = Grappes attribuées au hasard{"\u202F"}; la variation porte sur l’ensemble des grappes.

# EN: Matched pairs
kernel--cluster-parallel-rates--param--cluster_design--option--matched_pair--label = Paires appariées

# EN: Similar clusters paired, one of each pair to each arm; the variation is within a pair. The size below is the number of pairs.
kernel--cluster-parallel-rates--param--cluster_design--option--matched_pair--help = Grappes semblables réunies par paires, l’une de chaque paire dans chaque bras{"\u202F"}; la variation est celle au sein d’une paire. La taille ci-dessous est le nombre de paires.

# EN: Stratified
kernel--cluster-parallel-rates--param--cluster_design--option--stratified--label = Stratifié

# EN: Clusters grouped into strata and allocated within them; the variation is within a stratum. Ruda's §15.3 compromise between the other two.
kernel--cluster-parallel-rates--param--cluster_design--option--stratified--help = Grappes regroupées en strates et attribuées au sein de celles-ci{"\u202F"}; la variation est celle au sein d’une strate. Le compromis du §15.3 de Ruda entre les deux autres plans.

# EN: Divisor for the between-cluster variance
kernel--cluster-parallel-rates--param--denominator--label = Diviseur de la variance entre grappes

# EN: The two published forms of this calculation share their variance and differ only here. Subtracting one is the price of estimating the between-cluster variation from the clusters themselves, and it is worth two extra clusters per arm on Ruda's own example — not a rounding difference.
kernel--cluster-parallel-rates--param--denominator--help = Les deux formes publiées de ce calcul ont la même variance et ne diffèrent qu’ici. Retrancher un est le prix de l’estimation de la variation entre grappes à partir des grappes elles-mêmes, et cela représente deux grappes de plus par bras sur l’exemple même de Ruda — pas une différence d’arrondi.

# EN: K − 1 (Hayes and Bennett)
kernel--cluster-parallel-rates--param--denominator--option--hayes_bennett--label = K − 1 (Hayes et Bennett)

# EN: The form PASS chapter 439 ships, and the more careful of the two.
kernel--cluster-parallel-rates--param--denominator--option--hayes_bennett--help = La forme que fournit le chapitre 439 de PASS, et la plus prudente des deux.

# EN: K (Ruda §15.1.3)
kernel--cluster-parallel-rates--param--denominator--option--ruda--label = K (Ruda, §15.1.3)

# EN: His Equation 15.4, which his Example 15.3 works.
kernel--cluster-parallel-rates--param--denominator--option--ruda--help = Son équation 15.4, que son exemple 15.3 met en œuvre.

# EN: Effect size
kernel--cluster-parallel-rates--group--effect--label = Taille de l’effet

# EN: The treated rate, or the difference or ratio it implies. The variance needs both rates, so the control rate is always entered.
kernel--cluster-parallel-rates--group--effect--help = Le taux dans le bras traité, ou la différence ou le rapport qui en découle. La variance demande les deux taux, si bien que le taux du bras contrôle est toujours saisi.

# EN: Treated rate
kernel--cluster-parallel-rates--group--effect--variant--rate--label = Taux dans le bras traité

# EN: Enter λ₂ directly.
kernel--cluster-parallel-rates--group--effect--variant--rate--help = Saisir directement λ₂.

# EN: Difference in rates
kernel--cluster-parallel-rates--group--effect--variant--difference--label = Différence des taux

# EN: λ₂ − λ₁; the treated rate follows.
kernel--cluster-parallel-rates--group--effect--variant--difference--help = λ₂ − λ₁{"\u202F"}; le taux dans le bras traité s’en déduit.

# EN: Rate ratio
kernel--cluster-parallel-rates--group--effect--variant--ratio--label = Rapport des taux

# EN: λ₂ / λ₁; the treated rate follows.
kernel--cluster-parallel-rates--group--effect--variant--ratio--help = λ₂ / λ₁{"\u202F"}; le taux dans le bras traité s’en déduit.

# EN: Clusters per arm (control arm when allocation is unequal)
kernel--cluster-parallel-rates--axis--clusters_per_arm--label = Grappes par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Person-time observed in each cluster (M)
kernel--cluster-parallel-rates--axis--person_years_per_cluster--label = Personnes-temps observées dans chaque grappe (M)

# EN: How much person-time each cluster contributes — the follow-up summed over its members. Person-time is continuous; 424.5 person-years is a design.
kernel--cluster-parallel-rates--axis--person_years_per_cluster--help = La quantité de personnes-temps qu’apporte chaque grappe — le suivi cumulé de ses membres. Les personnes-temps sont continues{"\u202F"}; 424,5 personnes-années constituent un plan.

# EN: person-years
kernel--cluster-parallel-rates--axis--person_years_per_cluster--unit = personnes-années

# EN: No source on disk sizes a confidence interval for a rate difference in a cluster-randomized design, so it is not offered rather than offered unchecked.
kernel--cluster-parallel-rates--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance d’une différence de taux dans un plan randomisé en grappes{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-parallel-rates--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The person-time per cluster is a size axis here and can be solved for directly; a separate calendar-time target would be the same question asked twice.
kernel--cluster-parallel-rates--target--duration--reason = Les personnes-temps par grappe sont ici un axe de taille et peuvent être calculées directement{"\u202F"}; un objectif distinct en temps calendaire reviendrait à poser deux fois la même question.

# EN: both event rates must be positive
kernel--cluster-parallel-rates--refusal--rate_treatment = les deux taux d’événements doivent être positifs

# EN: a coefficient of variation cannot be negative
kernel--cluster-parallel-rates--refusal--rate_cv = un coefficient de variation ne peut pas être négatif

# EN: each cluster must be observed for some person-time
kernel--cluster-parallel-rates--refusal--person_years_per_cluster = chaque grappe doit être observée pendant une certaine quantité de personnes-temps

# EN: a matched pair puts one cluster in each arm, so the arms are equal by construction; use the unmatched or stratified design for an unequal allocation
kernel--cluster-parallel-rates--refusal--allocation_ratio = une paire appariée place une grappe dans chaque bras, si bien que les bras sont égaux par construction{"\u202F"}; utilisez le plan non apparié ou stratifié pour une répartition déséquilibrée

# EN: the between-cluster variance cannot be estimated from this many clusters
kernel--cluster-parallel-rates--refusal--clusters_per_arm = la variance entre grappes ne peut pas être estimée à partir d’un si petit nombre de grappes

# EN: Poisson variation inside the clusters, (λ₁ + λ₂)/M — the part more person-time reduces
kernel--cluster-parallel-rates--derived--within_cluster_variance = Variation poissonnienne au sein des grappes, (λ₁ + λ₂)/M — la part que réduisent davantage de personnes-temps

# EN: Variation between the clusters, k²(λ₁² + λ₂²) — the part only more clusters reduces
kernel--cluster-parallel-rates--derived--between_cluster_variance = Variation entre les grappes, k²(λ₁² + λ₂²) — la part que seules davantage de grappes réduisent

# EN: Clusters in the treatment arm (implied by the allocation ratio)
kernel--cluster-parallel-rates--derived--clusters_treatment = Grappes du bras traité (selon le rapport d’allocation)

# EN: Clusters in total
kernel--cluster-parallel-rates--derived--clusters_total = Grappes au total

# EN: Person-time observed in total
kernel--cluster-parallel-rates--derived--person_time_total = Personnes-temps observées au total

# EN: Events the design expects to observe, both arms
kernel--cluster-parallel-rates--derived--expected_events = Événements que le plan prévoit d’observer, deux bras confondus

# EN: {clusters} control cluster{clusters||s} and {treatment} treatment cluster{treatment||s} ({total} in all)
kernel--cluster-parallel-rates--clause--arms--unequal = { $clusters } { $clusters ->
        [one] grappe contrôle
       *[other] grappes contrôles
    } et { $treatment } { $treatment ->
        [one] grappe traitée
       *[other] grappes traitées
    } ({ $total } au total)

# EN: {clusters} cluster{clusters||s} per arm ({total} in all)
kernel--cluster-parallel-rates--clause--arms--equal = { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras ({ $total } au total)

# EN: stratified
kernel--cluster-parallel-rates--clause--design--stratified = stratifié

# EN: within a stratum
kernel--cluster-parallel-rates--clause--within--stratified = au sein d’une strate

# EN: matched-pair
kernel--cluster-parallel-rates--clause--design--matched_pair = en paires appariées

# EN: within a matched pair
kernel--cluster-parallel-rates--clause--within--matched_pair = au sein d’une paire appariée

# EN: parallel
kernel--cluster-parallel-rates--clause--design--unmatched = parallèle

# EN: between clusters
kernel--cluster-parallel-rates--clause--within--unmatched = entre grappes

# EN: Ruda's Equation 15.4
kernel--cluster-parallel-rates--clause--divisor--ruda = l’équation 15.4 de Ruda

# EN: Hayes and Bennett's formula, with the between-cluster variance divided by one fewer than the clusters
kernel--cluster-parallel-rates--clause--divisor--hayes_bennett = la formule de Hayes et Bennett, la variance entre grappes étant divisée par le nombre de grappes moins un

# EN: A {design} cluster-randomised trial requires {arms}, each observed for {person_time} unit{person_time||s} of person-time, to detect a change in the event rate from {control} to {treatment} with {power}% power at a {sided} significance level of {alpha}, assuming a coefficient of variation of the rates {within} of {cv}. The size follows {divisor} (PASS chapter 439; Hayes and Bennett 1999; Ruda, Vodi, Vazu and Zodovazozo, §15.1.3).
kernel--cluster-parallel-rates--sentence = Un essai randomisé en grappes { $design } requiert { $arms }, chacune observée pendant { $person_time } { $person_time ->
        [one] unité
       *[other] unités
    } de personnes-temps, pour détecter une variation du taux d’événements de { $control } à { $treatment } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un coefficient de variation des taux { $within } de { $cv }. La taille suit { $divisor } (PASS, chapitre 439{"\u202F"}; Hayes et Bennett 1999{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo, §15.1.3).
