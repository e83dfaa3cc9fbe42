## kernel.pharma-abe-replicate: average bioequivalence in replicate and higher-order crossovers: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Average bioequivalence — replicate and higher-order crossovers
kernel--pharma-abe-replicate--title = Bioéquivalence moyenne — essais croisés répliqués et d’ordre supérieur

# EN: Sizes an average-bioequivalence study in a crossover in which subjects receive a formulation more than once…
kernel--pharma-abe-replicate--summary = Dimensionne une étude de bioéquivalence moyenne en essai croisé où les sujets reçoivent une formulation plus d’une fois{"\u202F"}: le plan répliqué complet à quatre périodes TRTR | RTRT analysé par contrastes intrasujet, ou l’un des plans de Chen, Ruda et Li — le plan dual à trois périodes TRR | RTT, le plan à quatre périodes TRRT | RTTR et sa forme à quatre séquences, et le plan de Balaam. Deux tests t unilatéraux sur l’exposition log-transformée{"\u202F"}; l’effet est un rapport de moyennes géométriques, la variabilité un coefficient de variation intrasujet, la borne 1,25.

# EN: bioequivalence | average bioequivalence | ABE | replicate design | full replicate | partial replicate | TRTR | four-period crossover | three-period crossover | dual design | Balaam | higher-order crossover | 80 to 125 | AUC | Cmax | TOST
kernel--pharma-abe-replicate--synonyms = bioéquivalence | bioéquivalence moyenne | ABE | plan répliqué | réplication complète | réplication partielle | TRTR | essai croisé à quatre périodes | essai croisé à trois périodes | plan dual | Balaam | essai croisé d’ordre supérieur | 80 à 125 | ASC | Cmax | TOST

# EN: Ratio of geometric means (test / reference)
kernel--pharma-abe-replicate--param--mean_ratio--label = Rapport des moyennes géométriques (test / référence)

# EN: The anticipated true ratio of the test formulation's geometric mean exposure to the reference's…
kernel--pharma-abe-replicate--param--mean_ratio--help = Le vrai rapport attendu de l’exposition moyenne géométrique de la formulation testée à celle de la référence. 1 signifie des formulations identiques{"\u202F"}; le guide de la FDA dimensionne à 0,95. Un rapport éloigné de 1 se rapproche de l’une des bornes et coûte beaucoup en effectif.

# EN: plan for 0.95 or 1.05 even when you expect 1.00
kernel--pharma-abe-replicate--param--mean_ratio--typical = prévoir 0,95 ou 1,05 même si l’on attend 1,00

# EN: Percent change (test vs reference)
kernel--pharma-abe-replicate--param--percent_change--label = Variation en pourcentage (test contre référence)

# EN: The same quantity read as a percentage: −5 means the test formulation gives 5% lower exposure.
kernel--pharma-abe-replicate--param--percent_change--help = La même grandeur lue en pourcentage{"\u202F"}: −5 signifie que la formulation testée donne une exposition inférieure de 5{"\u202F"}%.

# EN: Log ratio of geometric means
kernel--pharma-abe-replicate--param--log_ratio--label = Logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the ratio…
kernel--pharma-abe-replicate--param--log_ratio--help = Le logarithme népérien du rapport — la grandeur qu’estiment les tests t, nulle lorsque les formulations sont identiques. Saisir le rapport lui-même, sauf si la source publie sur l’échelle logarithmique.

# EN: Within-subject coefficient of variation
kernel--pharma-abe-replicate--param--cv--label = Coefficient de variation intrasujet

# EN: The within-subject coefficient of variation of the untransformed exposure…
kernel--pharma-abe-replicate--param--cv--help = Le coefficient de variation intrasujet de l’exposition non transformée, en proportion{"\u202F"}: 0,30 pour 30{"\u202F"}%. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)). Pour le plan répliqué complet, c’est le CV intrasujet commun aux formulations{"\u202F"}; si le test et la référence diffèrent, saisir celui dont le carré de l’écart-type logarithmique est leur moyenne.

# EN: PK exposures commonly run 0.15-0.50 within subjects
kernel--pharma-abe-replicate--param--cv--typical = les expositions PK varient couramment de 0,15 à 0,50 en intrasujet

