## methods.cluster.three_level: what the three-level hierarchical designs share: the refusals of the design, the ceiling on the level-1 units, the derived rows and the design clause of their sentences.

# EN: must be at least one
methods--cluster--three_level--refusal--units = doit être au moins égal à un

# EN: the correlations must be at least 0 and below 1
methods--cluster--three_level--refusal--correlations = les corrélations doivent être au moins égales à 0 et inférieures à 1

# EN: the correlation across level-2 units within a level-3 unit (ρ₂) cannot exceed the correlation within a level-2 unit (ρ₁): ρ₁ = (σ₂² + σ₃²)/σ² and ρ₂ = σ₃²/σ²
methods--cluster--three_level--refusal--icc_level3 = la corrélation entre unités de niveau 2 d’une même unité de niveau 3 (ρ₂) ne peut dépasser la corrélation au sein d’une unité de niveau 2 (ρ₁){"\u202F"}: ρ₁ = (σ₂² + σ₃²)/σ² et ρ₂ = σ₃²/σ²

# EN: at this number of level-3 and level-2 units the level-1 units can grow without bound and the level-2 share of the variance (ρ₁ − ρ₂) remains; add level-2 or level-3 units
methods--cluster--three_level--ceiling--level1_units--level_2 = à ce nombre d’unités de niveau 3 et de niveau 2, les unités de niveau 1 peuvent croître sans limite, la part de variance de niveau 2 (ρ₁ − ρ₂) demeure{"\u202F"}; ajoutez des unités de niveau 2 ou de niveau 3

# EN: at this number of level-3 units the level-1 units can grow without bound and the between-unit shares of the variance remain; add level-3 units
methods--cluster--three_level--ceiling--level1_units--level_3 = à ce nombre d’unités de niveau 3, les unités de niveau 1 peuvent croître sans limite, les parts de variance entre unités demeurent{"\u202F"}; ajoutez des unités de niveau 3

# EN: Variance factor f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁
methods--cluster--three_level--derived--variance_factor--level_3 = Facteur de variance f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁

# EN: Variance factor f₂ = 1 + (M − 1)ρ₁ − Mρ₂
methods--cluster--three_level--derived--variance_factor--level_2 = Facteur de variance f₂ = 1 + (M − 1)ρ₁ − Mρ₂

# EN: Variance factor f₁ = 1 − ρ₁
methods--cluster--three_level--derived--variance_factor--level_1 = Facteur de variance f₁ = 1 − ρ₁

# EN: Level-1 units in the control group
methods--cluster--three_level--derived--level1_units_control = Unités de niveau 1 du groupe contrôle

# EN: Level-1 units in the treatment group
methods--cluster--three_level--derived--level1_units_treatment = Unités de niveau 1 du groupe traité

# EN: Level-1 units in total
methods--cluster--three_level--derived--level1_units_total = Unités de niveau 1 au total

# EN: Level-3 units in total
methods--cluster--three_level--derived--level3_units_total = Unités de niveau 3 au total

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s} per group assigned whole to a treatment, each with {k} level-2 unit{k||s} of {m} level-1 unit{m||s}
methods--cluster--three_level--clause--design--level_3 = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3 par groupe, attribuées entières à un traitement, comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2 de { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 unit{k||s} per group assigned to a treatment within it and {m} level-1 unit{m||s} per level-2 unit
methods--cluster--three_level--clause--design--level_2 = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3, comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2 par groupe attribuées à un traitement en son sein et { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1 par unité de niveau 2

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 unit{k||s} and {m} level-1 unit{m||s} per group assigned to a treatment within each level-2 unit
methods--cluster--three_level--clause--design--level_1 = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3, comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2, et { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1 par groupe attribuées à un traitement au sein de chaque unité de niveau 2

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s} in the control group and {c_t} in the treatment group ({total} in all), each assigned whole to a treatment and with {k} level-2 unit{k||s} of {m} level-1 unit{m||s}
methods--cluster--three_level--clause--design--level_3--unequal = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3 dans le groupe contrôle et { $c_t } dans le groupe traité ({ $total } au total), attribuées entières à un traitement et comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2 de { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 unit{k||s} assigned to the control group and {k_t} to the treatment group within it, and {m} level-1 unit{m||s} per level-2 unit
methods--cluster--three_level--clause--design--level_2--unequal = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3, comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2 attribuées au groupe contrôle et { $k_t } au groupe traité en son sein, et { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1 par unité de niveau 2

# EN: in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 unit{k||s}, and within each level-2 unit {m} level-1 unit{m||s} assigned to the control group and {m_t} to the treatment group
methods--cluster--three_level--clause--design--level_1--unequal = selon un plan hiérarchique à trois niveaux de { $c } { $c ->
        [one] unité
       *[other] unités
    } de niveau 3, comptant chacune { $k } { $k ->
        [one] unité
       *[other] unités
    } de niveau 2, et au sein de chaque unité de niveau 2 { $m } { $m ->
        [one] unité
       *[other] unités
    } de niveau 1 attribuées au groupe contrôle et { $m_t } au groupe traité
