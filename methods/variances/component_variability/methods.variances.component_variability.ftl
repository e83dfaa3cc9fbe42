## methods.variances.component_variability: what the between-subject and the total variability methods share: their refusals, derived rows, clauses and sentence.

# EN: Ruda's parallel-design test (§9.3.1, §9.4.2) is written for equal arms; an allocation ratio enters only a crossover's n₁ + n₂ − 2
methods--variances--component_variability--refusal--allocation_ratio = le test de Ruda en plan parallèle (§9.3.1, §9.4.2) est écrit pour des bras égaux{"\u202F"}; un rapport d’allocation n’intervient que dans le n₁ + n₂ − 2 d’un essai croisé

# EN: a replicated design needs at least two replicates per subject
methods--variances--component_variability--refusal--replicates = un plan répliqué exige au moins deux réplicats par sujet

# EN: a crossover needs more than one subject per sequence
methods--variances--component_variability--refusal--subjects_per_group = un essai croisé exige plus d’un sujet par séquence

# EN: Total standard deviation of the test product, √(σ²_BT + σ²_WT)
methods--variances--component_variability--derived--total_sd_treatment = Écart-type total du produit testé, √(σ²_BT + σ²_WT)

# EN: Total standard deviation of the reference product, √(σ²_BR + σ²_WR)
methods--variances--component_variability--derived--total_sd_control = Écart-type total du produit de référence, √(σ²_BR + σ²_WR)

# EN: Ruda's n_s = n₁ + n₂ − 2, the size his crossover formulas run on
methods--variances--component_variability--derived--effective_size = Le n_s = n₁ + n₂ − 2 de Ruda, l’effectif sur lequel portent ses formules d’essai croisé

# EN: arm
methods--variances--component_variability--clause--unit--arm = bras

# EN: sequence
methods--variances--component_variability--clause--unit--sequence = séquence

# EN: {n} subject{n||s} per {unit}
methods--variances--component_variability--clause--groups--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par { $unit }

# EN: ; {r} recruited in the reference {unit} after dropout inflation
methods--variances--component_variability--clause--recruited--reference = {"\u202F"}; { $r } à recruter en { $unit } de référence après majoration pour les sorties d’étude

# EN: {n} subject{n||s} in the reference {unit} and {test} in the test {unit} ({total} in all{recruited})
methods--variances--component_variability--clause--groups--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } en { $unit } de référence et { $test } en { $unit } du produit testé ({ $total } au total{ $recruited })

# EN: A standard 2×2 crossover
methods--variances--component_variability--clause--design--crossover_2x2 = Un essai croisé 2×2 standard

# EN: A parallel design with {m} replicate measurement{m||s} per subject
methods--variances--component_variability--clause--design--parallel_replicates = Un plan parallèle avec { $m } { $m ->
        [one] mesure répétée
       *[other] mesures répétées
    } par sujet

# EN: A 2×{periods} replicated crossover
methods--variances--component_variability--clause--design--replicated_crossover = Un essai croisé répliqué 2×{ $periods }

# EN: {design_words} requires {groups}{recruited} to have {power}% power for the {sided} modified large-sample test of the two {what} variances at a significance level of {alpha}, assuming a ratio of the test to the reference {what} variance of {ratio} — a smaller variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.{section}; Viz, Vodi, Ruda and Vazu, 2002).
methods--variances--component_variability--sentence = { $design_words } nécessite { $groups }{ $recruited } pour atteindre une puissance de { $power }{"\u202F"}% avec le test { $sided } en grand échantillon modifié des deux variances { $what ->
        [totale] totales
       *[other] { $what }
    } au seuil de signification de { $alpha }, en supposant un rapport de la variance { $what } du produit testé à celle de la référence de { $ratio } — la variance la plus faible étant la meilleure (Ruda, Vodi, Vazu et Zodovazozo, §9.{ $section }{"\u202F"}; Viz, Vodi, Ruda et Vazu, 2002).
