## kernel.cluster-stepped-wedge-rates: two Poisson rates compared in a stepped-wedge cluster-randomised trial: its description, schema, refusal, derived row, clauses and sentence.

# EN: Two Poisson rates in a stepped-wedge cluster-randomised trial
kernel--cluster-stepped-wedge-rates--title = Deux taux de Poisson dans un essai randomisé en grappes en escalier (stepped wedge)

# EN: Sizes a cross-sectional stepped-wedge trial with a count outcome by Zededa & Dirazu's variance of the treatment effect, the variance of one observation taken from the rates, and the between-cluster variability as an intracluster correlation or a coefficient of variation. Solves for the clusters or the exposure per cluster per period.
kernel--cluster-stepped-wedge-rates--summary = Dimensionne un essai en escalier transversal à critère de comptage par la variance de l’effet du traitement de Zededa et Dirazu, la variance d’une observation étant tirée des taux, et la variabilité intergrappes exprimée par une corrélation intraclasse ou un coefficient de variation. Calcule le nombre de grappes ou l’exposition par grappe et par période.

# EN: stepped wedge rates | stepped-wedge count outcome | Revodiz and Varuriz | harms per patient-day
kernel--cluster-stepped-wedge-rates--synonyms = plan en escalier pour des taux | escalier à critère de comptage | Revodiz et Varuriz | événements indésirables par journée-patient

# EN: Control rate (λ₂)
kernel--cluster-stepped-wedge-rates--param--rate_control--label = Taux sous contrôle (λ₂)

# EN: The event rate under control, per unit of the exposure the per-period size counts — per patient-day if the size is patient-days.
kernel--cluster-stepped-wedge-rates--param--rate_control--help = Le taux d’événements sous contrôle, par unité de l’exposition que compte la taille par période — par journée-patient si la taille est exprimée en journées-patients.

# EN: Difference to detect (λ₁ − λ₂)
kernel--cluster-stepped-wedge-rates--param--difference--label = Différence à détecter (λ₁ − λ₂)

# EN: The treatment rate minus the control rate.
kernel--cluster-stepped-wedge-rates--param--difference--help = Le taux sous traitement moins le taux sous contrôle.

# EN: Treatment rate (λ₁)
kernel--cluster-stepped-wedge-rates--param--rate_treatment--label = Taux sous traitement (λ₁)

# EN: The event rate under treatment.
kernel--cluster-stepped-wedge-rates--param--rate_treatment--help = Le taux d’événements sous traitement.

# EN: Rate ratio (λ₁/λ₂)
kernel--cluster-stepped-wedge-rates--param--ratio--label = Rapport des taux (λ₁/λ₂)

# EN: The treatment rate as a multiple of the control's; 0.75 is a 25% reduction.
kernel--cluster-stepped-wedge-rates--param--ratio--help = Le taux sous traitement exprimé comme un multiple de celui du contrôle{"\u202F"}; 0,75 correspond à une réduction de 25{"\u202F"}%.

# EN: Variance of one observation
kernel--cluster-stepped-wedge-rates--param--variance--label = Variance d’une observation

# EN: Which rate the Poisson variance is taken as. Revodiz & Varuriz and Ruza et al. use the squared average of the square roots.
kernel--cluster-stepped-wedge-rates--param--variance--help = Le taux retenu comme variance de Poisson. Revodiz et Varuriz ainsi que Ruza et al. prennent le carré de la moyenne des racines carrées.

# EN: ((√λ₁ + √λ₂)/2)²
kernel--cluster-stepped-wedge-rates--param--variance--option--sqrt_average--label = ((√λ₁ + √λ₂)/2)²

# EN: PASS's Method 3, Revodiz & Varuriz's and Ruza et al.'s.
kernel--cluster-stepped-wedge-rates--param--variance--option--sqrt_average--help = La méthode 3 de PASS, celle de Revodiz et Varuriz et de Ruza et al.

# EN: Control rate, λ₂
kernel--cluster-stepped-wedge-rates--param--variance--option--null--label = Taux sous contrôle, λ₂

# EN: PASS's Method 1.
kernel--cluster-stepped-wedge-rates--param--variance--option--null--help = La méthode 1 de PASS.

# EN: Average rate, (λ₁ + λ₂)/2
kernel--cluster-stepped-wedge-rates--param--variance--option--group_average--label = Taux moyen, (λ₁ + λ₂)/2

# EN: PASS's Method 2.
kernel--cluster-stepped-wedge-rates--param--variance--option--group_average--help = La méthode 2 de PASS.

