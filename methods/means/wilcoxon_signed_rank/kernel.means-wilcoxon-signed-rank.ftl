## kernel.means-wilcoxon-signed-rank: the Wilcoxon signed-rank test: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Wilcoxon signed-rank test — one sample or paired differences
kernel--means-wilcoxon-signed-rank--title = Test des rangs signés de Wilcoxon — un échantillon ou différences appariées

# EN: Sizes a one-sample or paired design analysed by the Wilcoxon signed-rank test, by the efficiency adjustment of the one-sample t-test (what PASS computes) or by Noether's formula on the probability that the sum of two observations exceeds the reference. The effect can be entered as a difference, a standardised difference, or that probability, under an assumed shape of the population.
kernel--means-wilcoxon-signed-rank--summary = Calcule l’effectif d’un plan à un échantillon ou apparié analysé par le test des rangs signés de Wilcoxon, par l’ajustement par l’efficacité du test t à un échantillon (ce que calcule PASS) ou par la formule de Noether sur la probabilité que la somme de deux observations dépasse la référence. L’effet se saisit comme une différence, une différence standardisée ou cette probabilité, sous une forme supposée de la population.

# EN: Wilcoxon signed rank | signed-rank test | paired Wilcoxon | nonparametric paired test | nonparametric one-sample test | rank test | Noether | asymptotic relative efficiency | skewed paired data
kernel--means-wilcoxon-signed-rank--synonyms = rangs signés de Wilcoxon | test des rangs signés | Wilcoxon apparié | test non paramétrique apparié | test non paramétrique à un échantillon | test de rangs | Noether | efficacité relative asymptotique | données appariées asymétriques

# EN: Route
kernel--means-wilcoxon-signed-rank--param--method--label = Méthode de calcul

# EN: Which published sizing method to use. Both are approximations — there is no exact closed form for a rank test's power at a finite size — and the cross-check log records how far each sits from a simulation of the actual test. Noether's formula, the default, was never optimistic in that simulation: it sat within 0.02 of the true power at the sizes trials run and up to 0.09 below it under fifty participants. The efficiency adjustment is what PASS computes; it is accurate under the normal and optimistic under the other shapes — by up to 0.17 in power for the signed-rank test under the double exponential at small sizes.
kernel--means-wilcoxon-signed-rank--param--method--help = La méthode publiée de calcul d’effectif à employer. Les deux sont des approximations — la puissance d’un test de rangs à effectif fini n’a pas de forme close exacte — et le journal des contrôles croisés consigne l’écart de chacune à une simulation du test lui-même. La formule de Noether, retenue par défaut, n’a jamais été optimiste dans cette simulation{"\u202F"}: elle restait à moins de 0,02 de la vraie puissance aux effectifs des essais courants, et jusqu’à 0,09 en dessous sous cinquante participants. L’ajustement par l’efficacité est ce que calcule PASS{"\u202F"}; il est exact sous la loi normale et optimiste sous les autres formes — jusqu’à 0,17 de puissance pour le test des rangs signés sous la loi exponentielle double aux petits effectifs.

# EN: Noether's formula
kernel--means-wilcoxon-signed-rank--param--method--option--noether--label = Formule de Noether

# EN: Efficiency adjustment
kernel--means-wilcoxon-signed-rank--param--method--option--efficiency--label = Ajustement par l’efficacité

