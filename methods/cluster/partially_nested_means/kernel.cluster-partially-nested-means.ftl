## kernel.cluster-partially-nested-means: two means compared in a partially nested trial, clustered in the treated arm only: its description, schema, refusals, ceilings, derived rows and sentence.

# EN: Two means in a partially nested (IRGT) trial — clustering in one arm
kernel--cluster-partially-nested-means--title = Deux moyennes dans un essai partiellement emboîté (IRGT) — regroupement dans un seul bras

# EN: Sizes a trial in which the treatment is delivered in groups — therapy sessions, classes, a clinician's patients — so the treated arm is clustered while the control arm is treated individually, by Riredezu & Wong's heteroscedastic mixed model: the clustered arm's variance is a ratio of the control's, with its own intracluster correlation. Solves for the clusters in the treated arm or the participants in the individual arm.
kernel--cluster-partially-nested-means--summary = Dimensionne un essai dans lequel le traitement est délivré en groupes — séances de thérapie, classes, patientèle d’un clinicien —, si bien que le bras traité est regroupé en grappes alors que le bras contrôle est traité individuellement, selon le modèle mixte hétéroscédastique de Riredezu et Wong{"\u202F"}: la variance du bras en grappes est un multiple de celle du bras contrôle, avec sa propre corrélation intraclasse. Calcule le nombre de grappes du bras traité ou le nombre de participants du bras à traitement individuel.

# EN: IRGT | individually randomised group treatment | partially nested | partially clustered | clustering in one arm | group therapy trial | therapist effect | Riredezu and Wong
kernel--cluster-partially-nested-means--synonyms = IRGT | traitement en groupe à randomisation individuelle | partiellement emboîté | partiellement regroupé | regroupement dans un seul bras | essai de thérapie de groupe | effet thérapeute | Riredezu et Wong

# EN: Difference to detect (μ₁ − μ₂)
kernel--cluster-partially-nested-means--param--difference--label = Différence à détecter (μ₁ − μ₂)

# EN: The mean in the clustered (treated) arm minus the mean in the individual (control) arm, in the outcome's units.
kernel--cluster-partially-nested-means--param--difference--help = La moyenne du bras en grappes (traité) moins celle du bras à traitement individuel (contrôle), dans les unités du critère.

# EN: Standardised difference (δ/σ₂)
kernel--cluster-partially-nested-means--param--standardised_effect--label = Différence standardisée (δ/σ₂)

# EN: The difference in control-arm standard deviations — Riredezu & Wong's δ_s; the control standard deviation below is still needed for the variance.
kernel--cluster-partially-nested-means--param--standardised_effect--help = La différence exprimée en écarts types du bras contrôle — le δ_s de Riredezu et Wong{"\u202F"}; l’écart type du bras contrôle ci-dessous reste nécessaire pour la variance.

# EN: Standard deviation in the individual arm (σ₂)
kernel--cluster-partially-nested-means--param--sd_control--label = Écart type dans le bras à traitement individuel (σ₂)

# EN: The subject-to-subject standard deviation of the arm treated individually. Set to 1 to work in standardised units.
kernel--cluster-partially-nested-means--param--sd_control--help = L’écart type entre sujets du bras traité individuellement. Fixez-le à 1 pour travailler en unités standardisées.

# EN: Variance ratio of the clustered arm to the individual arm (θ = σ₁²/σ₂²)
kernel--cluster-partially-nested-means--param--variance_ratio--label = Rapport de la variance du bras en grappes à celle du bras individuel (θ = σ₁²/σ₂²)

# EN: Riredezu & Wong's heteroscedastic model lets the treated arm's total variance σ_u² + σ_e² differ from the control's; 1 makes them equal, which is Vezazez's model.
kernel--cluster-partially-nested-means--param--variance_ratio--help = Le modèle hétéroscédastique de Riredezu et Wong permet à la variance totale du bras traité, σ_u² + σ_e², de différer de celle du bras contrôle{"\u202F"}; la valeur 1 les rend égales, ce qui correspond au modèle de Vezazez.

# EN: unless the treatment is expected to change the spread
kernel--cluster-partially-nested-means--param--variance_ratio--typical = sauf si le traitement doit modifier la dispersion

# EN: Intracluster correlation in the clustered arm (ρ)
kernel--cluster-partially-nested-means--param--icc--label = Corrélation intraclasse dans le bras en grappes (ρ)

# EN: The share of the treated arm's variance that sits between its clusters, σ_u²/(σ_u² + σ_e²) — the therapist or group effect. Small values matter, and published values for group-delivered therapies run from 0.01 to 0.1.
kernel--cluster-partially-nested-means--param--icc--help = La part de la variance du bras traité qui se situe entre ses grappes, σ_u²/(σ_u² + σ_e²) — l’effet thérapeute ou groupe. Les petites valeurs comptent, et les valeurs publiées pour les thérapies délivrées en groupe vont de 0,01 à 0,1.

