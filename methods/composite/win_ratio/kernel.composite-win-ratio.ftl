## kernel.composite-win-ratio: the win ratio on a prioritised composite, by formula or by the drawn hierarchical trial: its description, schema, refusals, derived rows, clauses and sentences.

# EN: Win ratio, win odds, net benefit or win probability on a prioritised composite (Pocock)
kernel--composite-win-ratio--title = Rapport des victoires, cote des victoires, bénéfice net ou probabilité de victoire sur un critère composite hiérarchisé (Pocock)

# EN: Sizes a two-group trial whose prioritised composite endpoint is analysed by pairwise comparison — the win ratio (Pocock), the win odds, Buyse's net benefit or the win probability behind DOOR, four spellings of one design given the tie probability — by Yu & Ganju's formula (PASS 352) or Mao's standard rank deviation, testing the log win ratio or the win probability; or draws the hierarchical trial (death, a non-fatal event, a score) and compares every pair as Pocock does.
kernel--composite-win-ratio--summary = Dimensionne un essai à deux groupes dont le critère composite hiérarchisé est analysé par comparaisons par paires — le rapport des victoires (Pocock), la cote des victoires, le bénéfice net de Buyse ou la probabilité de victoire sous-jacente au DOOR, quatre écritures d’un même plan une fois la probabilité d’égalité fixée — par la formule de Yu et Ganju (PASS 352) ou l’écart type de rang de Mao, en testant le logarithme du rapport des victoires ou la probabilité de victoire{"\u202F"}; ou simule l’essai hiérarchique (décès, événement non fatal, score) et compare chaque paire comme le fait Pocock.

# EN: win ratio | win odds | net benefit | generalized pairwise comparisons | GPC | DOOR | hierarchical composite | Pocock | Finkelstein-Schoenfeld | Yu and Ganju | Mao
kernel--composite-win-ratio--synonyms = rapport des victoires | win ratio | cote des victoires | win odds | bénéfice net | comparaisons par paires généralisées | GPC | DOOR | composite hiérarchique | Pocock | Finkelstein-Schoenfeld | Yu et Ganju | Mao

# EN: Win ratio (P_win / P_loss)
kernel--composite-win-ratio--param--win_ratio--label = Rapport des victoires (P_win / P_loss)

# EN: Pocock's ratio of wins to losses over all treated–control pairs; 1 is no effect.
kernel--composite-win-ratio--param--win_ratio--help = Le rapport de Pocock entre victoires et défaites sur l’ensemble des paires traité–contrôle{"\u202F"}; 1 signifie l’absence d’effet.

# EN: Win odds ((P_win + ½P_tie) / (P_loss + ½P_tie))
kernel--composite-win-ratio--param--win_odds--label = Cote des victoires ((P_win + ½P_tie) / (P_loss + ½P_tie))

# EN: Brunner et al.'s odds, ties split evenly.
kernel--composite-win-ratio--param--win_odds--help = La cote de Brunner et al., les égalités partagées à parts égales.

# EN: Net benefit (P_win − P_loss)
kernel--composite-win-ratio--param--net_benefit--label = Bénéfice net (P_win − P_loss)

# EN: Buyse's generalised pairwise comparisons' effect.
kernel--composite-win-ratio--param--net_benefit--help = L’effet des comparaisons par paires généralisées de Buyse.

# EN: Win probability (P_win + ½P_tie)
kernel--composite-win-ratio--param--win_probability--label = Probabilité de victoire (P_win + ½P_tie)

# EN: The probability that a treated participant's outcome is the better of a pair, ties halved — DOOR's probability (Evans et al.).
kernel--composite-win-ratio--param--win_probability--help = La probabilité que le résultat d’un participant traité soit le meilleur de la paire, les égalités comptées pour moitié — la probabilité du DOOR (Evans et al.).

# EN: Probability of a tie (P_tie)
kernel--composite-win-ratio--param--p_tie--label = Probabilité d’égalité (P_tie)

