## kernel.proportions-cmh-stratified: a two-arm binary trial analysed across strata by the Cochran–Mantel–Haenszel test: its description, schema, refusals, derived values, clauses and sentences.

# EN: Cochran–Mantel–Haenszel test across strata
kernel--proportions-cmh-stratified--title = Test de Cochran–Mantel–Haenszel sur plusieurs strates

# EN: Sizes a two-arm binary trial whose analysis adjusts for centre or another stratification factor, from the response rates assumed in each stratum and the share of the trial each holds. Reduces to the pooled comparison of two proportions when the strata agree.
kernel--proportions-cmh-stratified--summary = Dimensionne un essai à deux bras à critère binaire dont l’analyse est ajustée sur le centre ou sur un autre facteur de stratification, à partir des taux de réponse supposés dans chaque strate et de la part de l’essai que chacune représente. Se ramène à la comparaison poolée de deux proportions lorsque les strates concordent.

# EN: Cochran-Mantel-Haenszel | CMH | stratified | multicentre | multicenter | centre effect | stratified randomisation | adjusted analysis | 2x2 tables
kernel--proportions-cmh-stratified--synonyms = Cochran-Mantel-Haenszel | CMH | stratifié | multicentrique | essai multicentrique | effet centre | randomisation stratifiée | analyse ajustée | tableaux 2x2

# EN: Number of strata
kernel--proportions-cmh-stratified--param--strata--label = Nombre de strates

# EN: How many centres, or levels of the stratification factor, the analysis will adjust for.
kernel--proportions-cmh-stratified--param--strata--help = Le nombre de centres, ou de niveaux du facteur de stratification, sur lesquels l’analyse sera ajustée.

# EN: more than about 20 strata rarely helps
kernel--proportions-cmh-stratified--param--strata--typical = au-delà d’une vingtaine de strates, le gain est rarement utile

# EN: Relative share of the trial in each stratum
kernel--proportions-cmh-stratified--param--stratum_fraction--label = Part relative de l’essai dans chaque strate

# EN: How the participants are expected to divide between the strata, as relative weights. They are normalised, so they need not sum to anything in particular: 1, 1, 1, 1 means four equal strata, and so does 0.25, 0.25, 0.25, 0.25. The weights are not neutral — the stratified effect depends on them, not only on their ratios to each other — so a stratum expected to recruit twice as fast should carry twice the weight.
kernel--proportions-cmh-stratified--param--stratum_fraction--help = La répartition attendue des participants entre les strates, sous forme de poids relatifs. Ils sont normalisés et n’ont donc pas à avoir de somme particulière{"\u202F"}: 1, 1, 1, 1 désigne quatre strates égales, tout comme 0,25, 0,25, 0,25, 0,25. Les poids ne sont pas neutres — l’effet stratifié en dépend — si bien qu’une strate qui doit recruter deux fois plus vite doit peser deux fois plus.

# EN: Stratum {i}
kernel--proportions-cmh-stratified--param--stratum_fraction--element = Strate {"{"}i{"}"}

# EN: Standardised stratified effect (δ)
kernel--proportions-cmh-stratified--param--cmh_delta--label = Effet stratifié standardisé (δ)

# EN: Ruda's Equation 6.4: the stratum-weighted treatment effect divided by its standard error at one participant. The trial needs (z + z)² / δ² participants in total. Enter the per-stratum rates instead and this is computed for you.
kernel--proportions-cmh-stratified--param--cmh_delta--help = L’équation 6.4 de Ruda{"\u202F"}: l’effet du traitement pondéré par strate divisé par son erreur type pour un participant. L’essai requiert (z + z)² / δ² participants au total. En saisissant plutôt les taux par strate, cette valeur est calculée pour vous.

# EN: Response rate on treatment, in each stratum
kernel--proportions-cmh-stratified--param--p_treatment--label = Taux de réponse sous traitement, dans chaque strate

# EN: The probability of the outcome for a treated participant in each stratum — a conditional rate within the stratum, not a share of the whole trial.
kernel--proportions-cmh-stratified--param--p_treatment--help = La probabilité de l’événement pour un participant traité dans chaque strate — un taux conditionnel à la strate, non une part de l’ensemble de l’essai.

# EN: Stratum {i}
kernel--proportions-cmh-stratified--param--p_treatment--element = Strate {"{"}i{"}"}

# EN: Response rate on control, in each stratum
kernel--proportions-cmh-stratified--param--p_control--label = Taux de réponse sous contrôle, dans chaque strate

