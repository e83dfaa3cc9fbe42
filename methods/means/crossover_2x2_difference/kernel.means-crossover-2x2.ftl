## kernel.means-crossover-2x2: the two-period crossover for a difference of means: its description, schema, derived rows, clause and sentence.

# EN: 2×2 crossover — difference between two means
kernel--means-crossover-2x2--title = Plan croisé 2×2 — différence entre deux moyennes

# EN: Sizes a two-sequence, two-period crossover in which every subject receives both treatments and the comparison is made within subjects. The exact within-subject t test on N − 2 degrees of freedom, with the variability enterable as any of the four standard deviations a published crossover might report.
kernel--means-crossover-2x2--summary = Calcule l’effectif d’un plan croisé à deux séquences et deux périodes, où chaque sujet reçoit les deux traitements et où la comparaison se fait en intrasujet. Le test t intrasujet exact à N − 2 degrés de liberté, la variabilité pouvant être saisie sous l’un quelconque des quatre écarts-types que peut rapporter un essai croisé publié.

# EN: crossover | cross-over | 2x2 crossover | AB/BA design | within-subject | washout | period difference | paired difference | sequence
kernel--means-crossover-2x2--synonyms = plan croisé | essai croisé | plan croisé 2x2 | plan AB/BA | intrasujet | période d’élimination | différence entre périodes | différence appariée | séquence

# EN: Difference between the treatment means
kernel--means-crossover-2x2--param--mean_difference--label = Différence entre les moyennes des traitements

# EN: The true difference the trial should be able to detect, in the units of the outcome: test minus reference. Because the comparison is made within each subject, this is a difference of treatment means and not of period means.
kernel--means-crossover-2x2--param--mean_difference--help = La vraie différence que l’essai doit pouvoir détecter, dans les unités du critère{"\u202F"}: test moins référence. La comparaison se faisant au sein de chaque sujet, c’est une différence entre moyennes des traitements et non entre moyennes des périodes.

# EN: Standardised difference
kernel--means-crossover-2x2--param--standardised_difference--label = Différence standardisée

# EN: The difference divided by the *within-subject* standard deviation — the quantity PASS prints as the effect size. Note which standard deviation: a crossover's standardised difference is much larger than the same trial's between-subject one, and mixing them up is how a crossover gets sized as though it were a parallel trial.
kernel--means-crossover-2x2--param--standardised_difference--help = La différence divisée par l’écart-type *intrasujet* — la grandeur que PASS affiche comme taille d’effet. Attention à l’écart-type employé{"\u202F"}: la différence standardisée d’un essai croisé est bien plus grande que la différence intersujet du même essai, et c’est en les confondant qu’on dimensionne un essai croisé comme un essai en groupes parallèles.

# EN: within-subject effects run larger than Vuvez's d
kernel--means-crossover-2x2--param--standardised_difference--typical = les effets intrasujets sont plus grands que le d de Vuvez

# EN: Reference treatment mean
kernel--means-crossover-2x2--param--mean_reference--label = Moyenne sous le traitement de référence

# EN: The anticipated mean under the reference treatment, in the units of the outcome.
kernel--means-crossover-2x2--param--mean_reference--help = La moyenne attendue sous le traitement de référence, dans les unités du critère.

# EN: Test treatment mean
kernel--means-crossover-2x2--param--mean_test--label = Moyenne sous le traitement test

# EN: The anticipated mean under the test treatment, in the units of the outcome.
kernel--means-crossover-2x2--param--mean_test--help = La moyenne attendue sous le traitement test, dans les unités du critère.

# EN: Within-subject standard deviation
kernel--means-crossover-2x2--param--sd_within--label = Écart-type intrasujet

# EN: The standard deviation of a single measurement about that subject's own treatment mean — the square root of the within mean square error of the crossover ANOVA. This is the canonical form; the other three options convert to it.
kernel--means-crossover-2x2--param--sd_within--help = L’écart-type d’une mesure autour de la moyenne propre au sujet sous ce traitement — la racine carrée du carré moyen résiduel intrasujet de l’ANOVA du plan croisé. C’est la forme canonique{"\u202F"}; les trois autres options s’y ramènent.

