## kernel.means-crossover-2x2-ratio: the two-by-two crossover for a ratio of means: its description, schema, derived rows, clauses and sentence.

# EN: 2×2 crossover — ratio of two means (log-normal)
kernel--means-crossover-2x2-ratio--title = Essai croisé 2×2 — rapport de deux moyennes (log-normal)

# EN: Sizes a two-sequence, two-period crossover whose conclusion is a ratio of geometric means against percentage limits — the standard average-bioequivalence design. The analysis is the within-subject t test on the logged response; the effect is entered as a ratio, the variability as a coefficient of variation, and the equivalence limit as 1.25.
kernel--means-crossover-2x2-ratio--summary = Calcule l’effectif d’un essai croisé à deux séquences et deux périodes dont la conclusion porte sur un rapport de moyennes géométriques confronté à des bornes en pourcentage — le plan classique de bioéquivalence moyenne. L’analyse est le test t intrasujet sur la réponse log-transformée{"\u202F"}; l’effet se saisit comme un rapport, la variabilité comme un coefficient de variation et la borne d’équivalence comme 1,25.

# EN: bioequivalence | average bioequivalence | ABE | 80 to 125 | geometric mean ratio | AUC | Cmax | crossover | TOST | coefficient of variation | generic
kernel--means-crossover-2x2-ratio--synonyms = bioéquivalence | bioéquivalence moyenne | ABE | 80 à 125 | rapport des moyennes géométriques | ASC | Cmax | essai croisé | TOST | coefficient de variation | générique

# EN: Ratio of geometric means (test / reference)
kernel--means-crossover-2x2-ratio--param--mean_ratio--label = Rapport des moyennes géométriques (test / référence)

# EN: The anticipated true ratio. 1 means the formulations are identical; 1.05 means the test formulation gives 5% higher exposure. Power is very sensitive to this — a ratio away from 1 sits closer to one of the two limits and costs a great deal of sample size — so size for 1.05 even when you expect 1.00.
kernel--means-crossover-2x2-ratio--param--mean_ratio--help = Le vrai rapport attendu. 1 signifie des formulations identiques{"\u202F"}; 1,05 signifie une exposition supérieure de 5{"\u202F"}% avec la formulation test. La puissance y est très sensible — un rapport éloigné de 1 se rapproche de l’une des deux bornes et coûte beaucoup d’effectif — aussi faut-il dimensionner pour 1,05 même lorsqu’on attend 1,00.

# EN: plan for 1.05 even when you expect 1.00
kernel--means-crossover-2x2-ratio--param--mean_ratio--typical = prévoir 1,05 même si l’on attend 1,00

# EN: Percent change (test vs reference)
kernel--means-crossover-2x2-ratio--param--percent_change--label = Variation en pour cent (test contre référence)

# EN: The same quantity read as a percentage: 5 means the test formulation gives 5% higher exposure, −10 means 10% lower.
kernel--means-crossover-2x2-ratio--param--percent_change--help = La même grandeur lue en pourcentage{"\u202F"}: 5 signifie une exposition supérieure de 5{"\u202F"}% avec la formulation test, −10 une exposition inférieure de 10{"\u202F"}%.

# EN: Log ratio of geometric means
kernel--means-crossover-2x2-ratio--param--log_ratio--label = Logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the ratio — the quantity the t test actually estimates, and zero when the formulations are identical. Enter the ratio itself unless your source publishes on the log scale.
kernel--means-crossover-2x2-ratio--param--log_ratio--help = Le logarithme népérien du rapport — la grandeur qu’estime réellement le test t, nulle lorsque les formulations sont identiques. Saisir le rapport lui-même, sauf si la source publie sur l’échelle logarithmique.

# EN: Within-subject coefficient of variation
kernel--means-crossover-2x2-ratio--param--cv--label = Coefficient de variation intrasujet

# EN: The within-subject coefficient of variation of the untransformed response, as a proportion: enter 0.30 for a CV of 30%. This is how PK variability is almost always published. Converted to the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).
kernel--means-crossover-2x2-ratio--param--cv--help = Le coefficient de variation intrasujet de la réponse non transformée, en proportion{"\u202F"}: saisir 0,30 pour un CV de 30{"\u202F"}%. C’est presque toujours ainsi qu’est publiée la variabilité pharmacocinétique. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)).

