## kernel.cluster-stepped-wedge-means: two means compared in a stepped-wedge cluster-randomised trial: its description, schema, sentence and refusals.

# EN: Two means in a stepped-wedge cluster-randomised trial
kernel--cluster-stepped-wedge-means--title = Deux moyennes dans un essai randomisé en grappes en escalier (stepped wedge)

# EN: Sizes a cross-sectional stepped-wedge trial — every cluster starts under control and crosses to the treatment at one of the steps, with different participants measured at each period — for a continuous outcome, by Zededa & Dirazu's variance of the treatment effect in a linear mixed model with period effects and a cluster effect. Solves for the number of clusters or the participants per cluster per period; the leftover clusters are placed at the steps of most power.
kernel--cluster-stepped-wedge-means--summary = Dimensionne un essai en escalier transversal — chaque grappe commence sous contrôle et passe au traitement à l’une des étapes, des participants différents étant mesurés à chaque période — pour un critère continu, par la variance de l’effet du traitement de Zededa et Dirazu dans un modèle linéaire mixte à effets de période et effet de grappe. Calcule le nombre de grappes ou le nombre de participants par grappe et par période{"\u202F"}; les grappes en surnombre sont placées aux étapes qui donnent le plus de puissance.

# EN: stepped wedge | stepped-wedge | Zededa and Dirazu | cross-sectional stepped wedge | steps | cluster crossover in one direction
kernel--cluster-stepped-wedge-means--synonyms = plan en escalier | stepped wedge | Zededa et Dirazu | escalier transversal | étapes | permutation de grappes à sens unique

# EN: Difference to detect (μ₁ − μ₂)
kernel--cluster-stepped-wedge-means--param--difference--label = Différence à détecter (μ₁ − μ₂)

# EN: The treatment effect the trial should be able to detect: the treatment mean minus the control mean, in the outcome's own units.
kernel--cluster-stepped-wedge-means--param--difference--help = L’effet du traitement que l’essai doit pouvoir détecter{"\u202F"}: la moyenne sous traitement moins la moyenne sous contrôle, dans l’unité du critère.

# EN: Control mean (μ₂)
kernel--cluster-stepped-wedge-means--param--mean_control--label = Moyenne sous contrôle (μ₂)

# EN: The mean under control, also the μ₂ the coefficient of variation of the cluster means is taken relative to.
kernel--cluster-stepped-wedge-means--param--mean_control--help = La moyenne sous contrôle, qui est aussi le μ₂ auquel se rapporte le coefficient de variation des moyennes de grappe.

# EN: Treatment mean (μ₁)
kernel--cluster-stepped-wedge-means--param--mean_treatment--label = Moyenne sous traitement (μ₁)

# EN: The mean under treatment.
kernel--cluster-stepped-wedge-means--param--mean_treatment--help = La moyenne sous traitement.

# EN: Standard deviation of the outcome (σ)
kernel--cluster-stepped-wedge-means--param--sd--label = Écart-type du critère (σ)

# EN: The subject-to-subject standard deviation, read as the total or the within-cluster one by the choice below.
kernel--cluster-stepped-wedge-means--param--sd--help = L’écart-type entre sujets, lu comme l’écart-type total ou intragrappe selon le choix ci-dessous.

# EN: Intracluster correlation (ρ)
kernel--cluster-stepped-wedge-means--param--icc--label = Corrélation intraclasse (ρ)

# EN: The share of the outcome's variance that sits between clusters, τ²/(τ² + σ_w²). Take it from a published table for the outcome and setting.
kernel--cluster-stepped-wedge-means--param--icc--help = La part de la variance du critère qui se situe entre les grappes, τ²/(τ² + σ_w²). Prenez-la dans une table publiée pour ce critère et ce contexte.

# EN: Coefficient of variation of the outcome between clusters (τ/μ₂)
kernel--cluster-stepped-wedge-means--param--outcome_cov--label = Coefficient de variation du critère entre grappes (τ/μ₂)

