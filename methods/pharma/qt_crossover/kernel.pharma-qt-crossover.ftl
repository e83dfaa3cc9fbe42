## kernel.pharma-qt-crossover: a two-period crossover QT/QTc study with replicate ECG recordings and a random period effect: its description, schema, refusals, ceiling, derived rows, clause and sentence.

# EN: QT/QTc study with recording replicates — two-sequence crossover
kernel--pharma-qt-crossover--title = Étude QT/QTc avec enregistrements répétés — essai croisé à deux séquences

# EN: Compares two treatments on the mean QT (or QTc) interval in a two-period, two-sequence crossover…
kernel--pharma-qt-crossover--summary = Compare deux traitements sur l’intervalle QT (ou QTc) moyen dans un essai croisé à deux périodes et deux séquences avec plusieurs enregistrements ECG par sujet au temps de mesure{"\u202F"}: le modèle de Ruda à effet période aléatoire, dont la variance ne se résorbe pas avec le nombre de sujets et plafonne la puissance.

# EN: QT | QTc | QT interval | QT prolongation | thorough QT | TQT | ECG replicates | replicate ECGs | cardiac safety | ICH E14 | period effect
kernel--pharma-qt-crossover--synonyms = QT | QTc | intervalle QT | allongement du QT | étude QT approfondie | TQT | répétitions d’ECG | ECG répétés | sécurité cardiaque | ICH E14 | effet période

# EN: Recording replicates per time point (K)
kernel--pharma-qt-crossover--param--replicates--label = Répétitions d’enregistrement par temps de mesure (K)

# EN: How many ECGs are recorded for each subject at the time point…
kernel--pharma-qt-crossover--param--replicates--help = Le nombre d’ECG enregistrés pour chaque sujet au temps de mesure, à quelques minutes de l’heure nominale{"\u202F"}; l’intervalle QT du sujet est leur moyenne. Une seule répétition correspond à l’enregistrement unique habituel.

# EN: Malik and Camm recommend three to five replicate ECGs at each time point, as Ruda cites them
kernel--pharma-qt-crossover--param--replicates--typical = Malik et Camm recommandent trois à cinq ECG répétés à chaque temps de mesure, tels que Ruda les cite

# EN: K (recording replicates)
kernel--pharma-qt-crossover--param--replicates--expert = K (répétitions d’enregistrement)

# EN: Correlation between replicates of one subject (ρ)
kernel--pharma-qt-crossover--param--replicate_correlation--label = Corrélation entre les répétitions d’un même sujet (ρ)

# EN: The correlation between two recordings of the same subject at the same time point…
kernel--pharma-qt-crossover--param--replicate_correlation--help = La corrélation entre deux enregistrements d’un même sujet au même temps de mesure{"\u202F"}: la part intersujet de la variance d’un enregistrement unique, σ_s²/(σ_s² + σ_e²). Proches de 0, les répétitions sont presque indépendantes et K d’entre elles valent presque K sujets{"\u202F"}; proches de 1, les répétitions apportent peu. Ruda s’attend en pratique à une valeur proche de 1.

# EN: Ruda: in practice ρ is expected to be close to 1; his tables run from 0.2 to 1
kernel--pharma-qt-crossover--param--replicate_correlation--typical = Ruda{"\u202F"}: en pratique, ρ devrait être proche de 1{"\u202F"}; ses tables vont de 0,2 à 1

# EN: ρ (between-subject share of variance)
kernel--pharma-qt-crossover--param--replicate_correlation--expert = ρ (part intersujet de la variance)

# EN: Difference in mean QT interval
kernel--pharma-qt-crossover--param--difference--label = Différence d’intervalle QT moyen

# EN: The difference between the two treatments' mean QT (or QTc) interval to detect…
kernel--pharma-qt-crossover--param--difference--help = La différence d’intervalle QT (ou QTc) moyen entre les deux traitements à détecter, dans les unités de l’intervalle (millisecondes). Sous un cadre à marge, c’est la vraie différence supposée.

# EN: d (difference in means)
kernel--pharma-qt-crossover--param--difference--expert = d (différence des moyennes)

# EN: Standardised difference (δ = d/σ)
kernel--pharma-qt-crossover--param--standardised_difference--label = Différence standardisée (δ = d/σ)

# EN: The difference in units of the standard deviation of a single recording…
kernel--pharma-qt-crossover--param--standardised_difference--help = La différence en unités d’écart-type d’un enregistrement unique — la taille d’effet relative δ de Ruda, dans laquelle ses tables sont écrites.

# EN: δ = d/σ
kernel--pharma-qt-crossover--param--standardised_difference--expert = δ = d/σ

# EN: SD of a single recording (σ)
kernel--pharma-qt-crossover--param--sd_recording--label = Écart-type d’un enregistrement unique (σ)

# EN: The standard deviation of one QT recording across subjects…
kernel--pharma-qt-crossover--param--sd_recording--help = L’écart-type d’un enregistrement QT entre sujets, σ = √(σ_s² + σ_e²){"\u202F"}: les variances intersujet et d’enregistrement (intrasujet) réunies. Avec l’effet standardisé, il ne sert qu’à convertir δ en millisecondes.

# EN: σ (SD of one recording)
kernel--pharma-qt-crossover--param--sd_recording--expert = σ (écart-type d’un enregistrement)

# EN: Period variance as a fraction of a recording's (γ)
kernel--pharma-qt-crossover--param--period_variance_ratio--label = Variance de période rapportée à celle d’un enregistrement (γ)

