## kernel.means-mmrm-last-visit: the mixed model for repeated measures compared at the last visit under monotone dropout: its description, schema, refusals, derived rows and sentence.

# EN: Repeated measures with dropout (MMRM), compared at the last visit
kernel--means-mmrm-last-visit--title = Mesures répétées avec sorties d’étude (MMRM), comparaison à la dernière visite

# EN: Sizes a longitudinal trial whose analysis uses every visit rather than only the last, from the fraction of participants expected to remain at each one. Earlier visits carry information about the measurement a dropout missed, so the trial costs less than a completers analysis — how much less depends on the correlation.
kernel--means-mmrm-last-visit--summary = Calcule l’effectif d’un essai longitudinal dont l’analyse utilise toutes les visites et non la seule dernière, à partir de la proportion de participants attendus à chacune. Les visites antérieures apportent de l’information sur la mesure qu’un sujet sorti n’a pas fournie, si bien que l’essai coûte moins qu’une analyse des seuls sujets complets — d’autant moins que la corrélation est forte.

# EN: MMRM | mixed model for repeated measures | longitudinal | repeated measures | dropout | attrition | missing at random | retention | last visit
kernel--means-mmrm-last-visit--synonyms = MMRM | modèle mixte pour mesures répétées | longitudinal | mesures répétées | sorties d’étude | attrition | données manquantes au hasard | maintien dans l’étude | dernière visite

# EN: Number of post-baseline visits
kernel--means-mmrm-last-visit--param--visits--label = Nombre de visites après l’inclusion

# EN: How many times the outcome is measured after randomisation, counting the final one the treatment effect is judged at. Baseline is not one of these.
kernel--means-mmrm-last-visit--param--visits--help = Le nombre de mesures du critère après la randomisation, y compris la dernière, à laquelle l’effet du traitement est jugé. La mesure initiale n’en fait pas partie.

# EN: more than about twelve visits adds little
kernel--means-mmrm-last-visit--param--visits--typical = au-delà d’une douzaine de visites, le gain est faible

# EN: Fraction still in follow-up at each visit
kernel--means-mmrm-last-visit--param--retention--label = Proportion encore suivie à chaque visite

# EN: The proportion of randomised participants expected to provide a measurement at each visit, counting from the first post-baseline one. It must not increase: dropout here is monotone, so 1, 0.9, 0.85, 0.8 is a profile and 1, 0.8, 0.9, 0.8 is not. All ones means no dropout.
kernel--means-mmrm-last-visit--param--retention--help = La proportion des participants randomisés qui devraient fournir une mesure à chaque visite, à partir de la première après l’inclusion. Elle ne peut pas augmenter{"\u202F"}: les sorties d’étude sont ici monotones, de sorte que 1{"\u202F"}; 0,9{"\u202F"}; 0,85{"\u202F"}; 0,8 est un profil et 1{"\u202F"}; 0,8{"\u202F"}; 0,9{"\u202F"}; 0,8 n’en est pas un. Que des 1 signifie aucune sortie d’étude.

# EN: Visit {i}
kernel--means-mmrm-last-visit--param--retention--element = Visite {"{"}i{"}"}

# EN: Correlation between adjacent visits
kernel--means-mmrm-last-visit--param--correlation--label = Corrélation entre visites adjacentes

# EN: How strongly consecutive measurements on the same participant agree. This is what makes a dropout's earlier visits worth keeping: at zero correlation the analysis is worth no more than a completers analysis, and the stronger it is the less dropout costs.
kernel--means-mmrm-last-visit--param--correlation--help = Le degré d’accord entre deux mesures consécutives d’un même participant. C’est ce qui rend utiles les visites antérieures d’un sujet sorti{"\u202F"}: à corrélation nulle, l’analyse ne vaut pas mieux qu’une analyse des sujets complets, et plus elle est forte, moins les sorties d’étude coûtent.

# EN: clinical measurements repeated over months
kernel--means-mmrm-last-visit--param--correlation--typical = mesures cliniques répétées sur plusieurs mois

# EN: Standardised effect at the last visit
kernel--means-mmrm-last-visit--param--standardised_effect--label = Effet standardisé à la dernière visite

# EN: The treatment difference at the final visit divided by the standard deviation there.
kernel--means-mmrm-last-visit--param--standardised_effect--help = La différence entre traitements à la dernière visite, divisée par l’écart-type à cette visite.

# EN: Treatment difference at the last visit
kernel--means-mmrm-last-visit--param--mean_difference--label = Différence entre traitements à la dernière visite

# EN: The difference between the arms' mean outcomes at the final visit, in the units of the outcome.
kernel--means-mmrm-last-visit--param--mean_difference--help = La différence entre les moyennes du critère des deux bras à la dernière visite, dans les unités du critère.