# EN: The between-cluster standard deviation of the cluster means divided by the control mean — Zededa & Dirazu's spelling for a proportion or a rate. The between-cluster variance is τ² = (COV · μ₂)².
kernel--cluster-stepped-wedge-means--param--outcome_cov--help = L’écart-type intergrappes des moyennes de grappe divisé par la moyenne sous contrôle — la formulation de Zededa et Dirazu pour une proportion ou un taux. La variance intergrappes vaut τ² = (COV · μ₂)².

# EN: The variance is
kernel--cluster-stepped-wedge-means--param--variance_is--label = La variance est

# EN: Whether the standard deviation entered is the total variance σ_y² = τ² + σ_w², from which the between-cluster part is τ² = ρσ_y², or the within-cluster variance σ_w², from which τ² = ρσ_w²/(1 − ρ). PASS offers both; Revodiz & Zororuro's examples enter the total, Zededa & Dirazu's the within.
kernel--cluster-stepped-wedge-means--param--variance_is--help = Indique si l’écart-type saisi correspond à la variance totale σ_y² = τ² + σ_w², dont la part intergrappes est τ² = ρσ_y², ou à la variance intragrappe σ_w², dont on tire τ² = ρσ_w²/(1 − ρ). PASS propose les deux{"\u202F"}; les exemples de Revodiz et Zororuro saisissent la variance totale, ceux de Zededa et Dirazu la variance intragrappe.

# EN: The total variance
kernel--cluster-stepped-wedge-means--param--variance_is--option--total--label = La variance totale

# EN: τ² = ρσ², σ_w² = σ² − τ².
kernel--cluster-stepped-wedge-means--param--variance_is--option--total--help = τ² = ρσ², σ_w² = σ² − τ².

# EN: The within-cluster variance
kernel--cluster-stepped-wedge-means--param--variance_is--option--within--label = La variance intragrappe

# EN: σ_w² = σ², τ² = ρσ²/(1 − ρ).
kernel--cluster-stepped-wedge-means--param--variance_is--option--within--help = σ_w² = σ², τ² = ρσ²/(1 − ρ).

# EN: Number of steps (S)
kernel--cluster-stepped-wedge-means--param--steps--label = Nombre d’étapes (S)

# EN: How many times clusters cross from control to treatment. The design has S + 1 periods, the first with every cluster under control; with K clusters, ⌊K/S⌋ cross at each step and the K − S⌊K/S⌋ left over are placed at the steps that give the most power (PASS's balanced assignment, Zededa & Dirazu's variance).
kernel--cluster-stepped-wedge-means--param--steps--help = Le nombre de fois où des grappes passent du contrôle au traitement. Le plan compte S + 1 périodes, la première avec toutes les grappes sous contrôle{"\u202F"}; avec K grappes, ⌊K/S⌋ passent au traitement à chaque étape et les K − S⌊K/S⌋ restantes sont placées aux étapes qui donnent le plus de puissance (la répartition équilibrée de PASS, la variance de Zededa et Dirazu).

# EN: Correlation over periods
kernel--cluster-stepped-wedge-means--param--correlation_structure--label = Corrélation entre périodes

# EN: How strongly a cluster's periods resemble one another. Zededa & Dirazu assume every pair of periods is as correlated as two participants in the same period; a cluster autocorrelation below one lets the cluster drift between periods, and a decay lets the resemblance fade with the time between them. The last two need the cluster autocorrelation below.
kernel--cluster-stepped-wedge-means--param--correlation_structure--help = À quel point les périodes d’une même grappe se ressemblent. Zededa et Dirazu supposent que deux périodes quelconques sont aussi corrélées que deux participants d’une même période{"\u202F"}; une autocorrélation de grappe inférieure à un laisse la grappe dériver d’une période à l’autre, et une décroissance fait s’estomper la ressemblance avec le temps qui les sépare. Ces deux dernières structures demandent l’autocorrélation de grappe ci-dessous.

# EN: Exchangeable (Zededa & Dirazu)
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--exchangeable--label = Échangeable (Zededa et Dirazu)

