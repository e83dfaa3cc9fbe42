## kernel.survey-cluster-two-stage: the first stage of a one- or two-stage cluster survey of a total, a mean or a ratio, from the variance components: its description, schema, refusals, limit, derived rows and sentence.

# EN: Survey: a one- or two-stage cluster sample (variance components)
kernel--survey-cluster-two-stage--title = Enquête{"\u202F"}: un échantillon en grappes à un ou deux degrés (composantes de la variance)

# EN: Sizes the first stage of a cluster survey — how many districts, schools or health centres to sample — once the number of households, pupils or patients to take within each is fixed, from the variance of the cluster totals and the variance within clusters, so that a total, a mean or a ratio is estimated to within a relative error.
kernel--survey-cluster-two-stage--summary = Calcule la taille du premier degré d’une enquête en grappes — combien de districts, d’écoles ou de centres de santé tirer — une fois fixé le nombre de ménages, d’élèves ou de patients à prendre dans chacun, à partir de la variance des totaux des grappes et de la variance intragrappe, pour qu’un total, une moyenne ou un rapport soit estimé avec une erreur relative donnée.

# EN: two-stage cluster sampling | multistage survey | one-stage cluster sampling | household survey | primary sampling units | Levy and Lemeshow
kernel--survey-cluster-two-stage--synonyms = sondage en grappes à deux degrés | enquête à plusieurs degrés | sondage en grappes à un degré | enquête auprès des ménages | unités primaires de sondage | Levy et Lemeshow

# EN: What is estimated
kernel--survey-cluster-two-stage--param--estimate--label = Ce qui est estimé

# EN: A total or a mean (per cluster or per listing unit — the relative error is the same), or a ratio of two totals such as the proportion of patients referred. For a ratio, enter the ratio's variance components (σ₁R², σ₂R²).
kernel--survey-cluster-two-stage--param--estimate--help = Un total ou une moyenne (par grappe ou par unité de liste — l’erreur relative est la même), ou un rapport de deux totaux tel que la proportion de patients adressés. Pour un rapport, saisir les composantes de la variance du rapport (σ₁R², σ₂R²).

# EN: A total or a mean
kernel--survey-cluster-two-stage--param--estimate--option--total_or_mean--label = Un total ou une moyenne

# EN: Levy & Lemeshow's relations (10.6) and (10.16).
kernel--survey-cluster-two-stage--param--estimate--option--total_or_mean--help = Relations (10.6) et (10.16) de Levy et Lemeshow.

# EN: A ratio
kernel--survey-cluster-two-stage--param--estimate--option--ratio--label = Un rapport

# EN: Relations (10.7) and (10.17), with the ratio's variance components.
kernel--survey-cluster-two-stage--param--estimate--option--ratio--help = Relations (10.7) et (10.17), avec les composantes de la variance du rapport.

# EN: Clusters in the population (M)
kernel--survey-cluster-two-stage--param--clusters_population--label = Grappes de la population (M)

# EN: How many first-stage clusters the sample is drawn from — the health centres of a region, the enumeration areas of a district.
kernel--survey-cluster-two-stage--param--clusters_population--help = Le nombre de grappes du premier degré dans lesquelles l’échantillon est tiré — les centres de santé d’une région, les zones de dénombrement d’un district.

# EN: Variance of the cluster totals (σ₁²)
kernel--survey-cluster-two-stage--param--variance_between--label = Variance des totaux des grappes (σ₁²)

# EN: How much the clusters' totals differ from one another — Levy & Lemeshow's σ²₁ₓ, or σ²₁R for a ratio. From a previous survey or a census.
kernel--survey-cluster-two-stage--param--variance_between--help = À quel point les totaux des grappes diffèrent entre eux — le σ²₁ₓ de Levy et Lemeshow, ou σ²₁R pour un rapport. Tirée d’une enquête antérieure ou d’un recensement.

# EN: Mean total per cluster (X̄)
kernel--survey-cluster-two-stage--param--mean_per_cluster--label = Total moyen par grappe (X̄)

# EN: The average of the clusters' totals; with the variance above it gives the relative variance of the cluster totals, V²₁ = σ₁²/X̄².
kernel--survey-cluster-two-stage--param--mean_per_cluster--help = La moyenne des totaux des grappes{"\u202F"}; avec la variance ci-dessus, elle donne la variance relative des totaux des grappes, V²₁ = σ₁²/X̄².

# EN: Listing units per cluster (N̄)
kernel--survey-cluster-two-stage--param--listing_units_per_cluster--label = Unités de liste par grappe (N̄)

# EN: How many listing units — households, patients — every cluster holds.
kernel--survey-cluster-two-stage--param--listing_units_per_cluster--help = Le nombre d’unités de liste — ménages, patients — que compte chaque grappe.

# EN: Listing units sampled per cluster (n̄)
kernel--survey-cluster-two-stage--param--sampled_per_cluster--label = Unités de liste échantillonnées par grappe (n̄)

