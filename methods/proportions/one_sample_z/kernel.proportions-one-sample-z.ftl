## kernel.proportions-one-sample-z: one proportion against a reference value by the normal approximation: its description, schema, refusals, clauses and sentences.

# EN: One proportion against a reference value (z-test)
kernel--proportions-one-sample-z--title = Une proportion comparée à une valeur de référence (test z)

# EN: Tests whether the response rate of a single group differs from a fixed reference value, by the normal approximation to the binomial. The standard error can be set at the null value (the score form) or at the anticipated rate (the Wald form), with or without a continuity correction.
kernel--proportions-one-sample-z--summary = Teste si le taux de réponse d’un groupe unique diffère d’une valeur de référence fixée, par l’approximation normale de la loi binomiale. L’erreur type peut être prise à la valeur sous l’hypothèse nulle (la forme du score) ou au taux attendu (la forme de Wald), avec ou sans correction de continuité.

# EN: single proportion | one-sample proportion | response rate | binomial z-test | score test | Wald test | historical control rate | single-arm
kernel--proportions-one-sample-z--synonyms = proportion unique | proportion d’un échantillon | taux de réponse | test z binomial | test du score | test de Wald | taux d’un témoin historique | un seul bras

# EN: Reference proportion (p₀)
kernel--proportions-one-sample-z--param--p_reference--label = Proportion de référence (p₀)

# EN: The fixed rate the group's rate is compared with — a historical control rate, a regulatory threshold, or the standard therapy's response rate.
kernel--proportions-one-sample-z--param--p_reference--help = Le taux fixé auquel se compare celui du groupe — le taux d’un témoin historique, un seuil réglementaire ou le taux de réponse du traitement de référence.

# EN: Difference to detect (p − p₀)
kernel--proportions-one-sample-z--param--difference--label = Différence à détecter (p − p₀)

# EN: The anticipated true rate minus the reference rate; positive means the group does better than the reference. Under a margin frame this is the assumed true difference, which is often zero.
kernel--proportions-one-sample-z--param--difference--help = Le vrai taux attendu moins le taux de référence{"\u202F"}; une valeur positive signifie que le groupe fait mieux que la référence. Sous un cadre à marge, c’est la vraie différence supposée, souvent nulle.

# EN: Anticipated proportion (p)
kernel--proportions-one-sample-z--param--p_treatment--label = Proportion attendue (p)

# EN: The true response rate the group is expected to have.
kernel--proportions-one-sample-z--param--p_treatment--help = Le vrai taux de réponse attendu dans le groupe.

# EN: Variance under the null hypothesis
kernel--proportions-one-sample-z--param--variance--label = Variance sous l’hypothèse nulle

# EN: A proportion's variance depends on the proportion, so the standard error the critical value is set against can be taken at the null value (the score form, which Machin, Fleiss and PASS use) or at the anticipated proportions (the Wald form, which Ruda's chapter 4 uses). The two differ by a few participants; the score form is the default because it is the test most software runs.
kernel--proportions-one-sample-z--param--variance--help = La variance d’une proportion dépend de la proportion{"\u202F"}: l’erreur type d’après laquelle se fixe la valeur critique peut donc être prise à la valeur sous l’hypothèse nulle (la forme du score, qu’utilisent Machin, Fleiss et PASS) ou aux proportions attendues (la forme de Wald, qu’utilise le chapitre 4 de Ruda). Les deux diffèrent de quelques participants{"\u202F"}; la forme du score est retenue par défaut parce que c’est le test que calculent la plupart des logiciels.

# EN: At the null value (score)
kernel--proportions-one-sample-z--param--variance--option--null--label = À la valeur sous l’hypothèse nulle (score)

# EN: Critical value against p₀(1 − p₀)/n, power against p(1 − p)/n — Machin's Equation 3.6, PASS's z-test using S(P0). Under the precision target this form inverts to the Wilson score interval.
kernel--proportions-one-sample-z--param--variance--option--null--help = Valeur critique d’après p₀(1 − p₀)/n, puissance d’après p(1 − p)/n — l’équation 3.6 de Machin, le test z de PASS utilisant S(P0). Sous la cible de précision, cette forme s’inverse en l’intervalle du score de Wilson.

# EN: At the anticipated proportions (Wald)
kernel--proportions-one-sample-z--param--variance--option--alternative--label = Aux proportions attendues (Wald)

# EN: Both against p(1 − p)/n — Ruda's Equation 4.2. Under the precision target this form inverts to the simple asymptotic (Wald) interval.
kernel--proportions-one-sample-z--param--variance--option--alternative--help = L’une et l’autre d’après p(1 − p)/n — l’équation 4.2 de Ruda. Sous la cible de précision, cette forme s’inverse en l’intervalle asymptotique simple (de Wald).

# EN: Continuity correction
kernel--proportions-one-sample-z--param--continuity_correction--label = Correction de continuité

# EN: Whether the analysis will subtract 1/(2n) from the observed difference before referring it to the normal, as the corrected test does to approximate the exact binomial test. Under the precision target it selects the continuity-corrected form of the interval.
kernel--proportions-one-sample-z--param--continuity_correction--help = Si l’analyse retranchera 1/(2n) de la différence observée avant de la rapporter à la loi normale, comme le fait le test corrigé pour approcher le test binomial exact. Sous la cible de précision, elle sélectionne la forme de l’intervalle corrigée pour la continuité.

# EN: None
kernel--proportions-one-sample-z--param--continuity_correction--option--none--label = Aucune

