## kernel.ordinal-mann-whitney: two parallel groups compared on an ordered categorical outcome by the Wilcoxon–Mann–Whitney test corrected for ties, from both groups' distributions: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Ordered categorical outcome, Mann–Whitney test with ties (Zhao)
kernel--ordinal-mann-whitney--title = Critère catégoriel ordonné, test de Mann–Whitney avec ex aequo (Zhao)

# EN: Sizes a two-group trial whose outcome is an ordered scale, analysed by the Wilcoxon–Mann–Whitney test, from both groups' anticipated category distributions — no proportional-odds assumption. Zhao, Rahardja and Qu's formula with the tie adjustment.
kernel--ordinal-mann-whitney--summary = Dimensionne un essai à deux groupes dont le critère est une échelle ordonnée, analysé par le test de Wilcoxon–Mann–Whitney, à partir des distributions attendues des catégories dans les deux groupes — sans hypothèse de cotes proportionnelles. La formule de Zhao, Rahardja et Qu avec la correction pour les ex aequo.

# EN: Mann-Whitney | Wilcoxon rank-sum | WMW | non-proportional odds | ordinal outcome | competing probability | ties | Likert | WHO ordinal scale
kernel--ordinal-mann-whitney--synonyms = Mann-Whitney | somme des rangs de Wilcoxon | WMW | cotes non proportionnelles | critère ordinal | probabilité concurrente | ex aequo | Likert | échelle ordinale de l’OMS

# EN: Number of categories
kernel--ordinal-mann-whitney--param--categories--label = Nombre de catégories

# EN: How many ordered categories the outcome has, from the best (category 1) to the worst.
kernel--ordinal-mann-whitney--param--categories--help = Le nombre de catégories ordonnées du critère, de la meilleure (catégorie 1) à la pire.

# EN: two categories are a two-proportion test
kernel--ordinal-mann-whitney--param--categories--typical = deux catégories reviennent à un test de deux proportions

# EN: Control-group distribution
kernel--ordinal-mann-whitney--param--control_probability--label = Distribution du groupe contrôle

# EN: The anticipated probability of each category in the control group, best category first. Counts or percentages are accepted: the list is scaled to sum to one.
kernel--ordinal-mann-whitney--param--control_probability--help = La probabilité attendue de chaque catégorie dans le groupe contrôle, la meilleure catégorie en premier. Les effectifs ou les pourcentages sont acceptés{"\u202F"}: la liste est ramenée à une somme de un.

# EN: Category {i}, control
kernel--ordinal-mann-whitney--param--control_probability--element = Catégorie {"{"}i{"}"}, contrôle

# EN: Treatment-group distribution
kernel--ordinal-mann-whitney--param--treatment_probability--label = Distribution du groupe traité

# EN: The anticipated probability of each category in the treatment group, in the same order. The competing probability — the chance a treated subject does better than a control, ties counted half — is derived from the two lists.
kernel--ordinal-mann-whitney--param--treatment_probability--help = La probabilité attendue de chaque catégorie dans le groupe traité, dans le même ordre. La probabilité concurrente — la probabilité qu’un sujet traité fasse mieux qu’un contrôle, les ex aequo comptant pour moitié — se déduit des deux listes.

# EN: Category {i}, treatment
kernel--ordinal-mann-whitney--param--treatment_probability--element = Catégorie {"{"}i{"}"}, traité

# EN: Sidedness of the equality test
kernel--ordinal-mann-whitney--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided is Zhao's and PASS's default; a one-sided test spends alpha on the anticipated direction.
kernel--ordinal-mann-whitney--param--tails--help = Le bilatéral est le choix par défaut de Zhao et de PASS{"\u202F"}; un test unilatéral place tout l’alpha sur le sens attendu.

# EN: Two-sided
kernel--ordinal-mann-whitney--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--ordinal-mann-whitney--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--ordinal-mann-whitney--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--ordinal-mann-whitney--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Subjects in group 1 (control); group 2 follows the allocation
kernel--ordinal-mann-whitney--axis--participants_per_group--label = Sujets du groupe 1 (contrôle){"\u202F"}; le groupe 2 suit le rapport d’allocation

