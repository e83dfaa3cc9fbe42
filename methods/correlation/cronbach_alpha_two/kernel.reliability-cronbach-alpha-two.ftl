## kernel.reliability-cronbach-alpha-two: two scales' coefficient alphas compared, on independent groups or on the same subjects: its description, schema, refusals, derived values and sentence.

# EN: Two Cronbach's alphas
kernel--reliability-cronbach-alpha-two--title = Deux alphas de Cronbach

# EN: Tests whether two scales' coefficient alphas differ — on independent groups, or on the same subjects with a known correlation between their scores — by Feldt and Ankenmann's approximate F-test (PASS 820), one- or two-sided, with equal or unequal groups.
kernel--reliability-cronbach-alpha-two--summary = Teste si les coefficients alpha de deux échelles diffèrent — sur des groupes indépendants, ou sur les mêmes sujets avec une corrélation connue entre leurs scores — par le test F approché de Feldt et Ankenmann (PASS 820), en unilatéral ou en bilatéral, avec des groupes égaux ou inégaux.

# EN: two alphas | compare reliabilities | Cronbach | coefficient alpha | Feldt | two scales | internal consistency
kernel--reliability-cronbach-alpha-two--synonyms = deux alphas | comparer des fiabilités | Cronbach | coefficient alpha | Feldt | deux échelles | cohérence interne

# EN: Alpha of scale 1 (ρ₁)
kernel--reliability-cronbach-alpha-two--param--coefficient_alpha_1--label = Alpha de l’échelle 1 (ρ₁)

# EN: The first scale's coefficient alpha; its group's size is the axis.
kernel--reliability-cronbach-alpha-two--param--coefficient_alpha_1--help = Le coefficient alpha de la première échelle{"\u202F"}; l’effectif de son groupe est l’axe de taille.

# EN: Alpha of scale 2 (ρ₂)
kernel--reliability-cronbach-alpha-two--param--coefficient_alpha_2--label = Alpha de l’échelle 2 (ρ₂)

# EN: The second scale's coefficient alpha.
kernel--reliability-cronbach-alpha-two--param--coefficient_alpha_2--help = Le coefficient alpha de la seconde échelle.

# EN: Difference between the alphas (ρ₂ − ρ₁)
kernel--reliability-cronbach-alpha-two--param--difference--label = Écart entre les alphas (ρ₂ − ρ₁)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--reliability-cronbach-alpha-two--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Items in scale 1 (K₁)
kernel--reliability-cronbach-alpha-two--param--items_1--label = Items de l’échelle 1 (K₁)

# EN: Questions, or raters, in the scale.
kernel--reliability-cronbach-alpha-two--param--items_1--help = Questions, ou évaluateurs, de l’échelle.

# EN: Items in scale 2 (K₂)
kernel--reliability-cronbach-alpha-two--param--items_2--label = Items de l’échelle 2 (K₂)

# EN: Questions, or raters, in the scale.
kernel--reliability-cronbach-alpha-two--param--items_2--help = Questions, ou évaluateurs, de l’échelle.

# EN: Design
kernel--reliability-cronbach-alpha-two--param--design--label = Plan

# EN: Independent: each scale is taken by its own group. Dependent: both scales are taken by the same subjects, whose scores correlate at φ.
kernel--reliability-cronbach-alpha-two--param--design--help = Indépendant{"\u202F"}: chaque échelle est remplie par son propre groupe. Apparié{"\u202F"}: les deux échelles sont remplies par les mêmes sujets, dont les scores sont corrélés à φ.

# EN: Independent groups
kernel--reliability-cronbach-alpha-two--param--design--option--independent--label = Groupes indépendants

# EN: The default; PASS's examples.
kernel--reliability-cronbach-alpha-two--param--design--option--independent--help = Le choix par défaut{"\u202F"}; celui des exemples de PASS.

# EN: Same subjects
kernel--reliability-cronbach-alpha-two--param--design--option--dependent--label = Mêmes sujets

# EN: Equal sizes; φ enters the degrees of freedom.
kernel--reliability-cronbach-alpha-two--param--design--option--dependent--help = Effectifs égaux{"\u202F"}; φ intervient dans les degrés de liberté.

# EN: Correlation between the scales' scores (φ)
kernel--reliability-cronbach-alpha-two--param--correlation_between_scales--label = Corrélation entre les scores des échelles (φ)