# EN: How many are taken at the second stage from each sampled cluster — fixed beforehand, from costs and the variance components (Levy & Lemeshow §10.1.6).
kernel--survey-cluster-two-stage--param--sampled_per_cluster--help = Le nombre d’unités prises au second degré dans chaque grappe échantillonnée — fixé à l’avance d’après les coûts et les composantes de la variance (Levy et Lemeshow, §10.1.6).

# EN: Variance within clusters (σ₂²)
kernel--survey-cluster-two-stage--param--variance_within--label = Variance intragrappe (σ₂²)

# EN: The variance among the listing units of a cluster, pooled over clusters — σ²₂ₓ, or σ²₂R for a ratio.
kernel--survey-cluster-two-stage--param--variance_within--help = La variance entre les unités de liste d’une grappe, mise en commun sur les grappes — σ²₂ₓ, ou σ²₂R pour un rapport.

# EN: Second-stage sum (W)
kernel--survey-cluster-two-stage--param--second_stage_sum--label = Somme du second degré (W)

# EN: Levy & Lemeshow's Σ (Nᵢ/nᵢ)((Nᵢ − nᵢ)/(Nᵢ − 1)) Σⱼ (Xᵢⱼ − X̄ᵢ)² over the population's clusters (relation 10.16), or the corresponding sum of relation 10.17 for a ratio — computed from a listing of every cluster.
kernel--survey-cluster-two-stage--param--second_stage_sum--help = La somme Σ (Nᵢ/nᵢ)((Nᵢ − nᵢ)/(Nᵢ − 1)) Σⱼ (Xᵢⱼ − X̄ᵢ)² de Levy et Lemeshow sur les grappes de la population (relation 10.16), ou la somme correspondante de la relation 10.17 pour un rapport — calculée à partir d’une liste de toutes les grappes.

# EN: Second stage's share of the relative variance (B)
kernel--survey-cluster-two-stage--param--second_stage_term--label = Part du second degré dans la variance relative (B)

# EN: The second stage's term in the numerator of Levy & Lemeshow's relations — zero for a one-stage sample. Entered directly only when it was computed elsewhere.
kernel--survey-cluster-two-stage--param--second_stage_term--help = Le terme du second degré au numérateur des relations de Levy et Lemeshow — nul pour un échantillon à un degré. À saisir directement seulement s’il a été calculé ailleurs.

# EN: Relative error (ε)
kernel--survey-cluster-two-stage--param--half_width_target--label = Erreur relative (ε)

# EN: The fraction of the true value the estimate is to be within, with the confidence stated: 0.10 is within 10%. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-cluster-two-stage--param--half_width_target--help = La fraction de la vraie valeur dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 signifie à 10{"\u202F"}% près. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Second stage
kernel--survey-cluster-two-stage--group--second_stage--label = Second degré

# EN: What happens within each sampled cluster: every listing unit taken (one stage), or a sample of them from clusters of one size or of different sizes.
kernel--survey-cluster-two-stage--group--second_stage--help = Ce qui se passe dans chaque grappe échantillonnée{"\u202F"}: toutes les unités de liste prises (un seul degré), ou un échantillon de celles-ci, dans des grappes de même taille ou de tailles différentes.

# EN: One stage: every unit of a sampled cluster
kernel--survey-cluster-two-stage--group--second_stage--variant--one_stage--label = Un degré{"\u202F"}: toutes les unités d’une grappe échantillonnée

# EN: Box 9.4: the second stage adds nothing.
kernel--survey-cluster-two-stage--group--second_stage--variant--one_stage--help = Encadré 9.4{"\u202F"}: le second degré n’ajoute rien.

# EN: Two stages, clusters of one size
kernel--survey-cluster-two-stage--group--second_stage--variant--equal_sizes--label = Deux degrés, grappes de même taille

# EN: Relations (10.6)–(10.7).
kernel--survey-cluster-two-stage--group--second_stage--variant--equal_sizes--help = Relations (10.6)–(10.7).

# EN: Two stages, clusters of different sizes
kernel--survey-cluster-two-stage--group--second_stage--variant--unequal_sizes--label = Deux degrés, grappes de tailles différentes

# EN: Relations (10.16)–(10.17).
kernel--survey-cluster-two-stage--group--second_stage--variant--unequal_sizes--help = Relations (10.16)–(10.17).

# EN: The second stage's term, entered directly
kernel--survey-cluster-two-stage--group--second_stage--variant--second_stage_term--label = Le terme du second degré, saisi directement

# EN: B in Levy & Lemeshow's numerator.
kernel--survey-cluster-two-stage--group--second_stage--variant--second_stage_term--help = B au numérateur de Levy et Lemeshow.

# EN: Clusters sampled (m)
kernel--survey-cluster-two-stage--axis--clusters--label = Grappes échantillonnées (m)

