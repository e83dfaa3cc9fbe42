## kernel.cluster-parallel-survival: the log-rank test in a parallel cluster-randomised trial: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Log-rank test in a parallel cluster-randomised trial
kernel--cluster-parallel-survival--title = Test du log-rank dans un essai parallèle randomisé en grappes

# EN: Sizes a cluster trial with a time-to-event outcome: Freedman's events inflated by the design effect, and the participants that yield them. The design is stated by the proportions surviving at the end of the trial, and the intracluster correlation is the one of the censoring indicator.
kernel--cluster-parallel-survival--summary = Dimensionne un essai en grappes dont le critère est un délai de survenue d’événement{"\u202F"}: le nombre d’événements de Freedman gonflé par l’effet de plan, et les participants qui les fournissent. Le plan est décrit par les proportions de survivants à la fin de l’essai, et la corrélation intraclasse est celle de l’indicateur de censure.

# EN: cluster randomised trial | CRT | logrank | log-rank | survival | time to event | hazard ratio | clustered survival | Xie Waksman
kernel--cluster-parallel-survival--synonyms = essai randomisé en grappes | ERG | logrank | log-rank | survie | délai de survenue | rapport des risques instantanés | survie en grappes | Xie Waksman

# EN: Proportion surviving in the control clusters (S₁)
kernel--cluster-parallel-survival--param--survival_control--label = Proportion de survivants dans les grappes contrôles (S₁)

# EN: The proportion of control participants still event-free at the end of the trial. It fixes how many people it takes to observe an event, so it is required whichever way the effect is entered.
kernel--cluster-parallel-survival--param--survival_control--help = La proportion de participants du bras contrôle encore indemnes d’événement à la fin de l’essai. Elle détermine combien de personnes il faut pour observer un événement, et elle est donc requise quelle que soit la façon dont l’effet est saisi.

# EN: Hazard ratio to detect (HR = h₂/h₁)
kernel--cluster-parallel-survival--param--hazard_ratio--label = Rapport des risques instantanés à détecter (HR = h₂/h₁)

# EN: Below 1 when the treatment lowers the hazard. Under exponential survival it is ln(S₂)/ln(S₁), so it and the treated survival probability are one number written two ways.
kernel--cluster-parallel-survival--param--hazard_ratio--help = Inférieur à 1 lorsque le traitement abaisse le risque instantané. Sous une survie exponentielle, il vaut ln(S₂)/ln(S₁){"\u202F"}: lui et la probabilité de survie dans le bras traité sont un même nombre écrit de deux façons.

# EN: Proportion surviving in the treated clusters (S₂)
kernel--cluster-parallel-survival--param--survival_treatment--label = Proportion de survivants dans les grappes traitées (S₂)

# EN: The proportion of treated participants still event-free at the end of the trial; the hazard ratio follows from it and S₁.
kernel--cluster-parallel-survival--param--survival_treatment--help = La proportion de participants du bras traité encore indemnes d’événement à la fin de l’essai{"\u202F"}; le rapport des risques instantanés s’en déduit avec S₁.

# EN: Intracluster correlation of the censoring indicator (ρ)
kernel--cluster-parallel-survival--param--icc--label = Corrélation intraclasse de l’indicateur de censure (ρ)

# EN: The correlation between whether two participants in the same cluster have the event — **not** the correlation of their survival times. Xie and Waksman define it on the censoring indicator, and a value taken from a continuous-outcome ICC table is answering a different question.
kernel--cluster-parallel-survival--param--icc--help = La corrélation entre le fait que deux participants d’une même grappe présentent l’événement — **et non** la corrélation de leurs durées de survie. Xie et Waksman la définissent sur l’indicateur de censure, et une valeur tirée d’une table de CCI pour un critère continu répond à une autre question.

# EN: intracluster correlations reported for event indicators
kernel--cluster-parallel-survival--param--icc--typical = corrélations intraclasses rapportées pour des indicateurs d’événement

# EN: Effect size
kernel--cluster-parallel-survival--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio, or as the proportion surviving it implies.
kernel--cluster-parallel-survival--group--effect--help = L’effet du traitement, sous forme de rapport des risques instantanés ou de la proportion de survivants qui en découle.

# EN: Hazard ratio
kernel--cluster-parallel-survival--group--effect--variant--hazard_ratio--label = Rapport des risques instantanés

# EN: Enter HR directly.
kernel--cluster-parallel-survival--group--effect--variant--hazard_ratio--help = Saisir directement le HR.

# EN: Proportion surviving
kernel--cluster-parallel-survival--group--effect--variant--survival--label = Proportion de survivants

# EN: Enter S₂; the hazard ratio is ln(S₂)/ln(S₁).
kernel--cluster-parallel-survival--group--effect--variant--survival--help = Saisir S₂{"\u202F"}; le rapport des risques instantanés vaut ln(S₂)/ln(S₁).

# EN: Clusters per arm (control arm when allocation is unequal)
kernel--cluster-parallel-survival--axis--clusters_per_arm--label = Grappes par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Average participants per cluster
kernel--cluster-parallel-survival--axis--cluster_size--label = Nombre moyen de participants par grappe

