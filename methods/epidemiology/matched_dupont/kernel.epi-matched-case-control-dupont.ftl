## kernel.epi-matched-case-control-dupont: the matched case-control design with M controls a case by Dupont's conditional test of correlated proportions: its description, schema, refusals, derived rows and sentence.

# EN: Matched case-control study with M controls a case (Dupont's method)
kernel--epi-matched-case-control-dupont--title = Étude cas-témoins appariée à M témoins par cas (méthode de Dupont)

# EN: Sizes a matched case-control study — each case with M matched controls — to detect the odds ratio of a binary exposure by the conditional test of two correlated proportions (McNemar's test generalised to M controls), from the exposure probability among sampled controls and the within-set correlation of exposure (Dupont 1988).
kernel--epi-matched-case-control-dupont--summary = Dimensionne une étude cas-témoins appariée — chaque cas avec M témoins appariés — pour détecter le rapport de cotes d’une exposition binaire par le test conditionnel de deux proportions corrélées (test de McNemar généralisé à M témoins), à partir de la probabilité d’exposition des témoins échantillonnés et de la corrélation de l’exposition au sein d’un groupe apparié (Dupont 1988).

# EN: matched case-control | case-control | Dupont | correlated proportions | McNemar | M:1 matching | controls per case | Breslow-Day conditional test | retrospective study | epidemiology | odds ratio
kernel--epi-matched-case-control-dupont--synonyms = cas-témoins apparié | cas-témoins | Dupont | proportions corrélées | McNemar | appariement M:1 | témoins par cas | test conditionnel de Breslow-Day | étude rétrospective | épidémiologie | rapport de cotes

# EN: Odds ratio to detect (ψ)
kernel--epi-matched-case-control-dupont--param--odds_ratio--label = Rapport de cotes à détecter (ψ)

# EN: The odds ratio of the outcome for exposed against unexposed subjects with the same values of the matching variables — the *conditional* odds ratio, which for a matched pair is the ratio of the two discordant probabilities p₁₀/p₀₁ and is what the conditional analysis estimates. It is not the marginal (p₁/q₁)/(p₀/q₀) of the sampled cases and controls, which is a little closer to one. One is no association.
kernel--epi-matched-case-control-dupont--param--odds_ratio--help = Le rapport de cotes de la maladie entre sujets exposés et non exposés ayant les mêmes valeurs des variables d’appariement — le rapport de cotes *conditionnel*, qui pour une paire appariée est le rapport des deux probabilités discordantes p₁₀/p₀₁ et que l’analyse conditionnelle estime. Ce n’est pas le rapport marginal (p₁/q₁)/(p₀/q₀) des cas et des témoins échantillonnés, un peu plus proche de 1. La valeur 1 correspond à l’absence d’association.

# EN: an odds ratio below 1.2 needs thousands of cases
kernel--epi-matched-case-control-dupont--param--odds_ratio--typical = un rapport de cotes inférieur à 1,2 exige des milliers de cas

# EN: Probability that a sampled control was exposed (p₀)
kernel--epi-matched-case-control-dupont--param--exposure_control--label = Probabilité qu’un témoin échantillonné ait été exposé (p₀)

# EN: The exposure probability among the matched controls, not in the general population: the controls are matched to the cases, so they are not a random sample. When the matching variables have little to do with the exposure, the population's baseline exposure serves.
kernel--epi-matched-case-control-dupont--param--exposure_control--help = La probabilité d’exposition parmi les témoins appariés, et non dans la population générale{"\u202F"}: les témoins sont appariés aux cas et ne forment donc pas un échantillon aléatoire. Lorsque les variables d’appariement sont peu liées à l’exposition, l’exposition de base de la population convient.

# EN: Correlation of exposure within a matched set (φ)
kernel--epi-matched-case-control-dupont--param--correlation--label = Corrélation de l’exposition au sein d’un groupe apparié (φ)

# EN: How alike a case's and its matched control's exposures are, as a correlation of the two indicators; the matching induces it. Dupont suggests 0.2 when nothing is known rather than zero. A previous matched 2×2 table gives it as √(χ²/N). Bounded by the requirement that every combination of exposures stay possible.
kernel--epi-matched-case-control-dupont--param--correlation--help = La ressemblance entre l’exposition d’un cas et celle de son témoin apparié, sous forme de corrélation des deux indicatrices{"\u202F"}; l’appariement l’induit. Faute d’information, Dupont suggère 0,2 plutôt que zéro. Un tableau 2×2 apparié antérieur la donne par √(χ²/N). Elle est bornée par la condition que toute combinaison d’expositions reste possible.

# EN: a correlation above 0.5 is unusual
kernel--epi-matched-case-control-dupont--param--correlation--typical = une corrélation supérieure à 0,5 est inhabituelle

# EN: Controls matched to each case (M)
kernel--epi-matched-case-control-dupont--param--controls_per_case--label = Témoins appariés à chaque cas (M)

# EN: How many controls each case is matched to. The number of cases required falls steeply to about four or five controls a case and barely after that.
kernel--epi-matched-case-control-dupont--param--controls_per_case--help = Le nombre de témoins appariés à chaque cas. Le nombre de cas nécessaire diminue fortement jusqu’à environ quatre ou cinq témoins par cas, puis à peine au-delà.

# EN: beyond five controls a case the cases barely fall
kernel--epi-matched-case-control-dupont--param--controls_per_case--typical = au-delà de cinq témoins par cas, le nombre de cas ne baisse presque plus