# EN: PK exposures commonly run 0.2-0.6
kernel--means-crossover-2x2-ratio--param--cv--typical = les expositions pharmacocinétiques se situent couramment entre 0,2 et 0,6

# EN: Within-subject SD on the log scale
kernel--means-crossover-2x2-ratio--param--sd_log--label = Écart-type intrasujet sur l’échelle logarithmique

# EN: The square root of the within mean square error of the crossover ANOVA of log(response). This is what the test uses; the other two options convert to it.
kernel--means-crossover-2x2-ratio--param--sd_log--help = La racine carrée du carré moyen résiduel intrasujet de l’ANOVA de l’essai croisé sur log(réponse). C’est ce qu’utilise le test{"\u202F"}; les deux autres options s’y convertissent.

# EN: SD for the intrasubject comparison (log scale)
kernel--means-crossover-2x2-ratio--param--sd_log_paired_differences--label = Écart-type de la comparaison intrasujet (échelle logarithmique)

# EN: Ruda's σ₁,₁: the standard deviation of the logged within-subject differences, undivided. Larger than the field above by a factor of √2, which is the commonest way to size one of these twice as large as it needs to be.
kernel--means-crossover-2x2-ratio--param--sd_log_paired_differences--help = Le σ₁,₁ de Ruda{"\u202F"}: l’écart-type des différences intrasujets log-transformées, non divisé. Plus grand que le champ précédent d’un facteur √2 — la façon la plus courante de dimensionner un tel essai deux fois plus grand que nécessaire.

# EN: Effect size
kernel--means-crossover-2x2-ratio--group--effect--label = Taille de l’effet

# EN: How far apart the two formulations are, as a ratio of geometric means. The canonical form is its logarithm, which is what the test and the equivalence limits are expressed in.
kernel--means-crossover-2x2-ratio--group--effect--help = L’écart entre les deux formulations, comme rapport de moyennes géométriques. La forme canonique est son logarithme, l’échelle dans laquelle s’expriment le test et les bornes d’équivalence.

# EN: Ratio of means
kernel--means-crossover-2x2-ratio--group--effect--variant--ratio--label = Rapport des moyennes

# EN: The clinical quantity, and how a regulator states the question.
kernel--means-crossover-2x2-ratio--group--effect--variant--ratio--help = La grandeur clinique, et la façon dont une autorité réglementaire pose la question.

