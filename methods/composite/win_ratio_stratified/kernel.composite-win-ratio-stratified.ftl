## kernel.composite-win-ratio-stratified: the weighted stratified win ratio by Yu & Ganju's variance across strata: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Stratified win ratio on a prioritised composite (Dong et al.)
kernel--composite-win-ratio-stratified--title = Rapport des victoires stratifié sur un critère composite hiérarchisé (Dong et al.)

# EN: Sizes a two-group stratified trial analysed by the weighted stratified win ratio — each stratum's pairs compared on their own, the ratios combined with fixed weights — by Yu & Ganju's variance carried across strata as PASS 353 does, the strata's sizes shares of the total.
kernel--composite-win-ratio-stratified--summary = Dimensionne un essai stratifié à deux groupes analysé par le rapport des victoires stratifié pondéré — les paires de chaque strate comparées entre elles, les rapports combinés avec des poids fixes — par la variance de Yu et Ganju reportée sur les strates comme le fait PASS 353, la taille des strates étant une part du total.

# EN: stratified win ratio | win ratio | strata | Dong | Pocock
kernel--composite-win-ratio-stratified--synonyms = rapport des victoires stratifié | rapport des victoires | win ratio | strates | Dong | Pocock

# EN: Strata
kernel--composite-win-ratio-stratified--param--strata--label = Strates

# EN: How many strata the pairs are compared within.
kernel--composite-win-ratio-stratified--param--strata--help = Le nombre de strates au sein desquelles les paires sont comparées.

# EN: Win ratio (or win probability) in each stratum
kernel--composite-win-ratio-stratified--param--stratum_effect--label = Rapport des victoires (ou probabilité de victoire) dans chaque strate

# EN: Under the alternative; the spelling below says which.
kernel--composite-win-ratio-stratified--param--stratum_effect--help = Sous l’hypothèse alternative{"\u202F"}; l’écriture choisie ci-dessous précise laquelle.

# EN: Weight of each stratum
kernel--composite-win-ratio-stratified--param--stratum_weight--label = Poids de chaque strate

# EN: Fixed weights the stratified ratio combines with; all ones weights the strata equally.
kernel--composite-win-ratio-stratified--param--stratum_weight--help = Les poids fixes avec lesquels le rapport stratifié combine les strates{"\u202F"}; des 1 partout pondèrent les strates à égalité.

# EN: Relative size of each stratum
kernel--composite-win-ratio-stratified--param--stratum_share--label = Taille relative de chaque strate

# EN: Shares of the total, normalised; all ones is equal strata.
kernel--composite-win-ratio-stratified--param--stratum_share--help = Parts du total, normalisées{"\u202F"}; des 1 partout donnent des strates égales.

# EN: How the strata's effects are entered
kernel--composite-win-ratio-stratified--param--stratum_spelling--label = Mode de saisie des effets des strates

# EN: As win ratios, or as the probability of a win (the loss being what the tie probability leaves).
kernel--composite-win-ratio-stratified--param--stratum_spelling--help = Sous forme de rapports des victoires, ou de probabilités de victoire (la défaite étant ce que laisse la probabilité d’égalité).

# EN: Probability of a tie, common to the strata
kernel--composite-win-ratio-stratified--param--p_tie--label = Probabilité d’égalité, commune aux strates

# EN: The share of pairs no layer decides.
kernel--composite-win-ratio-stratified--param--p_tie--help = La part des paires qu’aucun niveau ne départage.

# EN: Share of each stratum allocated to treatment (k)
kernel--composite-win-ratio-stratified--param--treated_share--label = Part de chaque strate attribuée au traitement (k)

# EN: PASS's Percent in Group 1, as a proportion; ½ for equal arms.
kernel--composite-win-ratio-stratified--param--treated_share--help = Le «{"\u202F"}Percent in Group 1{"\u202F"}» de PASS, en proportion{"\u202F"}; ½ pour des bras égaux.

# EN: Sidedness of the test
kernel--composite-win-ratio-stratified--param--tails--label = Latéralité du test

# EN: Two-sided tests WR ≠ 1; one-sided WR > 1.
kernel--composite-win-ratio-stratified--param--tails--help = Le test bilatéral éprouve WR ≠ 1{"\u202F"}; le test unilatéral WR > 1.

# EN: Stratum {i}
kernel--composite-win-ratio-stratified--param--stratum_effect--element = Strate {"{"}i{"}"}

# EN: Stratum {i}
kernel--composite-win-ratio-stratified--param--stratum_weight--element = Strate {"{"}i{"}"}

# EN: Stratum {i}
kernel--composite-win-ratio-stratified--param--stratum_share--element = Strate {"{"}i{"}"}

# EN: Win ratios
kernel--composite-win-ratio-stratified--param--stratum_spelling--option--win_ratio--label = Rapports des victoires

# EN: PASS's Win Ratio input type.
kernel--composite-win-ratio-stratified--param--stratum_spelling--option--win_ratio--help = Le type de saisie «{"\u202F"}Win Ratio{"\u202F"}» de PASS.

# EN: Probabilities of a win
kernel--composite-win-ratio-stratified--param--stratum_spelling--option--p_win--label = Probabilités de victoire

