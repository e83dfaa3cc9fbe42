## kernel.pharma-abel-ema: the EMA's average bioequivalence with expanding limits on a simulated replicate crossover: its description, schema, refusals, derived values and sentence.

# EN: Average bioequivalence with expanding limits — EMA, highly variable drugs
kernel--pharma-abel-ema--title = Bioéquivalence moyenne avec limites élargies — EMA, médicaments hautement variables

# EN: Sizes a replicate crossover to show bioequivalence of a highly variable drug under the EMA's rule: the 90% confidence interval of the ratio within limits widened to exp(±0.760 s_WR) when the reference's within-subject CV exceeds 30%, capped at 69.84–143.19% from a CV of 50%, with the point estimate within 0.80–1.25. The power is simulated, by the guideline's analysis of variance or by subject contrasts.
kernel--pharma-abel-ema--summary = Dimensionne un essai croisé répliqué destiné à montrer la bioéquivalence d’un médicament hautement variable selon la règle de l’EMA{"\u202F"}: l’intervalle de confiance à 90{"\u202F"}% du rapport dans des limites élargies à exp(±0,760 s_WR) lorsque le CV intra-sujet de la référence dépasse 30{"\u202F"}%, plafonnées à 69,84–143,19{"\u202F"}% à partir d’un CV de 50{"\u202F"}%, l’estimation ponctuelle restant dans 0,80–1,25. La puissance est simulée, par l’analyse de variance de la ligne directrice ou par contrastes intra-sujet.

# EN: average bioequivalence with expanding limits | ABEL | scaled average bioequivalence | widened acceptance range | highly variable drug | HVD | bioequivalence | Cmax | replicate design | partial replicate | EMA | 69.84
kernel--pharma-abel-ema--synonyms = bioéquivalence moyenne avec limites élargies | ABEL | bioéquivalence moyenne ajustée | intervalle d’acceptation élargi | médicament hautement variable | HVD | bioéquivalence | Cmax | plan répliqué | plan partiellement répliqué | EMA | 69,84

# EN: Significance level (alpha, one-sided)
kernel--pharma-abel-ema--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of every test the criterion makes, one-sided by construction: 0.05 asks for a 90% confidence interval for the ratio (two one-sided 5% tests) within the limits, as the regulators' rules do. It is not a two-sided level to be halved.
kernel--pharma-abel-ema--param--alpha--help = Le seuil de chacun des tests du critère, unilatéral par construction{"\u202F"}: 0,05 demande un intervalle de confiance à 90{"\u202F"}% du rapport (deux tests unilatéraux à 5{"\u202F"}%) compris dans les limites, comme le font les règles des autorités. Ce n’est pas un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-abel-ema--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-abel-ema--param--alpha--expert = α (risque de première espèce)

# EN: Ratio of geometric means (test / reference)
kernel--pharma-abel-ema--param--mean_ratio--label = Rapport des moyennes géométriques (test / référence)

# EN: The anticipated true ratio of the test formulation's geometric mean exposure to the reference's. 1 means identical formulations; a ratio away from 1 costs subjects quickly, and outside 0.80–1.25 no number of subjects suffices.
kernel--pharma-abel-ema--param--mean_ratio--help = Le vrai rapport attendu de la moyenne géométrique de l’exposition sous la formulation test à celle sous la référence. 1 signifie des formulations identiques{"\u202F"}; un rapport éloigné de 1 coûte vite des sujets, et hors de 0,80–1,25 aucun nombre de sujets ne suffit.

# EN: the tables span 0.85 to 1.20; 0.90 or 1.10 is usual
kernel--pharma-abel-ema--param--mean_ratio--typical = les tables vont de 0,85 à 1,20{"\u202F"}; 0,90 ou 1,10 est l’usage

# EN: Percent change (test vs reference)
kernel--pharma-abel-ema--param--percent_change--label = Variation en pourcentage (test vs référence)

# EN: The same quantity read as a percentage: −10 means the test formulation gives 10% lower exposure.
kernel--pharma-abel-ema--param--percent_change--help = La même grandeur lue en pourcentage{"\u202F"}: −10 signifie que la formulation test donne une exposition inférieure de 10{"\u202F"}%.

# EN: Log ratio of geometric means
kernel--pharma-abel-ema--param--log_ratio--label = Logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the ratio, the scale the analysis works on: zero when the formulations are identical.
kernel--pharma-abel-ema--param--log_ratio--help = Le logarithme népérien du rapport, l’échelle sur laquelle travaille l’analyse{"\u202F"}: zéro lorsque les formulations sont identiques.

# EN: Within-subject coefficient of variation, test and reference alike
kernel--pharma-abel-ema--param--cv_within--label = Coefficient de variation intra-sujet, identique pour le test et la référence

