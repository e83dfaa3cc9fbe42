## kernel.means-tukey-all-pairs: Tukey's comparisons of all pairs of group means: its description, schema, refusals, note, derived rows, clauses and sentence.

# EN: Tukey — all pairwise comparisons among several groups
kernel--means-tukey-all-pairs--title = Tukey — toutes les comparaisons deux à deux entre plusieurs groupes

# EN: Sizes a parallel trial of k groups in which every pair of group means is compared by Tukey's procedure. The family-wise error rate over all k(k − 1)/2 pairs is held at alpha exactly through the studentised range. Power is offered per comparison, for at least one or all of the pairs that differ (with one group apart from the rest), and as Hsu's configuration-free bound.
kernel--means-tukey-all-pairs--summary = Calcule l’effectif d’un essai parallèle à k groupes dans lequel chaque paire de moyennes est comparée par la procédure de Tukey. Le risque d’erreur global sur les k(k − 1)/2 paires est maintenu exactement à alpha grâce à l’étendue studentisée. La puissance est proposée par comparaison, pour au moins une ou pour toutes les paires qui diffèrent (un groupe se distinguant des autres), et sous la forme de la borne de Hsu, valable quelle que soit la configuration.

# EN: Tukey | Tukey-Kramer | honestly significant difference | HSD | all pairwise comparisons | pairwise multiple comparisons | studentised range | studentized range | post hoc | family-wise error rate | multiplicity | any-pair power | all-pairs power | MCA
kernel--means-tukey-all-pairs--synonyms = Tukey | Tukey-Kramer | différence franchement significative | HSD | toutes les comparaisons deux à deux | comparaisons multiples deux à deux | étendue studentisée | studentized range | post hoc | risque d’erreur global | multiplicité | puissance pour au moins une paire | puissance pour toutes les paires | MCA

# EN: Number of groups
kernel--means-tukey-all-pairs--param--groups--label = Nombre de groupes

# EN: How many parallel groups the trial compares. Every pair of them is compared, so the family has k(k − 1)/2 comparisons: three groups make three, six make fifteen.
kernel--means-tukey-all-pairs--param--groups--help = Le nombre de groupes parallèles que compare l’essai. Chaque paire est comparée, si bien que la famille compte k(k − 1)/2 comparaisons{"\u202F"}: trois groupes en font trois, six en font quinze.

# EN: beyond about eight groups ask whether every pair is really a hypothesis
kernel--means-tukey-all-pairs--param--groups--typical = au-delà d’environ huit groupes, se demander si chaque paire est vraiment une hypothèse

# EN: Standard deviation within a group
kernel--means-tukey-all-pairs--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the outcome within any one group. Assumed common to all groups, because the variance every pair is referred to is pooled across all of them.
kernel--means-tukey-all-pairs--param--sd--help = L’écart-type attendu du critère au sein de chaque groupe. Supposé commun à tous les groupes, car la variance à laquelle chaque paire est rapportée est commune à tous.

# EN: Power to size against
kernel--means-tukey-all-pairs--param--power_definition--label = Puissance visée

# EN: What 'power' should mean when every pair is compared. Per comparison is the probability that one nominated pair, differing by the entered amount, is declared different, and assumes nothing about the other groups. Any pair and all pairs assume one group sits apart from the rest by that amount and the rest are equal. Coverage and narrowness is Hsu's bound: the chance that every simultaneous interval covers and is narrower than the entered difference, valid for any configuration of means and never above 1 − alpha.
kernel--means-tukey-all-pairs--param--power_definition--help = Le sens à donner à la «{"\u202F"}puissance{"\u202F"}» lorsque toutes les paires sont comparées. La puissance par comparaison est la probabilité qu’une paire désignée, différant de la quantité saisie, soit déclarée différente{"\u202F"}; elle ne suppose rien des autres groupes. Les puissances pour au moins une paire et pour toutes les paires supposent qu’un groupe se distingue des autres de cette quantité et que les autres sont égaux. Couverture et étroitesse est la borne de Hsu{"\u202F"}: la probabilité que chaque intervalle simultané couvre la vraie différence et soit plus étroit que la différence saisie, valable pour toute configuration des moyennes et jamais supérieure à 1 − alpha.