# EN: Standard deviation at the last visit
kernel--means-mmrm-last-visit--param--sd--label = Écart-type à la dernière visite

# EN: The within-arm standard deviation of the outcome at the final visit.
kernel--means-mmrm-last-visit--param--sd--help = L’écart-type intra-bras du critère à la dernière visite.

# EN: Correlation structure
kernel--means-mmrm-last-visit--param--correlation_structure--label = Structure de corrélation

# EN: How the correlation between two visits falls away as they get further apart. Autoregressive is the usual assumption for clinical measurements over time; compound symmetry takes every pair of visits equally correlated and is the more conservative of the two for a distant last visit.
kernel--means-mmrm-last-visit--param--correlation_structure--help = La façon dont la corrélation entre deux visites décroît à mesure qu’elles s’éloignent. La structure autorégressive est l’hypothèse habituelle pour des mesures cliniques dans le temps{"\u202F"}; la symétrie composée suppose toutes les paires de visites également corrélées et est la plus conservatrice des deux pour une dernière visite éloignée.

# EN: Autoregressive — correlation decays with the gap
kernel--means-mmrm-last-visit--param--correlation_structure--option--ar1--label = Autorégressive — la corrélation décroît avec l’écart

# EN: Adjacent visits correlate at the entered value, visits two apart at its square, and so on.
kernel--means-mmrm-last-visit--param--correlation_structure--option--ar1--help = Deux visites adjacentes sont corrélées à la valeur saisie, deux visites séparées d’une autre à son carré, et ainsi de suite.

# EN: Compound symmetry — every pair equally correlated
kernel--means-mmrm-last-visit--param--correlation_structure--option--compound_symmetry--label = Symétrie composée — toutes les paires également corrélées

# EN: One correlation for every pair of visits, however far apart.
kernel--means-mmrm-last-visit--param--correlation_structure--option--compound_symmetry--help = Une seule corrélation pour toutes les paires de visites, quel que soit leur écart.

# EN: Test
kernel--means-mmrm-last-visit--param--method--label = Test

# EN: Lu, Luo and Chen give both. The t test accounts for estimating the variance and is what they recommend; the normal test is the large-sample form their z column tabulates, and is a participant or two smaller.
kernel--means-mmrm-last-visit--param--method--help = Lu, Luo et Chen donnent les deux. Le test t tient compte de l’estimation de la variance et c’est celui qu’ils recommandent{"\u202F"}; le test normal est la forme asymptotique de leur colonne z et demande un ou deux participants de moins.

# EN: t test (recommended)
kernel--means-mmrm-last-visit--param--method--option--t--label = Test t (recommandé)

# EN: Exact noncentral t on the trial's own degrees of freedom.
kernel--means-mmrm-last-visit--param--method--option--t--help = Loi t non centrale exacte, avec les degrés de liberté de l’essai.

# EN: Normal test
kernel--means-mmrm-last-visit--param--method--option--normal--label = Test normal

# EN: Treats the variance as known; Lu's z column.
kernel--means-mmrm-last-visit--param--method--option--normal--help = Traite la variance comme connue{"\u202F"}; la colonne z de Lu.

# EN: Sidedness of the equality test
kernel--means-mmrm-last-visit--param--tails--label = Latéralité du test d’égalité

# EN: Lu's tables are two-sided at 0.05, which is the usual shape for a treatment comparison at the last visit.
kernel--means-mmrm-last-visit--param--tails--help = Les tables de Lu sont bilatérales à 0,05, la forme habituelle d’une comparaison de traitements à la dernière visite.

# EN: Two-sided
kernel--means-mmrm-last-visit--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--means-mmrm-last-visit--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--means-mmrm-last-visit--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--means-mmrm-last-visit--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; alpha est entièrement consacré à cette queue.

# EN: Effect size
kernel--means-mmrm-last-visit--group--effect--label = Taille de l’effet

# EN: The treatment difference at the final visit, standardised or in outcome units. Only the last visit's effect enters: the earlier ones contribute information, not signal.
kernel--means-mmrm-last-visit--group--effect--help = La différence entre traitements à la dernière visite, standardisée ou dans les unités du critère. Seul l’effet à la dernière visite intervient{"\u202F"}: les visites antérieures apportent de l’information, pas du signal.

# EN: Standardised effect
kernel--means-mmrm-last-visit--group--effect--variant--standardised--label = Effet standardisé

# EN: The difference over the standard deviation.
kernel--means-mmrm-last-visit--group--effect--variant--standardised--help = La différence divisée par l’écart-type.

# EN: Difference and standard deviation
kernel--means-mmrm-last-visit--group--effect--variant--raw--label = Différence et écart-type

# EN: In the units of the outcome.
kernel--means-mmrm-last-visit--group--effect--variant--raw--help = Dans les unités du critère.

