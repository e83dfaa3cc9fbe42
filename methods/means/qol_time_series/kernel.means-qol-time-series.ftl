## kernel.means-qol-time-series: two groups compared on a score averaged over autocorrelated visits: its description, schema, refusals, derived rows and sentence.

# EN: Quality-of-life scale averaged over visits (AR(1) time series)
kernel--means-qol-time-series--title = Score de qualité de vie moyenné sur les visites (série temporelle AR(1))

# EN: Compares two groups on the mean of each subject's average score over several visits, the visits autocorrelated as a first-order autoregression. Ruda and Ki's model for a multi-item quality-of-life instrument administered repeatedly, and for any time-correlated outcome averaged per subject.
kernel--means-qol-time-series--summary = Compare deux groupes sur la moyenne du score moyen de chaque sujet sur plusieurs visites, les visites étant autocorrélées selon un processus autorégressif d’ordre un. Le modèle de Ruda et Ki pour un questionnaire de qualité de vie à plusieurs items administré de façon répétée, et pour tout critère corrélé dans le temps moyenné par sujet.

# EN: quality of life | QOL | QoL | patient-reported outcome | PRO | time series | autoregressive | AR(1) | autocorrelation | average over visits | 24-hour monitoring
kernel--means-qol-time-series--synonyms = qualité de vie | QdV | QOL | résultat rapporté par le patient | PRO | série temporelle | autorégressif | AR(1) | autocorrélation | moyenne sur les visites | surveillance sur 24 heures

# EN: Visits per subject (T)
kernel--means-qol-time-series--param--visits--label = Visites par sujet (T)

# EN: How many times the instrument is administered to each subject; the subject's score is the average over them. One visit makes this the ordinary two-sample comparison.
kernel--means-qol-time-series--param--visits--help = Le nombre d’administrations du questionnaire à chaque sujet{"\u202F"}; le score du sujet est leur moyenne. Avec une seule visite, on retrouve la comparaison ordinaire de deux échantillons.

# EN: Ruda's example administers the instrument at four visits
kernel--means-qol-time-series--param--visits--typical = l’exemple de Ruda administre le questionnaire à quatre visites

# EN: Autocorrelation between consecutive visits (ψ)
kernel--means-qol-time-series--param--autocorrelation--label = Autocorrélation entre visites consécutives (ψ)

# EN: The correlation between a subject's scores at successive visits under the first-order autoregression; the correlation at a lag of m visits is ψᵐ. Zero means independent visits. Ruda calls 0.5 moderate.
kernel--means-qol-time-series--param--autocorrelation--help = La corrélation entre les scores d’un sujet à deux visites successives sous le modèle autorégressif d’ordre un{"\u202F"}; à un décalage de m visites, la corrélation vaut ψᵐ. Zéro signifie des visites indépendantes. Ruda qualifie 0,5 de modérée.

# EN: consecutive administrations of the same instrument
kernel--means-qol-time-series--param--autocorrelation--typical = administrations consécutives du même questionnaire

# EN: Difference to detect
kernel--means-qol-time-series--param--difference--label = Différence à détecter

# EN: The meaningful difference between the two groups' mean average scores (treatment minus control; positive favours treatment), in the units of the instrument. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-qol-time-series--param--difference--help = La différence pertinente entre les scores moyens des deux groupes (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du questionnaire. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference (ε/√γ)
kernel--means-qol-time-series--param--standardised_difference--label = Différence standardisée (ε/√γ)

# EN: The difference in units of the standard deviation of a single visit's score. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--means-qol-time-series--param--standardised_difference--help = La différence en unités d’écart-type du score à une visite. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: Control-group mean score
kernel--means-qol-time-series--param--mean_control--label = Score moyen du groupe contrôle

# EN: The anticipated mean average score in the control group.
kernel--means-qol-time-series--param--mean_control--help = Le score moyen attendu dans le groupe contrôle.

# EN: Treatment-group mean score
kernel--means-qol-time-series--param--mean_treatment--label = Score moyen du groupe traité

# EN: The anticipated mean average score in the treatment group.
kernel--means-qol-time-series--param--mean_treatment--help = Le score moyen attendu dans le groupe traité.

# EN: SD of the score at one visit (√γ)
kernel--means-qol-time-series--param--sd_visit--label = Écart-type du score à une visite (√γ)

# EN: The standard deviation of a subject's average-of-items score at a single visit, the same in both groups.
kernel--means-qol-time-series--param--sd_visit--help = L’écart-type du score moyen des items d’un sujet à une visite, le même dans les deux groupes.

# EN: Variance of the score at one visit (γ)
kernel--means-qol-time-series--param--variance_visit--label = Variance du score à une visite (γ)

# EN: Ruda's γ — what his example enters (0.5 square units).
kernel--means-qol-time-series--param--variance_visit--help = Le γ de Ruda — ce que saisit son exemple (0,5 unité au carré).

# EN: Effect size
kernel--means-qol-time-series--group--effect--label = Taille de l’effet