# EN: In the dependent design, the correlation between subjects' total scores on the two scales; zero recovers the independent case. Ignored for independent groups.
kernel--reliability-cronbach-alpha-two--param--correlation_between_scales--help = Dans le plan apparié, la corrélation entre les scores totaux des sujets aux deux échelles{"\u202F"}; zéro redonne le cas indépendant. Ignorée pour des groupes indépendants.

# EN: Sidedness of the equality test
kernel--reliability-cronbach-alpha-two--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction is known in advance; one-sided looks in the direction of ρ₂ − ρ₁.
kernel--reliability-cronbach-alpha-two--param--tails--help = Bilatéral, sauf si le sens est connu à l’avance{"\u202F"}; l’unilatéral regarde dans le sens de ρ₂ − ρ₁.

# EN: Two-sided
kernel--reliability-cronbach-alpha-two--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--reliability-cronbach-alpha-two--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--reliability-cronbach-alpha-two--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--reliability-cronbach-alpha-two--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: F convention
kernel--reliability-cronbach-alpha-two--param--f_convention--label = Convention pour la loi F

# EN: How the moment-matched F is referred to. Fractional: its degrees of freedom as computed, as PASS does. Feldt and Ankenmann's tables: their equation (2), the scale expected to have the larger alpha in the statistic's denominator and the degrees of freedom truncated to whole numbers — a slightly conservative power, and the one their tables print.
kernel--reliability-cronbach-alpha-two--param--f_convention--help = La façon de se référer à la loi F ajustée sur les moments. Fractionnaire{"\u202F"}: ses degrés de liberté tels que calculés, comme le fait PASS. Tables de Feldt et Ankenmann{"\u202F"}: leur équation (2), l’échelle dont on attend l’alpha le plus élevé au dénominateur de la statistique et les degrés de liberté tronqués à l’entier — une puissance légèrement conservatrice, celle qu’impriment leurs tables.

# EN: Fractional degrees of freedom
kernel--reliability-cronbach-alpha-two--param--f_convention--option--fractional--label = Degrés de liberté fractionnaires

# EN: The default; PASS's examples.
kernel--reliability-cronbach-alpha-two--param--f_convention--option--fractional--help = Le choix par défaut{"\u202F"}; celui des exemples de PASS.

# EN: Feldt and Ankenmann's tables
kernel--reliability-cronbach-alpha-two--param--f_convention--option--feldt_ankenmann--label = Tables de Feldt et Ankenmann

# EN: Whole degrees of freedom, as their Tables 1 and 2 are computed.
kernel--reliability-cronbach-alpha-two--param--f_convention--option--feldt_ankenmann--help = Degrés de liberté entiers, comme sont calculées leurs tables 1 et 2.

# EN: Effect size
kernel--reliability-cronbach-alpha-two--group--effect--label = Taille de l’effet

# EN: The second scale's alpha, or its distance from the first's.
kernel--reliability-cronbach-alpha-two--group--effect--help = L’alpha de la seconde échelle, ou son écart à celui de la première.

# EN: Alpha of scale 2
kernel--reliability-cronbach-alpha-two--group--effect--variant--coefficient_2--label = Alpha de l’échelle 2

# EN: The clinical quantity.
kernel--reliability-cronbach-alpha-two--group--effect--variant--coefficient_2--help = La grandeur clinique.

# EN: Difference
kernel--reliability-cronbach-alpha-two--group--effect--variant--difference--label = Écart

# EN: ρ₂ − ρ₁, the canonical effect.
kernel--reliability-cronbach-alpha-two--group--effect--variant--difference--help = ρ₂ − ρ₁, l’effet canonique.

# EN: Subjects in group 1 (group 2 is the allocation ratio times this)
kernel--reliability-cronbach-alpha-two--axis--participants_per_group--label = Sujets du groupe 1 (le groupe 2 en compte le rapport d’allocation fois autant)

# EN: An interval for the difference of two alphas has no accepted closed form; PASS offers none, and it is not built.
kernel--reliability-cronbach-alpha-two--target--precision--reason = Un intervalle pour la différence de deux alphas n’a pas de forme explicite reconnue{"\u202F"}; PASS n’en propose pas, et il n’est pas construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--reliability-cronbach-alpha-two--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--reliability-cronbach-alpha-two--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the first alpha {rho1} plus the difference is {rho2}, which is not a coefficient alpha below 1
kernel--reliability-cronbach-alpha-two--refusal--difference = le premier alpha { $rho1 } augmenté de l’écart donne { $rho2 }, qui n’est pas un coefficient alpha inférieur à 1

