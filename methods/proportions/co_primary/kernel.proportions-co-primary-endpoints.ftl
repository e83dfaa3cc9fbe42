## kernel.proportions-co-primary-endpoints: a two-arm trial that must succeed on every one of several correlated binary endpoints: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Co-primary binary endpoints (all must reach significance)
kernel--proportions-co-primary-endpoints--title = Critères principaux multiples binaires (tous doivent être significatifs)

# EN: Sizes a two-arm trial that is positive only if every one of several binary endpoints reaches significance. Alpha is not divided — the intersection-union test needs no multiplicity adjustment — and the cost is paid in power, offset by whatever correlation the endpoints have.
kernel--proportions-co-primary-endpoints--summary = Calcule l’effectif d’un essai à deux bras qui n’est positif que si chacun de plusieurs critères binaires atteint la significativité. L’alpha n’est pas partagé — le test intersection-union ne demande aucun ajustement pour la multiplicité — et le prix se paie en puissance, compensé en partie par la corrélation entre les critères.

# EN: co-primary endpoints | multiple primary endpoints | intersection-union test | all endpoints | binary endpoints | multiple binary outcomes
kernel--proportions-co-primary-endpoints--synonyms = critères co-principaux | critères principaux multiples | test intersection-union | tous les critères | critères binaires | plusieurs critères binaires

# EN: Number of co-primary endpoints
kernel--proportions-co-primary-endpoints--param--endpoints--label = Nombre de critères principaux

# EN: How many binary endpoints the trial must succeed on. All of them must reach significance for the trial to be positive; one endpoint is an ordinary two-proportion comparison.
kernel--proportions-co-primary-endpoints--param--endpoints--help = Le nombre de critères binaires sur lesquels l’essai doit réussir. Tous doivent atteindre la significativité pour que l’essai soit positif{"\u202F"}; un seul critère est une comparaison ordinaire de deux proportions.

# EN: beyond about four co-primary endpoints the trial becomes very large
kernel--proportions-co-primary-endpoints--param--endpoints--typical = au-delà d’environ quatre critères principaux, l’essai devient très grand

# EN: Treatment-group response rate at each endpoint
kernel--proportions-co-primary-endpoints--param--p_treatment--label = Taux de réponse du groupe traité pour chaque critère

# EN: The anticipated proportion responding in the treatment group, one per endpoint. The weakest endpoint tends to decide the trial.
kernel--proportions-co-primary-endpoints--param--p_treatment--help = La proportion attendue de répondeurs dans le groupe traité, une par critère. Le critère le plus faible tend à décider de l’essai.

# EN: Endpoint {i}
kernel--proportions-co-primary-endpoints--param--p_treatment--element = Critère {"{"}i{"}"}

# EN: Control-group response rate at each endpoint
kernel--proportions-co-primary-endpoints--param--p_control--label = Taux de réponse du groupe contrôle pour chaque critère

# EN: The anticipated proportion responding in the control group, one per endpoint, in the same order.
kernel--proportions-co-primary-endpoints--param--p_control--help = La proportion attendue de répondeurs dans le groupe contrôle, une par critère, dans le même ordre.

# EN: Endpoint {i}
kernel--proportions-co-primary-endpoints--param--p_control--element = Critère {"{"}i{"}"}

# EN: Correlation between the endpoints
kernel--proportions-co-primary-endpoints--param--endpoint_correlation--label = Corrélation entre les critères

# EN: The correlation between any two of the binary responses, taken the same for every pair and the same in both arms. Correlation helps here. Note that this is the correlation of the *responses*, not of the test statistics: the statistics end up less correlated than this whenever the endpoints have different response rates. Enter 0 if you have nothing to go on, which is the conservative choice. Capped at 0.9, above which two endpoints are close to being one.
kernel--proportions-co-primary-endpoints--param--endpoint_correlation--help = La corrélation entre deux réponses binaires quelconques, supposée la même pour chaque paire et dans les deux bras. La corrélation aide ici. Il s’agit de la corrélation des *réponses*, non des statistiques de test{"\u202F"}: les statistiques sont moins corrélées que cela dès que les critères ont des taux de réponse différents. Saisissez 0 faute d’information, ce qui est le choix prudent. Plafonnée à 0,9, au-delà de quoi deux critères n’en font presque plus qu’un.