# EN: therapist and group effects in behavioural trials
kernel--cluster-partially-nested-means--param--icc--typical = effets thérapeute et groupe dans les essais comportementaux

# EN: Average cluster size in the clustered arm (m̄)
kernel--cluster-partially-nested-means--param--cluster_size--label = Taille moyenne des grappes du bras en grappes (m̄)

# EN: How many participants each group, session or clinician treats.
kernel--cluster-partially-nested-means--param--cluster_size--help = Le nombre de participants que traite chaque groupe, séance ou clinicien.

# EN: Coefficient of variation of cluster sizes (CV)
kernel--cluster-partially-nested-means--param--cluster_size_cv--label = Coefficient de variation de la taille des grappes (CV)

# EN: How uneven the clusters are: the standard deviation of their sizes over the mean. Leave at 0 for equal groups; Vezazez's correction replaces m̄ by m̄(1 + CV²) in the between-cluster term.
kernel--cluster-partially-nested-means--param--cluster_size_cv--help = À quel point les grappes sont inégales{"\u202F"}: l’écart type de leurs tailles rapporté à la moyenne. Laissez 0 pour des groupes égaux{"\u202F"}; la correction de Vezazez remplace m̄ par m̄(1 + CV²) dans le terme entre grappes.

# EN: Analysis
kernel--cluster-partially-nested-means--param--analysis--label = Analyse

# EN: What the statistic δ̂/√Var(δ̂) is compared against. The normal approximation is what PASS's printed examples compute (Riredezu & Wong's and Vezazez's tables reproduce to the digit); the t on N₂ + k m̄ − 2 degrees of freedom is the statistic the chapter's text describes and costs a little power at small sizes.
kernel--cluster-partially-nested-means--param--analysis--help = Ce à quoi la statistique δ̂/√Var(δ̂) est comparée. L’approximation normale est ce que calculent les exemples imprimés de PASS (les tables de Riredezu et Wong et de Vezazez sont reproduites au chiffre près){"\u202F"}; le t à N₂ + k m̄ − 2 degrés de liberté est la statistique que décrit le texte du chapitre et coûte un peu de puissance aux petites tailles.

# EN: Normal approximation (z)
kernel--cluster-partially-nested-means--param--analysis--option--z--label = Approximation normale (z)

# EN: Riredezu & Wong 2008.
kernel--cluster-partially-nested-means--param--analysis--option--z--help = Riredezu et Wong 2008.

# EN: t, subject-level degrees of freedom
kernel--cluster-partially-nested-means--param--analysis--option--t_subjects--label = t, degrés de liberté au niveau des sujets

# EN: N₂ + k m̄ − 2.
kernel--cluster-partially-nested-means--param--analysis--option--t_subjects--help = N₂ + k m̄ − 2.

# EN: Effect size
kernel--cluster-partially-nested-means--group--effect--label = Taille de l’effet

# EN: The difference between the arms' means, in the outcome's units or in control-arm standard deviations.
kernel--cluster-partially-nested-means--group--effect--help = La différence entre les moyennes des bras, dans les unités du critère ou en écarts types du bras contrôle.

# EN: Difference in means
kernel--cluster-partially-nested-means--group--effect--variant--difference--label = Différence des moyennes

# EN: The difference in the outcome's own units.
kernel--cluster-partially-nested-means--group--effect--variant--difference--help = La différence dans les unités du critère.

# EN: Standardised difference
kernel--cluster-partially-nested-means--group--effect--variant--standardised--label = Différence standardisée

# EN: δ/σ₂; multiplied by the control standard deviation.
kernel--cluster-partially-nested-means--group--effect--variant--standardised--help = δ/σ₂{"\u202F"}; multipliée par l’écart type du bras contrôle.

# EN: Clusters in the treated arm (k)
kernel--cluster-partially-nested-means--axis--clusters--label = Grappes du bras traité (k)

# EN: Participants in the individual arm (N₂)
kernel--cluster-partially-nested-means--axis--individuals--label = Participants du bras à traitement individuel (N₂)

# EN: A confidence interval for the difference is defined — it is the same variance — but no source on disk sizes a partially nested trial to one.
kernel--cluster-partially-nested-means--target--precision--reason = Un intervalle de confiance de la différence est défini — c’est la même variance —, mais aucune source disponible ne dimensionne un essai partiellement emboîté sur cet intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-partially-nested-means--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function separately.
kernel--cluster-partially-nested-means--target--duration--reason = Le critère est mesuré à un temps de suivi fixé, si bien que le temps calendaire n’entre pas séparément dans la fonction de puissance.

