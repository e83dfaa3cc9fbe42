## kernel.survey-proportion-stratified: an overall proportion from a stratified sample, shared between the strata proportionally, optimally or equally: its description, schema, refusals, derived rows and sentence.

# EN: Survey: a proportion from a stratified sample
kernel--survey-proportion-stratified--title = Enquête{"\u202F"}: une proportion sur un échantillon stratifié

# EN: Sizes a stratified random sample — the population divided into age groups, districts or facility types, each sampled separately — to estimate an overall proportion such as a prevalence to within a stated margin of error or relative error, and shares the total between the strata proportionally, optimally (Neyman) or equally.
kernel--survey-proportion-stratified--summary = Calcule la taille d’un échantillon aléatoire stratifié — la population divisée en classes d’âge, districts ou types d’établissement, chacun échantillonné séparément — pour estimer une proportion globale telle qu’une prévalence avec une marge d’erreur ou une erreur relative donnée, et répartit le total entre les strates proportionnellement, de façon optimale (Neyman) ou également.

# EN: stratified prevalence survey | stratified sampling | Neyman allocation | optimal allocation | proportional allocation | Yamane | Levy and Lemeshow
kernel--survey-proportion-stratified--synonyms = enquête de prévalence stratifiée | sondage stratifié | répartition de Neyman | répartition optimale | répartition proportionnelle | Yamane | Levy et Lemeshow

# EN: Number of strata (L)
kernel--survey-proportion-stratified--param--strata--label = Nombre de strates (L)

# EN: How many groups the population is divided into before sampling — age bands, districts, hospital types — each sampled separately.
kernel--survey-proportion-stratified--param--strata--help = Le nombre de groupes en lesquels la population est divisée avant le tirage — classes d’âge, districts, types d’hôpital — chacun étant échantillonné séparément.

# EN: Population of each stratum (N_h)
kernel--survey-proportion-stratified--param--stratum_population--label = Effectif de chaque strate (N_h)

# EN: How many units each stratum holds. Their sum is the population size, and their shares weight the strata's estimates.
kernel--survey-proportion-stratified--param--stratum_population--help = Le nombre d’unités de chaque strate. Leur somme est la taille de la population, et leurs parts pondèrent les estimations des strates.

# EN: Stratum {i}
kernel--survey-proportion-stratified--param--stratum_population--element = Strate {"{"}i{"}"}

# EN: Anticipated proportion in each stratum (P_h)
kernel--survey-proportion-stratified--param--stratum_proportion--label = Proportion attendue dans chaque strate (P_h)

# EN: The proportion each stratum is expected to show — a prevalence by age group, from a previous survey. The overall proportion is their average weighted by the strata's populations.
kernel--survey-proportion-stratified--param--stratum_proportion--help = La proportion attendue dans chaque strate — une prévalence par classe d’âge, tirée d’une enquête antérieure. La proportion globale est leur moyenne pondérée par les effectifs des strates.

# EN: Stratum {i}
kernel--survey-proportion-stratified--param--stratum_proportion--element = Strate {"{"}i{"}"}

# EN: Allocation of the sample to the strata
kernel--survey-proportion-stratified--param--allocation--label = Répartition de l’échantillon entre les strates

# EN: How the total is shared between the strata. Proportional allocation samples every stratum at the same rate; Neyman's optimum (at equal costs) samples a stratum in proportion to its size times its standard deviation and needs the smallest total for a given precision; equal allocation takes the same number from each, and the total is then a multiple of the number of strata.
kernel--survey-proportion-stratified--param--allocation--help = La manière dont le total est réparti entre les strates. La répartition proportionnelle échantillonne chaque strate au même taux{"\u202F"}; l’optimum de Neyman (à coûts égaux) échantillonne une strate en proportion de son effectif multiplié par son écart-type et demande le plus petit total pour une précision donnée{"\u202F"}; la répartition égale prend le même nombre dans chacune, et le total est alors un multiple du nombre de strates.

# EN: Proportional
kernel--survey-proportion-stratified--param--allocation--option--proportional--label = Proportionnelle