# EN: The within-subject coefficient of variation of the untransformed exposure under either formulation, the two assumed alike, as a proportion: 0.30 for 30%. Converted to the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).
kernel--pharma-abel-ema--param--cv_within--help = Le coefficient de variation intra-sujet de l’exposition non transformée sous l’une ou l’autre formulation, supposées semblables, en proportion{"\u202F"}: 0,30 pour 30{"\u202F"}%. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)).

# EN: highly variable: above 30%
kernel--pharma-abel-ema--param--cv_within--typical = hautement variable{"\u202F"}: au-delà de 30{"\u202F"}%

# EN: Within-subject SD on the log scale, test and reference alike
kernel--pharma-abel-ema--param--sd_within--label = Écart-type intra-sujet sur l’échelle logarithmique, identique pour le test et la référence

# EN: The within-subject standard deviation of the logged exposure under either formulation, the two assumed alike — what the criteria scale by; the coefficient of variation converts to it.
kernel--pharma-abel-ema--param--sd_within--help = L’écart-type intra-sujet du logarithme de l’exposition sous l’une ou l’autre formulation, supposées semblables — ce sur quoi les critères s’ajustent{"\u202F"}; le coefficient de variation s’y convertit.

# EN: Replicate design
kernel--pharma-abel-ema--param--design--label = Plan répliqué

# EN: The sequences of test (T) and reference (R) administrations. The reference must be given twice for its within-subject variability to be estimated; the four-period full replicate needs the fewest subjects.
kernel--pharma-abel-ema--param--design--help = Les séquences d’administration du test (T) et de la référence (R). La référence doit être administrée deux fois pour que sa variabilité intra-sujet puisse être estimée{"\u202F"}; le plan entièrement répliqué à quatre périodes demande le moins de sujets.

# EN: Four-period full replicate, TRTR | RTRT
kernel--pharma-abel-ema--param--design--option--trtr_rtrt--label = Plan entièrement répliqué à quatre périodes, TRTR | RTRT

# EN: Both formulations given twice; the design the FDA guidance recommends for a full replicate.
kernel--pharma-abel-ema--param--design--option--trtr_rtrt--help = Les deux formulations administrées deux fois{"\u202F"}; le plan que la recommandation de la FDA préconise pour un plan entièrement répliqué.

# EN: Three-period partial replicate, TRR | RTR | RRT
kernel--pharma-abel-ema--param--design--option--trr_rtr_rrt--label = Plan partiellement répliqué à trois périodes, TRR | RTR | RRT

# EN: The reference given twice, the test once; three sequences.
kernel--pharma-abel-ema--param--design--option--trr_rtr_rrt--help = La référence administrée deux fois, le test une fois{"\u202F"}; trois séquences.

# EN: Three-period full replicate, TRT | RTR
kernel--pharma-abel-ema--param--design--option--trt_rtr--label = Plan entièrement répliqué à trois périodes, TRT | RTR

# EN: Each formulation given twice in one of the two sequences; the reference's variability is estimated from the RTR sequence alone.
kernel--pharma-abel-ema--param--design--option--trt_rtr--help = Chaque formulation administrée deux fois dans l’une des deux séquences{"\u202F"}; la variabilité de la référence est estimée à partir de la seule séquence RTR.

# EN: Analysis simulated
kernel--pharma-abel-ema--param--analysis--label = Analyse simulée

# EN: How each simulated study is analysed. The guideline's analysis of variance is what a sponsor submits; subject contrasts reproduce Tóthfalusi and Endrényi's published sample sizes, which run one to three subjects above it.
kernel--pharma-abel-ema--param--analysis--help = La manière dont chaque étude simulée est analysée. L’analyse de variance de la ligne directrice est celle que soumet un promoteur{"\u202F"}; les contrastes intra-sujet reproduisent les effectifs publiés par Tóthfalusi et Endrényi, supérieurs d’un à trois sujets.

# EN: Analysis of variance (the guideline's model)
kernel--pharma-abel-ema--param--analysis--option--anova--label = Analyse de variance (le modèle de la ligne directrice)

# EN: Fixed sequence, subject, period and formulation effects on all the data; the reference's variance from its data alone.
kernel--pharma-abel-ema--param--analysis--option--anova--help = Effets fixes séquence, sujet, période et formulation sur l’ensemble des données{"\u202F"}; la variance de la référence à partir de ses seules données.

# EN: Subject contrasts (Tóthfalusi and Endrényi's tables)
kernel--pharma-abel-ema--param--analysis--option--contrasts--label = Contrastes intra-sujet (tables de Tóthfalusi et Endrényi)

# EN: Each subject's test-minus-reference contrast, and the differences of the reference replicates.
kernel--pharma-abel-ema--param--analysis--option--contrasts--help = Le contraste test moins référence de chaque sujet, et les différences entre les répétitions de la référence.