# EN: The share of treated–control pairs that no layer of the composite decides — neither had any event in their shared follow-up and no lower-priority measure separates them. PASS's default is 0.1; Yu & Ganju's example has 0.16.
kernel--composite-win-ratio--param--p_tie--help = La part des paires traité–contrôle qu’aucun niveau du composite ne départage — aucun des deux n’a eu d’événement pendant leur suivi commun et aucune mesure de priorité inférieure ne les sépare. La valeur par défaut de PASS est 0,1{"\u202F"}; l’exemple de Yu et Ganju retient 0,16.

# EN: Null variance
kernel--composite-win-ratio--param--dispersion--label = Variance sous l’hypothèse nulle

# EN: Yu & Ganju's from the tie probability alone (PASS 352), or Mao et al.'s from the outcome's squared standard rank deviation and null win probability, estimated from pilot data (their R function WR::base).
kernel--composite-win-ratio--param--dispersion--help = Celle de Yu et Ganju, tirée de la seule probabilité d’égalité (PASS 352), ou celle de Mao et al., tirée du carré de l’écart type de rang du critère et de la probabilité de victoire sous l’hypothèse nulle, estimés sur des données pilotes (leur fonction R WR::base).

# EN: Squared standard rank deviation (ζ₀²)
kernel--composite-win-ratio--param--rank_deviation_squared--label = Carré de l’écart type de rang (ζ₀²)

# EN: Mao's dispersion of the outcome's generalised rank; 1/3 for a continuous score without ties, 0.313 in their NAFLD pilot, 0.086 in their ACCORD composite.
kernel--composite-win-ratio--param--rank_deviation_squared--help = La dispersion de Mao du rang généralisé du critère{"\u202F"}; 1/3 pour un score continu sans égalités, 0,313 dans leur étude pilote NAFLD, 0,086 dans leur composite ACCORD.

# EN: Null win probability (w₀)
kernel--composite-win-ratio--param--null_win_probability--label = Probabilité de victoire sous l’hypothèse nulle (w₀)

# EN: The probability that one control participant beats another; ½ without ties, 0.411 in Mao's NAFLD pilot.
kernel--composite-win-ratio--param--null_win_probability--help = La probabilité qu’un participant du groupe contrôle l’emporte sur un autre{"\u202F"}; ½ sans égalités, 0,411 dans l’étude pilote NAFLD de Mao.

# EN: Test statistic
kernel--composite-win-ratio--param--statistic--label = Statistique de test

# EN: The log win ratio's z test (Yu & Ganju, PASS), or the win probability's — Noether's formula with ties, which Brunner & Munzel's test of the win odds and a Mann–Whitney test of the DOOR run.
kernel--composite-win-ratio--param--statistic--help = Le test z du logarithme du rapport des victoires (Yu et Ganju, PASS), ou celui de la probabilité de victoire — la formule de Noether avec égalités, qu’appliquent le test de Brunner et Munzel sur la cote des victoires et un test de Mann–Whitney sur le DOOR.

# EN: Sidedness of the test
kernel--composite-win-ratio--param--tails--label = Latéralité du test

# EN: Two-sided tests WR ≠ 1 (PASS's default); one-sided WR > 1 (or < 1) in the anticipated direction.
kernel--composite-win-ratio--param--tails--help = Le test bilatéral éprouve WR ≠ 1 (valeur par défaut de PASS){"\u202F"}; le test unilatéral WR > 1 (ou < 1) dans le sens attendu.

# EN: Route
kernel--composite-win-ratio--param--route--label = Voie

# EN: The formula, or a drawn hierarchical trial compared pair by pair: its power carries a Monte Carlo standard error, and the design's win, loss and tie probabilities are whatever the drawn layers give.
kernel--composite-win-ratio--param--route--help = La formule, ou un essai hiérarchique simulé comparé paire par paire{"\u202F"}: sa puissance s’accompagne d’une erreur type de Monte-Carlo, et les probabilités de victoire, de défaite et d’égalité du plan sont celles que donnent les niveaux simulés.

# EN: Simulation: control death hazard
kernel--composite-win-ratio--param--hazard_death_control--label = Simulation{"\u202F"}: risque de décès du groupe contrôle

# EN: Exponential hazard of the first layer, per unit time.
kernel--composite-win-ratio--param--hazard_death_control--help = Risque exponentiel du premier niveau, par unité de temps.