# EN: The probability of the outcome for a control participant in each stratum, in the same stratum order.
kernel--proportions-cmh-stratified--param--p_control--help = La probabilité de l’événement pour un participant du groupe contrôle dans chaque strate, dans le même ordre des strates.

# EN: Stratum {i}
kernel--proportions-cmh-stratified--param--p_control--element = Strate {"{"}i{"}"}

# EN: Test and its power
kernel--proportions-cmh-stratified--param--test_form--label = Test et calcul de sa puissance

# EN: Which form of the Cochran–Mantel–Haenszel test the trial is sized for. Cochran's statistic, the default, takes the variance under the null for the significance quantile and under the alternative for the power, as Woolson, Bean and Rojas and Nam do and PASS prints; Nam's continuity correction of one half asks for more, and is the form Nam recommends to hold the level. Ruda's Equation 6.4 uses the null variance in both, through the single number δ. The two Cochran forms need the rates in each stratum.
kernel--proportions-cmh-stratified--param--test_form--help = La forme du test de Cochran–Mantel–Haenszel pour laquelle l’essai est dimensionné. La statistique de Cochran, par défaut, prend la variance sous l’hypothèse nulle pour le quantile de signification et sous l’alternative pour la puissance, comme Woolson, Bean et Rojas et Nam, et comme l’imprime PASS{"\u202F"}; la correction de continuité d’un demi de Nam demande davantage de participants et c’est la forme que Nam recommande pour respecter le seuil. L’équation 6.4 de Ruda utilise la variance sous l’hypothèse nulle dans les deux, au travers du seul nombre δ. Les deux formes de Cochran nécessitent les taux de chaque strate.

# EN: Cochran's statistic
kernel--proportions-cmh-stratified--param--test_form--option--cochran--label = Statistique de Cochran

# EN: The default; Woolson, Bean and Rojas (1986), Nam (1992), PASS 225.
kernel--proportions-cmh-stratified--param--test_form--option--cochran--help = Le choix par défaut{"\u202F"}; Woolson, Bean et Rojas (1986), Nam (1992), PASS 225.

# EN: Cochran's statistic, continuity-corrected
kernel--proportions-cmh-stratified--param--test_form--option--cochran_corrected--label = Statistique de Cochran, avec correction de continuité

# EN: Nam's (1992) correction of one half; PASS 225's corrected test.
kernel--proportions-cmh-stratified--param--test_form--option--cochran_corrected--help = La correction d’un demi de Nam (1992){"\u202F"}; le test corrigé de PASS 225.

# EN: Ruda's Equation 6.4
kernel--proportions-cmh-stratified--param--test_form--option--ruda--label = Équation 6.4 de Ruda

# EN: The null variance in both quantiles; sizes from δ alone.
kernel--proportions-cmh-stratified--param--test_form--option--ruda--help = La variance sous l’hypothèse nulle dans les deux quantiles{"\u202F"}; dimensionne à partir de δ seul.

# EN: Sidedness of the equality test
kernel--proportions-cmh-stratified--param--tails--label = Latéralité du test d’égalité

# EN: The Cochran–Mantel–Haenszel statistic is a chi-square on one degree of freedom, which is the two-sided test; Ruda writes it that way. The one-sided form is the equivalent normal deviate.
kernel--proportions-cmh-stratified--param--tails--help = La statistique de Cochran–Mantel–Haenszel est un khi-deux à un degré de liberté, c’est-à-dire le test bilatéral{"\u202F"}; c’est ainsi que l’écrit Ruda. La forme unilatérale est l’écart normal équivalent.

# EN: Two-sided
kernel--proportions-cmh-stratified--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-cmh-stratified--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-cmh-stratified--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-cmh-stratified--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-cmh-stratified--group--effect--label = Taille de l’effet

# EN: The treatment effect across strata: each stratum's share of the trial and the two response rates in it, or the single standardised quantity they reduce to.
kernel--proportions-cmh-stratified--group--effect--help = L’effet du traitement sur l’ensemble des strates{"\u202F"}: la part de l’essai de chaque strate et ses deux taux de réponse, ou la seule quantité standardisée à laquelle ils se ramènent.

# EN: Standardised stratified effect
kernel--proportions-cmh-stratified--group--effect--variant--delta--label = Effet stratifié standardisé

# EN: Ruda's δ, the one number the power depends on.
kernel--proportions-cmh-stratified--group--effect--variant--delta--help = Le δ de Ruda, le seul nombre dont dépend la puissance.

# EN: Response rate in each stratum
kernel--proportions-cmh-stratified--group--effect--variant--rates--label = Taux de réponse dans chaque strate

