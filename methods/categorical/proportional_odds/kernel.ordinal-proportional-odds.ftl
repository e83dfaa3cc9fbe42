## kernel.ordinal-proportional-odds: two parallel groups compared on an ordered categorical outcome by Whitehead's test of a common odds ratio under proportional odds: its description, schema, refusals, derived rows and sentence.

# EN: Ordered categorical outcome, proportional odds (Whitehead)
kernel--ordinal-proportional-odds--title = Critère catégoriel ordonné, cotes proportionnelles (Whitehead)

# EN: Sizes a two-group trial whose outcome is an ordered scale — a modified Rankin score, a Likert item, an illness-severity grade — for the common odds ratio of a proportional-odds model, analysed by ordinal logistic regression or the Mann–Whitney test. Enter the control group's distribution and the odds ratio; the treatment's distribution is derived.
kernel--ordinal-proportional-odds--summary = Dimensionne un essai à deux groupes dont le critère est une échelle ordonnée — un score de Rankin modifié, un item de Likert, un grade de gravité — pour l’odds ratio commun d’un modèle à cotes proportionnelles, analysé par régression logistique ordinale ou par le test de Mann–Whitney. Saisissez la distribution du groupe contrôle et l’odds ratio{"\u202F"}; la distribution du groupe traité s’en déduit.

# EN: proportional odds | ordinal logistic regression | ordered logit | Whitehead | modified Rankin | mRS | Likert | ordinal outcome | common odds ratio | NYHA class | WHO ordinal scale
kernel--ordinal-proportional-odds--synonyms = cotes proportionnelles | régression logistique ordinale | logit ordonné | Whitehead | Rankin modifié | mRS | Likert | critère ordinal | odds ratio commun | classe NYHA | échelle ordinale de l’OMS

# EN: Number of categories
kernel--ordinal-proportional-odds--param--categories--label = Nombre de catégories

# EN: How many ordered categories the outcome has, from the best (category 1) to the worst. Whitehead notes little power is gained beyond five.
kernel--ordinal-proportional-odds--param--categories--help = Le nombre de catégories ordonnées du critère, de la meilleure (catégorie 1) à la pire. Whitehead note qu’au-delà de cinq on ne gagne guère de puissance.

# EN: two categories are a two-proportion test
kernel--ordinal-proportional-odds--param--categories--typical = deux catégories reviennent à un test de deux proportions

# EN: Control-group distribution
kernel--ordinal-proportional-odds--param--control_probability--label = Distribution du groupe contrôle

# EN: The anticipated probability of each category in the control group, best category first. Counts or percentages are accepted: the list is scaled to sum to one. The treatment group's distribution is derived from it and the odds ratio.
kernel--ordinal-proportional-odds--param--control_probability--help = La probabilité attendue de chaque catégorie dans le groupe contrôle, la meilleure catégorie en premier. Les effectifs ou les pourcentages sont acceptés{"\u202F"}: la liste est ramenée à une somme de un. La distribution du groupe traité se déduit de celle-ci et de l’odds ratio.

# EN: Category {i}, control
kernel--ordinal-proportional-odds--param--control_probability--element = Catégorie {"{"}i{"}"}, contrôle

# EN: Odds ratio (treatment vs control)
kernel--ordinal-proportional-odds--param--odds_ratio--label = Odds ratio (traité contre contrôle)

# EN: The common odds ratio of being in a given category or better, treatment against control. Above 1 the treatment shifts subjects toward the better categories; below 1 away from them. The same at every cut of the scale under proportional odds.
kernel--ordinal-proportional-odds--param--odds_ratio--help = L’odds ratio commun d’être dans une catégorie donnée ou une meilleure, traité contre contrôle. Au-dessus de 1, le traitement déplace les sujets vers les meilleures catégories{"\u202F"}; en dessous de 1, il les en éloigne. Il est le même à chaque seuil de l’échelle sous l’hypothèse des cotes proportionnelles.

# EN: or the reciprocals for a harmful shift
kernel--ordinal-proportional-odds--param--odds_ratio--typical = ou leurs inverses pour un déplacement défavorable

# EN: Log odds ratio
kernel--ordinal-proportional-odds--param--log_odds_ratio--label = Logarithme de l’odds ratio

# EN: The natural logarithm of the common odds ratio — the scale on which the test is a z-test and a margin's two limits are one number either side of zero.
kernel--ordinal-proportional-odds--param--log_odds_ratio--help = Le logarithme népérien de l’odds ratio commun — l’échelle sur laquelle le test est un test z et où les deux limites d’une marge sont un même nombre de part et d’autre de zéro.

# EN: Sidedness of the equality test
kernel--ordinal-proportional-odds--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided is PASS's and Whitehead's default; a one-sided test spends alpha on the anticipated direction of the shift.
kernel--ordinal-proportional-odds--param--tails--help = Le bilatéral est le choix par défaut de PASS et de Whitehead{"\u202F"}; un test unilatéral place tout l’alpha sur le sens attendu du déplacement.

# EN: Two-sided
kernel--ordinal-proportional-odds--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--ordinal-proportional-odds--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--ordinal-proportional-odds--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--ordinal-proportional-odds--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--ordinal-proportional-odds--group--effect--label = Taille d’effet

