## kernel.means-multisite: two means randomised within sites and analysed with site as a random effect: its description, schema, refusals, derived rows and sentence.

# EN: Two means in a multisite trial, site as a random effect
kernel--means-multisite--title = Deux moyennes dans un essai multicentrique, centre en effet aléatoire

# EN: Compares two treatments randomised within each of several sites, analysed with site as a random effect. Adjusting for site removes the between-site share of the variance, so the design effect is 1 − ρ and the number of sites does not enter the power.
kernel--means-multisite--summary = Compare deux traitements randomisés au sein de chacun de plusieurs centres, l’analyse traitant le centre comme un effet aléatoire. L’ajustement sur le centre retire la part de variance entre centres, de sorte que l’effet de plan vaut 1 − ρ et que le nombre de centres n’entre pas dans la puissance.

# EN: multicentre | multicenter | multi-site | multiclinic | centre effect | center effect | intraclass correlation | ICC | stratified by site | mixed model
kernel--means-multisite--synonyms = multicentrique | multicentre | multi-sites | multi-cliniques | effet centre | effet du centre | corrélation intraclasse | CCI | stratifié sur le centre | modèle mixte

# EN: Standard deviation of the outcome
kernel--means-multisite--param--sd--label = Écart-type du critère

# EN: The total standard deviation of the outcome across all sites and participants — the between-site and the within-site variation together. The ICC says what share of it is between sites.
kernel--means-multisite--param--sd--help = L’écart-type total du critère sur l’ensemble des centres et des participants — variabilité entre centres et intra-centre réunies. Le CCI indique quelle part en revient aux différences entre centres.

# EN: Intraclass correlation of site (ρ)
kernel--means-multisite--param--icc--label = Corrélation intraclasse du centre (ρ)

# EN: The share of the outcome's variance that lies between sites, σ_C²/(σ_C² + σ_ε²). Adjusting for site removes it, so a higher ρ makes the trial smaller, not larger. Zero makes this the ordinary two-sample comparison.
kernel--means-multisite--param--icc--help = La part de la variance du critère due aux différences entre centres, σ_C²/(σ_C² + σ_ε²). L’ajustement sur le centre la retire, si bien qu’un ρ plus élevé réduit l’effectif de l’essai au lieu de l’augmenter. Zéro ramène à la comparaison ordinaire de deux échantillons.

# EN: site ICCs for clinical outcomes are usually a few percent
kernel--means-multisite--param--icc--typical = les CCI de centre des critères cliniques sont en général de quelques pour cent

# EN: Difference to detect
kernel--means-multisite--param--difference--label = Différence à détecter

# EN: The anticipated true difference between the treatment means (treatment minus control; positive favours treatment), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-multisite--param--difference--help = La vraie différence attendue entre les moyennes des traitements (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference (Vuvez's d)
kernel--means-multisite--param--standardised_difference--label = Différence standardisée (d de Vuvez)

# EN: The difference in units of the total standard deviation. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--means-multisite--param--standardised_difference--help = La différence en unités de l’écart-type total. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: Control-group mean
kernel--means-multisite--param--mean_control--label = Moyenne du groupe contrôle

# EN: The anticipated mean of the outcome in the control group.
kernel--means-multisite--param--mean_control--help = La moyenne attendue du critère dans le groupe contrôle.

# EN: Treatment-group mean
kernel--means-multisite--param--mean_treatment--label = Moyenne du groupe traité

# EN: The anticipated mean of the outcome in the treatment group.
kernel--means-multisite--param--mean_treatment--help = La moyenne attendue du critère dans le groupe traité.

# EN: Effect size
kernel--means-multisite--group--effect--label = Taille de l’effet

# EN: The difference the study should be able to detect, expressed whichever way is most natural.
kernel--means-multisite--group--effect--help = La différence que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-multisite--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--means-multisite--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--means-multisite--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d on the total SD; useful when only a standardised effect is published.
kernel--means-multisite--group--effect--variant--standardised--help = Le d de Vuvez rapporté à l’écart-type total{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Two group means
kernel--means-multisite--group--effect--variant--means--label = Moyennes des deux groupes

# EN: Enter both anticipated means; the difference is derived.
kernel--means-multisite--group--effect--variant--means--help = Saisir les deux moyennes attendues{"\u202F"}; la différence en est déduite.

# EN: Participants per arm, over all sites (control arm when allocation is unequal)
kernel--means-multisite--axis--participants_per_arm--label = Participants par bras, tous centres confondus (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-multisite--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est défini pour cette méthode, mais aucune source disponible n’en donne d’exemple chiffré{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-multisite--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-multisite--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the intraclass correlation must be at least 0 and below 1
kernel--means-multisite--refusal--icc = la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1

# EN: at least one participant per arm is required
kernel--means-multisite--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: Design effect of adjusting for site, 1 − ρ
kernel--means-multisite--derived--design_effect = Effet de plan de l’ajustement sur le centre, 1 − ρ

# EN: Within-site standard deviation, σ√(1 − ρ)
kernel--means-multisite--derived--sd_within_site = Écart-type intra-centre, σ√(1 − ρ)

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--means-multisite--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed, over all sites
kernel--means-multisite--derived--participants_total = Total des participants analysés, tous centres confondus

# EN: {n} participant{n||s} on the control arm{recruited} and {treatment} on the treatment arm ({total} in all)
kernel--means-multisite--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--means-multisite--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN:  ({r} recruited after dropout inflation)
kernel--means-multisite--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A multisite design with participants randomised within each site requires {arms} to detect a difference of {delta} in means (total SD {sd}, site intraclass correlation {icc}, design effect {design_effect}) with {power}% power at a {sided} significance level of {alpha}, by a mixed-model comparison adjusted for site as a random effect, whose variance the adjustment removes; the number of sites does not enter.
kernel--means-multisite--sentence = Un plan multicentrique où les participants sont randomisés au sein de chaque centre requiert { $arms } pour détecter une différence de moyennes de { $delta } (écart-type total { $sd }, corrélation intraclasse du centre { $icc }, effet de plan { $design_effect }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par une comparaison en modèle mixte ajustée sur le centre en effet aléatoire, dont l’ajustement retire la variance{"\u202F"}; le nombre de centres n’intervient pas.