# EN: Simulation: death hazard ratio (treated / control)
kernel--composite-win-ratio--param--hazard_ratio_death--label = Simulation{"\u202F"}: rapport des risques de décès (traité / contrôle)

# EN: 1 is no effect on the first layer.
kernel--composite-win-ratio--param--hazard_ratio_death--help = 1 signifie l’absence d’effet sur le premier niveau.

# EN: Simulation: control non-fatal event hazard
kernel--composite-win-ratio--param--hazard_event_control--label = Simulation{"\u202F"}: risque d’événement non fatal du groupe contrôle

# EN: Exponential hazard of the second layer; 0 for no second layer.
kernel--composite-win-ratio--param--hazard_event_control--help = Risque exponentiel du deuxième niveau{"\u202F"}; 0 pour se passer du deuxième niveau.

# EN: Simulation: non-fatal event hazard ratio
kernel--composite-win-ratio--param--hazard_ratio_event--label = Simulation{"\u202F"}: rapport des risques d’événement non fatal

# EN: 1 is no effect on the second layer.
kernel--composite-win-ratio--param--hazard_ratio_event--help = 1 signifie l’absence d’effet sur le deuxième niveau.

# EN: Simulation: accrual period
kernel--composite-win-ratio--param--accrual_period--label = Simulation{"\u202F"}: période d’inclusion

# EN: Uniform entry over this period.
kernel--composite-win-ratio--param--accrual_period--help = Inclusions uniformes sur cette période.

# EN: Simulation: follow-up after accrual
kernel--composite-win-ratio--param--follow_up_period--label = Simulation{"\u202F"}: suivi après la fin des inclusions

# EN: Every participant is followed to the study's end.
kernel--composite-win-ratio--param--follow_up_period--help = Chaque participant est suivi jusqu’à la fin de l’étude.

# EN: Simulation: loss-to-follow-up hazard
kernel--composite-win-ratio--param--loss_hazard--label = Simulation{"\u202F"}: risque de perte de vue

# EN: Exponential; 0 for none.
kernel--composite-win-ratio--param--loss_hazard--help = Exponentiel{"\u202F"}; 0 pour aucune perte.

# EN: Simulation: standardised shift of a third-layer score (blank: no third layer)
kernel--composite-win-ratio--param--score_shift--label = Simulation{"\u202F"}: décalage standardisé d’un score de troisième niveau (vide{"\u202F"}: pas de troisième niveau)

# EN: A continuous score compared when neither event separates a pair; its treated mean is this many SDs higher. Blank leaves such pairs tied.
kernel--composite-win-ratio--param--score_shift--help = Un score continu comparé lorsque aucun événement ne départage une paire{"\u202F"}; sa moyenne chez les traités est plus élevée de ce nombre d’écarts types. Laissé vide, ces paires restent à égalité.

# EN: Yu & Ganju (from the tie probability)
kernel--composite-win-ratio--param--dispersion--option--yu_ganju--label = Yu et Ganju (d’après la probabilité d’égalité)

# EN: σ² = 4(1 + P_tie)/(3k(1 − k)(1 − P_tie)).
kernel--composite-win-ratio--param--dispersion--option--yu_ganju--help = σ² = 4(1 + P_tie)/(3k(1 − k)(1 − P_tie)).

# EN: Mao et al. (standard rank deviation)
kernel--composite-win-ratio--param--dispersion--option--mao--label = Mao et al. (écart type de rang)

# EN: ζ₀² and w₀ entered.
kernel--composite-win-ratio--param--dispersion--option--mao--help = ζ₀² et w₀ saisis.

# EN: Log win ratio
kernel--composite-win-ratio--param--statistic--option--log_win_ratio--label = Logarithme du rapport des victoires

# EN: PASS 352's z test.
kernel--composite-win-ratio--param--statistic--option--log_win_ratio--help = Le test z de PASS 352.

# EN: Win probability (Noether / Brunner–Munzel)
kernel--composite-win-ratio--param--statistic--option--win_probability--label = Probabilité de victoire (Noether / Brunner–Munzel)