# EN: must be positive
kernel--cluster-partially-nested-means--refusal--sd_control_or_variance_ratio = doit être positif

# EN: the intracluster correlation must be at least 0 and below 1
kernel--cluster-partially-nested-means--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: a cluster must hold at least one participant
kernel--cluster-partially-nested-means--refusal--cluster_size = une grappe doit compter au moins un participant

# EN: the clustered arm needs at least one cluster
kernel--cluster-partially-nested-means--refusal--clusters = le bras en grappes doit compter au moins une grappe

# EN: the individual arm needs at least one participant
kernel--cluster-partially-nested-means--refusal--individuals = le bras à traitement individuel doit compter au moins un participant

# EN: the t analysis has no degrees of freedom at these sizes
kernel--cluster-partially-nested-means--refusal--individuals--degrees_of_freedom = l’analyse t n’a aucun degré de liberté à ces tailles

# EN: at this number of individuals the treated arm can gain clusters without bound and the individual arm's variance σ₂²/N₂ remains; add participants to the individual arm
kernel--cluster-partially-nested-means--ceiling--clusters = à ce nombre de participants individuels, le bras traité peut gagner des grappes sans limite et la variance du bras individuel, σ₂²/N₂, demeure{"\u202F"}; ajoutez des participants au bras individuel

# EN: at this number of clusters the individual arm can grow without bound and the treated arm's between-cluster variance remains; add clusters to the treated arm, or enlarge them
kernel--cluster-partially-nested-means--ceiling--individuals = à ce nombre de grappes, le bras individuel peut croître sans limite et la variance entre grappes du bras traité demeure{"\u202F"}; ajoutez des grappes au bras traité, ou agrandissez-les

# EN: Between-cluster standard deviation in the treated arm, σ_u = √(ρθ)σ₂
kernel--cluster-partially-nested-means--derived--sd_between = Écart type entre grappes dans le bras traité, σ_u = √(ρθ)σ₂

# EN: Within-cluster standard deviation in the treated arm, σ_e = √((1 − ρ)θ)σ₂
kernel--cluster-partially-nested-means--derived--sd_within = Écart type intra-grappe dans le bras traité, σ_e = √((1 − ρ)θ)σ₂

# EN: Design effect of the treated arm, 1 + (m̄(1 + CV²) − 1)ρ
kernel--cluster-partially-nested-means--derived--design_effect_treated = Effet de plan du bras traité, 1 + (m̄(1 + CV²) − 1)ρ

# EN: Participants in the treated arm, k m̄
kernel--cluster-partially-nested-means--derived--participants_treated = Participants du bras traité, k m̄

# EN: Participants in total
kernel--cluster-partially-nested-means--derived--participants_total = Participants au total

# EN: Ratio of treated to individual participants, k m̄ / N₂
kernel--cluster-partially-nested-means--derived--allocation_ratio_achieved = Rapport des participants traités aux participants individuels, k m̄ / N₂

# EN: a t-test on the subject-level degrees of freedom
kernel--cluster-partially-nested-means--clause--analysis--t_subjects = un test t sur les degrés de liberté au niveau des sujets

# EN: the normal approximation
kernel--cluster-partially-nested-means--clause--analysis--z = l’approximation normale

# EN: two-sided
kernel--cluster-partially-nested-means--clause--sided--two = bilatéral

# EN: one-sided
kernel--cluster-partially-nested-means--clause--sided--one = unilatéral

# EN: A partially nested trial requires {k} cluster{k||s} of {m} in the treated arm ({n1} participant{n1||s}) and {n2} participant{n2||s} treated individually in the control arm ({total} in all) to detect a difference in means of {delta} with {power}% power at a {sided} significance level of {alpha}, the treated arm's variance {theta} times the control arm's ({sd}) with an intracluster correlation of {icc} within its clusters, by Riredezu & Wong's heteroscedastic mixed model and {analysis} (Riredezu & Wong 2008; PASS 2026 chapter 152).
kernel--cluster-partially-nested-means--sentence = Un essai partiellement emboîté requiert { $k } { $k ->
        [one] grappe
       *[other] grappes
    } de { $m } dans le bras traité ({ $n1 } { $n1 ->
        [one] participant
       *[other] participants
    }) et { $n2 } { $n2 ->
        [one] participant traité
       *[other] participants traités
    } individuellement dans le bras contrôle ({ $total } au total) pour détecter une différence de moyennes de { $delta } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, la variance du bras traité valant { $theta } fois celle du bras contrôle ({ $sd }) avec une corrélation intraclasse de { $icc } au sein de ses grappes, selon le modèle mixte hétéroscédastique de Riredezu et Wong et { $analysis } (Riredezu et Wong 2008{"\u202F"}; PASS 2026, chapitre 152).
