## kernel.pharma-rsabe-fda: the FDA's reference-scaled average bioequivalence for highly variable drugs on a simulated replicate crossover: its description, schema, derived values and sentence.

# EN: Reference-scaled average bioequivalence — FDA, highly variable drugs
kernel--pharma-rsabe-fda--title = Bioéquivalence moyenne ajustée à la référence — FDA, médicaments hautement variables

# EN: Sizes a replicate crossover to show bioequivalence of a highly variable drug under the FDA's mixed scaling: below a reference within-subject SD of 0.294 the two one-sided tests within 80–125%, above it Howe's 95% upper bound of the reference-scaled criterion with the point estimate within 0.80–1.25. The power is simulated, in the four-period full replicate, the three-period partial replicate or TRT | RTR.
kernel--pharma-rsabe-fda--summary = Dimensionne un essai croisé répliqué destiné à montrer la bioéquivalence d’un médicament hautement variable selon l’ajustement mixte de la FDA{"\u202F"}: sous un écart-type intra-sujet de la référence de 0,294, les deux tests unilatéraux dans 80–125{"\u202F"}%{"\u202F"}; au-delà, la borne supérieure à 95{"\u202F"}% de Howe du critère ajusté à la référence, l’estimation ponctuelle restant dans 0,80–1,25. La puissance est simulée, dans le plan entièrement répliqué à quatre périodes, le plan partiellement répliqué à trois périodes ou TRT | RTR.

# EN: reference-scaled average bioequivalence | RSABE | scaled average bioequivalence | SABE | highly variable drug | HVD | bioequivalence | replicate design | partial replicate | TRR RTR RRT | TRTR RTRT | Howe | FDA
kernel--pharma-rsabe-fda--synonyms = bioéquivalence moyenne ajustée à la référence | RSABE | bioéquivalence moyenne ajustée | SABE | médicament hautement variable | HVD | bioéquivalence | plan répliqué | plan partiellement répliqué | TRR RTR RRT | TRTR RTRT | Howe | FDA

# EN: The level of every test the criterion makes, one-sided by construction: 0.05 asks for a 95% upper confidence bound on the scaled criterion and a 90% confidence interval for the ratio (two one-sided 5% tests), as the regulators' rules do. It is not a two-sided level to be halved.
kernel--pharma-rsabe-fda--param--alpha--help = Le seuil de chacun des tests du critère, unilatéral par construction{"\u202F"}: 0,05 demande une borne de confiance supérieure à 95{"\u202F"}% du critère ajusté et un intervalle de confiance à 90{"\u202F"}% du rapport (deux tests unilatéraux à 5{"\u202F"}%), comme le font les règles des autorités. Ce n’est pas un seuil bilatéral à diviser par deux.

# EN: Within-subject coefficient of variation, reference
kernel--pharma-rsabe-fda--param--cv_reference--label = Coefficient de variation intra-sujet, référence

# EN: The within-subject coefficient of variation of the untransformed exposure under the reference formulation, as a proportion: 0.30 for 30%. Converted to the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).
kernel--pharma-rsabe-fda--param--cv_reference--help = Le coefficient de variation intra-sujet de l’exposition non transformée sous la formulation de référence, en proportion{"\u202F"}: 0,30 pour 30{"\u202F"}%. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)).

# EN: highly variable: 30% and above
kernel--pharma-rsabe-fda--param--cv_reference--typical = hautement variable{"\u202F"}: 30{"\u202F"}% et au-delà

# EN: Within-subject SD on the log scale, reference
kernel--pharma-rsabe-fda--param--sd_within_reference--label = Écart-type intra-sujet sur l’échelle logarithmique, référence

# EN: The within-subject standard deviation of the logged exposure under the reference formulation — what the criteria scale by; the coefficient of variation converts to it.
kernel--pharma-rsabe-fda--param--sd_within_reference--help = L’écart-type intra-sujet du logarithme de l’exposition sous la formulation de référence — ce sur quoi les critères s’ajustent{"\u202F"}; le coefficient de variation s’y convertit.

