## kernel.means-van-elteren: the van Elteren stratified rank test: its description, schema, refusals, derived rows, clauses and sentence.

# EN: van Elteren stratified Wilcoxon–Mann–Whitney test — common treatment fraction
kernel--means-van-elteren--title = Test stratifié de Wilcoxon–Mann–Whitney de van Elteren — fraction traitée commune

# EN: Sizes a two-arm trial randomised and analysed within strata by the van Elteren test, using Zhao's Method B: Noether's formula on the stratum-weighted probability that a treated observation exceeds a control one, with the same allocation ratio in every stratum. The probability can be entered directly or as a common shift under an assumed shape of the population.
kernel--means-van-elteren--summary = Calcule l’effectif d’un essai à deux bras randomisé et analysé dans des strates par le test de van Elteren, selon la méthode B de Zhao{"\u202F"}: la formule de Noether sur la probabilité, pondérée par strate, qu’une observation du bras traité dépasse une observation du bras contrôle, avec le même rapport de répartition dans chaque strate. La probabilité se saisit directement ou comme un décalage commun sous une forme supposée de la population.

# EN: van Elteren | stratified Wilcoxon | stratified Mann-Whitney | stratified rank-sum | stratified nonparametric | blocked Wilcoxon
kernel--means-van-elteren--synonyms = van Elteren | Wilcoxon stratifié | Mann-Whitney stratifié | somme des rangs stratifiée | non paramétrique stratifié | Wilcoxon par blocs

# EN: Number of strata
kernel--means-van-elteren--param--strata--label = Nombre de strates

# EN: How many strata randomisation and analysis are stratified by. Recorded for the protocol: under a common treatment fraction the sample size depends on the strata only through the weighted probability below, not on their number. One stratum is the ordinary Mann–Whitney design.
kernel--means-van-elteren--param--strata--help = Le nombre de strates selon lesquelles la randomisation et l’analyse sont stratifiées. Consigné pour le protocole{"\u202F"}: avec une fraction traitée commune, l’effectif ne dépend des strates qu’à travers la probabilité pondérée ci-dessous, non de leur nombre. Une seule strate donne le plan de Mann–Whitney ordinaire.

# EN: Assumed shape of the population
kernel--means-van-elteren--param--family--label = Forme supposée de la population

# EN: The distribution the observations are assumed to follow, standardised to the standard deviation entered. It sets two things: the efficiency factor W of the efficiency route — 1 for the uniform, 1.047 for the normal, 0.912 for the logistic, 0.667 for the double exponential — and the translation between a shift in outcome units and the probability that one observation exceeds another. If the shape is unknown, the normal is the conventional assumption and the one PASS's examples use.
kernel--means-van-elteren--param--family--help = La loi que les observations sont supposées suivre, ramenée à l’écart-type saisi. Elle fixe deux choses{"\u202F"}: le facteur d’efficacité W de la méthode par l’efficacité — 1 pour la loi uniforme, 1,047 pour la loi normale, 0,912 pour la loi logistique, 0,667 pour la loi exponentielle double — et la correspondance entre un décalage dans les unités du critère et la probabilité qu’une observation en dépasse une autre. Si la forme est inconnue, la loi normale est l’hypothèse d’usage, et celle des exemples de PASS.

# EN: Normal
kernel--means-van-elteren--param--family--option--normal--label = Normale

# EN: The rank test needs 4.7% more participants than the t-test (W = π/3).
kernel--means-van-elteren--param--family--option--normal--help = Le test de rangs demande 4,7{"\u202F"}% de participants de plus que le test t (W = π/3).

# EN: Uniform
kernel--means-van-elteren--param--family--option--uniform--label = Uniforme

# EN: Short tails; the rank test and the t-test need the same size (W = 1).
kernel--means-van-elteren--param--family--option--uniform--help = Queues courtes{"\u202F"}; le test de rangs et le test t demandent le même effectif (W = 1).

# EN: Logistic
kernel--means-van-elteren--param--family--option--logistic--label = Logistique

# EN: Slightly heavy tails; the rank test needs 8.8% fewer (W = 9/π²).
kernel--means-van-elteren--param--family--option--logistic--help = Queues un peu lourdes{"\u202F"}; le test de rangs en demande 8,8{"\u202F"}% de moins (W = 9/π²).

# EN: Double exponential (Laplace)
kernel--means-van-elteren--param--family--option--double_exponential--label = Exponentielle double (Laplace)

# EN: Heavy tails; the rank test needs a third fewer (W = 2/3).
kernel--means-van-elteren--param--family--option--double_exponential--help = Queues lourdes{"\u202F"}; le test de rangs en demande un tiers de moins (W = 2/3).

# EN: Stratum-weighted probability that a treated observation exceeds a control one
kernel--means-van-elteren--param--p_exceed_weighted--label = Probabilité, pondérée par strate, qu’une observation du bras traité dépasse une observation du bras contrôle

# EN: Σ_k t_k π_k: within each stratum k, the probability π_k that a random treated observation exceeds a random control one, weighted by the stratum's share t_k of the total sample. One half means no effect. Zhao's duloxetine example has π = 0.583 in a mild stratum of 35% and 0.660 in a severe stratum of 65%, so 0.633.
kernel--means-van-elteren--param--p_exceed_weighted--help = Σ_k t_k π_k{"\u202F"}: dans chaque strate k, la probabilité π_k qu’une observation du bras traité tirée au hasard dépasse une observation du bras contrôle tirée au hasard, pondérée par la part t_k de la strate dans l’effectif total. Une demie signifie l’absence d’effet. L’exemple de la duloxétine chez Zhao a π = 0,583 dans une strate légère de 35{"\u202F"}% et 0,660 dans une strate sévère de 65{"\u202F"}%, soit 0,633.