# EN: Within-subject SD on the log scale
kernel--pharma-abe-replicate--param--sd_log--label = Écart-type intrasujet sur l’échelle logarithmique

# EN: The square root of the within mean square error of the logged responses…
kernel--pharma-abe-replicate--param--sd_log--help = La racine carrée du carré moyen résiduel intrasujet des réponses log-transformées (le σ_W de Chen, Ruda et Li). C’est ce qu’utilise le test{"\u202F"}; le CV s’y convertit.

# EN: Subject-by-formulation interaction SD (σ_D, log scale)
kernel--pharma-abe-replicate--param--sd_interaction--label = Écart-type de l’interaction sujet × formulation (σ_D, échelle logarithmique)

# EN: The standard deviation of the subject-by-formulation interaction on the log scale…
kernel--pharma-abe-replicate--param--sd_interaction--help = L’écart-type de l’interaction sujet × formulation sur l’échelle logarithmique — de combien la différence test moins référence varie d’un sujet à l’autre au-delà du bruit intrasujet (le σ_D de Ruda, avec σ_D² = σ_BT² + σ_BR² − 2ρσ_BTσ_BR). Il intervient dans le plan répliqué complet à quatre périodes analysé par contrastes intrasujet, dont la variance du contraste vaut σ_D² + σ_W²{"\u202F"}; l’analyse de variance de Chen, Ruda et Li ne comporte pas ce terme, et leurs quatre plans refusent une valeur non nulle. Le laisser à zéro sauf si une étude répliquée l’a estimé.

# EN: Design
kernel--pharma-abe-replicate--param--design--label = Plan

# EN: The sequences of test (T) and reference (R) administrations…
kernel--pharma-abe-replicate--param--design--help = Les séquences d’administration du test (T) et de la référence (R). Le plan répliqué complet à quatre périodes est le plan répliqué recommandé par le guide de la FDA{"\u202F"}; les quatre autres sont les plans que dimensionnent Chen, Ruda et Li, analysés avec un effet résiduel de premier ordre dans le modèle.

# EN: Four-period full replicate, TRTR | RTRT (subject contrasts)
kernel--pharma-abe-replicate--param--design--option--full_replicate_trtr_rtrt--label = Répliqué complet à quatre périodes, TRTR | RTRT (contrastes intrasujet)

# EN: Each subject's mean test minus mean reference…
kernel--pharma-abe-replicate--param--design--option--full_replicate_trtr_rtrt--help = La moyenne des administrations du test moins celle de la référence pour chaque sujet, sur 2n − 2 degrés de liberté avec une variance (σ_D² + σ_W²)/(2n){"\u202F"}; §3.3 de Ruda avec m = 2 et §10.4.

# EN: Three-period dual, TRR | RTT
kernel--pharma-abe-replicate--param--design--option--dual_trr_rtt--label = Dual à trois périodes, TRR | RTT

# EN: Variance 3σ_W²/(4n) on 4n − 4 degrees of freedom; Chen, Ruda and Li (PASS 545).
kernel--pharma-abe-replicate--param--design--option--dual_trr_rtt--help = Variance 3σ_W²/(4n) sur 4n − 4 degrés de liberté{"\u202F"}; Chen, Ruda et Li (PASS 545).

# EN: Four-period, two sequences, TRRT | RTTR
kernel--pharma-abe-replicate--param--design--option--four_period_trrt_rttr--label = Quatre périodes, deux séquences, TRRT | RTTR

# EN: Variance 11σ_W²/(20n) on 6n − 5 degrees of freedom; Chen, Ruda and Li (PASS 545).
kernel--pharma-abe-replicate--param--design--option--four_period_trrt_rttr--help = Variance 11σ_W²/(20n) sur 6n − 5 degrés de liberté{"\u202F"}; Chen, Ruda et Li (PASS 545).

# EN: Four-period, four sequences, TTRR | RRTT | TRRT | RTTR
kernel--pharma-abe-replicate--param--design--option--four_period_four_sequence--label = Quatre périodes, quatre séquences, TTRR | RRTT | TRRT | RTTR

# EN: Variance σ_W²/(4n) on 12n − 5 degrees of freedom; Chen, Ruda and Li (PASS 545).
kernel--pharma-abe-replicate--param--design--option--four_period_four_sequence--help = Variance σ_W²/(4n) sur 12n − 5 degrés de liberté{"\u202F"}; Chen, Ruda et Li (PASS 545).