# EN: SD of the period differences
kernel--means-crossover-2x2--param--sd_period_differences--label = Écart-type des différences entre périodes

# EN: The standard deviation of (period 2 − period 1) / 2 within a sequence, which is what a paired t-test of a previous crossover reports. Half the variance of the within-subject error: sd_within = this × √2.
kernel--means-crossover-2x2--param--sd_period_differences--help = L’écart-type de (période 2 − période 1) / 2 au sein d’une séquence, ce que rapporte un test t apparié d’un essai croisé antérieur. Sa variance est la moitié de celle de l’erreur intrasujet{"\u202F"}: sd_within = cette valeur × √2.

# EN: SD of the paired differences
kernel--means-crossover-2x2--param--sd_paired_differences--label = Écart-type des différences appariées

# EN: The standard deviation of (period 2 − period 1) itself, undivided — Ruda's σ_m. Twice the variance of the within-subject error: sd_within = this ÷ √2. This and the field above differ by a factor of two in the variance and are easy to confuse; check which one your source reports.
kernel--means-crossover-2x2--param--sd_paired_differences--help = L’écart-type de (période 2 − période 1) lui-même, non divisé — le σ_m de Ruda. Sa variance est le double de celle de l’erreur intrasujet{"\u202F"}: sd_within = cette valeur ÷ √2. Ce champ et le précédent diffèrent d’un facteur deux sur la variance et se confondent facilement{"\u202F"}; vérifier lequel rapporte votre source.

# EN: SD of a single measurement
kernel--means-crossover-2x2--param--sd_measurement--label = Écart-type d’une mesure

# EN: The ordinary standard deviation of the outcome across subjects — the number a parallel-group publication reports. On its own it is not enough for a crossover; it needs the within-subject correlation beside it.
kernel--means-crossover-2x2--param--sd_measurement--help = L’écart-type ordinaire du critère entre sujets — la valeur que rapporte une publication en groupes parallèles. Seul, il ne suffit pas pour un essai croisé{"\u202F"}: il faut lui adjoindre la corrélation intrasujet.

# EN: Within-subject correlation
kernel--means-crossover-2x2--param--correlation--label = Corrélation intrasujet

# EN: The correlation between a subject's two measurements. This is what the crossover buys: the within-subject SD is the measurement SD times √(1 − correlation), so a correlation of 0.8 more than halves the standard error against a parallel trial of the same size.
kernel--means-crossover-2x2--param--correlation--help = La corrélation entre les deux mesures d’un même sujet. C’est ce qu’apporte le plan croisé{"\u202F"}: l’écart-type intrasujet vaut l’écart-type d’une mesure multiplié par √(1 − corrélation), si bien qu’une corrélation de 0,8 divise l’erreur type par plus de deux par rapport à un essai en groupes parallèles de même effectif.

# EN: repeated measures on one subject correlate highly
kernel--means-crossover-2x2--param--correlation--typical = les mesures répétées sur un même sujet sont fortement corrélées

# EN: Effect size
kernel--means-crossover-2x2--group--effect--label = Taille de l’effet

# EN: How far apart the two treatments are. The difference is what the test estimates; the other two forms are converted to it.
kernel--means-crossover-2x2--group--effect--help = L’écart entre les deux traitements. Le test estime la différence{"\u202F"}; les deux autres formes s’y ramènent.

# EN: Difference in means
kernel--means-crossover-2x2--group--effect--variant--difference--label = Différence des moyennes

# EN: The clinical quantity, in the units of the outcome.
kernel--means-crossover-2x2--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-crossover-2x2--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the within-subject SD.
kernel--means-crossover-2x2--group--effect--variant--standardised--help = La différence rapportée à l’écart-type intrasujet.

# EN: Both treatment means
kernel--means-crossover-2x2--group--effect--variant--means--label = Les deux moyennes des traitements

