## kernel.correlation-pearson-two-dependent-none: two dependent Pearson correlations with no variable in common: its description, schema, refusals and sentence.

# EN: Two dependent Pearson correlations with no variable in common (Steiger)
kernel--correlation-pearson-two-dependent-none--title = Deux corrélations de Pearson dépendantes sans variable commune (Steiger)

# EN: Tests whether two correlations measured on the same subjects but between different pairs of variables — ρ_ab against ρ_cd, as when the same correlation is measured at two times — differ, by Steiger's Fisher-z Z-test, pooled or unpooled, one- or two-sided (PASS 839).
kernel--correlation-pearson-two-dependent-none--summary = Teste si deux corrélations mesurées sur les mêmes sujets, mais entre des paires de variables différentes — ρ_ab face à ρ_cd, comme lorsque la même corrélation est mesurée à deux instants —, diffèrent, par le test Z de Steiger sur le z de Fisher, poolé ou non poolé, en unilatéral ou en bilatéral (PASS 839).

# EN: dependent correlations | Steiger | correlated correlations | non-overlapping correlations | correlation at two times | same sample
kernel--correlation-pearson-two-dependent-none--synonyms = corrélations dépendantes | Steiger | corrélations corrélées | corrélations sans chevauchement | corrélation à deux instants | même échantillon

# EN: Correlation of a with b (ρ_ab)
kernel--correlation-pearson-two-dependent-none--param--correlation_ab--label = Corrélation de a avec b (ρ_ab)

# EN: The first correlation under test.
kernel--correlation-pearson-two-dependent-none--param--correlation_ab--help = La première corrélation testée.

# EN: Correlation of c with d (ρ_cd)
kernel--correlation-pearson-two-dependent-none--param--correlation_cd--label = Corrélation de c avec d (ρ_cd)

# EN: The second correlation under test.
kernel--correlation-pearson-two-dependent-none--param--correlation_cd--help = La seconde corrélation testée.

# EN: Difference (ρ_cd − ρ_ab)
kernel--correlation-pearson-two-dependent-none--param--difference--label = Différence (ρ_cd − ρ_ab)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--correlation-pearson-two-dependent-none--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Correlation of a with c (ρ_ac)
kernel--correlation-pearson-two-dependent-none--param--correlation_ac--label = Corrélation de a avec c (ρ_ac)

# EN: Not part of the hypothesis, but the covariance of the two tested correlations depends on it; the six correlations must form a valid correlation matrix.
kernel--correlation-pearson-two-dependent-none--param--correlation_ac--help = Ne fait pas partie de l’hypothèse, mais la covariance des deux corrélations testées en dépend{"\u202F"}; les six corrélations doivent former une matrice de corrélation valide.

# EN: Correlation of a with d (ρ_ad)
kernel--correlation-pearson-two-dependent-none--param--correlation_ad--label = Corrélation de a avec d (ρ_ad)

# EN: Not part of the hypothesis, but the covariance of the two tested correlations depends on it; the six correlations must form a valid correlation matrix.
kernel--correlation-pearson-two-dependent-none--param--correlation_ad--help = Ne fait pas partie de l’hypothèse, mais la covariance des deux corrélations testées en dépend{"\u202F"}; les six corrélations doivent former une matrice de corrélation valide.

# EN: Correlation of b with c (ρ_bc)
kernel--correlation-pearson-two-dependent-none--param--correlation_bc--label = Corrélation de b avec c (ρ_bc)

# EN: Not part of the hypothesis, but the covariance of the two tested correlations depends on it; the six correlations must form a valid correlation matrix.
kernel--correlation-pearson-two-dependent-none--param--correlation_bc--help = Ne fait pas partie de l’hypothèse, mais la covariance des deux corrélations testées en dépend{"\u202F"}; les six corrélations doivent former une matrice de corrélation valide.

# EN: Correlation of b with d (ρ_bd)
kernel--correlation-pearson-two-dependent-none--param--correlation_bd--label = Corrélation de b avec d (ρ_bd)

# EN: Not part of the hypothesis, but the covariance of the two tested correlations depends on it; the six correlations must form a valid correlation matrix.
kernel--correlation-pearson-two-dependent-none--param--correlation_bd--help = Ne fait pas partie de l’hypothèse, mais la covariance des deux corrélations testées en dépend{"\u202F"}; les six corrélations doivent former une matrice de corrélation valide.

# EN: Steiger's test
kernel--correlation-pearson-two-dependent-none--param--test_type--label = Test de Steiger

# EN: Pooled estimates the null covariance with both tested correlations replaced by their mean, which Steiger shows improves the Type I error rate; unpooled uses them as entered.
kernel--correlation-pearson-two-dependent-none--param--test_type--help = La version poolée estime la covariance sous l’hypothèse nulle en remplaçant les deux corrélations testées par leur moyenne, ce qui, comme le montre Steiger, améliore le risque de première espèce{"\u202F"}; la version non poolée les utilise telles que saisies.