# EN: Ratio of within-subject SDs, test to reference (σ_WT/σ_WR)
kernel--pharma-rsabe-fda--param--sd_ratio--label = Rapport des écarts-types intra-sujet, test sur référence (σ_WT/σ_WR)

# EN: How much more (above 1) or less (below 1) variable the test formulation is within subjects than the reference, on the log scale. It enters each subject's test-minus-reference contrast; the criterion itself scales by the reference alone. 1 assumes the two alike, as Tóthfalusi and Endrényi's tables do.
kernel--pharma-rsabe-fda--param--sd_ratio--help = De combien la formulation test est plus (au-dessus de 1) ou moins (au-dessous de 1) variable chez un même sujet que la référence, sur l’échelle logarithmique. Le rapport entre dans le contraste test moins référence de chaque sujet{"\u202F"}; le critère lui-même ne s’ajuste que sur la référence. 1 les suppose semblables, comme le font les tables de Tóthfalusi et Endrényi.

# EN: σ_WT/σ_WR
kernel--pharma-rsabe-fda--param--sd_ratio--expert = σ_WT/σ_WR

# EN: Subject-by-formulation interaction SD (σ_D, log scale)
kernel--pharma-rsabe-fda--param--sd_interaction--label = Écart-type de l’interaction sujet × formulation (σ_D, échelle logarithmique)

# EN: How much each subject's test-minus-reference difference varies from one subject to the next beyond the within-subject noise. It adds σ_D² to every contrast's variance. Leave it at zero unless a replicate study has estimated it.
kernel--pharma-rsabe-fda--param--sd_interaction--help = De combien la différence test moins référence varie d’un sujet à l’autre au-delà du bruit intra-sujet. Elle ajoute σ_D² à la variance de chaque contraste. La laisser à zéro à moins qu’une étude répliquée ne l’ait estimée.

# EN: σ_D
kernel--pharma-rsabe-fda--param--sd_interaction--expert = σ_D

# EN: Regulatory constant σ_W0
kernel--pharma-rsabe-fda--param--sigma_w0--label = Constante réglementaire σ_W0

# EN: The scaled criterion's limit is θ = (ln 1.25 / σ_W0)²; the guidance sets σ_W0 = 0.25, θ = 0.797.
kernel--pharma-rsabe-fda--param--sigma_w0--help = La limite du critère ajusté est θ = (ln 1,25 / σ_W0)²{"\u202F"}; la recommandation fixe σ_W0 = 0,25, θ = 0,797.

# EN: σ_W0
kernel--pharma-rsabe-fda--param--sigma_w0--expert = σ_W0

# EN: Switching within-subject SD of the reference
kernel--pharma-rsabe-fda--param--sd_switch--label = Écart-type intra-sujet de bascule de la référence

# EN: The estimated reference within-subject SD (log scale) at and above which the reference-scaled criterion decides, and below which the two one-sided tests do; the guidance sets 0.294, a coefficient of variation of about 30%. 0 scales at every value.
kernel--pharma-rsabe-fda--param--sd_switch--help = L’écart-type intra-sujet estimé de la référence (échelle logarithmique) à partir duquel le critère ajusté à la référence décide, et au-dessous duquel décident les deux tests unilatéraux{"\u202F"}; la recommandation fixe 0,294, soit un coefficient de variation d’environ 30{"\u202F"}%. 0 ajuste pour toute valeur.

# EN: s_WR switch
kernel--pharma-rsabe-fda--param--sd_switch--expert = bascule de s_WR

# EN: Scaled limit θ = (ln 1.25 / σ_W0)²
kernel--pharma-rsabe-fda--derived--theta = Limite ajustée θ = (ln 1,25 / σ_W0)²

