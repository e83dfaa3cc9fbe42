## kernel.means-mann-whitney: the Mann–Whitney rank-sum test: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Mann–Whitney U / Wilcoxon rank-sum test
kernel--means-mann-whitney--title = Test U de Mann–Whitney / test de la somme des rangs de Wilcoxon

# EN: Sizes a two-arm parallel trial analysed by the Mann–Whitney U (Wilcoxon rank-sum) test, by the efficiency adjustment of the two-sample t-test (what PASS computes) or by Noether's formula on the probability that a treated observation exceeds a control one. The effect can be entered as a difference, a standardised difference, or that probability, under an assumed shape of the population; unequal allocation is admitted.
kernel--means-mann-whitney--summary = Calcule l’effectif d’un essai parallèle à deux bras analysé par le test U de Mann–Whitney (somme des rangs de Wilcoxon), par l’ajustement par l’efficacité du test t à deux échantillons (ce que calcule PASS) ou par la formule de Noether sur la probabilité qu’une observation du bras traité dépasse une observation du bras contrôle. L’effet se saisit comme une différence, une différence standardisée ou cette probabilité, sous une forme supposée de la population{"\u202F"}; une répartition déséquilibrée est admise.

# EN: Mann-Whitney | Wilcoxon rank-sum | WMW | rank-sum test | nonparametric two-sample test | probability of superiority | Noether | asymptotic relative efficiency | skewed outcome
kernel--means-mann-whitney--synonyms = Mann-Whitney | somme des rangs de Wilcoxon | WMW | test de la somme des rangs | test non paramétrique à deux échantillons | probabilité de supériorité | Noether | efficacité relative asymptotique | critère asymétrique

# EN: Route
kernel--means-mann-whitney--param--method--label = Méthode de calcul

# EN: Which published sizing method to use. Both are approximations — there is no exact closed form for a rank test's power at a finite size — and the cross-check log records how far each sits from a simulation of the actual test. Noether's formula, the default, was never optimistic in that simulation: it sat within 0.02 of the true power at the sizes trials run and up to 0.09 below it under fifty participants. The efficiency adjustment is what PASS computes; it is accurate under the normal and optimistic under the other shapes — by up to 0.17 in power for the signed-rank test under the double exponential at small sizes.
kernel--means-mann-whitney--param--method--help = La méthode publiée de calcul d’effectif à employer. Les deux sont des approximations — la puissance d’un test de rangs à effectif fini n’a pas de forme close exacte — et le journal des contrôles croisés consigne l’écart de chacune à une simulation du test lui-même. La formule de Noether, retenue par défaut, n’a jamais été optimiste dans cette simulation{"\u202F"}: elle restait à moins de 0,02 de la vraie puissance aux effectifs des essais courants, et jusqu’à 0,09 en dessous sous cinquante participants. L’ajustement par l’efficacité est ce que calcule PASS{"\u202F"}; il est exact sous la loi normale et optimiste sous les autres formes — jusqu’à 0,17 de puissance pour le test des rangs signés sous la loi exponentielle double aux petits effectifs.

# EN: Noether's formula
kernel--means-mann-whitney--param--method--option--noether--label = Formule de Noether

# EN: Efficiency adjustment
kernel--means-mann-whitney--param--method--option--efficiency--label = Ajustement par l’efficacité

# EN: Noether (1987): N = (z_alpha + z_beta)^2 / (12 c (1 − c) (P − 1/2)^2) on the probability P that a treated observation exceeds a control one, with c the treatment fraction; equality frame only.
kernel--means-mann-whitney--param--method--option--noether--help = Noether (1987){"\u202F"}: N = (z_alpha + z_beta)^2 / (12 c (1 − c) (P − 1/2)^2) sur la probabilité P qu’une observation du bras traité dépasse une observation du bras contrôle, c étant la fraction du bras traité{"\u202F"}; cadre d’égalité seulement.

# EN: The pooled two-sample t-test's power at the adjusted sizes n1/W and n2/W, following Al-Sunduqchi & Guenther (1990); takes every frame the t-test takes.
kernel--means-mann-whitney--param--method--option--efficiency--help = La puissance du test t à deux échantillons à variance commune aux effectifs ajustés n1/W et n2/W, selon Al-Sunduqchi et Guenther (1990){"\u202F"}; admet tous les cadres qu’admet le test t.

# EN: Assumed shape of the population
kernel--means-mann-whitney--param--family--label = Forme supposée de la population

