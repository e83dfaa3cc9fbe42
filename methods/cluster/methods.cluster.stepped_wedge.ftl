## methods.cluster.stepped_wedge: what the stepped-wedge designs share: the refusals of the design, the ceiling on the participants per cluster-period, the design clause of their sentences and their derived rows.

# EN: the intracluster correlation must be at least 0 and below 1
methods--cluster--stepped_wedge--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: a stepped-wedge design needs a whole number of clusters, at least two
methods--cluster--stepped_wedge--refusal--clusters = un plan en escalier (stepped wedge) demande un nombre entier de grappes, au moins deux

# EN: the number of steps must be a whole number from 1 to {max}
methods--cluster--stepped_wedge--refusal--steps = le nombre d’étapes doit être un entier compris entre 1 et { $max }

# EN: each cluster must contribute at least one participant per period
methods--cluster--stepped_wedge--refusal--participants_per_cluster_period = chaque grappe doit apporter au moins un participant par période

# EN: the outcome variance must be positive
methods--cluster--stepped_wedge--refusal--outcome_variance = la variance du critère doit être strictement positive

# EN: the cluster autocorrelation must be above 0 and at most 1
methods--cluster--stepped_wedge--refusal--cluster_autocorrelation = l’autocorrélation de grappe doit être strictement supérieure à 0 et au plus égale à 1

# EN: the individual autocorrelation must be at least 0 and below 1
methods--cluster--stepped_wedge--refusal--individual_autocorrelation = l’autocorrélation individuelle doit être au moins égale à 0 et inférieure à 1

# EN: {clusters} cluster{clusters||s} over {steps} step{steps||s} leave {extras} extra cluster{extras||s}, whose balanced assignment has more than {combinations} arrangement{combinations||s} to search (PASS's cap); use a number of clusters that is a multiple of the steps, or fewer steps
methods--cluster--stepped_wedge--refusal--clusters--assignment_cap = { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } réparties sur { $steps } { $steps ->
        [one] étape
       *[other] étapes
    } laissent { $extras } { $extras ->
        [one] grappe
       *[other] grappes
    } en surnombre, dont la répartition équilibrée compte plus de { $combinations } { $combinations ->
        [one] arrangement
       *[other] arrangements
    } à explorer (la limite de PASS){"\u202F"}; prenez un nombre de grappes multiple du nombre d’étapes, ou moins d’étapes

# EN: the correlation over periods does not give a positive definite covariance for a cluster
methods--cluster--stepped_wedge--refusal--covariance_not_positive_definite = la corrélation entre périodes ne donne pas une matrice de covariance définie positive pour une grappe

# EN: the stepped-wedge design cannot estimate the treatment effect: a period no cluster observes, or clusters never under both conditions
methods--cluster--stepped_wedge--refusal--not_estimable = le plan en escalier ne permet pas d’estimer l’effet du traitement{"\u202F"}: une période qu’aucune grappe n’observe, ou des grappes jamais observées dans les deux conditions

# EN: at {k} cluster{k||s} the participants per cluster-period can grow without bound and {what} (cluster autocorrelation {cac}) still leaves variance; add clusters
methods--cluster--stepped_wedge--ceiling--participants_per_cluster_period = avec { $k } { $k ->
        [one] grappe
       *[other] grappes
    }, même si le nombre de participants par grappe et par période croît sans limite, { $what } (autocorrélation de grappe { $cac }) laisse de la variance{"\u202F"}; ajoutez des grappes

# EN: the decay of the cluster's resemblance between periods
methods--cluster--stepped_wedge--ceiling--participants_per_cluster_period--decay = la décroissance de la ressemblance de la grappe d’une période à l’autre

# EN: the cluster's drift between periods
methods--cluster--stepped_wedge--ceiling--participants_per_cluster_period--drift = la dérive de la grappe d’une période à l’autre

