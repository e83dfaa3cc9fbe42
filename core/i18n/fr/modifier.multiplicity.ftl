## modifier.multiplicity: a family of tests sharing one significance level: the form, the refusals, the procedure names, the derived rows and the clause.

# EN: Multiplicity (a family of tests)
modifier--multiplicity--title = Multiplicité (famille de tests)

# EN: Procedure holding the family-wise error rate
modifier--multiplicity--param--procedure--label = Procédure de contrôle du risque d’erreur global

# EN: How the significance level is spread over the family of tests. Bonferroni and Šidák size each test at their own level exactly; Holm, Hochberg and Hommel are sized at the Bonferroni level, which each of them applies at its most demanding step, so the design is the one a protocol states and the procedure's own power is at least the design's; the fixed sequence tests every hypothesis at the full level in a pre-specified order, and the power reported is the first hypothesis's.
modifier--multiplicity--param--procedure--help = La façon dont le seuil de signification est réparti sur la famille de tests. Bonferroni et Šidák dimensionnent chaque test exactement à leur propre seuil{"\u202F"}; Holm, Hochberg et Hommel sont dimensionnés au seuil de Bonferroni, que chacune de ces procédures applique à son étape la plus exigeante, si bien que le plan est celui qu’énonce le protocole et que la puissance propre de la procédure est au moins celle du plan{"\u202F"}; la séquence fixe teste chaque hypothèse au seuil complet dans un ordre prédéfini, et la puissance indiquée est celle de la première hypothèse.

# EN: Bonferroni
modifier--multiplicity--param--procedure--option--bonferroni--label = Bonferroni

# EN: Each test at α/k; holds the family-wise rate for any dependence.
modifier--multiplicity--param--procedure--option--bonferroni--help = Chaque test au seuil α/k{"\u202F"}; contrôle le risque global quelle que soit la dépendance entre tests.

# EN: Šidák
modifier--multiplicity--param--procedure--option--sidak--label = Šidák

# EN: Each test at 1 − (1 − α)^(1/k); exact for independent tests, slightly less demanding than Bonferroni.
modifier--multiplicity--param--procedure--option--sidak--help = Chaque test au seuil 1 − (1 − α)^(1/k){"\u202F"}; exact pour des tests indépendants, un peu moins exigeant que Bonferroni.

# EN: Holm (step-down)
modifier--multiplicity--param--procedure--option--holm--label = Holm (descendante)

# EN: Sized at the Bonferroni level α/k, the level Holm's procedure applies to the smallest p-value; its power is at least this design's.
modifier--multiplicity--param--procedure--option--holm--help = Dimensionné au seuil de Bonferroni α/k, celui que la procédure de Holm applique à la plus petite valeur p{"\u202F"}; sa puissance est au moins celle de ce plan.

# EN: Hochberg (step-up)
modifier--multiplicity--param--procedure--option--hochberg--label = Hochberg (ascendante)

# EN: Sized at the Bonferroni level α/k; Hochberg's procedure holds the family-wise rate under positive dependence and its power is at least this design's.
modifier--multiplicity--param--procedure--option--hochberg--help = Dimensionné au seuil de Bonferroni α/k{"\u202F"}; la procédure de Hochberg contrôle le risque global sous dépendance positive et sa puissance est au moins celle de ce plan.

# EN: Hommel
modifier--multiplicity--param--procedure--option--hommel--label = Hommel

# EN: Sized at the Bonferroni level α/k; Hommel's procedure is at least as powerful as Hochberg's.
modifier--multiplicity--param--procedure--option--hommel--help = Dimensionné au seuil de Bonferroni α/k{"\u202F"}; la procédure de Hommel est au moins aussi puissante que celle de Hochberg.

# EN: Fixed sequence
modifier--multiplicity--param--procedure--option--fixed_sequence--label = Séquence fixe

# EN: Each hypothesis tested at the full level in a pre-specified order, stopping at the first that is not rejected; the power is the first hypothesis's, and each later one's is conditional on the earlier rejections.
modifier--multiplicity--param--procedure--option--fixed_sequence--help = Chaque hypothèse est testée au seuil complet dans un ordre prédéfini, en s’arrêtant à la première qui n’est pas rejetée{"\u202F"}; la puissance est celle de la première hypothèse, et celle de chacune des suivantes est conditionnelle au rejet des précédentes.

# EN: Tests in the family (k)
modifier--multiplicity--param--tests--label = Tests de la famille (k)

# EN: How many tests share the significance level entered — the primary comparisons, the endpoints, the visits. The level entered is the family-wise error rate over all of them; the level each test runs at is reported beside the answer.
modifier--multiplicity--param--tests--help = Le nombre de tests qui se partagent le seuil de signification saisi — les comparaisons principales, les critères, les visites. Le seuil saisi est le risque d’erreur global sur l’ensemble de ces tests{"\u202F"}; le seuil de chaque test est indiqué à côté du résultat.

# EN: k (tests in the family)
modifier--multiplicity--param--tests--expert = k (tests de la famille)

# EN: a family has at least one test
modifier--multiplicity--refusal--tests = une famille comporte au moins un test

# EN: `{other}` is not a multiplicity procedure
modifier--multiplicity--refusal--procedure = `{ $other }` n’est pas une procédure de multiplicité

# EN: Bonferroni's
modifier--multiplicity--clause--procedure--bonferroni = de Bonferroni

# EN: Šidák's
modifier--multiplicity--clause--procedure--sidak = de Šidák

# EN: Holm's step-down
modifier--multiplicity--clause--procedure--holm = descendante de Holm

# EN: Hochberg's step-up
modifier--multiplicity--clause--procedure--hochberg = ascendante de Hochberg

# EN: Hommel's
modifier--multiplicity--clause--procedure--hommel = de Hommel

# EN: the fixed-sequence
modifier--multiplicity--clause--procedure--fixed_sequence = à séquence fixe

# EN: Significance level each test runs at ({name} procedure)
modifier--multiplicity--derived--alpha_per_comparison = Seuil de signification de chaque test (procédure { $name })

# EN: Tests sharing the family-wise level
modifier--multiplicity--derived--multiplicity_tests = Tests se partageant le risque global

# EN: ; the design is sized at the Bonferroni level {level}, which {name} procedure applies at its most demanding step, so the procedure's own power is at least the power reported
modifier--multiplicity--clause--tail--bonferroni_level = {"\u202F"}; le plan est dimensionné au seuil de Bonferroni { $level }, que la procédure { $name } applique à son étape la plus exigeante, si bien que la puissance propre de la procédure est au moins égale à la puissance indiquée

# EN: ; each hypothesis is tested at the full level {level} in a pre-specified order, the power reported being the first hypothesis's and each later one's conditional on the earlier rejections
modifier--multiplicity--clause--tail--fixed_sequence = {"\u202F"}; chaque hypothèse est testée au seuil complet { $level } dans un ordre prédéfini, la puissance indiquée étant celle de la première hypothèse et celle de chacune des suivantes étant conditionnelle au rejet des précédentes

# EN: , so each test runs at {level}
modifier--multiplicity--clause--tail--per_test = , si bien que chaque test est mené au seuil de { $level }

# EN: The significance level {alpha} is the family-wise error rate over {tests} test{tests||s}, held by {name} procedure{tail}.
modifier--multiplicity--sentence = Le seuil de signification { $alpha } est le risque d’erreur global sur { $tests } { $tests ->
        [one] test
       *[other] tests
    }, contrôlé par la procédure { $name }{ $tail }.