# EN: One random cluster effect; the cluster autocorrelation is 1.
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--exchangeable--help = Un seul effet aléatoire de grappe{"\u202F"}; l’autocorrélation de grappe vaut 1.

# EN: Cluster autocorrelation (Vediri, Varuriz & Revodiz)
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--block_exchangeable--label = Autocorrélation de grappe (Vediri, Varuriz et Revodiz)

# EN: A cluster effect and a cluster-by-period effect: any two periods of a cluster correlated by the within-period ICC times π.
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--block_exchangeable--help = Un effet de grappe et un effet d’interaction grappe-période{"\u202F"}: deux périodes quelconques d’une grappe corrélées à hauteur du CCI intrapériode multiplié par π.

# EN: Exponential decay (Zirav et al.)
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--exponential_decay--label = Décroissance exponentielle (Zirav et al.)

# EN: Periods j apart correlated by the within-period ICC times r^j.
kernel--cluster-stepped-wedge-means--param--correlation_structure--option--exponential_decay--help = Des périodes distantes de j corrélées à hauteur du CCI intrapériode multiplié par r^j.

# EN: Cluster autocorrelation (π, or r per period)
kernel--cluster-stepped-wedge-means--param--cluster_autocorrelation--label = Autocorrélation de grappe (π, ou r par période)

# EN: Read unless the structure is exchangeable: the correlation between two population means of the same cluster in different periods (π), or, under the decay, in adjacent periods (r). Revodiz et al. 2020 cite 0.8 to 0.9 as typical.
kernel--cluster-stepped-wedge-means--param--cluster_autocorrelation--help = Lue sauf pour la structure échangeable{"\u202F"}: la corrélation entre deux moyennes de population d’une même grappe à des périodes différentes (π) ou, sous la décroissance, à des périodes adjacentes (r). Revodiz et al. 2020 citent 0,8 à 0,9 comme valeurs courantes.

# EN: Participants over periods
kernel--cluster-stepped-wedge-means--param--cohort--label = Participants au fil des périodes

# EN: Whether each period samples fresh participants (repeated cross-sections) or follows the same participants from the first period to the last (a closed cohort, which needs the individual autocorrelation below).
kernel--cluster-stepped-wedge-means--param--cohort--help = Indique si chaque période recrute de nouveaux participants (coupes transversales répétées) ou suit les mêmes participants de la première à la dernière période (une cohorte fermée, qui demande l’autocorrélation individuelle ci-dessous).

# EN: Repeated cross-sections
kernel--cluster-stepped-wedge-means--param--cohort--option--cross_sectional--label = Coupes transversales répétées

# EN: New participants in every period.
kernel--cluster-stepped-wedge-means--param--cohort--option--cross_sectional--help = De nouveaux participants à chaque période.

# EN: Closed cohort (Vediri et al. 2016)
kernel--cluster-stepped-wedge-means--param--cohort--option--closed_cohort--label = Cohorte fermée (Vediri et al. 2016)

# EN: The same m participants per cluster, measured in every period.
kernel--cluster-stepped-wedge-means--param--cohort--option--closed_cohort--help = Les mêmes m participants par grappe, mesurés à chaque période.

# EN: Individual autocorrelation (τ), closed cohort
kernel--cluster-stepped-wedge-means--param--individual_autocorrelation--label = Autocorrélation individuelle (τ), cohorte fermée

# EN: Read only for a closed cohort: the correlation between two measurements of the same participant in different periods.
kernel--cluster-stepped-wedge-means--param--individual_autocorrelation--help = Lue seulement pour une cohorte fermée{"\u202F"}: la corrélation entre deux mesures d’un même participant à des périodes différentes.

# EN: Effect size
kernel--cluster-stepped-wedge-means--group--effect--label = Taille de l’effet

# EN: The difference between the treatment and control means.
kernel--cluster-stepped-wedge-means--group--effect--help = La différence entre les moyennes sous traitement et sous contrôle.

# EN: Difference in means
kernel--cluster-stepped-wedge-means--group--effect--variant--difference--label = Différence des moyennes

