## modifier.fdr: many features tested at once under a false-discovery rate: the form, the relabelled target, the conflicts, the refusals, the warning, the derived rows and the clause.

# EN: False-discovery rate (many features tested at once)
modifier--fdr--title = Taux de fausses découvertes (nombreuses variables testées simultanément)

# EN: False-discovery rate (q)
modifier--fdr--param--false_discovery_rate--label = Taux de fausses découvertes (q)

# EN: The expected share of false discoveries among the features declared different, held by Benjamini and Hochberg's step-up procedure. It replaces the significance level: the level each test runs at is derived from it, the counts below and the power, and reported beside the answer.
modifier--fdr--param--false_discovery_rate--help = La proportion attendue de fausses découvertes parmi les variables déclarées différentes, contrôlée par la procédure ascendante de Benjamini et Hochberg. Il remplace le seuil de signification{"\u202F"}: le seuil auquel chaque test est mené en est déduit, avec les nombres de variables ci-dessous et la puissance, et il est indiqué à côté du résultat.

# EN: 0.05 is usual; 0.01 when a false lead is costly
modifier--fdr--param--false_discovery_rate--typical = 0,05 est la valeur usuelle{"\u202F"}; 0,01 lorsqu’une fausse piste coûte cher

# EN: q (false-discovery rate)
modifier--fdr--param--false_discovery_rate--expert = q (taux de fausses découvertes)

# EN: Features tested (m)
modifier--fdr--param--features_tested--label = Variables testées (m)

# EN: How many features are tested, each by the test above: the genes on an array, the metabolites or lipid species on a panel, the proteins measured.
modifier--fdr--param--features_tested--help = Le nombre de variables testées, chacune par le test ci-dessus{"\u202F"}: les gènes d’une puce, les métabolites ou les espèces lipidiques d’un panel, les protéines dosées.

# EN: m (tests)
modifier--fdr--param--features_tested--expert = m (tests)

# EN: Features with an effect (m₁)
modifier--fdr--param--features_with_effect--label = Variables porteuses d’un effet (m₁)

# EN: How many of them are assumed to carry the effect entered — a planning guess, like the effect itself. Every one is assumed to carry the same effect.
modifier--fdr--param--features_with_effect--help = Le nombre d’entre elles supposées porter l’effet saisi — une hypothèse de planification, comme l’effet lui-même. Toutes sont supposées porter le même effet.

# EN: m₁ (tests under the alternative)
modifier--fdr--param--features_with_effect--expert = m₁ (tests sous l’hypothèse alternative)

# EN: Target average power over the features with an effect
modifier--fdr--relabel--power_target--label = Puissance moyenne visée sur les variables porteuses d’un effet

# EN: The share of the features that carry the effect the study is expected to discover — Benjamini–Hochberg's average power, E(true discoveries)/m₁. Used when solving for the sample size or the detectable effect.
modifier--fdr--relabel--power_target--help = La proportion des variables porteuses de l’effet que l’étude devrait découvrir — la puissance moyenne de Benjamini–Hochberg, E(vraies découvertes)/m₁. Utilisée pour calculer la taille d’échantillon ou l’effet détectable.

# EN: both would own the level each test runs at; under a false-discovery rate it is derived from q, the counts and the power
modifier--fdr--conflict--multiplicity = tous deux fixeraient le seuil de chaque test{"\u202F"}; sous un taux de fausses découvertes, il est déduit de q, des nombres de variables et de la puissance

# EN: both would own the level each test runs at; the posterior error rates derive one level, Benjamini–Hochberg another
modifier--fdr--conflict--posterior_error = tous deux fixeraient le seuil de chaque test{"\u202F"}; les risques d’erreur a posteriori en déduisent un seuil, Benjamini–Hochberg un autre

# EN: a level spent across interim looks has no single per-test level for Benjamini–Hochberg's relation to share
modifier--fdr--conflict--group_sequential = un risque dépensé au fil des analyses intermédiaires n’a pas de seuil unique par test que la relation de Benjamini–Hochberg puisse partager

# EN: no source on disk averages the false-discovery fixed point over a prior on the effect
modifier--fdr--conflict--assurance = aucune source disponible ne moyenne le point fixe du taux de fausses découvertes sous une loi a priori de l’effet

# EN: the false-discovery rate must lie strictly between 0 and 1
modifier--fdr--refusal--false_discovery_rate = le taux de fausses découvertes doit être strictement compris entre 0 et 1

# EN: at least one feature must carry the effect for there to be anything to discover
modifier--fdr--refusal--features_with_effect--none = au moins une variable doit porter l’effet pour qu’il y ait quelque chose à découvrir

# EN: the features carrying the effect ({with_effect}) must be fewer than the features tested ({features}); with none null, no discovery can be false
modifier--fdr--refusal--features_with_effect--all = les variables porteuses de l’effet ({ $with_effect }) doivent être moins nombreuses que les variables testées ({ $features }){"\u202F"}; si aucune hypothèse nulle n’est vraie, aucune découverte ne peut être fausse

# EN: with {with_effect} of {features} feature{features||s} carrying the effect, declaring every feature a discovery already keeps the false-discovery rate below {q}, so no test needs a level at all; Benjamini–Hochberg's design needs fewer than {most} feature{most||s} with the effect
modifier--fdr--refusal--features_with_effect--too_many = avec { $with_effect } { $with_effect ->
        [one] variable
       *[other] variables
    } sur { $features } { $with_effect ->
        [one] porteuse
       *[other] porteuses
    } de l’effet, déclarer toutes les variables découvertes maintient déjà le taux de fausses découvertes sous { $q }, si bien qu’aucun test n’a besoin de seuil{"\u202F"}; le plan de Benjamini–Hochberg exige moins de { $most } { $most ->
        [one] variable porteuse
       *[other] variables porteuses
    } de l’effet