# EN: The common odds ratio, or its logarithm.
kernel--ordinal-proportional-odds--group--effect--help = L’odds ratio commun, ou son logarithme.

# EN: Odds ratio
kernel--ordinal-proportional-odds--group--effect--variant--odds_ratio--label = Odds ratio

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--ordinal-proportional-odds--group--effect--variant--odds_ratio--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as an odds ratio (1.25 for a quarter more odds of a better category; the other limit is its reciprocal, 0.8, and either spelling names the pair)
kernel--ordinal-proportional-odds--group--effect--variant--odds_ratio--margin = Marge, en odds ratio (1,25 pour des cotes d’une meilleure catégorie accrues d’un quart{"\u202F"}; l’autre limite est son inverse, 0,8, et l’une ou l’autre écriture désigne la paire)

# EN: Log odds ratio
kernel--ordinal-proportional-odds--group--effect--variant--log_odds_ratio--label = Logarithme de l’odds ratio

# EN: The canonical scale.
kernel--ordinal-proportional-odds--group--effect--variant--log_odds_ratio--help = L’échelle canonique.

# EN: Subjects in group 1 (control); group 2 follows the allocation
kernel--ordinal-proportional-odds--axis--participants_per_group--label = Sujets du groupe 1 (contrôle){"\u202F"}; le groupe 2 suit le rapport d’allocation

# EN: A confidence-interval width for a common odds ratio is not sized here: neither PASS chapter 252 nor Machin's chapter 4 offers one.
kernel--ordinal-proportional-odds--target--precision--reason = La largeur d’un intervalle de confiance d’un odds ratio commun n’est pas dimensionnée ici{"\u202F"}: ni le chapitre 252 de PASS ni le chapitre 4 de Machin n’en proposent.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--ordinal-proportional-odds--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is classified once (or once before and once after), so calendar time does not enter the power function.
kernel--ordinal-proportional-odds--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est classé une fois (ou une fois avant et une fois après), si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the odds ratio is stated for the better categories, so a higher ratio is the better one by definition; choose 'higher is better'
kernel--ordinal-proportional-odds--refusal--direction = l’odds ratio est exprimé pour les meilleures catégories, si bien qu’un rapport plus élevé est par définition le meilleur{"\u202F"}; choisissez «{"\u202F"}plus élevé est meilleur{"\u202F"}»

# EN: an ordered outcome has at least two categories
kernel--ordinal-proportional-odds--refusal--categories = un critère ordonné a au moins deux catégories

# EN: the log odds ratio must be finite
kernel--ordinal-proportional-odds--refusal--log_odds_ratio = le logarithme de l’odds ratio doit être fini

# EN: every subject falls in one category, so the outcome cannot order them
kernel--ordinal-proportional-odds--refusal--probability_control = tous les sujets tombent dans une même catégorie, si bien que le critère ne peut pas les ordonner

# EN: the allocation ratio must be positive
kernel--ordinal-proportional-odds--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: at least one subject per group is required
kernel--ordinal-proportional-odds--refusal--subjects_per_group = il faut au moins un sujet par groupe

# EN: an odds ratio must be positive
kernel--ordinal-proportional-odds--refusal--odds_ratio = un odds ratio doit être strictement positif

# EN: Anticipated probability of category {category} in the treatment group
kernel--ordinal-proportional-odds--derived--treatment_probability = Probabilité attendue de la catégorie { $category } dans le groupe traité

# EN: Whitehead's factor 1 − Σ p̄³ (1 at many evenly used categories, smaller when one category dominates)
kernel--ordinal-proportional-odds--derived--tie_factor = Facteur de Whitehead 1 − Σ p̄³ (1 avec de nombreuses catégories également représentées, plus petit lorsqu’une catégorie domine)

# EN: Subjects in group 2 (treatment) at this allocation
kernel--ordinal-proportional-odds--derived--participants_group_2 = Sujets du groupe 2 (traité) à ce rapport d’allocation

# EN: Total size by Machin's closed form (equations 4.3–4.4, N for N + 1), before rounding
kernel--ordinal-proportional-odds--derived--closed_form_total = Effectif total par la forme explicite de Machin (équations 4.3–4.4, N pour N + 1), avant arrondi

# EN: Group 1's share of that total, N/(1 + φ), before rounding
kernel--ordinal-proportional-odds--derived--closed_form_per_group = La part du groupe 1 dans ce total, N/(1 + φ), avant arrondi

# EN: A two-group trial with an ordered outcome of {k} {k|category|categories} requires {n1} control and {n2} treatment subject{n2||s}{recruited} for Whitehead's test under a proportional-odds model to have {power}% power at a {sided} significance level of {alpha} to detect a common odds ratio of {or} against a control-group distribution of {control}, best category first (Whitehead 1993; Machin, Campbell, Tan and Tan 2018, §4.2).
kernel--ordinal-proportional-odds--sentence = Un essai à deux groupes à critère ordonné en { $k } { $k ->
        [one] catégorie
       *[other] catégories
    } requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited } pour que le test de Whitehead sous un modèle à cotes proportionnelles ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un odds ratio commun de { $or } face à une distribution du groupe contrôle de { $control }, la meilleure catégorie en premier (Whitehead 1993{"\u202F"}; Machin, Campbell, Tan et Tan 2018, §4.2).