# EN: Whether the variance computed from the rates is the total variance σ_y² = τ² + σ_w², from which the between-cluster part is τ² = ρσ_y², or the within-cluster variance σ_w², from which τ² = ρσ_w²/(1 − ρ). PASS offers both; Revodiz & Zororuro's examples enter the total, Zededa & Dirazu's the within.
kernel--cluster-stepped-wedge-rates--param--variance_is--help = Indique si la variance calculée à partir des taux correspond à la variance totale σ_y² = τ² + σ_w², dont la part intergrappes est τ² = ρσ_y², ou à la variance intragrappe σ_w², dont on tire τ² = ρσ_w²/(1 − ρ). PASS propose les deux{"\u202F"}; les exemples de Revodiz et Zororuro saisissent la variance totale, ceux de Zededa et Dirazu la variance intragrappe.

# EN: Effect size
kernel--cluster-stepped-wedge-rates--group--effect--label = Taille de l’effet

# EN: The treatment rate against the control's, as a difference, a rate or a ratio.
kernel--cluster-stepped-wedge-rates--group--effect--help = Le taux sous traitement comparé à celui du contrôle, exprimé par une différence, un taux ou un rapport.

# EN: Difference in rates
kernel--cluster-stepped-wedge-rates--group--effect--variant--difference--label = Différence des taux

# EN: λ₁ − λ₂.
kernel--cluster-stepped-wedge-rates--group--effect--variant--difference--help = λ₁ − λ₂.

# EN: Treatment rate
kernel--cluster-stepped-wedge-rates--group--effect--variant--rate--label = Taux sous traitement

# EN: λ₁ itself; the difference is derived.
kernel--cluster-stepped-wedge-rates--group--effect--variant--rate--help = λ₁ lui-même{"\u202F"}; la différence en est déduite.

# EN: Rate ratio
kernel--cluster-stepped-wedge-rates--group--effect--variant--ratio--label = Rapport des taux

# EN: λ₁/λ₂; the difference is derived.
kernel--cluster-stepped-wedge-rates--group--effect--variant--ratio--help = λ₁/λ₂{"\u202F"}; la différence en est déduite.

# EN: the treatment rate λ₂ + difference = {l1} is not positive
kernel--cluster-stepped-wedge-rates--refusal--difference = le taux sous traitement λ₂ + différence = { $l1 } n’est pas strictement positif

# EN: Variance of one observation by the chosen formula
kernel--cluster-stepped-wedge-rates--derived--observation_variance = Variance d’une observation selon la formule choisie

# EN: the average of the two rates
kernel--cluster-stepped-wedge-rates--clause--variance--group_average = la moyenne des deux taux

# EN: the control rate
kernel--cluster-stepped-wedge-rates--clause--variance--null = le taux sous contrôle

# EN: the squared average of the two rates' square roots
kernel--cluster-stepped-wedge-rates--clause--variance--sqrt_average = le carré de la moyenne des racines carrées des deux taux

# EN: A trial requires {clusters} cluster{clusters||s} ({total} participant{total||s} in all) to detect a change in the event rate from {rate_control} under control to {rate_treatment} under treatment (a rate ratio of {ratio}) with {power}% power at a significance level of {alpha}, with an intracluster correlation of {icc} and the variance of an observation taken as {variance}, {design}.
kernel--cluster-stepped-wedge-rates--sentence = Un essai demande { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } ({ $total } { $total ->
        [one] participant
       *[other] participants
    } au total) pour détecter un passage du taux d’événements de { $rate_control } sous contrôle à { $rate_treatment } sous traitement (un rapport des taux de { $ratio }) avec une puissance de { $power }{"\u202F"}% au seuil de signification de { $alpha }, avec une corrélation intraclasse de { $icc } et la variance d’une observation prise comme { $variance }, { $design }.

# EN: Intracluster correlation (ρ)
kernel--cluster-stepped-wedge-rates--param--icc--label = Corrélation intraclasse (ρ)

# EN: The share of the outcome's variance that sits between clusters, τ²/(τ² + σ_w²). Take it from a published table for the outcome and setting.
kernel--cluster-stepped-wedge-rates--param--icc--help = La part de la variance du critère qui se situe entre les grappes, τ²/(τ² + σ_w²). Prenez-la dans une table publiée pour ce critère et ce contexte.

# EN: Coefficient of variation of the outcome between clusters (τ/μ₂)
kernel--cluster-stepped-wedge-rates--param--outcome_cov--label = Coefficient de variation du critère entre grappes (τ/μ₂)