# EN: Balaam's design, TT | RR | TR | RT
kernel--pharma-abe-replicate--param--design--option--balaam--label = Plan de Balaam, TT | RR | TR | RT

# EN: Variance 2σ_W²/n on 4n − 3 degrees of freedom; Chen, Ruda and Li (PASS 545). The guidance advises against two-period replicates for most products.
kernel--pharma-abe-replicate--param--design--option--balaam--help = Variance 2σ_W²/n sur 4n − 3 degrés de liberté{"\u202F"}; Chen, Ruda et Li (PASS 545). Le guide déconseille les plans répliqués à deux périodes pour la plupart des produits.

# EN: Equivalence power computed by
kernel--pharma-abe-replicate--param--power_computed_by--label = Puissance d’équivalence calculée par

# EN: The exact power of the two one-sided t tests…
kernel--pharma-abe-replicate--param--power_computed_by--help = La puissance exacte des deux tests t unilatéraux, telle que la calcule chaque méthode t du moteur, ou l’approximation par la loi t centrale que publient Chen, Ruda et Li et que calculent les chapitres 540 et 545 de PASS, qui reproduit les puissances imprimées par PASS. Les deux donnent le même effectif pour chaque exemple publié.

# EN: Exact two one-sided t tests
kernel--pharma-abe-replicate--param--power_computed_by--option--exact_tost--label = Deux tests t unilatéraux exacts

# EN: The probability that the 90% interval lies inside the limits, integrated over the sample variance.
kernel--pharma-abe-replicate--param--power_computed_by--option--exact_tost--help = La probabilité que l’intervalle à 90{"\u202F"}% soit contenu dans les bornes, intégrée sur la variance d’échantillon.

# EN: Central-t approximation (Chen, Ruda and Li; PASS)
kernel--pharma-abe-replicate--param--power_computed_by--option--central_t--label = Approximation par la loi t centrale (Chen, Ruda et Li{"\u202F"}; PASS)

# EN: Two central t distributions shifted by the distances to the limits, floored at zero; equivalence only.
kernel--pharma-abe-replicate--param--power_computed_by--option--central_t--help = Deux lois t centrales décalées des distances aux bornes, ramenées à zéro si négatives{"\u202F"}; équivalence seulement.

# EN: Effect size
kernel--pharma-abe-replicate--group--effect--label = Taille d’effet

# EN: How far apart the two formulations are, as a ratio of geometric means…
kernel--pharma-abe-replicate--group--effect--help = L’écart entre les deux formulations, en rapport de moyennes géométriques. La forme canonique en est le logarithme, l’échelle du test et des bornes d’équivalence.

# EN: Ratio of means
kernel--pharma-abe-replicate--group--effect--variant--ratio--label = Rapport des moyennes

# EN: How a regulator states the question.
kernel--pharma-abe-replicate--group--effect--variant--ratio--help = La façon dont une autorité réglementaire pose la question.