# EN: θ̂ − ½ over its standard error.
kernel--composite-win-ratio--param--statistic--option--win_probability--help = θ̂ − ½ rapporté à son erreur type.

# EN: Two-sided
kernel--composite-win-ratio--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--composite-win-ratio--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--composite-win-ratio--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--composite-win-ratio--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Formula
kernel--composite-win-ratio--param--route--option--formula--label = Formule

# EN: Yu & Ganju or Mao, on the triple entered.
kernel--composite-win-ratio--param--route--option--formula--help = Yu et Ganju ou Mao, sur le triplet saisi.

# EN: Simulation of the hierarchical trial
kernel--composite-win-ratio--param--route--option--simulation--label = Simulation de l’essai hiérarchique

# EN: Death, a non-fatal event, a score; every pair compared as Pocock does.
kernel--composite-win-ratio--param--route--option--simulation--help = Décès, événement non fatal, score{"\u202F"}; chaque paire comparée comme le fait Pocock.

# EN: The win statistic to detect
kernel--composite-win-ratio--group--effect--label = La statistique de victoire à détecter

# EN: Four spellings of one design once the tie probability is set; the rows print all four.
kernel--composite-win-ratio--group--effect--help = Quatre écritures d’un même plan une fois la probabilité d’égalité fixée{"\u202F"}; les lignes les affichent toutes les quatre.

# EN: Win ratio
kernel--composite-win-ratio--group--effect--variant--win_ratio--label = Rapport des victoires

# EN: Pocock 2012; PASS 352.
kernel--composite-win-ratio--group--effect--variant--win_ratio--help = Pocock 2012{"\u202F"}; PASS 352.

# EN: Win odds
kernel--composite-win-ratio--group--effect--variant--win_odds--label = Cote des victoires

# EN: Dong 2020; Brunner 2021.
kernel--composite-win-ratio--group--effect--variant--win_odds--help = Dong 2020{"\u202F"}; Brunner 2021.

# EN: Net benefit
kernel--composite-win-ratio--group--effect--variant--net_benefit--label = Bénéfice net

# EN: Buyse 2010.
kernel--composite-win-ratio--group--effect--variant--net_benefit--help = Buyse 2010.

# EN: Win probability
kernel--composite-win-ratio--group--effect--variant--win_probability--label = Probabilité de victoire

# EN: Evans 2015's DOOR; Brunner's relative effect.
kernel--composite-win-ratio--group--effect--variant--win_probability--help = Le DOOR d’Evans 2015{"\u202F"}; l’effet relatif de Brunner.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--composite-win-ratio--axis--participants_per_arm--label = Participants par bras (bras contrôle si la répartition est inégale)

# EN: No source on disk sizes a win ratio's interval to a width; Yu & Ganju and Mao size the test.
kernel--composite-win-ratio--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’un rapport des victoires d’après sa largeur{"\u202F"}; Yu et Ganju et Mao dimensionnent le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--composite-win-ratio--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The formula takes the triple as given and the drawn trial's follow-up is a parameter; the composite's dependence on the study's length has no closed form to invert.
kernel--composite-win-ratio--target--duration--reason = La formule prend le triplet tel quel et le suivi de l’essai simulé est un paramètre{"\u202F"}; la dépendance du composite à la durée de l’étude n’a pas de forme explicite à inverser.

# EN: at least one participant per arm is required
kernel--composite-win-ratio--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: `{other}` is not one of the routes
kernel--composite-win-ratio--refusal--route = `{ $other }` n’est pas l’une des voies

# EN: the tie probability lies in [0, 1)
kernel--composite-win-ratio--refusal--p_tie = la probabilité d’égalité se situe dans [0, 1)

# EN: a win ratio is positive
kernel--composite-win-ratio--refusal--win_ratio = un rapport des victoires est positif

# EN: the squared standard rank deviation lies in (0, 1]; a continuous score without ties has 1/3
kernel--composite-win-ratio--refusal--rank_deviation_squared = le carré de l’écart type de rang se situe dans (0, 1]{"\u202F"}; un score continu sans égalités a 1/3

