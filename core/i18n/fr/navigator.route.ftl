## navigator.route: the whys and refusal sentences of the routes and their overrides.

# EN: One mean compared with a reference value is the one-sample t test: its exact non-central t power sizes the study, and the same method sizes a confidence interval for the mean when precision is the goal. The signed-rank test is the alternative when the measurement is skewed.
navigator--route--measurement--one_group--why = Une moyenne comparée à une valeur de référence relève du test t à un échantillon{"\u202F"}: la puissance exacte de la loi t non centrale dimensionne l’étude, et la même méthode dimensionne un intervalle de confiance de la moyenne lorsque la précision est le but. Le test des rangs signés est l’alternative lorsque la mesure est asymétrique.

# EN: The one-sample t test in this build takes no covariate; a change from baseline is entered as the mean and standard deviation of the differences, under 'the same participants measured twice, or crossed over'.
navigator--route--measurement--one_group--refuse--baseline_covariate = Le test t à un échantillon de cette version n’accepte pas de covariable{"\u202F"}; une variation par rapport à la valeur initiale se saisit comme la moyenne et l’écart-type des différences, avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes the effect of an allocated treatment; one group compared with a known value has no allocation to dilute.
navigator--route--measurement--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un groupe comparé à une valeur connue n’a pas d’attribution à diluer.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--one_group--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: The one-sample t test compares one value per participant; summarise each participant's visits into one value, a mean or a slope, and size the test on that summary.
navigator--route--measurement--one_group--refuse--repeated_measures = Le test t à un échantillon compare une valeur par participant{"\u202F"}; résumez les visites de chaque participant en une valeur, une moyenne ou une pente, et dimensionnez le test sur ce résumé.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: One group has no allocation to make unequal.
navigator--route--measurement--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two independent means are compared by the two-sample t test with a pooled variance, sized by its exact non-central t power: the standard parallel-group trial. Welch's test is the alternative when the two standard deviations differ; the Mann–Whitney test when the measurement is skewed or ordinal in practice.
navigator--route--measurement--two_parallel--why = Deux moyennes indépendantes se comparent par le test t à deux échantillons avec variance commune, dimensionné par la puissance exacte de la loi t non centrale{"\u202F"}: c’est l’essai classique en groupes parallèles. Le test de Welch est l’alternative lorsque les deux écarts-types diffèrent{"\u202F"}; le test de Mann–Whitney lorsque la mesure est asymétrique ou, en pratique, ordinale.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--two_parallel--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A confidence interval for a difference in means is sized on Welch's standard error, which takes each arm's own standard deviation and does not assume they are equal; the interval's half-width is what the size is solved for.
navigator--route--measurement--two_parallel--when--claim-precise--why = Un intervalle de confiance d’une différence de moyennes se dimensionne sur l’erreur type de Welch, qui prend l’écart-type propre à chaque bras sans les supposer égaux{"\u202F"}; c’est la demi-largeur de l’intervalle que le calcul recherche.

# EN: A parallel-group QT/QTc study averages several ECG recordings per participant at each time point, and Ruda's random-subject model sizes the comparison: the replicates save participants only to the extent that they are not correlated, so their number and their correlation enter the size. ICH E14's claim, that the drug lengthens QTc by less than 10 ms, is non-inferiority with a 10 ms margin, a shorter interval being the better. The two-sample t test on the averaged values is the alternative; the crossover QT design is the other.
navigator--route--measurement--two_parallel--when--modifier-replicate_ecgs--why = Une étude QT/QTc en groupes parallèles moyenne plusieurs enregistrements ECG par participant à chaque temps de mesure, et le modèle à sujet aléatoire de Ruda dimensionne la comparaison{"\u202F"}: les répétitions n’épargnent des participants que dans la mesure où elles ne sont pas corrélées, de sorte que leur nombre et leur corrélation entrent dans l’effectif. L’affirmation de l’ICH E14, selon laquelle le médicament allonge le QTc de moins de 10 ms, est une non-infériorité avec une marge de 10 ms, un intervalle plus court étant le meilleur. Le test t à deux échantillons sur les valeurs moyennées est l’alternative{"\u202F"}; le plan QT croisé est l’autre.

# EN: ICH E14's claim on QTc is a test of non-inferiority with a 10 ms margin; Ruda's QT model sizes that test, not an interval's width.
navigator--route--measurement--two_parallel--when--modifier-replicate_ecgs--refuse--precise = L’affirmation de l’ICH E14 sur le QTc est un test de non-infériorité avec une marge de 10 ms{"\u202F"}; le modèle QT de Ruda dimensionne ce test, non la largeur d’un intervalle.

# EN: Ruda's QT model sizes the comparison at one time point; with several, size it at the time point where the claim is hardest to show.
navigator--route--measurement--two_parallel--when--modifier-replicate_ecgs--refuse--repeated_measures = Le modèle QT de Ruda dimensionne la comparaison à un seul temps de mesure{"\u202F"}; s’il y en a plusieurs, dimensionnez-la au temps où l’affirmation est la plus difficile à montrer.

# EN: Adjusting for a baseline covariate is an analysis of covariance: the residual variance after the covariate is what the comparison is made against, and Shieh's exact random-covariate distribution sizes it without the optimism of the fixed-covariate approximation.
navigator--route--measurement--two_parallel--when--modifier-baseline_covariate--why = L’ajustement sur une covariable initiale est une analyse de covariance{"\u202F"}: la variance résiduelle après la covariable sert de référence à la comparaison, et la loi exacte de Shieh, à covariable aléatoire, la dimensionne sans l’optimisme de l’approximation à covariable fixe.

# EN: The analysis of covariance in this build tests the adjusted difference against zero; equivalence is not what it decides.
navigator--route--measurement--two_parallel--when--modifier-baseline_covariate--refuse--equivalent = L’analyse de covariance de cette version teste la différence ajustée face à zéro{"\u202F"}; l’équivalence n’est pas ce qu’elle tranche.

# EN: The analysis of covariance in this build tests the adjusted difference against zero; a margin frame is not available on it.
navigator--route--measurement--two_parallel--when--modifier-baseline_covariate--refuse--non_inferior = L’analyse de covariance de cette version teste la différence ajustée face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: No interval-based sizing of a covariate-adjusted difference is in this build; size the interval for the unadjusted difference, which is wider and therefore conservative.
navigator--route--measurement--two_parallel--when--modifier-baseline_covariate--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence ajustée sur une covariable{"\u202F"}; dimensionnez l’intervalle de la différence non ajustée, plus large et donc prudent.

# EN: The analysis of covariance in this build tests the adjusted difference against zero; a margin frame is not available on it.
navigator--route--measurement--two_parallel--when--modifier-baseline_covariate--refuse--superior_by_margin = L’analyse de covariance de cette version teste la différence ajustée face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Repeated measurements analysed with every visit (a mixed model for repeated measures) are compared at the last visit, and the earlier visits buy back some of what dropout costs: the correlation between visits and the fraction remaining at each are what the size turns on. The rate-of-change method compares slopes instead; the quality-of-life method averages an autocorrelated scale over visits.
navigator--route--measurement--two_parallel--when--modifier-repeated_measures--why = Des mesures répétées analysées avec toutes les visites (un modèle mixte pour mesures répétées) se comparent à la dernière visite, et les visites antérieures regagnent une partie de ce que coûtent les sorties d’étude{"\u202F"}: la corrélation entre visites et la proportion de participants restant à chacune déterminent l’effectif. La méthode du taux d’évolution compare plutôt des pentes{"\u202F"}; la méthode de qualité de vie moyenne une échelle autocorrélée sur les visites.