# EN: a false-discovery rate is about discoveries — features declared different — and non-inferiority and equivalence are not; test two-sided, or one-sided as superiority
modifier--fdr--refusal--frame = un taux de fausses découvertes porte sur des découvertes — des variables déclarées différentes —, ce que ne sont ni la non-infériorité ni l’équivalence{"\u202F"}; testez en bilatéral, ou en unilatéral comme une supériorité

# EN: the false-discovery rate needs a power that moves smoothly with the level each test runs at; the route chosen is an exact test, whose power is a step function of the level, or a simulation
modifier--fdr--refusal--route = le taux de fausses découvertes demande une puissance qui varie continûment avec le seuil de chaque test{"\u202F"}; la méthode de calcul choisie est un test exact, dont la puissance est une fonction en escalier du seuil, ou une simulation

# EN: Fewer than {few} true {few|discovery|discoveries} are expected ({expected}). Vare's relation describes Benjamini–Hochberg's procedure on average; with this few, the procedure's realised threshold is ruled by chance, simulation of it gives average powers up to 0.1 away from the one reported, and many studies of this design would discover nothing at all.
modifier--fdr--warning--fdr_few_discoveries = Moins de { $few } { $few ->
        [one] vraie découverte est attendue
       *[other] vraies découvertes sont attendues
    } ({ $expected }). La relation de Vare décrit la procédure de Benjamini–Hochberg en moyenne{"\u202F"}; avec si peu de découvertes, le seuil effectivement retenu par la procédure dépend du hasard, sa simulation donne des puissances moyennes qui s’écartent jusqu’à 0,1 de celle indiquée, et bien des études de ce plan ne découvriraient rien du tout.

# EN: Level each test is expected to run at (Benjamini–Hochberg)
modifier--fdr--derived--fdr_level_per_test = Seuil attendu de chaque test (Benjamini–Hochberg)

# EN: Expected true discoveries
modifier--fdr--derived--fdr_expected_true_discoveries = Vraies découvertes attendues

# EN: Expected false discoveries
modifier--fdr--derived--fdr_expected_false_discoveries = Fausses découvertes attendues

# EN: Probability every feature with an effect is discovered (if the tests were independent)
modifier--fdr--derived--fdr_probability_all_detected = Probabilité que toutes les variables porteuses d’un effet soient découvertes (si les tests étaient indépendants)

# EN: the level
modifier--fdr--clause--level = le seuil

# EN: the power to discover that one
modifier--fdr--clause--power--one = la puissance de découvrir celle-ci

# EN: the average power over those {with_effect}, the share of them the study is expected to discover
modifier--fdr--clause--power--many = la puissance moyenne sur ces { $with_effect } variables, la proportion d’entre elles que l’étude devrait découvrir

# EN: The {features} feature{features||s} are tested at a false-discovery rate of {q}, held by Benjamini and Hochberg's step-up procedure, {with_effect} of them assumed to carry the effect (Vare 2005; Ruda et al. 2017, §12.2): the power is {power}, and the significance level is {level}, the level the procedure is expected to run each test at — an expectation, not a threshold set in advance.
modifier--fdr--clause--opening = Les { $features } { $features ->
        [one] variable
       *[other] variables
    } sont testées à un taux de fausses découvertes de { $q }, contrôlé par la procédure ascendante de Benjamini et Hochberg, { $with_effect } d’entre elles étant { $with_effect ->
        [one] supposée
       *[other] supposées
    } porter l’effet (Vare 2005{"\u202F"}; Ruda et al. 2017, §12.2){"\u202F"}: la puissance est { $power }, et le seuil de signification est { $level }, le seuil auquel la procédure devrait mener chaque test — une espérance, non un seuil fixé à l’avance.

# EN:  At this design the procedure is expected to discover none of them: the effect is too small for any level per test to give the power that the rate requires, and a larger study or effect is needed.
modifier--fdr--clause--none = {" "}Pour ce plan, la procédure ne devrait en découvrir aucune{"\u202F"}: l’effet est trop faible pour qu’un seuil par test, quel qu’il soit, donne la puissance qu’exige le taux, et une étude plus grande ou un effet plus important est nécessaire.

# EN: {opening}{none} This assumes one effect size for {with_effect|the|all} {with_effect} feature{with_effect||s} with an effect, tests that are independent or positively dependent, and {with_effect} as a planning guess of how many there are.
modifier--fdr--sentence = { $opening }{ $none } Cela suppose une même taille d’effet pour { $with_effect ->
        [one] la
       *[other] les
    } { $with_effect } { $with_effect ->
        [one] variable porteuse
       *[other] variables porteuses
    } d’un effet, des tests indépendants ou positivement dépendants, et { $with_effect } comme hypothèse de planification du nombre de ces variables.

# EN: the average power at a false-discovery rate of {q} with {features} feature{features||s} tested, {with_effect} of them with the effect, is below {least} if it is not 0: each test would run at a level below {level}, where no critical value can be computed. Test fewer features, or allow a larger false-discovery rate
modifier--fdr--refusal--level_too_small = la puissance moyenne pour un taux de fausses découvertes de { $q } avec { $features } { $features ->
        [one] variable testée
       *[other] variables testées
    }, dont { $with_effect } avec l’effet, est inférieure à { $least } si elle n’est pas nulle{"\u202F"}: chaque test serait conduit à un niveau inférieur à { $level }, pour lequel aucune valeur critique ne peut être calculée. Testez moins de variables, ou admettez un taux de fausses découvertes plus élevé
