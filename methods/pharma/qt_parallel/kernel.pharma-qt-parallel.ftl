## kernel.pharma-qt-parallel: a parallel-group QT/QTc study with replicate ECG recordings: its description, schema, refusal, derived rows, clauses and sentence.

# EN: QT/QTc study with recording replicates — parallel groups
kernel--pharma-qt-parallel--title = Étude QT/QTc avec enregistrements répétés — groupes parallèles

# EN: Compares two groups on the mean QT (or QTc) interval…
kernel--pharma-qt-parallel--summary = Compare deux groupes sur l’intervalle QT (ou QTc) moyen à un temps de mesure lorsque l’ECG de chaque sujet est enregistré plusieurs fois et que les répétitions sont moyennées{"\u202F"}: le modèle à sujet aléatoire de Ruda, où les répétitions n’économisent des sujets que dans la mesure où elles ne sont pas corrélées.

# EN: QT | QTc | QT interval | QT prolongation | thorough QT | TQT | ECG replicates | replicate ECGs | cardiac safety | ICH E14
kernel--pharma-qt-parallel--synonyms = QT | QTc | intervalle QT | allongement du QT | étude QT approfondie | TQT | répétitions d’ECG | ECG répétés | sécurité cardiaque | ICH E14

# EN: Recording replicates per time point (K)
kernel--pharma-qt-parallel--param--replicates--label = Répétitions d’enregistrement par temps de mesure (K)

# EN: How many ECGs are recorded for each subject at the time point…
kernel--pharma-qt-parallel--param--replicates--help = Le nombre d’ECG enregistrés pour chaque sujet au temps de mesure, à quelques minutes de l’heure nominale{"\u202F"}; l’intervalle QT du sujet est leur moyenne. Une seule répétition correspond à l’enregistrement unique habituel.

# EN: Malik and Camm recommend three to five replicate ECGs at each time point, as Ruda cites them
kernel--pharma-qt-parallel--param--replicates--typical = Malik et Camm recommandent trois à cinq ECG répétés à chaque temps de mesure, tels que Ruda les cite

# EN: K (recording replicates)
kernel--pharma-qt-parallel--param--replicates--expert = K (répétitions d’enregistrement)

# EN: Correlation between replicates of one subject (ρ)
kernel--pharma-qt-parallel--param--replicate_correlation--label = Corrélation entre les répétitions d’un même sujet (ρ)

# EN: The correlation between two recordings of the same subject at the same time point…
kernel--pharma-qt-parallel--param--replicate_correlation--help = La corrélation entre deux enregistrements d’un même sujet au même temps de mesure{"\u202F"}: la part intersujet de la variance d’un enregistrement unique, σ_s²/(σ_s² + σ_e²). Proches de 0, les répétitions sont presque indépendantes et K d’entre elles valent presque K sujets{"\u202F"}; proches de 1, les répétitions apportent peu. Ruda s’attend en pratique à une valeur proche de 1.

# EN: Ruda: in practice ρ is expected to be close to 1; his tables run from 0.2 to 1
kernel--pharma-qt-parallel--param--replicate_correlation--typical = Ruda{"\u202F"}: en pratique, ρ devrait être proche de 1{"\u202F"}; ses tables vont de 0,2 à 1

# EN: ρ (between-subject share of variance)
kernel--pharma-qt-parallel--param--replicate_correlation--expert = ρ (part intersujet de la variance)

# EN: Difference in mean QT interval
kernel--pharma-qt-parallel--param--difference--label = Différence d’intervalle QT moyen

# EN: The difference between the two treatments' mean QT (or QTc) interval to detect…
kernel--pharma-qt-parallel--param--difference--help = La différence d’intervalle QT (ou QTc) moyen entre les deux traitements à détecter, dans les unités de l’intervalle (millisecondes). Sous un cadre à marge, c’est la vraie différence supposée.

# EN: d (difference in means)
kernel--pharma-qt-parallel--param--difference--expert = d (différence des moyennes)

# EN: Standardised difference (δ = d/σ)
kernel--pharma-qt-parallel--param--standardised_difference--label = Différence standardisée (δ = d/σ)

# EN: The difference in units of the standard deviation of a single recording…
kernel--pharma-qt-parallel--param--standardised_difference--help = La différence en unités d’écart-type d’un enregistrement unique — la taille d’effet relative δ de Ruda, dans laquelle ses tables sont écrites.

# EN: δ = d/σ
kernel--pharma-qt-parallel--param--standardised_difference--expert = δ = d/σ