# EN: Upper limit for the ratio the criterion implies at the assumed reference SD (exp(ln 1.25 × σ_WR/σ_W0) when scaled; the lower is its reciprocal)
kernel--pharma-rsabe-fda--derived--implied_limit_upper = Limite supérieure du rapport qu’implique le critère à l’écart-type supposé de la référence (exp(ln 1,25 × σ_WR/σ_W0) en cas d’ajustement{"\u202F"}; l’inférieure en est l’inverse)

# EN: Degrees of freedom of the subject contrasts (N − sequences)
kernel--pharma-rsabe-fda--derived--df_contrasts = Degrés de liberté des contrastes intra-sujet (N − séquences)

# EN: Degrees of freedom of the reference's within-subject variance
kernel--pharma-rsabe-fda--derived--df_reference = Degrés de liberté de la variance intra-sujet de la référence

# EN: {design} requires {n} subject{n||s} in all ({split} by sequence){recruited} for a simulated power of {power}% to show bioequivalence under the FDA's reference-scaled average bioequivalence for highly variable drugs: where the reference's estimated within-subject SD is at least {switch}, the {conf}% upper confidence bound of (μT − μR)² − θσ²WR by Howe's approximation must not exceed zero, with θ = (ln 1.25/{s0})² = {theta}, and the estimated ratio of geometric means must lie within 0.80–1.25; below it, the two one-sided tests at the one-sided level {alpha} must place the {conf2}% confidence interval within 80.00–125.00%. It assumes a true ratio of geometric means of {ratio}, a reference within-subject coefficient of variation of {cv}, a test-to-reference ratio of within-subject SDs of {sdr} and a subject-by-formulation interaction SD of {sdd}. Each simulated study is analysed by the subject contrasts of the guidance's Appendix G (FDA 2026; Tóthfalusi and Endrényi 2012).
kernel--pharma-rsabe-fda--sentence = { $design } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } au total ({ $split } par séquence){ $recruited } pour une puissance simulée de { $power }{"\u202F"}% de montrer la bioéquivalence selon la bioéquivalence moyenne ajustée à la référence de la FDA pour les médicaments hautement variables{"\u202F"}: lorsque l’écart-type intra-sujet estimé de la référence atteint au moins { $switch }, la borne de confiance supérieure à { $conf }{"\u202F"}% de (μT − μR)² − θσ²WR par l’approximation de Howe ne doit pas dépasser zéro, avec θ = (ln 1,25/{ $s0 })² = { $theta }, et le rapport estimé des moyennes géométriques doit rester dans 0,80–1,25{"\u202F"}; en deçà, les deux tests unilatéraux au seuil unilatéral de { $alpha } doivent placer l’intervalle de confiance à { $conf2 }{"\u202F"}% dans 80,00–125,00{"\u202F"}%. Le calcul suppose un vrai rapport des moyennes géométriques de { $ratio }, un coefficient de variation intra-sujet de la référence de { $cv }, un rapport test sur référence des écarts-types intra-sujet de { $sdr } et un écart-type de l’interaction sujet × formulation de { $sdd }. Chaque étude simulée est analysée par les contrastes intra-sujet de l’annexe G de la recommandation (FDA 2026{"\u202F"}; Tóthfalusi et Endrényi 2012).

# EN: Significance level (alpha, one-sided)
kernel--pharma-rsabe-fda--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-rsabe-fda--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-rsabe-fda--param--alpha--expert = α (risque de première espèce)

# EN: Ratio of geometric means (test / reference)
kernel--pharma-rsabe-fda--param--mean_ratio--label = Rapport des moyennes géométriques (test / référence)

# EN: The anticipated true ratio of the test formulation's geometric mean exposure to the reference's. 1 means identical formulations; a ratio away from 1 costs subjects quickly, and outside 0.80–1.25 no number of subjects suffices.
kernel--pharma-rsabe-fda--param--mean_ratio--help = Le vrai rapport attendu de la moyenne géométrique de l’exposition sous la formulation test à celle sous la référence. 1 signifie des formulations identiques{"\u202F"}; un rapport éloigné de 1 coûte vite des sujets, et hors de 0,80–1,25 aucun nombre de sujets ne suffit.

