## kernel.cluster-three-level-proportions: two proportions compared in a three-level hierarchical design: its description, schema and sentence.

# EN: Two proportions in a three-level hierarchical design
kernel--cluster-three-level-proportions--title = Deux proportions dans un plan hiérarchique à trois niveaux

# EN: Sizes a trial with a binary outcome whose participants sit in units within units, with the treatment assigned to whole top-level units, to the middle units within each, or to individuals within each middle unit, by Zur, Ruv & Vodir's variance factors on the two-proportion z-test. Solves for the top-level units or the participants per middle unit.
kernel--cluster-three-level-proportions--summary = Dimensionne un essai à critère binaire dont les participants sont regroupés dans des unités elles-mêmes contenues dans d’autres, le traitement étant attribué à des unités de niveau supérieur entières, aux unités intermédiaires au sein de chacune, ou aux individus au sein de chaque unité intermédiaire, par les facteurs de variance de Zur, Ruv et Vodir appliqués au test z de deux proportions. Calcule le nombre d’unités de niveau supérieur ou le nombre de participants par unité intermédiaire.

# EN: three-level proportions | 3-level hierarchical binary | multilevel binary outcome | Zur Ruv Vodir
kernel--cluster-three-level-proportions--synonyms = proportions à trois niveaux | binaire hiérarchique à 3 niveaux | critère binaire multiniveau | Zur Ruv Vodir

# EN: Control proportion (P₂)
kernel--cluster-three-level-proportions--param--p_control--label = Proportion dans le groupe contrôle (P₂)

# EN: The proportion with the outcome in the control group.
kernel--cluster-three-level-proportions--param--p_control--help = La proportion de sujets présentant l’événement dans le groupe contrôle.

# EN: Difference to detect (P₁ − P₂)
kernel--cluster-three-level-proportions--param--difference--label = Différence à détecter (P₁ − P₂)

# EN: The treatment proportion minus the control proportion.
kernel--cluster-three-level-proportions--param--difference--help = La proportion du groupe traité moins celle du groupe contrôle.

# EN: Treatment proportion (P₁)
kernel--cluster-three-level-proportions--param--p_treatment--label = Proportion dans le groupe traité (P₁)

# EN: The proportion with the outcome in the treatment group.
kernel--cluster-three-level-proportions--param--p_treatment--help = La proportion de sujets présentant l’événement dans le groupe traité.

# EN: Level the treatment is assigned at
kernel--cluster-three-level-proportions--param--randomisation--label = Niveau auquel le traitement est attribué

# EN: Which units are randomised. At level 3 whole level-3 units (schools, clinics) are assigned to a group and the level-3 count is per group; at level 2 the level-2 units (classes, patients) within each level-3 unit are split between the groups and the level-2 count is per group per level-3 unit; at level 1 the level-1 units within each level-2 unit are split and the level-1 count is per group per level-2 unit. The variance factor and which count the allocation ratio multiplies follow the choice.
kernel--cluster-three-level-proportions--param--randomisation--help = Les unités qui sont randomisées. Au niveau 3, des unités de niveau 3 entières (écoles, centres) sont attribuées à un groupe et le nombre d’unités de niveau 3 s’entend par groupe{"\u202F"}; au niveau 2, les unités de niveau 2 (classes, patients) de chaque unité de niveau 3 sont réparties entre les groupes et leur nombre s’entend par groupe et par unité de niveau 3{"\u202F"}; au niveau 1, les unités de niveau 1 de chaque unité de niveau 2 sont réparties et leur nombre s’entend par groupe et par unité de niveau 2. Le facteur de variance, et le nombre que multiplie le rapport d’allocation, suivent ce choix.

# EN: Level 3 (whole top-level units)
kernel--cluster-three-level-proportions--param--randomisation--option--level_3--label = Niveau 3 (unités supérieures entières)

# EN: f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁; PASS 382 / 379.
kernel--cluster-three-level-proportions--param--randomisation--option--level_3--help = f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁{"\u202F"}; PASS 382 / 379.

# EN: Level 2 (within top-level units)
kernel--cluster-three-level-proportions--param--randomisation--option--level_2--label = Niveau 2 (au sein des unités supérieures)

# EN: f₂ = 1 + (M − 1)ρ₁ − Mρ₂; PASS 381 / 378.
kernel--cluster-three-level-proportions--param--randomisation--option--level_2--help = f₂ = 1 + (M − 1)ρ₁ − Mρ₂{"\u202F"}; PASS 381 / 378.

# EN: Level 1 (within level-2 units)
kernel--cluster-three-level-proportions--param--randomisation--option--level_1--label = Niveau 1 (au sein des unités de niveau 2)

# EN: f₁ = 1 − ρ₁; PASS 380 / 377.
kernel--cluster-three-level-proportions--param--randomisation--option--level_1--help = f₁ = 1 − ρ₁{"\u202F"}; PASS 380 / 377.

# EN: Level-2 units per level-3 unit (K)
kernel--cluster-three-level-proportions--param--level2_units--label = Unités de niveau 2 par unité de niveau 3 (K)