# EN: the null win probability lies in (0, ½]; ½ with no ties
kernel--composite-win-ratio--refusal--null_win_probability = la probabilité de victoire sous l’hypothèse nulle se situe dans (0, ½]{"\u202F"}; ½ sans égalités

# EN: `{other}` is not one of the statistics
kernel--composite-win-ratio--refusal--statistic = `{ $other }` n’est pas l’une des statistiques

# EN: must be positive
kernel--composite-win-ratio--refusal--positive = doit être strictement positif

# EN: must be zero or positive
kernel--composite-win-ratio--refusal--non_negative = doit être nul ou positif

# EN: the study needs some length: accrual plus follow-up must be positive
kernel--composite-win-ratio--refusal--follow_up_period = l’étude doit avoir une durée{"\u202F"}: inclusion et suivi réunis doivent être strictement positifs

# EN: {trials} simulated trials of {pairs} treated–control pairs each would compare {work} pairs, beyond the {most} (simulated trials × pairs in a trial) that one evaluation of the simulation may compare; fewer replications, a smaller trial or the formula route stay within it
kernel--composite-win-ratio--refusal--simulated_work = { $trials } essais simulés de { $pairs } paires traité–contrôle chacun compareraient { $work } paires, au-delà des { $most } (essais simulés × paires par essai) qu’une évaluation de la simulation peut comparer{"\u202F"}; moins de réplications, un essai plus petit ou la voie par formule restent dans cette limite