# EN: PASS's Probability of a Win input type.
kernel--composite-win-ratio-stratified--param--stratum_spelling--option--p_win--help = Le type de saisie «{"\u202F"}Probability of a Win{"\u202F"}» de PASS.

# EN: Two-sided
kernel--composite-win-ratio-stratified--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--composite-win-ratio-stratified--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--composite-win-ratio-stratified--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--composite-win-ratio-stratified--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Participants in all (across strata and arms)
kernel--composite-win-ratio-stratified--axis--participants--label = Participants au total (toutes strates et tous bras confondus)

# EN: The effect is one win ratio per stratum; scale the vector to find the smallest pattern the design detects.
kernel--composite-win-ratio-stratified--target--detectable_effect--reason = L’effet est un rapport des victoires par strate{"\u202F"}; multipliez le vecteur par un facteur pour trouver le plus petit profil que le plan détecte.

# EN: No source on disk sizes a stratified win ratio's interval to a width.
kernel--composite-win-ratio-stratified--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’un rapport des victoires stratifié d’après sa largeur.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--composite-win-ratio-stratified--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The triple is taken as given; the composite's dependence on the study's length has no closed form to invert.
kernel--composite-win-ratio-stratified--target--duration--reason = Le triplet est pris tel quel{"\u202F"}; la dépendance du composite à la durée de l’étude n’a pas de forme explicite à inverser.

# EN: the tie probability lies in [0, 1)
kernel--composite-win-ratio-stratified--refusal--p_tie = la probabilité d’égalité se situe dans [0, 1)

# EN: the treated share lies strictly between 0 and 1
kernel--composite-win-ratio-stratified--refusal--treated_share = la part attribuée au traitement se situe strictement entre 0 et 1

# EN: every stratum needs an effect, a weight and a share
kernel--composite-win-ratio-stratified--refusal--strata = chaque strate requiert un effet, un poids et une part

# EN: stratum {stratum}: win {win} and loss {loss} are not probabilities with a tie probability of {tie}
kernel--composite-win-ratio-stratified--refusal--stratum_effect = strate { $stratum }{"\u202F"}: une victoire de { $win } et une défaite de { $loss } ne sont pas des probabilités avec une probabilité d’égalité de { $tie }

# EN: every stratum's value must be positive
kernel--composite-win-ratio-stratified--refusal--positive = la valeur de chaque strate doit être strictement positive

# EN: at least two participants are required
kernel--composite-win-ratio-stratified--refusal--participants = il faut au moins deux participants

# EN: Win ratio in stratum {stratum}
kernel--composite-win-ratio-stratified--derived--win_ratio_stratum = Rapport des victoires dans la strate { $stratum }

# EN: Weighted stratified win ratio
kernel--composite-win-ratio-stratified--derived--win_ratio_combined = Rapport des victoires stratifié pondéré

# EN: Variance of the log stratified win ratio at this size
kernel--composite-win-ratio-stratified--derived--variance_log_win_ratio = Variance du logarithme du rapport des victoires stratifié à cette taille

# EN: Participants in stratum {stratum}
kernel--composite-win-ratio-stratified--derived--stratum_size = Participants dans la strate { $stratum }

# EN: Participants on treatment in all
kernel--composite-win-ratio-stratified--derived--participants_treated = Participants traités au total

# EN:  ({r} recruited after dropout inflation)
kernel--composite-win-ratio-stratified--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: one-sided
kernel--composite-win-ratio-stratified--clause--sided--one = unilatéral

# EN: two-sided
kernel--composite-win-ratio-stratified--clause--sided--two = bilatéral

# EN: A stratified two-group trial with {strata} {strata|stratum|strata}, each stratum's pairs compared on a prioritised composite and the win ratios combined with fixed weights, requires {n} participant{n||s} in all{recruited} ({treated} on treatment) to show a weighted stratified win ratio of {wr} when {tie} of pairs tie, with {power}% power at a {sided} significance level of {alpha} by the log win ratio's z test with Yu & Ganju's variance carried across strata (Dong et al. 2018; PASS chapter 353).
kernel--composite-win-ratio-stratified--sentence = Un essai stratifié à deux groupes comptant { $strata } { $strata ->
        [one] strate
       *[other] strates
    }, les paires de chaque strate comparées sur un composite hiérarchisé et les rapports des victoires combinés avec des poids fixes, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } ({ $treated } traités) pour montrer un rapport des victoires stratifié pondéré de { $wr } lorsque { $tie } des paires sont à égalité, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par le test z du logarithme du rapport des victoires avec la variance de Yu et Ganju reportée sur les strates (Dong et al. 2018{"\u202F"}; PASS, chapitre 353).

# EN: the strata's wins and losses balance, a weighted win ratio of 1, so a study of any size rejects no more often than at the significance level; enter the win ratios worth detecting
kernel--composite-win-ratio-stratified--ceiling--balanced = les victoires et les défaites des strates s’équilibrent, soit un win ratio pondéré de 1{"\u202F"}: une étude de toute taille ne rejette pas plus souvent qu’au niveau du risque de première espèce{"\u202F"}; saisissez les win ratios qu’il importe de détecter