# EN: Pooled (Steiger's Z̄₂*)
kernel--correlation-pearson-two-dependent-none--param--test_type--option--pooled--label = Poolé (Z̄₂* de Steiger)

# EN: The default.
kernel--correlation-pearson-two-dependent-none--param--test_type--option--pooled--help = Le choix par défaut.

# EN: Unpooled (Steiger's Z₂*)
kernel--correlation-pearson-two-dependent-none--param--test_type--option--unpooled--label = Non poolé (Z₂* de Steiger)

# EN: The covariance as entered.
kernel--correlation-pearson-two-dependent-none--param--test_type--option--unpooled--help = La covariance telle que saisie.

# EN: Sidedness of the equality test
kernel--correlation-pearson-two-dependent-none--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction is known in advance; the one-sided test looks in the direction of ρ_cd − ρ_ab.
kernel--correlation-pearson-two-dependent-none--param--tails--help = Bilatéral, sauf si le sens est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de ρ_cd − ρ_ab.

# EN: Two-sided
kernel--correlation-pearson-two-dependent-none--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-pearson-two-dependent-none--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-pearson-two-dependent-none--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-pearson-two-dependent-none--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-pearson-two-dependent-none--group--effect--label = Taille de l’effet

# EN: The second correlation, or its distance from the first.
kernel--correlation-pearson-two-dependent-none--group--effect--help = La seconde corrélation, ou son écart à la première.

# EN: Correlation of c with d
kernel--correlation-pearson-two-dependent-none--group--effect--variant--correlation_cd--label = Corrélation de c avec d

# EN: The clinical quantity.
kernel--correlation-pearson-two-dependent-none--group--effect--variant--correlation_cd--help = La grandeur clinique.

# EN: Difference
kernel--correlation-pearson-two-dependent-none--group--effect--variant--difference--label = Différence

# EN: ρ_cd − ρ_ab, the canonical effect.
kernel--correlation-pearson-two-dependent-none--group--effect--variant--difference--help = ρ_cd − ρ_ab, l’effet canonique.

# EN: Subjects, each measured on all four variables
kernel--correlation-pearson-two-dependent-none--axis--participants--label = Sujets, chacun mesuré sur les quatre variables

# EN: An interval for a difference of dependent correlations has no accepted width on the correlation scale; PASS offers none, and it is not built.
kernel--correlation-pearson-two-dependent-none--target--precision--reason = Un intervalle pour une différence de corrélations dépendantes n’a pas de largeur admise sur l’échelle des corrélations{"\u202F"}; PASS n’en propose pas, et il n’est pas construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-pearson-two-dependent-none--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-pearson-two-dependent-none--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: ρ_ab {ab} plus the difference is {cd}, which is not a correlation
kernel--correlation-pearson-two-dependent-none--refusal--difference = ρ_ab { $ab } augmenté de la différence donne { $cd }, qui n’est pas un coefficient de corrélation

# EN: the six correlations do not form a valid correlation matrix (it is not positive semi-definite); no four variables can have these correlations
kernel--correlation-pearson-two-dependent-none--refusal--correlation_ac = les six corrélations ne forment pas une matrice de corrélation valide (elle n’est pas semi-définie positive){"\u202F"}; aucun quadruplet de variables ne peut avoir ces corrélations

# EN: more than three subjects are needed for Fisher's z to have a variance
kernel--correlation-pearson-two-dependent-none--refusal--participants = il faut plus de trois sujets pour que le z de Fisher ait une variance

# EN:  ({r} recruited after dropout inflation)
kernel--correlation-pearson-two-dependent-none--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: pooled
kernel--correlation-pearson-two-dependent-none--clause--test--pooled = poolé

# EN: unpooled
kernel--correlation-pearson-two-dependent-none--clause--test--unpooled = non poolé

# EN: two-sided
kernel--correlation-pearson-two-dependent-none--clause--two_sided = bilatéral

# EN: one-sided
kernel--correlation-pearson-two-dependent-none--clause--one_sided = unilatéral

# EN: A single-group design measuring four variables on {n} subject{n||s}{recruited} detects a correlation of c with d of {cd} against a correlation of a with b of {ab} (a difference of {difference}), given the four cross-correlations entered, with {power}% power at a {sided} significance level of {alpha}, by Steiger's {test} Fisher-z Z-test for dependent correlations.
kernel--correlation-pearson-two-dependent-none--sentence = Un plan à un seul groupe mesurant quatre variables sur { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } détecte une corrélation de c avec d de { $cd } face à une corrélation de a avec b de { $ab } (une différence de { $difference }), compte tenu des quatre corrélations croisées saisies, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test Z { $test } de Steiger sur le z de Fisher pour corrélations dépendantes.
