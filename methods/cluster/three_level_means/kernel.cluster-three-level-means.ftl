## kernel.cluster-three-level-means: two means compared in a three-level hierarchical design: its description, schema and sentence.

# EN: Two means in a three-level hierarchical design
kernel--cluster-three-level-means--title = Deux moyennes dans un plan hiérarchique à trois niveaux

# EN: Sizes a trial whose participants sit in units within units — students in classrooms in schools, measurements in patients in clinics — with the treatment assigned to whole top-level units, to the middle units within each top-level unit, or to individuals within each middle unit, by Zur, Ruv & Vodir's mixed-model variance factors on two intraclass correlations. Solves for the top-level units or the participants per middle unit.
kernel--cluster-three-level-means--summary = Dimensionne un essai dont les participants sont regroupés dans des unités elles-mêmes contenues dans d’autres — élèves dans des classes dans des écoles, mesures chez des patients dans des centres — le traitement étant attribué à des unités de niveau supérieur entières, aux unités intermédiaires au sein de chaque unité supérieure, ou aux individus au sein de chaque unité intermédiaire, par les facteurs de variance du modèle mixte de Zur, Ruv et Vodir sur deux corrélations intraclasse. Calcule le nombre d’unités de niveau supérieur ou le nombre de participants par unité intermédiaire.

# EN: three-level design | 3-level hierarchical | multilevel | students in classrooms in schools | Zur Ruv Vodir | nested design
kernel--cluster-three-level-means--synonyms = plan à trois niveaux | hiérarchique à 3 niveaux | multiniveau | élèves dans des classes dans des écoles | Zur Ruv Vodir | plan emboîté

# EN: Difference to detect (δ = μ₁ − μ₂)
kernel--cluster-three-level-means--param--difference--label = Différence à détecter (δ = μ₁ − μ₂)

# EN: The treatment mean minus the control mean, in the outcome's units.
kernel--cluster-three-level-means--param--difference--help = La moyenne sous traitement moins la moyenne sous contrôle, dans l’unité du critère.

# EN: Standardised difference (δ/σ)
kernel--cluster-three-level-means--param--standardised_effect--label = Différence standardisée (δ/σ)

# EN: The difference in standard deviations of a level-1 response.
kernel--cluster-three-level-means--param--standardised_effect--help = La différence exprimée en écarts-types d’une réponse de niveau 1.

# EN: Standard deviation of a level-1 response (σ)
kernel--cluster-three-level-means--param--sd--label = Écart-type d’une réponse de niveau 1 (σ)

# EN: The total standard deviation across all three levels, σ² = σ_e² + σ₂² + σ₃².
kernel--cluster-three-level-means--param--sd--help = L’écart-type total sur les trois niveaux, σ² = σ_e² + σ₂² + σ₃².
# EN: Level the treatment is assigned at
kernel--cluster-three-level-means--param--randomisation--label = Niveau auquel le traitement est attribué

# EN: Which units are randomised. At level 3 whole level-3 units (schools, clinics) are assigned to a group and the level-3 count is per group; at level 2 the level-2 units (classes, patients) within each level-3 unit are split between the groups and the level-2 count is per group per level-3 unit; at level 1 the level-1 units within each level-2 unit are split and the level-1 count is per group per level-2 unit. The variance factor and which count the allocation ratio multiplies follow the choice.
kernel--cluster-three-level-means--param--randomisation--help = Les unités qui sont randomisées. Au niveau 3, des unités de niveau 3 entières (écoles, centres) sont attribuées à un groupe et le nombre d’unités de niveau 3 s’entend par groupe{"\u202F"}; au niveau 2, les unités de niveau 2 (classes, patients) de chaque unité de niveau 3 sont réparties entre les groupes et leur nombre s’entend par groupe et par unité de niveau 3{"\u202F"}; au niveau 1, les unités de niveau 1 de chaque unité de niveau 2 sont réparties et leur nombre s’entend par groupe et par unité de niveau 2. Le facteur de variance, et le nombre que multiplie le rapport d’allocation, suivent ce choix.

# EN: Level 3 (whole top-level units)
kernel--cluster-three-level-means--param--randomisation--option--level_3--label = Niveau 3 (unités supérieures entières)

# EN: f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁; PASS 382 / 379.
kernel--cluster-three-level-means--param--randomisation--option--level_3--help = f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁{"\u202F"}; PASS 382 / 379.

# EN: Level 2 (within top-level units)
kernel--cluster-three-level-means--param--randomisation--option--level_2--label = Niveau 2 (au sein des unités supérieures)

# EN: f₂ = 1 + (M − 1)ρ₁ − Mρ₂; PASS 381 / 378.
kernel--cluster-three-level-means--param--randomisation--option--level_2--help = f₂ = 1 + (M − 1)ρ₁ − Mρ₂{"\u202F"}; PASS 381 / 378.

# EN: Level 1 (within level-2 units)
kernel--cluster-three-level-means--param--randomisation--option--level_1--label = Niveau 1 (au sein des unités de niveau 2)

# EN: f₁ = 1 − ρ₁; PASS 380 / 377.
kernel--cluster-three-level-means--param--randomisation--option--level_1--help = f₁ = 1 − ρ₁{"\u202F"}; PASS 380 / 377.

# EN: Level-2 units per level-3 unit (K)
kernel--cluster-three-level-means--param--level2_units--label = Unités de niveau 2 par unité de niveau 3 (K)