# EN: n_h = n N_h / N — a self-weighting sample (Levy & Lemeshow §6.5.2).
kernel--survey-proportion-stratified--param--allocation--option--proportional--help = n_h = n N_h / N — un échantillon autopondéré (Levy et Lemeshow, §6.5.2).

# EN: Optimal (Neyman, equal costs)
kernel--survey-proportion-stratified--param--allocation--option--neyman--label = Optimale (Neyman, coûts égaux)

# EN: n_h = n N_h S_h / Σ N_h S_h (Levy & Lemeshow §6.5.3; PASS's "optimal").
kernel--survey-proportion-stratified--param--allocation--option--neyman--help = n_h = n N_h S_h / Σ N_h S_h (Levy et Lemeshow, §6.5.3{"\u202F"}; l’«{"\u202F"}optimal{"\u202F"}» de PASS).

# EN: Equal
kernel--survey-proportion-stratified--param--allocation--option--equal--label = Égale

# EN: n_h = n / L in every stratum; the total is rounded up to a multiple of L.
kernel--survey-proportion-stratified--param--allocation--option--equal--help = n_h = n / L dans chaque strate{"\u202F"}; le total est arrondi au multiple de L supérieur.

# EN: Finite-population correction
kernel--survey-proportion-stratified--param--finite_population_correction--label = Correction de population finie

# EN: How the sample's share of a finite population shrinks the variance. The two sources on disk differ in one convention, and each reproduces under its own. Ignored when the population is left blank.
kernel--survey-proportion-stratified--param--finite_population_correction--help = La manière dont la part de la population finie prise dans l’échantillon réduit la variance. Les deux sources disponibles diffèrent sur une convention, et chacune se reproduit sous la sienne. Sans effet lorsque la population est laissée vide.

# EN: (N − n)/(N − 1): the variance is the population's
kernel--survey-proportion-stratified--param--finite_population_correction--option--n_minus_one--label = (N − n)/(N − 1){"\u202F"}: la variance est celle de la population

# EN: P(1 − P), or the variance entered, is the population variance with divisor N, and (N − n)/(N − 1) makes the correction exact — Levy & Lemeshow's Box 3.5, and Yamane's stratified proportion as PASS 117 prints it.
kernel--survey-proportion-stratified--param--finite_population_correction--option--n_minus_one--help = P(1 − P), ou la variance saisie, est la variance de la population de diviseur N, et (N − n)/(N − 1) rend la correction exacte — encadré 3.5 de Levy et Lemeshow, et proportion stratifiée de Yamane telle que l’imprime le chapitre 117 de PASS.

# EN: 1 − n/N on the variance as entered
kernel--survey-proportion-stratified--param--finite_population_correction--option--n--label = 1 − n/N sur la variance telle que saisie

# EN: P(1 − P), or the variance entered, is taken as the divisor-(N − 1) variance S² and corrected by 1 − n/N — Machin et al. 2009 and PASS 116 for a proportion, PASS 118 for a stratified mean, and Levy & Lemeshow's stratified relations (6.22)–(6.26), which assume reasonably large strata.
kernel--survey-proportion-stratified--param--finite_population_correction--option--n--help = P(1 − P), ou la variance saisie, est prise pour la variance S² de diviseur N − 1 et corrigée par 1 − n/N — Machin et al. 2009 et le chapitre 116 de PASS pour une proportion, le chapitre 118 de PASS pour une moyenne stratifiée, et les relations stratifiées (6.22)–(6.26) de Levy et Lemeshow, qui supposent des strates assez grandes.

# EN: Half-width of the interval (d)
kernel--survey-proportion-stratified--param--half_width_target--label = Demi-largeur de l’intervalle (d)

# EN: How far the confidence interval for the overall proportion may reach on either side of the estimate: 0.03 is ±3 percentage points. PASS's d.
kernel--survey-proportion-stratified--param--half_width_target--help = Jusqu’où l’intervalle de confiance de la proportion globale peut s’étendre de part et d’autre de l’estimation{"\u202F"}: 0,03 correspond à ±3 points de pourcentage. Le d de PASS.

# EN: Relative error (ε)
kernel--survey-proportion-stratified--param--relative_error--label = Erreur relative (ε)

