## kernel.survey-mean-simple-random: a mean or a total from a simple random sample, sized to a half-width or a relative error: its description, schema, refusals, derived rows and sentence.

# EN: Survey: a mean or total from a simple random sample
kernel--survey-mean-simple-random--title = Enquête{"\u202F"}: une moyenne ou un total sur un échantillon aléatoire simple

# EN: Sizes a simple random sample drawn from a finite population to estimate a mean — or a total, whose relative error is the mean's — to within a stated margin of error or relative error, with the finite-population correction when the population's size is known.
kernel--survey-mean-simple-random--summary = Calcule la taille d’un échantillon aléatoire simple tiré d’une population finie pour estimer une moyenne — ou un total, dont l’erreur relative est celle de la moyenne — avec une marge d’erreur ou une erreur relative donnée, en appliquant la correction de population finie lorsque la taille de la population est connue.

# EN: survey mean | estimate a mean | estimate a total | finite population correction | simple random sampling | margin of error | Levy and Lemeshow
kernel--survey-mean-simple-random--synonyms = moyenne d’enquête | estimer une moyenne | estimer un total | correction de population finie | sondage aléatoire simple | marge d’erreur | Levy et Lemeshow

# EN: Standard deviation of the variable (σ)
kernel--survey-mean-simple-random--param--sd--label = Écart-type de la variable (σ)

# EN: The spread of the measurement across the population's units — from a pilot or a previous survey. With a relative error, only its ratio to the mean matters: Levy & Lemeshow's relative variance V² is (σ / mean)².
kernel--survey-mean-simple-random--param--sd--help = La dispersion de la mesure entre les unités de la population — tirée d’une étude pilote ou d’une enquête antérieure. Avec une erreur relative, seul son rapport à la moyenne compte{"\u202F"}: la variance relative V² de Levy et Lemeshow vaut (σ / moyenne)².

# EN: Population size (N)
kernel--survey-mean-simple-random--param--population_size--label = Taille de la population (N)

# EN: The number of units the sample is drawn from — the pharmacies of a state, the households of a district. Leave blank for a population so large that the sample is a negligible share of it.
kernel--survey-mean-simple-random--param--population_size--help = Le nombre d’unités dans lesquelles l’échantillon est tiré — les pharmacies d’un État, les ménages d’un district. Laisser vide pour une population si grande que l’échantillon n’en représente qu’une part négligeable.

# EN: Finite-population correction
kernel--survey-mean-simple-random--param--finite_population_correction--label = Correction de population finie

# EN: How the sample's share of a finite population shrinks the variance. The two sources on disk differ in one convention, and each reproduces under its own. Ignored when the population is left blank.
kernel--survey-mean-simple-random--param--finite_population_correction--help = La manière dont la part de la population finie prise dans l’échantillon réduit la variance. Les deux sources disponibles diffèrent sur une convention, et chacune se reproduit sous la sienne. Sans effet lorsque la population est laissée vide.

# EN: (N − n)/(N − 1): the variance is the population's
kernel--survey-mean-simple-random--param--finite_population_correction--option--n_minus_one--label = (N − n)/(N − 1){"\u202F"}: la variance est celle de la population

# EN: P(1 − P), or the variance entered, is the population variance with divisor N, and (N − n)/(N − 1) makes the correction exact — Levy & Lemeshow's Box 3.5, and Yamane's stratified proportion as PASS 117 prints it.
kernel--survey-mean-simple-random--param--finite_population_correction--option--n_minus_one--help = P(1 − P), ou la variance saisie, est la variance de la population de diviseur N, et (N − n)/(N − 1) rend la correction exacte — encadré 3.5 de Levy et Lemeshow, et proportion stratifiée de Yamane telle que l’imprime le chapitre 117 de PASS.

# EN: 1 − n/N on the variance as entered
kernel--survey-mean-simple-random--param--finite_population_correction--option--n--label = 1 − n/N sur la variance telle que saisie

# EN: P(1 − P), or the variance entered, is taken as the divisor-(N − 1) variance S² and corrected by 1 − n/N — Machin et al. 2009 and PASS 116 for a proportion, PASS 118 for a stratified mean, and Levy & Lemeshow's stratified relations (6.22)–(6.26), which assume reasonably large strata.
kernel--survey-mean-simple-random--param--finite_population_correction--option--n--help = P(1 − P), ou la variance saisie, est prise pour la variance S² de diviseur N − 1 et corrigée par 1 − n/N — Machin et al. 2009 et le chapitre 116 de PASS pour une proportion, le chapitre 118 de PASS pour une moyenne stratifiée, et les relations stratifiées (6.22)–(6.26) de Levy et Lemeshow, qui supposent des strates assez grandes.

# EN: Half-width of the interval (d)
kernel--survey-mean-simple-random--param--half_width_target--label = Demi-largeur de l’intervalle (d)

# EN: How far the confidence interval may reach on either side of the estimated mean, in the variable's own units. PASS's D.
kernel--survey-mean-simple-random--param--half_width_target--help = Jusqu’où l’intervalle de confiance peut s’étendre de part et d’autre de la moyenne estimée, dans l’unité de la variable. Le D de PASS.

# EN: Relative error (ε)
kernel--survey-mean-simple-random--param--relative_error--label = Erreur relative (ε)

