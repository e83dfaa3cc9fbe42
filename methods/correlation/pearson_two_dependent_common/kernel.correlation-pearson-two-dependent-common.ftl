## kernel.correlation-pearson-two-dependent-common: two dependent Pearson correlations with a variable in common: its description, schema, refusals and sentence.

# EN: Two dependent Pearson correlations with a variable in common (Steiger)
kernel--correlation-pearson-two-dependent-common--title = Deux corrélations de Pearson dépendantes ayant une variable commune (Steiger)

# EN: Tests whether one variable correlates equally with two others measured on the same subjects — ρ_ab against ρ_ac — by Steiger's Fisher-z Z-test, pooled or unpooled, one- or two-sided (PASS 838).
kernel--correlation-pearson-two-dependent-common--summary = Teste si une variable est également corrélée à deux autres mesurées sur les mêmes sujets — ρ_ab face à ρ_ac — par le test Z de Steiger sur le z de Fisher, poolé ou non poolé, en unilatéral ou en bilatéral (PASS 838).

# EN: dependent correlations | Steiger | correlated correlations | same sample | overlapping correlations | Ruzaduda test
kernel--correlation-pearson-two-dependent-common--synonyms = corrélations dépendantes | Steiger | corrélations corrélées | même échantillon | corrélations chevauchantes | test de Ruzaduda

# EN: Correlation of a with b (ρ_ab)
kernel--correlation-pearson-two-dependent-common--param--correlation_ab--label = Corrélation de a avec b (ρ_ab)

# EN: The first correlation under test: the shared variable a with b.
kernel--correlation-pearson-two-dependent-common--param--correlation_ab--help = La première corrélation testée{"\u202F"}: la variable commune a avec b.

# EN: Correlation of a with c (ρ_ac)
kernel--correlation-pearson-two-dependent-common--param--correlation_ac--label = Corrélation de a avec c (ρ_ac)

# EN: The second correlation under test: the shared variable a with c.
kernel--correlation-pearson-two-dependent-common--param--correlation_ac--help = La seconde corrélation testée{"\u202F"}: la variable commune a avec c.

# EN: Difference (ρ_ac − ρ_ab)
kernel--correlation-pearson-two-dependent-common--param--difference--label = Différence (ρ_ac − ρ_ab)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--correlation-pearson-two-dependent-common--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Correlation of b with c (ρ_bc)
kernel--correlation-pearson-two-dependent-common--param--correlation_bc--label = Corrélation de b avec c (ρ_bc)

# EN: Not part of the hypothesis, but the covariance of the two tested correlations depends on it; with ρ_ab and ρ_ac it must form a valid correlation matrix.
kernel--correlation-pearson-two-dependent-common--param--correlation_bc--help = Ne fait pas partie de l’hypothèse, mais la covariance des deux corrélations testées en dépend{"\u202F"}; avec ρ_ab et ρ_ac, elle doit former une matrice de corrélation valide.

# EN: Steiger's test
kernel--correlation-pearson-two-dependent-common--param--test_type--label = Test de Steiger

# EN: Pooled estimates the null covariance with both tested correlations replaced by their mean, which Steiger shows improves the Type I error rate; unpooled uses them as entered.
kernel--correlation-pearson-two-dependent-common--param--test_type--help = La version poolée estime la covariance sous l’hypothèse nulle en remplaçant les deux corrélations testées par leur moyenne, ce qui, comme le montre Steiger, améliore le risque de première espèce{"\u202F"}; la version non poolée les utilise telles que saisies.

# EN: Pooled (Steiger's Z̄₁*)
kernel--correlation-pearson-two-dependent-common--param--test_type--option--pooled--label = Poolé (Z̄₁* de Steiger)

# EN: The default.
kernel--correlation-pearson-two-dependent-common--param--test_type--option--pooled--help = Le choix par défaut.

# EN: Unpooled (Steiger's Z₁*)
kernel--correlation-pearson-two-dependent-common--param--test_type--option--unpooled--label = Non poolé (Z₁* de Steiger)

# EN: The covariance as entered.
kernel--correlation-pearson-two-dependent-common--param--test_type--option--unpooled--help = La covariance telle que saisie.

