## kernel.survey-mean-stratified: an overall mean or total from a stratified sample, shared between the strata proportionally, optimally or equally: its description, schema, refusals and sentence.

# EN: Survey: a mean or total from a stratified sample
kernel--survey-mean-stratified--title = Enquête{"\u202F"}: une moyenne ou un total sur un échantillon stratifié

# EN: Sizes a stratified random sample to estimate an overall mean — or a total — to within a stated margin of error or relative error, and shares the total between the strata proportionally, optimally (Neyman) or equally.
kernel--survey-mean-stratified--summary = Calcule la taille d’un échantillon aléatoire stratifié pour estimer une moyenne globale — ou un total — avec une marge d’erreur ou une erreur relative donnée, et répartit le total entre les strates proportionnellement, de façon optimale (Neyman) ou également.

# EN: stratified survey mean | stratified sampling | Neyman allocation | optimal allocation | proportional allocation | Levy and Lemeshow
kernel--survey-mean-stratified--synonyms = moyenne d’enquête stratifiée | sondage stratifié | répartition de Neyman | répartition optimale | répartition proportionnelle | Levy et Lemeshow

# EN: Number of strata (L)
kernel--survey-mean-stratified--param--strata--label = Nombre de strates (L)

# EN: How many groups the population is divided into before sampling — age bands, districts, hospital types — each sampled separately.
kernel--survey-mean-stratified--param--strata--help = Le nombre de groupes en lesquels la population est divisée avant le tirage — classes d’âge, districts, types d’hôpital — chacun étant échantillonné séparément.

# EN: Population of each stratum (N_h)
kernel--survey-mean-stratified--param--stratum_population--label = Effectif de chaque strate (N_h)

# EN: How many units each stratum holds. Their sum is the population size, and their shares weight the strata's estimates.
kernel--survey-mean-stratified--param--stratum_population--help = Le nombre d’unités de chaque strate. Leur somme est la taille de la population, et leurs parts pondèrent les estimations des strates.

# EN: Stratum {i}
kernel--survey-mean-stratified--param--stratum_population--element = Strate {"{"}i{"}"}

# EN: Standard deviation within each stratum (S_h)
kernel--survey-mean-stratified--param--stratum_sd--label = Écart-type dans chaque strate (S_h)

# EN: The spread of the variable inside each stratum — from national data or a previous survey. Stratification pays when these are small beside the differences between the strata's means.
kernel--survey-mean-stratified--param--stratum_sd--help = La dispersion de la variable à l’intérieur de chaque strate — tirée de données nationales ou d’une enquête antérieure. La stratification est payante lorsque ces écarts-types sont petits devant les différences entre les moyennes des strates.

# EN: Stratum {i}
kernel--survey-mean-stratified--param--stratum_sd--element = Strate {"{"}i{"}"}

# EN: Allocation of the sample to the strata
kernel--survey-mean-stratified--param--allocation--label = Répartition de l’échantillon entre les strates

# EN: How the total is shared between the strata. Proportional allocation samples every stratum at the same rate; Neyman's optimum (at equal costs) samples a stratum in proportion to its size times its standard deviation and needs the smallest total for a given precision; equal allocation takes the same number from each, and the total is then a multiple of the number of strata.
kernel--survey-mean-stratified--param--allocation--help = La manière dont le total est réparti entre les strates. La répartition proportionnelle échantillonne chaque strate au même taux{"\u202F"}; l’optimum de Neyman (à coûts égaux) échantillonne une strate en proportion de son effectif multiplié par son écart-type et demande le plus petit total pour une précision donnée{"\u202F"}; la répartition égale prend le même nombre dans chacune, et le total est alors un multiple du nombre de strates.

# EN: Proportional
kernel--survey-mean-stratified--param--allocation--option--proportional--label = Proportionnelle

# EN: n_h = n N_h / N — a self-weighting sample (Levy & Lemeshow §6.5.2).
kernel--survey-mean-stratified--param--allocation--option--proportional--help = n_h = n N_h / N — un échantillon autopondéré (Levy et Lemeshow, §6.5.2).