# EN: the tables span 0.85 to 1.20; 0.90 or 1.10 is usual
kernel--pharma-rsabe-fda--param--mean_ratio--typical = les tables vont de 0,85 à 1,20{"\u202F"}; 0,90 ou 1,10 est l’usage

# EN: Percent change (test vs reference)
kernel--pharma-rsabe-fda--param--percent_change--label = Variation en pourcentage (test vs référence)

# EN: The same quantity read as a percentage: −10 means the test formulation gives 10% lower exposure.
kernel--pharma-rsabe-fda--param--percent_change--help = La même grandeur lue en pourcentage{"\u202F"}: −10 signifie que la formulation test donne une exposition inférieure de 10{"\u202F"}%.

# EN: Log ratio of geometric means
kernel--pharma-rsabe-fda--param--log_ratio--label = Logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the ratio, the scale the analysis works on: zero when the formulations are identical.
kernel--pharma-rsabe-fda--param--log_ratio--help = Le logarithme népérien du rapport, l’échelle sur laquelle travaille l’analyse{"\u202F"}: zéro lorsque les formulations sont identiques.

# EN: Replicate design
kernel--pharma-rsabe-fda--param--design--label = Plan répliqué

# EN: The sequences of test (T) and reference (R) administrations. The reference must be given twice for its within-subject variability to be estimated; the four-period full replicate needs the fewest subjects.
kernel--pharma-rsabe-fda--param--design--help = Les séquences d’administration du test (T) et de la référence (R). La référence doit être administrée deux fois pour que sa variabilité intra-sujet puisse être estimée{"\u202F"}; le plan entièrement répliqué à quatre périodes demande le moins de sujets.

# EN: Four-period full replicate, TRTR | RTRT
kernel--pharma-rsabe-fda--param--design--option--trtr_rtrt--label = Plan entièrement répliqué à quatre périodes, TRTR | RTRT

# EN: Both formulations given twice; the design the FDA guidance recommends for a full replicate.
kernel--pharma-rsabe-fda--param--design--option--trtr_rtrt--help = Les deux formulations administrées deux fois{"\u202F"}; le plan que la recommandation de la FDA préconise pour un plan entièrement répliqué.

# EN: Three-period partial replicate, TRR | RTR | RRT
kernel--pharma-rsabe-fda--param--design--option--trr_rtr_rrt--label = Plan partiellement répliqué à trois périodes, TRR | RTR | RRT

# EN: The reference given twice, the test once; three sequences.
kernel--pharma-rsabe-fda--param--design--option--trr_rtr_rrt--help = La référence administrée deux fois, le test une fois{"\u202F"}; trois séquences.

# EN: Three-period full replicate, TRT | RTR
kernel--pharma-rsabe-fda--param--design--option--trt_rtr--label = Plan entièrement répliqué à trois périodes, TRT | RTR

# EN: Each formulation given twice in one of the two sequences; the reference's variability is estimated from the RTR sequence alone.
kernel--pharma-rsabe-fda--param--design--option--trt_rtr--help = Chaque formulation administrée deux fois dans l’une des deux séquences{"\u202F"}; la variabilité de la référence est estimée à partir de la seule séquence RTR.

# EN: Effect size
kernel--pharma-rsabe-fda--group--effect--label = Taille d’effet

# EN: How far apart the two formulations are assumed to be, as a ratio of geometric means; the canonical form is its logarithm.
kernel--pharma-rsabe-fda--group--effect--help = L’écart supposé entre les deux formulations, exprimé en rapport des moyennes géométriques{"\u202F"}; la forme canonique en est le logarithme.

# EN: Ratio of means
kernel--pharma-rsabe-fda--group--effect--variant--ratio--label = Rapport des moyennes