# EN: in a {cohort} stepped-wedge cluster-randomised design with the clusters crossing from control to treatment over {steps} step{steps||s} ({periods} period{periods||s}, the first with every cluster under control) and {per_period} participant{per_period||s} per cluster per period, analysed by Zededa & Dirazu's {sided} Wald test of the treatment effect in a linear mixed model with fixed period effects and {effects} (Zededa & Dirazu 2007; PASS 2026)
methods--cluster--stepped_wedge--clause--design = dans un plan en escalier (stepped wedge) { $cohort } randomisé en grappes, les grappes passant du contrôle au traitement en { $steps } { $steps ->
        [one] étape
       *[other] étapes
    } ({ $periods } { $periods ->
        [one] période
       *[other] périodes
    }, la première avec toutes les grappes sous contrôle), avec { $per_period } { $per_period ->
        [one] participant
       *[other] participants
    } par grappe et par période, analysé par le test de Wald { $sided } de Zededa et Dirazu sur l’effet du traitement dans un modèle linéaire mixte à effets fixes de période et { $effects } (Zededa et Dirazu 2007{"\u202F"}; PASS 2026)

# EN: closed-cohort (each participant measured in every period, individual autocorrelation {iac})
methods--cluster--stepped_wedge--clause--cohort--closed = en cohorte fermée (chaque participant mesuré à chaque période, autocorrélation individuelle { $iac })

# EN: cross-sectional
methods--cluster--stepped_wedge--clause--cohort--cross_sectional = transversal

# EN: a random cluster effect whose between-period correlation decays by a factor of {cac} per period (Zirav et al. 2017)
methods--cluster--stepped_wedge--clause--effects--exponential_decay = un effet aléatoire de grappe dont la corrélation entre périodes décroît d’un facteur { $cac } par période (Zirav et al. 2017)

# EN: random cluster and cluster-by-period effects, cluster autocorrelation {cac} (Vediri et al. 2016)
methods--cluster--stepped_wedge--clause--effects--block_exchangeable = des effets aléatoires de grappe et d’interaction grappe-période, d’autocorrélation de grappe { $cac } (Vediri et al. 2016)

# EN: a random cluster effect
methods--cluster--stepped_wedge--clause--effects--exchangeable = un effet aléatoire de grappe

# EN: two-sided
methods--cluster--stepped_wedge--clause--sided--two = bilatéral

# EN: one-sided
methods--cluster--stepped_wedge--clause--sided--one = unilatéral

# EN: Periods in the design, S + 1 (the first with every cluster under control)
methods--cluster--stepped_wedge--derived--periods = Périodes du plan, S + 1 (la première avec toutes les grappes sous contrôle)

# EN: Clusters crossing at each step, ⌊K/S⌋
methods--cluster--stepped_wedge--derived--clusters_per_step = Grappes passant au traitement à chaque étape, ⌊K/S⌋

# EN: Clusters left over after the complete sets, placed at the steps of most power
methods--cluster--stepped_wedge--derived--extra_clusters = Grappes restantes après les séries complètes, placées aux étapes qui donnent le plus de puissance

# EN: Participants per cluster over all periods, m(S + 1)
methods--cluster--stepped_wedge--derived--participants_per_cluster = Participants par grappe sur l’ensemble des périodes, m(S + 1)

# EN: Participants in total, K m (S + 1)
methods--cluster--stepped_wedge--derived--participants_total = Nombre total de participants, K m (S + 1)

# EN: Between-cluster variance τ²
methods--cluster--stepped_wedge--derived--between_cluster_variance = Variance intergrappes τ²

# EN: Within-cluster variance σ_w²
methods--cluster--stepped_wedge--derived--within_cluster_variance = Variance intragrappe σ_w²

# EN: Coefficient of variation of the cluster means the ICC implies, τ/μ₂
methods--cluster--stepped_wedge--derived--outcome_cov_implied = Coefficient de variation des moyennes de grappe qu’implique le CCI, τ/μ₂

# EN: Correlation between a cluster's cell means in adjacent periods, r
methods--cluster--stepped_wedge--derived--cell_mean_correlation--adjacent = Corrélation entre les moyennes de cellule d’une grappe à deux périodes adjacentes, r

# EN: Correlation between two of a cluster's cell means in different periods, r
methods--cluster--stepped_wedge--derived--cell_mean_correlation--different = Corrélation entre deux moyennes de cellule d’une grappe à des périodes différentes, r