# EN: The variance of the random period effect, σ_p², divided by the variance of a single recording, σ²…
kernel--pharma-qt-crossover--param--period_variance_ratio--help = La variance de l’effet période aléatoire, σ_p², divisée par la variance d’un enregistrement unique, σ². Chaque traitement n’étant observé que sur deux périodes, cette part de la variance de la différence ne diminue pas avec le nombre de sujets{"\u202F"}: elle plafonne la puissance, et au-delà d’environ δ²/(z_α/2 + z_β)² aucun effectif n’atteint l’objectif. Zéro signifie l’absence d’effet période, et l’essai croisé demande alors la moitié des sujets du plan en groupes parallèles.

# EN: Ruda's Table 20.3 runs from 0 to 0.004
kernel--pharma-qt-crossover--param--period_variance_ratio--typical = la table 20.3 de Ruda va de 0 à 0,004

# EN: γ = σ_p²/σ²
kernel--pharma-qt-crossover--param--period_variance_ratio--expert = γ = σ_p²/σ²

# EN: Effect size
kernel--pharma-qt-crossover--group--effect--label = Taille d’effet

# EN: The difference in mean QT interval to detect, in milliseconds or in standard deviations of one recording.
kernel--pharma-qt-crossover--group--effect--help = La différence d’intervalle QT moyen à détecter, en millisecondes ou en écarts-types d’un enregistrement.

# EN: Difference in milliseconds
kernel--pharma-qt-crossover--group--effect--variant--difference--label = Différence en millisecondes

# EN: The clinical quantity, in the interval's units.
kernel--pharma-qt-crossover--group--effect--variant--difference--help = La grandeur clinique, dans les unités de l’intervalle.

# EN: Standardised difference
kernel--pharma-qt-crossover--group--effect--variant--standardised--label = Différence standardisée

# EN: δ = d/σ, as Ruda's tables are written; a margin is then entered in the same standard deviations.
kernel--pharma-qt-crossover--group--effect--variant--standardised--help = δ = d/σ, comme sont écrites les tables de Ruda{"\u202F"}; une marge se saisit alors dans les mêmes écarts-types.

# EN: Margin, in standard deviations of one recording
kernel--pharma-qt-crossover--group--effect--variant--standardised--margin = Marge, en écarts-types d’un enregistrement

# EN: Ruda's §20.1 sizes this design for power only…
kernel--pharma-qt-crossover--target--precision--reason = Le §20.1 de Ruda ne dimensionne ce plan que pour la puissance, et aucune source disponible ne traite d’exemple de la largeur de son intervalle de confiance{"\u202F"}: l’objectif de précision n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; no source on disk states one for a QT study, so the assurance modifier is not admitted.
kernel--pharma-qt-crossover--target--assurance--reason = L’assurance requiert une distribution a priori sur l’effet{"\u202F"}; aucune source disponible n’en énonce pour une étude QT, de sorte que le modificateur d’assurance n’est pas admis.

# EN: The design has no time axis…
kernel--pharma-qt-crossover--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: le temps de mesure et ses répétitions sont fixés par le protocole, de sorte que le temps calendaire n’intervient pas dans la puissance.

# EN: Subjects per sequence (Ruda's n; 2n subjects in all, each given both treatments)
kernel--pharma-qt-crossover--axis--participants_per_sequence--label = Sujets par séquence (le n de Ruda{"\u202F"}; 2n sujets au total, chacun recevant les deux traitements)

# EN: the period effect's variance is a variance, so its ratio to a recording's cannot be negative
kernel--pharma-qt-crossover--refusal--period_variance_ratio = la variance de l’effet période est une variance, son rapport à celle d’un enregistrement ne peut donc pas être négatif

# EN: at least one subject per sequence is required
kernel--pharma-qt-crossover--refusal--participants_per_sequence = il faut au moins un sujet par séquence

# EN: each treatment is given in only two periods, …
kernel--pharma-qt-crossover--ceiling--participants_per_sequence = chaque traitement n’étant administré que sur deux périodes, la variance de l’effet période aléatoire (γ = { $gamma } fois celle d’un enregistrement unique) demeure dans la différence quel que soit le nombre de sujets inclus{"\u202F"}; il faudrait un effet période plus faible, une différence plus grande ou un plan en groupes parallèles

# EN: Standard error the difference keeps however many subjects, σ√γ
kernel--pharma-qt-crossover--derived--se_floor = Erreur type que garde la différence quel que soit le nombre de sujets, σ√γ

# EN: Total subjects analysed (two sequences)
kernel--pharma-qt-crossover--derived--participants_total = Nombre total de sujets analysés (deux séquences)

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-qt-crossover--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A two-period, two-sequence crossover QT/QTc study averaging {k} replicate ECG recordings …
kernel--pharma-qt-crossover--sentence = Une étude QT/QTc en essai croisé à deux périodes et deux séquences moyennant { $k } enregistrements ECG répétés par sujet au temps de mesure requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence{ $recruited }, { $total } au total, pour détecter { $effect } (écart-type d’un enregistrement unique { $sd }, corrélation { $rho } entre les répétitions d’un sujet, effet période aléatoire de variance égale à { $gamma } fois celle d’un enregistrement) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par l’approximation normale du test de Ruda, Vodi, Vazu et Zodovazozo pour les enregistrements répétés en essai croisé (2017, §20.1).
