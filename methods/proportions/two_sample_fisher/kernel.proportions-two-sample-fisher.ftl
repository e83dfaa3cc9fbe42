## kernel.proportions-two-sample-fisher: two proportions compared by Fisher's exact test: its description, schema, refusals, derived values, clauses and sentence.

# EN: Two proportions, Fisher's exact test
kernel--proportions-two-sample-fisher--title = Deux proportions, test exact de Fisher

# EN: Compares the response rates of two parallel groups by Fisher's exact test, with the power enumerated over every possible 2×2 table rather than approximated. The test for small trials and rates near zero or one; the sample size is the first that reaches the target power.
kernel--proportions-two-sample-fisher--summary = Compare les taux de réponse de deux groupes parallèles par le test exact de Fisher, la puissance étant énumérée sur tous les tableaux 2×2 possibles et non approchée. Le test des petits essais et des taux proches de zéro ou de un{"\u202F"}; l’effectif retenu est le premier qui atteint la puissance visée.

# EN: Fisher exact | exact test | 2x2 table | hypergeometric | conditional test | small sample | rare events
kernel--proportions-two-sample-fisher--synonyms = Fisher exact | test exact | tableau 2x2 | hypergéométrique | test conditionnel | petit échantillon | événements rares

# EN: Control-group proportion (p_C)
kernel--proportions-two-sample-fisher--param--p_control--label = Proportion dans le groupe contrôle (p_C)

# EN: The anticipated response rate in the control group.
kernel--proportions-two-sample-fisher--param--p_control--help = Le taux de réponse attendu dans le groupe contrôle.

# EN: Difference to detect (p_T − p_C)
kernel--proportions-two-sample-fisher--param--difference--label = Différence à détecter (p_T − p_C)

# EN: The anticipated true difference in response rates, treatment minus control; positive favours treatment and sets the direction of a one-sided test.
kernel--proportions-two-sample-fisher--param--difference--help = La vraie différence attendue des taux de réponse, traitement moins contrôle{"\u202F"}; une valeur positive est en faveur du traitement et fixe le sens d’un test unilatéral.

# EN: Treatment-group proportion (p_T)
kernel--proportions-two-sample-fisher--param--p_treatment--label = Proportion dans le groupe traité (p_T)

# EN: The anticipated response rate in the treatment group.
kernel--proportions-two-sample-fisher--param--p_treatment--help = Le taux de réponse attendu dans le groupe traité.

# EN: Sidedness of the equality test
kernel--proportions-two-sample-fisher--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided rejects every table no more probable than the observed one (the ordering of R's fisher.test and G*Power). One-sided rejects the tail in the direction of the anticipated difference — what Ruda's Table 5.3 tabulates.
kernel--proportions-two-sample-fisher--param--tails--help = Le test bilatéral rejette tout tableau qui n’est pas plus probable que le tableau observé (l’ordre de fisher.test de R et de G*Power). Le test unilatéral rejette la queue du sens de la différence attendue — ce que tabule la table 5.3 de Ruda.

# EN: Two-sided
kernel--proportions-two-sample-fisher--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-two-sample-fisher--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-two-sample-fisher--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-two-sample-fisher--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--proportions-two-sample-fisher--group--effect--label = Taille de l’effet

# EN: The difference in response rates the study should be able to detect, as the difference or as the treatment rate.
kernel--proportions-two-sample-fisher--group--effect--help = La différence des taux de réponse que l’étude doit pouvoir détecter, saisie comme différence ou comme taux du groupe traité.

# EN: Risk difference
kernel--proportions-two-sample-fisher--group--effect--variant--difference--label = Différence de risques

# EN: p_T − p_C, in proportion units.
kernel--proportions-two-sample-fisher--group--effect--variant--difference--help = p_T − p_C, en unités de proportion.

# EN: Treatment-group proportion
kernel--proportions-two-sample-fisher--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter the treatment rate; the difference is derived.
kernel--proportions-two-sample-fisher--group--effect--variant--proportion--help = Saisir le taux du groupe traité{"\u202F"}; la différence en est déduite.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--proportions-two-sample-fisher--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Fisher's test conditions on the margins, so the only interval it inverts is the conditional exact interval for the odds ratio, not the risk difference this method sizes. The two-proportion z method sizes the interval for the difference, with Yates's correction, which approximates Fisher's test.
kernel--proportions-two-sample-fisher--target--precision--reason = Le test de Fisher est conditionnel aux marges{"\u202F"}: le seul intervalle qu’il inverse est l’intervalle exact conditionnel du rapport de cotes, non la différence de risques que dimensionne cette méthode. La méthode z à deux proportions dimensionne l’intervalle de la différence, avec la correction de Yates, qui approche le test de Fisher.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-two-sample-fisher--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-two-sample-fisher--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the control rate {p_c} plus the difference {delta} is {p_t}, which is not a proportion
kernel--proportions-two-sample-fisher--refusal--difference = le taux du groupe contrôle { $p_c } augmenté de la différence { $delta } vaut { $p_t }, ce qui n’est pas une proportion

# EN: at least one participant per arm is required
kernel--proportions-two-sample-fisher--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: Fisher's exact test is enumerated up to {n_max} participant{n_max||s} per arm; the z-test method with Yates's correction sizes designs of that order
kernel--proportions-two-sample-fisher--refusal--participants_per_arm--limit = le test exact de Fisher est énuméré jusqu’à { $n_max } { $n_max ->
        [one] participant
       *[other] participants
    } par bras{"\u202F"}; la méthode du test z avec la correction de Yates dimensionne les plans de cet ordre

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--proportions-two-sample-fisher--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--proportions-two-sample-fisher--derived--participants_total = Total des participants analysés

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-two-sample-fisher--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on the control arm{recruited} and {n_t} on the treatment arm ({total} in all)
kernel--proportions-two-sample-fisher--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $n_t } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--proportions-two-sample-fisher--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: two-sided
kernel--proportions-two-sample-fisher--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-two-sample-fisher--clause--one_sided = unilatéral

# EN: A two-arm design requires {arms} to detect a response rate of {p_t} against {p_c} in the control group (a risk difference of {delta}) with {power}% power at a {sided} significance level of {alpha}, by Fisher's exact test with the power enumerated over every possible table; the sample size is the first at which that power reaches the target.
kernel--proportions-two-sample-fisher--sentence = Un plan à deux bras requiert { $arms } pour détecter un taux de réponse de { $p_t } contre { $p_c } dans le groupe contrôle (une différence de risques de { $delta }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test exact de Fisher, la puissance étant énumérée sur tous les tableaux possibles{"\u202F"}; l’effectif retenu est le premier pour lequel cette puissance atteint la cible.