# EN: Regulatory constant k
kernel--pharma-abel-ema--param--k_regulatory--label = Constante réglementaire k

# EN: The limits widen to exp(±k·s_WR); the guideline sets k = 0.760, which meets 80.00–125.00% at a coefficient of variation of 30%.
kernel--pharma-abel-ema--param--k_regulatory--help = Les limites s’élargissent à exp(±k·s_WR){"\u202F"}; la ligne directrice fixe k = 0,760, qui rejoint 80,00–125,00{"\u202F"}% à un coefficient de variation de 30{"\u202F"}%.

# EN: k
kernel--pharma-abel-ema--param--k_regulatory--expert = k

# EN: Reference CV above which the limits widen
kernel--pharma-abel-ema--param--cv_switch--label = CV de la référence au-delà duquel les limites s’élargissent

# EN: The estimated within-subject coefficient of variation of the reference above which the limits widen; 0.30 in the guideline. 0 widens them at every value.
kernel--pharma-abel-ema--param--cv_switch--help = Le coefficient de variation intra-sujet estimé de la référence au-delà duquel les limites s’élargissent{"\u202F"}; 0,30 dans la ligne directrice. 0 les élargit pour toute valeur.

# EN: Reference CV at which the widening stops
kernel--pharma-abel-ema--param--cv_cap--label = CV de la référence où l’élargissement s’arrête

# EN: Above this estimated coefficient of variation the limits stay where they are; 0.50 in the guideline, giving 69.84–143.19%. A large value, such as 10, removes the cap.
kernel--pharma-abel-ema--param--cv_cap--help = Au-delà de ce coefficient de variation estimé, les limites restent où elles sont{"\u202F"}; 0,50 dans la ligne directrice, soit 69,84–143,19{"\u202F"}%. Une grande valeur, telle que 10, supprime le plafond.

# EN: Effect size
kernel--pharma-abel-ema--group--effect--label = Taille d’effet

# EN: How far apart the two formulations are assumed to be, as a ratio of geometric means; the canonical form is its logarithm.
kernel--pharma-abel-ema--group--effect--help = L’écart supposé entre les deux formulations, exprimé en rapport des moyennes géométriques{"\u202F"}; la forme canonique en est le logarithme.

# EN: Ratio of means
kernel--pharma-abel-ema--group--effect--variant--ratio--label = Rapport des moyennes

# EN: How a regulator states it.
kernel--pharma-abel-ema--group--effect--variant--ratio--help = Tel que l’énonce une autorité réglementaire.

# EN: Percent change
kernel--pharma-abel-ema--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--pharma-abel-ema--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Log ratio
kernel--pharma-abel-ema--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; use it if your source is on the log scale.
kernel--pharma-abel-ema--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; l’utiliser si la source est sur l’échelle logarithmique.

# EN: Within-subject variability
kernel--pharma-abel-ema--group--spread--label = Variabilité intra-sujet

# EN: A coefficient of variation on the original scale or a standard deviation on the log scale, each computable from the other.
kernel--pharma-abel-ema--group--spread--help = Un coefficient de variation sur l’échelle d’origine ou un écart-type sur l’échelle logarithmique, chacun se déduisant de l’autre.

# EN: Coefficient of variation
kernel--pharma-abel-ema--group--spread--variant--cv--label = Coefficient de variation

# EN: How pharmacokinetic variability is almost always published.
kernel--pharma-abel-ema--group--spread--variant--cv--help = La forme sous laquelle la variabilité pharmacocinétique est presque toujours publiée.

# EN: SD on the log scale
kernel--pharma-abel-ema--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form, the scale the criteria work on.
kernel--pharma-abel-ema--group--spread--variant--sd_log--help = La forme canonique, l’échelle sur laquelle travaillent les critères.

# EN: Subjects in all sequences (split as evenly as possible)
kernel--pharma-abel-ema--axis--participants--label = Sujets de toutes les séquences (répartis aussi également que possible)

# EN: The power is a Monte Carlo estimate, and a simulated power is solved for the number of subjects and checked at whole numbers only; a detectable ratio would invert an estimate along a continuous effect. Solve for the subjects at the ratio you expect instead.
kernel--pharma-abel-ema--target--detectable_effect--reason = La puissance est une estimation de Monte-Carlo, et une puissance simulée se résout en nombre de sujets et ne se vérifie qu’en nombres entiers{"\u202F"}; un rapport détectable inverserait une estimation le long d’un effet continu. Résoudre plutôt en nombre de sujets au rapport attendu.