# EN: The mixed model for repeated measures in this build tests the difference at the last visit against zero; equivalence is not what it decides.
navigator--route--measurement--two_parallel--when--modifier-repeated_measures--refuse--equivalent = Le modèle mixte pour mesures répétées de cette version teste la différence à la dernière visite face à zéro{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: The mixed model for repeated measures in this build tests the difference at the last visit against zero; a margin frame is not available on it.
navigator--route--measurement--two_parallel--when--modifier-repeated_measures--refuse--non_inferior = Le modèle mixte pour mesures répétées de cette version teste la différence à la dernière visite face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: No interval-based sizing of a difference at the last visit is in this build; the mixed model is sized for its test.
navigator--route--measurement--two_parallel--when--modifier-repeated_measures--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence à la dernière visite{"\u202F"}; le modèle mixte est dimensionné pour son test.

# EN: The mixed model for repeated measures in this build tests the difference at the last visit against zero; a margin frame is not available on it.
navigator--route--measurement--two_parallel--when--modifier-repeated_measures--refuse--superior_by_margin = Le modèle mixte pour mesures répétées de cette version teste la différence à la dernière visite face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: When every participant receives both treatments the comparison is made within participants: the 2×2 crossover's within-subject t test on N − 2 degrees of freedom, with the variability entered as whichever standard deviation the source reports. Paired measurements without a crossover are the one-sample t test on the differences; the signed-rank test is the alternative for skewed differences.
navigator--route--measurement--paired--why = Lorsque chaque participant reçoit les deux traitements, la comparaison se fait en intra-individuel{"\u202F"}: c’est le test t intra-individuel de l’essai croisé 2×2, à N − 2 degrés de liberté, la variabilité étant saisie sous la forme d’écart-type que donne la source. Des mesures appariées sans essai croisé relèvent du test t à un échantillon sur les différences{"\u202F"}; le test des rangs signés est l’alternative pour des différences asymétriques.

# EN: A paired comparison already removes what varies between participants; the 2×2 crossover in this build takes no covariate.
navigator--route--measurement--paired--refuse--baseline_covariate = Une comparaison appariée élimine déjà ce qui varie d’un participant à l’autre{"\u202F"}; l’essai croisé 2×2 de cette version n’accepte pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The crossover and paired methods in this build do not take the non-adherence dilution; enter the diluted difference as the effect to detect.
navigator--route--measurement--paired--refuse--nonadherence = Les méthodes croisées et appariées de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez la différence diluée comme effet à détecter.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--paired--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: The 2×2 crossover analyses one value per participant and period; with several measurements in a period, summarise them into one, a mean or an area under the curve, and size on its variability.
navigator--route--measurement--paired--refuse--repeated_measures = L’essai croisé 2×2 analyse une valeur par participant et par période{"\u202F"}; avec plusieurs mesures dans une période, résumez-les en une seule, une moyenne ou une aire sous la courbe, et dimensionnez sur sa variabilité.

# EN: In a crossover every participant receives both treatments, so there is no allocation ratio to make unequal; the two sequences are sized equal.
navigator--route--measurement--paired--refuse--unequal_allocation = Dans un essai croisé, chaque participant reçoit les deux traitements{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer{"\u202F"}; les deux séquences sont dimensionnées à effectifs égaux.

# EN: A confidence interval for a mean paired difference is the one-sample interval on the differences, sized to the half-width you need.
navigator--route--measurement--paired--when--claim-precise--why = Un intervalle de confiance d’une différence appariée moyenne est l’intervalle à un échantillon sur les différences, dimensionné pour la demi-largeur dont vous avez besoin.

# EN: A highly variable drug — a within-subject coefficient of variation of 30% or more — is shown bioequivalent in a replicate crossover against limits scaled to the reference formulation's own within-subject variability. Under the FDA's rule the two one-sided tests keep the 80–125% limits while the reference's within-subject standard deviation is below 0.294, and above it Howe's upper bound of the reference-scaled criterion decides, with the point estimate within 0.80–1.25; the power is simulated. The EMA's expanding limits, widened up to 69.84–143.19%, are the alternative for a European submission; unscaled average bioequivalence in the same replicate design is the other.
navigator--route--measurement--paired--when--modifier-highly_variable--why = Un médicament hautement variable — dont le coefficient de variation intra-individuel atteint 30{"\u202F"}% ou plus — est montré bioéquivalent dans un essai croisé répliqué face à des bornes ajustées sur la variabilité intra-individuelle propre à la formulation de référence. Selon la règle de la FDA, les deux tests unilatéraux gardent les bornes de 80–125{"\u202F"}% tant que l’écart-type intra-individuel de la référence reste inférieur à 0,294{"\u202F"}; au-delà, la borne supérieure de Howe du critère ajusté sur la référence décide, avec l’estimation ponctuelle comprise entre 0,80 et 1,25{"\u202F"}; la puissance est simulée. Les bornes élargies de l’EMA, jusqu’à 69,84–143,19{"\u202F"}%, sont l’alternative pour une soumission européenne{"\u202F"}; la bioéquivalence moyenne non ajustée dans le même plan répliqué est l’autre.

# EN: Bioequivalence is a claim of equivalence; a test of difference between formulations is not what the reference-scaled criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--differ = La bioéquivalence est une affirmation d’équivalence{"\u202F"}; un test de différence entre formulations n’est pas ce que tranchent les critères ajustés sur la référence. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A drug is either highly variable or of narrow therapeutic index: the two criteria move the limits in opposite directions. Choose the one that describes the drug.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--narrow_therapeutic_index = Un médicament est soit hautement variable, soit à marge thérapeutique étroite{"\u202F"}: les deux critères déplacent les bornes en sens opposés. Choisissez celui qui décrit le médicament.

# EN: A highly variable drug is shown bioequivalent against reference-scaled limits on both sides; non-inferiority is not what the criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--non_inferior = Un médicament hautement variable est montré bioéquivalent face à des bornes ajustées sur la référence, des deux côtés{"\u202F"}; la non-infériorité n’est pas ce que tranchent les critères. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The reference-scaled criteria are a bound and limits that move with the reference's estimated variability, not an interval of a fixed width; there is no width to size to.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--precise = Les critères ajustés sur la référence sont une borne et des limites qui varient avec la variabilité estimée de la référence, non un intervalle de largeur fixe{"\u202F"}; il n’y a pas de largeur à viser.

# EN: The power of the reference-scaled criteria is simulated and solved for the number of participants at the ratio you expect; the smallest detectable ratio is not solved for in this build — enter the ratio and read the power.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--smallest_effect = La puissance des critères ajustés sur la référence est simulée, et le calcul recherche le nombre de participants pour le rapport que vous attendez{"\u202F"}; cette version ne calcule pas le plus petit rapport détectable — saisissez le rapport et lisez la puissance.

# EN: A highly variable drug is shown bioequivalent against reference-scaled limits on both sides; superiority by a margin is not what the criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-highly_variable--refuse--superior_by_margin = Un médicament hautement variable est montré bioéquivalent face à des bornes ajustées sur la référence, des deux côtés{"\u202F"}; la supériorité avec marge n’est pas ce que tranchent les critères. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow-therapeutic-index drug, such as warfarin or tacrolimus, is shown bioequivalent under the FDA's rule in a four-period full replicate crossover (TRTR | RTRT): Howe's upper bound of the reference-scaled criterion, with limits that tighten as the reference's within-subject variability falls, the usual 80–125% limits on the ratio as well, and the upper 90% limit of the ratio of the two formulations' within-subject standard deviations at most 2.5; the power is simulated. The EMA's narrowed 90.00–111.11% limits are average bioequivalence with that margin, which the 2×2 crossover on the ratio sizes, or the replicate method in a replicate design.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--why = Un médicament à marge thérapeutique étroite, comme la warfarine ou le tacrolimus, est montré bioéquivalent selon la règle de la FDA dans un essai croisé entièrement répliqué en quatre périodes (TRTR | RTRT){"\u202F"}: la borne supérieure de Howe du critère ajusté sur la référence, avec des bornes qui se resserrent à mesure que la variabilité intra-individuelle de la référence diminue, les bornes habituelles de 80–125{"\u202F"}% sur le rapport en plus, et la limite supérieure à 90{"\u202F"}% du rapport des écarts-types intra-individuels des deux formulations au plus égale à 2,5{"\u202F"}; la puissance est simulée. Les bornes resserrées de l’EMA, 90,00–111,11{"\u202F"}%, sont une bioéquivalence moyenne avec cette marge, que dimensionne l’essai croisé 2×2 sur le rapport, ou la méthode répliquée dans un plan répliqué.

# EN: Bioequivalence of a narrow-therapeutic-index drug is a claim of equivalence; a test of difference is not what the FDA's criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--refuse--differ = La bioéquivalence d’un médicament à marge thérapeutique étroite est une affirmation d’équivalence{"\u202F"}; un test de différence n’est pas ce que tranchent les critères de la FDA. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow-therapeutic-index drug is shown bioequivalent against scaled limits on both sides; non-inferiority is not what the criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--refuse--non_inferior = Un médicament à marge thérapeutique étroite est montré bioéquivalent face à des bornes ajustées, des deux côtés{"\u202F"}; la non-infériorité n’est pas ce que tranchent les critères. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The narrow-therapeutic-index criteria are a bound, limits that move with the reference's estimated variability and a bound on the ratio of the two variabilities, not an interval of a fixed width; there is no width to size to.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--refuse--precise = Les critères de marge thérapeutique étroite sont une borne, des limites qui varient avec la variabilité estimée de la référence et une borne sur le rapport des deux variabilités, non un intervalle de largeur fixe{"\u202F"}; il n’y a pas de largeur à viser.

# EN: The power of the narrow-therapeutic-index criteria is simulated and solved for the number of participants at the ratio you expect; the smallest detectable ratio is not solved for in this build — enter the ratio and read the power.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--refuse--smallest_effect = La puissance des critères de marge thérapeutique étroite est simulée, et le calcul recherche le nombre de participants pour le rapport que vous attendez{"\u202F"}; cette version ne calcule pas le plus petit rapport détectable — saisissez le rapport et lisez la puissance.

# EN: A narrow-therapeutic-index drug is shown bioequivalent against scaled limits on both sides; superiority by a margin is not what the criteria decide. Choose 'that the two are equivalent'.
navigator--route--measurement--paired--when--modifier-narrow_therapeutic_index--refuse--superior_by_margin = Un médicament à marge thérapeutique étroite est montré bioéquivalent face à des bornes ajustées, des deux côtés{"\u202F"}; la supériorité avec marge n’est pas ce que tranchent les critères. Choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: In a replicate crossover each participant receives a formulation more than once — the four-period TRTR | RTRT, the three-period TRR | RTT, Balaam's design — and average bioequivalence is two one-sided t tests on the logged exposure, the effect a ratio of geometric means and the variability a within-subject coefficient of variation. The 2×2 crossover on the same ratio is the alternative when each formulation is given once; individual bioequivalence, which a replicate design can also show, is the other. For a highly variable or a narrow-therapeutic-index drug, the options of those names scale the limits.
navigator--route--measurement--paired--when--modifier-replicate_crossover--why = Dans un essai croisé répliqué, chaque participant reçoit une formulation plus d’une fois — TRTR | RTRT en quatre périodes, TRR | RTT en trois périodes, le plan de Balaam — et la bioéquivalence moyenne repose sur deux tests t unilatéraux sur l’exposition en logarithme, l’effet étant un rapport de moyennes géométriques et la variabilité un coefficient de variation intra-individuel. L’essai croisé 2×2 sur le même rapport est l’alternative lorsque chaque formulation n’est donnée qu’une fois{"\u202F"}; la bioéquivalence individuelle, qu’un plan répliqué permet aussi de montrer, est l’autre. Pour un médicament hautement variable ou à marge thérapeutique étroite, les options qui portent ces noms ajustent les bornes.

# EN: Average bioequivalence in a replicate design is two one-sided tests against fixed limits: the position of the 90% interval decides, not its width, and no width is sized in this build.
navigator--route--measurement--paired--when--modifier-replicate_crossover--refuse--precise = Dans un plan répliqué, la bioéquivalence moyenne repose sur deux tests unilatéraux face à des bornes fixes{"\u202F"}: c’est la position de l’intervalle à 90{"\u202F"}% qui décide, non sa largeur, et cette version ne dimensionne aucune largeur.

# EN: A crossover QT/QTc study averages several ECG recordings per participant at each time point, and Ruda's model sizes the within-participant comparison with a random period effect, whose variance does not shrink with more participants and caps the power; the replicates help only as far as they are not correlated. ICH E14's claim, that the drug lengthens QTc by less than 10 ms, is non-inferiority with a 10 ms margin, a shorter interval being the better. The 2×2 crossover on the averaged values is the alternative; the parallel-group QT design is the other.
navigator--route--measurement--paired--when--modifier-replicate_ecgs--why = Une étude QT/QTc croisée moyenne plusieurs enregistrements ECG par participant à chaque temps de mesure, et le modèle de Ruda dimensionne la comparaison intra-individuelle avec un effet période aléatoire, dont la variance ne diminue pas avec le nombre de participants et plafonne la puissance{"\u202F"}; les répétitions n’aident que dans la mesure où elles ne sont pas corrélées. L’affirmation de l’ICH E14, selon laquelle le médicament allonge le QTc de moins de 10 ms, est une non-infériorité avec une marge de 10 ms, un intervalle plus court étant le meilleur. L’essai croisé 2×2 sur les valeurs moyennées est l’alternative{"\u202F"}; le plan QT en groupes parallèles est l’autre.

# EN: ICH E14's claim on QTc is a test of non-inferiority with a 10 ms margin; Ruda's crossover QT model sizes that test, not an interval's width.
navigator--route--measurement--paired--when--modifier-replicate_ecgs--refuse--precise = L’affirmation de l’ICH E14 sur le QTc est un test de non-infériorité avec une marge de 10 ms{"\u202F"}; le modèle QT croisé de Ruda dimensionne ce test, non la largeur d’un intervalle.

# EN: Ruda's crossover QT model sizes the comparison at one time point; with several, size it at the time point where the claim is hardest to show.
navigator--route--measurement--paired--when--modifier-replicate_ecgs--refuse--repeated_measures = Le modèle QT croisé de Ruda dimensionne la comparaison à un seul temps de mesure{"\u202F"}; s’il y en a plusieurs, dimensionnez-la au temps où l’affirmation est la plus difficile à montrer.

# EN: A planned interim look on paired measurements is a group-sequential design on the paired differences, which the one-sample method carries: the looks share the significance level through a spending function, and the maximum size grows a little in exchange for the chance of stopping early. For a bioequivalence study whose second stage is sized from the variability the first stage shows — Potvin's two-stage designs — the alternative is the two-stage method
navigator--route--measurement--paired--when--modifier-interim_look--why = Une analyse intermédiaire prévue sur des mesures appariées est un plan séquentiel groupé sur les différences appariées, que porte la méthode à un échantillon{"\u202F"}: les analyses se partagent le risque de première espèce au moyen d’une fonction de dépense, et l’effectif maximal augmente un peu en échange de la possibilité d’un arrêt précoce. Pour une étude de bioéquivalence dont la seconde étape est dimensionnée d’après la variabilité observée à la première — les plans en deux étapes de Potvin —, l’alternative est la méthode en deux étapes

# EN: Three or more means compared at once are the one-way analysis of variance, sized by the exact non-central F for the single question 'do the group means differ at all?'. Dunnett's procedure is the alternative when every arm is compared with one control, and Tukey's when every pair is compared; both control the family-wise error exactly.
navigator--route--measurement--several_groups--why = Trois moyennes ou plus comparées ensemble relèvent de l’analyse de variance à un facteur, dimensionnée par la loi F non centrale exacte pour la seule question «{"\u202F"}les moyennes des groupes diffèrent-elles{"\u202F"}?{"\u202F"}». La procédure de Dunnett est l’alternative lorsque chaque bras est comparé à un même contrôle, et celle de Tukey lorsque toutes les paires sont comparées{"\u202F"}; toutes deux maîtrisent exactement le risque d’erreur global.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--several_groups--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--several_groups--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build offers for two-arm comparisons of means, proportions, rates and survival, not for the omnibus test of several arms. Size the comparison that would stop the trial as two groups in parallel with the interim look switched on.
navigator--route--measurement--several_groups--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version propose pour les comparaisons à deux bras de moyennes, de proportions, de taux et de survie, non pour le test global de plusieurs bras. Dimensionnez la comparaison qui arrêterait l’essai, avec deux groupes en parallèle et l’analyse intermédiaire activée.

# EN: The analysis-of-variance methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--measurement--several_groups--refuse--many_features = Les méthodes d’analyse de variance de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--several_groups--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The multi-arm methods in this build do not take the non-adherence dilution; enter the diluted group means as the ones to detect.
navigator--route--measurement--several_groups--refuse--nonadherence = Les méthodes à plusieurs bras de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez comme moyennes à détecter les moyennes diluées des groupes.

# EN: An interval for 'do the groups differ at all' has no single width to size; size the interval for the pairwise difference that matters most as two groups in parallel.
navigator--route--measurement--several_groups--refuse--precise = Un intervalle pour «{"\u202F"}les groupes diffèrent-ils{"\u202F"}?{"\u202F"}» n’a pas de largeur unique à viser{"\u202F"}; dimensionnez l’intervalle de la différence deux à deux qui compte le plus, avec deux groupes en parallèle.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--several_groups--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--several_groups--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--several_groups--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The analysis of variance in this build sizes equal groups and takes no allocation ratio; unequal allocation is sized for two groups in parallel.
navigator--route--measurement--several_groups--refuse--unequal_allocation = L’analyse de variance de cette version dimensionne des groupes égaux et n’accepte pas de rapport de répartition{"\u202F"}; une répartition déséquilibrée se dimensionne avec deux groupes en parallèle.

# EN: A margin is a statement about each treatment against the control, which is Dunnett's many-to-one comparison: the family-wise error is controlled exactly through the known correlation between the comparisons, and the margin is tested one-sided on each.
navigator--route--measurement--several_groups--when--claim-superior_by_margin--why = Une marge est une affirmation sur chaque traitement face au contrôle, ce qui relève de la comparaison de Dunnett de plusieurs traitements à un contrôle{"\u202F"}: le risque d’erreur global est maîtrisé exactement grâce à la corrélation connue entre les comparaisons, et la marge est testée en unilatéral sur chacune.

# EN: A margin is a statement about each treatment against the control, which is Dunnett's many-to-one comparison: the family-wise error is controlled exactly through the known correlation between the comparisons, and the margin is tested one-sided on each.
navigator--route--measurement--several_groups--when--claim-non_inferior--why = Une marge est une affirmation sur chaque traitement face au contrôle, ce qui relève de la comparaison de Dunnett de plusieurs traitements à un contrôle{"\u202F"}: le risque d’erreur global est maîtrisé exactement grâce à la corrélation connue entre les comparaisons, et la marge est testée en unilatéral sur chacune.

# EN: Equivalence is a statement about each treatment against the control, which is Dunnett's many-to-one comparison with two one-sided tests on each.
navigator--route--measurement--several_groups--when--claim-equivalent--why = L’équivalence est une affirmation sur chaque traitement face au contrôle, ce qui relève de la comparaison de Dunnett de plusieurs traitements à un contrôle, avec deux tests unilatéraux sur chacune.

# EN: Several comparisons among the groups are a family, and Dunnett's procedure controls its error rate exactly rather than by a Bonferroni bound; no separate multiplicity adjustment is switched on, because the procedure is the adjustment.
navigator--route--measurement--several_groups--when--modifier-multiple_tests--why = Plusieurs comparaisons entre groupes forment une famille, et la procédure de Dunnett en maîtrise exactement le risque d’erreur plutôt que par une borne de Bonferroni{"\u202F"}; aucun ajustement de multiplicité distinct n’est activé, car la procédure est elle-même l’ajustement.

# EN: Adjusting several arms for a baseline covariate is an analysis of covariance: the residual variance after the covariate is what the arms are compared against, sized by Shieh's exact random-covariate distribution.
navigator--route--measurement--several_groups--when--modifier-baseline_covariate--why = L’ajustement de plusieurs bras sur une covariable initiale est une analyse de covariance{"\u202F"}: la variance résiduelle après la covariable sert de référence à la comparaison des bras, dimensionnée par la loi exacte de Shieh, à covariable aléatoire.

# EN: The analysis of covariance in this build tests whether the adjusted means differ; equivalence is not what it decides.
navigator--route--measurement--several_groups--when--modifier-baseline_covariate--refuse--equivalent = L’analyse de covariance de cette version teste si les moyennes ajustées diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’elle tranche.

# EN: The analysis of covariance in this build tests whether the adjusted means differ; a margin frame is not available on it.
navigator--route--measurement--several_groups--when--modifier-baseline_covariate--refuse--non_inferior = L’analyse de covariance de cette version teste si les moyennes ajustées diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: No interval-based sizing of covariate-adjusted means is in this build; size the interval for the unadjusted pairwise difference that matters most as two groups in parallel, which is conservative.
navigator--route--measurement--several_groups--when--modifier-baseline_covariate--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour des moyennes ajustées sur une covariable{"\u202F"}; dimensionnez l’intervalle de la différence non ajustée deux à deux qui compte le plus, avec deux groupes en parallèle, ce qui est prudent.

# EN: The analysis of covariance in this build tests whether the adjusted means differ; a margin frame is not available on it.
navigator--route--measurement--several_groups--when--modifier-baseline_covariate--refuse--superior_by_margin = L’analyse de covariance de cette version teste si les moyennes ajustées diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Several arms measured repeatedly are compared on each participant's own summary — the intercept or the slope of their scores over time — by pairwise t tests at a Bonferroni-adjusted level, Ruda's design for multi-dose studies with several post-dose assessments.
navigator--route--measurement--several_groups--when--modifier-repeated_measures--why = Plusieurs bras mesurés de façon répétée se comparent sur le résumé propre à chaque participant — l’ordonnée à l’origine ou la pente de ses scores au cours du temps — par des tests t deux à deux à un niveau ajusté selon Bonferroni{"\u202F"}: c’est le plan de Ruda pour les études à plusieurs doses avec plusieurs évaluations après la prise.

# EN: No interval-based sizing of repeated-measures contrasts is in this build; the pairwise tests of each participant's summary are sized for the differences you expect.
navigator--route--measurement--several_groups--when--modifier-repeated_measures--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour des contrastes sur mesures répétées{"\u202F"}; les tests deux à deux sur le résumé de chaque participant sont dimensionnés pour les différences que vous attendez.

# EN: When whole clusters are randomised the participants within a cluster are alike, and the design effect 1 + (m − 1)ρ — the intracluster correlation with the cluster size — multiplies the individually randomised size. The stepped-wedge method is the alternative when every cluster crosses to the intervention in sequence; the matched method when clusters are paired or stratified before randomisation.
navigator--route--measurement--clusters--why = Lorsque des grappes entières sont randomisées, les participants d’une même grappe se ressemblent, et l’effet de plan 1 + (m − 1)ρ — la corrélation intra-grappe avec la taille des grappes — multiplie l’effectif d’une randomisation individuelle. La méthode en escalier (stepped-wedge) est l’alternative lorsque chaque grappe passe à l’intervention à son tour{"\u202F"}; la méthode appariée lorsque les grappes sont appariées ou stratifiées avant la randomisation.

# EN: The cluster-randomised methods in this build take no covariate adjustment; size the unadjusted comparison, which needs at least as many clusters.
navigator--route--measurement--clusters--refuse--baseline_covariate = Les méthodes randomisées en grappes de cette version n’acceptent pas d’ajustement sur une covariable{"\u202F"}; dimensionnez la comparaison non ajustée, qui demande au moins autant de grappes.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--clusters--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--clusters--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on cluster-randomised comparisons.
navigator--route--measurement--clusters--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les comparaisons randomisées en grappes.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--clusters--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: No interval-based sizing of a cluster-randomised comparison is in this build.
navigator--route--measurement--clusters--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une comparaison randomisée en grappes.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--clusters--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: The cluster-randomised method analyses one measurement per participant; participants measured repeatedly within clusters form a three-level hierarchy, which the catalogue's search on 'three-level' finds.
navigator--route--measurement--clusters--refuse--repeated_measures = La méthode randomisée en grappes analyse une mesure par participant{"\u202F"}; des participants mesurés de façon répétée au sein des grappes forment une hiérarchie à trois niveaux, que trouve la recherche du catalogue sur «{"\u202F"}trois niveaux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--clusters--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--clusters--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The effect of one predictor on a measured outcome, adjusted for the others, is one coefficient of a multiple linear regression: its test is sized from the partial correlation the predictor adds beyond the rest of the model. The simple slope is the alternative with one predictor; the increase in R² tests a block of predictors at once.
navigator--route--measurement--regression--why = L’effet d’un prédicteur sur un critère mesuré, ajusté sur les autres, est un coefficient d’une régression linéaire multiple{"\u202F"}: son test se dimensionne d’après la corrélation partielle que le prédicteur apporte au-delà du reste du modèle. La pente simple est l’alternative avec un seul prédicteur{"\u202F"}; l’augmentation du R² teste un bloc de prédicteurs à la fois.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--regression--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A regression coefficient in this build is tested against zero; equivalence of a coefficient is not sized in this build.
navigator--route--measurement--regression--refuse--equivalent = Dans cette version, un coefficient de régression est testé face à zéro{"\u202F"}; l’équivalence d’un coefficient n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--regression--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on regression coefficients.
navigator--route--measurement--regression--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients de régression.

# EN: The regression methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--measurement--regression--refuse--many_features = Les méthodes de régression de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The regression methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--measurement--regression--refuse--multiple_tests = Les méthodes de régression de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--regression--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--measurement--regression--refuse--non_inferior = Dans cette version, un coefficient de régression est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a predictor in a regression model is observed, not allocated.
navigator--route--measurement--regression--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un prédicteur d’un modèle de régression est observé, non attribué.

# EN: No interval-based sizing of a regression coefficient is in this build; the coefficient's test is sized for the partial correlation the predictor adds.
navigator--route--measurement--regression--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un coefficient de régression{"\u202F"}; le test du coefficient est dimensionné pour la corrélation partielle qu’apporte le prédicteur.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--regression--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A linear regression coefficient assumes one observation per participant; for measurements over time, choose two groups in parallel with the repeated-measurements option.
navigator--route--measurement--regression--refuse--repeated_measures = Un coefficient de régression linéaire suppose une observation par participant{"\u202F"}; pour des mesures au cours du temps, choisissez deux groupes en parallèle avec l’option des mesures répétées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--regression--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--regression--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--measurement--regression--refuse--superior_by_margin = Dans cette version, un coefficient de régression est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A regression coefficient has no allocation ratio; the predictor's distribution enters through its variance and its correlation with the other predictors.
navigator--route--measurement--regression--refuse--unequal_allocation = Un coefficient de régression n’a pas de rapport de répartition{"\u202F"}; la distribution du prédicteur entre par sa variance et sa corrélation avec les autres prédicteurs.

# EN: A quantitative exposure compared between matched cases and their controls is Lachin's conditional logistic score test, sized in matched sets from the exposure's standard deviation within a set and the log odds ratio per unit.
navigator--route--measurement--case_control--why = Une exposition quantitative comparée entre des cas appariés et leurs témoins relève du test du score en logistique conditionnelle de Lachin, dimensionné en groupes appariés d’après l’écart-type de l’exposition au sein d’un groupe et le logarithme du rapport de cotes par unité.

# EN: Matching already adjusts for the matching variables; the matched case-control methods in this build take no further covariate.
navigator--route--measurement--case_control--refuse--baseline_covariate = L’appariement ajuste déjà sur les variables d’appariement{"\u202F"}; les méthodes cas-témoins appariées de cette version n’acceptent pas d’autre covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--case_control--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The matched case-control test looks for an association with the exposure; equivalence is not what it decides.
navigator--route--measurement--case_control--refuse--equivalent = Le test cas-témoins apparié recherche une association avec l’exposition{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--case_control--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on case-control studies.
navigator--route--measurement--case_control--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les études cas-témoins.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--case_control--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The matched case-control test in this build is tested against an odds ratio of one; a margin frame is not available on it.
navigator--route--measurement--case_control--refuse--non_inferior = Dans cette version, le test cas-témoins apparié est réalisé face à un rapport de cotes de un{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a case-control study observes exposures and allocates nothing.
navigator--route--measurement--case_control--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude cas-témoins observe des expositions et n’attribue rien.

# EN: No interval-based sizing of a matched case-control odds ratio is in this build; the design is sized for its test.
navigator--route--measurement--case_control--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de cotes cas-témoins apparié{"\u202F"}; le plan est dimensionné pour son test.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--case_control--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A case-control study compares one exposure per participant; a repeatedly measured exposure is entered as its summary, a mean or a cumulative dose.
navigator--route--measurement--case_control--refuse--repeated_measures = Une étude cas-témoins compare une exposition par participant{"\u202F"}; une exposition mesurée de façon répétée se saisit par son résumé, une moyenne ou une dose cumulée.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--case_control--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--case_control--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The matched case-control test in this build is tested against an odds ratio of one; a margin frame is not available on it.
navigator--route--measurement--case_control--refuse--superior_by_margin = Dans cette version, le test cas-témoins apparié est réalisé face à un rapport de cotes de un{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The number of controls per case is a parameter of the matched design, entered on the form rather than as an allocation ratio.
navigator--route--measurement--case_control--refuse--unequal_allocation = Le nombre de témoins par cas est un paramètre du plan apparié, à saisir dans le formulaire plutôt que comme rapport de répartition.

# EN: One proportion compared with a reference value is the one-sample z test, and the same method sizes a confidence interval for the proportion when precision is the goal. The exact binomial test is the alternative when the proportion or the sample is small; the rule of three sizes a study to observe at least a few events, or to bound a rate when none are seen.
navigator--route--binary--one_group--why = Une proportion comparée à une valeur de référence relève du test z à un échantillon, et la même méthode dimensionne un intervalle de confiance de la proportion lorsque la précision est le but. Le test binomial exact est l’alternative lorsque la proportion ou l’échantillon est petit{"\u202F"}; la règle de trois dimensionne une étude pour observer au moins quelques événements, ou pour borner un taux lorsque aucun n’est observé.

# EN: The one-sample test of a proportion takes no covariate; a covariate-adjusted proportion is a logistic regression, under the regression comparison.
navigator--route--binary--one_group--refuse--baseline_covariate = Le test d’une proportion à un échantillon n’accepte pas de covariable{"\u202F"}; une proportion ajustée sur une covariable relève d’une régression logistique, avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes the effect of an allocated treatment; one group compared with a known proportion has no allocation to dilute.
navigator--route--binary--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un groupe comparé à une proportion connue n’a pas d’attribution à diluer.

# EN: The one-sample test of a proportion counts one yes/no outcome per participant; events that recur are rates, under the count-or-rate outcome type.
navigator--route--binary--one_group--refuse--repeated_measures = Le test d’une proportion à un échantillon compte un résultat oui/non par participant{"\u202F"}; des événements qui se répètent sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: One group has no allocation to make unequal.
navigator--route--binary--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: With a rare event the normal approximation to one proportion misleads; the exact binomial test is sized from the binomial distribution itself, and its power is a step function of the size.
navigator--route--binary--one_group--when--modifier-rare_event--why = Avec un événement rare, l’approximation normale d’une proportion induit en erreur{"\u202F"}; le test binomial exact se dimensionne sur la loi binomiale elle-même, et sa puissance est une fonction en escalier de l’effectif.

# EN: A planned interim look calls for a group-sequential design, which this build offers on the normal-approximation test of one proportion, not on the exact test; with a rare event the single-arm designs that stop early (Simon's two-stage design and its relatives) are the way to plan a look.
navigator--route--binary--one_group--when--modifier-rare_event--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version propose pour le test d’une proportion par l’approximation normale, non pour le test exact{"\u202F"}; avec un événement rare, les plans à un seul bras qui peuvent s’arrêter tôt (le plan en deux étapes de Simon et ses variantes) sont la façon de prévoir une analyse intermédiaire.

# EN: The exact binomial test in this build does not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--one_group--when--modifier-rare_event--refuse--many_features = Le test binomial exact de cette version n’accepte pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The exact binomial test in this build does not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--one_group--when--modifier-rare_event--refuse--multiple_tests = Le test binomial exact de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: Two independent proportions are compared on their difference by the z test (the chi-square test), the standard parallel-group trial with a yes/no outcome. The risk ratio and the odds ratio are the same comparison on the scale a protocol may prefer, each with its own test and its own margin. Under a margin the variance is Farrington and Manning's score form, which constrains the two proportions to the margin; the pooled form has no common proportion to pool at.
navigator--route--binary--two_parallel--why = Deux proportions indépendantes se comparent sur leur différence par le test z (le test du khi-deux){"\u202F"}: c’est l’essai classique en groupes parallèles avec un critère oui/non. Le risque relatif et le rapport de cotes sont la même comparaison sur l’échelle que le protocole peut préférer, chacun avec son propre test et sa propre marge. Sous une marge, la variance prend la forme du score de Farrington et Manning, qui contraint les deux proportions à la marge{"\u202F"}; la forme poolée n’a pas de proportion commune à laquelle se rapporter.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The comparison of two proportions counts one yes/no outcome per participant; events that recur are rates, under the count-or-rate outcome type, and a yes/no outcome assessed at several visits is sized at the visit the protocol names.
navigator--route--binary--two_parallel--refuse--repeated_measures = La comparaison de deux proportions compte un résultat oui/non par participant{"\u202F"}; des événements qui se répètent sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}», et un critère oui/non évalué à plusieurs visites se dimensionne à la visite que nomme le protocole.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: With a rare event the normal approximation to two proportions misleads; Fisher's exact test is sized from the hypergeometric distribution itself. Ruda and Doda's low-incidence design, in the alternatives, sizes an extremely low incidence to a precision instead.
navigator--route--binary--two_parallel--when--modifier-rare_event--why = Avec un événement rare, l’approximation normale de deux proportions induit en erreur{"\u202F"}; le test exact de Fisher se dimensionne sur la loi hypergéométrique elle-même. Le plan de Ruda et Doda pour une incidence faible, parmi les alternatives, dimensionne plutôt une incidence extrêmement faible selon une précision.

# EN: Fisher's exact test asks whether the proportions differ; equivalence is not what it decides.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--equivalent = Le test exact de Fisher demande si les proportions diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A planned interim look calls for a group-sequential design, which this build offers on the normal-approximation comparison of two proportions, not on Fisher's exact test.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version propose pour la comparaison de deux proportions par l’approximation normale, non pour le test exact de Fisher.

# EN: Fisher's exact test in this build does not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--many_features = Le test exact de Fisher de cette version n’accepte pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: Fisher's exact test in this build does not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--multiple_tests = Le test exact de Fisher de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: Fisher's exact test in this build tests a difference against zero; a margin frame is not available on it.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--non_inferior = Dans cette version, le test exact de Fisher teste une différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Fisher's exact test in this build does not take the non-adherence dilution; enter the diluted proportions.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--nonadherence = Le test exact de Fisher de cette version n’accepte pas la dilution par la non-observance{"\u202F"}; saisissez les proportions diluées.

# EN: No interval-based sizing for two rare proportions is in this build; the low-incidence design, in the alternatives, sizes a very low incidence to a precision instead.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour deux proportions rares{"\u202F"}; le plan pour incidence faible, parmi les alternatives, dimensionne plutôt une incidence très faible selon une précision.

# EN: Fisher's exact test in this build tests a difference against zero; a margin frame is not available on it.
navigator--route--binary--two_parallel--when--modifier-rare_event--refuse--superior_by_margin = Dans cette version, le test exact de Fisher teste une différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A yes/no outcome adjusted for a baseline covariate is a logistic regression, and the treatment's coefficient is what the trial is sized to detect, with the covariate's correlation with treatment entering through the variance inflation.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--why = Un critère oui/non ajusté sur une covariable initiale relève d’une régression logistique, et l’essai est dimensionné pour détecter le coefficient du traitement, la corrélation de la covariable avec le traitement entrant par l’inflation de variance.

# EN: The logistic regression method tests the treatment's coefficient against zero; equivalence is not what it decides.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--equivalent = La méthode de régression logistique teste le coefficient du traitement face à zéro{"\u202F"}; l’équivalence n’est pas ce qu’elle tranche.

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on regression coefficients.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients de régression.

# EN: The regression methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--many_features = Les méthodes de régression de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The regression methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--multiple_tests = Les méthodes de régression de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: The logistic regression method tests the treatment's coefficient against zero; a margin frame is not available on it.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--non_inferior = La méthode de régression logistique teste le coefficient du traitement face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The logistic regression method in this build does not take the non-adherence dilution; enter the diluted odds ratio.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--nonadherence = La méthode de régression logistique de cette version n’accepte pas la dilution par la non-observance{"\u202F"}; saisissez le rapport de cotes dilué.

# EN: No interval-based sizing of a covariate-adjusted odds ratio is in this build; the logistic regression method sizes its test.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de cotes ajusté sur une covariable{"\u202F"}; la méthode de régression logistique dimensionne son test.

# EN: The logistic regression method tests the treatment's coefficient against zero; a margin frame is not available on it.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--superior_by_margin = La méthode de régression logistique teste le coefficient du traitement face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: In the logistic regression method the allocation enters as the proportion of participants on treatment, through the variance of the treatment indicator; enter it on the form rather than as an allocation ratio.
navigator--route--binary--two_parallel--when--modifier-baseline_covariate--refuse--unequal_allocation = Dans la méthode de régression logistique, la répartition entre par la proportion de participants traités, au travers de la variance de l’indicatrice de traitement{"\u202F"}; saisissez-la dans le formulaire plutôt que comme rapport de répartition.

# EN: Two proportions measured on the same participants are compared by McNemar's test, which uses only the pairs that disagree: the discordant proportion is what the size turns on. The exact version is the alternative when the discordant pairs are few; the 2×2 crossover method sizes the same comparison when the participants receive both treatments in turn.
navigator--route--binary--paired--why = Deux proportions mesurées chez les mêmes participants se comparent par le test de McNemar, qui n’utilise que les paires discordantes{"\u202F"}: la proportion de discordances détermine l’effectif. La version exacte est l’alternative lorsque les paires discordantes sont peu nombreuses{"\u202F"}; la méthode de l’essai croisé 2×2 dimensionne la même comparaison lorsque les participants reçoivent les deux traitements tour à tour.

# EN: A paired comparison already removes what varies between participants; McNemar's test in this build takes no covariate.
navigator--route--binary--paired--refuse--baseline_covariate = Une comparaison appariée élimine déjà ce qui varie d’un participant à l’autre{"\u202F"}; le test de McNemar de cette version n’accepte pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on McNemar's test.
navigator--route--binary--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour le test de McNemar.

# EN: McNemar's test in this build does not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--paired--refuse--many_features = Le test de McNemar de cette version n’accepte pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: McNemar's test in this build does not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--paired--refuse--multiple_tests = Le test de McNemar de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: McNemar's test in this build does not take the non-adherence dilution; enter the discordant proportions you expect among all participants.
navigator--route--binary--paired--refuse--nonadherence = Le test de McNemar de cette version n’accepte pas la dilution par la non-observance{"\u202F"}; saisissez les proportions de discordances que vous attendez sur l’ensemble des participants.

# EN: McNemar's test compares two yes/no outcomes per participant; with more than two occasions, size the pair of occasions that carries the claim.
navigator--route--binary--paired--refuse--repeated_measures = Le test de McNemar compare deux résultats oui/non par participant{"\u202F"}; avec plus de deux occasions, dimensionnez la paire d’occasions qui porte l’affirmation.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: In a paired design each participant contributes both measurements, so there is no allocation ratio to make unequal.
navigator--route--binary--paired--refuse--unequal_allocation = Dans un plan apparié, chaque participant apporte les deux mesures{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: A margin on paired proportions is stated on the 2×2 crossover's comparison, which carries the frame; McNemar's test in this build tests a difference only.
navigator--route--binary--paired--when--claim-superior_by_margin--why = Une marge sur des proportions appariées se formule sur la comparaison de l’essai croisé 2×2, qui porte le cadre{"\u202F"}; dans cette version, le test de McNemar ne teste qu’une différence.

# EN: A margin on paired proportions is stated on the 2×2 crossover's comparison, which carries the frame; McNemar's test in this build tests a difference only.
navigator--route--binary--paired--when--claim-non_inferior--why = Une marge sur des proportions appariées se formule sur la comparaison de l’essai croisé 2×2, qui porte le cadre{"\u202F"}; dans cette version, le test de McNemar ne teste qu’une différence.

# EN: Equivalence on paired proportions is stated on the 2×2 crossover's comparison, which carries the frame; McNemar's test in this build tests a difference only.
navigator--route--binary--paired--when--claim-equivalent--why = Une équivalence sur des proportions appariées se formule sur la comparaison de l’essai croisé 2×2, qui porte le cadre{"\u202F"}; dans cette version, le test de McNemar ne teste qu’une différence.

# EN: With few discordant pairs the normal approximation to McNemar's test misleads; the exact version is sized from the binomial distribution of the discordant pairs.
navigator--route--binary--paired--when--modifier-rare_event--why = Avec peu de paires discordantes, l’approximation normale du test de McNemar induit en erreur{"\u202F"}; la version exacte se dimensionne sur la loi binomiale des paires discordantes.

# EN: The exact McNemar test asks whether the discordant pairs split unevenly; equivalence is not what it decides.
navigator--route--binary--paired--when--modifier-rare_event--refuse--equivalent = Le test de McNemar exact demande si les paires discordantes se répartissent inégalement{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: The exact McNemar test in this build tests the discordant pairs against an even split; a margin frame is not available on it.
navigator--route--binary--paired--when--modifier-rare_event--refuse--non_inferior = Dans cette version, le test de McNemar exact teste les paires discordantes face à une répartition égale{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: No interval-based sizing of a paired difference in rare proportions is in this build; the exact McNemar test is sized for the discordant proportions you expect.
navigator--route--binary--paired--when--modifier-rare_event--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence appariée de proportions rares{"\u202F"}; le test de McNemar exact est dimensionné pour les proportions de discordances que vous attendez.

# EN: The exact McNemar test in this build tests the discordant pairs against an even split; a margin frame is not available on it.
navigator--route--binary--paired--when--modifier-rare_event--refuse--superior_by_margin = Dans cette version, le test de McNemar exact teste les paires discordantes face à une répartition égale{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Several proportions each compared with a control are Dunnett's many-to-one procedure for a binary outcome, with the family-wise error controlled exactly. The Cochran–Armitage test is the alternative when the groups are doses along a scale and the question is a trend; the chi-square test of independence when the question is only whether the proportions differ at all.
navigator--route--binary--several_groups--why = Plusieurs proportions comparées chacune à un contrôle relèvent de la procédure de Dunnett pour un critère binaire, qui maîtrise exactement le risque d’erreur global. Le test de Cochran–Armitage est l’alternative lorsque les groupes sont des doses le long d’une échelle et que la question est une tendance{"\u202F"}; le test du khi-deux d’indépendance lorsque la question est seulement de savoir si les proportions diffèrent.

# EN: Dunnett's procedure for proportions in this build takes no covariate; a covariate-adjusted comparison of a yes/no outcome is a logistic regression, under the regression comparison.
navigator--route--binary--several_groups--refuse--baseline_covariate = La procédure de Dunnett pour des proportions de cette version n’accepte pas de covariable{"\u202F"}; une comparaison d’un critère oui/non ajustée sur une covariable relève d’une régression logistique, avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--several_groups--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--several_groups--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build offers for two-arm comparisons, not for several arms against a control; size the comparison that would stop the trial as two groups in parallel with the interim look switched on.
navigator--route--binary--several_groups--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version propose pour les comparaisons à deux bras, non pour plusieurs bras face à un contrôle{"\u202F"}; dimensionnez la comparaison qui arrêterait l’essai, avec deux groupes en parallèle et l’analyse intermédiaire activée.

# EN: Dunnett's procedure for proportions in this build does not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--several_groups--refuse--many_features = La procédure de Dunnett pour des proportions de cette version n’accepte pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--several_groups--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The multi-arm proportion methods in this build do not take the non-adherence dilution; enter the diluted proportions as the ones to detect.
navigator--route--binary--several_groups--refuse--nonadherence = Les méthodes de proportions à plusieurs bras de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez comme proportions à détecter les proportions diluées.

# EN: No interval-based sizing of several proportions against a control is in this build; size the interval for the comparison that matters most as two groups in parallel.
navigator--route--binary--several_groups--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour plusieurs proportions face à un contrôle{"\u202F"}; dimensionnez l’intervalle de la comparaison qui compte le plus, avec deux groupes en parallèle.

# EN: Dunnett's procedure for proportions in this build rests on the normal approximation; with a rare event, size the exact comparison of the arm that matters most with the control as two groups in parallel, with the rare-event option.
navigator--route--binary--several_groups--refuse--rare_event = Dans cette version, la procédure de Dunnett pour des proportions repose sur l’approximation normale{"\u202F"}; avec un événement rare, dimensionnez la comparaison exacte du bras qui compte le plus face au contrôle, avec deux groupes en parallèle et l’option de l’événement rare.

# EN: Dunnett's procedure for proportions counts one yes/no outcome per participant; events that recur are rates, under the count-or-rate outcome type.
navigator--route--binary--several_groups--refuse--repeated_measures = La procédure de Dunnett pour des proportions compte un résultat oui/non par participant{"\u202F"}; des événements qui se répètent sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--several_groups--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--several_groups--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The smallest effect a given size detects among several proportions is solved on the chi-square test of independence, which walks its effect size; Dunnett's binary procedure in this build solves for the size and the power.
navigator--route--binary--several_groups--when--justification-smallest_effect--why = Le plus petit effet qu’un effectif donné détecte entre plusieurs proportions se calcule sur le test du khi-deux d’indépendance, qui fait varier sa taille d’effet{"\u202F"}; dans cette version, la procédure de Dunnett pour un critère binaire calcule l’effectif et la puissance.

# EN: The chi-square test of independence asks whether the distributions differ at all; equivalence is not what it decides.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--equivalent = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--non_inferior = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the diluted proportions in the table you expect.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les proportions diluées dans le tableau que vous attendez.

# EN: No interval-based sizing of a table of proportions is in this build; the chi-square test is sized for the table you expect.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau de proportions{"\u202F"}; le test du khi-deux est dimensionné pour le tableau que vous attendez.

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--binary--several_groups--when--justification-smallest_effect--refuse--superior_by_margin = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Two proportions in a cluster-randomised trial: the design effect 1 + (m − 1)ρ multiplies the individually randomised size, with the intracluster correlation on the proportion scale. The stepped-wedge method is the alternative when every cluster crosses to the intervention in sequence; the matched method when clusters are paired or stratified before randomisation.
navigator--route--binary--clusters--why = Deux proportions dans un essai randomisé en grappes{"\u202F"}: l’effet de plan 1 + (m − 1)ρ multiplie l’effectif d’une randomisation individuelle, la corrélation intra-grappe étant prise sur l’échelle des proportions. La méthode en escalier (stepped-wedge) est l’alternative lorsque chaque grappe passe à l’intervention à son tour{"\u202F"}; la méthode appariée lorsque les grappes sont appariées ou stratifiées avant la randomisation.

# EN: The cluster-randomised methods in this build take no covariate adjustment; size the unadjusted comparison, which needs at least as many clusters.
navigator--route--binary--clusters--refuse--baseline_covariate = Les méthodes randomisées en grappes de cette version n’acceptent pas d’ajustement sur une covariable{"\u202F"}; dimensionnez la comparaison non ajustée, qui demande au moins autant de grappes.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--clusters--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--clusters--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on cluster-randomised comparisons.
navigator--route--binary--clusters--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les comparaisons randomisées en grappes.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--clusters--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: No interval-based sizing of a cluster-randomised comparison is in this build.
navigator--route--binary--clusters--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une comparaison randomisée en grappes.

# EN: No exact test for a cluster-randomised comparison of proportions is in this build; with a rare event the design effect on a normal approximation would overstate what the clusters can show.
navigator--route--binary--clusters--refuse--rare_event = Cette version ne propose aucun test exact pour une comparaison de proportions randomisée en grappes{"\u202F"}; avec un événement rare, l’effet de plan appliqué à une approximation normale surestimerait ce que les grappes peuvent montrer.

# EN: The cluster-randomised method counts one yes/no outcome per participant; participants assessed repeatedly within clusters form a three-level hierarchy, which the catalogue's search on 'three-level' finds.
navigator--route--binary--clusters--refuse--repeated_measures = La méthode randomisée en grappes compte un résultat oui/non par participant{"\u202F"}; des participants évalués de façon répétée au sein des grappes forment une hiérarchie à trois niveaux, que trouve la recherche du catalogue sur «{"\u202F"}trois niveaux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--clusters--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--clusters--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A single-arm study of a response rate that can stop early is Simon's two-stage design: an unpromising rate p₀ against a promising rate p₁, the first stage stopping for futility, and the optimal or minimax design chosen from the exact binomial probabilities. Fleming's design allows stopping for efficacy as well; the predictive-probability design decides each stage on the Bayesian chance of eventual success.
navigator--route--binary--single_arm_early_stopping--why = Une étude à un seul bras sur un taux de réponse, qui peut s’arrêter tôt, relève du plan en deux étapes de Simon{"\u202F"}: un taux peu prometteur p₀ face à un taux prometteur p₁, la première étape permettant un arrêt pour futilité, et le plan optimal ou minimax choisi d’après les probabilités binomiales exactes. Le plan de Fleming permet aussi un arrêt pour efficacité{"\u202F"}; le plan à probabilité prédictive décide à chaque étape d’après la chance bayésienne d’un succès final.

# EN: Simon's design decides on an unadjusted response rate; a covariate does not enter its stages in this build.
navigator--route--binary--single_arm_early_stopping--refuse--baseline_covariate = Le plan de Simon décide sur un taux de réponse non ajusté{"\u202F"}; dans cette version, aucune covariable n’entre dans ses étapes.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--single_arm_early_stopping--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Simon's design decides whether a response rate is promising; equivalence is not what it decides.
navigator--route--binary--single_arm_early_stopping--refuse--equivalent = Le plan de Simon décide si un taux de réponse est prometteur{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--single_arm_early_stopping--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Simon's design decides on one response rate; the false-discovery rate has nothing to hold across a single-arm study.
navigator--route--binary--single_arm_early_stopping--refuse--many_features = Le plan de Simon décide sur un seul taux de réponse{"\u202F"}; le taux de fausses découvertes n’a rien à maîtriser dans une étude à un seul bras.

# EN: Simon's design in this build does not take a per-test adjustment; enter the adjusted level as its type I error.
navigator--route--binary--single_arm_early_stopping--refuse--multiple_tests = Le plan de Simon de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez le niveau ajusté comme son risque de première espèce.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--single_arm_early_stopping--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Simon's design tests an unpromising rate p₀ against a promising rate p₁, and p₀ is itself the bar to clear; a margin frame is not available on it.
navigator--route--binary--single_arm_early_stopping--refuse--non_inferior = Le plan de Simon teste un taux peu prometteur p₀ face à un taux prometteur p₁, et p₀ est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; a single-arm study allocates nothing.
navigator--route--binary--single_arm_early_stopping--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude à un seul bras n’attribue rien.

# EN: Simon's design decides at each stage from exact binomial probabilities and sizes no interval; an interval for a response rate is sized under 'one group against a known value'.
navigator--route--binary--single_arm_early_stopping--refuse--precise = Le plan de Simon décide à chaque étape d’après des probabilités binomiales exactes et ne dimensionne aucun intervalle{"\u202F"}; un intervalle pour un taux de réponse se dimensionne avec «{"\u202F"}un groupe face à une valeur connue{"\u202F"}».

# EN: Simon's design is already exact: its stages are chosen from the binomial probabilities, which is what a rare response needs.
navigator--route--binary--single_arm_early_stopping--refuse--rare_event = Le plan de Simon est déjà exact{"\u202F"}: ses étapes sont choisies d’après les probabilités binomiales, ce qu’exige une réponse rare.

# EN: Simon's design counts one response per participant; a response assessed at several visits is counted once, at the visit the protocol names.
navigator--route--binary--single_arm_early_stopping--refuse--repeated_measures = Le plan de Simon compte une réponse par participant{"\u202F"}; une réponse évaluée à plusieurs visites est comptée une fois, à la visite que nomme le protocole.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--single_arm_early_stopping--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--single_arm_early_stopping--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A single-arm phase II design is sized for its two rates p₀ and p₁ and reports the power at its stages; the smallest detectable rate is not solved for in this build — enter p₁ and read the power.
navigator--route--binary--single_arm_early_stopping--refuse--smallest_effect = Un plan de phase II à un seul bras est dimensionné pour ses deux taux p₀ et p₁ et donne la puissance à ses étapes{"\u202F"}; cette version ne calcule pas le plus petit taux détectable — saisissez p₁ et lisez la puissance.

# EN: Simon's design tests an unpromising rate p₀ against a promising rate p₁, and p₀ is itself the bar to clear; a margin frame is not available on it.
navigator--route--binary--single_arm_early_stopping--refuse--superior_by_margin = Le plan de Simon teste un taux peu prometteur p₀ face à un taux prometteur p₁, et p₀ est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A single-arm study has no allocation to make unequal.
navigator--route--binary--single_arm_early_stopping--refuse--unequal_allocation = Une étude à un seul bras n’a pas de répartition à déséquilibrer.

# EN: The effect of one predictor on a yes/no outcome, adjusted for the others, is one coefficient of a logistic regression, sized from the odds ratio per unit of the predictor, the outcome's overall probability and the variance the other predictors inflate.
navigator--route--binary--regression--why = L’effet d’un prédicteur sur un critère oui/non, ajusté sur les autres, est un coefficient d’une régression logistique, dimensionné d’après le rapport de cotes par unité du prédicteur, la probabilité globale du critère et l’inflation de variance due aux autres prédicteurs.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--regression--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A logistic regression coefficient in this build is tested against zero; equivalence of an odds ratio is not sized in this build.
navigator--route--binary--regression--refuse--equivalent = Dans cette version, un coefficient de régression logistique est testé face à zéro{"\u202F"}; l’équivalence d’un rapport de cotes n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--regression--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on regression coefficients.
navigator--route--binary--regression--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients de régression.

# EN: The regression methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--binary--regression--refuse--many_features = Les méthodes de régression de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The regression methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--binary--regression--refuse--multiple_tests = Les méthodes de régression de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--regression--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A logistic regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--binary--regression--refuse--non_inferior = Dans cette version, un coefficient de régression logistique est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a predictor in a regression model is observed, not allocated.
navigator--route--binary--regression--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un prédicteur d’un modèle de régression est observé, non attribué.

# EN: No interval-based sizing of a logistic regression coefficient is in this build; the coefficient's test is sized for the odds ratio per unit you expect.
navigator--route--binary--regression--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un coefficient de régression logistique{"\u202F"}; le test du coefficient est dimensionné pour le rapport de cotes par unité que vous attendez.

# EN: The logistic regression method takes the outcome's overall probability, however small; no exact logistic test is in this build.
navigator--route--binary--regression--refuse--rare_event = La méthode de régression logistique prend la probabilité globale du critère, si faible soit-elle{"\u202F"}; cette version ne propose pas de test logistique exact.

# EN: A logistic regression assumes one outcome per participant; repeated yes/no outcomes need a marginal or mixed model, which no method in this build sizes — size the outcome at the visit the protocol names.
navigator--route--binary--regression--refuse--repeated_measures = Une régression logistique suppose un résultat par participant{"\u202F"}; des résultats oui/non répétés demandent un modèle marginal ou mixte, qu’aucune méthode de cette version ne dimensionne — dimensionnez le critère à la visite que nomme le protocole.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--regression--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--regression--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A logistic regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--binary--regression--refuse--superior_by_margin = Dans cette version, un coefficient de régression logistique est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A regression coefficient has no allocation ratio; a binary predictor's prevalence and the variance the other predictors inflate are entered on the form.
navigator--route--binary--regression--refuse--unequal_allocation = Un coefficient de régression n’a pas de rapport de répartition{"\u202F"}; la prévalence d’un prédicteur binaire et l’inflation de variance due aux autres prédicteurs se saisissent dans le formulaire.

# EN: A binary exposure compared between matched cases and their controls is Lachin's conditional logistic score test, sized in matched sets from the exposure's frequency among controls and the odds ratio. Dupont's method is the alternative that takes the correlation of exposure within a matched set; the vaccine-efficacy method sizes an unmatched case-control estimate of efficacy to a precision.
navigator--route--binary--case_control--why = Une exposition binaire comparée entre des cas appariés et leurs témoins relève du test du score en logistique conditionnelle de Lachin, dimensionné en groupes appariés d’après la fréquence de l’exposition chez les témoins et le rapport de cotes. La méthode de Dupont est l’alternative qui prend en compte la corrélation de l’exposition au sein d’un groupe apparié{"\u202F"}; la méthode d’efficacité vaccinale dimensionne selon une précision l’estimation de l’efficacité dans une étude cas-témoins non appariée.

# EN: Matching already adjusts for the matching variables; the matched case-control methods in this build take no further covariate.
navigator--route--binary--case_control--refuse--baseline_covariate = L’appariement ajuste déjà sur les variables d’appariement{"\u202F"}; les méthodes cas-témoins appariées de cette version n’acceptent pas d’autre covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--case_control--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The matched case-control test looks for an association with the exposure; equivalence is not what it decides.
navigator--route--binary--case_control--refuse--equivalent = Le test cas-témoins apparié recherche une association avec l’exposition{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--case_control--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on case-control studies.
navigator--route--binary--case_control--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les études cas-témoins.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--case_control--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The matched case-control test in this build is tested against an odds ratio of one; a margin frame is not available on it.
navigator--route--binary--case_control--refuse--non_inferior = Dans cette version, le test cas-témoins apparié est réalisé face à un rapport de cotes de un{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a case-control study observes exposures and allocates nothing.
navigator--route--binary--case_control--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude cas-témoins observe des expositions et n’attribue rien.

# EN: A case-control study is already the answer to a rare outcome: it samples the cases, and the matched methods take the exposure's frequency among controls, however small.
navigator--route--binary--case_control--refuse--rare_event = Une étude cas-témoins est déjà la réponse à un critère rare{"\u202F"}: elle échantillonne les cas, et les méthodes appariées prennent la fréquence de l’exposition chez les témoins, si faible soit-elle.

# EN: A case-control study compares one exposure per participant; a repeatedly measured exposure is entered as its summary, a mean or a cumulative dose.
navigator--route--binary--case_control--refuse--repeated_measures = Une étude cas-témoins compare une exposition par participant{"\u202F"}; une exposition mesurée de façon répétée se saisit par son résumé, une moyenne ou une dose cumulée.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--case_control--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--case_control--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The matched case-control test in this build is tested against an odds ratio of one; a margin frame is not available on it.
navigator--route--binary--case_control--refuse--superior_by_margin = Dans cette version, le test cas-témoins apparié est réalisé face à un rapport de cotes de un{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The number of controls per case is a parameter of the matched design, entered on the form rather than as an allocation ratio.
navigator--route--binary--case_control--refuse--unequal_allocation = Le nombre de témoins par cas est un paramètre du plan apparié, à saisir dans le formulaire plutôt que comme rapport de répartition.

# EN: An unmatched case-control estimate of vaccine efficacy is sized to the width of its Mantel–Haenszel confidence interval; the matched designs in this build are tests.
navigator--route--binary--case_control--when--claim-precise--why = Une estimation de l’efficacité vaccinale en cas-témoins non appariés se dimensionne sur la largeur de son intervalle de confiance de Mantel–Haenszel{"\u202F"}; dans cette version, les plans appariés sont des tests.

# EN: The vaccine-efficacy case-control method sizes one interval; the false-discovery rate belongs to tests, not to an interval's width.
navigator--route--binary--case_control--when--claim-precise--refuse--many_features = La méthode d’efficacité vaccinale en cas-témoins dimensionne un seul intervalle{"\u202F"}; le taux de fausses découvertes concerne des tests, non la largeur d’un intervalle.

# EN: The vaccine-efficacy case-control method sizes an interval, which takes no per-test adjustment; for several estimates, enter the confidence level each must have.
navigator--route--binary--case_control--when--claim-precise--refuse--multiple_tests = La méthode d’efficacité vaccinale en cas-témoins dimensionne un intervalle, qui n’accepte pas d’ajustement par test{"\u202F"}; pour plusieurs estimations, saisissez le niveau de confiance que chacune doit avoir.

# EN: One arm's survival compared with a historical control is the one-sample test of an exponential hazard against the historical rate, sized in participants or in the follow-up that yields the events. The Weibull method is the alternative when the hazard is not constant; the cure-model method when a fraction of participants will never have the event.
navigator--route--time_to_event--one_group--why = La survie d’un bras comparée à un contrôle historique relève du test à un échantillon d’un risque instantané exponentiel face au taux historique, dimensionné en participants ou en durée de suivi donnant les événements nécessaires. La méthode de Weibull est l’alternative lorsque le risque instantané n’est pas constant{"\u202F"}; la méthode du modèle de guérison lorsqu’une fraction des participants n’aura jamais l’événement.

# EN: The one-sample survival test compares a whole arm with a historical rate; a covariate-adjusted survival comparison is a Cox regression, under the regression comparison.
navigator--route--time_to_event--one_group--refuse--baseline_covariate = Le test de survie à un échantillon compare un bras entier à un taux historique{"\u202F"}; une comparaison de survie ajustée sur une covariable relève d’une régression de Cox, avec la comparaison en régression.

# EN: A delayed effect separates two survival curves; one arm against a historical rate has no second curve, and a hazard that changes over time is the Weibull method's, in the alternatives.
navigator--route--time_to_event--one_group--refuse--delayed_effect = Un effet retardé sépare deux courbes de survie{"\u202F"}; un bras face à un taux historique n’a pas de seconde courbe, et un risque instantané qui varie dans le temps relève de la méthode de Weibull, parmi les alternatives.

# EN: The one-sample survival test asks whether survival is better than the historical control's; equivalence is not what it decides.
navigator--route--time_to_event--one_group--refuse--equivalent = Le test de survie à un échantillon demande si la survie est meilleure que celle du contrôle historique{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on the one-sample survival tests.
navigator--route--time_to_event--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests de survie à un échantillon.

# EN: The one-sample survival methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--time_to_event--one_group--refuse--many_features = Les méthodes de survie à un échantillon de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The one-sample survival methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--time_to_event--one_group--refuse--multiple_tests = Les méthodes de survie à un échantillon de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The one-sample survival test compares the hazard with the historical rate, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--time_to_event--one_group--refuse--non_inferior = Le test de survie à un échantillon compare le risque instantané au taux historique, qui est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; one arm compared with a historical control has no allocation to dilute.
navigator--route--time_to_event--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un bras comparé à un contrôle historique n’a pas d’attribution à diluer.

# EN: No interval-based sizing of a single arm's hazard is in this build; the one-sample survival test is sized for the hazard ratio against the historical rate.
navigator--route--time_to_event--one_group--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour le risque instantané d’un seul bras{"\u202F"}; le test de survie à un échantillon est dimensionné pour le rapport des risques instantanés face au taux historique.

# EN: A survival design is sized in events; a small event rate enters through the participants and the follow-up needed to observe them, which the method computes from the hazard.
navigator--route--time_to_event--one_group--refuse--rare_event = Un plan de survie se dimensionne en événements{"\u202F"}; un faible taux d’événements intervient par les participants et la durée de suivi nécessaires pour les observer, que la méthode calcule d’après le risque instantané.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--one_group--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The one-sample survival test compares the hazard with the historical rate, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--time_to_event--one_group--refuse--superior_by_margin = Le test de survie à un échantillon compare le risque instantané au taux historique, qui est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group has no allocation to make unequal.
navigator--route--time_to_event--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two survival curves under proportional hazards are compared by the log-rank test, sized in events by Schoenfeld's formula from the hazard ratio, and in participants from the proportion expected to have the event. The Lachin–Foulkes method is the alternative when accrual and follow-up periods are planned explicitly; Freedman's formula when a protocol quotes it.
navigator--route--time_to_event--two_parallel--why = Deux courbes de survie sous l’hypothèse des risques proportionnels se comparent par le test du log-rank, dimensionné en événements par la formule de Schoenfeld d’après le rapport des risques instantanés, et en participants d’après la proportion attendue de participants ayant l’événement. La méthode de Lachin–Foulkes est l’alternative lorsque les périodes d’inclusion et de suivi sont planifiées explicitement{"\u202F"}; la formule de Freedman lorsqu’un protocole la cite.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The log-rank methods in this build do not take the non-adherence dilution; enter the diluted hazard ratio as the one to detect.
navigator--route--time_to_event--two_parallel--refuse--nonadherence = Les méthodes du log-rank de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez comme rapport à détecter le rapport des risques instantanés dilué.

# EN: No interval-based sizing of a hazard ratio is in this build; the log-rank test is sized in events for the hazard ratio to detect.
navigator--route--time_to_event--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport des risques instantanés{"\u202F"}; le test du log-rank est dimensionné en événements pour le rapport des risques instantanés à détecter.

# EN: A survival design is sized in events; a small event rate enters through the participants and the follow-up needed to observe them, which the method computes from the hazard.
navigator--route--time_to_event--two_parallel--refuse--rare_event = Un plan de survie se dimensionne en événements{"\u202F"}; un faible taux d’événements intervient par les participants et la durée de suivi nécessaires pour les observer, que la méthode calcule d’après le risque instantané.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--two_parallel--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: When the treatment effect is delayed the hazards are not proportional and the log-rank test loses power; a weighted log-rank test puts its weight where the curves separate (Fleming–Harrington weights for a delayed effect), the MaxCombo test hedges over several weights, and the restricted mean survival time compares the area under the curves without a hazard ratio at all.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--why = Lorsque l’effet du traitement est retardé, les risques ne sont pas proportionnels et le test du log-rank perd de la puissance{"\u202F"}; un test du log-rank pondéré place son poids là où les courbes se séparent (pondérations de Fleming–Harrington pour un effet retardé), le test MaxCombo se couvre sur plusieurs pondérations, et le temps de survie moyen restreint compare l’aire sous les courbes sans aucun rapport des risques instantanés.

# EN: The weighted log-rank test asks whether the curves differ; equivalence of two survival curves is not sized in this build.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--equivalent = Le test du log-rank pondéré demande si les courbes diffèrent{"\u202F"}; l’équivalence de deux courbes de survie n’est pas dimensionnée dans cette version.

# EN: A planned interim look calls for a group-sequential design, which this build offers on the log-rank test under proportional hazards, not on the weighted tests; with a delayed effect an early look sees little of it.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version propose pour le test du log-rank sous risques proportionnels, non pour les tests pondérés{"\u202F"}; avec un effet retardé, une analyse précoce en voit bien peu.

# EN: The non-proportional-hazards methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--many_features = Les méthodes pour risques non proportionnels de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The non-proportional-hazards methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--multiple_tests = Les méthodes pour risques non proportionnels de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: The weighted log-rank and MaxCombo tests in this build test a difference between the curves; a margin frame is not available on them.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--non_inferior = Dans cette version, les tests du log-rank pondéré et MaxCombo testent une différence entre les courbes{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The non-proportional-hazards methods in this build do not take the non-adherence dilution; build it into the survival curves you enter.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--nonadherence = Les méthodes pour risques non proportionnels de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; intégrez-la aux courbes de survie que vous saisissez.

# EN: No interval-based sizing under non-proportional hazards is in this build; the restricted mean survival time, in the alternatives, is sized for its test.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle sous des risques non proportionnels{"\u202F"}; le temps de survie moyen restreint, parmi les alternatives, est dimensionné pour son test.

# EN: The weighted log-rank and MaxCombo tests in this build test a difference between the curves; a margin frame is not available on them.
navigator--route--time_to_event--two_parallel--when--modifier-delayed_effect--refuse--superior_by_margin = Dans cette version, les tests du log-rank pondéré et MaxCombo testent une différence entre les courbes{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A survival comparison adjusted for a baseline covariate is a Cox regression, and the treatment's coefficient is what the trial is sized to detect: Schoenfeld's events formula with the variance inflated by the covariate's correlation with treatment.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--why = Une comparaison de survie ajustée sur une covariable initiale relève d’une régression de Cox, et l’essai est dimensionné pour détecter le coefficient du traitement{"\u202F"}: la formule des événements de Schoenfeld, avec la variance augmentée par la corrélation de la covariable avec le traitement.

# EN: The Cox regression method tests the treatment's coefficient against zero; equivalence of hazards is not sized in this build.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--equivalent = La méthode de régression de Cox teste le coefficient du traitement face à zéro{"\u202F"}; l’équivalence des risques instantanés n’est pas dimensionnée dans cette version.

# EN: The Cox regression method in this build tests the treatment's coefficient against zero; a margin frame is not available on it.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--non_inferior = La méthode de régression de Cox de cette version teste le coefficient du traitement face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The Cox regression method in this build does not take the non-adherence dilution; enter the diluted hazard ratio.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--nonadherence = La méthode de régression de Cox de cette version n’accepte pas la dilution par la non-observance{"\u202F"}; saisissez le rapport des risques instantanés dilué.

# EN: No interval-based sizing of a Cox regression coefficient is in this build; the coefficient's test is sized in events.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un coefficient de régression de Cox{"\u202F"}; le test du coefficient est dimensionné en événements.

# EN: The Cox regression method in this build tests the treatment's coefficient against zero; a margin frame is not available on it.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--superior_by_margin = La méthode de régression de Cox de cette version teste le coefficient du traitement face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: In the Cox regression method the allocation enters as the proportion of participants on treatment, through the variance of the treatment indicator; enter it on the form rather than as an allocation ratio.
navigator--route--time_to_event--two_parallel--when--modifier-baseline_covariate--refuse--unequal_allocation = Dans la méthode de régression de Cox, la répartition entre par la proportion de participants traités, au travers de la variance de l’indicatrice de traitement{"\u202F"}; saisissez-la dans le formulaire plutôt que comme rapport de répartition.

# EN: The smallest hazard ratio a given size detects is solved on the Lachin–Foulkes method, whose accrual and follow-up periods make the number of events a function of the size; Schoenfeld's formula in this build solves for the size and the power.
navigator--route--time_to_event--two_parallel--when--justification-smallest_effect--why = Le plus petit rapport des risques instantanés qu’un effectif donné détecte se calcule sur la méthode de Lachin–Foulkes, dont les périodes d’inclusion et de suivi font du nombre d’événements une fonction de l’effectif{"\u202F"}; dans cette version, la formule de Schoenfeld calcule l’effectif et la puissance.

# EN: A planned interim look on the smallest detectable hazard ratio is solved on Schoenfeld's method for the size; ask for the sample size with the interim look switched on and read the detectable effect from its curve.
navigator--route--time_to_event--two_parallel--when--justification-smallest_effect--refuse--interim_look = Une analyse intermédiaire prévue sur le plus petit rapport des risques instantanés détectable se calcule sur la méthode de Schoenfeld pour l’effectif{"\u202F"}; demandez la taille d’échantillon avec l’analyse intermédiaire activée et lisez l’effet détectable sur sa courbe.

# EN: No interval-based sizing of a hazard ratio is in this build; the smallest detectable hazard ratio is what the Lachin–Foulkes method solves for.
navigator--route--time_to_event--two_parallel--when--justification-smallest_effect--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport des risques instantanés{"\u202F"}; c’est le plus petit rapport détectable que calcule la méthode de Lachin–Foulkes.

# EN: The Lachin–Foulkes method makes the number of events a function of the accrual and follow-up you enter; a rare event enters through them, not through an exact test.
navigator--route--time_to_event--two_parallel--when--justification-smallest_effect--refuse--rare_event = La méthode de Lachin–Foulkes fait du nombre d’événements une fonction des périodes d’inclusion et de suivi que vous saisissez{"\u202F"}; un événement rare intervient par elles, non par un test exact.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--two_parallel--when--justification-smallest_effect--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: Two survival curves in a cluster-randomised trial are compared by the log-rank test with the events inflated by the design effect of the clusters, the intracluster correlation on the event scale.
navigator--route--time_to_event--clusters--why = Deux courbes de survie dans un essai randomisé en grappes se comparent par le test du log-rank, avec les événements majorés par l’effet de plan des grappes, la corrélation intra-grappe étant prise sur l’échelle des événements.

# EN: The cluster-randomised methods in this build take no covariate adjustment; size the unadjusted comparison, which needs at least as many clusters.
navigator--route--time_to_event--clusters--refuse--baseline_covariate = Les méthodes randomisées en grappes de cette version n’acceptent pas d’ajustement sur une covariable{"\u202F"}; dimensionnez la comparaison non ajustée, qui demande au moins autant de grappes.

# EN: The cluster-randomised survival method assumes proportional hazards; with a delayed effect, size the individually randomised comparison with the delayed-effect option and inflate it by the design effect.
navigator--route--time_to_event--clusters--refuse--delayed_effect = La méthode de survie randomisée en grappes suppose des risques proportionnels{"\u202F"}; avec un effet retardé, dimensionnez la comparaison en randomisation individuelle avec l’option de l’effet retardé, puis majorez-la par l’effet de plan.

# EN: The cluster-randomised log-rank method asks whether the curves differ; equivalence is not what it decides.
navigator--route--time_to_event--clusters--refuse--equivalent = La méthode du log-rank randomisée en grappes demande si les courbes diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’elle tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--clusters--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on cluster-randomised comparisons.
navigator--route--time_to_event--clusters--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les comparaisons randomisées en grappes.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--clusters--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The cluster-randomised log-rank method in this build tests a difference between the curves; a margin frame is not available on it.
navigator--route--time_to_event--clusters--refuse--non_inferior = Dans cette version, la méthode du log-rank randomisée en grappes teste une différence entre les courbes{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The cluster-randomised survival method in this build does not take the non-adherence dilution; enter the diluted hazard ratio.
navigator--route--time_to_event--clusters--refuse--nonadherence = La méthode de survie randomisée en grappes de cette version n’accepte pas la dilution par la non-observance{"\u202F"}; saisissez le rapport des risques instantanés dilué.

# EN: No interval-based sizing of a cluster-randomised comparison is in this build.
navigator--route--time_to_event--clusters--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une comparaison randomisée en grappes.

# EN: A survival design is sized in events; a small event rate enters through the participants and the follow-up needed to observe them, which the method computes from the hazard.
navigator--route--time_to_event--clusters--refuse--rare_event = Un plan de survie se dimensionne en événements{"\u202F"}; un faible taux d’événements intervient par les participants et la durée de suivi nécessaires pour les observer, que la méthode calcule d’après le risque instantané.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--clusters--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--clusters--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--clusters--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The cluster-randomised log-rank method in this build tests a difference between the curves; a margin frame is not available on it.
navigator--route--time_to_event--clusters--refuse--superior_by_margin = Dans cette version, la méthode du log-rank randomisée en grappes teste une différence entre les courbes{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A single-arm phase II study with a survival endpoint is the one-sample log-rank test against a historical survival curve, sized by Wu's method for a Weibull hazard; the cure-model method is the alternative when a fraction of participants will never have the event.
navigator--route--time_to_event--single_arm_early_stopping--why = Une étude de phase II à un seul bras avec un critère de survie relève du test du log-rank à un échantillon face à une courbe de survie historique, dimensionné par la méthode de Wu pour un risque instantané de Weibull{"\u202F"}; la méthode du modèle de guérison est l’alternative lorsqu’une fraction des participants n’aura jamais l’événement.

# EN: The one-sample log-rank test compares a whole arm with a historical curve; a covariate-adjusted survival comparison is a Cox regression, under the regression comparison.
navigator--route--time_to_event--single_arm_early_stopping--refuse--baseline_covariate = Le test du log-rank à un échantillon compare un bras entier à une courbe historique{"\u202F"}; une comparaison de survie ajustée sur une covariable relève d’une régression de Cox, avec la comparaison en régression.

# EN: A delayed effect separates two survival curves; against a historical curve, a hazard that changes over time enters through the Weibull shape, which the method takes.
navigator--route--time_to_event--single_arm_early_stopping--refuse--delayed_effect = Un effet retardé sépare deux courbes de survie{"\u202F"}; face à une courbe historique, un risque instantané qui varie dans le temps intervient par le paramètre de forme de Weibull, que la méthode accepte.

# EN: The one-sample log-rank test asks whether survival beats the historical curve; equivalence is not what it decides.
navigator--route--time_to_event--single_arm_early_stopping--refuse--equivalent = Le test du log-rank à un échantillon demande si la survie dépasse la courbe historique{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--single_arm_early_stopping--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The one-sample log-rank test in this build is a single-stage design; a planned interim look on it calls for a group-sequential design, which this build does not offer on one-sample survival tests.
navigator--route--time_to_event--single_arm_early_stopping--refuse--interim_look = Le test du log-rank à un échantillon de cette version est un plan à une seule étape{"\u202F"}; une analyse intermédiaire prévue y appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests de survie à un échantillon.

# EN: The one-sample survival methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--time_to_event--single_arm_early_stopping--refuse--many_features = Les méthodes de survie à un échantillon de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The one-sample survival methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--time_to_event--single_arm_early_stopping--refuse--multiple_tests = Les méthodes de survie à un échantillon de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--single_arm_early_stopping--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The one-sample log-rank test compares the arm with a historical survival curve, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--time_to_event--single_arm_early_stopping--refuse--non_inferior = Le test du log-rank à un échantillon compare le bras à une courbe de survie historique, qui est elle-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; a single-arm study allocates nothing.
navigator--route--time_to_event--single_arm_early_stopping--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude à un seul bras n’attribue rien.

# EN: No interval-based sizing of a single arm's survival is in this build; the one-sample log-rank test is sized for the hazard ratio against the historical curve.
navigator--route--time_to_event--single_arm_early_stopping--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour la survie d’un seul bras{"\u202F"}; le test du log-rank à un échantillon est dimensionné pour le rapport des risques instantanés face à la courbe historique.

# EN: A survival design is sized in events; a small event rate enters through the participants and the follow-up needed to observe them, which the method computes from the hazard.
navigator--route--time_to_event--single_arm_early_stopping--refuse--rare_event = Un plan de survie se dimensionne en événements{"\u202F"}; un faible taux d’événements intervient par les participants et la durée de suivi nécessaires pour les observer, que la méthode calcule d’après le risque instantané.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--single_arm_early_stopping--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--single_arm_early_stopping--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--single_arm_early_stopping--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The one-sample log-rank test compares the arm with a historical survival curve, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--time_to_event--single_arm_early_stopping--refuse--superior_by_margin = Le test du log-rank à un échantillon compare le bras à une courbe de survie historique, qui est elle-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A single-arm study has no allocation to make unequal.
navigator--route--time_to_event--single_arm_early_stopping--refuse--unequal_allocation = Une étude à un seul bras n’a pas de répartition à déséquilibrer.

# EN: The effect of one predictor on survival, adjusted for the others, is one coefficient of a Cox regression: Schoenfeld's events formula with the variance inflated by the predictor's correlation with the rest of the model. The mediation method sizes an indirect effect through a mediator in the same model.
navigator--route--time_to_event--regression--why = L’effet d’un prédicteur sur la survie, ajusté sur les autres, est un coefficient d’une régression de Cox{"\u202F"}: la formule des événements de Schoenfeld, avec la variance augmentée par la corrélation du prédicteur avec le reste du modèle. La méthode de médiation dimensionne un effet indirect passant par un médiateur dans le même modèle.

# EN: The Cox regression method assumes a hazard ratio constant over time; an effect that changes over time is sized for two groups in parallel with the delayed-effect option.
navigator--route--time_to_event--regression--refuse--delayed_effect = La méthode de régression de Cox suppose un rapport des risques instantanés constant dans le temps{"\u202F"}; un effet qui varie dans le temps se dimensionne avec deux groupes en parallèle et l’option de l’effet retardé.

# EN: A Cox regression coefficient in this build is tested against zero; equivalence of hazards is not sized in this build.
navigator--route--time_to_event--regression--refuse--equivalent = Dans cette version, un coefficient de régression de Cox est testé face à zéro{"\u202F"}; l’équivalence des risques instantanés n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--regression--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--regression--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A Cox regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--time_to_event--regression--refuse--non_inferior = Dans cette version, un coefficient de régression de Cox est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a predictor in a regression model is observed, not allocated.
navigator--route--time_to_event--regression--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un prédicteur d’un modèle de régression est observé, non attribué.

# EN: No interval-based sizing of a Cox regression coefficient is in this build; the coefficient's test is sized in events.
navigator--route--time_to_event--regression--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un coefficient de régression de Cox{"\u202F"}; le test du coefficient est dimensionné en événements.

# EN: A survival design is sized in events; a small event rate enters through the participants and the follow-up needed to observe them, which the method computes from the hazard.
navigator--route--time_to_event--regression--refuse--rare_event = Un plan de survie se dimensionne en événements{"\u202F"}; un faible taux d’événements intervient par les participants et la durée de suivi nécessaires pour les observer, que la méthode calcule d’après le risque instantané.

# EN: Time to a first event is one time per participant; recurrent events are rates, under the count-or-rate outcome type.
navigator--route--time_to_event--regression--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; des événements récurrents sont des taux, avec le type de critère «{"\u202F"}un nombre d’événements ou un taux{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--regression--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--regression--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A Cox regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--time_to_event--regression--refuse--superior_by_margin = Dans cette version, un coefficient de régression de Cox est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A regression coefficient has no allocation ratio; the predictor's distribution enters through its variance and its correlation with the rest of the model.
navigator--route--time_to_event--regression--refuse--unequal_allocation = Un coefficient de régression n’a pas de rapport de répartition{"\u202F"}; la distribution du prédicteur entre par sa variance et sa corrélation avec le reste du modèle.

# EN: One event rate compared with a reference is the exact Poisson test on the events observed over the person-time accrued, sized in person-time from the rate ratio expected.
navigator--route--count_rate--one_group--why = Un taux d’événements comparé à une référence relève du test de Poisson exact sur les événements observés au cours des personnes-temps accumulées, dimensionné en personnes-temps d’après le rapport de taux attendu.

# EN: The exact Poisson test takes no covariate; a covariate-adjusted rate is a Poisson regression, under the regression comparison.
navigator--route--count_rate--one_group--refuse--baseline_covariate = Le test de Poisson exact n’accepte pas de covariable{"\u202F"}; un taux ajusté sur une covariable relève d’une régression de Poisson, avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--count_rate--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The exact Poisson test asks whether the rate departs from the reference; equivalence is not what it decides.
navigator--route--count_rate--one_group--refuse--equivalent = Le test de Poisson exact demande si le taux s’écarte de la référence{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on the exact Poisson test.
navigator--route--count_rate--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour le test de Poisson exact.

# EN: The exact Poisson test in this build does not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--count_rate--one_group--refuse--many_features = Le test de Poisson exact de cette version n’accepte pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The exact Poisson test in this build does not take a per-test adjustment; enter the adjusted level directly.
navigator--route--count_rate--one_group--refuse--multiple_tests = Le test de Poisson exact de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The exact Poisson test compares the rate with a reference rate, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--count_rate--one_group--refuse--non_inferior = Le test de Poisson exact compare le taux à un taux de référence, qui est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; one rate compared with a reference has no allocation to dilute.
navigator--route--count_rate--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un taux comparé à une référence n’a pas d’attribution à diluer.

# EN: No interval-based sizing of a single Poisson rate is in this build; the exact test is sized in person-time for the rate ratio you expect.
navigator--route--count_rate--one_group--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un seul taux de Poisson{"\u202F"}; le test exact est dimensionné en personnes-temps pour le rapport de taux que vous attendez.

# EN: A rare event over person-time is a low rate; the exact Poisson test is already the exact test for it.
navigator--route--count_rate--one_group--refuse--rare_event = Un événement rare sur des personnes-temps est un taux faible{"\u202F"}; le test de Poisson exact est déjà le test exact qui lui convient.

# EN: The exact Poisson test already counts every event over the person-time accrued, recurrent ones included; it assumes they are independent, which overdispersion would contradict.
navigator--route--count_rate--one_group--refuse--repeated_measures = Le test de Poisson exact compte déjà chaque événement sur les personnes-temps accumulées, événements récurrents compris{"\u202F"}; il les suppose indépendants, ce que contredirait une surdispersion.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--count_rate--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--count_rate--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The exact Poisson test compares the rate with a reference rate, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--count_rate--one_group--refuse--superior_by_margin = Le test de Poisson exact compare le taux à un taux de référence, qui est lui-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group has no allocation to make unequal.
navigator--route--count_rate--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two event rates are compared on their ratio over the person-time each arm accrues, the Poisson regression test of the rate ratio. The negative binomial method is the alternative when events cluster within participants (overdispersion); the difference of rates when a protocol states the effect on that scale.
navigator--route--count_rate--two_parallel--why = Deux taux d’événements se comparent sur leur rapport, rapporté aux personnes-temps accumulées dans chaque bras, par le test du rapport de taux en régression de Poisson. La méthode binomiale négative est l’alternative lorsque les événements se regroupent chez certains participants (surdispersion){"\u202F"}; la différence de taux lorsqu’un protocole formule l’effet sur cette échelle.

# EN: The two-rate methods in this build take no covariate; a covariate-adjusted rate ratio is a Poisson regression coefficient, under the regression comparison.
navigator--route--count_rate--two_parallel--refuse--baseline_covariate = Les méthodes à deux taux de cette version n’acceptent pas de covariable{"\u202F"}; un rapport de taux ajusté sur une covariable est un coefficient de régression de Poisson, avec la comparaison en régression.

# EN: The rate methods compare rates assumed constant over follow-up; a treatment effect that changes over time is a time-to-event question, under that outcome type with the delayed-effect option.
navigator--route--count_rate--two_parallel--refuse--delayed_effect = Les méthodes de taux comparent des taux supposés constants au cours du suivi{"\u202F"}; un effet du traitement qui varie dans le temps relève d’un critère de délai jusqu’à un événement, avec ce type de critère et l’option de l’effet retardé.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The rate methods in this build do not take the non-adherence dilution; enter the diluted rate ratio as the one to detect.
navigator--route--count_rate--two_parallel--refuse--nonadherence = Les méthodes de taux de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez comme rapport à détecter le rapport de taux dilué.

# EN: No interval-based sizing of a rate ratio is in this build; the ratio's test is sized in person-time.
navigator--route--count_rate--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de taux{"\u202F"}; le test du rapport est dimensionné en personnes-temps.

# EN: A rare event over person-time is a low rate; the rate methods take it as entered, the person-time growing until enough events accrue.
navigator--route--count_rate--two_parallel--refuse--rare_event = Un événement rare sur des personnes-temps est un taux faible{"\u202F"}; les méthodes de taux le prennent tel qu’il est saisi, les personnes-temps augmentant jusqu’à ce que s’accumulent assez d’événements.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--count_rate--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--count_rate--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Recurrent events on each participant, with the timing of each, are the Andersen–Gill model: the rate ratio is tested with the variance inflated by the correlation of a participant's events, and the follow-up each participant contributes enters the size.
navigator--route--count_rate--two_parallel--when--modifier-repeated_measures--why = Des événements récurrents chez chaque participant, avec la date de chacun, relèvent du modèle d’Andersen–Gill{"\u202F"}: le rapport de taux est testé avec une variance augmentée par la corrélation des événements d’un même participant, et le suivi qu’apporte chaque participant entre dans l’effectif.

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on the Andersen–Gill model.
navigator--route--count_rate--two_parallel--when--modifier-repeated_measures--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour le modèle d’Andersen–Gill.

# EN: The recurrent-event methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--count_rate--two_parallel--when--modifier-repeated_measures--refuse--many_features = Les méthodes pour événements récurrents de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The recurrent-event methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--count_rate--two_parallel--when--modifier-repeated_measures--refuse--multiple_tests = Les méthodes pour événements récurrents de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: No interval-based sizing of a recurrent-event rate ratio is in this build; the Andersen–Gill test is sized for the ratio you expect.
navigator--route--count_rate--two_parallel--when--modifier-repeated_measures--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de taux d’événements récurrents{"\u202F"}; le test d’Andersen–Gill est dimensionné pour le rapport que vous attendez.

# EN: Two event rates in a cluster-randomised trial: the individually randomised size is inflated by the design effect of the clusters, with the intracluster correlation on the rate scale. The stepped-wedge method is the alternative when every cluster crosses to the intervention in sequence.
navigator--route--count_rate--clusters--why = Deux taux d’événements dans un essai randomisé en grappes{"\u202F"}: l’effectif d’une randomisation individuelle est majoré par l’effet de plan des grappes, la corrélation intra-grappe étant prise sur l’échelle des taux. La méthode en escalier (stepped-wedge) est l’alternative lorsque chaque grappe passe à l’intervention à son tour.

# EN: The cluster-randomised methods in this build take no covariate adjustment; size the unadjusted comparison, which needs at least as many clusters.
navigator--route--count_rate--clusters--refuse--baseline_covariate = Les méthodes randomisées en grappes de cette version n’acceptent pas d’ajustement sur une covariable{"\u202F"}; dimensionnez la comparaison non ajustée, qui demande au moins autant de grappes.

# EN: The cluster-randomised rate method assumes a rate ratio constant over follow-up; an effect that changes over time is not sized for clusters in this build.
navigator--route--count_rate--clusters--refuse--delayed_effect = La méthode de taux randomisée en grappes suppose un rapport de taux constant au cours du suivi{"\u202F"}; cette version ne dimensionne pas en grappes un effet qui varie dans le temps.

# EN: The cluster-randomised rate method in this build does not take the dropout inflation; inflate the clusters yourself for the losses you expect.
navigator--route--count_rate--clusters--refuse--dropout = La méthode de taux randomisée en grappes de cette version n’accepte pas la majoration pour les sorties d’étude{"\u202F"}; majorez vous-même les grappes pour les pertes que vous attendez.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--clusters--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on cluster-randomised comparisons.
navigator--route--count_rate--clusters--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les comparaisons randomisées en grappes.

# EN: The cluster-randomised rate methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--count_rate--clusters--refuse--many_features = Les méthodes de taux randomisées en grappes de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The cluster-randomised rate methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--count_rate--clusters--refuse--multiple_tests = Les méthodes de taux randomisées en grappes de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--clusters--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: No interval-based sizing of a cluster-randomised comparison is in this build.
navigator--route--count_rate--clusters--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une comparaison randomisée en grappes.

# EN: A rare event over person-time is a low rate; the cluster-randomised rate method takes it as entered, the clusters growing until enough events accrue.
navigator--route--count_rate--clusters--refuse--rare_event = Un événement rare sur des personnes-temps est un taux faible{"\u202F"}; la méthode de taux randomisée en grappes le prend tel qu’il est saisi, les grappes grandissant jusqu’à ce que s’accumulent assez d’événements.

# EN: The cluster-randomised rate method counts events over person-time and takes no correlation within participants; recurrent events on each participant are sized by the Andersen–Gill method, under two groups in parallel with the repeated-measurements option.
navigator--route--count_rate--clusters--refuse--repeated_measures = La méthode de taux randomisée en grappes compte les événements sur les personnes-temps, sans corrélation entre les événements d’un même participant{"\u202F"}; des événements récurrents chez chaque participant se dimensionnent par la méthode d’Andersen–Gill, avec deux groupes en parallèle et l’option des mesures répétées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--count_rate--clusters--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--count_rate--clusters--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The effect of one predictor on a count, adjusted for the others, is one coefficient of a Poisson regression, sized from the rate ratio per unit of the predictor, the baseline rate and the variance the other predictors inflate.
navigator--route--count_rate--regression--why = L’effet d’un prédicteur sur un nombre d’événements, ajusté sur les autres, est un coefficient d’une régression de Poisson, dimensionné d’après le rapport de taux par unité du prédicteur, le taux de base et l’inflation de variance due aux autres prédicteurs.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--count_rate--regression--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A Poisson regression coefficient in this build is tested against zero; equivalence of a rate ratio is not sized in this build.
navigator--route--count_rate--regression--refuse--equivalent = Dans cette version, un coefficient de régression de Poisson est testé face à zéro{"\u202F"}; l’équivalence d’un rapport de taux n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--regression--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on regression coefficients.
navigator--route--count_rate--regression--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients de régression.

# EN: The regression methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--count_rate--regression--refuse--many_features = Les méthodes de régression de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The regression methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--count_rate--regression--refuse--multiple_tests = Les méthodes de régression de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--count_rate--regression--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A Poisson regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--count_rate--regression--refuse--non_inferior = Dans cette version, un coefficient de régression de Poisson est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a predictor in a regression model is observed, not allocated.
navigator--route--count_rate--regression--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un prédicteur d’un modèle de régression est observé, non attribué.

# EN: No interval-based sizing of a Poisson regression coefficient is in this build; the coefficient's test is sized for the rate ratio per unit you expect.
navigator--route--count_rate--regression--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un coefficient de régression de Poisson{"\u202F"}; le test du coefficient est dimensionné pour le rapport de taux par unité que vous attendez.

# EN: A rare event is a low rate; the Poisson regression method takes the baseline rate as entered, however small.
navigator--route--count_rate--regression--refuse--rare_event = Un événement rare est un taux faible{"\u202F"}; la méthode de régression de Poisson prend le taux de base tel qu’il est saisi, si faible soit-il.

# EN: The Poisson regression method assumes independent counts; recurrent events on each participant are sized by the Andersen–Gill method, under two groups in parallel with the repeated-measurements option.
navigator--route--count_rate--regression--refuse--repeated_measures = La méthode de régression de Poisson suppose des nombres d’événements indépendants{"\u202F"}; des événements récurrents chez chaque participant se dimensionnent par la méthode d’Andersen–Gill, avec deux groupes en parallèle et l’option des mesures répétées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--count_rate--regression--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--count_rate--regression--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A Poisson regression coefficient in this build is tested against zero; a margin frame is not available on it.
navigator--route--count_rate--regression--refuse--superior_by_margin = Dans cette version, un coefficient de régression de Poisson est testé face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A regression coefficient has no allocation ratio; the predictor's distribution enters through its variance and its correlation with the other predictors.
navigator--route--count_rate--regression--refuse--unequal_allocation = Un coefficient de régression n’a pas de rapport de répartition{"\u202F"}; la distribution du prédicteur entre par sa variance et sa corrélation avec les autres prédicteurs.

# EN: One group's distribution over ordered categories compared with a reference distribution is the chi-square goodness-of-fit test, sized from the discrepancy between the two distributions; the order of the categories does not enter the test.
navigator--route--ordinal--one_group--why = La distribution d’un groupe sur des catégories ordonnées, comparée à une distribution de référence, relève du test d’ajustement du khi-deux, dimensionné d’après l’écart entre les deux distributions{"\u202F"}; l’ordre des catégories n’entre pas dans le test.

# EN: The categorical methods in this build take no covariate; a covariate-adjusted comparison of an ordered category is an ordinal regression, which this build does not size.
navigator--route--ordinal--one_group--refuse--baseline_covariate = Les méthodes catégorielles de cette version n’acceptent pas de covariable{"\u202F"}; une comparaison d’une catégorie ordonnée ajustée sur une covariable relève d’une régression ordinale, que cette version ne dimensionne pas.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--ordinal--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The goodness-of-fit test compares a distribution with a reference; equivalence is not what it decides.
navigator--route--ordinal--one_group--refuse--equivalent = Le test d’ajustement compare une distribution à une référence{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--ordinal--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--ordinal--one_group--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--ordinal--one_group--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The goodness-of-fit test compares a distribution with a reference; a margin frame is not available on it.
navigator--route--ordinal--one_group--refuse--non_inferior = Le test d’ajustement compare une distribution à une référence{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; one group compared with a reference distribution has no allocation to dilute.
navigator--route--ordinal--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un groupe comparé à une distribution de référence n’a pas d’attribution à diluer.

# EN: No interval-based sizing of a distribution over categories is in this build; the goodness-of-fit test is sized for the discrepancy you expect.
navigator--route--ordinal--one_group--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une distribution sur des catégories{"\u202F"}; le test d’ajustement est dimensionné pour l’écart que vous attendez.

# EN: A rare category enters through the table you enter; the method warns when an expected cell count is small.
navigator--route--ordinal--one_group--refuse--rare_event = Une catégorie rare intervient par le tableau que vous saisissez{"\u202F"}; la méthode avertit lorsqu’un effectif attendu de case est faible.

# EN: The categorical methods count one category per participant; a category measured twice on the same participants is compared under 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--one_group--refuse--repeated_measures = Les méthodes catégorielles comptent une catégorie par participant{"\u202F"}; une catégorie mesurée deux fois chez les mêmes participants se compare avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--ordinal--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The goodness-of-fit test compares a distribution with a reference; a margin frame is not available on it.
navigator--route--ordinal--one_group--refuse--superior_by_margin = Le test d’ajustement compare une distribution à une référence{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group has no allocation to make unequal.
navigator--route--ordinal--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two groups compared on an ordered category are Whitehead's proportional-odds model: one odds ratio for being in a better category, tested with the distribution over categories the control arm is expected to show. The Mann–Whitney test with ties is the alternative when a single odds ratio is not believed; the chi-square test of independence ignores the order.
navigator--route--ordinal--two_parallel--why = Deux groupes comparés sur une catégorie ordonnée relèvent du modèle à cotes proportionnelles de Whitehead{"\u202F"}: un seul rapport de cotes d’être dans une meilleure catégorie, testé avec la distribution sur les catégories attendue dans le bras contrôle. Le test de Mann–Whitney avec ex aequo est l’alternative lorsqu’on ne croit pas à un rapport de cotes unique{"\u202F"}; le test du khi-deux d’indépendance ignore l’ordre.

# EN: Whitehead's proportional-odds test in this build takes no covariate; size the unadjusted comparison, which needs at least as many participants.
navigator--route--ordinal--two_parallel--refuse--baseline_covariate = Le test à cotes proportionnelles de Whitehead de cette version n’accepte pas de covariable{"\u202F"}; dimensionnez la comparaison non ajustée, qui demande au moins autant de participants.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--ordinal--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on ordinal tests.
navigator--route--ordinal--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests ordinaux.

# EN: The ordinal methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--ordinal--two_parallel--refuse--many_features = Les méthodes ordinales de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The ordinal methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--ordinal--two_parallel--refuse--multiple_tests = Les méthodes ordinales de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The ordinal methods in this build do not take the non-adherence dilution.
navigator--route--ordinal--two_parallel--refuse--nonadherence = Les méthodes ordinales de cette version n’acceptent pas la dilution par la non-observance.

# EN: No interval-based sizing of a proportional odds ratio is in this build; Whitehead's test is sized for the odds ratio you expect.
navigator--route--ordinal--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de cotes proportionnelles{"\u202F"}; le test de Whitehead est dimensionné pour le rapport de cotes que vous attendez.

# EN: A rare category enters through the control arm's distribution over categories, which Whitehead's method takes as entered.
navigator--route--ordinal--two_parallel--refuse--rare_event = Une catégorie rare intervient par la distribution sur les catégories attendue dans le bras contrôle, que la méthode de Whitehead prend telle qu’elle est saisie.

# EN: The proportional-odds test compares one category per participant; with several visits, size it at the visit where the claim is made.
navigator--route--ordinal--two_parallel--refuse--repeated_measures = Le test à cotes proportionnelles compare une catégorie par participant{"\u202F"}; avec plusieurs visites, dimensionnez-le à la visite où porte l’affirmation.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--ordinal--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: An ordered category measured twice on the same participants is compared by Bowker's test of symmetry (Ruda's Stuart–Maxwell form): the shifts between categories that the paired table shows are what the size turns on.
navigator--route--ordinal--paired--why = Une catégorie ordonnée mesurée deux fois chez les mêmes participants se compare par le test de symétrie de Bowker (sous la forme de Stuart–Maxwell de Ruda){"\u202F"}: les glissements entre catégories que montre le tableau apparié déterminent l’effectif.

# EN: A paired comparison already removes what varies between participants; Bowker's test in this build takes no covariate.
navigator--route--ordinal--paired--refuse--baseline_covariate = Une comparaison appariée élimine déjà ce qui varie d’un participant à l’autre{"\u202F"}; le test de Bowker de cette version n’accepte pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--ordinal--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Bowker's test of symmetry asks whether the shifts between categories balance; equivalence is not what it decides.
navigator--route--ordinal--paired--refuse--equivalent = Le test de symétrie de Bowker demande si les glissements entre catégories s’équilibrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--ordinal--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--ordinal--paired--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--ordinal--paired--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Bowker's test of symmetry asks whether the paired table is symmetric; a margin frame is not available on it.
navigator--route--ordinal--paired--refuse--non_inferior = Le test de symétrie de Bowker demande si le tableau apparié est symétrique{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the shifts between categories you expect among all participants.
navigator--route--ordinal--paired--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les glissements entre catégories que vous attendez sur l’ensemble des participants.

# EN: No interval-based sizing of a paired table of categories is in this build; Bowker's test is sized for the shifts you expect.
navigator--route--ordinal--paired--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau apparié de catégories{"\u202F"}; le test de Bowker est dimensionné pour les glissements que vous attendez.

# EN: A rare shift between categories enters through the paired table you enter; Bowker's chi-square approximation needs the off-diagonal cells not to be too sparse.
navigator--route--ordinal--paired--refuse--rare_event = Un glissement rare entre catégories intervient par le tableau apparié que vous saisissez{"\u202F"}; l’approximation du khi-deux du test de Bowker demande que les cases hors diagonale ne soient pas trop creuses.

# EN: Bowker's test compares two occasions; with more, size the pair of occasions that carries the claim.
navigator--route--ordinal--paired--refuse--repeated_measures = Le test de Bowker compare deux occasions{"\u202F"}; s’il y en a davantage, dimensionnez la paire d’occasions qui porte l’affirmation.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--ordinal--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Bowker's test of symmetry asks whether the paired table is symmetric; a margin frame is not available on it.
navigator--route--ordinal--paired--refuse--superior_by_margin = Le test de symétrie de Bowker demande si le tableau apparié est symétrique{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: In a paired design each participant contributes both measurements, so there is no allocation ratio to make unequal.
navigator--route--ordinal--paired--refuse--unequal_allocation = Dans un plan apparié, chaque participant apporte les deux mesures{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: Several groups compared on an ordered category, with the question only whether the distributions differ at all, are the chi-square test of independence, sized from the table of proportions expected; the order of the categories does not enter the test.
navigator--route--ordinal--several_groups--why = Plusieurs groupes comparés sur une catégorie ordonnée, avec pour seule question de savoir si les distributions diffèrent, relèvent du test du khi-deux d’indépendance, dimensionné d’après le tableau des proportions attendues{"\u202F"}; l’ordre des catégories n’entre pas dans le test.

# EN: The categorical methods in this build take no covariate; a covariate-adjusted comparison of an ordered category is an ordinal regression, which this build does not size.
navigator--route--ordinal--several_groups--refuse--baseline_covariate = Les méthodes catégorielles de cette version n’acceptent pas de covariable{"\u202F"}; une comparaison d’une catégorie ordonnée ajustée sur une covariable relève d’une régression ordinale, que cette version ne dimensionne pas.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--ordinal--several_groups--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The chi-square test of independence asks whether the distributions differ at all; equivalence is not what it decides.
navigator--route--ordinal--several_groups--refuse--equivalent = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--several_groups--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--ordinal--several_groups--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--ordinal--several_groups--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--ordinal--several_groups--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--ordinal--several_groups--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--ordinal--several_groups--refuse--non_inferior = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the diluted proportions in the table you expect.
navigator--route--ordinal--several_groups--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les proportions diluées dans le tableau que vous attendez.

# EN: No interval-based sizing of a table of proportions is in this build; the chi-square test is sized for the table you expect.
navigator--route--ordinal--several_groups--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau de proportions{"\u202F"}; le test du khi-deux est dimensionné pour le tableau que vous attendez.

# EN: A rare category enters through the table you enter; the method warns when an expected cell count is small.
navigator--route--ordinal--several_groups--refuse--rare_event = Une catégorie rare intervient par le tableau que vous saisissez{"\u202F"}; la méthode avertit lorsqu’un effectif attendu de case est faible.

# EN: The categorical methods count one category per participant; a category measured twice on the same participants is compared under 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--several_groups--refuse--repeated_measures = Les méthodes catégorielles comptent une catégorie par participant{"\u202F"}; une catégorie mesurée deux fois chez les mêmes participants se compare avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--ordinal--several_groups--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--ordinal--several_groups--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--ordinal--several_groups--refuse--superior_by_margin = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group's distribution over categories compared with a reference distribution is the chi-square goodness-of-fit test, sized from the discrepancy between the two distributions.
navigator--route--categorical--one_group--why = La distribution d’un groupe sur des catégories, comparée à une distribution de référence, relève du test d’ajustement du khi-deux, dimensionné d’après l’écart entre les deux distributions.

# EN: The categorical methods in this build take no covariate; a covariate-adjusted comparison of an unordered category is a multinomial regression, which this build does not size.
navigator--route--categorical--one_group--refuse--baseline_covariate = Les méthodes catégorielles de cette version n’acceptent pas de covariable{"\u202F"}; une comparaison d’une catégorie non ordonnée ajustée sur une covariable relève d’une régression multinomiale, que cette version ne dimensionne pas.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--categorical--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The goodness-of-fit test compares a distribution with a reference; equivalence is not what it decides.
navigator--route--categorical--one_group--refuse--equivalent = Le test d’ajustement compare une distribution à une référence{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--categorical--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--categorical--one_group--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--categorical--one_group--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The goodness-of-fit test compares a distribution with a reference; a margin frame is not available on it.
navigator--route--categorical--one_group--refuse--non_inferior = Le test d’ajustement compare une distribution à une référence{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes the effect of an allocated treatment; one group compared with a reference distribution has no allocation to dilute.
navigator--route--categorical--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un groupe comparé à une distribution de référence n’a pas d’attribution à diluer.

# EN: No interval-based sizing of a distribution over categories is in this build; the goodness-of-fit test is sized for the discrepancy you expect.
navigator--route--categorical--one_group--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une distribution sur des catégories{"\u202F"}; le test d’ajustement est dimensionné pour l’écart que vous attendez.

# EN: A rare category enters through the table you enter; the method warns when an expected cell count is small.
navigator--route--categorical--one_group--refuse--rare_event = Une catégorie rare intervient par le tableau que vous saisissez{"\u202F"}; la méthode avertit lorsqu’un effectif attendu de case est faible.

# EN: The categorical methods count one category per participant; a category measured twice on the same participants is compared under 'the same participants measured twice, or crossed over'.
navigator--route--categorical--one_group--refuse--repeated_measures = Les méthodes catégorielles comptent une catégorie par participant{"\u202F"}; une catégorie mesurée deux fois chez les mêmes participants se compare avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--categorical--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--categorical--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The goodness-of-fit test compares a distribution with a reference; a margin frame is not available on it.
navigator--route--categorical--one_group--refuse--superior_by_margin = Le test d’ajustement compare une distribution à une référence{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group has no allocation to make unequal.
navigator--route--categorical--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two groups compared on an unordered category are the chi-square test of independence, sized from the table of proportions expected in each group.
navigator--route--categorical--two_parallel--why = Deux groupes comparés sur une catégorie non ordonnée relèvent du test du khi-deux d’indépendance, dimensionné d’après le tableau des proportions attendues dans chaque groupe.

# EN: The categorical methods in this build take no covariate; a covariate-adjusted comparison of an unordered category is a multinomial regression, which this build does not size.
navigator--route--categorical--two_parallel--refuse--baseline_covariate = Les méthodes catégorielles de cette version n’acceptent pas de covariable{"\u202F"}; une comparaison d’une catégorie non ordonnée ajustée sur une covariable relève d’une régression multinomiale, que cette version ne dimensionne pas.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--categorical--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The chi-square test of independence asks whether the distributions differ at all; equivalence is not what it decides.
navigator--route--categorical--two_parallel--refuse--equivalent = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--categorical--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--categorical--two_parallel--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--categorical--two_parallel--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--categorical--two_parallel--refuse--non_inferior = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the diluted proportions in the table you expect.
navigator--route--categorical--two_parallel--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les proportions diluées dans le tableau que vous attendez.

# EN: No interval-based sizing of a table of proportions is in this build; the chi-square test is sized for the table you expect.
navigator--route--categorical--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau de proportions{"\u202F"}; le test du khi-deux est dimensionné pour le tableau que vous attendez.

# EN: A rare category enters through the table you enter; the method warns when an expected cell count is small.
navigator--route--categorical--two_parallel--refuse--rare_event = Une catégorie rare intervient par le tableau que vous saisissez{"\u202F"}; la méthode avertit lorsqu’un effectif attendu de case est faible.

# EN: The categorical methods count one category per participant; a category measured twice on the same participants is compared under 'the same participants measured twice, or crossed over'.
navigator--route--categorical--two_parallel--refuse--repeated_measures = Les méthodes catégorielles comptent une catégorie par participant{"\u202F"}; une catégorie mesurée deux fois chez les mêmes participants se compare avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--categorical--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--categorical--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--categorical--two_parallel--refuse--superior_by_margin = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: A category measured twice on the same participants is compared by Bowker's test of symmetry: the shifts between categories in the paired table are what the size turns on. The carryover method tests, in a 2×2 crossover with a binary outcome, whether the first period's treatment carries into the second.
navigator--route--categorical--paired--why = Une catégorie mesurée deux fois chez les mêmes participants se compare par le test de symétrie de Bowker{"\u202F"}: les glissements entre catégories du tableau apparié déterminent l’effectif. La méthode de l’effet report teste, dans un essai croisé 2×2 à critère binaire, si le traitement de la première période se prolonge dans la seconde.

# EN: A paired comparison already removes what varies between participants; Bowker's test in this build takes no covariate.
navigator--route--categorical--paired--refuse--baseline_covariate = Une comparaison appariée élimine déjà ce qui varie d’un participant à l’autre{"\u202F"}; le test de Bowker de cette version n’accepte pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--categorical--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Bowker's test of symmetry asks whether the shifts between categories balance; equivalence is not what it decides.
navigator--route--categorical--paired--refuse--equivalent = Le test de symétrie de Bowker demande si les glissements entre catégories s’équilibrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--categorical--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--categorical--paired--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--categorical--paired--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Bowker's test of symmetry asks whether the paired table is symmetric; a margin frame is not available on it.
navigator--route--categorical--paired--refuse--non_inferior = Le test de symétrie de Bowker demande si le tableau apparié est symétrique{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the shifts between categories you expect among all participants.
navigator--route--categorical--paired--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les glissements entre catégories que vous attendez sur l’ensemble des participants.

# EN: No interval-based sizing of a paired table of categories is in this build; Bowker's test is sized for the shifts you expect.
navigator--route--categorical--paired--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau apparié de catégories{"\u202F"}; le test de Bowker est dimensionné pour les glissements que vous attendez.

# EN: A rare shift between categories enters through the paired table you enter; Bowker's chi-square approximation needs the off-diagonal cells not to be too sparse.
navigator--route--categorical--paired--refuse--rare_event = Un glissement rare entre catégories intervient par le tableau apparié que vous saisissez{"\u202F"}; l’approximation du khi-deux du test de Bowker demande que les cases hors diagonale ne soient pas trop creuses.

# EN: Bowker's test compares two occasions; with more, size the pair of occasions that carries the claim.
navigator--route--categorical--paired--refuse--repeated_measures = Le test de Bowker compare deux occasions{"\u202F"}; s’il y en a davantage, dimensionnez la paire d’occasions qui porte l’affirmation.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--categorical--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--categorical--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Bowker's test of symmetry asks whether the paired table is symmetric; a margin frame is not available on it.
navigator--route--categorical--paired--refuse--superior_by_margin = Le test de symétrie de Bowker demande si le tableau apparié est symétrique{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: In a paired design each participant contributes both measurements, so there is no allocation ratio to make unequal.
navigator--route--categorical--paired--refuse--unequal_allocation = Dans un plan apparié, chaque participant apporte les deux mesures{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: Several groups compared on an unordered category are the chi-square test of independence, sized from the table of proportions expected in each group.
navigator--route--categorical--several_groups--why = Plusieurs groupes comparés sur une catégorie non ordonnée relèvent du test du khi-deux d’indépendance, dimensionné d’après le tableau des proportions attendues dans chaque groupe.

# EN: The categorical methods in this build take no covariate; a covariate-adjusted comparison of an unordered category is a multinomial regression, which this build does not size.
navigator--route--categorical--several_groups--refuse--baseline_covariate = Les méthodes catégorielles de cette version n’acceptent pas de covariable{"\u202F"}; une comparaison d’une catégorie non ordonnée ajustée sur une covariable relève d’une régression multinomiale, que cette version ne dimensionne pas.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--categorical--several_groups--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The chi-square test of independence asks whether the distributions differ at all; equivalence is not what it decides.
navigator--route--categorical--several_groups--refuse--equivalent = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--several_groups--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on categorical tests.
navigator--route--categorical--several_groups--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests catégoriels.

# EN: The categorical methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--categorical--several_groups--refuse--many_features = Les méthodes catégorielles de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The categorical methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--categorical--several_groups--refuse--multiple_tests = Les méthodes catégorielles de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--categorical--several_groups--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--categorical--several_groups--refuse--non_inferior = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: The categorical methods in this build do not take the non-adherence dilution; enter the diluted proportions in the table you expect.
navigator--route--categorical--several_groups--refuse--nonadherence = Les méthodes catégorielles de cette version n’acceptent pas la dilution par la non-observance{"\u202F"}; saisissez les proportions diluées dans le tableau que vous attendez.

# EN: No interval-based sizing of a table of proportions is in this build; the chi-square test is sized for the table you expect.
navigator--route--categorical--several_groups--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un tableau de proportions{"\u202F"}; le test du khi-deux est dimensionné pour le tableau que vous attendez.

# EN: A rare category enters through the table you enter; the method warns when an expected cell count is small.
navigator--route--categorical--several_groups--refuse--rare_event = Une catégorie rare intervient par le tableau que vous saisissez{"\u202F"}; la méthode avertit lorsqu’un effectif attendu de case est faible.

# EN: The categorical methods count one category per participant; a category measured twice on the same participants is compared under 'the same participants measured twice, or crossed over'.
navigator--route--categorical--several_groups--refuse--repeated_measures = Les méthodes catégorielles comptent une catégorie par participant{"\u202F"}; une catégorie mesurée deux fois chez les mêmes participants se compare avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--categorical--several_groups--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--categorical--several_groups--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The chi-square test of independence asks whether the distributions differ at all; a margin frame is not available on it.
navigator--route--categorical--several_groups--refuse--superior_by_margin = Le test du khi-deux d’indépendance demande seulement si les distributions diffèrent{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One diagnostic test's sensitivity and specificity, each compared with a value it must exceed or each estimated to a precision, sized together with the prevalence deciding how many participants the diseased and the non-diseased need. The area under one ROC curve is the alternative when the test is continuous and the question is its overall discrimination; the likelihood ratio when a bound clear of a threshold is what must be shown.
navigator--route--accuracy--one_group--why = La sensibilité et la spécificité d’un test diagnostique, comparées chacune à une valeur qu’elles doivent dépasser ou estimées chacune selon une précision, se dimensionnent ensemble, la prévalence décidant du nombre de participants nécessaire pour obtenir assez de malades et de non-malades. L’aire sous une courbe ROC est l’alternative lorsque le test est continu et que la question porte sur sa discrimination globale{"\u202F"}; le rapport de vraisemblance lorsqu’il faut montrer une borne qui dépasse nettement un seuil.

# EN: A diagnostic accuracy is not adjusted for a covariate in this build.
navigator--route--accuracy--one_group--refuse--baseline_covariate = Dans cette version, une performance diagnostique n’est pas ajustée sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--accuracy--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A diagnostic accuracy in this build is tested against a fixed value it must exceed; equivalence is not what it decides.
navigator--route--accuracy--one_group--refuse--equivalent = Dans cette version, une performance diagnostique est testée face à une valeur fixe qu’elle doit dépasser{"\u202F"}; l’équivalence n’est pas ce que tranche le test.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on diagnostic accuracy.
navigator--route--accuracy--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les performances diagnostiques.

# EN: The diagnostic methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--accuracy--one_group--refuse--many_features = Les méthodes diagnostiques de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The diagnostic methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--accuracy--one_group--refuse--multiple_tests = Les méthodes diagnostiques de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A diagnostic accuracy in this build is tested against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--accuracy--one_group--refuse--non_inferior = Dans cette version, une performance diagnostique est testée face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: Non-adherence dilutes an allocated treatment's effect; a diagnostic test is applied, not allocated.
navigator--route--accuracy--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un test diagnostique est appliqué, non attribué.

# EN: A rare disease enters through the prevalence you enter, which sets how many participants give enough diseased ones; the method takes it as it is.
navigator--route--accuracy--one_group--refuse--rare_event = Une maladie rare intervient par la prévalence que vous saisissez, qui fixe le nombre de participants donnant assez de malades{"\u202F"}; la méthode la prend telle qu’elle est.

# EN: The diagnostic methods count one test result per participant; repeated tests on the same participant are not sized in this build.
navigator--route--accuracy--one_group--refuse--repeated_measures = Les méthodes diagnostiques comptent un résultat de test par participant{"\u202F"}; cette version ne dimensionne pas des tests répétés chez un même participant.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--accuracy--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--accuracy--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A diagnostic accuracy in this build is tested against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--accuracy--one_group--refuse--superior_by_margin = Dans cette version, une performance diagnostique est testée face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: The diseased and non-diseased participants are set by the prevalence you enter, not by an allocation ratio.
navigator--route--accuracy--one_group--refuse--unequal_allocation = Les effectifs de malades et de non-malades découlent de la prévalence que vous saisissez, non d’un rapport de répartition.

# EN: The smallest sensitivity a given number of diseased participants can show to exceed the value required is solved on the one-test sensitivity method; sensitivity and specificity sized together solve for the size and the power.
navigator--route--accuracy--one_group--when--justification-smallest_effect--why = La plus petite sensibilité dont un nombre donné de malades peut montrer qu’elle dépasse la valeur exigée se calcule sur la méthode de sensibilité d’un seul test{"\u202F"}; la sensibilité et la spécificité dimensionnées ensemble calculent l’effectif et la puissance.

# EN: A diagnostic accuracy is not adjusted for a covariate in this build.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--baseline_covariate = Dans cette version, une performance diagnostique n’est pas ajustée sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The sensitivity method tests one sensitivity against a fixed value it must exceed; equivalence is not what it decides.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--equivalent = La méthode de sensibilité teste une sensibilité face à une valeur fixe qu’elle doit dépasser{"\u202F"}; l’équivalence n’est pas ce qu’elle tranche.

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on a sensitivity.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour une sensibilité.

# EN: The diagnostic methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--many_features = Les méthodes diagnostiques de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The diagnostic methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--multiple_tests = Les méthodes diagnostiques de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: The sensitivity method tests one sensitivity against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--non_inferior = La méthode de sensibilité teste une sensibilité face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: Non-adherence dilutes an allocated treatment's effect; a diagnostic test is applied, not allocated.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un test diagnostique est appliqué, non attribué.

# EN: A rare disease means few diseased participants; the sensitivity method sizes their number, and the prevalence sets how many to screen.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--rare_event = Une maladie rare signifie peu de malades{"\u202F"}; la méthode de sensibilité dimensionne leur nombre, et la prévalence fixe combien de participants dépister.

# EN: The diagnostic methods count one test result per participant; repeated tests on the same participant are not sized in this build.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--repeated_measures = Les méthodes diagnostiques comptent un résultat de test par participant{"\u202F"}; cette version ne dimensionne pas des tests répétés chez un même participant.

# EN: The sensitivity method tests one sensitivity against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--superior_by_margin = La méthode de sensibilité teste une sensibilité face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: The number of diseased participants is what the sensitivity method sizes; there is no allocation ratio to make unequal.
navigator--route--accuracy--one_group--when--justification-smallest_effect--refuse--unequal_allocation = Le nombre de malades est ce que dimensionne la méthode de sensibilité{"\u202F"}; il n’y a pas de rapport de répartition à déséquilibrer.

# EN: Two diagnostic tests read in separate groups of participants are compared on their sensitivities by the two-proportion test among the diseased; the specificities the same way among the non-diseased, and two ROC areas from separate samples by their independent standard errors.
navigator--route--accuracy--two_parallel--why = Deux tests diagnostiques lus dans des groupes distincts de participants se comparent sur leurs sensibilités par le test de deux proportions chez les malades{"\u202F"}; leurs spécificités de la même façon chez les non-malades, et deux aires sous la courbe ROC issues d’échantillons distincts par leurs erreurs types indépendantes.

# EN: A diagnostic accuracy is not adjusted for a covariate in this build.
navigator--route--accuracy--two_parallel--refuse--baseline_covariate = Dans cette version, une performance diagnostique n’est pas ajustée sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--accuracy--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The comparison of two sensitivities asks whether they differ; equivalence of two tests is not sized in this build.
navigator--route--accuracy--two_parallel--refuse--equivalent = La comparaison de deux sensibilités demande si elles diffèrent{"\u202F"}; l’équivalence de deux tests n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on diagnostic accuracy.
navigator--route--accuracy--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les performances diagnostiques.

# EN: The diagnostic methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--accuracy--two_parallel--refuse--many_features = Les méthodes diagnostiques de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The diagnostic methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--accuracy--two_parallel--refuse--multiple_tests = Les méthodes diagnostiques de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The comparison of two sensitivities in this build tests their difference against zero; a margin frame is not available on it.
navigator--route--accuracy--two_parallel--refuse--non_inferior = Dans cette version, la comparaison de deux sensibilités teste leur différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a diagnostic test is applied, not allocated.
navigator--route--accuracy--two_parallel--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un test diagnostique est appliqué, non attribué.

# EN: No interval-based sizing of a difference in sensitivities is in this build; size each test's sensitivity to a precision under one group.
navigator--route--accuracy--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence de sensibilités{"\u202F"}; dimensionnez la sensibilité de chaque test selon une précision, avec un seul groupe.

# EN: A rare disease enters through the prevalence you enter, which sets how many participants give enough diseased ones; the method takes it as it is.
navigator--route--accuracy--two_parallel--refuse--rare_event = Une maladie rare intervient par la prévalence que vous saisissez, qui fixe le nombre de participants donnant assez de malades{"\u202F"}; la méthode la prend telle qu’elle est.

# EN: The diagnostic methods count one test result per participant; repeated tests on the same participant are not sized in this build.
navigator--route--accuracy--two_parallel--refuse--repeated_measures = Les méthodes diagnostiques comptent un résultat de test par participant{"\u202F"}; cette version ne dimensionne pas des tests répétés chez un même participant.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--accuracy--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--accuracy--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The comparison of two sensitivities in this build tests their difference against zero; a margin frame is not available on it.
navigator--route--accuracy--two_parallel--refuse--superior_by_margin = Dans cette version, la comparaison de deux sensibilités teste leur différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Two diagnostic tests read in the same participants are compared on their sensitivities by McNemar's test among the diseased, the participants on whom the tests disagree carrying the comparison; the specificities the same way among the non-diseased, and two ROC areas on the same participants through their correlation.
navigator--route--accuracy--paired--why = Deux tests diagnostiques lus chez les mêmes participants se comparent sur leurs sensibilités par le test de McNemar chez les malades, les participants pour lesquels les tests divergent portant la comparaison{"\u202F"}; leurs spécificités de la même façon chez les non-malades, et deux aires sous la courbe ROC mesurées chez les mêmes participants au moyen de leur corrélation.

# EN: A diagnostic accuracy is not adjusted for a covariate in this build.
navigator--route--accuracy--paired--refuse--baseline_covariate = Dans cette version, une performance diagnostique n’est pas ajustée sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--accuracy--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The paired comparison of two sensitivities asks whether they differ; equivalence of two tests is not sized in this build.
navigator--route--accuracy--paired--refuse--equivalent = La comparaison appariée de deux sensibilités demande si elles diffèrent{"\u202F"}; l’équivalence de deux tests n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on diagnostic accuracy.
navigator--route--accuracy--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les performances diagnostiques.

# EN: The diagnostic methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--accuracy--paired--refuse--many_features = Les méthodes diagnostiques de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The diagnostic methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--accuracy--paired--refuse--multiple_tests = Les méthodes diagnostiques de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--accuracy--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The paired comparison of two sensitivities in this build tests their difference against zero; a margin frame is not available on it.
navigator--route--accuracy--paired--refuse--non_inferior = Dans cette version, la comparaison appariée de deux sensibilités teste leur différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a diagnostic test is applied, not allocated.
navigator--route--accuracy--paired--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un test diagnostique est appliqué, non attribué.

# EN: No interval-based sizing of a paired difference in sensitivities is in this build; size each test's sensitivity to a precision under one group.
navigator--route--accuracy--paired--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence appariée de sensibilités{"\u202F"}; dimensionnez la sensibilité de chaque test selon une précision, avec un seul groupe.

# EN: A rare disease enters through the prevalence you enter, which sets how many participants give enough diseased ones; the method takes it as it is.
navigator--route--accuracy--paired--refuse--rare_event = Une maladie rare intervient par la prévalence que vous saisissez, qui fixe le nombre de participants donnant assez de malades{"\u202F"}; la méthode la prend telle qu’elle est.

# EN: The diagnostic methods count one test result per participant; repeated tests on the same participant are not sized in this build.
navigator--route--accuracy--paired--refuse--repeated_measures = Les méthodes diagnostiques comptent un résultat de test par participant{"\u202F"}; cette version ne dimensionne pas des tests répétés chez un même participant.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--accuracy--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--accuracy--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The paired comparison of two sensitivities in this build tests their difference against zero; a margin frame is not available on it.
navigator--route--accuracy--paired--refuse--superior_by_margin = Dans cette version, la comparaison appariée de deux sensibilités teste leur différence face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Both tests are read on every participant, so there is no allocation ratio to make unequal.
navigator--route--accuracy--paired--refuse--unequal_allocation = Les deux tests sont lus chez chaque participant{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: One correlation tested against a reference value (zero, or a value it must exceed), or estimated to a precision, is sized through Fisher's z; Spearman's and Kendall's coefficients are the alternatives when the measurements are ranks or the relation is monotone rather than linear.
navigator--route--correlation--one_group--why = Une corrélation testée face à une valeur de référence (zéro, ou une valeur qu’elle doit dépasser), ou estimée selon une précision, se dimensionne par la transformation z de Fisher{"\u202F"}; les coefficients de Spearman et de Kendall sont les alternatives lorsque les mesures sont des rangs ou que la relation est monotone plutôt que linéaire.

# EN: A correlation adjusted for a covariate is a partial correlation, sized as a regression coefficient; choose a measurement with the regression comparison.
navigator--route--correlation--one_group--refuse--baseline_covariate = Une corrélation ajustée sur une covariable est une corrélation partielle, dimensionnée comme un coefficient de régression{"\u202F"}; choisissez une mesure avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--correlation--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A correlation in this build is tested against a fixed value; equivalence is not what it decides.
navigator--route--correlation--one_group--refuse--equivalent = Dans cette version, une corrélation est testée face à une valeur fixe{"\u202F"}; l’équivalence n’est pas ce que tranche le test.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on correlations.
navigator--route--correlation--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les corrélations.

# EN: The correlation methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--correlation--one_group--refuse--many_features = Les méthodes de corrélation de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The correlation methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--correlation--one_group--refuse--multiple_tests = Les méthodes de corrélation de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A correlation in this build is tested against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--correlation--one_group--refuse--non_inferior = Dans cette version, une corrélation est testée face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: Non-adherence dilutes an allocated treatment's effect; a correlation between two measurements allocates nothing.
navigator--route--correlation--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une corrélation entre deux mesures n’attribue rien.

# EN: A rare event is a yes/no variable; its correlation with a measurement is the point-biserial correlation, which the catalogue's search on 'point-biserial' finds.
navigator--route--correlation--one_group--refuse--rare_event = Un événement rare est une variable oui/non{"\u202F"}; sa corrélation avec une mesure est la corrélation bisériale ponctuelle, que trouve la recherche du catalogue sur «{"\u202F"}bisériale{"\u202F"}».

# EN: A correlation counts one pair of measurements per participant; repeated pairs on the same participant would need a repeated-measures correlation, which this build does not size.
navigator--route--correlation--one_group--refuse--repeated_measures = Une corrélation compte une paire de mesures par participant{"\u202F"}; des paires répétées chez un même participant demanderaient une corrélation pour mesures répétées, que cette version ne dimensionne pas.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--correlation--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--correlation--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A correlation in this build is tested against a fixed value; a margin frame is not available on it — the fixed value is the margin.
navigator--route--correlation--one_group--refuse--superior_by_margin = Dans cette version, une corrélation est testée face à une valeur fixe{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: One group has no allocation to make unequal.
navigator--route--correlation--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two correlations from separate groups are compared on Fisher's z scale, the difference of the transformed coefficients against the standard error each group's size gives.
navigator--route--correlation--two_parallel--why = Deux corrélations issues de groupes distincts se comparent sur l’échelle z de Fisher{"\u202F"}: la différence des coefficients transformés face à l’erreur type que donne l’effectif de chaque groupe.

# EN: A correlation adjusted for a covariate is a partial correlation, sized as a regression coefficient; choose a measurement with the regression comparison.
navigator--route--correlation--two_parallel--refuse--baseline_covariate = Une corrélation ajustée sur une covariable est une corrélation partielle, dimensionnée comme un coefficient de régression{"\u202F"}; choisissez une mesure avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--correlation--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The comparison of two correlations asks whether they differ; equivalence of two correlations is not sized in this build.
navigator--route--correlation--two_parallel--refuse--equivalent = La comparaison de deux corrélations demande si elles diffèrent{"\u202F"}; l’équivalence de deux corrélations n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on correlations.
navigator--route--correlation--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les corrélations.

# EN: The correlation methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--correlation--two_parallel--refuse--many_features = Les méthodes de corrélation de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The correlation methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--correlation--two_parallel--refuse--multiple_tests = Les méthodes de corrélation de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The comparison of two correlations in this build tests their difference on Fisher's z scale against zero; a margin frame is not available on it.
navigator--route--correlation--two_parallel--refuse--non_inferior = Dans cette version, la comparaison de deux corrélations teste leur différence sur l’échelle z de Fisher face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a correlation between two measurements allocates nothing.
navigator--route--correlation--two_parallel--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une corrélation entre deux mesures n’attribue rien.

# EN: No interval-based sizing of a difference between two correlations is in this build; size each correlation to a precision under one group.
navigator--route--correlation--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence entre deux corrélations{"\u202F"}; dimensionnez chaque corrélation selon une précision, avec un seul groupe.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--correlation--two_parallel--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A correlation counts one pair of measurements per participant; repeated pairs on the same participant would need a repeated-measures correlation, which this build does not size.
navigator--route--correlation--two_parallel--refuse--repeated_measures = Une corrélation compte une paire de mesures par participant{"\u202F"}; des paires répétées chez un même participant demanderaient une corrélation pour mesures répétées, que cette version ne dimensionne pas.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--correlation--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--correlation--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The comparison of two correlations in this build tests their difference on Fisher's z scale against zero; a margin frame is not available on it.
navigator--route--correlation--two_parallel--refuse--superior_by_margin = Dans cette version, la comparaison de deux corrélations teste leur différence sur l’échelle z de Fisher face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Two correlations measured on the same participants are compared by Steiger's test, which takes the correlation between the two coefficients into account: with a variable in common (the correlation of X with Y against X with Z), or with none.
navigator--route--correlation--paired--why = Deux corrélations mesurées chez les mêmes participants se comparent par le test de Steiger, qui tient compte de la corrélation entre les deux coefficients{"\u202F"}: avec une variable commune (la corrélation de X avec Y face à celle de X avec Z), ou sans.

# EN: A correlation adjusted for a covariate is a partial correlation, sized as a regression coefficient; choose a measurement with the regression comparison.
navigator--route--correlation--paired--refuse--baseline_covariate = Une corrélation ajustée sur une covariable est une corrélation partielle, dimensionnée comme un coefficient de régression{"\u202F"}; choisissez une mesure avec la comparaison en régression.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--correlation--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Steiger's test asks whether two dependent correlations differ; equivalence is not what it decides.
navigator--route--correlation--paired--refuse--equivalent = Le test de Steiger demande si deux corrélations dépendantes diffèrent{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on correlations.
navigator--route--correlation--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les corrélations.

# EN: The correlation methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--correlation--paired--refuse--many_features = Les méthodes de corrélation de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The correlation methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--correlation--paired--refuse--multiple_tests = Les méthodes de corrélation de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Steiger's test in this build tests the difference between two dependent correlations against zero; a margin frame is not available on it.
navigator--route--correlation--paired--refuse--non_inferior = Dans cette version, le test de Steiger teste la différence entre deux corrélations dépendantes face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a correlation between two measurements allocates nothing.
navigator--route--correlation--paired--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une corrélation entre deux mesures n’attribue rien.

# EN: No interval-based sizing of a difference between dependent correlations is in this build; Steiger's test is sized for the difference you expect.
navigator--route--correlation--paired--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence entre corrélations dépendantes{"\u202F"}; le test de Steiger est dimensionné pour la différence que vous attendez.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--correlation--paired--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A correlation counts one pair of measurements per participant; repeated pairs on the same participant would need a repeated-measures correlation, which this build does not size.
navigator--route--correlation--paired--refuse--repeated_measures = Une corrélation compte une paire de mesures par participant{"\u202F"}; des paires répétées chez un même participant demanderaient une corrélation pour mesures répétées, que cette version ne dimensionne pas.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--correlation--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--correlation--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Steiger's test in this build tests the difference between two dependent correlations against zero; a margin frame is not available on it.
navigator--route--correlation--paired--refuse--superior_by_margin = Dans cette version, le test de Steiger teste la différence entre deux corrélations dépendantes face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Both correlations come from the same participants, so there is no allocation ratio to make unequal.
navigator--route--correlation--paired--refuse--unequal_allocation = Les deux corrélations proviennent des mêmes participants{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: A planned meta-analysis of correlations is sized in studies: each study's Fisher's z has variance 1/(N − 3), the between-study variance you expect is added to it, and the pooled test is a normal deviate over the studies.
navigator--route--correlation--meta_analysis--why = Une méta-analyse planifiée de corrélations se dimensionne en nombre d’études{"\u202F"}: le z de Fisher de chaque étude a pour variance 1/(N − 3), la variance inter-études attendue s’y ajoute, et le test poolé est un écart normal réduit sur l’ensemble des études.

# EN: A meta-analysis pools the correlations the studies report; adjustment for a covariate belongs to the studies, not to the pooled test.
navigator--route--correlation--meta_analysis--refuse--baseline_covariate = Une méta-analyse poole les corrélations que rapportent les études{"\u202F"}; l’ajustement sur une covariable relève des études, non du test poolé.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--correlation--meta_analysis--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A meta-analysis pools the analysed sizes of its studies; dropout within them is already in the sizes you enter, and no participant is recruited by this plan.
navigator--route--correlation--meta_analysis--refuse--dropout = Une méta-analyse poole les effectifs analysés de ses études{"\u202F"}; les sorties d’étude qu’elles ont connues sont déjà dans les effectifs que vous saisissez, et ce plan ne recrute aucun participant.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--meta_analysis--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on meta-analyses; a cumulative meta-analysis tested at each update is not sized here.
navigator--route--correlation--meta_analysis--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les méta-analyses{"\u202F"}; une méta-analyse cumulative testée à chaque mise à jour n’est pas dimensionnée ici.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--correlation--meta_analysis--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes an allocated treatment's effect; a correlation pooled across studies allocates nothing.
navigator--route--correlation--meta_analysis--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une corrélation poolée sur plusieurs études n’attribue rien.

# EN: No interval-based sizing of a pooled correlation is in this build; the meta-analysis is sized in studies for its test.
navigator--route--correlation--meta_analysis--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une corrélation poolée{"\u202F"}; la méta-analyse est dimensionnée en nombre d’études pour son test.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--correlation--meta_analysis--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A meta-analysis pools one correlation per study; repeated measurements within the studies are already summarised in what they report.
navigator--route--correlation--meta_analysis--refuse--repeated_measures = Une méta-analyse poole une corrélation par étude{"\u202F"}; les mesures répétées au sein des études sont déjà résumées dans ce qu’elles rapportent.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--correlation--meta_analysis--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--correlation--meta_analysis--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A meta-analysis of correlations pools studies of one group each; there is no allocation to make unequal.
navigator--route--correlation--meta_analysis--refuse--unequal_allocation = Une méta-analyse de corrélations poole des études à un seul groupe chacune{"\u202F"}; il n’y a pas de répartition à déséquilibrer.

# EN: Agreement between two raters on a categorical rating is Vuvez's kappa, tested against a value it must exceed or estimated to a precision; the intraclass correlation is the alternative for a continuous rating across raters or repeated measurements, and Cronbach's alpha for the internal consistency of a scale.
navigator--route--agreement--one_group--why = L’accord entre deux évaluateurs sur une cotation catégorielle relève du kappa de Vuvez, testé face à une valeur qu’il doit dépasser ou estimé selon une précision{"\u202F"}; la corrélation intraclasse est l’alternative pour une cotation continue entre évaluateurs ou entre mesures répétées, et l’alpha de Cronbach pour la cohérence interne d’une échelle.

# EN: Agreement and reliability coefficients are not adjusted for a covariate in this build.
navigator--route--agreement--one_group--refuse--baseline_covariate = Dans cette version, les coefficients d’accord et de fiabilité ne sont pas ajustés sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--agreement--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Kappa in this build is tested against a fixed value it must exceed; equivalence is not what it decides.
navigator--route--agreement--one_group--refuse--equivalent = Dans cette version, le kappa est testé face à une valeur fixe qu’il doit dépasser{"\u202F"}; l’équivalence n’est pas ce que tranche le test.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on agreement or reliability coefficients.
navigator--route--agreement--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients d’accord ou de fiabilité.

# EN: The agreement and reliability methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--agreement--one_group--refuse--many_features = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The agreement and reliability methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--agreement--one_group--refuse--multiple_tests = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Kappa in this build is tested against a fixed value it must exceed; a margin frame is not available on it — the fixed value is the margin.
navigator--route--agreement--one_group--refuse--non_inferior = Dans cette version, le kappa est testé face à une valeur fixe qu’il doit dépasser{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: Non-adherence dilutes an allocated treatment's effect; an agreement or reliability study allocates nothing.
navigator--route--agreement--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude d’accord ou de fiabilité n’attribue rien.

# EN: A rare category lowers the kappa a study can reach and its precision; the kappa method takes the category frequencies you enter, however small.
navigator--route--agreement--one_group--refuse--rare_event = Une catégorie rare abaisse le kappa qu’une étude peut atteindre ainsi que sa précision{"\u202F"}; la méthode du kappa prend les fréquences de catégories que vous saisissez, si faibles soient-elles.

# EN: Kappa counts one rating per rater and participant; repeated measurements of the same participants are the intraclass correlation's, in the alternatives.
navigator--route--agreement--one_group--refuse--repeated_measures = Le kappa compte une cotation par évaluateur et par participant{"\u202F"}; des mesures répétées des mêmes participants relèvent de la corrélation intraclasse, parmi les alternatives.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--agreement--one_group--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--agreement--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Kappa in this build is tested against a fixed value it must exceed; a margin frame is not available on it — the fixed value is the margin.
navigator--route--agreement--one_group--refuse--superior_by_margin = Dans cette version, le kappa est testé face à une valeur fixe qu’il doit dépasser{"\u202F"}; le cadre avec marge n’y est pas disponible — la valeur fixe est la marge.

# EN: One group has no allocation to make unequal.
navigator--route--agreement--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two Cronbach's alphas from separate groups are compared on Feldt's transformation, the difference of the two reliabilities against the standard error each group's size and number of items gives.
navigator--route--agreement--two_parallel--why = Deux alphas de Cronbach issus de groupes distincts se comparent par la transformation de Feldt{"\u202F"}: la différence des deux fiabilités face à l’erreur type que donnent l’effectif et le nombre d’items de chaque groupe.

# EN: Agreement and reliability coefficients are not adjusted for a covariate in this build.
navigator--route--agreement--two_parallel--refuse--baseline_covariate = Dans cette version, les coefficients d’accord et de fiabilité ne sont pas ajustés sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--agreement--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The comparison of two Cronbach's alphas asks whether they differ; equivalence of two reliabilities is not sized in this build.
navigator--route--agreement--two_parallel--refuse--equivalent = La comparaison de deux alphas de Cronbach demande s’ils diffèrent{"\u202F"}; l’équivalence de deux fiabilités n’est pas dimensionnée dans cette version.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on agreement or reliability coefficients.
navigator--route--agreement--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients d’accord ou de fiabilité.

# EN: The agreement and reliability methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--agreement--two_parallel--refuse--many_features = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The agreement and reliability methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--agreement--two_parallel--refuse--multiple_tests = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The comparison of two Cronbach's alphas tests their difference through Feldt's transformation against zero; a margin frame is not available on it.
navigator--route--agreement--two_parallel--refuse--non_inferior = Dans cette version, la comparaison de deux alphas de Cronbach teste leur différence par la transformation de Feldt face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; an agreement or reliability study allocates nothing.
navigator--route--agreement--two_parallel--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une étude d’accord ou de fiabilité n’attribue rien.

# EN: No interval-based sizing of a difference between two alphas is in this build; one alpha is sized to a precision under one group.
navigator--route--agreement--two_parallel--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence entre deux alphas{"\u202F"}; un alpha se dimensionne selon une précision, avec un seul groupe.

# EN: A rare event is a yes/no outcome; Cronbach's alpha concerns the internal consistency of a scale, and a yes/no item enters it like any other item.
navigator--route--agreement--two_parallel--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; l’alpha de Cronbach porte sur la cohérence interne d’une échelle, et un item oui/non y entre comme tout autre item.

# EN: Cronbach's alpha takes one score per item and participant; repeated administrations are a test–retest reliability, which the intraclass correlation under one group sizes.
navigator--route--agreement--two_parallel--refuse--repeated_measures = L’alpha de Cronbach prend un score par item et par participant{"\u202F"}; des passations répétées relèvent d’une fiabilité test–retest, que dimensionne la corrélation intraclasse avec un seul groupe.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--agreement--two_parallel--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--agreement--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The comparison of two Cronbach's alphas tests their difference through Feldt's transformation against zero; a margin frame is not available on it.
navigator--route--agreement--two_parallel--refuse--superior_by_margin = Dans cette version, la comparaison de deux alphas de Cronbach teste leur différence par la transformation de Feldt face à zéro{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Two measurement methods applied to the same participants are compared by Bland and Altman's limits of agreement, the study sized so that the limits are estimated precisely enough or so that they fall within the difference that matters clinically. Dod's concordance correlation is the alternative that summarises agreement in one coefficient; Deming regression fits one method on the other with error in both.
navigator--route--agreement--paired--why = Deux méthodes de mesure appliquées aux mêmes participants se comparent par les limites d’agrément de Bland et Altman, l’étude étant dimensionnée pour que les limites soient estimées assez précisément ou pour qu’elles restent dans la différence cliniquement pertinente. Le coefficient de corrélation de concordance de Dod est l’alternative qui résume l’accord en un seul coefficient{"\u202F"}; la régression de Deming ajuste une méthode sur l’autre avec une erreur sur les deux.

# EN: Agreement and reliability coefficients are not adjusted for a covariate in this build.
navigator--route--agreement--paired--refuse--baseline_covariate = Dans cette version, les coefficients d’accord et de fiabilité ne sont pas ajustés sur une covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--agreement--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Bland and Altman's limits are judged against the difference that matters clinically, entered on the form; the equivalence frame does not apply to them.
navigator--route--agreement--paired--refuse--equivalent = Les limites de Bland et Altman se jugent face à la différence cliniquement pertinente, saisie dans le formulaire{"\u202F"}; le cadre d’équivalence ne s’y applique pas.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on agreement or reliability coefficients.
navigator--route--agreement--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les coefficients d’accord ou de fiabilité.

# EN: The agreement and reliability methods in this build do not take the false-discovery rate; for a target average power P, enter Vare's level per test, m₁·q·P/((m − m₁)(1 − q)), as the significance level.
navigator--route--agreement--paired--refuse--many_features = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas le taux de fausses découvertes{"\u202F"}; pour une puissance moyenne visée P, saisissez comme risque de première espèce le niveau par test de Vare, m₁·q·P/((m − m₁)(1 − q)).

# EN: The agreement and reliability methods in this build do not take a per-test adjustment; enter the adjusted level directly.
navigator--route--agreement--paired--refuse--multiple_tests = Les méthodes d’accord et de fiabilité de cette version n’acceptent pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--agreement--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Bland and Altman's limits of agreement are sized to a precision or against the difference that matters clinically; a margin frame is not available on them — enter that difference on the form.
navigator--route--agreement--paired--refuse--non_inferior = Les limites d’agrément de Bland et Altman se dimensionnent selon une précision ou face à la différence cliniquement pertinente{"\u202F"}; le cadre avec marge n’y est pas disponible — saisissez cette différence dans le formulaire.

# EN: Non-adherence dilutes an allocated treatment's effect; comparing two measurement methods allocates nothing.
navigator--route--agreement--paired--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; comparer deux méthodes de mesure n’attribue rien.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--agreement--paired--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: Bland and Altman's limits in this build take one pair of measurements per participant; replicated pairs need the limits for repeated measurements, which this build does not size.
navigator--route--agreement--paired--refuse--repeated_measures = Les limites de Bland et Altman de cette version prennent une paire de mesures par participant{"\u202F"}; des paires répétées demandent les limites pour mesures répétées, que cette version ne dimensionne pas.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--agreement--paired--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--agreement--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Bland and Altman's limits of agreement are sized to a precision or against the difference that matters clinically; a margin frame is not available on them — enter that difference on the form.
navigator--route--agreement--paired--refuse--superior_by_margin = Les limites d’agrément de Bland et Altman se dimensionnent selon une précision ou face à la différence cliniquement pertinente{"\u202F"}; le cadre avec marge n’y est pas disponible — saisissez cette différence dans le formulaire.

# EN: Both methods measure every participant, so there is no allocation ratio to make unequal.
navigator--route--agreement--paired--refuse--unequal_allocation = Les deux méthodes mesurent chaque participant{"\u202F"}: il n’y a donc pas de rapport de répartition à déséquilibrer.

# EN: One variance compared with a stated value is the chi-square test, one- or two-sided, and the same method sizes a confidence interval for the variance or the standard deviation to a width, to a relative error, or to a width met with a tolerance probability. A reference interval — the central 95% of a healthy population, say — is the alternative sized so that its limits are estimated precisely enough; a capability index the alternative for a manufacturing process.
navigator--route--variability--one_group--why = Une variance comparée à une valeur donnée relève du test du khi-deux, unilatéral ou bilatéral, et la même méthode dimensionne un intervalle de confiance de la variance ou de l’écart-type selon une largeur, une erreur relative, ou une largeur atteinte avec une probabilité de tolérance. Un intervalle de référence — les 95{"\u202F"}% centraux d’une population saine, par exemple — est l’alternative, dimensionnée pour que ses limites soient estimées assez précisément{"\u202F"}; un indice de capabilité est l’alternative pour un procédé de fabrication.

# EN: The variance methods in this build take no covariate; a reference limit that depends on a covariate is the catalogue's reference interval with a covariate.
navigator--route--variability--one_group--refuse--baseline_covariate = Les méthodes de variance de cette version n’acceptent pas de covariable{"\u202F"}; une limite de référence qui dépend d’une covariable relève de l’intervalle de référence avec covariable du catalogue.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--variability--one_group--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: The chi-square test of one variance asks whether it departs from a stated value; equivalence is not what it decides.
navigator--route--variability--one_group--refuse--equivalent = Le test du khi-deux d’une variance demande si elle s’écarte d’une valeur donnée{"\u202F"}; l’équivalence n’est pas ce qu’il tranche.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--one_group--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on tests of variances.
navigator--route--variability--one_group--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests de variances.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--one_group--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The chi-square test of one variance compares it with a stated value, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--variability--one_group--refuse--non_inferior = Le test du khi-deux d’une variance la compare à une valeur donnée, qui est elle-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: Non-adherence dilutes an allocated treatment's effect; a variance estimated in one group allocates nothing.
navigator--route--variability--one_group--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; une variance estimée dans un seul groupe n’attribue rien.

# EN: A variance is a property of a measurement, not of an event; a rare yes/no outcome is sized under that outcome type.
navigator--route--variability--one_group--refuse--rare_event = Une variance est une propriété d’une mesure, non d’un événement{"\u202F"}; un critère oui/non rare se dimensionne avec ce type de critère.

# EN: The chi-square test takes one measurement per participant; replicated measurements are compared within participants, under 'the same participants measured twice, or crossed over'.
navigator--route--variability--one_group--refuse--repeated_measures = Le test du khi-deux prend une mesure par participant{"\u202F"}; des mesures répétées se comparent en intra-individuel, avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicated measurements of a variability are compared within participants: choose 'the same participants measured twice, or crossed over', whose method takes replicated designs.
navigator--route--variability--one_group--refuse--replicate_crossover = Des mesures répétées d’une variabilité se comparent en intra-individuel{"\u202F"}: choisissez «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}», dont la méthode accepte les plans répliqués.

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--variability--one_group--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: The chi-square test of one variance compares it with a stated value, which is itself the bar to clear; a margin frame is not available on it.
navigator--route--variability--one_group--refuse--superior_by_margin = Le test du khi-deux d’une variance la compare à une valeur donnée, qui est elle-même le seuil à franchir{"\u202F"}; le cadre avec marge n’y est pas disponible.

# EN: One group has no allocation to make unequal.
navigator--route--variability--one_group--refuse--unequal_allocation = Un seul groupe n’a pas de répartition à déséquilibrer.

# EN: Two variabilities in parallel groups are compared by the F test on their ratio — for equality, for Ruda's non-inferiority and superiority on the ratio, and for similarity as two one-sided tests — with a smaller variance the better one; the same method sizes a confidence interval for the ratio. Two within-subject coefficients of variation are the alternative when the scale is relative.
navigator--route--variability--two_parallel--why = Deux variabilités en groupes parallèles se comparent par le test F sur leur rapport — pour l’égalité, pour la non-infériorité et la supériorité de Ruda sur le rapport, et pour la similarité sous forme de deux tests unilatéraux —, la plus petite variance étant la meilleure{"\u202F"}; la même méthode dimensionne un intervalle de confiance du rapport. Deux coefficients de variation intra-individuels sont l’alternative lorsque l’échelle est relative.

# EN: The F test of two variances in this build takes no covariate; enter the residual variances you expect after adjustment.
navigator--route--variability--two_parallel--refuse--baseline_covariate = Le test F de deux variances de cette version n’accepte pas de covariable{"\u202F"}; saisissez les variances résiduelles que vous attendez après ajustement.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--variability--two_parallel--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--two_parallel--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on tests of variances.
navigator--route--variability--two_parallel--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests de variances.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--two_parallel--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes a difference in effects; the variance methods in this build do not take it.
navigator--route--variability--two_parallel--refuse--nonadherence = La non-observance dilue une différence d’effets{"\u202F"}; les méthodes de variance de cette version n’en tiennent pas compte.

# EN: A variance is a property of a measurement, not of an event; a rare yes/no outcome is sized under that outcome type.
navigator--route--variability--two_parallel--refuse--rare_event = Une variance est une propriété d’une mesure, non d’un événement{"\u202F"}; un critère oui/non rare se dimensionne avec ce type de critère.

# EN: The F test compares variances of one measurement per participant; replicated measurements are compared within participants, under 'the same participants measured twice, or crossed over'.
navigator--route--variability--two_parallel--refuse--repeated_measures = Le test F compare des variances d’une mesure par participant{"\u202F"}; des mesures répétées se comparent en intra-individuel, avec «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicated measurements of a variability are compared within participants: choose 'the same participants measured twice, or crossed over', whose method takes replicated designs.
navigator--route--variability--two_parallel--refuse--replicate_crossover = Des mesures répétées d’une variabilité se comparent en intra-individuel{"\u202F"}: choisissez «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}», dont la méthode accepte les plans répliqués.

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--variability--two_parallel--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Two within-subject variabilities in a replicated design — each participant measured several times on each product, in parallel or in a replicated crossover — are compared by Ruda's F test on the within-subject variances, a smaller variance the better one. The between-subject and the total variabilities are the alternatives, each with Ruda's modified large-sample test.
navigator--route--variability--paired--why = Deux variabilités intra-individuelles dans un plan répliqué — chaque participant mesuré plusieurs fois sur chaque produit, en parallèle ou dans un essai croisé répliqué — se comparent par le test F de Ruda sur les variances intra-individuelles, la plus petite variance étant la meilleure. Les variabilités inter-individuelle et totale sont les alternatives, chacune avec le test modifié pour grands échantillons de Ruda.

# EN: The within-subject variance methods in this build take no covariate.
navigator--route--variability--paired--refuse--baseline_covariate = Les méthodes de variance intra-individuelle de cette version n’acceptent pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--variability--paired--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--paired--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on tests of variances.
navigator--route--variability--paired--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les tests de variances.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--variability--paired--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes a difference in effects; the variance methods in this build do not take it.
navigator--route--variability--paired--refuse--nonadherence = La non-observance dilue une différence d’effets{"\u202F"}; les méthodes de variance de cette version n’en tiennent pas compte.

# EN: No interval-based sizing of a ratio of within-subject variances is in this build; the within-subject F test is sized for the ratio you expect.
navigator--route--variability--paired--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de variances intra-individuelles{"\u202F"}; le test F intra-individuel est dimensionné pour le rapport que vous attendez.

# EN: A variance is a property of a measurement, not of an event; a rare yes/no outcome is sized under that outcome type.
navigator--route--variability--paired--refuse--rare_event = Une variance est une propriété d’une mesure, non d’un événement{"\u202F"}; un critère oui/non rare se dimensionne avec ce type de critère.

# EN: The within-subject methods already take several measurements per participant on each product; enter their number on the form.
navigator--route--variability--paired--refuse--repeated_measures = Les méthodes intra-individuelles prennent déjà plusieurs mesures par participant sur chaque produit{"\u202F"}; saisissez leur nombre dans le formulaire.

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--variability--paired--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A prediction model for a measured outcome is sized to Riley et al.'s criteria — the shrinkage, the optimism in R² and the precision of the residual variance the development sample must give — rather than to a test; validating an existing model is sized to the precision of its performance measures.
navigator--route--measurement--prediction_model--why = Un modèle de prédiction pour un critère mesuré se dimensionne selon les critères de Riley et al. — le rétrécissement, l’optimisme du R² et la précision de la variance résiduelle que doit donner l’échantillon de développement — plutôt que pour un test{"\u202F"}; la validation d’un modèle existant se dimensionne selon la précision de ses mesures de performance.

# EN: A prediction model has no power to reach; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--measurement--prediction_model--refuse--a_priori_power = Un modèle de prédiction n’a pas de puissance à atteindre{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model's predictors, baseline values among them, enter Riley et al.'s criteria through their number of parameters, entered on the form.
navigator--route--measurement--prediction_model--refuse--baseline_covariate = Les prédicteurs d’un modèle de prédiction, valeurs initiales comprises, entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--prediction_model--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--measurement--prediction_model--refuse--differ = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--measurement--prediction_model--refuse--equivalent = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--prediction_model--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is developed once its sample is complete; a planned interim look has no test to stop on.
navigator--route--measurement--prediction_model--refuse--interim_look = Un modèle de prédiction se développe une fois son échantillon complet{"\u202F"}; une analyse intermédiaire prévue n’a pas de test sur lequel s’arrêter.

# EN: A prediction model's candidate predictors enter Riley et al.'s criteria through their number of parameters, entered on the form; the false-discovery rate belongs to tests of features, not to a model's development.
navigator--route--measurement--prediction_model--refuse--many_features = Les prédicteurs candidats d’un modèle de prédiction entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire{"\u202F"}; le taux de fausses découvertes concerne des tests de variables, non le développement d’un modèle.

# EN: A prediction model is sized to precision criteria, not to tests; there is no level to adjust.
navigator--route--measurement--prediction_model--refuse--multiple_tests = Un modèle de prédiction se dimensionne selon des critères de précision, non pour des tests{"\u202F"}; il n’y a pas de niveau à ajuster.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--prediction_model--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--measurement--prediction_model--refuse--non_inferior = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: Non-adherence dilutes an allocated treatment's effect; a prediction model allocates nothing.
navigator--route--measurement--prediction_model--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un modèle de prédiction n’attribue rien.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--prediction_model--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A prediction model in this build predicts one measured outcome per participant; a model of repeated measurements is not sized in this build.
navigator--route--measurement--prediction_model--refuse--repeated_measures = Dans cette version, un modèle de prédiction prédit un critère mesuré par participant{"\u202F"}; cette version ne dimensionne pas de modèle de mesures répétées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--prediction_model--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--prediction_model--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A prediction model has no power to compute at a fixed size; Riley et al.'s criteria give the smallest size that is precise enough. Choose the precision justification.
navigator--route--measurement--prediction_model--refuse--resource_constraint = Un modèle de prédiction n’a pas de puissance à calculer pour un effectif fixé{"\u202F"}; les critères de Riley et al. donnent le plus petit effectif assez précis. Choisissez la justification par la précision.

# EN: A prediction model has no effect to detect; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--measurement--prediction_model--refuse--smallest_effect = Un modèle de prédiction n’a pas d’effet à détecter{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--measurement--prediction_model--refuse--superior_by_margin = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is developed in one sample; there is no allocation to make unequal.
navigator--route--measurement--prediction_model--refuse--unequal_allocation = Un modèle de prédiction se développe sur un seul échantillon{"\u202F"}; il n’y a pas de répartition à déséquilibrer.

# EN: A prediction model for a yes/no outcome is sized to Riley et al.'s criteria — the shrinkage, the optimism in Nagelkerke's R² and the precision of the outcome's overall risk the development sample must give — rather than to a test; validating an existing model is sized to the precision of its calibration, discrimination and net benefit.
navigator--route--binary--prediction_model--why = Un modèle de prédiction pour un critère oui/non se dimensionne selon les critères de Riley et al. — le rétrécissement, l’optimisme du R² de Nagelkerke et la précision du risque global du critère que doit donner l’échantillon de développement — plutôt que pour un test{"\u202F"}; la validation d’un modèle existant se dimensionne selon la précision de sa calibration, de sa discrimination et de son bénéfice net.

# EN: A prediction model has no power to reach; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--binary--prediction_model--refuse--a_priori_power = Un modèle de prédiction n’a pas de puissance à atteindre{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model's predictors, baseline values among them, enter Riley et al.'s criteria through their number of parameters, entered on the form.
navigator--route--binary--prediction_model--refuse--baseline_covariate = Les prédicteurs d’un modèle de prédiction, valeurs initiales comprises, entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--prediction_model--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--binary--prediction_model--refuse--differ = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--binary--prediction_model--refuse--equivalent = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--prediction_model--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is developed once its sample is complete; a planned interim look has no test to stop on.
navigator--route--binary--prediction_model--refuse--interim_look = Un modèle de prédiction se développe une fois son échantillon complet{"\u202F"}; une analyse intermédiaire prévue n’a pas de test sur lequel s’arrêter.

# EN: A prediction model's candidate predictors enter Riley et al.'s criteria through their number of parameters, entered on the form; the false-discovery rate belongs to tests of features, not to a model's development.
navigator--route--binary--prediction_model--refuse--many_features = Les prédicteurs candidats d’un modèle de prédiction entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire{"\u202F"}; le taux de fausses découvertes concerne des tests de variables, non le développement d’un modèle.

# EN: A prediction model is sized to precision criteria, not to tests; there is no level to adjust.
navigator--route--binary--prediction_model--refuse--multiple_tests = Un modèle de prédiction se dimensionne selon des critères de précision, non pour des tests{"\u202F"}; il n’y a pas de niveau à ajuster.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--prediction_model--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--binary--prediction_model--refuse--non_inferior = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: Non-adherence dilutes an allocated treatment's effect; a prediction model allocates nothing.
navigator--route--binary--prediction_model--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un modèle de prédiction n’attribue rien.

# EN: A rare outcome enters Riley et al.'s criteria through the outcome's overall proportion, which sets the events per parameter the model needs.
navigator--route--binary--prediction_model--refuse--rare_event = Un critère rare entre dans les critères de Riley et al. par sa proportion globale, qui fixe le nombre d’événements par paramètre dont le modèle a besoin.

# EN: A prediction model in this build predicts one yes/no outcome per participant; a model of recurring events is not sized in this build.
navigator--route--binary--prediction_model--refuse--repeated_measures = Dans cette version, un modèle de prédiction prédit un critère oui/non par participant{"\u202F"}; cette version ne dimensionne pas de modèle d’événements qui se répètent.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--prediction_model--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--prediction_model--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A prediction model has no power to compute at a fixed size; Riley et al.'s criteria give the smallest size that is precise enough. Choose the precision justification.
navigator--route--binary--prediction_model--refuse--resource_constraint = Un modèle de prédiction n’a pas de puissance à calculer pour un effectif fixé{"\u202F"}; les critères de Riley et al. donnent le plus petit effectif assez précis. Choisissez la justification par la précision.

# EN: A prediction model has no effect to detect; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--binary--prediction_model--refuse--smallest_effect = Un modèle de prédiction n’a pas d’effet à détecter{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--binary--prediction_model--refuse--superior_by_margin = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is developed in one sample; there is no allocation to make unequal.
navigator--route--binary--prediction_model--refuse--unequal_allocation = Un modèle de prédiction se développe sur un seul échantillon{"\u202F"}; il n’y a pas de répartition à déséquilibrer.

# EN: A prediction model for a time-to-event outcome is sized to Riley et al.'s criteria — the shrinkage, the optimism in the model's fit and the precision of the baseline risk the development sample must give at the time horizon of interest — rather than to a test.
navigator--route--time_to_event--prediction_model--why = Un modèle de prédiction pour un critère de délai jusqu’à un événement se dimensionne selon les critères de Riley et al. — le rétrécissement, l’optimisme de l’ajustement du modèle et la précision du risque de base que doit donner l’échantillon de développement à l’horizon temporel d’intérêt — plutôt que pour un test.

# EN: A prediction model has no power to reach; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--time_to_event--prediction_model--refuse--a_priori_power = Un modèle de prédiction n’a pas de puissance à atteindre{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model's predictors, baseline values among them, enter Riley et al.'s criteria through their number of parameters, entered on the form.
navigator--route--time_to_event--prediction_model--refuse--baseline_covariate = Les prédicteurs d’un modèle de prédiction, valeurs initiales comprises, entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire.

# EN: A prediction model for survival predicts risk at a time horizon; a treatment effect that changes over time is a question for a trial, not for the model's development.
navigator--route--time_to_event--prediction_model--refuse--delayed_effect = Un modèle de prédiction de survie prédit un risque à un horizon temporel{"\u202F"}; un effet du traitement qui varie dans le temps est une question pour un essai, non pour le développement du modèle.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--time_to_event--prediction_model--refuse--differ = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--time_to_event--prediction_model--refuse--equivalent = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--prediction_model--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is developed once its sample is complete; a planned interim look has no test to stop on.
navigator--route--time_to_event--prediction_model--refuse--interim_look = Un modèle de prédiction se développe une fois son échantillon complet{"\u202F"}; une analyse intermédiaire prévue n’a pas de test sur lequel s’arrêter.

# EN: A prediction model's candidate predictors enter Riley et al.'s criteria through their number of parameters, entered on the form; the false-discovery rate belongs to tests of features, not to a model's development.
navigator--route--time_to_event--prediction_model--refuse--many_features = Les prédicteurs candidats d’un modèle de prédiction entrent dans les critères de Riley et al. par leur nombre de paramètres, saisi dans le formulaire{"\u202F"}; le taux de fausses découvertes concerne des tests de variables, non le développement d’un modèle.

# EN: A prediction model is sized to precision criteria, not to tests; there is no level to adjust.
navigator--route--time_to_event--prediction_model--refuse--multiple_tests = Un modèle de prédiction se dimensionne selon des critères de précision, non pour des tests{"\u202F"}; il n’y a pas de niveau à ajuster.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--prediction_model--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--time_to_event--prediction_model--refuse--non_inferior = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: Non-adherence dilutes an allocated treatment's effect; a prediction model allocates nothing.
navigator--route--time_to_event--prediction_model--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un modèle de prédiction n’attribue rien.

# EN: A rare event enters Riley et al.'s criteria through the event rate and the time horizon you enter.
navigator--route--time_to_event--prediction_model--refuse--rare_event = Un événement rare entre dans les critères de Riley et al. par le taux d’événements et l’horizon temporel que vous saisissez.

# EN: Time to a first event is one time per participant; Riley et al.'s criteria for survival models take that time, not recurrent events.
navigator--route--time_to_event--prediction_model--refuse--repeated_measures = Le délai jusqu’à un premier événement est une durée par participant{"\u202F"}; les critères de Riley et al. pour les modèles de survie prennent cette durée, non des événements récurrents.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--prediction_model--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--prediction_model--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A prediction model has no power to compute at a fixed size; Riley et al.'s criteria give the smallest size that is precise enough. Choose the precision justification.
navigator--route--time_to_event--prediction_model--refuse--resource_constraint = Un modèle de prédiction n’a pas de puissance à calculer pour un effectif fixé{"\u202F"}; les critères de Riley et al. donnent le plus petit effectif assez précis. Choisissez la justification par la précision.

# EN: A prediction model has no effect to detect; its size is the smallest that meets Riley et al.'s precision criteria. Choose the precision justification.
navigator--route--time_to_event--prediction_model--refuse--smallest_effect = Un modèle de prédiction n’a pas d’effet à détecter{"\u202F"}; son effectif est le plus petit qui satisfait aux critères de précision de Riley et al. Choisissez la justification par la précision.

# EN: A prediction model is not sized to a test but to the precision of what it estimates; choose 'that the estimate is precise enough'.
navigator--route--time_to_event--prediction_model--refuse--superior_by_margin = Un modèle de prédiction ne se dimensionne pas pour un test, mais selon la précision de ce qu’il estime{"\u202F"}; choisissez «{"\u202F"}que l’estimation est suffisamment précise{"\u202F"}».

# EN: A prediction model is developed in one sample; there is no allocation to make unequal.
navigator--route--time_to_event--prediction_model--refuse--unequal_allocation = Un modèle de prédiction se développe sur un seul échantillon{"\u202F"}; il n’y a pas de répartition à déséquilibrer.

# EN: A planned meta-analysis of a mean difference is sized in studies: each study's within-study variance from its size and the standardised difference, the between-study variance you expect added to it, and the pooled test a normal deviate over the studies — the fixed-effect model when that variance is zero, the random-effects model otherwise. The paired method pools pre–post or crossover studies.
navigator--route--measurement--meta_analysis--why = Une méta-analyse planifiée d’une différence de moyennes se dimensionne en nombre d’études{"\u202F"}: la variance intra-étude de chaque étude d’après son effectif et la différence standardisée, la variance inter-études attendue qui s’y ajoute, et le test poolé, écart normal réduit sur l’ensemble des études — le modèle à effet fixe lorsque cette variance est nulle, le modèle à effets aléatoires sinon. La méthode appariée poole des études avant–après ou croisées.

# EN: A meta-analysis pools the effects the studies report; adjustment for a covariate belongs to the studies, not to the pooled test.
navigator--route--measurement--meta_analysis--refuse--baseline_covariate = Une méta-analyse poole les effets que rapportent les études{"\u202F"}; l’ajustement sur une covariable relève des études, non du test poolé.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--meta_analysis--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A meta-analysis pools the analysed sizes of its studies; dropout within them is already in the sizes you enter, and no participant is recruited by this plan.
navigator--route--measurement--meta_analysis--refuse--dropout = Une méta-analyse poole les effectifs analysés de ses études{"\u202F"}; les sorties d’étude qu’elles ont connues sont déjà dans les effectifs que vous saisissez, et ce plan ne recrute aucun participant.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--meta_analysis--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on meta-analyses; a cumulative meta-analysis tested at each update is not sized here.
navigator--route--measurement--meta_analysis--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les méta-analyses{"\u202F"}; une méta-analyse cumulative testée à chaque mise à jour n’est pas dimensionnée ici.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--meta_analysis--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes each study's effect; it is already in the effects the studies report, which the meta-analysis pools as they are.
navigator--route--measurement--meta_analysis--refuse--nonadherence = La non-observance dilue l’effet de chaque étude{"\u202F"}; elle est déjà dans les effets que rapportent les études, que la méta-analyse poole tels quels.

# EN: No interval-based sizing of a pooled mean difference is in this build; the meta-analysis is sized in studies for its test.
navigator--route--measurement--meta_analysis--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour une différence de moyennes poolée{"\u202F"}; la méta-analyse est dimensionnée en nombre d’études pour son test.

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--meta_analysis--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: A meta-analysis pools one effect per study; for pre–post or crossover studies, choose the paired method among the alternatives.
navigator--route--measurement--meta_analysis--refuse--repeated_measures = Une méta-analyse poole un effet par étude{"\u202F"}; pour des études avant–après ou croisées, choisissez la méthode appariée parmi les alternatives.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--meta_analysis--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--meta_analysis--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A meta-analysis pools published studies whose arms were allocated by their own protocols; enter their average arm sizes on the form.
navigator--route--measurement--meta_analysis--refuse--unequal_allocation = Une méta-analyse poole des études publiées dont les bras ont été répartis selon leurs propres protocoles{"\u202F"}; saisissez leurs effectifs moyens par bras dans le formulaire.

# EN: A planned meta-analysis of an odds ratio is sized in studies: each study's within-study variance from the four cells of its average table, the between-study variance you expect added to it, and the pooled test a normal deviate over the studies. A risk-ratio meta-analysis waits for a printed example that is right (the catalogue says why).
navigator--route--binary--meta_analysis--why = Une méta-analyse planifiée d’un rapport de cotes se dimensionne en nombre d’études{"\u202F"}: la variance intra-étude de chaque étude d’après les quatre cases de son tableau moyen, la variance inter-études attendue qui s’y ajoute, et le test poolé, écart normal réduit sur l’ensemble des études. Une méta-analyse du risque relatif attend un exemple publié qui soit juste (le catalogue explique pourquoi).

# EN: A meta-analysis pools the effects the studies report; adjustment for a covariate belongs to the studies, not to the pooled test.
navigator--route--binary--meta_analysis--refuse--baseline_covariate = Une méta-analyse poole les effets que rapportent les études{"\u202F"}; l’ajustement sur une covariable relève des études, non du test poolé.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--meta_analysis--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A meta-analysis pools the analysed sizes of its studies; dropout within them is already in the sizes you enter, and no participant is recruited by this plan.
navigator--route--binary--meta_analysis--refuse--dropout = Une méta-analyse poole les effectifs analysés de ses études{"\u202F"}; les sorties d’étude qu’elles ont connues sont déjà dans les effectifs que vous saisissez, et ce plan ne recrute aucun participant.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--meta_analysis--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on meta-analyses; a cumulative meta-analysis tested at each update is not sized here.
navigator--route--binary--meta_analysis--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour les méta-analyses{"\u202F"}; une méta-analyse cumulative testée à chaque mise à jour n’est pas dimensionnée ici.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--meta_analysis--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes each study's effect; it is already in the effects the studies report, which the meta-analysis pools as they are.
navigator--route--binary--meta_analysis--refuse--nonadherence = La non-observance dilue l’effet de chaque étude{"\u202F"}; elle est déjà dans les effets que rapportent les études, que la méta-analyse poole tels quels.

# EN: No interval-based sizing of a pooled odds ratio is in this build; the meta-analysis is sized in studies for its test.
navigator--route--binary--meta_analysis--refuse--precise = Cette version ne propose aucun dimensionnement par intervalle pour un rapport de cotes poolé{"\u202F"}; la méta-analyse est dimensionnée en nombre d’études pour son test.

# EN: Rare events make each study's odds ratio unstable; the meta-analysis method takes the average table you enter, and no exact pooled test is in this build.
navigator--route--binary--meta_analysis--refuse--rare_event = Des événements rares rendent instable le rapport de cotes de chaque étude{"\u202F"}; la méthode de méta-analyse prend le tableau moyen que vous saisissez, et cette version ne propose pas de test poolé exact.

# EN: A meta-analysis pools one odds ratio per study; repeated measurements within a study are already summarised in it.
navigator--route--binary--meta_analysis--refuse--repeated_measures = Une méta-analyse poole un rapport de cotes par étude{"\u202F"}; les mesures répétées au sein d’une étude y sont déjà résumées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--meta_analysis--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--meta_analysis--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A meta-analysis pools published studies whose arms were allocated by their own protocols; enter their average arm sizes on the form.
navigator--route--binary--meta_analysis--refuse--unequal_allocation = Une méta-analyse poole des études publiées dont les bras ont été répartis selon leurs propres protocoles{"\u202F"}; saisissez leurs effectifs moyens par bras dans le formulaire.

# EN: A phase I dose-escalation trial treats successive cohorts at rising doses and is judged by its chance of selecting the maximum tolerated dose — the dose whose probability of a dose-limiting toxicity is closest to the target — not by a test of an effect. The continual reassessment method treats each patient at the dose its one-parameter model puts closest to the target, and its probability of a correct selection in a scenario of true toxicities is simulated, with the 3+3 design's exact characteristics printed beside it. The Bayesian optimal interval design is the alternative that escalates on two fixed boundaries; the time-to-event CRM the one for toxicities that may appear late.
navigator--route--binary--dose_escalation--why = Un essai de phase I en escalade de dose traite des cohortes successives à des doses croissantes et se juge sur sa chance de sélectionner la dose maximale tolérée — la dose dont la probabilité de toxicité dose-limitante est la plus proche de la cible —, non sur un test d’effet. La méthode de réévaluation continue traite chaque patient à la dose que son modèle à un paramètre place au plus près de la cible, et sa probabilité de sélection correcte dans un scénario de toxicités vraies est simulée, avec les caractéristiques exactes du schéma 3+3 indiquées à côté. Le plan bayésien à intervalle optimal est l’alternative qui escalade sur deux bornes fixes{"\u202F"}; la CRM à délai d’événement celle des toxicités qui peuvent apparaître tard.

# EN: The dose-escalation designs in this build decide on the toxicities observed, without covariates.
navigator--route--binary--dose_escalation--refuse--baseline_covariate = Les plans en escalade de dose de cette version décident d’après les toxicités observées, sans covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--binary--dose_escalation--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--binary--dose_escalation--refuse--equivalent = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--dose_escalation--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A dose-escalation design decides the next dose after every cohort; those decisions are its looks, and a group-sequential design is not switched on beside them.
navigator--route--binary--dose_escalation--refuse--interim_look = Un plan en escalade de dose décide de la dose suivante après chaque cohorte{"\u202F"}; ces décisions sont ses analyses intermédiaires, et aucun plan séquentiel groupé n’est activé à côté.

# EN: A dose-escalation trial selects one dose and tests nothing; the false-discovery rate has nothing to hold.
navigator--route--binary--dose_escalation--refuse--many_features = Un essai en escalade de dose sélectionne une seule dose et ne teste rien{"\u202F"}; le taux de fausses découvertes n’a rien à maîtriser.

# EN: A dose-escalation trial selects one dose and tests nothing; there is no level to adjust.
navigator--route--binary--dose_escalation--refuse--multiple_tests = Un essai en escalade de dose sélectionne une seule dose et ne teste rien{"\u202F"}; il n’y a pas de niveau à ajuster.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--binary--dose_escalation--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--binary--dose_escalation--refuse--non_inferior = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: Non-adherence dilutes an allocated treatment's effect; a dose-escalation trial decides on the toxicities observed at the doses given.
navigator--route--binary--dose_escalation--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un essai en escalade de dose décide d’après les toxicités observées aux doses administrées.

# EN: A dose-escalation trial is judged by its chance of selecting the maximum tolerated dose, simulated over scenarios; no interval is sized. Leave the claim unanswered.
navigator--route--binary--dose_escalation--refuse--precise = Un essai en escalade de dose se juge sur sa chance de sélectionner la dose maximale tolérée, simulée sur des scénarios{"\u202F"}; aucun intervalle n’est dimensionné. Laissez l’affirmation sans réponse.

# EN: The continual reassessment method works with the target toxicity you enter, however low, and simulates how often it selects the right dose.
navigator--route--binary--dose_escalation--refuse--rare_event = La méthode de réévaluation continue travaille avec la toxicité cible que vous saisissez, si faible soit-elle, et simule la fréquence à laquelle elle sélectionne la bonne dose.

# EN: The continual reassessment method counts one dose-limiting toxicity or none per patient over the observation window; toxicities that recur are not modelled.
navigator--route--binary--dose_escalation--refuse--repeated_measures = La méthode de réévaluation continue compte une toxicité dose-limitante ou aucune par patient sur la fenêtre d’observation{"\u202F"}; les toxicités qui se répètent ne sont pas modélisées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--binary--dose_escalation--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--binary--dose_escalation--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A dose-escalation trial has no effect to detect: it selects a dose, and its operating characteristics are simulated for the cohorts you enter. Choose a priori power, or leave the justification unanswered.
navigator--route--binary--dose_escalation--refuse--smallest_effect = Un essai en escalade de dose n’a pas d’effet à détecter{"\u202F"}: il sélectionne une dose, et ses caractéristiques opératoires sont simulées pour les cohortes que vous saisissez. Choisissez la puissance a priori, ou laissez la justification sans réponse.

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--binary--dose_escalation--refuse--superior_by_margin = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: Each cohort of a dose-escalation trial is treated at the dose the design chooses; there is no allocation ratio to make unequal.
navigator--route--binary--dose_escalation--refuse--unequal_allocation = Chaque cohorte d’un essai en escalade de dose est traitée à la dose que choisit le plan{"\u202F"}; il n’y a pas de rapport de répartition à déséquilibrer.

# EN: A phase I dose-escalation trial whose toxicities may appear late in a long observation window is run by the time-to-event continual reassessment method: patients are enrolled while earlier ones are still followed, each one's partial follow-up weighting the likelihood, and its probability of selecting the maximum tolerated dose in a scenario of true toxicities is simulated, with the trial's length beside that of a CRM that waits for complete follow-up. The CRM is the alternative when every patient's toxicity is known before the next cohort is treated; the Bayesian optimal interval design is the other.
navigator--route--time_to_event--dose_escalation--why = Un essai de phase I en escalade de dose dont les toxicités peuvent apparaître tard, dans une longue fenêtre d’observation, se conduit par la méthode de réévaluation continue à délai d’événement{"\u202F"}: des patients sont inclus pendant que les précédents sont encore suivis, le suivi partiel de chacun pondérant la vraisemblance, et sa probabilité de sélectionner la dose maximale tolérée dans un scénario de toxicités vraies est simulée, avec la durée de l’essai à côté de celle d’une CRM qui attend un suivi complet. La CRM est l’alternative lorsque la toxicité de chaque patient est connue avant de traiter la cohorte suivante{"\u202F"}; le plan bayésien à intervalle optimal est l’autre.

# EN: The dose-escalation designs in this build decide on the toxicities observed, without covariates.
navigator--route--time_to_event--dose_escalation--refuse--baseline_covariate = Les plans en escalade de dose de cette version décident d’après les toxicités observées, sans covariable.

# EN: The time-to-event CRM already weights late toxicities by the follow-up each patient has had; a treatment effect that changes over time is not what a dose-escalation trial tests.
navigator--route--time_to_event--dose_escalation--refuse--delayed_effect = La CRM à délai d’événement pondère déjà les toxicités tardives par le suivi dont chaque patient a bénéficié{"\u202F"}; un effet du traitement qui varie dans le temps n’est pas ce que teste un essai en escalade de dose.

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--time_to_event--dose_escalation--refuse--equivalent = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--dose_escalation--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A dose-escalation design decides the next dose after every cohort; those decisions are its looks, and a group-sequential design is not switched on beside them.
navigator--route--time_to_event--dose_escalation--refuse--interim_look = Un plan en escalade de dose décide de la dose suivante après chaque cohorte{"\u202F"}; ces décisions sont ses analyses intermédiaires, et aucun plan séquentiel groupé n’est activé à côté.

# EN: A dose-escalation trial selects one dose and tests nothing; the false-discovery rate has nothing to hold.
navigator--route--time_to_event--dose_escalation--refuse--many_features = Un essai en escalade de dose sélectionne une seule dose et ne teste rien{"\u202F"}; le taux de fausses découvertes n’a rien à maîtriser.

# EN: A dose-escalation trial selects one dose and tests nothing; there is no level to adjust.
navigator--route--time_to_event--dose_escalation--refuse--multiple_tests = Un essai en escalade de dose sélectionne une seule dose et ne teste rien{"\u202F"}; il n’y a pas de niveau à ajuster.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--time_to_event--dose_escalation--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--time_to_event--dose_escalation--refuse--non_inferior = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: Non-adherence dilutes an allocated treatment's effect; a dose-escalation trial decides on the toxicities observed at the doses given.
navigator--route--time_to_event--dose_escalation--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; un essai en escalade de dose décide d’après les toxicités observées aux doses administrées.

# EN: A dose-escalation trial is judged by its chance of selecting the maximum tolerated dose, simulated over scenarios; no interval is sized. Leave the claim unanswered.
navigator--route--time_to_event--dose_escalation--refuse--precise = Un essai en escalade de dose se juge sur sa chance de sélectionner la dose maximale tolérée, simulée sur des scénarios{"\u202F"}; aucun intervalle n’est dimensionné. Laissez l’affirmation sans réponse.

# EN: The time-to-event CRM works with the target toxicity you enter, however low, and simulates how often it selects the right dose.
navigator--route--time_to_event--dose_escalation--refuse--rare_event = La CRM à délai d’événement travaille avec la toxicité cible que vous saisissez, si faible soit-elle, et simule la fréquence à laquelle elle sélectionne la bonne dose.

# EN: The time-to-event CRM weights each patient's partial follow-up for a first dose-limiting toxicity; toxicities that recur are not modelled.
navigator--route--time_to_event--dose_escalation--refuse--repeated_measures = La CRM à délai d’événement pondère le suivi partiel de chaque patient pour une première toxicité dose-limitante{"\u202F"}; les toxicités qui se répètent ne sont pas modélisées.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--time_to_event--dose_escalation--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--time_to_event--dose_escalation--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: A dose-escalation trial has no effect to detect: it selects a dose, and its operating characteristics are simulated for the cohorts you enter. Choose a priori power, or leave the justification unanswered.
navigator--route--time_to_event--dose_escalation--refuse--smallest_effect = Un essai en escalade de dose n’a pas d’effet à détecter{"\u202F"}: il sélectionne une dose, et ses caractéristiques opératoires sont simulées pour les cohortes que vous saisissez. Choisissez la puissance a priori, ou laissez la justification sans réponse.

# EN: A dose-escalation trial selects a dose and tests no margin: it is judged by its chance of selecting the maximum tolerated dose. Leave the claim unanswered.
navigator--route--time_to_event--dose_escalation--refuse--superior_by_margin = Un essai en escalade de dose sélectionne une dose et ne teste aucune marge{"\u202F"}: il se juge sur sa chance de sélectionner la dose maximale tolérée. Laissez l’affirmation sans réponse.

# EN: Each cohort of a dose-escalation trial is treated at the dose the design chooses; there is no allocation ratio to make unequal.
navigator--route--time_to_event--dose_escalation--refuse--unequal_allocation = Chaque cohorte d’un essai en escalade de dose est traitée à la dose que choisit le plan{"\u202F"}; il n’y a pas de rapport de répartition à déséquilibrer.

# EN: In a dose-escalation study the measurement is usually the exposure — AUC or Cmax — and the question it answers is dose proportionality: the power model ln(exposure) = a + b·ln(dose) is fitted, and proportionality is shown when the 90% confidence interval for the slope b lies inside 1 ± ln(θ)/ln(r), the dose-normalised exposure held within θ⁻¹ to θ over the r-fold range of doses (Smith et al.). A crossover in which every participant receives every dose, an incomplete-block crossover, or one group per dose is chosen on the form. The maximum tolerated dose itself is found from the dose-limiting toxicities, under the yes/no outcome type.
navigator--route--measurement--dose_escalation--why = Dans une étude en escalade de dose, la mesure est d’ordinaire l’exposition — l’ASC ou la Cmax — et la question à laquelle elle répond est la proportionnalité à la dose{"\u202F"}: on ajuste le modèle puissance ln(exposition) = a + b·ln(dose), et la proportionnalité est montrée lorsque l’intervalle de confiance à 90{"\u202F"}% de la pente b se situe dans 1 ± ln(θ)/ln(r), l’exposition normalisée par la dose restant entre θ⁻¹ et θ sur l’étendue de doses d’un facteur r (Smith et al.). Un essai croisé où chaque participant reçoit chaque dose, un essai croisé en blocs incomplets, ou un groupe par dose se choisit dans le formulaire. La dose maximale tolérée elle-même se détermine d’après les toxicités dose-limitantes, avec le type de critère oui/non.

# EN: The power model of dose proportionality takes no covariate in this build.
navigator--route--measurement--dose_escalation--refuse--baseline_covariate = Dans cette version, le modèle puissance de la proportionnalité à la dose n’accepte pas de covariable.

# EN: A delayed treatment effect is a property of time-to-event outcomes; choose that outcome type.
navigator--route--measurement--dose_escalation--refuse--delayed_effect = Un effet du traitement retardé est une propriété des critères de délai jusqu’à un événement{"\u202F"}; choisissez ce type de critère.

# EN: Dose proportionality is shown when the slope's confidence interval lies inside the acceptance limits, a claim of equivalence; choose 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--differ = La proportionnalité à la dose est montrée lorsque l’intervalle de confiance de la pente se situe dans les limites d’acceptation, ce qui est une affirmation d’équivalence{"\u202F"}; choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A highly variable drug changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--highly_variable = Un médicament hautement variable modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A planned interim look calls for a group-sequential design, which this build does not offer on dose proportionality.
navigator--route--measurement--dose_escalation--refuse--interim_look = Une analyse intermédiaire prévue appelle un plan séquentiel groupé, que cette version ne propose pas pour la proportionnalité à la dose.

# EN: The dose-proportionality design concerns one exposure's slope; each exposure measure, AUC or Cmax, is shown proportional on its own, with no false-discovery rate between them.
navigator--route--measurement--dose_escalation--refuse--many_features = Le plan de proportionnalité à la dose porte sur la pente d’une seule exposition{"\u202F"}; chaque mesure d’exposition, ASC ou Cmax, est montrée proportionnelle pour elle-même, sans taux de fausses découvertes entre elles.

# EN: The dose-proportionality design in this build does not take a per-test adjustment; enter the adjusted level directly.
navigator--route--measurement--dose_escalation--refuse--multiple_tests = Le plan de proportionnalité à la dose de cette version n’accepte pas d’ajustement par test{"\u202F"}; saisissez directement le niveau ajusté.

# EN: A narrow therapeutic index changes the limits of a bioequivalence study, which compares a measurement within participants; choose a measurement, 'the same participants measured twice, or crossed over', and 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--narrow_therapeutic_index = Une marge thérapeutique étroite modifie les bornes d’une étude de bioéquivalence, qui compare une mesure en intra-individuel{"\u202F"}; choisissez une mesure, «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}» et «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Dose proportionality is a claim of equivalence about the slope, judged against acceptance limits on both sides; choose 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--non_inferior = La proportionnalité à la dose est une affirmation d’équivalence sur la pente, jugée face à des limites d’acceptation des deux côtés{"\u202F"}; choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: Non-adherence dilutes an allocated treatment's effect; dose proportionality is judged on the exposures measured, which already reflect the doses taken.
navigator--route--measurement--dose_escalation--refuse--nonadherence = La non-observance dilue l’effet d’un traitement attribué{"\u202F"}; la proportionnalité à la dose se juge sur les expositions mesurées, qui reflètent déjà les doses prises.

# EN: Dose proportionality is shown by where the slope's confidence interval lies, not by its width alone; choose 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--precise = La proportionnalité à la dose est montrée par la position de l’intervalle de confiance de la pente, non par sa seule largeur{"\u202F"}; choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: A rare event is a yes/no outcome; choose that outcome type.
navigator--route--measurement--dose_escalation--refuse--rare_event = Un événement rare est un critère oui/non{"\u202F"}; choisissez ce type de critère.

# EN: The dose-proportionality design takes one exposure per participant and dose; exposures over time are summarised as AUC or Cmax before they enter it.
navigator--route--measurement--dose_escalation--refuse--repeated_measures = Le plan de proportionnalité à la dose prend une exposition par participant et par dose{"\u202F"}; les expositions au cours du temps sont résumées en ASC ou en Cmax avant d’y entrer.

# EN: A replicate crossover, in which each participant receives a formulation more than once, is a design for a measurement compared within participants; choose a measurement and 'the same participants measured twice, or crossed over'.
navigator--route--measurement--dose_escalation--refuse--replicate_crossover = Un essai croisé répliqué, où chaque participant reçoit une formulation plus d’une fois, est un plan pour une mesure comparée en intra-individuel{"\u202F"}; choisissez une mesure et «{"\u202F"}les mêmes participants mesurés deux fois, ou en plan croisé{"\u202F"}».

# EN: Replicate ECGs at each time point are the design of a QT/QTc study, which compares a measurement between two groups or within participants; choose a measurement and two groups in parallel, or the same participants crossed over.
navigator--route--measurement--dose_escalation--refuse--replicate_ecgs = Des ECG répétés à chaque temps de mesure sont le plan d’une étude QT/QTc, qui compare une mesure entre deux groupes ou en intra-individuel{"\u202F"}; choisissez une mesure et deux groupes en parallèle, ou les mêmes participants en plan croisé.

# EN: Dose proportionality is a claim of equivalence about the slope, judged against acceptance limits on both sides; choose 'that the two are equivalent'.
navigator--route--measurement--dose_escalation--refuse--superior_by_margin = La proportionnalité à la dose est une affirmation d’équivalence sur la pente, jugée face à des limites d’acceptation des deux côtés{"\u202F"}; choisissez «{"\u202F"}que les deux sont équivalents{"\u202F"}».

# EN: The dose-proportionality design assigns doses by the crossover, incomplete-block or parallel layout chosen on the form; there is no allocation ratio to make unequal.
navigator--route--measurement--dose_escalation--refuse--unequal_allocation = Le plan de proportionnalité à la dose attribue les doses selon le schéma croisé, en blocs incomplets ou parallèle choisi dans le formulaire{"\u202F"}; il n’y a pas de rapport de répartition à déséquilibrer.