# EN: one evaluation of the simulation compares at most {work} treated–control pairs (simulated trials × pairs in a trial), so each of its {trials} trials compares at most {pairs} pair{pairs||s}, {n} participant{n||s} in the control arm at this allocation; fewer replications, or the formula route, size a larger trial
kernel--composite-win-ratio--limit--simulated_work = une évaluation de la simulation compare au plus { $work } paires traité–contrôle (essais simulés × paires par essai), si bien que chacun de ses { $trials } essais compare au plus { $pairs } { $pairs ->
        [one] paire
       *[other] paires
    }, soit { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle avec cette répartition{"\u202F"}; moins de réplications, ou la voie par formule, permettent de dimensionner un essai plus grand

# EN: Probability a treated–control pair is a win
kernel--composite-win-ratio--derived--p_win = Probabilité qu’une paire traité–contrôle soit une victoire

# EN: Probability a treated–control pair is a win, as the drawn layers give it (simulated)
kernel--composite-win-ratio--derived--layers_p_win = Probabilité qu’une paire traité–contrôle soit une victoire, telle que la donnent les niveaux simulés (simulation)

# EN: Probability a treated–control pair is a loss, as the drawn layers give it (simulated)
kernel--composite-win-ratio--derived--layers_p_loss = Probabilité qu’une paire traité–contrôle soit une défaite, telle que la donnent les niveaux simulés (simulation)

# EN: Probability a treated–control pair is a tie, as the drawn layers give it (simulated)
kernel--composite-win-ratio--derived--layers_p_tie = Probabilité qu’une paire traité–contrôle soit une égalité, telle que la donnent les niveaux simulés (simulation)

# EN: Win ratio the drawn layers give (simulated), in place of the one the formula route takes as entered
kernel--composite-win-ratio--derived--layers_win_ratio = Rapport des victoires que donnent les niveaux simulés (simulation), à la place de celui que la voie par formule prend tel que saisi

# EN: Probability a treated–control pair is a loss
kernel--composite-win-ratio--derived--p_loss = Probabilité qu’une paire traité–contrôle soit une défaite

# EN: N times the null variance of the win probability
kernel--composite-win-ratio--derived--sigma2--win_probability = N fois la variance sous l’hypothèse nulle de la probabilité de victoire

# EN: σ², N times the null variance of the log win ratio
kernel--composite-win-ratio--derived--sigma2--log_win_ratio = σ², N fois la variance sous l’hypothèse nulle du logarithme du rapport des victoires

# EN: Squared standard rank deviation Yu & Ganju's variance implies, (1 − P_tie²)/3
kernel--composite-win-ratio--derived--rank_deviation_implied = Carré de l’écart type de rang qu’implique la variance de Yu et Ganju, (1 − P_tie²)/3

# EN: Participants in all
kernel--composite-win-ratio--derived--participants_total = Participants au total

# EN: Treated–control pairs compared
kernel--composite-win-ratio--derived--pairs = Paires traité–contrôle comparées

# EN: one-sided
kernel--composite-win-ratio--clause--sided--one = unilatéral

# EN: two-sided
kernel--composite-win-ratio--clause--sided--two = bilatéral

# EN:  (Monte Carlo standard error {s})
kernel--composite-win-ratio--clause--mc = {" "}(erreur type de Monte-Carlo { $s })

# EN: the win probability's z test (Noether's formula with ties; Brunner & Munzel)
kernel--composite-win-ratio--clause--statistic--win_probability = le test z de la probabilité de victoire (formule de Noether avec égalités{"\u202F"}; Brunner et Munzel)

# EN: the log win ratio's z test with Mao et al.'s variance (ζ₀² {zeta2}, w₀ {w0})
kernel--composite-win-ratio--clause--statistic--mao = le test z du logarithme du rapport des victoires avec la variance de Mao et al. (ζ₀² { $zeta2 }, w₀ { $w0 })

# EN: the log win ratio's z test with Yu & Ganju's variance (PASS chapter 352)
kernel--composite-win-ratio--clause--statistic--yu_ganju = le test z du logarithme du rapport des victoires avec la variance de Yu et Ganju (PASS, chapitre 352)

# EN: , then a score shifted by {shift} SD
kernel--composite-win-ratio--clause--score_shift = , puis un score décalé de { $shift } écart type

# EN: win-probability
kernel--composite-win-ratio--clause--test--win_probability = de la probabilité de victoire

# EN: log win ratio
kernel--composite-win-ratio--clause--test--log_win_ratio = du logarithme du rapport des victoires

# EN: Showing by pairwise comparison of a prioritised composite that treatment wins with a win ratio of {wr} (win odds {win_odds}, net benefit {net_benefit}, win probability {win_probability}) when {tie} of pairs tie, with {power}% power at a {sided} significance level of {alpha} by {statistic}, requires {arms} (Pocock 2012).
kernel--composite-win-ratio--sentence = Montrer par comparaison par paires d’un composite hiérarchisé que le traitement l’emporte avec un rapport des victoires de { $wr } (cote des victoires { $win_odds }, bénéfice net { $net_benefit }, probabilité de victoire { $win_probability }) lorsque { $tie } des paires sont à égalité, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par { $statistic }, requiert { $arms } (Pocock 2012).

# EN: A two-group trial whose prioritised composite — death (control hazard {hazard_death}, hazard ratio {hr_death}), then a non-fatal event (hazard {hazard_event}, ratio {hr_event}){score_shift} — is compared pair by pair within each pair's shared follow-up, with accrual over {accrual} and {follow_up} of follow-up, requires {arms} for {power}% power{mc} at a {sided} significance level of {alpha} by simulation of the {test} test (Pocock 2012).
kernel--composite-win-ratio--sentence--simulation = Un essai à deux groupes dont le composite hiérarchisé — décès (risque du groupe contrôle { $hazard_death }, rapport des risques { $hr_death }), puis un événement non fatal (risque { $hazard_event }, rapport { $hr_event }){ $score_shift } — est comparé paire par paire sur le suivi commun de chaque paire, avec des inclusions sur { $accrual } et { $follow_up } de suivi, requiert { $arms } pour une puissance de { $power }{"\u202F"}%{ $mc } à un seuil de signification { $sided } de { $alpha } par simulation du test { $test } (Pocock 2012).

# EN: every hazard ratio of the simulation is 1, so both arms are drawn from the same law and a study of any size rejects no more often than at the significance level; enter the hazard ratios worth detecting
kernel--composite-win-ratio--ceiling--same_law = tous les rapports des risques de la simulation valent 1{"\u202F"}: les deux bras sont tirés de la même loi, et une étude de toute taille ne rejette pas plus souvent qu’au niveau du risque de première espèce{"\u202F"}; saisissez les rapports des risques qu’il importe de détecter
