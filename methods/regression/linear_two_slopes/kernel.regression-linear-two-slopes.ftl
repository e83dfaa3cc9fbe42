## kernel.regression-linear-two-slopes: the difference between two groups' regression slopes by the t-test on n₁ + n₂ − 4 degrees of freedom (Dupont and Plummer, G*Power, PASS): its description, schema, refusals, clauses and sentence.

# EN: Two regression slopes (group × predictor interaction)
kernel--regression-linear-two-slopes--title = Deux pentes de régression (interaction groupe × prédicteur)

# EN: Sizes a study to show that the slope of an outcome on a predictor differs between two groups — the group-by-predictor interaction of a linear model — by the t-test on n₁ + n₂ − 4 degrees of freedom, with equal or unequal groups (Dupont and Plummer; G*Power).
kernel--regression-linear-two-slopes--summary = Dimensionne une étude pour montrer que la pente d’un critère sur un prédicteur diffère entre deux groupes — l’interaction groupe × prédicteur d’un modèle linéaire — par le test t à n₁ + n₂ − 4 degrés de liberté, avec des groupes égaux ou inégaux (Dupont et Plummer{"\u202F"}; G*Power).

# EN: two slopes | interaction | moderation | parallel lines | difference in slopes | Dupont and Plummer | Armitage
kernel--regression-linear-two-slopes--synonyms = deux pentes | interaction | modération | droites parallèles | différence de pentes | Dupont et Plummer | Armitage

# EN: Slope in group 1 (b₁)
kernel--regression-linear-two-slopes--param--slope_1--label = Pente dans le groupe 1 (b₁)

# EN: The change in the outcome per unit of the predictor in the first group, whose size is the axis.
kernel--regression-linear-two-slopes--param--slope_1--help = La variation du critère par unité du prédicteur dans le premier groupe, dont l’effectif est l’axe dimensionné.

# EN: Slope in group 2 (b₂)
kernel--regression-linear-two-slopes--param--slope_2--label = Pente dans le groupe 2 (b₂)

# EN: The slope in the second group.
kernel--regression-linear-two-slopes--param--slope_2--help = La pente dans le second groupe.

# EN: Difference between the slopes (b₂ − b₁)
kernel--regression-linear-two-slopes--param--slope_difference--label = Écart entre les pentes (b₂ − b₁)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--regression-linear-two-slopes--param--slope_difference--help = L’effet canonique, que résout l’objectif d’effet détectable.

# EN: Predictor SD in group 1 (σ_x1)
kernel--regression-linear-two-slopes--param--sd_x_1--label = Écart-type du prédicteur dans le groupe 1 (σ_x1)

# EN: The spread of the predictor in group 1.
kernel--regression-linear-two-slopes--param--sd_x_1--help = La dispersion du prédicteur dans le groupe 1.

# EN: Predictor SD in group 2 (σ_x2)
kernel--regression-linear-two-slopes--param--sd_x_2--label = Écart-type du prédicteur dans le groupe 2 (σ_x2)

# EN: The spread of the predictor in group 2.
kernel--regression-linear-two-slopes--param--sd_x_2--help = La dispersion du prédicteur dans le groupe 2.

# EN: Common residual SD (σ)
kernel--regression-linear-two-slopes--param--sd_residual--label = Écart-type résiduel commun (σ)

# EN: The spread of the outcome about its line, pooled over the two groups: √((n₁σ²_r1 + n₂σ²_r2)/(n₁ + n₂)).
kernel--regression-linear-two-slopes--param--sd_residual--help = La dispersion du critère autour de sa droite, regroupée sur les deux groupes{"\u202F"}: √((n₁σ²_r1 + n₂σ²_r2)/(n₁ + n₂)).

# EN: Sidedness of the equality test
kernel--regression-linear-two-slopes--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the difference is known in advance; one-sided looks in the direction of b₂ − b₁.
kernel--regression-linear-two-slopes--param--tails--help = Bilatéral, sauf si le sens de l’écart est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de b₂ − b₁.

# EN: Two-sided
kernel--regression-linear-two-slopes--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-linear-two-slopes--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--regression-linear-two-slopes--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-linear-two-slopes--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout alpha est consacré à cette queue.

# EN: Effect size
kernel--regression-linear-two-slopes--group--effect--label = Taille d’effet

# EN: Group 2's slope, or its difference from group 1's.
kernel--regression-linear-two-slopes--group--effect--help = La pente du groupe 2, ou son écart à celle du groupe 1.

# EN: Slope in group 2
kernel--regression-linear-two-slopes--group--effect--variant--slope_2--label = Pente dans le groupe 2

# EN: The clinical quantity.
kernel--regression-linear-two-slopes--group--effect--variant--slope_2--help = La grandeur clinique.

# EN: Difference
kernel--regression-linear-two-slopes--group--effect--variant--slope_difference--label = Écart

# EN: b₂ − b₁, the canonical effect.
kernel--regression-linear-two-slopes--group--effect--variant--slope_difference--help = b₂ − b₁, l’effet canonique.

# EN: Observations in group 1 (group 2 is the allocation ratio times this)
kernel--regression-linear-two-slopes--axis--participants_per_group--label = Observations dans le groupe 1 (le groupe 2 en compte le rapport d’allocation fois plus)

# EN: A confidence-interval width for a difference of slopes is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-linear-two-slopes--target--precision--reason = La largeur d’un intervalle de confiance d’un écart entre pentes n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-linear-two-slopes--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-linear-two-slopes--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a standard deviation must be positive
kernel--regression-linear-two-slopes--refusal--sd = un écart-type doit être strictement positif

# EN: the allocation ratio must be positive
kernel--regression-linear-two-slopes--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: at least five observations in all are needed: the test has n₁ + n₂ − 4 degrees of freedom
kernel--regression-linear-two-slopes--refusal--participants_per_group = il faut au moins cinq observations au total{"\u202F"}: le test a n₁ + n₂ − 4 degrés de liberté

# EN: one-sided
kernel--regression-linear-two-slopes--clause--one-sided = unilatéral

# EN: two-sided
kernel--regression-linear-two-slopes--clause--two-sided = bilatéral

# EN: A two-group regression design with {n1} observation{n1||s} in group 1 and {n2} in group 2{recruited} detects a slope of {b2} in group 2 against {b1} in group 1 (a difference of {d}) with {power}% power at a {sided} significance level of {alpha}, by the t-test for equal slopes on n₁ + n₂ − 4 degrees of freedom.
kernel--regression-linear-two-slopes--sentence = Un plan de régression à deux groupes avec { $n1 } { $n1 ->
        [one] observation
       *[other] observations
    } dans le groupe 1 et { $n2 } dans le groupe 2{ $recruited } détecte une pente de { $b2 } dans le groupe 2 face à { $b1 } dans le groupe 1 (soit un écart de { $d }), avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test t d’égalité des pentes à n₁ + n₂ − 4 degrés de liberté.