# EN: 0 is conservative; endpoints measuring related things often sit near 0.5
kernel--proportions-co-primary-endpoints--param--endpoint_correlation--typical = 0 est prudent{"\u202F"}; des critères mesurant des choses voisines sont souvent proches de 0,5

# EN: Sidedness of the equality test
kernel--proportions-co-primary-endpoints--param--tails--label = Latéralité du test d’égalité

# EN: Sozu's tables test each endpoint one-sided at 0.025, which is the usual regulatory shape and equals a two-sided 0.05.
kernel--proportions-co-primary-endpoints--param--tails--help = Les tables de Sozu testent chaque critère en unilatéral à 0,025, la forme réglementaire habituelle, équivalente à un bilatéral à 0,05.

# EN: Two-sided
kernel--proportions-co-primary-endpoints--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-co-primary-endpoints--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--proportions-co-primary-endpoints--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-co-primary-endpoints--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; l’alpha est dépensé sur cette queue.

# EN: Continuity correction
kernel--proportions-co-primary-endpoints--param--continuity_correction--label = Correction de continuité

# EN: Whether each endpoint's test applies Yates's correction — Sozu's ANc against his AN. The correction costs about ten participants a group in every design his Table III lists, and brings the answer close to what Fisher's exact test would need.
kernel--proportions-co-primary-endpoints--param--continuity_correction--help = Si le test de chaque critère applique la correction de Yates — l’ANc de Sozu plutôt que son AN. La correction coûte une dizaine de participants par groupe dans chaque plan de sa table III, et rapproche le résultat de ce que demanderait le test exact de Fisher.

# EN: None
kernel--proportions-co-primary-endpoints--param--continuity_correction--option--none--label = Aucune

# EN: The plain z-test or chi-square test.
kernel--proportions-co-primary-endpoints--param--continuity_correction--option--none--help = Le test z ou le test du khi-deux sans correction.

# EN: Yates's correction
kernel--proportions-co-primary-endpoints--param--continuity_correction--option--yates--label = Correction de Yates

# EN: The corrected test, which approximates the exact test and asks for more participants.
kernel--proportions-co-primary-endpoints--param--continuity_correction--option--yates--help = Le test corrigé, qui approche le test exact et demande davantage de participants.

# EN: Participants per group (control arm when allocation is unequal)
kernel--proportions-co-primary-endpoints--axis--participants_per_group--label = Participants par groupe (bras contrôle si la répartition est inégale)

# EN: The effect here is a pair of rates per endpoint, not one number: a single detectable value would have to assume how the endpoints share it, and any such assumption would be the answer rather than an input. Enter the rates and read the power instead.
kernel--proportions-co-primary-endpoints--target--detectable_effect--reason = L’effet est ici une paire de taux par critère, non un nombre unique{"\u202F"}: une seule valeur détectable supposerait une répartition entre les critères, et cette hypothèse serait la réponse plutôt qu’une donnée. Saisissez plutôt les taux et lisez la puissance.

# EN: A confidence interval for several endpoints at once is a region, not a width; the precision target sizes one interval.
kernel--proportions-co-primary-endpoints--target--precision--reason = Un intervalle de confiance pour plusieurs critères à la fois est une région, non une largeur{"\u202F"}; l’objectif de précision dimensionne un seul intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-co-primary-endpoints--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's responses are assessed once, so calendar time does not enter the power function.
kernel--proportions-co-primary-endpoints--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les réponses de chaque participant sont évaluées une seule fois, si bien que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: {treatment} treatment rate{treatment||s} but {control} control rate{control||s}; there must be one of each per endpoint
kernel--proportions-co-primary-endpoints--refusal--p_control = { $treatment } taux pour le traitement mais { $control } taux pour le contrôle{"\u202F"}; il en faut un de chaque par critère

