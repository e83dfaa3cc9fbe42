## kernel.survey-proportion-simple-random: a proportion from a simple random sample, sized to a half-width or a relative error: its description, schema, refusals, derived rows and sentence.

# EN: Survey: a proportion from a simple random sample
kernel--survey-proportion-simple-random--title = Enquête{"\u202F"}: une proportion sur un échantillon aléatoire simple

# EN: Sizes a simple random sample drawn from a finite population — records, households, patients — to estimate a proportion such as a prevalence to within a stated margin of error or relative error, with the finite-population correction when the population's size is known.
kernel--survey-proportion-simple-random--summary = Calcule la taille d’un échantillon aléatoire simple tiré d’une population finie — dossiers, ménages, patients — pour estimer une proportion telle qu’une prévalence avec une marge d’erreur ou une erreur relative donnée, en appliquant la correction de population finie lorsque la taille de la population est connue.

# EN: prevalence survey | estimate a prevalence | finite population correction | FPC | simple random sampling | margin of error | Levy and Lemeshow | survey sample size
kernel--survey-proportion-simple-random--synonyms = enquête de prévalence | estimer une prévalence | correction de population finie | CPF | sondage aléatoire simple | marge d’erreur | Levy et Lemeshow | taille d’échantillon d’enquête

# EN: Anticipated proportion (P)
kernel--survey-proportion-simple-random--param--p_anticipated--label = Proportion attendue (P)

# EN: The proportion — a prevalence, a share of records meeting a standard — the survey expects to find. From a previous survey or a pilot; 0.5 is the conservative value when nothing is known, since it maximises P(1 − P).
kernel--survey-proportion-simple-random--param--p_anticipated--help = La proportion — une prévalence, la part des dossiers conformes à une norme — que l’enquête s’attend à trouver. Tirée d’une enquête antérieure ou d’une étude pilote{"\u202F"}; 0,5 est la valeur prudente quand rien n’est connu, car elle maximise P(1 − P).

# EN: Population size (N)
kernel--survey-proportion-simple-random--param--population_size--label = Taille de la population (N)

# EN: The number of units the sample is drawn from — the records of a year, the households of a district. Leave blank for a population so large that the sample is a negligible share of it.
kernel--survey-proportion-simple-random--param--population_size--help = Le nombre d’unités dans lesquelles l’échantillon est tiré — les dossiers d’une année, les ménages d’un district. Laisser vide pour une population si grande que l’échantillon n’en représente qu’une part négligeable.

# EN: Finite-population correction
kernel--survey-proportion-simple-random--param--finite_population_correction--label = Correction de population finie

# EN: How the sample's share of a finite population shrinks the variance. The two sources on disk differ in one convention, and each reproduces under its own. Ignored when the population is left blank.
kernel--survey-proportion-simple-random--param--finite_population_correction--help = La manière dont la part de la population finie prise dans l’échantillon réduit la variance. Les deux sources disponibles diffèrent sur une convention, et chacune se reproduit sous la sienne. Sans effet lorsque la population est laissée vide.

# EN: (N − n)/(N − 1): the variance is the population's
kernel--survey-proportion-simple-random--param--finite_population_correction--option--n_minus_one--label = (N − n)/(N − 1){"\u202F"}: la variance est celle de la population

# EN: P(1 − P), or the variance entered, is the population variance with divisor N, and (N − n)/(N − 1) makes the correction exact — Levy & Lemeshow's Box 3.5, and Yamane's stratified proportion as PASS 117 prints it.
kernel--survey-proportion-simple-random--param--finite_population_correction--option--n_minus_one--help = P(1 − P), ou la variance saisie, est la variance de la population de diviseur N, et (N − n)/(N − 1) rend la correction exacte — encadré 3.5 de Levy et Lemeshow, et proportion stratifiée de Yamane telle que l’imprime le chapitre 117 de PASS.

# EN: 1 − n/N on the variance as entered
kernel--survey-proportion-simple-random--param--finite_population_correction--option--n--label = 1 − n/N sur la variance telle que saisie

# EN: P(1 − P), or the variance entered, is taken as the divisor-(N − 1) variance S² and corrected by 1 − n/N — Machin et al. 2009 and PASS 116 for a proportion, PASS 118 for a stratified mean, and Levy & Lemeshow's stratified relations (6.22)–(6.26), which assume reasonably large strata.
kernel--survey-proportion-simple-random--param--finite_population_correction--option--n--help = P(1 − P), ou la variance saisie, est prise pour la variance S² de diviseur N − 1 et corrigée par 1 − n/N — Machin et al. 2009 et le chapitre 116 de PASS pour une proportion, le chapitre 118 de PASS pour une moyenne stratifiée, et les relations stratifiées (6.22)–(6.26) de Levy et Lemeshow, qui supposent des strates assez grandes.

# EN: Half-width of the interval (d)
kernel--survey-proportion-simple-random--param--half_width_target--label = Demi-largeur de l’intervalle (d)