# EN: Participants randomised in total, across both arms
kernel--means-mmrm-last-visit--axis--participants_total--label = Participants randomisés au total, dans les deux bras

# EN: Sizing to a confidence-interval half-width for the difference at the last visit is well defined, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-mmrm-last-visit--target--precision--reason = Le calcul d’effectif pour une demi-largeur d’intervalle de confiance de la différence à la dernière visite est bien défini, mais aucune source disponible n’en donne d’exemple chiffré{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-mmrm-last-visit--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The visits are entered as a count and a retention profile rather than as calendar times, so there is no duration for the solver to vary.
kernel--means-mmrm-last-visit--target--duration--reason = Les visites sont saisies comme un nombre et un profil de maintien dans l’étude, non comme des dates calendaires{"\u202F"}: il n’y a donc pas de durée que le calcul puisse faire varier.

# EN: retention cannot rise: visit {visit} is {value} against {previous} at visit {previous_visit}
kernel--means-mmrm-last-visit--refusal--retention = la proportion suivie ne peut pas augmenter{"\u202F"}: la visite { $visit } est à { $value } contre { $previous } à la visite { $previous_visit }

# EN: this retention profile and correlation give no information about the last visit; check that the correlation is below 1 and the profile does not fall to zero
kernel--means-mmrm-last-visit--refusal--correlation = ce profil de maintien et cette corrélation n’apportent aucune information sur la dernière visite{"\u202F"}; vérifier que la corrélation est inférieure à 1 et que le profil ne tombe pas à zéro

# EN: the allocation ratio must be positive
kernel--means-mmrm-last-visit--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: a two-arm trial needs at least two participants
kernel--means-mmrm-last-visit--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: at least three participants are needed for the t test
kernel--means-mmrm-last-visit--refusal--participants_total--t_test = le test t requiert au moins trois participants

# EN: Variance inflation from dropout, Lu's phi — the multiple of the complete-data size this design needs
kernel--means-mmrm-last-visit--derived--inflation_factor = Inflation de variance due aux sorties d’étude, le phi de Lu — le multiple de l’effectif sans données manquantes que requiert ce plan

# EN: What a completers analysis would need instead, 1 / retention at the last visit
kernel--means-mmrm-last-visit--derived--completers_inflation = Ce que requerrait à la place une analyse des sujets complets, 1 / proportion suivie à la dernière visite

# EN: Percent of the trial saved by analysing every visit rather than only the last
kernel--means-mmrm-last-visit--derived--saving_versus_completers = Part de l’essai économisée en analysant toutes les visites plutôt que la seule dernière, en pour cent

# EN: Participants randomised to control
kernel--means-mmrm-last-visit--derived--participants_control = Participants randomisés dans le bras contrôle

# EN: Participants randomised to treatment
kernel--means-mmrm-last-visit--derived--participants_treatment = Participants randomisés dans le bras traité

# EN: a normal test
kernel--means-mmrm-last-visit--clause--test--normal = un test normal

# EN: a t test
kernel--means-mmrm-last-visit--clause--test--t = un test t

# EN: two-sided
kernel--means-mmrm-last-visit--clause--sided--two = bilatéral

# EN: one-sided
kernel--means-mmrm-last-visit--clause--sided--one = unilatéral

# EN: a compound-symmetric
kernel--means-mmrm-last-visit--clause--structure--compound = une structure à symétrie composée

# EN: an autoregressive
kernel--means-mmrm-last-visit--clause--structure--ar1 = une structure autorégressive

# EN: A longitudinal trial measuring the outcome at {visits} visit{visits||s} requires {n} participant{n||s} in total to detect a standardised difference of {delta} at the final visit with {power}% power, by {test} at a {sided} significance level of {alpha}, analysing every visit by a mixed model rather than the final one alone. The retention assumed at each visit is {retention}, with {structure} correlation of {rho} between adjacent visits; the participants who leave early still contribute, which is why this costs less than a completers analysis (Lu, Luo and Chen 2008, Equations 3, 4 and 6).
kernel--means-mmrm-last-visit--sentence = Un essai longitudinal mesurant le critère à { $visits } { $visits ->
        [one] visite
       *[other] visites
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total pour détecter une différence standardisée de { $delta } à la dernière visite avec une puissance de { $power }{"\u202F"}%, par { $test } à un seuil de signification { $sided } de { $alpha }, en analysant toutes les visites par un modèle mixte plutôt que la seule dernière. La proportion suivie supposée à chaque visite est { $retention }, avec { $structure } de corrélation { $rho } entre visites adjacentes{"\u202F"}; les participants sortis prématurément contribuent encore, ce qui explique que ce plan coûte moins qu’une analyse des sujets complets (Lu, Luo et Chen 2008, équations 3, 4 et 6).
