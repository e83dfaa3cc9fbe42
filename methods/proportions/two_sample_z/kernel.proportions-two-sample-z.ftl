## kernel.proportions-two-sample-z: two proportions compared as a risk difference by the normal approximation: its description, schema, refusals, derived rows, clauses and sentences.

# EN: Two proportions, risk difference (z-test / chi-square)
kernel--proportions-two-sample-z--title = Deux proportions, différence de risques (test z / khi-deux)

# EN: Compares the response rates of two parallel groups as a difference, by the normal approximation — the chi-square test with a pooled null variance, or the unpooled z-test — with or without Yates's continuity correction. The default two-arm binary comparison.
kernel--proportions-two-sample-z--summary = Compare les taux de réponse de deux groupes parallèles par leur différence, selon l’approximation normale — le test du khi-deux avec une variance sous l’hypothèse nulle poolée, ou le test z à variances non poolées — avec ou sans la correction de continuité de Yates. La comparaison binaire à deux bras par défaut.

# EN: two proportions | two independent proportions | risk difference | chi-square test | chi-squared | 2x2 table | difference in proportions | pooled z-test | Yates | continuity correction | binary outcome | response rate
kernel--proportions-two-sample-z--synonyms = deux proportions | deux proportions indépendantes | différence de risques | test du khi-deux | khi-deux | tableau 2x2 | différence de proportions | test z poolé | Yates | correction de continuité | critère binaire | taux de réponse

# EN: Control-group proportion (p_C)
kernel--proportions-two-sample-z--param--p_control--label = Proportion dans le groupe contrôle (p_C)

# EN: The anticipated response rate in the control group.
kernel--proportions-two-sample-z--param--p_control--help = Le taux de réponse attendu dans le groupe contrôle.

# EN: Difference to detect (p_T − p_C)
kernel--proportions-two-sample-z--param--difference--label = Différence à détecter (p_T − p_C)

# EN: The anticipated true difference in response rates, treatment minus control; positive favours treatment. Under a margin frame this is the assumed true difference, which is often zero.
kernel--proportions-two-sample-z--param--difference--help = La vraie différence attendue entre les taux de réponse, traité moins contrôle{"\u202F"}; une valeur positive est en faveur du traitement. Sous un cadre à marge, c’est la vraie différence supposée, souvent nulle.

# EN: Treatment-group proportion (p_T)
kernel--proportions-two-sample-z--param--p_treatment--label = Proportion dans le groupe traité (p_T)

# EN: The anticipated response rate in the treatment group.
kernel--proportions-two-sample-z--param--p_treatment--help = Le taux de réponse attendu dans le groupe traité.

# EN: Variance under the null hypothesis
kernel--proportions-two-sample-z--param--variance--label = Variance sous l’hypothèse nulle

# EN: The chi-square test and the pooled z-test set the critical value against the variance of the pooled proportion p̄ = (p_C + φ p_T)/(1 + φ) — Machin's Equation 3.2, Fleiss, PASS's default. The unpooled z-test uses the two anticipated rates' variances for both critical value and power — Ruda's Equation 4.7. Farrington and Manning's score test uses the rates constrained to satisfy the null the frame states, which is the analysis regulators expect of a non-inferiority trial. Under equality the score form and the pooled form are the same test.
kernel--proportions-two-sample-z--param--variance--help = Le test du khi-deux et le test z poolé fixent la valeur critique d’après la variance de la proportion commune p̄ = (p_C + φ p_T)/(1 + φ) — l’équation 3.2 de Machin, Fleiss, l’option par défaut de PASS. Le test z non poolé utilise les variances des deux taux attendus pour la valeur critique comme pour la puissance — l’équation 4.7 de Ruda. Le test du score de Farrington et Manning utilise les taux contraints à satisfaire l’hypothèse nulle qu’énonce le cadre, l’analyse qu’attendent les autorités pour un essai de non-infériorité. Sous l’égalité, la forme du score et la forme poolée sont le même test.