# EN: The plain z-test or chi-square test.
kernel--proportions-one-sample-z--param--continuity_correction--option--none--help = Le test z ou le test du khi-deux sans correction.

# EN: Yates's correction
kernel--proportions-one-sample-z--param--continuity_correction--option--yates--label = Correction de Yates

# EN: The corrected test, which approximates the exact test and asks for more participants.
kernel--proportions-one-sample-z--param--continuity_correction--option--yates--help = Le test corrigé, qui approche le test exact et demande davantage de participants.

# EN: Sidedness of the equality test
kernel--proportions-one-sample-z--param--tails--label = Latéralité du test d’égalité

# EN: Ruda's equality test is two-sided; Machin recommends one-sided when the reference rate is known with certainty, and his examples are. Ignored under a margin frame, which is one-sided by construction.
kernel--proportions-one-sample-z--param--tails--help = Le test d’égalité de Ruda est bilatéral{"\u202F"}; Machin recommande un test unilatéral lorsque le taux de référence est connu avec certitude, et ses exemples le sont. Sans effet sous un cadre à marge, unilatéral par construction.

# EN: Two-sided
kernel--proportions-one-sample-z--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-one-sample-z--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-one-sample-z--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-one-sample-z--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-one-sample-z--group--effect--label = Taille de l’effet

# EN: How far the group's true rate is from the reference, entered as the difference or as the rate itself.
kernel--proportions-one-sample-z--group--effect--help = L’écart entre le vrai taux du groupe et la référence, saisi comme différence ou comme taux lui-même.

# EN: Difference from the reference
kernel--proportions-one-sample-z--group--effect--variant--difference--label = Différence avec la référence

# EN: p − p₀, in proportion units — the quantity a margin is stated on.
kernel--proportions-one-sample-z--group--effect--variant--difference--help = p − p₀, en unités de proportion — la grandeur sur laquelle s’énonce une marge.

# EN: Anticipated proportion
kernel--proportions-one-sample-z--group--effect--variant--proportion--label = Proportion attendue

# EN: Enter the rate itself; the difference is derived.
kernel--proportions-one-sample-z--group--effect--variant--proportion--help = Saisir le taux lui-même{"\u202F"}; la différence en est déduite.

# EN: Participants
kernel--proportions-one-sample-z--axis--participants--label = Participants

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-one-sample-z--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-one-sample-z--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the reference {p0} plus the difference {delta} is {p}, which is not a proportion
kernel--proportions-one-sample-z--refusal--difference = la référence { $p0 } augmentée de la différence { $delta } vaut { $p }, ce qui n’est pas une proportion

# EN: the reference {p0} plus the difference {delta} is {p}, which is not a proportion to estimate
kernel--proportions-one-sample-z--refusal--difference--estimate = la référence { $p0 } augmentée de la différence { $delta } vaut { $p }, ce qui n’est pas une proportion à estimer

# EN: at least one participant is required
kernel--proportions-one-sample-z--refusal--participants = il faut au moins un participant

# EN: the null value p₀ {shift} the margin is {value}, which is not a proportion
kernel--proportions-one-sample-z--refusal--margin = la valeur sous l’hypothèse nulle, p₀ { $shift } la marge, vaut { $value }, ce qui n’est pas une proportion

# EN: plus
kernel--proportions-one-sample-z--clause--plus = plus

# EN: minus
kernel--proportions-one-sample-z--clause--minus = moins

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-one-sample-z--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: Wilson score interval
kernel--proportions-one-sample-z--clause--interval--wilson = intervalle du score de Wilson

# EN: Wilson score interval with continuity correction
kernel--proportions-one-sample-z--clause--interval--wilson_corrected = intervalle du score de Wilson avec correction de continuité

# EN: simple asymptotic (Wald) interval
kernel--proportions-one-sample-z--clause--interval--wald = intervalle asymptotique simple (de Wald)

# EN: simple asymptotic (Wald) interval with continuity correction
kernel--proportions-one-sample-z--clause--interval--wald_corrected = intervalle asymptotique simple (de Wald) avec correction de continuité

# EN:  with Yates's continuity correction
kernel--proportions-one-sample-z--clause--correction = {" "}avec la correction de continuité de Yates

# EN: with the standard error at the null value (the score form)
kernel--proportions-one-sample-z--clause--form--score = avec l’erreur type à la valeur sous l’hypothèse nulle (la forme du score)

# EN: with the standard error at the anticipated rate (the Wald form)
kernel--proportions-one-sample-z--clause--form--wald = avec l’erreur type au taux attendu (la forme de Wald)

# EN: A single-group study requires {n} participant{n||s}{recruited} to estimate a proportion of about {p} to within ±{half_width} — half the width of the two-sided {confidence}% {interval}, taken at that anticipated proportion (PASS chapter 115).
kernel--proportions-one-sample-z--sentence--precision = Une étude à un seul groupe requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour estimer à ±{ $half_width } près une proportion d’environ { $p } — la demi-largeur d’un { $interval }, bilatéral à { $confidence }{"\u202F"}%, calculée à cette proportion attendue (PASS, chapitre 115).

# EN: A single-group design requires {n} participant{n||s}{recruited} to detect a response rate of {p} against a reference of {p0} (a difference of {delta}) with {power}% power at a {sided} significance level of {alpha}, by the asymptotic z-test{correction} {form}.
kernel--proportions-one-sample-z--sentence = Un plan à un seul groupe requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour détecter un taux de réponse de { $p } contre une référence de { $p0 } (une différence de { $delta }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test z asymptotique{ $correction } { $form }.
