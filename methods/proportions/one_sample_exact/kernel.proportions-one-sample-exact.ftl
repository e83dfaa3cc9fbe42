## kernel.proportions-one-sample-exact: one proportion against a reference value by the exact binomial test: its description, schema, refusals, derived values, clauses and sentences.

# EN: One proportion against a reference value (exact binomial test)
kernel--proportions-one-sample-exact--title = Une proportion comparée à une valeur de référence (test binomial exact)

# EN: Tests whether the response rate of a single group differs from a fixed reference value by the exact binomial test, with the power enumerated rather than approximated. The test for a small single-arm study or a rate near zero or one; the sample size is the first that reaches the target power.
kernel--proportions-one-sample-exact--summary = Teste si le taux de réponse d’un groupe unique diffère d’une valeur de référence fixée par le test binomial exact, la puissance étant énumérée et non approchée. Le test des petites études à un seul bras et des taux proches de zéro ou de un{"\u202F"}; l’effectif retenu est le premier qui atteint la puissance visée.

# EN: binomial test | exact test | Clopper-Pearson | single-arm | response rate | critical value | phase II | A'Hern | Fleming | single-stage
kernel--proportions-one-sample-exact--synonyms = test binomial | test exact | Clopper-Pearson | un seul bras | taux de réponse | valeur critique | phase II | A’Hern | Fleming | en une étape

# EN: Reference proportion (p₀)
kernel--proportions-one-sample-exact--param--p_reference--label = Proportion de référence (p₀)

# EN: The fixed rate the group's rate is compared with — a historical control rate, a regulatory threshold, or the standard therapy's response rate.
kernel--proportions-one-sample-exact--param--p_reference--help = Le taux fixé auquel se compare celui du groupe — le taux d’un témoin historique, un seuil réglementaire ou le taux de réponse du traitement de référence.

# EN: Difference to detect (p − p₀)
kernel--proportions-one-sample-exact--param--difference--label = Différence à détecter (p − p₀)

# EN: The anticipated true rate minus the reference rate; positive means the group does better than the reference and sets the direction of a one-sided test. Under a margin frame this is the assumed true difference.
kernel--proportions-one-sample-exact--param--difference--help = Le vrai taux attendu moins le taux de référence{"\u202F"}; une valeur positive signifie que le groupe fait mieux que la référence et fixe le sens d’un test unilatéral. Sous un cadre à marge, c’est la vraie différence supposée.

# EN: Anticipated proportion (p)
kernel--proportions-one-sample-exact--param--p_treatment--label = Proportion attendue (p)

# EN: The true response rate the group is expected to have.
kernel--proportions-one-sample-exact--param--p_treatment--help = Le vrai taux de réponse attendu dans le groupe.

# EN: Sidedness of the equality test
kernel--proportions-one-sample-exact--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided spends α/2 on each tail with its own critical count (G*Power's first option, PASS's convention). One-sided spends α on the tail in the direction of the anticipated difference — what Ruda's Tables 5.1 and 5.2 tabulate, and what A'Hern's single-stage phase II design is (PASS chapter 120, Machin's Table 17.1): choose it to reproduce those tables, whose α is one-sided. Ignored under a margin frame, which is one-sided by construction.
kernel--proportions-one-sample-exact--param--tails--help = Le test bilatéral place α/2 dans chaque queue, chacune avec son propre nombre critique (la première option de G*Power, la convention de PASS). Le test unilatéral place α dans la queue du sens de la différence attendue — ce que tabulent les tables 5.1 et 5.2 de Ruda, et ce qu’est le plan de phase II en une étape d’A’Hern (PASS, chapitre 120{"\u202F"}; table 17.1 de Machin){"\u202F"}: le choisir pour reproduire ces tables, dont l’α est unilatéral. Sans effet sous un cadre à marge, unilatéral par construction.

# EN: Two-sided
kernel--proportions-one-sample-exact--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-one-sample-exact--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-one-sample-exact--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-one-sample-exact--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-one-sample-exact--group--effect--label = Taille de l’effet

# EN: How far the group's true rate is from the reference, entered as the difference or as the rate itself.
kernel--proportions-one-sample-exact--group--effect--help = L’écart entre le vrai taux du groupe et la référence, saisi comme différence ou comme taux lui-même.

# EN: Difference from the reference
kernel--proportions-one-sample-exact--group--effect--variant--difference--label = Différence avec la référence

# EN: p − p₀, in proportion units — the quantity a margin is stated on.
kernel--proportions-one-sample-exact--group--effect--variant--difference--help = p − p₀, en unités de proportion — la grandeur sur laquelle s’énonce une marge.

# EN: Anticipated proportion
kernel--proportions-one-sample-exact--group--effect--variant--proportion--label = Proportion attendue

