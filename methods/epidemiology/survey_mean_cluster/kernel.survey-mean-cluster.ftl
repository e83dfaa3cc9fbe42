## kernel.survey-mean-cluster: a mean from a one-stage cluster sample, through the design effect: its description, schema, refusals, derived rows and sentence.

# EN: Survey: a mean from a cluster sample (design effect)
kernel--survey-mean-cluster--title = Enquête{"\u202F"}: une moyenne sur un échantillon en grappes (effet de plan)

# EN: Sizes a cluster sample — households, practices, schools — in clusters, to estimate a mean to within a stated margin of error, through the design effect of the intracluster correlation and of clusters of unequal size.
kernel--survey-mean-cluster--summary = Calcule en nombre de grappes la taille d’un échantillon en grappes — ménages, cabinets, écoles — pour estimer une moyenne avec une marge d’erreur donnée, au moyen de l’effet de plan dû à la corrélation intragrappe et à l’inégalité des tailles de grappe.

# EN: cluster survey | household survey | design effect | DEFF | Kish | intracluster correlation | survey mean
kernel--survey-mean-cluster--synonyms = enquête en grappes | enquête auprès des ménages | effet de plan | DEFF | Kish | corrélation intragrappe | moyenne d’enquête

# EN: Standard deviation of the variable (σ)
kernel--survey-mean-cluster--param--sd--label = Écart-type de la variable (σ)

# EN: The spread of the measurement across all units of the population, clusters ignored — PASS's σ.
kernel--survey-mean-cluster--param--sd--help = La dispersion de la mesure entre toutes les unités de la population, sans tenir compte des grappes — le σ de PASS.

# EN: Average units sampled per cluster (M)
kernel--survey-mean-cluster--param--cluster_size--label = Nombre moyen d’unités échantillonnées par grappe (M)

# EN: How many units are measured in each sampled cluster, on average — the patients of a practice, the members of a household.
kernel--survey-mean-cluster--param--cluster_size--help = Le nombre moyen d’unités mesurées dans chaque grappe échantillonnée — les patients d’un cabinet, les membres d’un ménage.

# EN: Coefficient of variation of the cluster sizes
kernel--survey-mean-cluster--param--cluster_size_cv--label = Coefficient de variation des tailles de grappe

# EN: How much the clusters' sample sizes vary, as their standard deviation over their mean. Zero when every cluster contributes the same number; unequal clusters inflate the variance.
kernel--survey-mean-cluster--param--cluster_size_cv--help = La variabilité des effectifs échantillonnés dans les grappes, rapport de leur écart-type à leur moyenne. Nul lorsque chaque grappe fournit le même nombre d’unités{"\u202F"}; des grappes inégales augmentent la variance.

# EN: Intracluster correlation (ρ)
kernel--survey-mean-cluster--param--icc--label = Corrélation intragrappe (ρ)

# EN: The correlation between two units of the same cluster — how alike a household's members or a practice's patients are. From a previous survey; 0.01 to 0.1 is common for health outcomes.
kernel--survey-mean-cluster--param--icc--help = La corrélation entre deux unités d’une même grappe — à quel point se ressemblent les membres d’un ménage ou les patients d’un cabinet. Tirée d’une enquête antérieure{"\u202F"}; de 0,01 à 0,1 pour les critères de santé courants.

# EN: Half-width of the interval (d)
kernel--survey-mean-cluster--param--half_width_target--label = Demi-largeur de l’intervalle (d)

# EN: How far the confidence interval may reach on either side of the estimated mean, in the variable's own units. PASS's d.
kernel--survey-mean-cluster--param--half_width_target--help = Jusqu’où l’intervalle de confiance peut s’étendre de part et d’autre de la moyenne estimée, dans l’unité de la variable. Le d de PASS.

# EN: Anticipated mean (X̄)
kernel--survey-mean-cluster--param--mean_anticipated--label = Moyenne attendue (X̄)

# EN: The mean the survey expects to find; the relative error is a fraction of it.
kernel--survey-mean-cluster--param--mean_anticipated--help = La moyenne que l’enquête s’attend à trouver{"\u202F"}; l’erreur relative en est une fraction.

