## kernel.cluster-partially-nested-proportions: two proportions compared in a partially nested trial, clustered in the treated arm only: its description, schema, refusals, ceilings, derived rows and sentence.

# EN: Two proportions in a partially nested (IRGT) trial — clustering in one arm
kernel--cluster-partially-nested-proportions--title = Deux proportions dans un essai partiellement emboîté (IRGT) — regroupement dans un seul bras

# EN: Sizes a trial with a binary outcome in which the treatment is delivered in groups, so the treated arm is clustered and the control arm is not, by Riredezu & Wong's model: the treated arm's binomial variance with its intracluster correlation against the control arm's plain binomial variance. Solves for the clusters in the treated arm or the participants in the individual arm.
kernel--cluster-partially-nested-proportions--summary = Dimensionne un essai à critère binaire dans lequel le traitement est délivré en groupes, si bien que le bras traité est regroupé en grappes et le bras contrôle ne l’est pas, selon le modèle de Riredezu et Wong{"\u202F"}: la variance binomiale du bras traité avec sa corrélation intraclasse, face à la simple variance binomiale du bras contrôle. Calcule le nombre de grappes du bras traité ou le nombre de participants du bras à traitement individuel.

# EN: IRGT proportions | partially nested binary outcome | clustering in one arm | group treatment response rate
kernel--cluster-partially-nested-proportions--synonyms = proportions IRGT | critère binaire partiellement emboîté | regroupement dans un seul bras | taux de réponse au traitement en groupe

# EN: Proportion in the individual arm (P₂)
kernel--cluster-partially-nested-proportions--param--p_control--label = Proportion dans le bras à traitement individuel (P₂)

# EN: The proportion with the outcome among participants treated individually.
kernel--cluster-partially-nested-proportions--param--p_control--help = La proportion de participants présentant le critère parmi ceux traités individuellement.

# EN: Difference to detect (P₁ − P₂)
kernel--cluster-partially-nested-proportions--param--difference--label = Différence à détecter (P₁ − P₂)

# EN: The treated arm's proportion minus the individual arm's.
kernel--cluster-partially-nested-proportions--param--difference--help = La proportion du bras traité moins celle du bras individuel.

# EN: Proportion in the clustered arm (P₁)
kernel--cluster-partially-nested-proportions--param--p_treatment--label = Proportion dans le bras en grappes (P₁)

# EN: The proportion with the outcome among participants treated in groups.
kernel--cluster-partially-nested-proportions--param--p_treatment--help = La proportion de participants présentant le critère parmi ceux traités en groupes.

# EN: Intracluster correlation in the clustered arm (ρ)
kernel--cluster-partially-nested-proportions--param--icc--label = Corrélation intraclasse dans le bras en grappes (ρ)

# EN: The correlation between two participants treated in the same group.
kernel--cluster-partially-nested-proportions--param--icc--help = La corrélation entre deux participants traités dans le même groupe.

# EN: therapist and group effects in behavioural trials
kernel--cluster-partially-nested-proportions--param--icc--typical = effets thérapeute et groupe dans les essais comportementaux

# EN: Average cluster size in the clustered arm (m̄)
kernel--cluster-partially-nested-proportions--param--cluster_size--label = Taille moyenne des grappes du bras en grappes (m̄)

# EN: How many participants each group treats.
kernel--cluster-partially-nested-proportions--param--cluster_size--help = Le nombre de participants que traite chaque groupe.

# EN: Effect size
kernel--cluster-partially-nested-proportions--group--effect--label = Taille de l’effet

# EN: The treated arm's proportion against the individual arm's.
kernel--cluster-partially-nested-proportions--group--effect--help = La proportion du bras traité face à celle du bras individuel.

# EN: Difference in proportions
kernel--cluster-partially-nested-proportions--group--effect--variant--difference--label = Différence de proportions

# EN: P₁ − P₂.
kernel--cluster-partially-nested-proportions--group--effect--variant--difference--help = P₁ − P₂.

# EN: Treated-arm proportion
kernel--cluster-partially-nested-proportions--group--effect--variant--proportion--label = Proportion du bras traité

# EN: P₁ itself; the difference is derived.
kernel--cluster-partially-nested-proportions--group--effect--variant--proportion--help = P₁ lui-même{"\u202F"}; la différence s’en déduit.