# EN: this method takes a correlation in [0, 0.9]; got {rho}. The ceiling is the quadrature's, not the design's — above it the orthant probability stops being accurate to the fourth decimal
kernel--proportions-co-primary-endpoints--refusal--endpoint_correlation = cette méthode accepte une corrélation dans [0{"\u202F"}; 0,9]{"\u202F"}; valeur reçue{"\u202F"}: { $rho }. Le plafond tient à la quadrature, non au plan — au-delà, la probabilité d’orthant n’est plus exacte à la quatrième décimale

# EN: at least one participant per group is required
kernel--proportions-co-primary-endpoints--refusal--participants_per_group = il faut au moins un participant par groupe

# EN: the allocation ratio must be positive
kernel--proportions-co-primary-endpoints--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: Smallest standardised effect Δ = (π₁ − π₂)/√(v₁ + v₂), which tends to decide the trial
kernel--proportions-co-primary-endpoints--derived--weakest_endpoint = Plus petit effet standardisé Δ = (π₁ − π₂)/√(v₁ + v₂), qui tend à décider de l’essai

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--proportions-co-primary-endpoints--derived--participants_treatment = Participants du bras traité (d’après le rapport de répartition)

# EN: Total participants
kernel--proportions-co-primary-endpoints--derived--participants_total = Total des participants

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-co-primary-endpoints--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} in the control group{recruited} and {treatment} in the treatment group ({total} in all)
kernel--proportions-co-primary-endpoints--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le groupe contrôle{ $recruited } et { $treatment } dans le groupe traité ({ $total } en tout)

# EN: {n} participant{n||s} per group{recruited}
kernel--proportions-co-primary-endpoints--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited }

# EN: , each with Yates's continuity correction
kernel--proportions-co-primary-endpoints--clause--correction = , chacun avec la correction de continuité de Yates

# EN: , assuming a correlation of {rho} between the endpoint responses
kernel--proportions-co-primary-endpoints--clause--correlated = , en supposant une corrélation de { $rho } entre les réponses aux critères

# EN: , assuming the endpoints are uncorrelated, which is the conservative assumption
kernel--proportions-co-primary-endpoints--clause--uncorrelated = , en supposant les critères non corrélés, ce qui est l’hypothèse prudente

# EN: A two-arm design requires {arms} for a {power}% chance that all {k} co-primary binary endpoints reach significance, each tested at a {sided} significance level of {alpha}{correction}{correlated}. Because every endpoint must succeed, the test is an intersection-union test and the significance level is not divided between them.
kernel--proportions-co-primary-endpoints--sentence = Un plan à deux bras requiert { $arms } pour une probabilité de { $power }{"\u202F"}% que les { $k } critères principaux binaires atteignent tous la significativité, chacun testé à un seuil { $sided } de { $alpha }{ $correction }{ $correlated }. Comme chaque critère doit réussir, le test est un test intersection-union et le seuil n’est pas partagé entre eux.

# EN: endpoint {endpoint} has the same proportion in both groups ({p}), so its test rejects no more often than at the significance level however large the study, and every endpoint must reject; enter on each endpoint the smallest difference worth detecting
kernel--proportions-co-primary-endpoints--ceiling--null_endpoint = le critère { $endpoint } a la même proportion dans les deux groupes ({ $p }){"\u202F"}: son test ne rejette pas plus souvent qu’au niveau du risque de première espèce, quelle que soit la taille de l’étude, alors que chaque critère doit être rejeté{"\u202F"}; saisissez pour chaque critère la plus petite différence qu’il importe de détecter
