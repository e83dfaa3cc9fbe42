## kernel.epi-propensity-stratified: the nonrandomised comparison of two treatments within propensity-score strata by the weighted Mantel–Haenszel test: its description, schema, refusals, pooled rows and sentence.

# EN: Propensity-score stratified comparison of two proportions (weighted Mantel–Haenszel)
kernel--epi-propensity-stratified--title = Comparaison de deux proportions stratifiée sur le score de propension (Mantel–Haenszel pondéré)

# EN: Sizes a nonrandomised two-treatment study whose binary outcome is compared within propensity-score strata that allocate to treatment in different proportions, by Ruda's weighted Mantel–Haenszel test with a common odds ratio — and prints the size the analysis ignoring the strata would ask for beside it.
kernel--epi-propensity-stratified--summary = Dimensionne une étude non randomisée de deux traitements dont le critère binaire est comparé au sein de strates du score de propension qui répartissent les patients entre les traitements dans des proportions différentes, par le test de Mantel–Haenszel pondéré de Ruda avec un rapport de cotes commun — et indique à côté l’effectif qu’exigerait l’analyse ignorant les strates.

# EN: propensity score | propensity analysis | nonrandomized | non-randomised | observational | medical device | weighted Mantel-Haenszel | WMH | Gart | stratified | Rosenbaum Rubin | epidemiology
kernel--epi-propensity-stratified--synonyms = score de propension | analyse par score de propension | non randomisé | non-randomisé | observationnel | dispositif médical | Mantel-Haenszel pondéré | WMH | Gart | stratifié | Rosenbaum Rubin | épidémiologie

# EN: Number of propensity strata (J)
kernel--epi-propensity-stratified--param--strata--label = Nombre de strates de propension (J)

# EN: How many propensity-score classes the analysis compares within; five quintiles is the usual choice.
kernel--epi-propensity-stratified--param--strata--help = Le nombre de classes du score de propension au sein desquelles l’analyse compare les traitements{"\u202F"}; cinq quintiles sont le choix habituel.

# EN: five quintiles is the usual choice
kernel--epi-propensity-stratified--param--strata--typical = cinq quintiles sont le choix habituel

# EN: Share of the patients in each stratum
kernel--epi-propensity-stratified--param--stratum_fraction--label = Part des patients dans chaque strate

# EN: How the patients are expected to divide between the propensity classes, as relative weights; they are normalised, so five equal entries are five equal strata. Yue suggests equal classes when nothing is known.
kernel--epi-propensity-stratified--param--stratum_fraction--help = La répartition attendue des patients entre les classes de propension, sous forme de poids relatifs{"\u202F"}; ils sont normalisés, si bien que cinq valeurs égales donnent cinq strates égales. Faute d’information, Yue suggère des classes égales.

# EN: Stratum {i}
kernel--epi-propensity-stratified--param--stratum_fraction--element = Strate {"{"}i{"}"}

# EN: Share of each stratum on control
kernel--epi-propensity-stratified--param--control_fraction--label = Part de chaque strate sous traitement contrôle

# EN: The fraction of each stratum's patients who receive the control treatment — the allocation the propensity score describes, which differs from stratum to stratum in a nonrandomised study. A study balanced on its covariates has the same share everywhere.
kernel--epi-propensity-stratified--param--control_fraction--help = La fraction des patients de chaque strate qui reçoivent le traitement contrôle — la répartition que décrit le score de propension, qui varie d’une strate à l’autre dans une étude non randomisée. Une étude équilibrée sur ses covariables a la même part partout.

# EN: Stratum {i}
kernel--epi-propensity-stratified--param--control_fraction--element = Strate {"{"}i{"}"}

# EN: Response probability on control in each stratum
kernel--epi-propensity-stratified--param--p_control--label = Probabilité de réponse sous contrôle dans chaque strate

# EN: The probability of the outcome for a control patient in each propensity class; the treatment's probability follows from the common odds ratio.
kernel--epi-propensity-stratified--param--p_control--help = La probabilité de l’événement pour un patient sous contrôle dans chaque classe de propension{"\u202F"}; celle du traitement s’en déduit par le rapport de cotes commun.

# EN: Stratum {i}
kernel--epi-propensity-stratified--param--p_control--element = Strate {"{"}i{"}"}