# EN: Per comparison
kernel--means-tukey-all-pairs--param--power_definition--option--per_comparison--label = Par comparaison

# EN: One nominated pair of groups is declared different.
kernel--means-tukey-all-pairs--param--power_definition--option--per_comparison--help = Une paire de groupes désignée est déclarée différente.

# EN: Any pair (disjunctive)
kernel--means-tukey-all-pairs--param--power_definition--option--any_pair--label = Au moins une paire (disjonctive)

# EN: At least one of the pairs that differ is declared different, with one group apart from the rest.
kernel--means-tukey-all-pairs--param--power_definition--option--any_pair--help = Au moins une des paires qui diffèrent est déclarée différente, un groupe se distinguant des autres.

# EN: All pairs (conjunctive)
kernel--means-tukey-all-pairs--param--power_definition--option--all_pairs--label = Toutes les paires (conjonctive)

# EN: Every pair that differs is declared different, with one group apart from the rest.
kernel--means-tukey-all-pairs--param--power_definition--option--all_pairs--help = Chaque paire qui diffère est déclarée différente, un groupe se distinguant des autres.

# EN: Coverage and narrowness (Hsu)
kernel--means-tukey-all-pairs--param--power_definition--option--coverage_and_narrowness--label = Couverture et étroitesse (Hsu)

# EN: All simultaneous intervals cover and are narrower than the difference; a bound for every configuration, at most 1 − alpha.
kernel--means-tukey-all-pairs--param--power_definition--option--coverage_and_narrowness--help = Tous les intervalles simultanés couvrent la vraie différence et sont plus étroits que la différence{"\u202F"}; une borne valable pour toute configuration, au plus 1 − alpha.

# EN: Difference between two group means
kernel--means-tukey-all-pairs--param--mean_difference--label = Différence entre deux moyennes de groupe

# EN: The true difference between two group means that the design must detect, in the units of the outcome. Under per-comparison power it is the difference of the one nominated pair; under any-pair and all-pairs power it is how far one group sits from the other, equal, groups; under Hsu's definition it is the smallest difference worth declaring.
kernel--means-tukey-all-pairs--param--mean_difference--help = La vraie différence entre deux moyennes de groupe que le plan doit détecter, dans les unités du critère. Avec la puissance par comparaison, c’est la différence de la seule paire désignée{"\u202F"}; avec les puissances pour au moins une paire et pour toutes les paires, c’est l’écart d’un groupe aux autres, supposés égaux{"\u202F"}; avec la définition de Hsu, c’est la plus petite différence qui vaille d’être déclarée.

# EN: Standardised difference
kernel--means-tukey-all-pairs--param--standardised_difference--label = Différence standardisée

# EN: The difference between the two means divided by the within-group standard deviation — Vuvez's d for the pair.
kernel--means-tukey-all-pairs--param--standardised_difference--help = La différence entre les deux moyennes divisée par l’écart-type intragroupe — le d de Vuvez pour la paire.

# EN: Vuvez's small / medium / large
kernel--means-tukey-all-pairs--param--standardised_difference--typical = petit / moyen / grand effet selon Vuvez

# EN: Effect size
kernel--means-tukey-all-pairs--group--effect--label = Taille d’effet

# EN: How far apart the two group means being compared are.
kernel--means-tukey-all-pairs--group--effect--help = L’écart entre les deux moyennes de groupe comparées.

# EN: Difference between two means
kernel--means-tukey-all-pairs--group--effect--variant--difference--label = Différence entre deux moyennes

# EN: The clinical quantity, in the units of the outcome.
kernel--means-tukey-all-pairs--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-tukey-all-pairs--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the within-group SD.
kernel--means-tukey-all-pairs--group--effect--variant--standardised--help = La différence rapportée à l’écart-type intragroupe.

# EN: Participants per group (all groups of equal size)
kernel--means-tukey-all-pairs--axis--participants_per_group--label = Participants par groupe (tous les groupes ont le même effectif)

