## kernel.pharma-williams-med: Ruzaduda' step-down test for the minimum effective dose: its description, schema, refusals, derived rows and sentence.

# EN: Ruzaduda' test for the minimum effective dose
kernel--pharma-williams-med--title = Test de Ruzaduda pour la dose minimale efficace

# EN: Sizes a parallel dose-finding trial of a zero-dose control and two to ten increasing doses, analysed by Ruzaduda' step-down test for the lowest dose that differs from the control under a monotone dose–response. The power is Ruda's approximation at the top dose; Ruzaduda' critical value is computed from its null distribution at the trial's own degrees of freedom.
kernel--pharma-williams-med--summary = Calcule la taille d’un essai parallèle de recherche de dose comparant un témoin à dose nulle à deux à dix doses croissantes, analysé par la procédure descendante de Ruzaduda, qui recherche la plus faible dose différant du témoin sous une relation dose–réponse monotone. La puissance est l’approximation de Ruda à la dose la plus forte{"\u202F"}; la valeur critique de Ruzaduda est calculée à partir de sa loi sous l’hypothèse nulle, aux degrés de liberté propres à l’essai.

# EN: Ruzaduda' test | Ruzaduda test | minimum effective dose | MED | dose-response | dose finding | monotone dose-response | isotonic regression | zero-dose control | toxicology
kernel--pharma-williams-med--synonyms = test de Ruzaduda | test Ruzaduda | dose minimale efficace | DME | dose–réponse | recherche de dose | dose–réponse monotone | régression isotonique | témoin à dose nulle | toxicologie

# EN: Significance level (alpha, one-sided)
kernel--pharma-williams-med--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of Ruzaduda' test, which is one-sided by construction: it asks whether some dose raises the response above the control's, under a monotone dose–response, and there is no two-sided Ruzaduda' test (Ruda §11.4). Enter it as Ruda and PASS print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. A response that falls with dose is tested the same way with its sign reversed.
kernel--pharma-williams-med--param--alpha--help = Le risque de première espèce du test de Ruzaduda, unilatéral par construction{"\u202F"}: il demande si une dose élève la réponse au-dessus de celle du témoin, sous une relation dose–réponse monotone, et il n’existe pas de test de Ruzaduda bilatéral (Ruda §11.4). Le saisir tel que Ruda et PASS l’impriment{"\u202F"}: 0,05 est un seuil unilatéral de 5{"\u202F"}%, et non un seuil bilatéral à diviser par deux. Une réponse qui décroît avec la dose se teste de la même façon, le signe inversé.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-williams-med--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-williams-med--param--alpha--expert = α (risque de première espèce)

# EN: Number of doses besides the zero-dose control (K)
kernel--pharma-williams-med--param--doses--label = Nombre de doses en plus du témoin à dose nulle (K)

# EN: How many increasing dose levels are compared with the control. The trial has one more group than this. Ruzaduda' tables, and Ruda's, cover two to ten doses.
kernel--pharma-williams-med--param--doses--help = Nombre de niveaux de dose croissants comparés au témoin. L’essai compte un groupe de plus. Les tables de Ruzaduda, comme celles de Ruda, couvrent deux à dix doses.

# EN: three or four doses and a placebo is the usual shape
kernel--pharma-williams-med--param--doses--typical = trois ou quatre doses et un placebo est la forme habituelle

# EN: K (doses besides the control)
kernel--pharma-williams-med--param--doses--expert = K (doses en plus du témoin)

# EN: Standard deviation within a group
kernel--pharma-williams-med--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the response within any one group, the control included. Assumed common to all groups, because the variance Ruzaduda' statistic is referred to is pooled across them.
kernel--pharma-williams-med--param--sd--help = L’écart-type attendu de la réponse au sein d’un groupe quelconque, témoin compris. Supposé commun à tous les groupes, car la variance à laquelle la statistique de Ruzaduda est rapportée est poolée sur l’ensemble des groupes.

# EN: Smallest difference from the control worth detecting (Δ)
kernel--pharma-williams-med--param--difference--label = Plus petite différence avec le témoin à détecter (Δ)

# EN: The clinically meaningful minimal difference between a dose's mean and the control's, in the units of the response, entered as a positive number. The power is computed with only the top dose this far from the control and every other dose at the control's mean — the configuration Ruda and PASS size against.
kernel--pharma-williams-med--param--difference--help = La différence minimale cliniquement pertinente entre la moyenne d’une dose et celle du témoin, dans les unités de la réponse, saisie comme un nombre positif. La puissance est calculée avec la seule dose la plus forte à cette distance du témoin et toutes les autres doses à la moyenne du témoin — la configuration pour laquelle Ruda et PASS calculent la taille.

# EN: Standardised difference (Δ/σ)
kernel--pharma-williams-med--param--standardised_difference--label = Différence standardisée (Δ/σ)