# EN: Odds ratio to detect (φ), common to the strata
kernel--epi-propensity-stratified--param--odds_ratio--label = Rapport de cotes à détecter (φ), commun aux strates

# EN: The odds of the outcome on the new treatment against the odds on control, taken the same in every stratum — no interaction of treatment with the propensity score. One is no effect; the search for a detectable effect walks upward from it.
kernel--epi-propensity-stratified--param--odds_ratio--help = La cote de l’événement sous le nouveau traitement rapportée à celle sous contrôle, supposée identique dans chaque strate — sans interaction du traitement avec le score de propension. La valeur 1 correspond à l’absence d’effet{"\u202F"}; la recherche de l’effet détectable part de cette valeur vers le haut.

# EN: an odds ratio below 1.2 needs thousands of patients
kernel--epi-propensity-stratified--param--odds_ratio--typical = un rapport de cotes inférieur à 1,2 exige des milliers de patients

# EN: Weights across the strata
kernel--epi-propensity-stratified--param--weights--label = Pondération des strates

# EN: How the strata's contributions are weighted in the test statistic. The Mantel–Haenszel weights are Ruda's default and his worked example; Gart's weights give Nam's (1998) test.
kernel--epi-propensity-stratified--param--weights--help = La façon dont les contributions des strates sont pondérées dans la statistique de test. Les poids de Mantel–Haenszel sont le choix par défaut de Ruda et ceux de son exemple{"\u202F"}; les poids de Gart donnent le test de Nam (1998).

# EN: Mantel–Haenszel (equal weights)
kernel--epi-propensity-stratified--param--weights--option--mantel_haenszel--label = Mantel–Haenszel (poids égaux)

# EN: Every stratum weighted alike: the ordinary MH test.
kernel--epi-propensity-stratified--param--weights--option--mantel_haenszel--help = Toutes les strates pèsent de même{"\u202F"}: le test de MH ordinaire.

# EN: Gart's weights
kernel--epi-propensity-stratified--param--weights--option--gart--label = Poids de Gart

# EN: Each stratum weighted by 1 − b₁p₁ − b₂p₂, its expected non-response.
kernel--epi-propensity-stratified--param--weights--option--gart--help = Chaque strate est pondérée par 1 − b₁p₁ − b₂p₂, sa non-réponse attendue.

# EN: Sidedness of the equality test
kernel--epi-propensity-stratified--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided, as Ruda's formula is; one-sided looks in the direction of the odds ratio entered.
kernel--epi-propensity-stratified--param--tails--help = Bilatéral, comme la formule de Ruda{"\u202F"}; le test unilatéral regarde dans le sens du rapport de cotes saisi.

# EN: Two-sided
kernel--epi-propensity-stratified--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--epi-propensity-stratified--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--epi-propensity-stratified--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--epi-propensity-stratified--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Patients in all
kernel--epi-propensity-stratified--axis--participants--label = Patients en tout

# EN: The total across both treatments and every stratum; each stratum's share and its split between the treatments are the fractions entered.
kernel--epi-propensity-stratified--axis--participants--help = Le total sur les deux traitements et toutes les strates{"\u202F"}; la part de chaque strate et sa répartition entre les traitements sont les fractions saisies.

# EN: No source on disk sizes a propensity-stratified odds ratio to a confidence-interval width; the method offers the test's power and size.
kernel--epi-propensity-stratified--target--precision--reason = Aucune source disponible ne dimensionne un rapport de cotes stratifié sur le score de propension sur la largeur d’un intervalle de confiance{"\u202F"}; la méthode propose la puissance et l’effectif du test.

# EN: The assurance modifier is not admitted on this method: no source on disk puts a prior on the odds ratio of a matched or a stratified design.
kernel--epi-propensity-stratified--target--assurance--reason = Le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur le rapport de cotes d’un plan apparié ou stratifié.

# EN: This design has no time axis: each subject's exposure is recorded once, so calendar time does not enter the power function.
kernel--epi-propensity-stratified--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: l’exposition de chaque sujet n’est relevée qu’une fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the three per-stratum lists must have one entry per stratum
kernel--epi-propensity-stratified--refusal--strata = les trois listes par strate doivent compter une valeur par strate

# EN: the strata's shares must be non-negative and not all zero
kernel--epi-propensity-stratified--refusal--stratum_fraction = les parts des strates doivent être positives ou nulles, et non toutes nulles