# EN: Enter the rate itself; the difference is derived.
kernel--proportions-one-sample-exact--group--effect--variant--proportion--help = Saisir le taux lui-même{"\u202F"}; la différence en est déduite.

# EN: Participants
kernel--proportions-one-sample-exact--axis--participants--label = Participants

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-one-sample-exact--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-one-sample-exact--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: at least one participant is required
kernel--proportions-one-sample-exact--refusal--participants = il faut au moins un participant

# EN: the exact test is enumerated up to {n_max} participant{n_max||s}; the asymptotic method sizes designs of that order
kernel--proportions-one-sample-exact--refusal--participants--limit = le test exact est énuméré jusqu’à { $n_max } { $n_max ->
        [one] participant
       *[other] participants
    }{"\u202F"}; la méthode asymptotique dimensionne les plans de cet ordre

# EN: the reference {p0} plus the difference {delta} is {p1}, which is not a proportion
kernel--proportions-one-sample-exact--refusal--difference = la référence { $p0 } augmentée de la différence { $delta } vaut { $p1 }, ce qui n’est pas une proportion

# EN: an interval hypothesis does not specify the null distribution, so the exact binomial test has no equivalence form (Ruda §5.1.2); use the asymptotic method for an equivalence claim
kernel--proportions-one-sample-exact--refusal--frame = une hypothèse d’intervalle ne fixe pas la loi sous l’hypothèse nulle, si bien que le test binomial exact n’a pas de forme d’équivalence (Ruda §5.1.2){"\u202F"}; utiliser la méthode asymptotique pour une conclusion d’équivalence

# EN: the null value shifted by the margin is {p_null}, which is not a proportion
kernel--proportions-one-sample-exact--refusal--margin = la valeur sous l’hypothèse nulle décalée de la marge vaut { $p_null }, ce qui n’est pas une proportion

# EN: Smallest number of responses that rejects (upper tail)
kernel--proportions-one-sample-exact--derived--critical_count_upper = Plus petit nombre de réponses conduisant au rejet (queue supérieure)

# EN: Largest number of responses that rejects (lower tail)
kernel--proportions-one-sample-exact--derived--critical_count_lower = Plus grand nombre de réponses conduisant au rejet (queue inférieure)

# EN: Realised size of the exact test at this n (never quite alpha)
kernel--proportions-one-sample-exact--derived--actual_alpha = Risque de première espèce réel du test exact à cet effectif (jamais tout à fait alpha)

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-one-sample-exact--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  (realised size {a})
kernel--proportions-one-sample-exact--clause--realised = {" "}(taille réelle { $a })

# EN: , rejecting at {u} or more responses or at {l} or fewer
kernel--proportions-one-sample-exact--clause--region--both = , avec rejet à partir de { $u } { $u ->
        [one] réponse
       *[other] réponses
    } ou à { $l } { $l ->
        [one] réponse
       *[other] réponses
    } ou moins

# EN: , rejecting at {u} or more responses
kernel--proportions-one-sample-exact--clause--region--upper = , avec rejet à partir de { $u } { $u ->
        [one] réponse
       *[other] réponses
    }

# EN: , rejecting at {l} or fewer responses
kernel--proportions-one-sample-exact--clause--region--lower = , avec rejet à { $l } { $l ->
        [one] réponse
       *[other] réponses
    } ou moins

# EN: , which rejects at no number of responses at this size
kernel--proportions-one-sample-exact--clause--region--none = , qui ne rejette pour aucun nombre de réponses à cet effectif

# EN: A single-group study requires {n} participant{n||s}{recruited} to estimate a proportion of about {p} to within ±{half_width} — half the width of the two-sided {confidence}% exact (Clopper–Pearson) interval, taken at that anticipated proportion (PASS chapter 115).
kernel--proportions-one-sample-exact--sentence--precision = Une étude à un seul groupe requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour estimer une proportion d’environ { $p } à ±{ $half_width } près — la demi-largeur de l’intervalle exact (de Clopper–Pearson) bilatéral à { $confidence }{"\u202F"}%, prise à cette proportion attendue (PASS, chapitre 115).

# EN: A single-group design requires {n} participant{n||s}{recruited} to detect a response rate of {p1} against a reference of {p0} (a difference of {delta}) with {power}% power at a {sided} significance level of {alpha}{realised}, by the exact binomial test{region}; the sample size is the first at which the enumerated power reaches the target.
kernel--proportions-one-sample-exact--sentence = Un plan à un seul groupe requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour détecter un taux de réponse de { $p1 } contre une référence de { $p0 } (une différence de { $delta }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }{ $realised }, par le test binomial exact{ $region }{"\u202F"}; l’effectif retenu est le premier pour lequel la puissance énumérée atteint la cible.