# EN: The two arms' rates per stratum and the share of the trial each stratum holds; δ is computed from them.
kernel--proportions-cmh-stratified--group--effect--variant--rates--help = Les taux des deux bras par strate et la part de l’essai de chaque strate{"\u202F"}; δ en est calculé.

# EN: Participants in total, across all strata and both arms
kernel--proportions-cmh-stratified--axis--participants_total--label = Participants au total, toutes strates et deux bras confondus

# EN: Cochran's statistic is sized from the response rates in each stratum, and no single effect stands for them: solve for the size or the power from the rates, or choose Ruda's Equation 6.4, whose single δ the detectable effect can solve for
kernel--proportions-cmh-stratified--target--detectable_effect--reason = la statistique de Cochran se dimensionne à partir des taux de réponse de chaque strate, et aucun effet unique ne les résume{"\u202F"}: calculez l’effectif ou la puissance à partir des taux, ou choisissez l’équation 6.4 de Ruda, dont l’unique δ peut être recherché comme effet détectable

# EN: A confidence interval for a stratified effect is an interval for a common odds ratio or risk difference, neither of which is the quantity this test standardises, so the precision target does not apply to it.
kernel--proportions-cmh-stratified--target--precision--reason = L’intervalle de confiance d’un effet stratifié porte sur un rapport de cotes commun ou sur une différence de risques commune, dont aucun n’est la quantité que standardise ce test{"\u202F"}: l’objectif de précision ne s’y applique donc pas.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-cmh-stratified--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--proportions-cmh-stratified--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a two-arm trial needs at least two participants
kernel--proportions-cmh-stratified--refusal--participants = un essai à deux bras requiert au moins deux participants

# EN: `{other}` is not one of the test forms
kernel--proportions-cmh-stratified--refusal--test_form = `{ $other }` n’est pas l’une des formes de test

# EN: the test form is Cochran's statistic, which is computed from the response rates in each stratum, not from δ alone: enter the rates in each stratum, or choose Ruda's Equation 6.4, which sizes the trial from δ
kernel--proportions-cmh-stratified--refusal--test_form--rates = la forme du test est la statistique de Cochran, qui se calcule à partir des taux de réponse de chaque strate, non de δ seul{"\u202F"}: saisissez les taux de chaque strate, ou choisissez l’équation 6.4 de Ruda, qui dimensionne l’essai à partir de δ


# EN: Participants on treatment, across all strata
kernel--proportions-cmh-stratified--derived--participants_treatment = Participants sous traitement, toutes strates confondues

# EN: Participants on control, across all strata
kernel--proportions-cmh-stratified--derived--participants_control = Participants sous contrôle, toutes strates confondues

# EN: Participants in the smallest stratum
kernel--proportions-cmh-stratified--derived--participants_smallest_stratum = Participants dans la plus petite strate

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-cmh-stratified--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--proportions-cmh-stratified--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-cmh-stratified--clause--one_sided = unilatéral

# EN: , continuity-corrected,
kernel--proportions-cmh-stratified--clause--continuity_corrected = , avec correction de continuité,

# EN: A two-arm trial stratified into {strata} group{strata||s} requires {n} participant{n||s} in total{recruited} for the Cochran–Mantel–Haenszel test of the binary outcome to have {power}% power at a {sided} significance level of {alpha}, the stratum-weighted effect being a standardised {delta} — negative when the treatment lowers the rate — at one participant (Ruda, Vodi, Vazu and Zodovazozo, §6.3, Equation 6.4).
kernel--proportions-cmh-stratified--sentence = Un essai à deux bras stratifié en { $strata } { $strata ->
        [one] groupe
       *[other] groupes
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } pour que le test de Cochran–Mantel–Haenszel du critère binaire ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, l’effet pondéré par strate valant, standardisé pour un participant, { $delta } — négatif lorsque le traitement abaisse le taux (Ruda, Vodi, Vazu et Zodovazozo, §6.3, équation 6.4).

# EN: A two-arm trial stratified into {strata} group{strata||s} requires {n} participant{n||s} in total{recruited} for Cochran's test of the binary outcome across the strata{corrected} to have {power}% power at a {sided} significance level of {alpha}, from the rates assumed in each stratum (Woolson, Bean and Rojas 1986; Nam 1992).
kernel--proportions-cmh-stratified--sentence--cochran = Un essai à deux bras stratifié en { $strata } { $strata ->
        [one] groupe
       *[other] groupes
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } pour que le test de Cochran du critère binaire sur l’ensemble des strates{ $corrected } ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, à partir des taux supposés dans chaque strate (Woolson, Bean et Rojas 1986{"\u202F"}; Nam 1992).