# EN: This design estimates a total, a mean or a ratio and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-cluster-two-stage--target--sample_size--reason = Ce plan estime un total, une moyenne ou un rapport et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a total, a mean or a ratio and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-cluster-two-stage--target--power--reason = Ce plan estime un total, une moyenne ou un rapport et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a total, a mean or a ratio and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-cluster-two-stage--target--detectable_effect--reason = Ce plan estime un total, une moyenne ou un rapport et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-cluster-two-stage--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-cluster-two-stage--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a total, a mean or a ratio
kernel--survey-cluster-two-stage--refusal--power--what = un total, une moyenne ou un rapport

# EN: the population holds at least two clusters
kernel--survey-cluster-two-stage--refusal--clusters_population = la population compte au moins deux grappes

# EN: the variance of the cluster totals must be positive
kernel--survey-cluster-two-stage--refusal--variance_between = la variance des totaux des grappes doit être strictement positive

# EN: the mean per cluster must be positive
kernel--survey-cluster-two-stage--refusal--mean_per_cluster = la moyenne par grappe doit être strictement positive

# EN: a cluster sample takes at least one cluster
kernel--survey-cluster-two-stage--refusal--clusters = un échantillon en grappes comprend au moins une grappe

# EN: the population holds {clusters} cluster{clusters||s}, and even sampling every one leaves a relative error of {floor} from the second stage; a smaller error needs more listing units sampled within each cluster
kernel--survey-cluster-two-stage--refusal--clusters--census = la population compte { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    }, et même en les tirant toutes, le second degré laisse une erreur relative de { $floor }{"\u202F"}; une erreur plus faible exige d’échantillonner davantage d’unités de liste dans chaque grappe

# EN: a cluster sampled in two stages holds at least two listing units
kernel--survey-cluster-two-stage--refusal--listing_units_per_cluster = une grappe échantillonnée à deux degrés compte au moins deux unités de liste

# EN: the second stage samples at least one and at most every listing unit of a cluster
kernel--survey-cluster-two-stage--refusal--sampled_per_cluster = le second degré échantillonne au moins une et au plus toutes les unités de liste d’une grappe

# EN: a variance is zero or more
kernel--survey-cluster-two-stage--refusal--variance_within = une variance est positive ou nulle

# EN: a sum of squares is zero or more
kernel--survey-cluster-two-stage--refusal--second_stage_sum = une somme de carrés est positive ou nulle

# EN: the first stage cannot take more clusters than the population holds, and a census of them still leaves the second stage's sampling error; a smaller relative error needs more listing units sampled within each cluster
kernel--survey-cluster-two-stage--limit--clusters = le premier degré ne peut prendre plus de grappes que n’en compte la population, et leur recensement laisse encore l’erreur d’échantillonnage du second degré{"\u202F"}; une erreur relative plus faible exige d’échantillonner davantage d’unités de liste dans chaque grappe

# EN: Relative variance of the cluster totals (V²₁ = σ₁²/X̄²)
kernel--survey-cluster-two-stage--derived--relative_variance_between = Variance relative des totaux des grappes (V²₁ = σ₁²/X̄²)

# EN: Smallest relative error even with every cluster sampled
kernel--survey-cluster-two-stage--derived--relative_error_floor = Plus petite erreur relative, même avec toutes les grappes échantillonnées

# EN: Listing units sampled in all (m × n̄)
kernel--survey-cluster-two-stage--derived--listing_units_sampled = Unités de liste échantillonnées au total (m × n̄)

# EN: a ratio
kernel--survey-cluster-two-stage--clause--what--ratio = un rapport

# EN: a total (or mean)
kernel--survey-cluster-two-stage--clause--what--total_or_mean = un total (ou une moyenne)

# EN: sampling {sampled} listing unit{sampled||s} in each
kernel--survey-cluster-two-stage--clause--stage--equal_sizes = en échantillonnant { $sampled } { $sampled ->
        [one] unité
       *[other] unités
    } de liste dans chacune

# EN: taking every listing unit of each (one stage)
kernel--survey-cluster-two-stage--clause--stage--one_stage = en prenant toutes les unités de liste de chacune (un seul degré)

# EN: with the second-stage sample fixed within each
kernel--survey-cluster-two-stage--clause--stage--unequal_sizes = avec un échantillon du second degré fixé dans chacune

# EN: Levy and Lemeshow, 2008, §10.2.5
kernel--survey-cluster-two-stage--clause--cite--unequal_sizes = Levy et Lemeshow, 2008, §10.2.5

# EN: Levy and Lemeshow, 2008, Box 9.4
kernel--survey-cluster-two-stage--clause--cite--one_stage = Levy et Lemeshow, 2008, encadré 9.4

# EN: Levy and Lemeshow, 2008, §10.1.5
kernel--survey-cluster-two-stage--clause--cite--equal_sizes = Levy et Lemeshow, 2008, §10.1.5

# EN: A cluster sample of {m} of the {clusters} cluster{clusters||s}, {stage}, estimates {what} to within {error}% of its true value with {level}% confidence ({cite}).
kernel--survey-cluster-two-stage--sentence = Un échantillon de { $m } des { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    }, { $stage }, estime { $what } à { $error }{"\u202F"}% près de sa vraie valeur avec une confiance de { $level }{"\u202F"}% ({ $cite }).