# EN: Pooled (chi-square test)
kernel--proportions-two-sample-z--param--variance--option--pooled--label = Poolée (test du khi-deux)

# EN: Critical value against p̄(1 − p̄)(1/n_C + 1/n_T); the analysis most trials run. Equality only — under a margin there is no common null rate to pool at.
kernel--proportions-two-sample-z--param--variance--option--pooled--help = Valeur critique d’après p̄(1 − p̄)(1/n_C + 1/n_T){"\u202F"}; l’analyse que mènent la plupart des essais. Égalité seulement — sous une marge, il n’y a pas de taux commun sous l’hypothèse nulle auquel pooler.

# EN: Unpooled (Ruda's z-test)
kernel--proportions-two-sample-z--param--variance--option--unpooled--label = Non poolée (test z de Ruda)

# EN: Both standard errors from the anticipated rates; Ruda's Equation 4.7 and Machin's Equation 11.6, which he calls the easier check on the score calculation.
kernel--proportions-two-sample-z--param--variance--option--unpooled--help = Les deux erreurs types calculées aux taux attendus{"\u202F"}; l’équation 4.7 de Ruda et l’équation 11.6 de Machin, qu’il présente comme la vérification la plus simple du calcul par le score.

# EN: Score, constrained (Farrington & Manning)
kernel--proportions-two-sample-z--param--variance--option--score--label = Score, contrainte (Farrington et Manning)

# EN: Critical value against the rates constrained to differ by exactly the margin under test; Machin's Equation 11.5. Against his Equation 11.6 it saves a participant a group at rates near 0.7 and asks for 84 more a group at rates near 0.015, so which way it moves depends on the design.
kernel--proportions-two-sample-z--param--variance--option--score--help = Valeur critique d’après les taux contraints à différer exactement de la marge testée{"\u202F"}; l’équation 11.5 de Machin. Par rapport à son équation 11.6, elle économise un participant par groupe pour des taux proches de 0,7 et en demande 84 de plus par groupe pour des taux proches de 0,015{"\u202F"}: le sens de l’écart dépend donc du plan.

# EN: Continuity correction
kernel--proportions-two-sample-z--param--continuity_correction--label = Correction de continuité

# EN: Whether the analysis will subtract (1/n_C + 1/n_T)/2 from the observed difference before referring it to the normal — Yates's correction, which approximates Fisher's exact test and is what Machin's Equation 3.5 sizes for.
kernel--proportions-two-sample-z--param--continuity_correction--help = Si l’analyse retranchera (1/n_C + 1/n_T)/2 de la différence observée avant de la rapporter à la loi normale — la correction de Yates, qui approche le test exact de Fisher et pour laquelle dimensionne l’équation 3.5 de Machin.

# EN: None
kernel--proportions-two-sample-z--param--continuity_correction--option--none--label = Aucune

# EN: The plain z-test or chi-square test.
kernel--proportions-two-sample-z--param--continuity_correction--option--none--help = Le test z ou le test du khi-deux sans correction.

# EN: Yates's correction
kernel--proportions-two-sample-z--param--continuity_correction--option--yates--label = Correction de Yates

# EN: The corrected test, which approximates the exact test and asks for more participants.
kernel--proportions-two-sample-z--param--continuity_correction--option--yates--help = Le test corrigé, qui approche le test exact et demande davantage de participants.

# EN: Interval for the difference
kernel--proportions-two-sample-z--param--interval--label = Intervalle pour la différence