# EN: Sidedness of the equality test
kernel--correlation-pearson-two-dependent-common--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction is known in advance; the one-sided test looks in the direction of ρ_ac − ρ_ab.
kernel--correlation-pearson-two-dependent-common--param--tails--help = Bilatéral, sauf si le sens est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de ρ_ac − ρ_ab.

# EN: Two-sided
kernel--correlation-pearson-two-dependent-common--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-pearson-two-dependent-common--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-pearson-two-dependent-common--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-pearson-two-dependent-common--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-pearson-two-dependent-common--group--effect--label = Taille de l’effet

# EN: The second correlation, or its distance from the first.
kernel--correlation-pearson-two-dependent-common--group--effect--help = La seconde corrélation, ou son écart à la première.

# EN: Correlation of a with c
kernel--correlation-pearson-two-dependent-common--group--effect--variant--correlation_ac--label = Corrélation de a avec c

# EN: The clinical quantity.
kernel--correlation-pearson-two-dependent-common--group--effect--variant--correlation_ac--help = La grandeur clinique.

# EN: Difference
kernel--correlation-pearson-two-dependent-common--group--effect--variant--difference--label = Différence

# EN: ρ_ac − ρ_ab, the canonical effect.
kernel--correlation-pearson-two-dependent-common--group--effect--variant--difference--help = ρ_ac − ρ_ab, l’effet canonique.

# EN: Subjects, each measured on all three variables
kernel--correlation-pearson-two-dependent-common--axis--participants--label = Sujets, chacun mesuré sur les trois variables

# EN: An interval for a difference of dependent correlations has no accepted width on the correlation scale; PASS offers none, and it is not built.
kernel--correlation-pearson-two-dependent-common--target--precision--reason = Un intervalle pour une différence de corrélations dépendantes n’a pas de largeur admise sur l’échelle des corrélations{"\u202F"}; PASS n’en propose pas, et il n’est pas construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-pearson-two-dependent-common--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-pearson-two-dependent-common--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: ρ_ab {ab} plus the difference is {ac}, which is not a correlation
kernel--correlation-pearson-two-dependent-common--refusal--difference = ρ_ab { $ab } augmenté de la différence donne { $ac }, qui n’est pas un coefficient de corrélation

# EN: ρ_ab {ab}, ρ_ac {ac} and ρ_bc {bc} do not form a valid correlation matrix (its determinant is {det}); no three variables can have these correlations
kernel--correlation-pearson-two-dependent-common--refusal--correlation_bc = ρ_ab { $ab }, ρ_ac { $ac } et ρ_bc { $bc } ne forment pas une matrice de corrélation valide (son déterminant vaut { $det }){"\u202F"}; aucun triplet de variables ne peut avoir ces corrélations

# EN: more than three subjects are needed for Fisher's z to have a variance
kernel--correlation-pearson-two-dependent-common--refusal--participants = il faut plus de trois sujets pour que le z de Fisher ait une variance

# EN:  ({r} recruited after dropout inflation)
kernel--correlation-pearson-two-dependent-common--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: pooled
kernel--correlation-pearson-two-dependent-common--clause--test--pooled = poolé

# EN: unpooled
kernel--correlation-pearson-two-dependent-common--clause--test--unpooled = non poolé

# EN: two-sided
kernel--correlation-pearson-two-dependent-common--clause--two_sided = bilatéral

# EN: one-sided
kernel--correlation-pearson-two-dependent-common--clause--one_sided = unilatéral

# EN: A single-group design measuring three variables on {n} subject{n||s}{recruited} detects a correlation of a with c of {ac} against a correlation of a with b of {ab} (a difference of {difference}), when b and c correlate at {bc}, with {power}% power at a {sided} significance level of {alpha}, by Steiger's {test} Fisher-z Z-test for dependent correlations.
kernel--correlation-pearson-two-dependent-common--sentence = Un plan à un seul groupe mesurant trois variables sur { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } détecte une corrélation de a avec c de { $ac } face à une corrélation de a avec b de { $ab } (une différence de { $difference }), lorsque b et c sont corrélées à { $bc }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test Z { $test } de Steiger sur le z de Fisher pour corrélations dépendantes.