# EN: The difference in mean average score the study should be able to detect, expressed whichever way is most natural.
kernel--means-qol-time-series--group--effect--help = La différence de score moyen que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-qol-time-series--group--effect--variant--difference--label = Différence brute

# EN: The difference in the instrument's units — the clinical quantity.
kernel--means-qol-time-series--group--effect--variant--difference--help = La différence dans les unités du questionnaire — la grandeur clinique.

# EN: Standardised difference
kernel--means-qol-time-series--group--effect--variant--standardised--label = Différence standardisée

# EN: ε/√γ; useful when only a standardised effect is published.
kernel--means-qol-time-series--group--effect--variant--standardised--help = ε/√γ{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Two group means
kernel--means-qol-time-series--group--effect--variant--means--label = Moyennes des deux groupes

# EN: Enter both anticipated means; the difference is derived.
kernel--means-qol-time-series--group--effect--variant--means--help = Saisir les deux moyennes attendues{"\u202F"}; la différence en est déduite.

# EN: Variability of one visit's score
kernel--means-qol-time-series--group--sd_visit--label = Variabilité du score à une visite

# EN: Entered as a standard deviation or, as Ruda does, as a variance.
kernel--means-qol-time-series--group--sd_visit--help = Saisie sous forme d’écart-type ou, comme le fait Ruda, de variance.

# EN: Standard deviation
kernel--means-qol-time-series--group--sd_visit--variant--sd--label = Écart-type

# EN: √γ, in the instrument's units.
kernel--means-qol-time-series--group--sd_visit--variant--sd--help = √γ, dans les unités du questionnaire.

# EN: Variance
kernel--means-qol-time-series--group--sd_visit--variant--variance--label = Variance

# EN: γ, in squared units — Ruda's parameterisation.
kernel--means-qol-time-series--group--sd_visit--variant--variance--help = γ, en unités au carré — la paramétrisation de Ruda.

# EN: Subjects per group (control group when allocation is unequal)
kernel--means-qol-time-series--axis--participants_per_arm--label = Sujets par groupe (groupe contrôle lorsque la répartition est déséquilibrée)

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-qol-time-series--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est défini pour cette méthode, mais aucune source disponible n’en donne d’exemple chiffré{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-qol-time-series--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the visit schedule is fixed by the protocol, so calendar time does not enter the power function.
kernel--means-qol-time-series--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: le calendrier des visites est fixé par le protocole, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: at least one visit is needed
kernel--means-qol-time-series--refusal--visits = il faut au moins une visite

# EN: the autoregression is stationary only for |ψ| < 1
kernel--means-qol-time-series--refusal--autocorrelation = le processus autorégressif n’est stationnaire que pour |ψ| < 1

# EN: at least one subject per group is required
kernel--means-qol-time-series--refusal--participants_per_group = il faut au moins un sujet par groupe

# EN: Inflation of the subject average's variance by the autocorrelation, 1 + 2Σ((T − t)/T)ψᵗ
kernel--means-qol-time-series--derived--autocorrelation_factor = Inflation de la variance de la moyenne d’un sujet due à l’autocorrélation, 1 + 2Σ((T − t)/T)ψᵗ

# EN: SD of one subject's average score over the visits
kernel--means-qol-time-series--derived--sd_subject_average = Écart-type du score moyen d’un sujet sur les visites

# EN: Treatment-group subjects (implied by the allocation ratio)
kernel--means-qol-time-series--derived--participants_treatment = Sujets du groupe traité (déduits du rapport de répartition)

# EN: Total subjects analysed
kernel--means-qol-time-series--derived--participants_total = Total des sujets analysés

# EN: {n} subject{n||s} in the control group{recruited} and {treatment} in the treatment group ({total} in all)
kernel--means-qol-time-series--clause--arms--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } dans le groupe contrôle{ $recruited } et { $treatment } dans le groupe traité ({ $total } au total)

# EN: {n} subject{n||s} per group{recruited}
kernel--means-qol-time-series--clause--arms--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par groupe{ $recruited }

# EN:  ({r} recruited after dropout inflation)
kernel--means-qol-time-series--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: variance of a single visit's score {variance}
kernel--means-qol-time-series--clause--spread--variance = variance du score à une visite { $variance }

# EN: SD of a single visit's score {sd}
kernel--means-qol-time-series--clause--spread--sd = écart-type du score à une visite { $sd }

# EN: A two-group design with the instrument administered at {visits} visit{visits||s} requires {arms} to detect a difference of {delta} in the mean average score ({spread}, autocorrelation {psi} between consecutive visits) with {power}% power at a {sided} significance level of {alpha}, under Ruda and Ki's first-order autoregressive model with a normal-approximation confidence interval for the difference in means.
kernel--means-qol-time-series--sentence = Un plan à deux groupes où le questionnaire est administré à { $visits } { $visits ->
        [one] visite
       *[other] visites
    } requiert { $arms } pour détecter une différence de { $delta } du score moyen ({ $spread }, autocorrélation { $psi } entre visites consécutives) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, sous le modèle autorégressif d’ordre un de Ruda et Ki, avec un intervalle de confiance de la différence des moyennes par l’approximation normale.