# EN: Equivalence limit, as a ratio (1.25 for the standard 80–125% limits; the lower limit is its reciprocal)
kernel--pharma-abe-replicate--group--effect--variant--ratio--margin = Borne d’équivalence, en rapport (1,25 pour les bornes usuelles de 80–125{"\u202F"}%{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Percent change
kernel--pharma-abe-replicate--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--pharma-abe-replicate--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Equivalence limit, as a percent (25 for the standard 80–125% limits)
kernel--pharma-abe-replicate--group--effect--variant--percent--margin = Borne d’équivalence, en pourcentage (25 pour les bornes usuelles de 80–125{"\u202F"}%)

# EN: Log ratio
kernel--pharma-abe-replicate--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; use it if your source is on the log scale.
kernel--pharma-abe-replicate--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; l’utiliser si la source est sur l’échelle logarithmique.

# EN: Variability
kernel--pharma-abe-replicate--group--spread--label = Variabilité

# EN: Within-subject variability: a coefficient of variation on the original scale or a standard deviation on the log scale, each computable from the other.
kernel--pharma-abe-replicate--group--spread--help = La variabilité intrasujet{"\u202F"}: un coefficient de variation sur l’échelle d’origine ou un écart-type sur l’échelle logarithmique, chacun se calculant à partir de l’autre.

# EN: Coefficient of variation
kernel--pharma-abe-replicate--group--spread--variant--cv--label = Coefficient de variation

# EN: How PK variability is almost always published.
kernel--pharma-abe-replicate--group--spread--variant--cv--help = La forme sous laquelle la variabilité PK est presque toujours publiée.

# EN: SD on the log scale
kernel--pharma-abe-replicate--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form; the logged analysis's residual SD.
kernel--pharma-abe-replicate--group--spread--variant--sd_log--help = La forme canonique{"\u202F"}; l’écart-type résiduel de l’analyse sur les logarithmes.

# EN: Participants per sequence (every sequence of equal size)
kernel--pharma-abe-replicate--axis--participants_per_sequence--label = Participants par séquence (toutes les séquences de même effectif)

# EN: Sizing the 90% confidence interval of the ratio to a width is well defined for these designs…
kernel--pharma-abe-replicate--target--precision--reason = Dimensionner l’intervalle de confiance à 90{"\u202F"}% du rapport pour une largeur donnée est bien défini pour ces plans, mais aucune source disponible n’en traite d’exemple{"\u202F"}: il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method.
kernel--pharma-abe-replicate--target--assurance--reason = L’assurance requiert une distribution a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A crossover has periods, not calendar time…
kernel--pharma-abe-replicate--target--duration--reason = Un essai croisé comporte des périodes, non un temps calendaire{"\u202F"}: les périodes et les périodes d’élimination fixent la durée de l’étude par protocole, et aucune partie de la puissance n’en dépend.

# EN: `{other}` is not one of the replicate designs
kernel--pharma-abe-replicate--refusal--design = `{ $other }` n’est pas l’un des plans répliqués

# EN: Chen, Ruda and Li's analysis of variance has no subject-by-formulation interaction term…
kernel--pharma-abe-replicate--refusal--sd_interaction = l’analyse de variance de Chen, Ruda et Li ne comporte pas de terme d’interaction sujet × formulation{"\u202F"}: l’écart-type d’interaction n’intervient donc que dans le plan répliqué complet à quatre périodes analysé par contrastes intrasujet{"\u202F"}; le mettre à zéro pour ce plan

# EN: the design must leave at least one error degree of freedom for the within-subject variance; it has {df} at this number of subjects per sequence
kernel--pharma-abe-replicate--refusal--participants_per_sequence = le plan doit laisser au moins un degré de liberté résiduel pour la variance intrasujet{"\u202F"}; il en a { $df } à ce nombre de sujets par séquence

# EN: Chen, Ruda and Li's central-t approximation is the power of the equivalence test only…
kernel--pharma-abe-replicate--refusal--power_computed_by--frame = l’approximation par la loi t centrale de Chen, Ruda et Li est la puissance du seul test d’équivalence{"\u202F"}: choisir l’hypothèse d’équivalence, ou calculer la puissance exactement

# EN: `{other}` is not one of the ways the power can be computed
kernel--pharma-abe-replicate--refusal--power_computed_by = `{ $other }` n’est pas l’une des façons de calculer la puissance

# EN: Sequences in the design
kernel--pharma-abe-replicate--derived--sequences = Séquences du plan

# EN: Periods each subject is dosed in
kernel--pharma-abe-replicate--derived--periods = Périodes d’administration de chaque sujet

# EN: Variance factor b of the design: Var(log ratio) = b × variance / subjects per sequence
kernel--pharma-abe-replicate--derived--variance_factor = Facteur de variance b du plan{"\u202F"}: Var(log rapport) = b × variance / sujets par séquence

# EN: SD of a subject's test-minus-reference contrast, sqrt(σ_D² + σ_W²) (Ruda's σ_0.5,0.5)
kernel--pharma-abe-replicate--derived--sd_contrast = Écart-type du contraste test moins référence d’un sujet, sqrt(σ_D² + σ_W²) (le σ_0.5,0.5 de Ruda)

# EN: Total participants analysed (all sequences)
kernel--pharma-abe-replicate--derived--participants_total = Nombre total de participants analysés (toutes séquences)

# EN: Error degrees of freedom of the t tests
kernel--pharma-abe-replicate--derived--df_error = Degrés de liberté résiduels des tests t

# EN: Standard error of the estimated log ratio
kernel--pharma-abe-replicate--derived--se_log_ratio = Erreur type du logarithme du rapport estimé

# EN: Equivalence limit on the log scale (what the tests compare against)
kernel--pharma-abe-replicate--derived--margin_log_scale = Borne d’équivalence sur l’échelle logarithmique (celle à laquelle les tests comparent)

# EN: Upper equivalence limit, as a ratio
kernel--pharma-abe-replicate--derived--equivalence_limit_upper = Borne d’équivalence supérieure, en rapport

# EN: Lower equivalence limit, as a ratio
kernel--pharma-abe-replicate--derived--equivalence_limit_lower = Borne d’équivalence inférieure, en rapport

# EN: A four-period, two-sequence full replicate crossover (TRTR | RTRT)
kernel--pharma-abe-replicate--clause--design--full = Un essai croisé répliqué complet à quatre périodes et deux séquences (TRTR | RTRT)

# EN: A three-period, two-sequence dual crossover (TRR | RTT)
kernel--pharma-abe-replicate--clause--design--dual = Un essai croisé dual à trois périodes et deux séquences (TRR | RTT)

# EN: A four-period, two-sequence crossover (TRRT | RTTR)
kernel--pharma-abe-replicate--clause--design--four_two = Un essai croisé à quatre périodes et deux séquences (TRRT | RTTR)

# EN: A four-period, four-sequence crossover (TTRR | RRTT | TRRT | RTTR)
kernel--pharma-abe-replicate--clause--design--four_four = Un essai croisé à quatre périodes et quatre séquences (TTRR | RRTT | TRRT | RTTR)

# EN: Balaam's two-period, four-sequence crossover (TT | RR | TR | RT)
kernel--pharma-abe-replicate--clause--design--balaam = L’essai croisé de Balaam à deux périodes et quatre séquences (TT | RR | TR | RT)

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--pharma-abe-replicate--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN: by the analysis of variance with subject, period, formulation and first-order carryover effects (Chen, Ruda and Li 1997, through PASS chapter 545)
kernel--pharma-abe-replicate--clause--analysis--chen = par l’analyse de variance à effets sujet, période, formulation et effet résiduel de premier ordre (Chen, Ruda et Li 1997, par le chapitre 545 de PASS)

# EN: on each subject's test-minus-reference contrast (Ruda, Vodi, Vazu and Zodovazozo 2017, §3.3 and §10.4)
kernel--pharma-abe-replicate--clause--analysis--contrasts = sur le contraste test moins référence de chaque sujet (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.3 et §10.4)

# EN: , with a subject-by-formulation interaction SD of {sd} on the log scale
kernel--pharma-abe-replicate--clause--interaction = , avec un écart-type d’interaction sujet × formulation de { $sd } sur l’échelle logarithmique

# EN: the two one-sided t tests are made
kernel--pharma-abe-replicate--clause--test--equivalence = les deux tests t unilatéraux sont réalisés

# EN: the two-sided t test is made
kernel--pharma-abe-replicate--clause--test--two_sided = le test t bilatéral est réalisé

# EN: the one-sided t test is made
kernel--pharma-abe-replicate--clause--test--one_sided = le test t unilatéral est réalisé

# EN: by Chen, Ruda and Li's central-t approximation, the form PASS prints
kernel--pharma-abe-replicate--clause--route--central = par l’approximation par la loi t centrale de Chen, Ruda et Li, la forme qu’imprime PASS

# EN: exactly
kernel--pharma-abe-replicate--clause--route--exact = exactement

# EN:  The equivalence limits are {lower} to {upper} on the ratio scale.
kernel--pharma-abe-replicate--clause--limits = {" "}Les bornes d’équivalence vont de { $lower } à { $upper } sur l’échelle des rapports.

# EN: {design} requires {n} participant{n||s} per sequence{recruited}, {total} in all, …
kernel--pharma-abe-replicate--sentence = { $design } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total, pour une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un vrai rapport des moyennes géométriques de { $ratio } et un coefficient de variation intrasujet de { $cv }{ $interaction }. L’exposition est log-transformée et { $test } { $analysis }, sur { $df } { $df ->
        [one] degré de liberté
       *[other] degrés de liberté
    }{"\u202F"}; la puissance est calculée { $route }.{ $limits }