# EN: a scale needs at least two items
kernel--reliability-cronbach-alpha-two--refusal--items = une échelle doit comporter au moins deux items

# EN: `{other}` is not one of the designs
kernel--reliability-cronbach-alpha-two--refusal--design = `{ $other }` ne fait pas partie des plans proposés

# EN: the allocation ratio must be positive
kernel--reliability-cronbach-alpha-two--refusal--allocation_ratio = le rapport d’allocation doit être positif

# EN: both scales are taken by the same subjects in the dependent design, so the two sizes are equal; leave the allocation at 1:1
kernel--reliability-cronbach-alpha-two--refusal--allocation_ratio--dependent = dans le plan apparié, les deux échelles sont remplies par les mêmes sujets, si bien que les deux effectifs sont égaux{"\u202F"}; laissez l’allocation à 1:1

# EN: the correlation between the scales' scores must lie in [0, 1)
kernel--reliability-cronbach-alpha-two--refusal--correlation_between_scales = la corrélation entre les scores des échelles doit appartenir à [0{"\u202F"}; 1[

# EN: each group needs at least six subjects, and (N − 1)(K − 1) above four, for Feldt and Ankenmann's moments to exist
kernel--reliability-cronbach-alpha-two--refusal--participants_per_group = chaque groupe doit compter au moins six sujets, et (N − 1)(K − 1) doit dépasser quatre, pour que les moments de Feldt et Ankenmann existent

# EN: `{other}` is not one of the conventions
kernel--reliability-cronbach-alpha-two--refusal--f_convention = `{ $other }` ne fait pas partie des conventions proposées

# EN: too few subjects for Feldt and Ankenmann's moment-matched F to exist at these items and correlation; the approximation needs larger groups
kernel--reliability-cronbach-alpha-two--refusal--participants_per_group--moments = trop peu de sujets pour que la loi F de Feldt et Ankenmann ajustée sur les moments existe avec ces items et cette corrélation{"\u202F"}; l’approximation demande des groupes plus grands

# EN: Numerator degrees of freedom of Feldt and Ankenmann's approximating F
kernel--reliability-cronbach-alpha-two--derived--df_numerator = Degrés de liberté du numérateur de la loi F approchée de Feldt et Ankenmann

# EN: Denominator degrees of freedom of the same F
kernel--reliability-cronbach-alpha-two--derived--df_denominator = Degrés de liberté du dénominateur de la même loi F

# EN: two-sided
kernel--reliability-cronbach-alpha-two--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--reliability-cronbach-alpha-two--clause--sided--one_sided = unilatéral

# EN: A study of two independent groups, {n1} subject{n1||s} taking scale 1 and {n2} scale 2{recruited},
kernel--reliability-cronbach-alpha-two--clause--design--independent = Une étude de deux groupes indépendants, { $n1 } { $n1 ->
        [one] sujet
       *[other] sujets
    } remplissant l’échelle 1 et { $n2 } l’échelle 2{ $recruited },

# EN: A study giving both scales to the same {n1} subject{n1||s}{recruited}, whose scores correlate at {phi},
kernel--reliability-cronbach-alpha-two--clause--design--dependent = Une étude soumettant les deux échelles aux mêmes { $n1 } { $n1 ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, dont les scores sont corrélés à { $phi },

# EN:  ({r} recruited in group 1 after dropout inflation)
kernel--reliability-cronbach-alpha-two--clause--recruited = {" "}({ $r } à recruter dans le groupe 1 après majoration pour les sorties d’étude)

# EN: {design} detects a coefficient alpha of {alpha_2} for scale 2 against {alpha_1} for scale 1 (a difference of {difference}) with {power}% power at a {sided} significance level of {alpha}, by Feldt and Ankenmann's approximate F-test.
kernel--reliability-cronbach-alpha-two--sentence = { $design } détecte un coefficient alpha de { $alpha_2 } pour l’échelle 2 face à { $alpha_1 } pour l’échelle 1 (un écart de { $difference }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test F approché de Feldt et Ankenmann.
