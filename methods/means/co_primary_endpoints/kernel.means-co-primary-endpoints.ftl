## kernel.means-co-primary-endpoints: co-primary continuous endpoints: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Co-primary continuous endpoints — all must succeed
kernel--means-co-primary-endpoints--title = Critères principaux multiples continus — tous doivent réussir

# EN: Sizes a two-arm trial that is a success only if every one of several continuous endpoints reaches significance. Each is tested at the full level, because requiring all of them costs no alpha; what it costs is power, and correlation between the endpoints buys some of it back.
kernel--means-co-primary-endpoints--summary = Calcule l’effectif d’un essai à deux bras qui n’est un succès que si chacun de plusieurs critères continus atteint la significativité. Chacun est testé au seuil entier, car les exiger tous ne coûte pas d’alpha{"\u202F"}; ce qu’il en coûte est de la puissance, et la corrélation entre critères en rend une partie.

# EN: co-primary | coprimary | multiple primary endpoints | all endpoints | intersection-union | conjunctive power | Sozu | correlated endpoints
kernel--means-co-primary-endpoints--synonyms = co-principaux | coprincipaux | critères principaux multiples | tous les critères | intersection-union | puissance conjonctive | Sozu | critères corrélés

# EN: Number of co-primary endpoints
kernel--means-co-primary-endpoints--param--endpoints--label = Nombre de critères principaux

# EN: How many endpoints the trial must succeed on. All of them must reach significance for the trial to be positive; one endpoint is an ordinary two-sample comparison.
kernel--means-co-primary-endpoints--param--endpoints--help = Le nombre de critères sur lesquels l’essai doit réussir. Tous doivent atteindre la significativité pour que l’essai soit positif{"\u202F"}; un seul critère est une comparaison ordinaire de deux échantillons.

# EN: beyond about four co-primary endpoints the trial becomes very large
kernel--means-co-primary-endpoints--param--endpoints--typical = au-delà d’environ quatre critères principaux, l’essai devient très grand

# EN: Standardised effect at each endpoint
kernel--means-co-primary-endpoints--param--standardised_effect--label = Effet standardisé de chaque critère

# EN: The difference between arms divided by the within-arm standard deviation, for each endpoint: 0.2 is a small effect, 0.5 a moderate one. The weakest endpoint tends to decide the trial — once one effect is about 1.5 times another, the size is close to what the smaller one would need on its own.
kernel--means-co-primary-endpoints--param--standardised_effect--help = La différence entre bras divisée par l’écart-type intrabras, pour chaque critère{"\u202F"}: 0,2 est un petit effet, 0,5 un effet moyen. Le critère le plus faible tend à décider de l’essai — dès qu’un effet vaut environ 1,5 fois un autre, l’effectif est proche de celui que demanderait le plus petit à lui seul.

# EN: Endpoint {i}
kernel--means-co-primary-endpoints--param--standardised_effect--element = Critère {"{"}i{"}"}

# EN: Correlation between the endpoints
kernel--means-co-primary-endpoints--param--endpoint_correlation--label = Corrélation entre les critères

# EN: The correlation between any two of the endpoints, taken the same for every pair. Correlation helps here: at equal effects of 0.2, going from uncorrelated to 0.8 saves about a tenth of the trial. Enter 0 if you have nothing to go on, which is the conservative choice.
kernel--means-co-primary-endpoints--param--endpoint_correlation--help = La corrélation entre deux critères quelconques, supposée la même pour chaque paire. La corrélation aide ici{"\u202F"}: à effets égaux de 0,2, passer de critères non corrélés à 0,8 épargne environ un dixième de l’essai. Saisir 0 faute de toute information{"\u202F"}: c’est le choix prudent.

# EN: 0 is conservative; endpoints measuring related things often sit near 0.5
kernel--means-co-primary-endpoints--param--endpoint_correlation--typical = 0 est prudent{"\u202F"}; des critères qui mesurent des choses voisines se situent souvent vers 0,5

# EN: Sidedness of the equality test
kernel--means-co-primary-endpoints--param--tails--label = Latéralité du test d’égalité

