## kernel.means-ratio-lognormal: the ratio of two log-normal means: its description, schema, refusal, derived rows and sentence.

# EN: Ratio of means, log-normal outcome
kernel--means-ratio-lognormal--title = Rapport de moyennes, critère log-normal

# EN: Sizes a parallel-group comparison of two geometric means for a skewed, log-normally distributed outcome such as a pharmacokinetic exposure. The analysis is a t-test on the log scale and the effect is reported as a ratio.
kernel--means-ratio-lognormal--summary = Calcule l’effectif d’une comparaison en groupes parallèles de deux moyennes géométriques pour un critère asymétrique de loi log-normale, comme une exposition pharmacocinétique. L’analyse est un test t sur l’échelle logarithmique et l’effet est exprimé par un rapport.

# EN: bioequivalence | geometric mean ratio | log-transformed outcome | AUC | Cmax | skewed biomarker | coefficient of variation | TOST
kernel--means-ratio-lognormal--synonyms = bioéquivalence | rapport des moyennes géométriques | critère transformé en logarithme | ASC | Cmax | biomarqueur asymétrique | coefficient de variation | TOST

# EN: Log ratio of means
kernel--means-ratio-lognormal--param--log_ratio--label = Logarithme du rapport des moyennes

# EN: The natural logarithm of the ratio of geometric means, log(test / reference). This is the quantity the analysis estimates; zero means the two formulations are identical. Enter the ratio itself instead unless you have a reason not to.
kernel--means-ratio-lognormal--param--log_ratio--help = Le logarithme népérien du rapport des moyennes géométriques, log(test / référence). C’est la grandeur qu’estime l’analyse{"\u202F"}; zéro signifie que les deux formulations sont identiques. Saisir plutôt le rapport lui-même, sauf raison particulière.

# EN: Ratio of means (test / reference)
kernel--means-ratio-lognormal--param--mean_ratio--label = Rapport des moyennes (test / référence)

# EN: The anticipated true ratio of geometric means. 1 means no difference; 1.05 means the test formulation gives 5% higher exposure. Power is very sensitive to this: a ratio away from 1 sits closer to one acceptance limit and costs a great deal of sample size.
kernel--means-ratio-lognormal--param--mean_ratio--help = Le vrai rapport attendu des moyennes géométriques. 1 signifie l’absence de différence{"\u202F"}; 1,05 signifie que la formulation test donne une exposition supérieure de 5{"\u202F"}%. La puissance y est très sensible{"\u202F"}: un rapport éloigné de 1 se rapproche de l’une des limites d’acceptation et coûte beaucoup d’effectif.

# EN: plan for 1.05 even when you expect 1.00
kernel--means-ratio-lognormal--param--mean_ratio--typical = prévoir 1,05 même si l’on attend 1,00

# EN: Percent change (test vs reference)
kernel--means-ratio-lognormal--param--percent_change--label = Variation en pourcentage (test par rapport à la référence)

# EN: The anticipated difference as a percentage of the reference: 5 means the test formulation gives 5% higher exposure, -10 means 10% lower.
kernel--means-ratio-lognormal--param--percent_change--help = La différence attendue en pourcentage de la référence{"\u202F"}: 5 signifie que la formulation test donne une exposition supérieure de 5{"\u202F"}%, -10 une exposition inférieure de 10{"\u202F"}%.

# EN: Standard deviation on the log scale
kernel--means-ratio-lognormal--param--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The between-subject standard deviation of the log-transformed outcome. This is what the analysis uses; enter the coefficient of variation instead if that is what your source reports.
kernel--means-ratio-lognormal--param--sd_log--help = L’écart-type intersujet du critère transformé en logarithme. C’est ce qu’utilise l’analyse{"\u202F"}; saisir plutôt le coefficient de variation si c’est ce que donne votre source.

# EN: Coefficient of variation
kernel--means-ratio-lognormal--param--cv--label = Coefficient de variation

# EN: The between-subject coefficient of variation of the untransformed outcome, as a proportion: enter 0.30 for a CV of 30%. Converted to the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).
kernel--means-ratio-lognormal--param--cv--help = Le coefficient de variation intersujet du critère non transformé, en proportion{"\u202F"}: saisir 0,30 pour un CV de 30{"\u202F"}%. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)).

# EN: PK exposures commonly run 0.2-0.6
kernel--means-ratio-lognormal--param--cv--typical = les expositions pharmacocinétiques se situent couramment entre 0,2 et 0,6

# EN: Effect size
kernel--means-ratio-lognormal--group--effect--label = Taille de l’effet

# EN: The difference between the formulations, as a ratio of geometric means. The canonical form is its logarithm, which is what the analysis and any margin are expressed in.
kernel--means-ratio-lognormal--group--effect--help = La différence entre les formulations, exprimée par un rapport de moyennes géométriques. La forme canonique en est le logarithme, dans lequel s’expriment l’analyse et toute marge.