# EN: Clusters in the treated arm (k)
kernel--cluster-partially-nested-proportions--axis--clusters--label = Grappes du bras traité (k)

# EN: Participants in the individual arm (N₂)
kernel--cluster-partially-nested-proportions--axis--individuals--label = Participants du bras à traitement individuel (N₂)

# EN: A confidence interval for the difference is defined — it is the same variance — but no source on disk sizes a partially nested trial to one.
kernel--cluster-partially-nested-proportions--target--precision--reason = Un intervalle de confiance de la différence est défini — c’est la même variance —, mais aucune source disponible ne dimensionne un essai partiellement emboîté sur cet intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-partially-nested-proportions--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-partially-nested-proportions--target--duration--reason = Le critère est mesuré à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: the treated proportion P₂ + difference = {p1} lies outside (0, 1)
kernel--cluster-partially-nested-proportions--refusal--difference = la proportion du bras traité P₂ + différence = { $p1 } se situe hors de (0, 1)

# EN: the intracluster correlation must be at least 0 and below 1
kernel--cluster-partially-nested-proportions--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: must be at least one
kernel--cluster-partially-nested-proportions--refusal--size = doit valoir au moins un

# EN: at this number of individuals the treated arm can gain clusters without bound and the individual arm's variance remains; add participants to the individual arm
kernel--cluster-partially-nested-proportions--ceiling--clusters = à ce nombre de participants individuels, le bras traité peut gagner des grappes sans limite et la variance du bras individuel demeure{"\u202F"}; ajoutez des participants au bras individuel

# EN: at this number of clusters the individual arm can grow without bound and the treated arm's between-cluster variance remains; add clusters to the treated arm, or enlarge them
kernel--cluster-partially-nested-proportions--ceiling--individuals = à ce nombre de grappes, le bras individuel peut croître sans limite et la variance entre grappes du bras traité demeure{"\u202F"}; ajoutez des grappes au bras traité, ou agrandissez-les

# EN: Ratio of the arms' binomial variances, τ = P₁(1 − P₁)/(P₂(1 − P₂))
kernel--cluster-partially-nested-proportions--derived--variance_ratio = Rapport des variances binomiales des bras, τ = P₁(1 − P₁)/(P₂(1 − P₂))

# EN: Design effect of the treated arm, 1 + (m̄ − 1)ρ
kernel--cluster-partially-nested-proportions--derived--design_effect_treated = Effet de plan du bras traité, 1 + (m̄ − 1)ρ

# EN: Participants in the treated arm, k m̄
kernel--cluster-partially-nested-proportions--derived--participants_treated = Participants du bras traité, k m̄

# EN: Participants in total
kernel--cluster-partially-nested-proportions--derived--participants_total = Participants au total

# EN: two-sided
kernel--cluster-partially-nested-proportions--clause--sided--two = bilatéral

# EN: one-sided
kernel--cluster-partially-nested-proportions--clause--sided--one = unilatéral

# EN: A partially nested trial requires {k} cluster{k||s} of {m} in the treated arm ({n1} participant{n1||s}) and {n2} participant{n2||s} treated individually in the control arm ({total} in all) to detect a change in the proportion from {p2} to {p1} with {power}% power at a {sided} significance level of {alpha}, with an intracluster correlation of {icc} within the treated arm's clusters, by Riredezu & Wong's model and the normal approximation (Riredezu & Wong 2008; PASS 2026 chapter 153).
kernel--cluster-partially-nested-proportions--sentence = Un essai partiellement emboîté requiert { $k } { $k ->
        [one] grappe
       *[other] grappes
    } de { $m } dans le bras traité ({ $n1 } { $n1 ->
        [one] participant
       *[other] participants
    }) et { $n2 } { $n2 ->
        [one] participant traité
       *[other] participants traités
    } individuellement dans le bras contrôle ({ $total } au total) pour détecter une variation de la proportion de { $p2 } à { $p1 } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, avec une corrélation intraclasse de { $icc } au sein des grappes du bras traité, selon le modèle de Riredezu et Wong et l’approximation normale (Riredezu et Wong 2008{"\u202F"}; PASS 2026, chapitre 153).