# EN: The criterion is a bound and limits that move with the reference's estimated variability, not an interval of a fixed width, so there is no width to size to.
kernel--pharma-abel-ema--target--precision--reason = Le critère est une borne et des limites qui varient avec la variabilité estimée de la référence, non un intervalle de largeur fixe{"\u202F"}: il n’y a donc aucune largeur sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method yet.
kernel--pharma-abel-ema--target--assurance--reason = L’assurance requiert une loi a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washouts and the treatment periods fix the study's length by protocol, and no part of the criterion depends on it.
kernel--pharma-abel-ema--target--duration--reason = Un essai croisé a des périodes, non une durée calendaire{"\u202F"}: les périodes de sevrage et de traitement fixent la durée de l’étude par protocole, et aucune partie du critère n’en dépend.

# EN: `{other}` is not one of the analyses
kernel--pharma-abel-ema--refusal--analysis = `{ $other }` n’est pas l’une des analyses

# EN: the coefficient of variation at which the limits stop widening ({cap}) must not be below the one at which they start ({switch})
kernel--pharma-abel-ema--refusal--cv_cap = le coefficient de variation où les limites cessent de s’élargir ({ $cap }) ne doit pas être inférieur à celui où elles commencent à s’élargir ({ $switch })

# EN: Upper acceptance limit at the assumed reference CV (the lower is its reciprocal)
kernel--pharma-abel-ema--derived--limit_upper = Limite d’acceptation supérieure au CV supposé de la référence (l’inférieure en est l’inverse)

# EN: Lower acceptance limit at the assumed reference CV
kernel--pharma-abel-ema--derived--limit_lower = Limite d’acceptation inférieure au CV supposé de la référence

# EN: Degrees of freedom of the confidence interval
kernel--pharma-abel-ema--derived--df_interval = Degrés de liberté de l’intervalle de confiance

# EN: Degrees of freedom of the reference's within-subject variance
kernel--pharma-abel-ema--derived--df_reference = Degrés de liberté de la variance intra-sujet de la référence

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-abel-ema--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A three-period full replicate crossover (TRT | RTR)
kernel--pharma-abel-ema--clause--design--three = Un essai croisé entièrement répliqué à trois périodes (TRT | RTR)

# EN: A three-period partial replicate crossover (TRR | RTR | RRT)
kernel--pharma-abel-ema--clause--design--partial = Un essai croisé partiellement répliqué à trois périodes (TRR | RTR | RRT)

# EN: A four-period full replicate crossover (TRTR | RTRT)
kernel--pharma-abel-ema--clause--design--full = Un essai croisé entièrement répliqué à quatre périodes (TRTR | RTRT)

# EN: by the guideline's analysis of variance (fixed sequence, subject, period and formulation effects; the reference's variance from its data alone)
kernel--pharma-abel-ema--clause--analysis--anova = par l’analyse de variance de la ligne directrice (effets fixes séquence, sujet, période et formulation{"\u202F"}; la variance de la référence à partir de ses seules données)

# EN: by each subject's test-minus-reference contrast and the differences of the reference replicates, as Tóthfalusi and Endrényi's tables are
kernel--pharma-abel-ema--clause--analysis--contrasts = par le contraste test moins référence de chaque sujet et les différences entre les répétitions de la référence, comme le sont les tables de Tóthfalusi et Endrényi

# EN: {design} requires {n} subject{n||s} in all ({split} by sequence){recruited} for a simulated power of {power}% to show bioequivalence under the EMA's average bioequivalence with expanding limits: the {conf}% confidence interval of the ratio of geometric means (one-sided level {alpha} on each side) must lie within exp(±{k}·sWR) when the reference's estimated within-subject coefficient of variation exceeds {switch}, the widening stopping at {cap}, and within 80.00–125.00% otherwise, with the estimated ratio within 0.80–1.25. It assumes a true ratio of geometric means of {ratio} and a within-subject coefficient of variation of {cv} for both formulations. Each simulated study is analysed {analysis} (EMA 2010, §4.1.10; Tóthfalusi and Endrényi 2012).
kernel--pharma-abel-ema--sentence = { $design } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } au total ({ $split } par séquence){ $recruited } pour une puissance simulée de { $power }{"\u202F"}% de montrer la bioéquivalence selon la bioéquivalence moyenne avec limites élargies de l’EMA{"\u202F"}: l’intervalle de confiance à { $conf }{"\u202F"}% du rapport des moyennes géométriques (seuil unilatéral de { $alpha } de chaque côté) doit être compris dans exp(±{ $k }·sWR) lorsque le coefficient de variation intra-sujet estimé de la référence dépasse { $switch }, l’élargissement s’arrêtant à { $cap }, et dans 80,00–125,00{"\u202F"}% sinon, le rapport estimé restant dans 0,80–1,25. Le calcul suppose un vrai rapport des moyennes géométriques de { $ratio } et un coefficient de variation intra-sujet de { $cv } pour les deux formulations. Chaque étude simulée est analysée { $analysis } (EMA 2010, §4.1.10{"\u202F"}; Tóthfalusi et Endrényi 2012).