# EN: Ratio of means
kernel--means-ratio-lognormal--group--effect--variant--ratio--label = Rapport des moyennes

# EN: The clinical quantity: a ratio of geometric means.
kernel--means-ratio-lognormal--group--effect--variant--ratio--help = La grandeur clinique{"\u202F"}: un rapport de moyennes géométriques.

# EN: Margin, as a ratio (1.25 for the standard 80-125% bioequivalence limits; the lower limit is its reciprocal)
kernel--means-ratio-lognormal--group--effect--variant--ratio--margin = Marge, en rapport (1,25 pour les limites usuelles de bioéquivalence de 80-125{"\u202F"}%{"\u202F"}; la limite inférieure en est l’inverse)

# EN: Percent change
kernel--means-ratio-lognormal--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--means-ratio-lognormal--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Margin, as a percent (25 for the standard 80-125% bioequivalence limits)
kernel--means-ratio-lognormal--group--effect--variant--percent--margin = Marge, en pourcentage (25 pour les limites usuelles de bioéquivalence de 80-125{"\u202F"}%)

# EN: Log ratio
kernel--means-ratio-lognormal--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; enter it directly if your source publishes on the log scale.
kernel--means-ratio-lognormal--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; la saisir directement si votre source publie sur l’échelle logarithmique.

# EN: Variability
kernel--means-ratio-lognormal--group--spread--label = Variabilité

# EN: Between-subject variability, as the coefficient of variation on the original scale or as the standard deviation on the log scale. Each is computable from the other.
kernel--means-ratio-lognormal--group--spread--help = La variabilité intersujet, comme coefficient de variation sur l’échelle d’origine ou comme écart-type sur l’échelle logarithmique. L’un se calcule à partir de l’autre.

# EN: Coefficient of variation
kernel--means-ratio-lognormal--group--spread--variant--cv--label = Coefficient de variation

# EN: How PK variability is almost always published.
kernel--means-ratio-lognormal--group--spread--variant--cv--help = La forme sous laquelle la variabilité pharmacocinétique est presque toujours publiée.

# EN: SD on the log scale
kernel--means-ratio-lognormal--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form; use it when your source is already on the log scale.
kernel--means-ratio-lognormal--group--spread--variant--sd_log--help = La forme canonique{"\u202F"}; l’employer lorsque votre source est déjà sur l’échelle logarithmique.

# EN: Participants per arm (reference arm when allocation is unequal)
kernel--means-ratio-lognormal--axis--participants_per_arm--label = Participants par bras (bras de référence lorsque la répartition est déséquilibrée)

# EN: Sizing to a confidence interval for the ratio of a given width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-ratio-lognormal--target--precision--reason = Le calcul d’effectif pour un intervalle de confiance du rapport d’une largeur donnée est défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method yet.
kernel--means-ratio-lognormal--target--assurance--reason = L’assurance demande une loi a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant contributes one exposure measurement, so calendar time does not enter the power function.
kernel--means-ratio-lognormal--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant apporte une seule mesure d’exposition, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the two arms together must leave at least one degree of freedom for the log-scale variance
kernel--means-ratio-lognormal--refusal--participants_per_arm = les deux bras réunis doivent laisser au moins un degré de liberté pour l’estimation de la variance sur l’échelle logarithmique

# EN: Lower acceptance limit on the ratio scale (implied by the margin)
kernel--means-ratio-lognormal--derived--ratio_limit_lower = Limite d’acceptation inférieure sur l’échelle du rapport (déduite de la marge)

# EN: Upper acceptance limit on the ratio scale (implied by the margin)
kernel--means-ratio-lognormal--derived--ratio_limit_upper = Limite d’acceptation supérieure sur l’échelle du rapport (déduite de la marge)

# EN: Test-arm participants (implied by the allocation ratio)
kernel--means-ratio-lognormal--derived--participants_test = Participants du bras test (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--means-ratio-lognormal--derived--participants_total = Total des participants analysés

# EN: A parallel-group comparison of geometric means for a log-normally distributed outcome requires {arms}, assuming a true ratio of test to reference of {ratio} and a between-subject coefficient of variation of {cv}, for {power}% power at a {sided} significance level of {alpha}. The analysis is a t-test on the log-transformed outcome (Vezazez 2004, §6.4).
kernel--means-ratio-lognormal--sentence = Une comparaison en groupes parallèles de moyennes géométriques pour un critère de loi log-normale requiert { $arms }, en supposant un vrai rapport du test à la référence de { $ratio } et un coefficient de variation intersujet de { $cv }, pour une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }. L’analyse est un test t sur le critère transformé en logarithme (Vezazez 2004, §6.4).