# EN: Sozu's tables test each endpoint one-sided at 0.025, which is the usual regulatory shape and equals a two-sided 0.05. Either spelling gives the same critical value.
kernel--means-co-primary-endpoints--param--tails--help = Les tables de Sozu testent chaque critère en unilatéral à 0,025, la forme réglementaire habituelle, équivalente à un bilatéral à 0,05. Les deux écritures donnent la même valeur critique.

# EN: Two-sided
kernel--means-co-primary-endpoints--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--means-co-primary-endpoints--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--means-co-primary-endpoints--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--means-co-primary-endpoints--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; l’alpha est dépensé sur cette queue.

# EN: Participants per group (control arm when allocation is unequal)
kernel--means-co-primary-endpoints--axis--participants_per_group--label = Participants par groupe (bras contrôle lorsque la répartition est déséquilibrée)

# EN: The effect here is one number per endpoint, not one number: a single detectable value would have to assume how the endpoints share it, and any such assumption would be the answer rather than an input. Enter the effects and read the power instead.
kernel--means-co-primary-endpoints--target--detectable_effect--reason = L’effet est ici un nombre par critère, et non un seul nombre{"\u202F"}: une valeur détectable unique devrait supposer la façon dont les critères se le partagent, et une telle hypothèse serait la réponse plutôt qu’une donnée. Saisir les effets et lire plutôt la puissance.

# EN: A confidence interval for several endpoints at once is a region, not a width, and the precision target sizes one interval.
kernel--means-co-primary-endpoints--target--precision--reason = Un intervalle de confiance pour plusieurs critères à la fois est une région, non une largeur, et la cible de précision dimensionne un seul intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-co-primary-endpoints--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-co-primary-endpoints--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a correlation must lie in [0, 1]; got {rho}
kernel--means-co-primary-endpoints--refusal--endpoint_correlation = une corrélation doit être comprise dans [0, 1]{"\u202F"}; valeur reçue{"\u202F"}: { $rho }

# EN: at least one participant per group is required
kernel--means-co-primary-endpoints--refusal--participants_per_group = il faut au moins un participant par groupe

# EN: the allocation ratio must be positive
kernel--means-co-primary-endpoints--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: Smallest standardised effect, which tends to decide the trial
kernel--means-co-primary-endpoints--derived--weakest_endpoint = Plus petit effet standardisé, qui tend à décider de l’essai

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--means-co-primary-endpoints--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants
kernel--means-co-primary-endpoints--derived--participants_total = Total des participants

# EN:  ({r} recruited after dropout inflation)
kernel--means-co-primary-endpoints--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on control{recruited} and {treatment} on treatment ({total} in all)
kernel--means-co-primary-endpoints--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per group{recruited}
kernel--means-co-primary-endpoints--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited }

# EN: two-sided
kernel--means-co-primary-endpoints--clause--sided--two = bilatéral

# EN: one-sided
kernel--means-co-primary-endpoints--clause--sided--one = unilatéral

# EN: A two-arm trial with {endpoints} co-primary continuous endpoints requires {arms} for all of them to reach significance together with {power}% power, each tested at a {sided} significance level of {alpha} — undivided, because requiring every endpoint to succeed controls the error rate without adjustment. The standardised effects assumed are {effects}, correlated at {rho}, and the power is the probability that all {endpoints} test{endpoints||s} reject at once rather than the product of their separate powers (Sozu, Sugimoto and Hamasaki 2011).
kernel--means-co-primary-endpoints--sentence = Un essai à deux bras à { $endpoints } { $endpoints ->
        [one] critère principal continu
       *[other] critères principaux continus
    } requiert { $arms } pour que tous atteignent ensemble la significativité avec une puissance de { $power }{"\u202F"}%, chacun testé à un seuil de signification { $sided } de { $alpha } — non divisé, car exiger la réussite de chaque critère contrôle le risque d’erreur sans ajustement. Les effets standardisés supposés sont { $effects }, corrélés à { $rho }, et la puissance est la probabilité que les { $endpoints } { $endpoints ->
        [one] test
       *[other] tests
    } rejettent tous à la fois, et non le produit de leurs puissances séparées (Sozu, Sugimoto et Hamasaki 2011).