# EN: No source on disk sizes a confidence interval for a hazard ratio in a cluster-randomized design, so it is not offered rather than offered unchecked.
kernel--cluster-parallel-survival--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance d’un rapport des risques instantanés dans un plan randomisé en grappes{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--cluster-parallel-survival--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The design is stated by the proportions surviving at the end of the trial rather than by an accrual and follow-up schedule, so there is no calendar time to solve for. That schedule is the exponential log-rank test's (Lachin & Foulkes), and no source on disk combines it with clustering.
kernel--cluster-parallel-survival--target--duration--reason = Le plan est décrit par les proportions de survivants à la fin de l’essai plutôt que par un calendrier d’inclusion et de suivi, si bien qu’il n’y a pas de temps calendaire à calculer. Ce calendrier est celui du test du log-rank à survie exponentielle (Lachin et Foulkes), et aucune source disponible ne le combine avec un regroupement en grappes.

# EN: the control survival probability must be strictly between 0 and 1
kernel--cluster-parallel-survival--refusal--survival_control = la probabilité de survie du bras contrôle doit être strictement comprise entre 0 et 1

# EN: the hazard ratio must be positive
kernel--cluster-parallel-survival--refusal--hazard_ratio--positive = le rapport des risques instantanés doit être positif

# EN: a hazard ratio of 1 is no effect, and no number of clusters detects it
kernel--cluster-parallel-survival--refusal--hazard_ratio--null = un rapport des risques instantanés égal à 1 correspond à l’absence d’effet, qu’aucun nombre de grappes ne permet de détecter

# EN: the intracluster correlation must be at least 0 and below 1
kernel--cluster-parallel-survival--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: at least two clusters per arm are required for a between-cluster comparison
kernel--cluster-parallel-survival--refusal--clusters_per_arm = une comparaison entre grappes demande au moins deux grappes par bras

# EN: a cluster must hold at least one participant
kernel--cluster-parallel-survival--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: Design effect, 1 + (m − 1)ρ — the factor by which clustering inflates the events required
kernel--cluster-parallel-survival--derived--design_effect = Effet de plan, 1 + (m − 1)ρ — le facteur par lequel le regroupement en grappes gonfle le nombre d’événements requis

# EN: Events the design expects to observe, both arms
kernel--cluster-parallel-survival--derived--expected_events = Événements que le plan prévoit d’observer, deux bras confondus

# EN: Events an individually randomised trial would have needed for the same power — the observed events divided by the design effect
kernel--cluster-parallel-survival--derived--events_individually_randomised = Événements qu’un essai à randomisation individuelle aurait demandés pour la même puissance — les événements observés divisés par l’effet de plan

# EN: Clusters in the treatment arm (implied by the allocation ratio)
kernel--cluster-parallel-survival--derived--clusters_treatment = Grappes du bras traité (selon le rapport d’allocation)

# EN: Clusters in total
kernel--cluster-parallel-survival--derived--clusters_total = Grappes au total

# EN: Participants in total
kernel--cluster-parallel-survival--derived--participants_total = Participants au total

# EN: {clusters} control cluster{clusters||s} and {treatment} treatment cluster{treatment||s} ({total} in all)
kernel--cluster-parallel-survival--clause--arms--unequal = { $clusters } { $clusters ->
        [one] grappe contrôle
       *[other] grappes contrôles
    } et { $treatment } { $treatment ->
        [one] grappe traitée
       *[other] grappes traitées
    } ({ $total } au total)

# EN: {clusters} cluster{clusters||s} per arm ({total} in all)
kernel--cluster-parallel-survival--clause--arms--equal = { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } par bras ({ $total } au total)

# EN: A parallel cluster-randomised trial requires {arms}, with {per_cluster} participant{per_cluster||s} in each{recruited}, to detect a hazard ratio of {hr} — a proportion surviving of {s_treatment} against {s_control} on control — with {power}% power at a two-sided significance level of {alpha}, assuming an intracluster correlation of the event indicator of {icc}, the events being Freedman's requirement inflated by the design effect (PASS chapter 699; Xie and Waksman 2003; Gao and colleagues 2015).
kernel--cluster-parallel-survival--sentence--without_events = Un essai parallèle randomisé en grappes requiert { $arms }, avec { $per_cluster } { $per_cluster ->
        [one] participant
       *[other] participants
    } dans chacune{ $recruited }, pour détecter un rapport des risques instantanés de { $hr } — une proportion de survivants de { $s_treatment } contre { $s_control } dans le bras contrôle — avec une puissance de { $power }{"\u202F"}% à un seuil de signification bilatéral de { $alpha }, en supposant une corrélation intraclasse de l’indicateur d’événement de { $icc }, les événements étant le nombre requis par Freedman gonflé par l’effet de plan (PASS, chapitre 699{"\u202F"}; Xie et Waksman 2003{"\u202F"}; Gao et collaborateurs 2015).

# EN: A parallel cluster-randomised trial requires {arms}, with {per_cluster} participant{per_cluster||s} in each{recruited}, to detect a hazard ratio of {hr} — a proportion surviving of {s_treatment} against {s_control} on control — with {power}% power at a two-sided significance level of {alpha}, assuming an intracluster correlation of the event indicator of {icc}. It expects {events} event{events||s}, which is Freedman's requirement inflated by the design effect (PASS chapter 699; Xie and Waksman 2003; Gao and colleagues 2015).
kernel--cluster-parallel-survival--sentence = Un essai parallèle randomisé en grappes requiert { $arms }, avec { $per_cluster } { $per_cluster ->
        [one] participant
       *[other] participants
    } dans chacune{ $recruited }, pour détecter un rapport des risques instantanés de { $hr } — une proportion de survivants de { $s_treatment } contre { $s_control } dans le bras contrôle — avec une puissance de { $power }{"\u202F"}% à un seuil de signification bilatéral de { $alpha }, en supposant une corrélation intraclasse de l’indicateur d’événement de { $icc }. Il prévoit { $events } { $events ->
        [one] événement
       *[other] événements
    }, soit le nombre requis par Freedman gonflé par l’effet de plan (PASS, chapitre 699{"\u202F"}; Xie et Waksman 2003{"\u202F"}; Gao et collaborateurs 2015).