# EN: SD of a single recording (σ)
kernel--pharma-qt-parallel--param--sd_recording--label = Écart-type d’un enregistrement unique (σ)

# EN: The standard deviation of one QT recording across subjects…
kernel--pharma-qt-parallel--param--sd_recording--help = L’écart-type d’un enregistrement QT entre sujets, σ = √(σ_s² + σ_e²){"\u202F"}: les variances intersujet et d’enregistrement (intrasujet) réunies. Avec l’effet standardisé, il ne sert qu’à convertir δ en millisecondes.

# EN: σ (SD of one recording)
kernel--pharma-qt-parallel--param--sd_recording--expert = σ (écart-type d’un enregistrement)

# EN: Effect size
kernel--pharma-qt-parallel--group--effect--label = Taille d’effet

# EN: The difference in mean QT interval to detect, in milliseconds or in standard deviations of one recording.
kernel--pharma-qt-parallel--group--effect--help = La différence d’intervalle QT moyen à détecter, en millisecondes ou en écarts-types d’un enregistrement.

# EN: Difference in milliseconds
kernel--pharma-qt-parallel--group--effect--variant--difference--label = Différence en millisecondes

# EN: The clinical quantity, in the interval's units.
kernel--pharma-qt-parallel--group--effect--variant--difference--help = La grandeur clinique, dans les unités de l’intervalle.

# EN: Standardised difference
kernel--pharma-qt-parallel--group--effect--variant--standardised--label = Différence standardisée

# EN: δ = d/σ, as Ruda's tables are written; a margin is then entered in the same standard deviations.
kernel--pharma-qt-parallel--group--effect--variant--standardised--help = δ = d/σ, comme sont écrites les tables de Ruda{"\u202F"}; une marge se saisit alors dans les mêmes écarts-types.

# EN: Margin, in standard deviations of one recording
kernel--pharma-qt-parallel--group--effect--variant--standardised--margin = Marge, en écarts-types d’un enregistrement

# EN: Ruda's §20.1 sizes this design for power only…
kernel--pharma-qt-parallel--target--precision--reason = Le §20.1 de Ruda ne dimensionne ce plan que pour la puissance, et aucune source disponible ne traite d’exemple de la largeur de son intervalle de confiance{"\u202F"}: l’objectif de précision n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; no source on disk states one for a QT study, so the assurance modifier is not admitted.
kernel--pharma-qt-parallel--target--assurance--reason = L’assurance requiert une distribution a priori sur l’effet{"\u202F"}; aucune source disponible n’en énonce pour une étude QT, de sorte que le modificateur d’assurance n’est pas admis.

# EN: The design has no time axis…
kernel--pharma-qt-parallel--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: le temps de mesure et ses répétitions sont fixés par le protocole, de sorte que le temps calendaire n’intervient pas dans la puissance.

# EN: Subjects per group (control group when allocation is unequal)
kernel--pharma-qt-parallel--axis--participants_per_arm--label = Sujets par groupe (groupe contrôle si la répartition est inégale)

# EN: at least one subject per group is required
kernel--pharma-qt-parallel--refusal--participants_per_arm = il faut au moins un sujet par groupe

# EN: Treatment-group subjects (implied by the allocation ratio)
kernel--pharma-qt-parallel--derived--participants_treatment = Sujets du groupe traité (déduits du rapport de répartition)

# EN: Total subjects analysed
kernel--pharma-qt-parallel--derived--participants_total = Nombre total de sujets analysés

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-qt-parallel--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} subject{n||s} in the control group{recruited} and {treatment} in the treatment group ({total} in all)
kernel--pharma-qt-parallel--clause--arms--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } dans le groupe contrôle{ $recruited } et { $treatment } dans le groupe traité ({ $total } au total)

# EN: {n} subject{n||s} per group{recruited}
kernel--pharma-qt-parallel--clause--arms--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par groupe{ $recruited }

# EN: A parallel-group QT/QTc study averaging {k} replicate ECG recordings per subject …
kernel--pharma-qt-parallel--sentence = Une étude QT/QTc en groupes parallèles moyennant { $k } enregistrements ECG répétés par sujet au temps de mesure requiert { $arms } pour détecter { $effect } (écart-type d’un enregistrement unique { $sd }, corrélation { $rho } entre les répétitions d’un sujet, de sorte que l’enregistrement moyen d’un sujet a { $factor } fois la variance d’un enregistrement unique) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par l’approximation normale du test de Ruda, Vodi, Vazu et Zodovazozo pour les enregistrements répétés (2017, §20.1).