# EN: Common shift between the arms
kernel--means-van-elteren--param--difference--label = Décalage commun entre les bras

# EN: A location shift (treatment minus control) assumed the same in every stratum, in the units of the outcome. Translated to the exceedance probability under the assumed population shape.
kernel--means-van-elteren--param--difference--help = Un décalage de position (traité moins contrôle) supposé identique dans chaque strate, dans les unités du critère. Traduit en probabilité de dépassement sous la forme supposée de la population.

# EN: Standard deviation within a stratum and arm
kernel--means-van-elteren--param--sd--label = Écart-type dans une strate et un bras

# EN: The anticipated standard deviation of the outcome within one stratum and arm, assumed common. The assumed population shape is scaled to it.
kernel--means-van-elteren--param--sd--help = L’écart-type attendu du critère dans une strate et un bras, supposé commun. La forme supposée de la population est mise à cette échelle.

# EN: Effect
kernel--means-van-elteren--group--effect--label = Effet

# EN: How far treatment sits above control, as the stratum-weighted probability of superiority or as a common shift.
kernel--means-van-elteren--group--effect--help = L’avance du traitement sur le contrôle, comme probabilité de supériorité pondérée par strate ou comme décalage commun.

# EN: Weighted probability of superiority
kernel--means-van-elteren--group--effect--variant--weighted_probability--label = Probabilité de supériorité pondérée

# EN: The canonical form: Σ_k t_k π_k.
kernel--means-van-elteren--group--effect--variant--weighted_probability--help = La forme canonique{"\u202F"}: Σ_k t_k π_k.

# EN: Common shift and SD
kernel--means-van-elteren--group--effect--variant--common_shift--label = Décalage commun et écart-type

# EN: A location shift assumed the same in every stratum, translated under the assumed population shape.
kernel--means-van-elteren--group--effect--variant--common_shift--help = Un décalage de position supposé identique dans chaque strate, traduit sous la forme supposée de la population.

# EN: Control participants across all strata (the treatment arm follows the allocation ratio)
kernel--means-van-elteren--axis--participants_per_arm--label = Participants du bras contrôle, toutes strates réunies (le bras traité suit le rapport de répartition)

# EN: A stratified confidence interval for the probability of superiority is well defined, but no source on disk sizes to its width, so it is not offered rather than offered unchecked.
kernel--means-van-elteren--target--precision--reason = Un intervalle de confiance stratifié de la probabilité de supériorité est bien défini, mais aucune source disponible ne calcule d’effectif sur sa largeur{"\u202F"}: il n’est donc pas proposé plutôt que proposé sans contrôle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-van-elteren--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-van-elteren--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Treatment fraction within every stratum, s
kernel--means-van-elteren--derived--treatment_fraction = Fraction traitée dans chaque strate, s

# EN: Treatment participants across all strata
kernel--means-van-elteren--derived--participants_treatment_arm = Participants du bras traité, toutes strates réunies

# EN: Total participants analysed (all strata, both arms)
kernel--means-van-elteren--derived--participants_total = Total des participants analysés (toutes strates, deux bras)

# EN: Standardised distance of the van Elteren statistic, sqrt(12 N s (1 − s)) |π̄ − 1/2|
kernel--means-van-elteren--derived--van_elteren_noncentrality = Distance standardisée de la statistique de van Elteren, sqrt(12 N s (1 − s)) |π̄ − 1/2|

# EN: Zhao's method sizes a test of no difference; it has no margin form
kernel--means-van-elteren--refusal--frame = la méthode de Zhao calcule l’effectif d’un test d’absence de différence{"\u202F"}; elle n’a pas de forme avec marge

# EN: a probability of superiority lies strictly between 0 and 1
kernel--means-van-elteren--refusal--p_exceed_weighted = une probabilité de supériorité est strictement comprise entre 0 et 1

# EN: in one stratum
kernel--means-van-elteren--clause--strata--one = en une seule strate

# EN: across {strata} {strata|stratum|strata}
kernel--means-van-elteren--clause--strata--several = en { $strata } { $strata ->
        [one] strate
       *[other] strates
    }

# EN:  ({r} recruited after dropout inflation)
kernel--means-van-elteren--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A two-arm trial stratified {strata_phrase} requires {n} control participant{n||s}{recruited} and {treatment} on treatment ({total} in all), with the same allocation ratio in every stratum, to give {power}% power at a two-sided significance level of {alpha} for the van Elteren stratified Wilcoxon–Mann–Whitney test at a stratum-weighted probability of {p} that a treated observation exceeds a control one, sized by Zhao's Method B (Noether's formula on the weighted probability, with the variance taken at the null).
kernel--means-van-elteren--sentence = Un essai à deux bras stratifié { $strata_phrase } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total), avec le même rapport de répartition dans chaque strate, pour atteindre une puissance de { $power }{"\u202F"}% à un seuil de signification bilatéral de { $alpha } avec le test stratifié de Wilcoxon–Mann–Whitney de van Elteren, pour une probabilité pondérée par strate de { $p } qu’une observation du bras traité dépasse une observation du bras contrôle{"\u202F"}; effectif calculé par la méthode B de Zhao (formule de Noether sur la probabilité pondérée, variance prise sous l’hypothèse nulle).