# EN: The fraction of the true mean the estimate is to be within, with the confidence stated: 0.10 asks for an estimate within 10% of the true value. Levy & Lemeshow's ε; their "virtual certainty" is a confidence of 0.9973 (z = 3).
kernel--survey-mean-simple-random--param--relative_error--help = La fraction de la vraie moyenne dont l’estimation doit s’écarter au plus, avec la confiance indiquée{"\u202F"}: 0,10 demande une estimation à 10{"\u202F"}% près de la vraie valeur. L’ε de Levy et Lemeshow{"\u202F"}; leur «{"\u202F"}quasi-certitude{"\u202F"}» correspond à une confiance de 0,9973 (z = 3).

# EN: Anticipated mean (X̄)
kernel--survey-mean-simple-random--param--mean_anticipated--label = Moyenne attendue (X̄)

# EN: The mean the survey expects to find; the relative error is a fraction of it.
kernel--survey-mean-simple-random--param--mean_anticipated--help = La moyenne que l’enquête s’attend à trouver{"\u202F"}; l’erreur relative en est une fraction.

# EN: Precision required
kernel--survey-mean-simple-random--group--precision--label = Précision requise

# EN: How close the estimate must be to the true mean: as the confidence interval's half-width, or as a relative error — a fraction of the true value.
kernel--survey-mean-simple-random--group--precision--help = À quel point l’estimation doit être proche de la vraie moyenne{"\u202F"}: sous forme de demi-largeur de l’intervalle de confiance, ou d’erreur relative — une fraction de la vraie valeur.

# EN: Half-width (margin of error)
kernel--survey-mean-simple-random--group--precision--variant--half_width--label = Demi-largeur (marge d’erreur)

# EN: d: the estimate ± d is the confidence interval (PASS's form).
kernel--survey-mean-simple-random--group--precision--variant--half_width--help = d{"\u202F"}: l’estimation ± d forme l’intervalle de confiance (forme de PASS).

# EN: Relative error
kernel--survey-mean-simple-random--group--precision--variant--relative_error--label = Erreur relative

# EN: ε: the estimate is within ε times the true value (Levy & Lemeshow's form).
kernel--survey-mean-simple-random--group--precision--variant--relative_error--help = ε{"\u202F"}: l’estimation s’écarte au plus de ε fois la vraie valeur (forme de Levy et Lemeshow).

# EN: Units sampled
kernel--survey-mean-simple-random--axis--sample_size--label = Unités échantillonnées

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-simple-random--target--sample_size--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-simple-random--target--power--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a mean and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--survey-mean-simple-random--target--detectable_effect--reason = Ce plan estime une moyenne et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--survey-mean-simple-random--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--survey-mean-simple-random--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a mean
kernel--survey-mean-simple-random--refusal--power--what = une moyenne

# EN: the standard deviation must be positive
kernel--survey-mean-simple-random--refusal--sd = l’écart-type doit être strictement positif

# EN: a finite population holds at least two units; leave the field blank for an infinite one
kernel--survey-mean-simple-random--refusal--population_size = une population finie compte au moins deux unités{"\u202F"}; laisser le champ vide pour une population infinie

# EN: a sample holds at least one unit
kernel--survey-mean-simple-random--refusal--sample_size = un échantillon compte au moins une unité

# EN: a relative error is a fraction of the mean, which must be positive
kernel--survey-mean-simple-random--refusal--mean_anticipated = une erreur relative est une fraction de la moyenne, qui doit être strictement positive

# EN: Relative variance of the variable (V² = σ² / X̄²)
kernel--survey-mean-simple-random--derived--relative_variance = Variance relative de la variable (V² = σ² / X̄²)

# EN: Sampling fraction (n / N)
kernel--survey-mean-simple-random--derived--sampling_fraction = Taux de sondage (n / N)

# EN: Size without the finite-population correction (z²σ²/d²)
kernel--survey-mean-simple-random--derived--infinite_population_size = Effectif sans la correction de population finie (z²σ²/d²)

# EN:  ({r} to be approached, allowing for nonresponse)
kernel--survey-mean-simple-random--clause--recruited = {" "}({ $r } à solliciter, compte tenu de la non-réponse)

# EN:  from a population of {population}
kernel--survey-mean-simple-random--clause--from = {" "}tiré d’une population de { $population }

# EN: to within ±{half_width}
kernel--survey-mean-simple-random--clause--precision--half_width = à ±{ $half_width } près

# EN: within {error}% of its true value (anticipated at {mean})
kernel--survey-mean-simple-random--clause--precision--relative_error = à { $error }{"\u202F"}% près de sa vraie valeur (attendue à { $mean })

# EN: Levy and Lemeshow, 2008, Box 3.5, relation 3.15
kernel--survey-mean-simple-random--clause--cite--exact = Levy et Lemeshow, 2008, encadré 3.5, relation 3.15

# EN: Levy and Lemeshow, 2008, Box 3.5; PASS chapter 420
kernel--survey-mean-simple-random--clause--cite--unit = Levy et Lemeshow, 2008, encadré 3.5{"\u202F"}; PASS, chapitre 420

# EN: A simple random sample of {n} unit{n||s}{recruited}{from} estimates a mean, with a standard deviation of {sd}, {precision} with {level}% confidence ({cite}).
kernel--survey-mean-simple-random--sentence = Un échantillon aléatoire simple de { $n } { $n ->
        [one] unité
       *[other] unités
    }{ $recruited }{ $from } estime une moyenne, d’écart-type { $sd }, { $precision } avec une confiance de { $level }{"\u202F"}% ({ $cite }).