# EN: How far the confidence interval may reach on either side of the estimate, as a proportion: 0.05 is ±5 percentage points. PASS's d.
kernel--survey-proportion-simple-random--param--half_width_target--help = Jusqu’où l’intervalle de confiance peut s’étendre de part et d’autre de l’estimation, en proportion{"\u202F"}: 0,05 correspond à ±5 points de pourcentage. Le d de PASS.

# EN: Relative error (ε)
kernel--survey-proportion-simple-random--param--relative_error--label = Erreur relative (ε)

# EN: The fraction of the true proportion the estimate is to be within, with the confidence stated: 0.10 asks for an estimate within 10% of the true value. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-proportion-simple-random--param--relative_error--help = La fraction de la vraie proportion dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 demande une estimation à 10{"\u202F"}% près de la vraie valeur. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Precision required
kernel--survey-proportion-simple-random--group--precision--label = Précision requise

# EN: How close the estimate must be to the true proportion: as the confidence interval's half-width, or as a relative error — a fraction of the true value.
kernel--survey-proportion-simple-random--group--precision--help = À quel point l’estimation doit être proche de la vraie proportion{"\u202F"}: sous forme de demi-largeur de l’intervalle de confiance, ou d’erreur relative — une fraction de la vraie valeur.

# EN: Half-width (margin of error)
kernel--survey-proportion-simple-random--group--precision--variant--half_width--label = Demi-largeur (marge d’erreur)

# EN: d: the estimate ± d is the confidence interval (PASS's form).
kernel--survey-proportion-simple-random--group--precision--variant--half_width--help = d{"\u202F"}: l’estimation ± d forme l’intervalle de confiance (forme de PASS).

# EN: Relative error
kernel--survey-proportion-simple-random--group--precision--variant--relative_error--label = Erreur relative

# EN: ε: the estimate is within ε times the true value (Levy & Lemeshow's form).
kernel--survey-proportion-simple-random--group--precision--variant--relative_error--help = ε{"\u202F"}: l’estimation s’écarte au plus de ε fois la vraie valeur (forme de Levy et Lemeshow).

# EN: Units sampled
kernel--survey-proportion-simple-random--axis--sample_size--label = Unités échantillonnées

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-simple-random--target--sample_size--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-simple-random--target--power--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a proportion and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-proportion-simple-random--target--detectable_effect--reason = Ce plan estime une proportion et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-proportion-simple-random--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-proportion-simple-random--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a proportion
kernel--survey-proportion-simple-random--refusal--power--what = une proportion

# EN: the anticipated proportion must lie strictly between 0 and 1
kernel--survey-proportion-simple-random--refusal--p_anticipated = la proportion attendue doit être strictement comprise entre 0 et 1

# EN: a finite population holds at least two units; leave the field blank for an infinite one
kernel--survey-proportion-simple-random--refusal--population_size = une population finie compte au moins deux unités{"\u202F"}; laisser le champ vide pour une population infinie

# EN: a sample holds at least one unit
kernel--survey-proportion-simple-random--refusal--sample_size = un échantillon compte au moins une unité

# EN: Relative error at this size (half-width ÷ P)
kernel--survey-proportion-simple-random--derived--relative_error_at_size = Erreur relative à cet effectif (demi-largeur ÷ P)

# EN: Sampling fraction (n / N)
kernel--survey-proportion-simple-random--derived--sampling_fraction = Taux de sondage (n / N)

# EN: Size without the finite-population correction (z²P(1 − P)/d²)
kernel--survey-proportion-simple-random--derived--infinite_population_size = Effectif sans la correction de population finie (z²P(1 − P)/d²)

# EN:  ({r} to be approached, allowing for nonresponse)
kernel--survey-proportion-simple-random--clause--recruited = {" "}({ $r } à solliciter, compte tenu de la non-réponse)

# EN:  from a population of {population}
kernel--survey-proportion-simple-random--clause--from = {" "}tiré d’une population de { $population }

# EN: to within ±{half_width}
kernel--survey-proportion-simple-random--clause--precision--half_width = à ±{ $half_width } près

# EN: within {error}% of its true value
kernel--survey-proportion-simple-random--clause--precision--relative_error = à { $error }{"\u202F"}% près de sa vraie valeur

# EN: Levy and Lemeshow, 2008, Box 3.5
kernel--survey-proportion-simple-random--clause--cite--infinite = Levy et Lemeshow, 2008, encadré 3.5

# EN: Machin et al., 2009; PASS chapter 116
kernel--survey-proportion-simple-random--clause--cite--unit = Machin et al., 2009{"\u202F"}; PASS, chapitre 116

# EN: Levy and Lemeshow, 2008, Box 3.5, relation 3.16
kernel--survey-proportion-simple-random--clause--cite--exact = Levy et Lemeshow, 2008, encadré 3.5, relation 3.16

# EN: A simple random sample of {n} unit{n||s}{recruited}{from} estimates a proportion anticipated at {proportion} {precision} with {level}% confidence ({cite}).
kernel--survey-proportion-simple-random--sentence = Un échantillon aléatoire simple de { $n } { $n ->
        [one] unité
       *[other] unités
    }{ $recruited }{ $from } estime une proportion attendue à { $proportion } { $precision } avec une confiance de { $level }{"\u202F"}% ({ $cite }).