# EN: The between-cluster standard deviation of the cluster means divided by the control mean — Zededa & Dirazu's spelling for a proportion or a rate. The between-cluster variance is τ² = (COV · μ₂)².
kernel--cluster-stepped-wedge-rates--param--outcome_cov--help = L’écart-type intergrappes des moyennes de grappe divisé par la moyenne sous contrôle — la formulation de Zededa et Dirazu pour une proportion ou un taux. La variance intergrappes vaut τ² = (COV · μ₂)².

# EN: The variance is
kernel--cluster-stepped-wedge-rates--param--variance_is--label = La variance est

# EN: The total variance
kernel--cluster-stepped-wedge-rates--param--variance_is--option--total--label = La variance totale

# EN: τ² = ρσ², σ_w² = σ² − τ².
kernel--cluster-stepped-wedge-rates--param--variance_is--option--total--help = τ² = ρσ², σ_w² = σ² − τ².

# EN: The within-cluster variance
kernel--cluster-stepped-wedge-rates--param--variance_is--option--within--label = La variance intragrappe

# EN: σ_w² = σ², τ² = ρσ²/(1 − ρ).
kernel--cluster-stepped-wedge-rates--param--variance_is--option--within--help = σ_w² = σ², τ² = ρσ²/(1 − ρ).

# EN: Number of steps (S)
kernel--cluster-stepped-wedge-rates--param--steps--label = Nombre d’étapes (S)

# EN: How many times clusters cross from control to treatment. The design has S + 1 periods, the first with every cluster under control; with K clusters, ⌊K/S⌋ cross at each step and the K − S⌊K/S⌋ left over are placed at the steps that give the most power (PASS's balanced assignment, Zededa & Dirazu's variance).
kernel--cluster-stepped-wedge-rates--param--steps--help = Le nombre de fois où des grappes passent du contrôle au traitement. Le plan compte S + 1 périodes, la première avec toutes les grappes sous contrôle{"\u202F"}; avec K grappes, ⌊K/S⌋ passent au traitement à chaque étape et les K − S⌊K/S⌋ restantes sont placées aux étapes qui donnent le plus de puissance (la répartition équilibrée de PASS, la variance de Zededa et Dirazu).

# EN: Correlation over periods
kernel--cluster-stepped-wedge-rates--param--correlation_structure--label = Corrélation entre périodes

# EN: How strongly a cluster's periods resemble one another. Zededa & Dirazu assume every pair of periods is as correlated as two participants in the same period; a cluster autocorrelation below one lets the cluster drift between periods, and a decay lets the resemblance fade with the time between them. The last two need the cluster autocorrelation below.
kernel--cluster-stepped-wedge-rates--param--correlation_structure--help = À quel point les périodes d’une même grappe se ressemblent. Zededa et Dirazu supposent que deux périodes quelconques sont aussi corrélées que deux participants d’une même période{"\u202F"}; une autocorrélation de grappe inférieure à un laisse la grappe dériver d’une période à l’autre, et une décroissance fait s’estomper la ressemblance avec le temps qui les sépare. Ces deux dernières structures demandent l’autocorrélation de grappe ci-dessous.

# EN: Exchangeable (Zededa & Dirazu)
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--exchangeable--label = Échangeable (Zededa et Dirazu)

# EN: One random cluster effect; the cluster autocorrelation is 1.
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--exchangeable--help = Un seul effet aléatoire de grappe{"\u202F"}; l’autocorrélation de grappe vaut 1.

# EN: Cluster autocorrelation (Vediri, Varuriz & Revodiz)
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--block_exchangeable--label = Autocorrélation de grappe (Vediri, Varuriz et Revodiz)

# EN: A cluster effect and a cluster-by-period effect: any two periods of a cluster correlated by the within-period ICC times π.
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--block_exchangeable--help = Un effet de grappe et un effet d’interaction grappe-période{"\u202F"}: deux périodes quelconques d’une grappe corrélées à hauteur du CCI intrapériode multiplié par π.

# EN: Exponential decay (Zirav et al.)
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--exponential_decay--label = Décroissance exponentielle (Zirav et al.)

# EN: Periods j apart correlated by the within-period ICC times r^j.
kernel--cluster-stepped-wedge-rates--param--correlation_structure--option--exponential_decay--help = Des périodes distantes de j corrélées à hauteur du CCI intrapériode multiplié par r^j.

# EN: Cluster autocorrelation (π, or r per period)
kernel--cluster-stepped-wedge-rates--param--cluster_autocorrelation--label = Autocorrélation de grappe (π, ou r par période)