# EN: The fraction of the overall proportion the estimate is to be within, with the confidence stated: 0.10 asks for an estimate within 10% of the true value. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-proportion-stratified--param--relative_error--help = La fraction de la proportion globale dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 demande une estimation à 10{"\u202F"}% près de la vraie valeur. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Precision required
kernel--survey-proportion-stratified--group--precision--label = Précision requise

# EN: How close the estimate must be to the true overall proportion: as the confidence interval's half-width, or as a relative error — a fraction of the true value.
kernel--survey-proportion-stratified--group--precision--help = À quel point l’estimation doit être proche de la vraie proportion globale{"\u202F"}: sous forme de demi-largeur de l’intervalle de confiance, ou d’erreur relative — une fraction de la vraie valeur.

# EN: Half-width (margin of error)
kernel--survey-proportion-stratified--group--precision--variant--half_width--label = Demi-largeur (marge d’erreur)

# EN: d: the estimate ± d is the confidence interval (PASS's form).
kernel--survey-proportion-stratified--group--precision--variant--half_width--help = d{"\u202F"}: l’estimation ± d forme l’intervalle de confiance (forme de PASS).

# EN: Relative error
kernel--survey-proportion-stratified--group--precision--variant--relative_error--label = Erreur relative

# EN: ε: the estimate is within ε times the true value (Levy & Lemeshow's form).
kernel--survey-proportion-stratified--group--precision--variant--relative_error--help = ε{"\u202F"}: l’estimation s’écarte au plus de ε fois la vraie valeur (forme de Levy et Lemeshow).

# EN: Units sampled (all strata)
kernel--survey-proportion-stratified--axis--sample_size--label = Unités échantillonnées (toutes strates)

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-stratified--target--sample_size--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-stratified--target--power--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-stratified--target--detectable_effect--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-proportion-stratified--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-proportion-stratified--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a proportion
kernel--survey-proportion-stratified--refusal--power--what = une proportion

# EN: every stratum's anticipated proportion must lie strictly between 0 and 1
kernel--survey-proportion-stratified--refusal--stratum_proportion = la proportion attendue de chaque strate doit être strictement comprise entre 0 et 1

# EN: Overall proportion (P = Σ W_h P_h)
kernel--survey-proportion-stratified--derived--overall_proportion = Proportion globale (P = Σ W_h P_h)

# EN:  ({r} to be approached, allowing for nonresponse)
kernel--survey-proportion-stratified--clause--recruited = {" "}({ $r } à solliciter, compte tenu de la non-réponse)

# EN: allocated equally
kernel--survey-proportion-stratified--clause--allocation--equal = réparti également

# EN: allocated optimally (Neyman)
kernel--survey-proportion-stratified--clause--allocation--neyman = réparti de façon optimale (Neyman)

# EN: allocated in proportion to the strata's sizes
kernel--survey-proportion-stratified--clause--allocation--proportional = réparti en proportion des effectifs des strates

# EN: to within ±{half_width}
kernel--survey-proportion-stratified--clause--precision--half_width = à ±{ $half_width } près

# EN: within {error}% of its true value
kernel--survey-proportion-stratified--clause--precision--relative_error = à { $error }{"\u202F"}% près de sa vraie valeur

# EN: Levy and Lemeshow, 2008, §6.7
kernel--survey-proportion-stratified--clause--cite--unit = Levy et Lemeshow, 2008, §6.7

# EN: Yamane, 1967; PASS chapter 117
kernel--survey-proportion-stratified--clause--cite--exact = Yamane, 1967{"\u202F"}; PASS, chapitre 117

# EN: A stratified random sample of {n} unit{n||s}{recruited} across {strata} {strata|stratum|strata}, {allocation}, estimates the overall proportion {precision} with {level}% confidence ({cite}).
kernel--survey-proportion-stratified--sentence = Un échantillon aléatoire stratifié de { $n } { $n ->
        [one] unité
       *[other] unités
    }{ $recruited } sur { $strata } { $strata ->
        [one] strate
       *[other] strates
    }, { $allocation }, estime la proportion globale { $precision } avec une confiance de { $level }{"\u202F"}% ({ $cite }).