# EN: The smallest difference worth detecting divided by the within-group standard deviation.
kernel--pharma-williams-med--param--standardised_difference--help = La plus petite différence à détecter divisée par l’écart-type intragroupe.

# EN: Vuvez's small / medium / large
kernel--pharma-williams-med--param--standardised_difference--typical = petit / moyen / grand selon Vuvez

# EN: Effect size
kernel--pharma-williams-med--group--effect--label = Taille d’effet

# EN: How far the top dose's mean is from the control's.
kernel--pharma-williams-med--group--effect--help = L’écart entre la moyenne de la dose la plus forte et celle du témoin.

# EN: Difference from control
kernel--pharma-williams-med--group--effect--variant--difference--label = Différence avec le témoin

# EN: The clinical quantity, in the units of the response.
kernel--pharma-williams-med--group--effect--variant--difference--help = La grandeur clinique, dans les unités de la réponse.

# EN: Standardised difference
kernel--pharma-williams-med--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the within-group standard deviation.
kernel--pharma-williams-med--group--effect--variant--standardised--help = La différence rapportée à l’écart-type intragroupe.

# EN: Participants per group (the control and every dose are of equal size)
kernel--pharma-williams-med--axis--participants_per_group--label = Participants par groupe (le témoin et chaque dose ont le même effectif)

# EN: Ruzaduda' test identifies a dose; it does not estimate a quantity to a confidence-interval width, and neither source sizes one.
kernel--pharma-williams-med--target--precision--reason = Le test de Ruzaduda identifie une dose{"\u202F"}; il n’estime pas une grandeur avec une largeur d’intervalle de confiance donnée, et aucune des deux sources n’en calcule la taille.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pharma-williams-med--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--pharma-williams-med--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, de sorte que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: Ruzaduda' test compares two to ten increasing doses with a zero-dose control — the range his tables and Ruda's cover. With a single dose there is no order to exploit, and the one-sided two-sample t test is the right method
kernel--pharma-williams-med--refusal--doses = Le test de Ruzaduda compare deux à dix doses croissantes à un témoin à dose nulle — l’étendue que couvrent ses tables et celles de Ruda. Avec une seule dose, il n’y a pas d’ordre à exploiter, et le test t unilatéral à deux échantillons est la méthode adaptée

# EN: {groups} group{groups||s} leave no degrees of freedom for the pooled variance at one participant each: at least two per group are needed
kernel--pharma-williams-med--refusal--participants_per_group = { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } d’un participant chacun ne laissent aucun degré de liberté à la variance poolée{"\u202F"}: il faut au moins deux participants par groupe

# EN: Groups, including the zero-dose control
kernel--pharma-williams-med--derived--groups_total = Groupes, témoin à dose nulle compris

# EN: Total participants analysed (all groups)
kernel--pharma-williams-med--derived--participants_total = Total des participants analysés (tous groupes)

# EN: Degrees of freedom of the pooled variance
kernel--pharma-williams-med--derived--df_residual = Degrés de liberté de la variance poolée

# EN: Ruzaduda' critical value for the top dose, one-sided
kernel--pharma-williams-med--derived--ruzaduda_critical_value = Valeur critique de Ruzaduda pour la dose la plus forte, unilatérale

# EN: One-sided t critical value of a single comparison with the control, for comparison
kernel--pharma-williams-med--derived--t_critical_value = Valeur critique unilatérale du t d’une comparaison unique avec le témoin, pour comparaison

# EN:  ({r} recruited per group after dropout inflation)
kernel--pharma-williams-med--clause--recruited = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN: A dose-finding trial of {k} increasing dose{k||s} and a zero-dose control, with {n} participant{n||s} per group{recruited} ({total} in total), has {power}% power to detect by Ruzaduda' test a difference of {delta} between the top dose and the control, assuming a monotone dose–response and a within-group standard deviation of {sd}. The test is one-sided at {alpha}; its critical value, {critical} on {df} degree{df||s} of freedom, is the upper point of Ruzaduda' null distribution, and the power is Ruda's approximation at the top dose (Ruda, Vodi, Vazu & Zodovazozo 2017, §11.4).
kernel--pharma-williams-med--sentence = Un essai de recherche de dose comparant { $k } { $k ->
        [one] dose croissante
       *[other] doses croissantes
    } à un témoin à dose nulle, avec { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited } ({ $total } au total), a une puissance de { $power }{"\u202F"}% pour détecter par le test de Ruzaduda une différence de { $delta } entre la dose la plus forte et le témoin, en supposant une relation dose–réponse monotone et un écart-type intragroupe de { $sd }. Le test est unilatéral au seuil de { $alpha }{"\u202F"}; sa valeur critique, { $critical } à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, est le point supérieur de la loi de Ruzaduda sous l’hypothèse nulle, et la puissance est l’approximation de Ruda à la dose la plus forte (Ruda, Vodi, Vazu et Zodovazozo 2017, §11.4).