# EN: Optimal (Neyman, equal costs)
kernel--survey-mean-stratified--param--allocation--option--neyman--label = Optimale (Neyman, coûts égaux)

# EN: n_h = n N_h S_h / Σ N_h S_h (Levy & Lemeshow §6.5.3; PASS's "optimal").
kernel--survey-mean-stratified--param--allocation--option--neyman--help = n_h = n N_h S_h / Σ N_h S_h (Levy et Lemeshow, §6.5.3{"\u202F"}; l’«{"\u202F"}optimal{"\u202F"}» de PASS).

# EN: Equal
kernel--survey-mean-stratified--param--allocation--option--equal--label = Égale

# EN: n_h = n / L in every stratum; the total is rounded up to a multiple of L.
kernel--survey-mean-stratified--param--allocation--option--equal--help = n_h = n / L dans chaque strate{"\u202F"}; le total est arrondi au multiple de L supérieur.

# EN: Finite-population correction
kernel--survey-mean-stratified--param--finite_population_correction--label = Correction de population finie

# EN: How the sample's share of a finite population shrinks the variance. The two sources on disk differ in one convention, and each reproduces under its own. Ignored when the population is left blank.
kernel--survey-mean-stratified--param--finite_population_correction--help = La manière dont la part de la population finie prise dans l’échantillon réduit la variance. Les deux sources disponibles diffèrent sur une convention, et chacune se reproduit sous la sienne. Sans effet lorsque la population est laissée vide.

# EN: (N − n)/(N − 1): the variance is the population's
kernel--survey-mean-stratified--param--finite_population_correction--option--n_minus_one--label = (N − n)/(N − 1){"\u202F"}: la variance est celle de la population

# EN: P(1 − P), or the variance entered, is the population variance with divisor N, and (N − n)/(N − 1) makes the correction exact — Levy & Lemeshow's Box 3.5, and Yamane's stratified proportion as PASS 117 prints it.
kernel--survey-mean-stratified--param--finite_population_correction--option--n_minus_one--help = P(1 − P), ou la variance saisie, est la variance de la population de diviseur N, et (N − n)/(N − 1) rend la correction exacte — encadré 3.5 de Levy et Lemeshow, et proportion stratifiée de Yamane telle que l’imprime le chapitre 117 de PASS.

# EN: 1 − n/N on the variance as entered
kernel--survey-mean-stratified--param--finite_population_correction--option--n--label = 1 − n/N sur la variance telle que saisie

# EN: P(1 − P), or the variance entered, is taken as the divisor-(N − 1) variance S² and corrected by 1 − n/N — Machin et al. 2009 and PASS 116 for a proportion, PASS 118 for a stratified mean, and Levy & Lemeshow's stratified relations (6.22)–(6.26), which assume reasonably large strata.
kernel--survey-mean-stratified--param--finite_population_correction--option--n--help = P(1 − P), ou la variance saisie, est prise pour la variance S² de diviseur N − 1 et corrigée par 1 − n/N — Machin et al. 2009 et le chapitre 116 de PASS pour une proportion, le chapitre 118 de PASS pour une moyenne stratifiée, et les relations stratifiées (6.22)–(6.26) de Levy et Lemeshow, qui supposent des strates assez grandes.

# EN: Half-width of the interval (d)
kernel--survey-mean-stratified--param--half_width_target--label = Demi-largeur de l’intervalle (d)

# EN: How far the confidence interval for the overall mean may reach on either side of the estimate, in the variable's own units. PASS's d.
kernel--survey-mean-stratified--param--half_width_target--help = Jusqu’où l’intervalle de confiance de la moyenne globale peut s’étendre de part et d’autre de l’estimation, dans l’unité de la variable. Le d de PASS.

# EN: Anticipated overall mean (X̄)
kernel--survey-mean-stratified--param--mean_anticipated--label = Moyenne globale attendue (X̄)

# EN: The population mean the survey expects to find — the strata's means weighted by their populations; the relative error is a fraction of it.
kernel--survey-mean-stratified--param--mean_anticipated--help = La moyenne de la population que l’enquête s’attend à trouver — les moyennes des strates pondérées par leurs effectifs{"\u202F"}; l’erreur relative en est une fraction.