# EN: Equivalence limit, as a ratio (1.25 for the standard 80–125% limits; the lower limit is its reciprocal)
kernel--means-crossover-2x2-ratio--group--effect--variant--ratio--margin = Borne d’équivalence, en rapport (1,25 pour les bornes classiques de 80–125{"\u202F"}%{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Percent change
kernel--means-crossover-2x2-ratio--group--effect--variant--percent--label = Variation en pour cent

# EN: The same ratio read as a percentage difference.
kernel--means-crossover-2x2-ratio--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Equivalence limit, as a percent (25 for the standard 80–125% limits)
kernel--means-crossover-2x2-ratio--group--effect--variant--percent--margin = Borne d’équivalence, en pour cent (25 pour les bornes classiques de 80–125{"\u202F"}%)

# EN: Log ratio
kernel--means-crossover-2x2-ratio--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; use it if your source is already on the log scale.
kernel--means-crossover-2x2-ratio--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; l’employer si la source est déjà sur l’échelle logarithmique.

# EN: Variability
kernel--means-crossover-2x2-ratio--group--spread--label = Variabilité

# EN: Within-subject variability. A coefficient of variation on the original scale and a standard deviation on the log scale are two spellings of the same thing; each is computable from the other.
kernel--means-crossover-2x2-ratio--group--spread--help = La variabilité intrasujet. Un coefficient de variation sur l’échelle d’origine et un écart-type sur l’échelle logarithmique sont deux écritures d’une même chose{"\u202F"}; chacun se calcule à partir de l’autre.

# EN: Coefficient of variation
kernel--means-crossover-2x2-ratio--group--spread--variant--cv--label = Coefficient de variation

# EN: How PK variability is almost always published.
kernel--means-crossover-2x2-ratio--group--spread--variant--cv--help = La façon dont la variabilité pharmacocinétique est presque toujours publiée.

# EN: SD on the log scale
kernel--means-crossover-2x2-ratio--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form; the logged ANOVA's residual SD.
kernel--means-crossover-2x2-ratio--group--spread--variant--sd_log--help = La forme canonique{"\u202F"}; l’écart-type résiduel de l’ANOVA sur les logarithmes.

# EN: SD of the logged paired differences
kernel--means-crossover-2x2-ratio--group--spread--variant--paired_differences--label = Écart-type des différences appariées log-transformées

# EN: Ruda's σ₁,₁, undivided.
kernel--means-crossover-2x2-ratio--group--spread--variant--paired_differences--help = Le σ₁,₁ de Ruda, non divisé.

# EN: Participants per sequence (the two sequences are of equal size)
kernel--means-crossover-2x2-ratio--axis--participants_per_sequence--label = Participants par séquence (les deux séquences sont de même effectif)

# EN: Sizing to a confidence-interval width is well defined for this design, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-crossover-2x2-ratio--target--precision--reason = Le calcul d’effectif sur la largeur d’un intervalle de confiance est bien défini pour ce plan, mais aucune source disponible n’en traite d’exemple{"\u202F"}: il n’est donc pas proposé plutôt que proposé sans contrôle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-crossover-2x2-ratio--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washout and the two treatment periods fix the study's length by protocol, and no part of the power function depends on it.
kernel--means-crossover-2x2-ratio--target--duration--reason = Un essai croisé a des périodes, non un temps calendaire{"\u202F"}: la période d’élimination et les deux périodes de traitement fixent la durée de l’étude par protocole, et aucune partie de la fonction de puissance n’en dépend.

# EN: Total participants analysed (both sequences)
kernel--means-crossover-2x2-ratio--derived--participants_total = Total des participants analysés (deux séquences)

# EN: Degrees of freedom of the within-subject t (N − 2)
kernel--means-crossover-2x2-ratio--derived--df_residual = Degrés de liberté du t intrasujet (N − 2)

# EN: Standard error of the estimated log ratio
kernel--means-crossover-2x2-ratio--derived--se_log_difference = Erreur type du logarithme du rapport estimé

# EN: Equivalence limit on the log scale (what the test compares against)
kernel--means-crossover-2x2-ratio--derived--margin_log_scale = Borne d’équivalence sur l’échelle logarithmique (celle à laquelle le test compare)

# EN: Upper equivalence limit, as a ratio
kernel--means-crossover-2x2-ratio--derived--equivalence_limit_upper = Borne d’équivalence supérieure, en rapport

# EN: Lower equivalence limit, as a ratio
kernel--means-crossover-2x2-ratio--derived--equivalence_limit_lower = Borne d’équivalence inférieure, en rapport

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--means-crossover-2x2-ratio--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN:  The equivalence limits are {lower} to {upper} on the ratio scale.
kernel--means-crossover-2x2-ratio--clause--limits = {" "}Les bornes d’équivalence vont de { $lower } à { $upper } sur l’échelle des rapports.

# EN: A two-sequence, two-period crossover requires {n} participant{n||s} per sequence{recruited}, {total} in total, for {power}% power at a {sided} significance level of {alpha}, assuming a true ratio of geometric means of {ratio} and a within-subject coefficient of variation of {cv}. The response is log-transformed before analysis and the comparison is made within each subject on {df} degree{df||s} of freedom, with a washout long enough that no drug carries into the following period.{limits}
kernel--means-crossover-2x2-ratio--sentence = Un essai croisé à deux séquences et deux périodes requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total, pour une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un vrai rapport des moyennes géométriques de { $ratio } et un coefficient de variation intrasujet de { $cv }. La réponse est log-transformée avant l’analyse et la comparaison se fait au sein de chaque sujet sur { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, avec une période d’élimination assez longue pour qu’aucun médicament ne persiste à la période suivante.{ $limits }