# EN: Precision required
kernel--survey-mean-cluster--group--precision--label = Précision requise

# EN: How close the estimate must be to the true mean: as the confidence interval's half-width, or as a relative error — a fraction of the true value.
kernel--survey-mean-cluster--group--precision--help = À quel point l’estimation doit être proche de la vraie moyenne{"\u202F"}: sous forme de demi-largeur de l’intervalle de confiance, ou d’erreur relative — une fraction de la vraie valeur.

# EN: Half-width (margin of error)
kernel--survey-mean-cluster--group--precision--variant--half_width--label = Demi-largeur (marge d’erreur)

# EN: d: the estimate ± d is the confidence interval (PASS's form).
kernel--survey-mean-cluster--group--precision--variant--half_width--help = d{"\u202F"}: l’estimation ± d forme l’intervalle de confiance (forme de PASS).

# EN: Relative error
kernel--survey-mean-cluster--group--precision--variant--relative_error--label = Erreur relative

# EN: ε: the estimate is within ε times the true value (Levy & Lemeshow's form).
kernel--survey-mean-cluster--group--precision--variant--relative_error--help = ε{"\u202F"}: l’estimation s’écarte au plus de ε fois la vraie valeur (forme de Levy et Lemeshow).

# EN: Relative error (ε)
kernel--survey-mean-cluster--param--relative_error--label = Erreur relative (ε)

# EN: The fraction of the true mean the estimate is to be within, with the confidence stated: 0.10 asks for an estimate within 10% of the true value. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-mean-cluster--param--relative_error--help = La fraction de la vraie moyenne dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 demande une estimation à 10{"\u202F"}% près de la vraie valeur. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Clusters sampled (K)
kernel--survey-mean-cluster--axis--clusters--label = Grappes échantillonnées (K)

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-cluster--target--sample_size--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-cluster--target--power--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-cluster--target--detectable_effect--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-mean-cluster--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-mean-cluster--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a mean
kernel--survey-mean-cluster--refusal--power--what = une moyenne

# EN: the standard deviation must be positive
kernel--survey-mean-cluster--refusal--sd = l’écart-type doit être strictement positif

# EN: a cluster sample holds at least one cluster
kernel--survey-mean-cluster--refusal--clusters = un échantillon en grappes compte au moins une grappe

# EN: a relative error is a fraction of the mean, which must be positive
kernel--survey-mean-cluster--refusal--mean_anticipated = une erreur relative est une fraction de la moyenne, qui doit être strictement positive

# EN: Design effect (1 + (M(1 + C²) − 1)ρ)
kernel--survey-mean-cluster--derived--design_effect = Effet de plan (1 + (M(1 + C²) − 1)ρ)

# EN: Units sampled in all (K × M, PASS's N)
kernel--survey-mean-cluster--derived--units_sampled = Unités échantillonnées au total (K × M, le N de PASS)

# EN: to within ±{half_width}
kernel--survey-mean-cluster--clause--precision--half_width = à ±{ $half_width } près

# EN: within {error}% of its true value (anticipated at {mean})
kernel--survey-mean-cluster--clause--precision--relative_error = à { $error }{"\u202F"}% près de sa vraie valeur (attendue à { $mean })

# EN: A cluster sample of {k} cluster{k||s}, with {cluster_size} unit{cluster_size||s} measured in each on average and an intracluster correlation of {icc}, estimates a mean, with a standard deviation of {sd}, {precision} with {level}% confidence (PASS chapter 119, after Zur, Ruv and Vodir, 2015).
kernel--survey-mean-cluster--sentence = Un échantillon de { $k } { $k ->
        [one] grappe
       *[other] grappes
    }, où { $cluster_size } { $cluster_size ->
        [one] unité
       *[other] unités
    } en moyenne sont mesurées dans chacune, avec une corrélation intragrappe de { $icc }, estime une moyenne, d’écart-type { $sd }, { $precision } avec une confiance de { $level }{"\u202F"}% (PASS, chapitre 119, d’après Zur, Ruv et Vodir, 2015).