# EN: Relative error (ε)
kernel--survey-mean-stratified--param--relative_error--label = Erreur relative (ε)

# EN: The fraction of the overall mean the estimate is to be within, with the confidence stated: 0.10 asks for an estimate within 10% of the true value. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-mean-stratified--param--relative_error--help = La fraction de la moyenne globale dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 demande une estimation à 10{"\u202F"}% près de la vraie valeur. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Precision required
kernel--survey-mean-stratified--group--precision--label = Précision requise

# EN: How close the estimate must be to the true overall mean: as the confidence interval's half-width, or as a relative error — a fraction of the true value.
kernel--survey-mean-stratified--group--precision--help = À quel point l’estimation doit être proche de la vraie moyenne globale{"\u202F"}: sous forme de demi-largeur de l’intervalle de confiance, ou d’erreur relative — une fraction de la vraie valeur.

# EN: Half-width (margin of error)
kernel--survey-mean-stratified--group--precision--variant--half_width--label = Demi-largeur (marge d’erreur)

# EN: d: the estimate ± d is the confidence interval (PASS's form).
kernel--survey-mean-stratified--group--precision--variant--half_width--help = d{"\u202F"}: l’estimation ± d forme l’intervalle de confiance (forme de PASS).

# EN: Relative error
kernel--survey-mean-stratified--group--precision--variant--relative_error--label = Erreur relative

# EN: ε: the estimate is within ε times the true value (Levy & Lemeshow's form).
kernel--survey-mean-stratified--group--precision--variant--relative_error--help = ε{"\u202F"}: l’estimation s’écarte au plus de ε fois la vraie valeur (forme de Levy et Lemeshow).

# EN: Units sampled (all strata)
kernel--survey-mean-stratified--axis--sample_size--label = Unités échantillonnées (toutes strates)

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-stratified--target--sample_size--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-stratified--target--power--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-stratified--target--detectable_effect--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-mean-stratified--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-mean-stratified--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a mean
kernel--survey-mean-stratified--refusal--power--what = une moyenne

# EN: every stratum's standard deviation must be positive
kernel--survey-mean-stratified--refusal--stratum_sd = l’écart-type de chaque strate doit être strictement positif

# EN: a relative error is a fraction of the mean, which must be positive
kernel--survey-mean-stratified--refusal--mean_anticipated = une erreur relative est une fraction de la moyenne, qui doit être strictement positive

# EN:  ({r} to be approached, allowing for nonresponse)
kernel--survey-mean-stratified--clause--recruited = {" "}({ $r } à solliciter, compte tenu de la non-réponse)

# EN: allocated equally
kernel--survey-mean-stratified--clause--allocation--equal = réparti également

# EN: allocated optimally (Neyman)
kernel--survey-mean-stratified--clause--allocation--neyman = réparti de façon optimale (Neyman)

# EN: allocated in proportion to the strata's sizes
kernel--survey-mean-stratified--clause--allocation--proportional = réparti en proportion des effectifs des strates

# EN: to within ±{half_width}
kernel--survey-mean-stratified--clause--precision--half_width = à ±{ $half_width } près

# EN: within {error}% of its true value (anticipated at {mean})
kernel--survey-mean-stratified--clause--precision--relative_error = à { $error }{"\u202F"}% près de sa vraie valeur (attendue à { $mean })

# EN: A stratified random sample of {n} unit{n||s}{recruited} across {strata} {strata|stratum|strata}, {allocation}, estimates the overall mean {precision} with {level}% confidence (Levy and Lemeshow, 2008, §6.7; PASS chapter 118).
kernel--survey-mean-stratified--sentence = Un échantillon aléatoire stratifié de { $n } { $n ->
        [one] unité
       *[other] unités
    }{ $recruited } sur { $strata } { $strata ->
        [one] strate
       *[other] strates
    }, { $allocation }, estime la moyenne globale { $precision } avec une confiance de { $level }{"\u202F"}% (Levy et Lemeshow, 2008, §6.7{"\u202F"}; PASS, chapitre 118).