# EN: Sidedness of the equality test
kernel--epi-matched-case-control-dupont--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided, as Dupont's formula and PASS's chapter are; one-sided looks in the direction of the odds ratio entered.
kernel--epi-matched-case-control-dupont--param--tails--help = Bilatéral, comme la formule de Dupont et le chapitre de PASS{"\u202F"}; le test unilatéral regarde dans le sens du rapport de cotes saisi.

# EN: Two-sided
kernel--epi-matched-case-control-dupont--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--epi-matched-case-control-dupont--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--epi-matched-case-control-dupont--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--epi-matched-case-control-dupont--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Cases
kernel--epi-matched-case-control-dupont--axis--cases--label = Cas

# EN: The number of cases, each with its M matched controls; the subjects in all, N(1 + M), are on the table.
kernel--epi-matched-case-control-dupont--axis--cases--help = Le nombre de cas, chacun avec ses M témoins appariés{"\u202F"}; le nombre total de sujets, N(1 + M), figure dans le tableau.

# EN: No source on disk sizes the odds ratio of a matched case-control study to a confidence-interval width; the method offers the test's power and size.
kernel--epi-matched-case-control-dupont--target--precision--reason = Aucune source disponible ne dimensionne le rapport de cotes d’une étude cas-témoins appariée sur la largeur d’un intervalle de confiance{"\u202F"}; la méthode propose la puissance et l’effectif du test.

# EN: The assurance modifier is not admitted on this method: no source on disk puts a prior on the odds ratio of a matched or a stratified design.
kernel--epi-matched-case-control-dupont--target--assurance--reason = Le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur le rapport de cotes d’un plan apparié ou stratifié.

# EN: This design has no time axis: each subject's exposure is recorded once, so calendar time does not enter the power function.
kernel--epi-matched-case-control-dupont--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: l’exposition de chaque sujet n’est relevée qu’une fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: an odds ratio must be positive
kernel--epi-matched-case-control-dupont--refusal--odds_ratio = un rapport de cotes doit être strictement positif

# EN: the controls' exposure probability must lie strictly between 0 and 1
kernel--epi-matched-case-control-dupont--refusal--exposure_control = la probabilité d’exposition des témoins doit être strictement comprise entre 0 et 1

# EN: the within-set correlation of exposure must lie in [−1, 1)
kernel--epi-matched-case-control-dupont--refusal--correlation = la corrélation de l’exposition au sein d’un groupe doit être comprise dans [−1, 1[

# EN: between one and {max} control{max||s} a case
kernel--epi-matched-case-control-dupont--refusal--controls_per_case = entre un et { $max } { $max ->
        [one] témoin
       *[other] témoins
    } par cas

# EN: at a control exposure of {exposure} and an odds ratio of {odds_ratio}, a correlation of {correlation} leaves a pair's cell probabilities at or below zero; the correlation must be small enough for every combination of exposures to be possible
kernel--epi-matched-case-control-dupont--refusal--correlation--cells = avec une exposition des témoins de { $exposure } et un rapport de cotes de { $odds_ratio }, une corrélation de { $correlation } rend nulle ou négative la probabilité d’une case de la paire{"\u202F"}; la corrélation doit être assez faible pour que toute combinaison d’expositions reste possible

# EN: at least one case is needed
kernel--epi-matched-case-control-dupont--refusal--cases = il faut au moins un cas

# EN: Probability that a case was exposed (p₁), implied by the odds ratio
kernel--epi-matched-case-control-dupont--derived--exposure_case = Probabilité qu’un cas ait été exposé (p₁), impliquée par le rapport de cotes

# EN: Marginal odds ratio of exposure, (p₁/q₁)/(p₀/q₀)
kernel--epi-matched-case-control-dupont--derived--marginal_odds_ratio = Rapport de cotes marginal de l’exposition, (p₁/q₁)/(p₀/q₀)

# EN: Probability that a set is informative — neither none nor all of its members exposed
kernel--epi-matched-case-control-dupont--derived--informative_sets = Probabilité qu’un groupe soit informatif — ni aucun ni tous ses membres exposés

# EN: Subjects in all, N (1 + M)
kernel--epi-matched-case-control-dupont--derived--total_subjects = Sujets en tout, N (1 + M)

# EN:  ({r} recruited after dropout inflation)
kernel--epi-matched-case-control-dupont--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--epi-matched-case-control-dupont--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--epi-matched-case-control-dupont--clause--sided--one_sided = unilatéral

# EN: , so that {exposure} of the cases are expected to be exposed
kernel--epi-matched-case-control-dupont--clause--exposure_case = , si bien qu’une part { $exposure } des cas devrait être exposée

# EN: A matched case-control study of {cases} case{cases||s}{recruited}, each matched to {controls} control{plural} — {subjects} subject{subjects||s} in all — is required to detect a conditional odds ratio of {odds_ratio} for the exposure, with {power}% power at a {sided} significance level of {alpha}, by the conditional test of two correlated proportions (McNemar's test generalised to several controls a case), assuming that {exposure} of sampled controls are exposed{p1} and a correlation of exposure within a matched set of {correlation} (Dupont 1988).
kernel--epi-matched-case-control-dupont--sentence = Une étude cas-témoins appariée de { $cases } cas{ $recruited }, chacun apparié à { $controls } témoin{ $plural } — { $subjects } { $subjects ->
        [one] sujet
       *[other] sujets
    } en tout — est nécessaire pour détecter un rapport de cotes conditionnel de { $odds_ratio } pour l’exposition, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test conditionnel de deux proportions corrélées (test de McNemar généralisé à plusieurs témoins par cas), en supposant qu’une part { $exposure } des témoins échantillonnés est exposée{ $p1 } et une corrélation de l’exposition au sein d’un groupe apparié de { $correlation } (Dupont 1988).