# EN: Tukey's procedure produces a set of simultaneous confidence intervals, so sizing to a width means sizing to the width of all of them at once; Hsu's coverage-and-narrowness definition above is the power-side of that question. No source on disk sizes to a stated width with a tolerance probability, so it is not offered rather than offered unchecked.
kernel--means-tukey-all-pairs--target--precision--reason = La procédure de Tukey produit un ensemble d’intervalles de confiance simultanés{"\u202F"}: calculer l’effectif pour une largeur revient à le calculer pour la largeur de tous à la fois{"\u202F"}; la définition de Hsu par la couverture et l’étroitesse en est le versant puissance. Aucune source disponible ne calcule l’effectif pour une largeur donnée avec une probabilité de tolérance, aussi ce calcul n’est-il pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-tukey-all-pairs--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-tukey-all-pairs--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: all-pairs comparison needs at least two groups; with exactly two it is the two-sample t-test, which the pooled method sizes with more choices on its form
kernel--means-tukey-all-pairs--refusal--groups = la comparaison de toutes les paires exige au moins deux groupes{"\u202F"}; avec exactement deux, c’est le test t à deux échantillons, que la méthode à variance commune dimensionne avec davantage d’options dans son formulaire

# EN: {groups} group{groups||s} leave no degrees of freedom for the pooled variance at one participant each: at least two per group are needed
kernel--means-tukey-all-pairs--refusal--participants_per_group = { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } d’un participant chacun ne laissent aucun degré de liberté pour la variance commune{"\u202F"}: il en faut au moins deux par groupe

# EN: Tukey's all-pairs comparison is two-sided by construction and has no margin form
kernel--means-tukey-all-pairs--refusal--frame = la comparaison de toutes les paires de Tukey est bilatérale par construction et n’a pas de forme avec marge

# EN: {groups} group{groups||s} make {pairs} pairwise comparison{pairs||s}, too many to share a family-wise level of {alpha}: the level each pair would have under a Bonferroni split, which bounds Tukey's critical value, is too small for that critical value to be computed
kernel--means-tukey-all-pairs--refusal--groups_beyond_precision = { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } font { $pairs } { $pairs ->
        [one] comparaison
       *[other] comparaisons
    } deux à deux, trop pour se partager un risque d’erreur global de { $alpha }{"\u202F"}: le seuil qu’aurait chaque paire sous un partage de Bonferroni, qui borne la valeur critique de Tukey, est trop petit pour que cette valeur critique puisse être calculée

# EN: unknown definition of power `{other}`
kernel--means-tukey-all-pairs--refusal--power_definition = définition de la puissance inconnue{"\u202F"}: `{ $other }`

# EN: Hsu's power is the probability that every simultaneous interval covers the true differences and is narrow, so it never exceeds the coverage probability 1 − alpha, however many participants there are
kernel--means-tukey-all-pairs--note--power_ceiling = la puissance de Hsu est la probabilité que chaque intervalle simultané couvre les vraies différences et soit étroit{"\u202F"}; elle ne dépasse donc jamais la probabilité de couverture 1 − alpha, quel que soit le nombre de participants

# EN: Pairwise comparisons in the family, k(k − 1)/2
kernel--means-tukey-all-pairs--derived--pairwise_comparisons = Comparaisons deux à deux dans la famille, k(k − 1)/2

# EN: Total participants analysed (all groups)
kernel--means-tukey-all-pairs--derived--participants_total = Total des participants analysés (tous groupes confondus)

# EN: Degrees of freedom of the pooled variance
kernel--means-tukey-all-pairs--derived--df_residual = Degrés de liberté de la variance commune

# EN: Tukey critical value (studentised range, in force)
kernel--means-tukey-all-pairs--derived--tukey_critical_value = Valeur critique de Tukey (étendue studentisée, en vigueur)

# EN: The same critical value on the scale of one pairwise t test
kernel--means-tukey-all-pairs--derived--tukey_critical_value_t_scale = La même valeur critique à l’échelle d’un test t d’une paire