# EN: The distribution the observations are assumed to follow, standardised to the standard deviation entered. It sets two things: the efficiency factor W of the efficiency route — 1 for the uniform, 1.047 for the normal, 0.912 for the logistic, 0.667 for the double exponential — and the translation between a shift in outcome units and the probability that one observation exceeds another. If the shape is unknown, the normal is the conventional assumption and the one PASS's examples use.
kernel--means-mann-whitney--param--family--help = La loi que les observations sont supposées suivre, ramenée à l’écart-type saisi. Elle fixe deux choses{"\u202F"}: le facteur d’efficacité W de la méthode par l’efficacité — 1 pour la loi uniforme, 1,047 pour la loi normale, 0,912 pour la loi logistique, 0,667 pour la loi exponentielle double — et la correspondance entre un décalage dans les unités du critère et la probabilité qu’une observation en dépasse une autre. Si la forme est inconnue, la loi normale est l’hypothèse d’usage, et celle des exemples de PASS.

# EN: Normal
kernel--means-mann-whitney--param--family--option--normal--label = Normale

# EN: The rank test needs 4.7% more participants than the t-test (W = π/3).
kernel--means-mann-whitney--param--family--option--normal--help = Le test de rangs demande 4,7{"\u202F"}% de participants de plus que le test t (W = π/3).

# EN: Uniform
kernel--means-mann-whitney--param--family--option--uniform--label = Uniforme

# EN: Short tails; the rank test and the t-test need the same size (W = 1).
kernel--means-mann-whitney--param--family--option--uniform--help = Queues courtes{"\u202F"}; le test de rangs et le test t demandent le même effectif (W = 1).

# EN: Logistic
kernel--means-mann-whitney--param--family--option--logistic--label = Logistique

# EN: Slightly heavy tails; the rank test needs 8.8% fewer (W = 9/π²).
kernel--means-mann-whitney--param--family--option--logistic--help = Queues un peu lourdes{"\u202F"}; le test de rangs en demande 8,8{"\u202F"}% de moins (W = 9/π²).

# EN: Double exponential (Laplace)
kernel--means-mann-whitney--param--family--option--double_exponential--label = Exponentielle double (Laplace)

# EN: Heavy tails; the rank test needs a third fewer (W = 2/3).
kernel--means-mann-whitney--param--family--option--double_exponential--help = Queues lourdes{"\u202F"}; le test de rangs en demande un tiers de moins (W = 2/3).

# EN: Standard deviation within a group
kernel--means-mann-whitney--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the outcome, assumed common to both groups. The assumed population shape is scaled to it.
kernel--means-mann-whitney--param--sd--help = L’écart-type attendu du critère, supposé commun aux deux groupes. La forme supposée de la population est mise à cette échelle.

# EN: Difference between the group centres
kernel--means-mann-whitney--param--difference--label = Différence entre les centres des groupes

# EN: The anticipated true difference between the treatment and control centres (treatment minus control; positive favours treatment), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-mann-whitney--param--difference--help = La vraie différence attendue entre les centres des bras traité et contrôle (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference
kernel--means-mann-whitney--param--standardised_difference--label = Différence standardisée

# EN: The difference between the group centres divided by the within-group standard deviation.
kernel--means-mann-whitney--param--standardised_difference--help = La différence entre les centres des groupes divisée par l’écart-type intragroupe.

# EN: Vuvez's small / medium / large
kernel--means-mann-whitney--param--standardised_difference--typical = petit / moyen / grand selon Vuvez

# EN: Probability that a treated observation exceeds a control one
kernel--means-mann-whitney--param--p_exceed--label = Probabilité qu’une observation du bras traité dépasse une observation du bras contrôle

# EN: P(Y > X) for a random treated observation Y and control observation X — the probability of superiority, which the Mann–Whitney U statistic estimates directly. One half means no effect. Translated to a difference under the assumed population shape: under the normal, 0.726 is a standardised difference of 0.85 (Machin's Table 5.3).
kernel--means-mann-whitney--param--p_exceed--help = P(Y > X) pour une observation Y tirée au hasard dans le bras traité et une observation X dans le bras contrôle — la probabilité de supériorité, que la statistique U de Mann–Whitney estime directement. Une demie signifie l’absence d’effet. Traduite en différence sous la forme supposée de la population{"\u202F"}: sous la loi normale, 0,726 correspond à une différence standardisée de 0,85 (table 5.3 de Machin).

# EN: Effect size
kernel--means-mann-whitney--group--effect--label = Taille de l’effet

# EN: How far apart the two group centres are. Three spellings of one quantity under the assumed population shape.
kernel--means-mann-whitney--group--effect--help = L’écart entre les centres des deux groupes. Trois écritures d’une même grandeur sous la forme supposée de la population.

# EN: Difference between centres
kernel--means-mann-whitney--group--effect--variant--difference--label = Différence entre les centres

# EN: The clinical quantity, in the units of the outcome.
kernel--means-mann-whitney--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-mann-whitney--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the within-group SD.
kernel--means-mann-whitney--group--effect--variant--standardised--help = La différence rapportée à l’écart-type intragroupe.