# EN: The interval the analysis will report for the risk difference: what the Precision target sizes, and the expected half-width shown beside the power. The Wald interval (PASS chapter 216's 'Chi-Square', with Yates's correction when that is chosen) is the unpooled z-test inverted. Newcombe's hybrid score interval combines the two groups' Wilson intervals, keeps its coverage near 0 and 1, and is the one Machin, Campbell, Tan & Tan recommend (their Equation 9.11); with the continuity correction it is Newcombe's corrected form. Neither is the interval the pooled or the score test inverts.
kernel--proportions-two-sample-z--param--interval--help = L’intervalle que l’analyse donnera pour la différence de risques{"\u202F"}: celui que dimensionne la cible de précision, et dont la demi-largeur attendue s’affiche à côté de la puissance. L’intervalle de Wald (le «{"\u202F"}Chi-Square{"\u202F"}» du chapitre 216 de PASS, avec la correction de Yates lorsqu’elle est choisie) est le test z non poolé inversé. L’intervalle hybride du score de Newcombe combine les intervalles de Wilson des deux groupes, garde sa couverture près de 0 et de 1, et c’est celui que recommandent Machin, Campbell, Tan et Tan (leur équation 9.11){"\u202F"}; avec la correction de continuité, c’est la forme corrigée de Newcombe. Aucun des deux n’est l’intervalle qu’inverse le test poolé ou le test du score.

# EN: Wald (simple asymptotic)
kernel--proportions-two-sample-z--param--interval--option--wald--label = Wald (asymptotique simple)

# EN: The difference ± z times its standard error at the anticipated rates.
kernel--proportions-two-sample-z--param--interval--option--wald--help = La différence ± z fois son erreur type aux taux attendus.

# EN: Newcombe's hybrid score
kernel--proportions-two-sample-z--param--interval--option--newcombe--label = Score hybride de Newcombe

# EN: The two groups' Wilson score limits combined; not centred on the difference. Machin's recommended interval.
kernel--proportions-two-sample-z--param--interval--option--newcombe--help = Les bornes du score de Wilson des deux groupes combinées{"\u202F"}; l’intervalle n’est pas centré sur la différence. L’intervalle que recommande Machin.

# EN: Effect size
kernel--proportions-two-sample-z--group--effect--label = Taille de l’effet

# EN: The difference in response rates the study should be able to detect, as the difference or as the treatment rate.
kernel--proportions-two-sample-z--group--effect--help = La différence entre taux de réponse que l’étude doit pouvoir détecter, saisie comme différence ou comme taux du groupe traité.

# EN: Risk difference
kernel--proportions-two-sample-z--group--effect--variant--difference--label = Différence de risques

# EN: p_T − p_C, in proportion units — the quantity a margin is stated on.
kernel--proportions-two-sample-z--group--effect--variant--difference--help = p_T − p_C, en unités de proportion — la grandeur sur laquelle s’énonce une marge.

# EN: Treatment-group proportion
kernel--proportions-two-sample-z--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter the treatment rate; the difference is derived.
kernel--proportions-two-sample-z--group--effect--variant--proportion--help = Saisir le taux du groupe traité{"\u202F"}; la différence en est déduite.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--proportions-two-sample-z--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--proportions-two-sample-z--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-two-sample-z--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the control rate {p_c} plus the difference {delta} is {p_t}, which is not a proportion
kernel--proportions-two-sample-z--refusal--difference = le taux du groupe contrôle { $p_c } augmenté de la différence { $delta } vaut { $p_t }, ce qui n’est pas une proportion

# EN: at least one participant per arm is required
kernel--proportions-two-sample-z--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: the pooled variance has no common null proportion to pool at under a margin; choose the score form (Farrington and Manning's, which constrains the rates to the margin) or the unpooled form (Ruda's Equation 4.8)
kernel--proportions-two-sample-z--refusal--variance--pooled_margin = sous une marge, la variance poolée n’a pas de proportion commune sous l’hypothèse nulle à laquelle se calculer{"\u202F"}; choisir la forme du score (celle de Farrington et Manning, qui contraint les taux à la marge) ou la forme non poolée (l’équation 4.8 de Ruda)

# EN: `{form}` is not one of the variance forms
kernel--proportions-two-sample-z--refusal--variance = `{ $form }` ne fait pas partie des formes de variance proposées