# EN: How a regulator states it.
kernel--pharma-rsabe-fda--group--effect--variant--ratio--help = Tel que l’énonce une autorité réglementaire.

# EN: Percent change
kernel--pharma-rsabe-fda--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--pharma-rsabe-fda--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Log ratio
kernel--pharma-rsabe-fda--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; use it if your source is on the log scale.
kernel--pharma-rsabe-fda--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; l’utiliser si la source est sur l’échelle logarithmique.

# EN: Within-subject variability
kernel--pharma-rsabe-fda--group--spread--label = Variabilité intra-sujet

# EN: A coefficient of variation on the original scale or a standard deviation on the log scale, each computable from the other.
kernel--pharma-rsabe-fda--group--spread--help = Un coefficient de variation sur l’échelle d’origine ou un écart-type sur l’échelle logarithmique, chacun se déduisant de l’autre.

# EN: Coefficient of variation
kernel--pharma-rsabe-fda--group--spread--variant--cv--label = Coefficient de variation

# EN: How pharmacokinetic variability is almost always published.
kernel--pharma-rsabe-fda--group--spread--variant--cv--help = La forme sous laquelle la variabilité pharmacocinétique est presque toujours publiée.

# EN: SD on the log scale
kernel--pharma-rsabe-fda--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form, the scale the criteria work on.
kernel--pharma-rsabe-fda--group--spread--variant--sd_log--help = La forme canonique, l’échelle sur laquelle travaillent les critères.

# EN: Subjects in all sequences (split as evenly as possible)
kernel--pharma-rsabe-fda--axis--participants--label = Sujets de toutes les séquences (répartis aussi également que possible)

# EN: The power is a Monte Carlo estimate, and a simulated power is solved for the number of subjects and checked at whole numbers only; a detectable ratio would invert an estimate along a continuous effect. Solve for the subjects at the ratio you expect instead.
kernel--pharma-rsabe-fda--target--detectable_effect--reason = La puissance est une estimation de Monte-Carlo, et une puissance simulée se résout en nombre de sujets et ne se vérifie qu’en nombres entiers{"\u202F"}; un rapport détectable inverserait une estimation le long d’un effet continu. Résoudre plutôt en nombre de sujets au rapport attendu.

# EN: The criterion is a bound and limits that move with the reference's estimated variability, not an interval of a fixed width, so there is no width to size to.
kernel--pharma-rsabe-fda--target--precision--reason = Le critère est une borne et des limites qui varient avec la variabilité estimée de la référence, non un intervalle de largeur fixe{"\u202F"}: il n’y a donc aucune largeur sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method yet.
kernel--pharma-rsabe-fda--target--assurance--reason = L’assurance requiert une loi a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washouts and the treatment periods fix the study's length by protocol, and no part of the criterion depends on it.
kernel--pharma-rsabe-fda--target--duration--reason = Un essai croisé a des périodes, non une durée calendaire{"\u202F"}: les périodes de sevrage et de traitement fixent la durée de l’étude par protocole, et aucune partie du critère n’en dépend.

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-rsabe-fda--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A three-period full replicate crossover (TRT | RTR)
kernel--pharma-rsabe-fda--clause--design--three = Un essai croisé entièrement répliqué à trois périodes (TRT | RTR)

# EN: A three-period partial replicate crossover (TRR | RTR | RRT)
kernel--pharma-rsabe-fda--clause--design--partial = Un essai croisé partiellement répliqué à trois périodes (TRR | RTR | RRT)

# EN: A four-period full replicate crossover (TRTR | RTRT)
kernel--pharma-rsabe-fda--clause--design--full = Un essai croisé entièrement répliqué à quatre périodes (TRTR | RTRT)

# EN: the limit θ = (ln 1.25 / σ_W0)² overflows: σ_W0 is far too small
kernel--pharma-rsabe-fda--refusal--theta = la limite θ = (ln 1,25 / σ_W0)² dépasse la capacité du calcul{"\u202F"}: σ_W0 est bien trop petit