# EN: The effect is two whole distributions, not one number to walk: change the treatment distribution and read the power.
kernel--ordinal-mann-whitney--target--detectable_effect--reason = L’effet est fait de deux distributions entières, et non d’un seul nombre à faire varier{"\u202F"}: modifiez la distribution du groupe traité et lisez la puissance.

# EN: A confidence-interval width for the competing probability is not sized here: neither Zhao nor PASS chapter 251 offers one.
kernel--ordinal-mann-whitney--target--precision--reason = La largeur d’un intervalle de confiance de la probabilité concurrente n’est pas dimensionnée ici{"\u202F"}: ni Zhao ni le chapitre 251 de PASS n’en proposent.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--ordinal-mann-whitney--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is classified once (or once before and once after), so calendar time does not enter the power function.
kernel--ordinal-mann-whitney--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est classé une fois (ou une fois avant et une fois après), si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: {treatment} treatment {treatment|probability|probabilities} {treatment|was|were} given for {control} control ones
kernel--ordinal-mann-whitney--refusal--probability_treatment = { $treatment } { $treatment ->
        [one] probabilité
       *[other] probabilités
    } { $treatment ->
        [one] a été saisie
       *[other] ont été saisies
    } pour le groupe traité contre { $control } pour le groupe contrôle

# EN: the allocation ratio must be positive
kernel--ordinal-mann-whitney--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: the two distributions give a competing probability of exactly one half: the Mann–Whitney test has nothing to detect
kernel--ordinal-mann-whitney--refusal--probability_treatment--no_difference = les deux distributions donnent une probabilité concurrente d’exactement un demi{"\u202F"}: le test de Mann–Whitney n’a rien à détecter

# EN: every subject falls in one category, so the outcome cannot order them
kernel--ordinal-mann-whitney--refusal--probability_control = tous les sujets tombent dans une même catégorie, si bien que le critère ne peut pas les ordonner

# EN: at least one subject per group is required
kernel--ordinal-mann-whitney--refusal--subjects_per_group = il faut au moins un sujet par groupe

# EN: Probability that a treated subject is in a better category than a control, ties counted half (½ is no difference)
kernel--ordinal-mann-whitney--derived--competing_probability = Probabilité qu’un sujet traité soit dans une meilleure catégorie qu’un contrôle, les ex aequo comptant pour moitié (½ signifie aucune différence)

# EN: The Mann–Whitney odds π/(1 − π) (O'Brien & Castelloe)
kernel--ordinal-mann-whitney--derived--wmw_odds = La cote de Mann–Whitney π/(1 − π) (O’Brien et Castelloe)

# EN: Zhao's tie adjustment 1 − Σ p̄³ over the pooled distribution
kernel--ordinal-mann-whitney--derived--tie_factor = La correction de Zhao pour les ex aequo, 1 − Σ p̄³ sur la distribution commune

# EN: Subjects in group 2 (treatment) at this allocation
kernel--ordinal-mann-whitney--derived--participants_group_2 = Sujets du groupe 2 (traité) à ce rapport d’allocation

# EN: two-sided
kernel--ordinal-mann-whitney--clause--two_sided = bilatéral

# EN: one-sided
kernel--ordinal-mann-whitney--clause--one_sided = unilatéral

# EN: A two-group trial with an ordered outcome of {k} {k|category|categories} requires {n1} control and {n2} treatment subject{n2||s}{recruited} for the Wilcoxon–Mann–Whitney test, adjusted for ties, to have {power}% power at a {sided} significance level of {alpha} to detect the anticipated difference between the two groups' category distributions, with no proportional-odds assumption (Zhao, Rahardja and Qu 2008, Equation 12).
kernel--ordinal-mann-whitney--sentence = Un essai à deux groupes à critère ordonné en { $k } { $k ->
        [one] catégorie
       *[other] catégories
    } requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited } pour que le test de Wilcoxon–Mann–Whitney, corrigé pour les ex aequo, ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter la différence attendue entre les distributions des catégories des deux groupes, sans hypothèse de cotes proportionnelles (Zhao, Rahardja et Qu 2008, équation 12).