# EN: Noether (1987): N = (z_alpha + z_beta)^2 / (3 (p' − 1/2)^2) on the probability p' that the sum of two observations exceeds twice the reference; equality frame only.
kernel--means-wilcoxon-signed-rank--param--method--option--noether--help = Noether (1987){"\u202F"}: N = (z_alpha + z_beta)^2 / (3 (p' − 1/2)^2) sur la probabilité p' que la somme de deux observations dépasse le double de la référence{"\u202F"}; cadre d’égalité seulement.

# EN: The one-sample t-test's power at the adjusted size n/W, following Al-Sunduqchi & Guenther (1990); takes every frame the t-test takes.
kernel--means-wilcoxon-signed-rank--param--method--option--efficiency--help = La puissance du test t à un échantillon à l’effectif ajusté n/W, selon Al-Sunduqchi et Guenther (1990){"\u202F"}; admet tous les cadres qu’admet le test t.

# EN: Assumed shape of the population
kernel--means-wilcoxon-signed-rank--param--family--label = Forme supposée de la population

# EN: The distribution the observations are assumed to follow, standardised to the standard deviation entered. It sets two things: the efficiency factor W of the efficiency route — 1 for the uniform, 1.047 for the normal, 0.912 for the logistic, 0.667 for the double exponential — and the translation between a shift in outcome units and the probability that one observation exceeds another. If the shape is unknown, the normal is the conventional assumption and the one PASS's examples use.
kernel--means-wilcoxon-signed-rank--param--family--help = La loi que les observations sont supposées suivre, ramenée à l’écart-type saisi. Elle fixe deux choses{"\u202F"}: le facteur d’efficacité W de la méthode par l’efficacité — 1 pour la loi uniforme, 1,047 pour la loi normale, 0,912 pour la loi logistique, 0,667 pour la loi exponentielle double — et la correspondance entre un décalage dans les unités du critère et la probabilité qu’une observation en dépasse une autre. Si la forme est inconnue, la loi normale est l’hypothèse d’usage, et celle des exemples de PASS.

# EN: Normal
kernel--means-wilcoxon-signed-rank--param--family--option--normal--label = Normale

# EN: The rank test needs 4.7% more participants than the t-test (W = π/3).
kernel--means-wilcoxon-signed-rank--param--family--option--normal--help = Le test de rangs demande 4,7{"\u202F"}% de participants de plus que le test t (W = π/3).

# EN: Uniform
kernel--means-wilcoxon-signed-rank--param--family--option--uniform--label = Uniforme

# EN: Short tails; the rank test and the t-test need the same size (W = 1).
kernel--means-wilcoxon-signed-rank--param--family--option--uniform--help = Queues courtes{"\u202F"}; le test de rangs et le test t demandent le même effectif (W = 1).

# EN: Logistic
kernel--means-wilcoxon-signed-rank--param--family--option--logistic--label = Logistique

# EN: Slightly heavy tails; the rank test needs 8.8% fewer (W = 9/π²).
kernel--means-wilcoxon-signed-rank--param--family--option--logistic--help = Queues un peu lourdes{"\u202F"}; le test de rangs en demande 8,8{"\u202F"}% de moins (W = 9/π²).

# EN: Double exponential (Laplace)
kernel--means-wilcoxon-signed-rank--param--family--option--double_exponential--label = Exponentielle double (Laplace)

# EN: Heavy tails; the rank test needs a third fewer (W = 2/3).
kernel--means-wilcoxon-signed-rank--param--family--option--double_exponential--help = Queues lourdes{"\u202F"}; le test de rangs en demande un tiers de moins (W = 2/3).

# EN: Standard deviation
kernel--means-wilcoxon-signed-rank--param--sd--label = Écart-type

# EN: The anticipated standard deviation of the outcome — for a paired design, of the within-pair differences. The assumed population shape is scaled to it.
kernel--means-wilcoxon-signed-rank--param--sd--help = L’écart-type attendu du critère — pour un plan apparié, celui des différences intrapaires. La forme supposée de la population est mise à cette échelle.

# EN: Difference from the reference
kernel--means-wilcoxon-signed-rank--param--difference--label = Différence à la référence

# EN: The anticipated true difference between the population centre and the reference value — for a paired design, the mean within-pair change — in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-wilcoxon-signed-rank--param--difference--help = La vraie différence attendue entre le centre de la population et la valeur de référence — pour un plan apparié, la variation moyenne intrapaire — dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference
kernel--means-wilcoxon-signed-rank--param--standardised_difference--label = Différence standardisée

# EN: The difference from the reference divided by the standard deviation.
kernel--means-wilcoxon-signed-rank--param--standardised_difference--help = La différence à la référence divisée par l’écart-type.

# EN: Vuvez's small / medium / large
kernel--means-wilcoxon-signed-rank--param--standardised_difference--typical = petit / moyen / grand selon Vuvez

# EN: Probability that two observations sum above twice the reference
kernel--means-wilcoxon-signed-rank--param--p_sum_positive--label = Probabilité que la somme de deux observations dépasse le double de la référence

# EN: Noether's p': for two independent observations X and X', the probability that X + X' exceeds twice the reference value. One half means no effect. Translated to a difference under the assumed population shape — under the normal, p' = 0.64 is a standardised difference of about 0.25.
kernel--means-wilcoxon-signed-rank--param--p_sum_positive--help = Le p' de Noether{"\u202F"}: pour deux observations indépendantes X et X', la probabilité que X + X' dépasse le double de la valeur de référence. Une demie signifie l’absence d’effet. Traduite en différence sous la forme supposée de la population — sous la loi normale, p' = 0,64 correspond à une différence standardisée d’environ 0,25.

# EN: Effect size
kernel--means-wilcoxon-signed-rank--group--effect--label = Taille de l’effet

# EN: How far the population centre sits from the reference. Three spellings of one quantity under the assumed population shape.
kernel--means-wilcoxon-signed-rank--group--effect--help = L’écart entre le centre de la population et la référence. Trois écritures d’une même grandeur sous la forme supposée de la population.

# EN: Difference from the reference
kernel--means-wilcoxon-signed-rank--group--effect--variant--difference--label = Différence à la référence

# EN: The clinical quantity, in the units of the outcome.
kernel--means-wilcoxon-signed-rank--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-wilcoxon-signed-rank--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the standard deviation.
kernel--means-wilcoxon-signed-rank--group--effect--variant--standardised--help = La différence rapportée à l’écart-type.

# EN: Noether's probability p'
kernel--means-wilcoxon-signed-rank--group--effect--variant--exceedance--label = Probabilité p' de Noether

# EN: P(X + X' > twice the reference), translated under the assumed population shape.
kernel--means-wilcoxon-signed-rank--group--effect--variant--exceedance--help = P(X + X' > double de la référence), traduite sous la forme supposée de la population.

# EN: Participants (pairs, for a paired design)
kernel--means-wilcoxon-signed-rank--axis--participants--label = Participants (paires, pour un plan apparié)

# EN: A confidence interval for the Hodges–Lehmann estimate of the centre is well defined, but no source on disk sizes to its width, so it is not offered rather than offered unchecked.
kernel--means-wilcoxon-signed-rank--target--precision--reason = Un intervalle de confiance de l’estimateur de Hodges–Lehmann du centre est bien défini, mais aucune source disponible ne calcule d’effectif sur sa largeur{"\u202F"}: il n’est donc pas proposé plutôt que proposé sans contrôle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-wilcoxon-signed-rank--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-wilcoxon-signed-rank--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Efficiency factor W of the assumed population (rank-test size over t-test size)
kernel--means-wilcoxon-signed-rank--derived--wilcoxon_efficiency_factor = Facteur d’efficacité W de la population supposée (effectif du test de rangs sur effectif du test t)

# EN: Adjusted size n/W the efficiency route evaluates the t-test at
kernel--means-wilcoxon-signed-rank--derived--t_equivalent_sample_size = Effectif ajusté n/W auquel la méthode par l’efficacité évalue le test t

# EN: Noether's standardised distance, sqrt(3n) |p' − 1/2|
kernel--means-wilcoxon-signed-rank--derived--noether_noncentrality = Distance standardisée de Noether, sqrt(3n) |p' − 1/2|

# EN: the efficiency-adjusted size n/W = {n_adj} leaves no degrees of freedom for the t-test the route evaluates; at least {needed} participant{needed||s} are needed under this population shape
kernel--means-wilcoxon-signed-rank--refusal--participants = l’effectif ajusté par l’efficacité n/W = { $n_adj } ne laisse aucun degré de liberté au test t qu’évalue la méthode{"\u202F"}; il faut au moins { $needed } { $needed ->
        [one] participant
       *[other] participants
    } sous cette forme de population

# EN: Noether's formula sizes a test of no difference; it has no margin form. Use the efficiency route for a superiority or non-inferiority margin
kernel--means-wilcoxon-signed-rank--refusal--frame = la formule de Noether calcule l’effectif d’un test d’absence de différence{"\u202F"}; elle n’a pas de forme avec marge. Utiliser la méthode par l’efficacité pour une marge de supériorité ou de non-infériorité

# EN:  ({r} recruited after dropout inflation)
kernel--means-wilcoxon-signed-rank--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a uniform
kernel--means-wilcoxon-signed-rank--clause--population--uniform = une population uniforme

# EN: a normal
kernel--means-wilcoxon-signed-rank--clause--population--normal = une population normale

# EN: a logistic
kernel--means-wilcoxon-signed-rank--clause--population--logistic = une population logistique

# EN: a double-exponential
kernel--means-wilcoxon-signed-rank--clause--population--double_exponential = une population exponentielle double

# EN: sized by Noether's large-sample formula on the probability {p} that the sum of two observations exceeds twice the reference, under {population} population
kernel--means-wilcoxon-signed-rank--clause--route--noether = effectif calculé par la formule asymptotique de Noether sur la probabilité { $p } que la somme de deux observations dépasse le double de la référence, sous { $population }

# EN: sized by the efficiency adjustment of Al-Sunduqchi and Guenther: the one-sample t-test's power at the adjusted size n/W = {n_adj}, with W = {w} for {population} population
kernel--means-wilcoxon-signed-rank--clause--route--efficiency = effectif calculé par l’ajustement par l’efficacité d’Al-Sunduqchi et Guenther{"\u202F"}: la puissance du test t à un échantillon à l’effectif ajusté n/W = { $n_adj }, avec W = { $w } pour { $population }

# EN: A one-sample or paired design requires {n} participant{n||s}{recruited} to detect a difference of {delta} from the reference (SD {sd}) with {power}% power at a {sided} significance level of {alpha} by the Wilcoxon signed-rank test, {route}.
kernel--means-wilcoxon-signed-rank--sentence = Un plan à un échantillon ou apparié requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour détecter une différence de { $delta } à la référence (écart-type { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par le test des rangs signés de Wilcoxon, { $route }.