# EN: Level a single unadjusted t test would need to match it
kernel--means-tukey-all-pairs--derived--alpha_per_comparison_equivalent = Seuil qu’il faudrait à un test t isolé, sans ajustement, pour l’égaler

# EN: Critical value a Bonferroni split over all pairs would use instead
kernel--means-tukey-all-pairs--derived--bonferroni_critical_value = Valeur critique qu’emploierait à la place un partage de Bonferroni entre toutes les paires

# EN: Ceiling on Hsu's power: the coverage probability 1 − alpha
kernel--means-tukey-all-pairs--derived--power_ceiling = Plafond de la puissance de Hsu{"\u202F"}: la probabilité de couverture 1 − alpha

# EN:  ({r} recruited per group after dropout inflation)
kernel--means-tukey-all-pairs--clause--recruited = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN: a probability of {power}% that at least one of the {others} pair{others||s} involving it is declared different, with one group at a true difference of {delta} from the other {others}, which are assumed equal
kernel--means-tukey-all-pairs--clause--power--any_pair = une probabilité de { $power }{"\u202F"}% qu’au moins une des { $others } { $others ->
        [one] paire
       *[other] paires
    } qui le font intervenir soit déclarée différente, un groupe étant à une vraie différence de { $delta } des { $others } { $others ->
        [one] autre
       *[other] autres
    }, supposés égaux

# EN: a probability of {power}% that all {others} pair{others||s} involving it are declared different, with one group at a true difference of {delta} from the other {others}, which are assumed equal
kernel--means-tukey-all-pairs--clause--power--all_pairs = une probabilité de { $power }{"\u202F"}% que les { $others } { $others ->
        [one] paire
       *[other] paires
    } qui le font intervenir soient toutes déclarées différentes, un groupe étant à une vraie différence de { $delta } des { $others } { $others ->
        [one] autre
       *[other] autres
    }, supposés égaux

# EN: a probability of {power}% that the simultaneous confidence intervals cover every true difference and are each narrower than {delta}, so that every pair of groups differing by at least {delta} is declared different (Hsu 1996) — a bound that holds for every configuration of true means and cannot exceed {ceiling}
kernel--means-tukey-all-pairs--clause--power--coverage_and_narrowness = une probabilité de { $power }{"\u202F"}% que les intervalles de confiance simultanés couvrent chaque vraie différence et soient chacun plus étroits que { $delta }, de sorte que toute paire de groupes différant d’au moins { $delta } soit déclarée différente (Hsu 1996) — une borne valable pour toute configuration des vraies moyennes, qui ne peut dépasser { $ceiling }

# EN: {power}% power for the comparison between any two nominated groups whose true means differ by {delta}
kernel--means-tukey-all-pairs--clause--power--per_pair = une puissance de { $power }{"\u202F"}% pour la comparaison de deux groupes désignés dont les vraies moyennes diffèrent de { $delta }

# EN: , so that each pair is tested at what a single t test would call {alpha}
kernel--means-tukey-all-pairs--clause--per_comparison = , de sorte que chaque paire est testée au seuil qu’un test t isolé appellerait { $alpha }

# EN: A parallel trial of {k} group{k||s} requires {n} participant{n||s} per group{recruited} — {total} in total — to give {power_phrase}, assuming a within-group standard deviation of {sd}. All {pairs} pairwise comparison{pairs||s} are made by Tukey's procedure, two-sided, which holds the family-wise type I error rate at {alpha} exactly through the studentised range rather than by a Bonferroni bound{per_comparison_phrase}.
kernel--means-tukey-all-pairs--sentence = Un essai parallèle à { $k } { $k ->
        [one] groupe
       *[other] groupes
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited } — { $total } au total — pour obtenir { $power_phrase }, en supposant un écart-type intragroupe de { $sd }. Les { $pairs } { $pairs ->
        [one] comparaison
       *[other] comparaisons
    } deux à deux sont faites par la procédure de Tukey, en bilatéral, qui maintient exactement le risque d’erreur de première espèce global à { $alpha } grâce à l’étendue studentisée plutôt qu’à une borne de Bonferroni{ $per_comparison_phrase }.