# EN: Enter the two means and let the difference follow.
kernel--means-crossover-2x2--group--effect--variant--means--help = Saisir les deux moyennes{"\u202F"}; la différence en découle.

# EN: Variability
kernel--means-crossover-2x2--group--spread--label = Variabilité

# EN: How variable the outcome is within a subject. Published crossovers report this four different ways, and they differ by factors of √2 in both directions — pick the one your source actually gives.
kernel--means-crossover-2x2--group--spread--help = La variabilité du critère au sein d’un sujet. Les essais croisés publiés la rapportent de quatre façons, qui diffèrent de facteurs √2 dans les deux sens — choisir celle que donne réellement votre source.

# EN: Within-subject SD
kernel--means-crossover-2x2--group--spread--variant--sd_within--label = Écart-type intrasujet

# EN: The canonical form; the crossover ANOVA's residual SD.
kernel--means-crossover-2x2--group--spread--variant--sd_within--help = La forme canonique{"\u202F"}; l’écart-type résiduel de l’ANOVA du plan croisé.

# EN: SD of the period differences
kernel--means-crossover-2x2--group--spread--variant--period_differences--label = Écart-type des différences entre périodes

# EN: Halved differences, as a paired t-test reports them.
kernel--means-crossover-2x2--group--spread--variant--period_differences--help = Les différences divisées par deux, telles que les rapporte un test t apparié.

# EN: SD of the paired differences
kernel--means-crossover-2x2--group--spread--variant--paired_differences--label = Écart-type des différences appariées

# EN: Undivided differences — Ruda's σ_m.
kernel--means-crossover-2x2--group--spread--variant--paired_differences--help = Les différences non divisées — le σ_m de Ruda.

# EN: Measurement SD and correlation
kernel--means-crossover-2x2--group--spread--variant--correlation--label = Écart-type d’une mesure et corrélation

# EN: What a parallel-group publication plus a repeatability study gives.
kernel--means-crossover-2x2--group--spread--variant--correlation--help = Ce que donnent une publication en groupes parallèles et une étude de répétabilité.

# EN: Participants per sequence (the two sequences are of equal size)
kernel--means-crossover-2x2--axis--participants_per_sequence--label = Participants par séquence (les deux séquences sont de même effectif)

# EN: Sizing to a confidence-interval width is well defined for this design, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-crossover-2x2--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est bien défini pour ce plan, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-crossover-2x2--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washout and the two treatment periods fix the study's length by protocol, and no part of the power function depends on it.
kernel--means-crossover-2x2--target--duration--reason = Un plan croisé a des périodes, non un temps calendaire{"\u202F"}: la période d’élimination et les deux périodes de traitement fixent la durée de l’étude par protocole, et aucune partie de la fonction de puissance n’en dépend.

# EN: Total participants analysed (both sequences)
kernel--means-crossover-2x2--derived--participants_total = Total des participants analysés (les deux séquences)

# EN: Degrees of freedom of the within-subject t (N − 2)
kernel--means-crossover-2x2--derived--df_residual = Degrés de liberté du t intrasujet (N − 2)

# EN: Standard error of the estimated treatment difference
kernel--means-crossover-2x2--derived--se_difference = Erreur type de la différence estimée entre traitements

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--means-crossover-2x2--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN: A two-sequence, two-period crossover requires {n} participant{n||s} per sequence{recruited}, {total} in total, to detect a difference between the treatment means of {delta} with {power}% power at a {sided} significance level of {alpha}. The comparison is made within each subject and referred to a t distribution on {df} degree{df||s} of freedom, assuming a within-subject standard deviation of {sd_within} and a washout long enough that no treatment effect carries into the following period.
kernel--means-crossover-2x2--sentence = Un plan croisé à deux séquences et deux périodes requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total, pour détecter une différence entre les moyennes des traitements de { $delta } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }. La comparaison se fait au sein de chaque sujet et se réfère à une loi t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, en supposant un écart-type intrasujet de { $sd_within } et une période d’élimination assez longue pour qu’aucun effet du traitement ne se reporte sur la période suivante.