# EN: every stratum must hold some of each arm: a control share strictly between 0 and 1
kernel--epi-propensity-stratified--refusal--control_fraction = chaque strate doit compter des patients des deux bras{"\u202F"}: une part sous contrôle strictement comprise entre 0 et 1

# EN: every response probability must lie strictly between 0 and 1
kernel--epi-propensity-stratified--refusal--p_control = chaque probabilité de réponse doit être strictement comprise entre 0 et 1

# EN: an odds ratio must be positive
kernel--epi-propensity-stratified--refusal--odds_ratio = un rapport de cotes doit être strictement positif

# EN: `{other}` is not one of the weight choices
kernel--epi-propensity-stratified--refusal--weights = `{ $other }` ne fait pas partie des choix de pondération

# EN: a two-arm comparison needs at least two patients
kernel--epi-propensity-stratified--refusal--participants = une comparaison de deux bras exige au moins deux patients

# EN: Response probability on control, the strata pooled (Ruda's Equation 20.11)
kernel--epi-propensity-stratified--derived--p_pooled_control = Probabilité de réponse sous contrôle, strates regroupées (équation 20.11 de Ruda)

# EN: Response probability on treatment, the strata pooled
kernel--epi-propensity-stratified--derived--p_pooled_treatment = Probabilité de réponse sous traitement, strates regroupées

# EN: Odds ratio the pooled rates show, which an unbalanced allocation moves away from the common odds ratio
kernel--epi-propensity-stratified--derived--apparent_odds_ratio = Rapport de cotes que montrent les taux regroupés, qu’une répartition déséquilibrée éloigne du rapport de cotes commun

# EN: Patients the two-proportion test ignoring the strata would ask for at the pooled rates (Equation 20.12) — for comparison, not as an alternative: under an unbalanced allocation that test's level is not held
kernel--epi-propensity-stratified--derived--unstratified_size = Patients qu’exigerait le test de deux proportions ignorant les strates aux taux regroupés (équation 20.12) — à titre de comparaison, non comme alternative{"\u202F"}: sous une répartition déséquilibrée, ce test ne respecte pas son seuil

# EN:  ({r} recruited after dropout inflation)
kernel--epi-propensity-stratified--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--epi-propensity-stratified--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--epi-propensity-stratified--clause--sided--one_sided = unilatéral

# EN: Gart's weights
kernel--epi-propensity-stratified--clause--weights--gart = les poids de Gart

# EN: Mantel–Haenszel weights
kernel--epi-propensity-stratified--clause--weights--mantel_haenszel = les poids de Mantel–Haenszel

# EN:  Ignoring the strata, the pooled response rates show an odds ratio of {odds_ratio} and the ordinary two-proportion test would ask for {size} patient{size||s} — printed for comparison, since under an unbalanced allocation that test does not hold its level.
kernel--epi-propensity-stratified--clause--pooled = {" "}Si l’on ignore les strates, les taux de réponse regroupés montrent un rapport de cotes de { $odds_ratio } et le test ordinaire de deux proportions exigerait { $size } { $size ->
        [one] patient
       *[other] patients
    } — indiqué à titre de comparaison, car sous une répartition déséquilibrée ce test ne respecte pas son seuil.

# EN: A nonrandomised comparison of two treatments analysed within {strata} propensity-score strata requires {n} patient{n||s} in all{recruited} to detect a common odds ratio of {odds_ratio} with {power}% power at a {sided} significance level of {alpha}, by the weighted Mantel–Haenszel test with {weights}, from each stratum's share of the patients, its allocation to control and its control response rate as entered (Ruda, Vodi, Vazu and Zodovazozo 2017, §20.2).{pooled}
kernel--epi-propensity-stratified--sentence = Une comparaison non randomisée de deux traitements analysée au sein de { $strata } strates du score de propension exige { $n } { $n ->
        [one] patient
       *[other] patients
    } en tout{ $recruited } pour détecter un rapport de cotes commun de { $odds_ratio } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test de Mantel–Haenszel pondéré avec { $weights }, à partir de la part des patients de chaque strate, de sa répartition sous contrôle et de son taux de réponse sous contrôle tels que saisis (Ruda, Vodi, Vazu et Zodovazozo 2017, §20.2).{ $pooled }