# EN: The difference in the outcome's own units.
kernel--cluster-stepped-wedge-means--group--effect--variant--difference--help = La différence dans l’unité du critère.

# EN: Two group means
kernel--cluster-stepped-wedge-means--group--effect--variant--means--label = Les deux moyennes

# EN: Enter both means; the difference is derived, and the control mean serves the coefficient-of-variation spelling.
kernel--cluster-stepped-wedge-means--group--effect--variant--means--help = Saisissez les deux moyennes{"\u202F"}; la différence en est déduite, et la moyenne sous contrôle sert à la formulation par le coefficient de variation.

# EN: Between-cluster variability
kernel--cluster-stepped-wedge-means--group--between_cluster--label = Variabilité intergrappes

# EN: How much the clusters differ from one another, as an intracluster correlation or as a coefficient of variation of the cluster means.
kernel--cluster-stepped-wedge-means--group--between_cluster--help = À quel point les grappes diffèrent les unes des autres, exprimé par une corrélation intraclasse ou par un coefficient de variation des moyennes de grappe.

# EN: Intracluster correlation
kernel--cluster-stepped-wedge-means--group--between_cluster--variant--icc--label = Corrélation intraclasse

# EN: The ICC, the share of variance between clusters.
kernel--cluster-stepped-wedge-means--group--between_cluster--variant--icc--help = Le CCI, la part de la variance située entre les grappes.

# EN: Coefficient of variation of the outcome
kernel--cluster-stepped-wedge-means--group--between_cluster--variant--outcome_cov--label = Coefficient de variation du critère

# EN: τ/μ₂; converted to the ICC through the outcome's variance.
kernel--cluster-stepped-wedge-means--group--between_cluster--variant--outcome_cov--help = τ/μ₂{"\u202F"}; converti en CCI au moyen de la variance du critère.

# EN: Clusters (K)
kernel--cluster-stepped-wedge-means--axis--clusters--label = Grappes (K)

# EN: Participants per cluster per period (m)
kernel--cluster-stepped-wedge-means--axis--participants_per_cluster_period--label = Participants par grappe et par période (m)

# EN: A confidence interval for the treatment effect is defined — it is the same variance — but no source on disk sizes a stepped-wedge trial to one.
kernel--cluster-stepped-wedge-means--target--precision--reason = Un intervalle de confiance de l’effet du traitement est défini — c’est la même variance —, mais aucune source disponible ne dimensionne un essai en escalier sur un tel intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-stepped-wedge-means--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The periods are a design parameter, not a calendar axis to solve along.
kernel--cluster-stepped-wedge-means--target--duration--reason = Les périodes sont un paramètre du plan, et non un axe calendaire le long duquel résoudre.

# EN: A trial requires {clusters} cluster{clusters||s} ({total} participant{total||s} in all) to detect a difference in means of {delta} with {power}% power at a significance level of {alpha}, with a standard deviation of {sd} and an intracluster correlation of {icc}, {design}.
kernel--cluster-stepped-wedge-means--sentence = Un essai demande { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } ({ $total } { $total ->
        [one] participant
       *[other] participants
    } au total) pour détecter une différence de moyennes de { $delta } avec une puissance de { $power }{"\u202F"}% au seuil de signification de { $alpha }, avec un écart-type de { $sd } et une corrélation intraclasse de { $icc }, { $design }.

# EN: the standard deviation {sd} is too small for the outcome variance, its square, to be a positive number
kernel--cluster-stepped-wedge-means--refusal--sd = l’écart-type { $sd } est trop petit pour que la variance du critère, son carré, soit un nombre strictement positif

# EN: a coefficient of variation is relative to the control mean μ₂, which is 0: enter the control mean, or give the between-cluster variability as an intracluster correlation
kernel--cluster-stepped-wedge-means--refusal--mean_control--cov = un coefficient de variation se rapporte à la moyenne du groupe témoin μ₂, qui vaut 0{"\u202F"}: saisissez la moyenne témoin, ou donnez la variabilité entre grappes par une corrélation intraclasse