# EN: How many level-2 units each level-3 unit holds — classes per school, patients per clinic. Under level-2 randomisation this is the count in the control group within each level-3 unit, the treatment group's the allocation ratio times it.
kernel--cluster-three-level-proportions--param--level2_units--help = Le nombre d’unités de niveau 2 que compte chaque unité de niveau 3 — classes par école, patients par centre. Sous randomisation au niveau 2, c’est le nombre du groupe contrôle au sein de chaque unité de niveau 3, celui du groupe traité valant le rapport d’allocation fois ce nombre.

# EN: Correlation within a level-2 unit (ρ₁)
kernel--cluster-three-level-proportions--param--icc_level2--label = Corrélation au sein d’une unité de niveau 2 (ρ₁)

# EN: The correlation between two level-1 units in the same level-2 unit, (σ₂² + σ₃²)/σ² — the share of the variance above level 1. It is at least ρ₂.
kernel--cluster-three-level-proportions--param--icc_level2--help = La corrélation entre deux unités de niveau 1 d’une même unité de niveau 2, (σ₂² + σ₃²)/σ² — la part de la variance située au-dessus du niveau 1. Elle est au moins égale à ρ₂.

# EN: Correlation within a level-3 unit across level-2 units (ρ₂)
kernel--cluster-three-level-proportions--param--icc_level3--label = Corrélation au sein d’une unité de niveau 3 entre unités de niveau 2 (ρ₂)

# EN: The correlation between two level-1 units in different level-2 units of the same level-3 unit, σ₃²/σ² — the share of the variance at the top level. Not read under level-1 randomisation, which removes both cluster effects.
kernel--cluster-three-level-proportions--param--icc_level3--help = La corrélation entre deux unités de niveau 1 appartenant à des unités de niveau 2 différentes d’une même unité de niveau 3, σ₃²/σ² — la part de la variance au niveau supérieur. Non lue sous randomisation au niveau 1, qui élimine les deux effets de grappe.

# EN: Effect size
kernel--cluster-three-level-proportions--group--effect--label = Taille d’effet

# EN: The treatment proportion against the control's.
kernel--cluster-three-level-proportions--group--effect--help = La proportion du groupe traité rapportée à celle du groupe contrôle.

# EN: Difference in proportions
kernel--cluster-three-level-proportions--group--effect--variant--difference--label = Différence de proportions

# EN: P₁ − P₂.
kernel--cluster-three-level-proportions--group--effect--variant--difference--help = P₁ − P₂.

# EN: Treatment proportion
kernel--cluster-three-level-proportions--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: P₁ itself; the difference is derived.
kernel--cluster-three-level-proportions--group--effect--variant--proportion--help = P₁ elle-même{"\u202F"}; la différence en est déduite.

# EN: Level-3 units (C: per group when randomised at level 3, in total otherwise)
kernel--cluster-three-level-proportions--axis--level3_units--label = Unités de niveau 3 (C{"\u202F"}: par groupe sous randomisation au niveau 3, au total sinon)

# EN: Level-1 units per level-2 unit (M: per group when randomised at level 1)
kernel--cluster-three-level-proportions--axis--level1_units--label = Unités de niveau 1 par unité de niveau 2 (M{"\u202F"}: par groupe sous randomisation au niveau 1)

# EN: A confidence interval for the difference is defined — it is the same variance — but no source on disk sizes a three-level design to one.
kernel--cluster-three-level-proportions--target--precision--reason = Un intervalle de confiance de la différence est défini — c’est la même variance — mais aucune source disponible ne dimensionne un plan à trois niveaux sur un tel intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--cluster-three-level-proportions--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The outcome is measured once, so calendar time does not enter the power function.
kernel--cluster-three-level-proportions--target--duration--reason = Le critère est mesuré une seule fois{"\u202F"}: le temps calendaire n’entre donc pas dans la fonction de puissance.

# EN: the treatment proportion P₂ + difference = {p1} lies outside (0, 1)
kernel--cluster-three-level-proportions--refusal--difference = la proportion du groupe traité P₂ + différence = { $p1 } sort de l’intervalle (0, 1)

# EN: two-sided
kernel--cluster-three-level-proportions--clause--sided--two = bilatéral

# EN: one-sided
kernel--cluster-three-level-proportions--clause--sided--one = unilatéral

# EN: A trial {design} requires the sizes stated ({level3} level-3 unit{level3||s} and {level1} level-1 unit{level1||s} in all) to detect a change in the proportion from {p_control} to {p_treatment} with {power}% power at a {sided} significance level of {alpha}, with a correlation of {icc_level2} within level-2 units and {icc_level3} within level-3 units, by the mixed-model z-test of Zur, Ruv & Vodir (2015; PASS 2026 chapters 377–379).
kernel--cluster-three-level-proportions--sentence = Un essai { $design } demande les effectifs indiqués ({ $level3 } { $level3 ->
        [one] unité
       *[other] unités
    } de niveau 3 et { $level1 } { $level1 ->
        [one] unité
       *[other] unités
    } de niveau 1 au total) pour détecter un passage de la proportion de { $p_control } à { $p_treatment } avec une puissance de { $power }{"\u202F"}% au seuil de signification { $sided } de { $alpha }, avec une corrélation de { $icc_level2 } au sein des unités de niveau 2 et de { $icc_level3 } au sein des unités de niveau 3, par le test z du modèle mixte de Zur, Ruv et Vodir (2015{"\u202F"}; PASS 2026, chapitres 377 à 379).