# EN: How many level-2 units each level-3 unit holds — classes per school, patients per clinic. Under level-2 randomisation this is the count in the control group within each level-3 unit, the treatment group's the allocation ratio times it.
kernel--cluster-three-level-means--param--level2_units--help = Le nombre d’unités de niveau 2 que compte chaque unité de niveau 3 — classes par école, patients par centre. Sous randomisation au niveau 2, c’est le nombre du groupe contrôle au sein de chaque unité de niveau 3, celui du groupe traité valant le rapport d’allocation fois ce nombre.

# EN: Correlation within a level-2 unit (ρ₁)
kernel--cluster-three-level-means--param--icc_level2--label = Corrélation au sein d’une unité de niveau 2 (ρ₁)

# EN: The correlation between two level-1 units in the same level-2 unit, (σ₂² + σ₃²)/σ² — the share of the variance above level 1. It is at least ρ₂.
kernel--cluster-three-level-means--param--icc_level2--help = La corrélation entre deux unités de niveau 1 d’une même unité de niveau 2, (σ₂² + σ₃²)/σ² — la part de la variance située au-dessus du niveau 1. Elle est au moins égale à ρ₂.

# EN: Correlation within a level-3 unit across level-2 units (ρ₂)
kernel--cluster-three-level-means--param--icc_level3--label = Corrélation au sein d’une unité de niveau 3 entre unités de niveau 2 (ρ₂)

# EN: The correlation between two level-1 units in different level-2 units of the same level-3 unit, σ₃²/σ² — the share of the variance at the top level. Not read under level-1 randomisation, which removes both cluster effects.
kernel--cluster-three-level-means--param--icc_level3--help = La corrélation entre deux unités de niveau 1 appartenant à des unités de niveau 2 différentes d’une même unité de niveau 3, σ₃²/σ² — la part de la variance au niveau supérieur. Non lue sous randomisation au niveau 1, qui élimine les deux effets de grappe.

# EN: Effect size
kernel--cluster-three-level-means--group--effect--label = Taille d’effet

# EN: The difference between the group means, in the outcome's units or in standard deviations.
kernel--cluster-three-level-means--group--effect--help = La différence entre les moyennes des groupes, dans l’unité du critère ou en écarts-types.

# EN: Difference in means
kernel--cluster-three-level-means--group--effect--variant--difference--label = Différence de moyennes

# EN: The difference in the outcome's own units.
kernel--cluster-three-level-means--group--effect--variant--difference--help = La différence dans l’unité du critère.

# EN: Standardised difference
kernel--cluster-three-level-means--group--effect--variant--standardised--label = Différence standardisée

# EN: δ/σ; multiplied by the standard deviation.
kernel--cluster-three-level-means--group--effect--variant--standardised--help = δ/σ{"\u202F"}; multipliée par l’écart-type.

# EN: Level-3 units (C: per group when randomised at level 3, in total otherwise)
kernel--cluster-three-level-means--axis--level3_units--label = Unités de niveau 3 (C{"\u202F"}: par groupe sous randomisation au niveau 3, au total sinon)

# EN: Level-1 units per level-2 unit (M: per group when randomised at level 1)
kernel--cluster-three-level-means--axis--level1_units--label = Unités de niveau 1 par unité de niveau 2 (M{"\u202F"}: par groupe sous randomisation au niveau 1)

# EN: A confidence interval for the difference is defined — it is the same variance — but no source on disk sizes a three-level design to one.
kernel--cluster-three-level-means--target--precision--reason = Un intervalle de confiance de la différence est défini — c’est la même variance — mais aucune source disponible ne dimensionne un plan à trois niveaux sur un tel intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-three-level-means--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured once, so calendar time does not enter the power function.
kernel--cluster-three-level-means--target--duration--reason = Le critère est mesuré une seule fois{"\u202F"}: le temps calendaire n’entre donc pas dans la fonction de puissance.

# EN: the standard deviation must be positive
kernel--cluster-three-level-means--refusal--sd = l’écart-type doit être strictement positif

# EN: two-sided
kernel--cluster-three-level-means--clause--sided--two = bilatéral

# EN: one-sided
kernel--cluster-three-level-means--clause--sided--one = unilatéral

# EN: A trial {design} requires the sizes stated ({level3} level-3 unit{level3||s} and {level1} level-1 unit{level1||s} in all) to detect a difference in means of {delta} with {power}% power at a {sided} significance level of {alpha}, with a standard deviation of {sd}, a correlation of {icc_level2} within level-2 units and {icc_level3} within level-3 units, by the mixed-model z-test of Zur, Ruv & Vodir (2015; PASS 2026 chapters 380–382).
kernel--cluster-three-level-means--sentence = Un essai { $design } demande les effectifs indiqués ({ $level3 } { $level3 ->
        [one] unité
       *[other] unités
    } de niveau 3 et { $level1 } { $level1 ->
        [one] unité
       *[other] unités
    } de niveau 1 au total) pour détecter une différence de moyennes de { $delta } avec une puissance de { $power }{"\u202F"}% au seuil de signification { $sided } de { $alpha }, avec un écart-type de { $sd }, une corrélation de { $icc_level2 } au sein des unités de niveau 2 et de { $icc_level3 } au sein des unités de niveau 3, par le test z du modèle mixte de Zur, Ruv et Vodir (2015{"\u202F"}; PASS 2026, chapitres 380 à 382).
