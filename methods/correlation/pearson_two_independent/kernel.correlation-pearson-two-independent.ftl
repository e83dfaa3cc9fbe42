## kernel.correlation-pearson-two-independent: two Pearson correlations in independent groups: its description, schema, refusals and sentence.

# EN: Two Pearson correlations, independent samples
kernel--correlation-pearson-two-independent--title = Deux corrélations de Pearson, échantillons indépendants

# EN: Tests whether the correlation between two variables differs between two independent groups, by the Fisher-z transformation Z-test (PASS, Zar, Vuvez), one- or two-sided, with equal or unequal groups.
kernel--correlation-pearson-two-independent--summary = Teste si la corrélation entre deux variables diffère entre deux groupes indépendants, par le test Z après transformation z de Fisher (PASS, Zar, Vuvez), en unilatéral ou en bilatéral, avec des groupes d’effectifs égaux ou inégaux.

# EN: two correlations | compare correlations | difference between correlations | Fisher z | independent correlations | correlation by group
kernel--correlation-pearson-two-independent--synonyms = deux corrélations | comparaison de corrélations | différence entre corrélations | z de Fisher | corrélations indépendantes | corrélation par groupe

# EN: Correlation in group 1 (ρ₁)
kernel--correlation-pearson-two-independent--param--correlation_1--label = Corrélation dans le groupe 1 (ρ₁)

# EN: The population correlation between the two variables in the first group, whose size is the axis.
kernel--correlation-pearson-two-independent--param--correlation_1--help = La corrélation dans la population entre les deux variables dans le premier groupe, celui dont l’effectif est l’axe de taille.

# EN: Correlation in group 2 (ρ₂)
kernel--correlation-pearson-two-independent--param--correlation_2--label = Corrélation dans le groupe 2 (ρ₂)

# EN: The population correlation in the second group.
kernel--correlation-pearson-two-independent--param--correlation_2--help = La corrélation dans la population du second groupe.

# EN: Difference between the correlations (ρ₂ − ρ₁)
kernel--correlation-pearson-two-independent--param--difference--label = Différence entre les corrélations (ρ₂ − ρ₁)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--correlation-pearson-two-independent--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Sidedness of the equality test
kernel--correlation-pearson-two-independent--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the difference is known in advance; the one-sided test looks in the direction of ρ₂ − ρ₁.
kernel--correlation-pearson-two-independent--param--tails--help = Bilatéral, sauf si le sens de la différence est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de ρ₂ − ρ₁.

# EN: Two-sided
kernel--correlation-pearson-two-independent--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-pearson-two-independent--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-pearson-two-independent--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-pearson-two-independent--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-pearson-two-independent--group--effect--label = Taille de l’effet

# EN: The second group's correlation, or its distance from the first's.
kernel--correlation-pearson-two-independent--group--effect--help = La corrélation du second groupe, ou son écart à celle du premier.

# EN: Second group's correlation
kernel--correlation-pearson-two-independent--group--effect--variant--correlation_2--label = Corrélation du second groupe

# EN: The clinical quantity.
kernel--correlation-pearson-two-independent--group--effect--variant--correlation_2--help = La grandeur clinique.

# EN: Difference
kernel--correlation-pearson-two-independent--group--effect--variant--difference--label = Différence

# EN: ρ₂ − ρ₁, the canonical effect.
kernel--correlation-pearson-two-independent--group--effect--variant--difference--help = ρ₂ − ρ₁, l’effet canonique.

# EN: Pairs in group 1 (group 2 is the allocation ratio times this)
kernel--correlation-pearson-two-independent--axis--participants_per_group--label = Paires dans le groupe 1 (le groupe 2 en compte le rapport d’allocation fois plus)

# EN: An interval for the difference of two correlations is a question on the Fisher-z scale with no accepted back-transformation of its width; PASS offers none, and it is not built.
kernel--correlation-pearson-two-independent--target--precision--reason = Un intervalle pour la différence de deux corrélations relève de l’échelle z de Fisher, sans retransformation admise de sa largeur{"\u202F"}; PASS n’en propose pas, et il n’est pas construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-pearson-two-independent--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-pearson-two-independent--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the first correlation {rho1} plus the difference is {rho2}, which is not a correlation
kernel--correlation-pearson-two-independent--refusal--difference = la première corrélation { $rho1 } augmentée de la différence donne { $rho2 }, qui n’est pas un coefficient de corrélation

# EN: the allocation ratio must be positive
kernel--correlation-pearson-two-independent--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: each group needs more than three pairs for Fisher's z to have a variance
kernel--correlation-pearson-two-independent--refusal--participants_per_group = chaque groupe doit compter plus de trois paires pour que le z de Fisher ait une variance

# EN: two-sided
kernel--correlation-pearson-two-independent--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--correlation-pearson-two-independent--clause--sided--one_sided = unilatéral

# EN: A two-group design requires {n1} pair{n1||s} in group 1 and {n2} in group 2{recruited} to detect a correlation of {correlation_2} in group 2 against {correlation_1} in group 1 (a difference of {difference}) with {power}% power at a {sided} significance level of {alpha}, by the Fisher-z transformation Z-test.
kernel--correlation-pearson-two-independent--sentence = Un plan à deux groupes requiert { $n1 } { $n1 ->
        [one] paire
       *[other] paires
    } dans le groupe 1 et { $n2 } dans le groupe 2{ $recruited } pour détecter une corrélation de { $correlation_2 } dans le groupe 2 face à { $correlation_1 } dans le groupe 1 (une différence de { $difference }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test Z après transformation z de Fisher.