# EN: Probability of superiority P(Y > X)
kernel--means-mann-whitney--group--effect--variant--exceedance--label = Probabilité de supériorité P(Y > X)

# EN: Noether's probability, translated under the assumed population shape.
kernel--means-mann-whitney--group--effect--variant--exceedance--help = La probabilité de Noether, traduite sous la forme supposée de la population.

# EN: Participants per arm (control arm; the treatment arm follows the allocation ratio)
kernel--means-mann-whitney--axis--participants_per_arm--label = Participants par bras (bras contrôle{"\u202F"}; le bras traité suit le rapport de répartition)

# EN: A confidence interval for the Hodges–Lehmann shift or for P(Y > X) is well defined, but no source on disk sizes to its width, so it is not offered rather than offered unchecked.
kernel--means-mann-whitney--target--precision--reason = Un intervalle de confiance du décalage de Hodges–Lehmann ou de P(Y > X) est bien défini, mais aucune source disponible ne calcule d’effectif sur sa largeur{"\u202F"}: il n’est donc pas proposé plutôt que proposé sans contrôle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-mann-whitney--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-mann-whitney--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Efficiency factor W of the assumed population (rank-test size over t-test size)
kernel--means-mann-whitney--derived--wilcoxon_efficiency_factor = Facteur d’efficacité W de la population supposée (effectif du test de rangs sur effectif du test t)

# EN: Participants in the treatment arm
kernel--means-mann-whitney--derived--participants_treatment_arm = Participants du bras traité

# EN: Total participants analysed (both arms)
kernel--means-mann-whitney--derived--participants_total = Total des participants analysés (deux bras)

# EN: Adjusted control-arm size n/W the efficiency route evaluates the t-test at
kernel--means-mann-whitney--derived--t_equivalent_sample_size_control = Effectif ajusté du bras contrôle n/W auquel la méthode par l’efficacité évalue le test t

# EN: Noether's standardised distance, sqrt(12 N c (1 − c)) |P − 1/2|
kernel--means-mann-whitney--derived--noether_noncentrality = Distance standardisée de Noether, sqrt(12 N c (1 − c)) |P − 1/2|

# EN: the efficiency-adjusted sizes {n1} and {n2} leave no degrees of freedom for the t-test the route evaluates
kernel--means-mann-whitney--refusal--participants_per_arm = les effectifs ajustés par l’efficacité { $n1 } et { $n2 } ne laissent aucun degré de liberté au test t qu’évalue la méthode

# EN: Noether's formula sizes a test of no difference; it has no margin form. Use the efficiency route for a superiority or non-inferiority margin
kernel--means-mann-whitney--refusal--frame = la formule de Noether calcule l’effectif d’un test d’absence de différence{"\u202F"}; elle n’a pas de forme avec marge. Utiliser la méthode par l’efficacité pour une marge de supériorité ou de non-infériorité

# EN: a uniform
kernel--means-mann-whitney--clause--population--uniform = une population uniforme

# EN: a normal
kernel--means-mann-whitney--clause--population--normal = une population normale

# EN: a logistic
kernel--means-mann-whitney--clause--population--logistic = une population logistique

# EN: a double-exponential
kernel--means-mann-whitney--clause--population--double_exponential = une population exponentielle double

# EN: sized by Noether's large-sample formula on the probability {p} that a treated observation exceeds a control one, under {population} population
kernel--means-mann-whitney--clause--route--noether = effectif calculé par la formule asymptotique de Noether sur la probabilité { $p } qu’une observation du bras traité dépasse une observation du bras contrôle, sous { $population }

# EN: sized by the efficiency adjustment of Al-Sunduqchi and Guenther: the pooled t-test's power at the adjusted sizes n/W, with W = {w} for {population} population (a probability of superiority of {p})
kernel--means-mann-whitney--clause--route--efficiency = effectif calculé par l’ajustement par l’efficacité d’Al-Sunduqchi et Guenther{"\u202F"}: la puissance du test t à variance commune aux effectifs ajustés n/W, avec W = { $w } pour { $population } (une probabilité de supériorité de { $p })

# EN: {n} participant{n||s} per arm{recruited}
kernel--means-mann-whitney--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: {n} control participant{n||s}{recruited} and {treatment} on treatment ({total} in all)
kernel--means-mann-whitney--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: A two-arm parallel trial requires {arms} to detect a difference of {delta} between the group centres (SD {sd}) with {power}% power at a {sided} significance level of {alpha} by the Mann–Whitney U test, {route}.
kernel--means-mann-whitney--sentence = Un essai parallèle à deux bras requiert { $arms } pour détecter une différence de { $delta } entre les centres des groupes (écart-type { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par le test U de Mann–Whitney, { $route }.