# EN: `{other}` is not one of the intervals
kernel--proportions-two-sample-z--refusal--interval = `{ $other }` ne fait pas partie des intervalles proposés

# EN: Pooled proportion the null variance is taken at, (p_C + φ p_T)/(1 + φ)
kernel--proportions-two-sample-z--derived--pooled_proportion = Proportion commune à laquelle se calcule la variance sous l’hypothèse nulle, (p_C + φ p_T)/(1 + φ)

# EN: Treatment rate the score test's null variance is taken at
kernel--proportions-two-sample-z--derived--constrained_rate_treatment = Taux du groupe traité auquel se calcule la variance sous l’hypothèse nulle du test du score

# EN: Control rate the score test's null variance is taken at
kernel--proportions-two-sample-z--derived--constrained_rate_control = Taux du groupe contrôle auquel se calcule la variance sous l’hypothèse nulle du test du score

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--proportions-two-sample-z--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--proportions-two-sample-z--derived--participants_total = Total des participants analysés

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-two-sample-z--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on the control arm{recruited} and {n_t} on the treatment arm ({total} in all)
kernel--proportions-two-sample-z--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $n_t } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--proportions-two-sample-z--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: Farrington and Manning's score test, whose null variance is taken at the response rates constrained to satisfy the hypothesis under test
kernel--proportions-two-sample-z--clause--form--score = le test du score de Farrington et Manning, dont la variance sous l’hypothèse nulle se calcule aux taux de réponse contraints à satisfaire l’hypothèse testée

# EN: the chi-square test with the null variance at the pooled proportion
kernel--proportions-two-sample-z--clause--form--pooled = le test du khi-deux, avec la variance sous l’hypothèse nulle calculée à la proportion commune

# EN: the z-test with the unpooled variance
kernel--proportions-two-sample-z--clause--form--unpooled = le test z à variances non poolées

# EN: , with Yates's continuity correction
kernel--proportions-two-sample-z--clause--correction = , avec la correction de continuité de Yates

# EN: hybrid score interval of Newcombe (1998)
kernel--proportions-two-sample-z--clause--interval--newcombe = intervalle hybride du score de Newcombe (1998)

# EN: hybrid score interval of Newcombe (1998), with his continuity correction
kernel--proportions-two-sample-z--clause--interval--newcombe_corrected = intervalle hybride du score de Newcombe (1998) avec sa correction de continuité

# EN: Wald interval
kernel--proportions-two-sample-z--clause--interval--wald = intervalle de Wald

# EN: Wald interval, with Yates's continuity correction
kernel--proportions-two-sample-z--clause--interval--wald_corrected = intervalle de Wald avec la correction de continuité de Yates

# EN: A two-arm design requires {arms} to estimate the risk difference between response rates of about {p_t} and {p_c} to within ±{half_width} — half the width of the two-sided {confidence}% {interval}, taken at those anticipated rates (PASS chapter 216; Machin, Campbell, Tan & Tan 2018, chapter 9).
kernel--proportions-two-sample-z--sentence--precision = Un plan à deux bras requiert { $arms } pour estimer à ±{ $half_width } près la différence de risques entre des taux de réponse d’environ { $p_t } et { $p_c } — la demi-largeur d’un { $interval }, bilatéral à { $confidence }{"\u202F"}%, calculée à ces taux attendus (PASS, chapitre 216{"\u202F"}; Machin, Campbell, Tan et Tan 2018, chapitre 9).

# EN: A two-arm design requires {arms} to detect a response rate of {p_t} against {p_c} in the control group (a risk difference of {delta}) with {power}% power at a {sided} significance level of {alpha}, by {form}{correction}.
kernel--proportions-two-sample-z--sentence = Un plan à deux bras requiert { $arms } pour détecter un taux de réponse de { $p_t } contre { $p_c } dans le groupe contrôle (une différence de risques de { $delta }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par { $form }{ $correction }.