# EN: Read unless the structure is exchangeable: the correlation between two population means of the same cluster in different periods (π), or, under the decay, in adjacent periods (r). Revodiz et al. 2020 cite 0.8 to 0.9 as typical.
kernel--cluster-stepped-wedge-rates--param--cluster_autocorrelation--help = Lue sauf pour la structure échangeable{"\u202F"}: la corrélation entre deux moyennes de population d’une même grappe à des périodes différentes (π) ou, sous la décroissance, à des périodes adjacentes (r). Revodiz et al. 2020 citent 0,8 à 0,9 comme valeurs courantes.

# EN: Participants over periods
kernel--cluster-stepped-wedge-rates--param--cohort--label = Participants au fil des périodes

# EN: Whether each period samples fresh participants (repeated cross-sections) or follows the same participants from the first period to the last (a closed cohort, which needs the individual autocorrelation below).
kernel--cluster-stepped-wedge-rates--param--cohort--help = Indique si chaque période recrute de nouveaux participants (coupes transversales répétées) ou suit les mêmes participants de la première à la dernière période (une cohorte fermée, qui demande l’autocorrélation individuelle ci-dessous).

# EN: Repeated cross-sections
kernel--cluster-stepped-wedge-rates--param--cohort--option--cross_sectional--label = Coupes transversales répétées

# EN: New participants in every period.
kernel--cluster-stepped-wedge-rates--param--cohort--option--cross_sectional--help = De nouveaux participants à chaque période.

# EN: Closed cohort (Vediri et al. 2016)
kernel--cluster-stepped-wedge-rates--param--cohort--option--closed_cohort--label = Cohorte fermée (Vediri et al. 2016)

# EN: The same m participants per cluster, measured in every period.
kernel--cluster-stepped-wedge-rates--param--cohort--option--closed_cohort--help = Les mêmes m participants par grappe, mesurés à chaque période.

# EN: Individual autocorrelation (τ), closed cohort
kernel--cluster-stepped-wedge-rates--param--individual_autocorrelation--label = Autocorrélation individuelle (τ), cohorte fermée

# EN: Read only for a closed cohort: the correlation between two measurements of the same participant in different periods.
kernel--cluster-stepped-wedge-rates--param--individual_autocorrelation--help = Lue seulement pour une cohorte fermée{"\u202F"}: la corrélation entre deux mesures d’un même participant à des périodes différentes.

# EN: Between-cluster variability
kernel--cluster-stepped-wedge-rates--group--between_cluster--label = Variabilité intergrappes

# EN: How much the clusters differ from one another, as an intracluster correlation or as a coefficient of variation of the cluster means.
kernel--cluster-stepped-wedge-rates--group--between_cluster--help = À quel point les grappes diffèrent les unes des autres, exprimé par une corrélation intraclasse ou par un coefficient de variation des moyennes de grappe.

# EN: Intracluster correlation
kernel--cluster-stepped-wedge-rates--group--between_cluster--variant--icc--label = Corrélation intraclasse

# EN: The ICC, the share of variance between clusters.
kernel--cluster-stepped-wedge-rates--group--between_cluster--variant--icc--help = Le CCI, la part de la variance située entre les grappes.

# EN: Coefficient of variation of the outcome
kernel--cluster-stepped-wedge-rates--group--between_cluster--variant--outcome_cov--label = Coefficient de variation du critère

# EN: τ/μ₂; converted to the ICC through the outcome's variance.
kernel--cluster-stepped-wedge-rates--group--between_cluster--variant--outcome_cov--help = τ/μ₂{"\u202F"}; converti en CCI au moyen de la variance du critère.

# EN: Clusters (K)
kernel--cluster-stepped-wedge-rates--axis--clusters--label = Grappes (K)

# EN: Exposure per cluster per period (m: participants or person-time)
kernel--cluster-stepped-wedge-rates--axis--participants_per_cluster_period--label = Exposition par grappe et par période (m{"\u202F"}: participants ou personnes-temps)

# EN: A confidence interval for the treatment effect is defined — it is the same variance — but no source on disk sizes a stepped-wedge trial to one.
kernel--cluster-stepped-wedge-rates--target--precision--reason = Un intervalle de confiance de l’effet du traitement est défini — c’est la même variance —, mais aucune source disponible ne dimensionne un essai en escalier sur un tel intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-stepped-wedge-rates--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The periods are a design parameter, not a calendar axis to solve along.
kernel--cluster-stepped-wedge-rates--target--duration--reason = Les périodes sont un paramètre du plan, et non un axe calendaire le long duquel résoudre.
