## kernel.categorical-chi-square-independence: groups compared on an unordered categorical outcome by Pearson's chi-square test of the r × c table: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Chi-square test of independence — groups by an unordered categorical outcome
kernel--categorical-chi-square-independence--title = Test d’indépendance du chi-deux — des groupes croisés avec un critère catégoriel non ordonné

# EN: Sizes a study comparing two or more groups on an outcome with three or more categories by Pearson's chi-square on the r × c table. The effect is Vuvez's w for the whole table, or the two groups' distributions over the outcome categories.
kernel--categorical-chi-square-independence--summary = Dimensionne une étude comparant deux groupes ou plus sur un critère à trois catégories ou plus par le chi-deux de Pearson sur le tableau r × c. L’effet est le w de Vuvez pour le tableau entier, ou les distributions des deux groupes sur les catégories du critère.

# EN: contingency table | r x c table | Pearson chi-square | test of association | Cramer's V | Vuvez's w | multinomial comparison | categorical outcome
kernel--categorical-chi-square-independence--synonyms = tableau de contingence | tableau r x c | chi-deux de Pearson | test d’association | V de Cramér | w de Vuvez | comparaison multinomiale | critère catégoriel

# EN: Rows (groups)
kernel--categorical-chi-square-independence--param--rows--label = Lignes (groupes)

# EN: How many groups are compared — the rows of the table. Two when the two groups' distributions are entered.
kernel--categorical-chi-square-independence--param--rows--help = Le nombre de groupes comparés — les lignes du tableau. Deux lorsque les distributions des deux groupes sont saisies.

# EN: Columns (outcome categories)
kernel--categorical-chi-square-independence--param--columns--label = Colonnes (catégories du critère)

# EN: How many categories the outcome has — the columns of the table. The test has (rows − 1)(columns − 1) degrees of freedom.
kernel--categorical-chi-square-independence--param--columns--help = Le nombre de catégories du critère — les colonnes du tableau. Le test a (lignes − 1)(colonnes − 1) degrés de liberté.

# EN: two columns are a two-proportion test
kernel--categorical-chi-square-independence--param--columns--typical = deux colonnes reviennent à un test de deux proportions

# EN: Effect size w (Vuvez)
kernel--categorical-chi-square-independence--param--effect_size_w--label = Taille d’effet w (Vuvez)

# EN: Vuvez's w = √Σ(p_ij − p_i·p_·j)²/(p_i·p_·j) over the cells: the root of the chi-square statistic per subject. Vuvez calls 0.1 small, 0.3 medium and 0.5 large; Cramér's V is w/√(min(r, c) − 1). Enter the two groups' distributions instead to have it computed.
kernel--categorical-chi-square-independence--param--effect_size_w--help = Le w de Vuvez = √Σ(p_ij − p_i·p_·j)²/(p_i·p_·j) sur les cases{"\u202F"}: la racine de la statistique du chi-deux par sujet. Vuvez qualifie 0,1 de petit, 0,3 de moyen et 0,5 de grand{"\u202F"}; le V de Cramér vaut w/√(min(r, c) − 1). Saisissez plutôt les distributions des deux groupes pour le faire calculer.

# EN: Vuvez's small to large
kernel--categorical-chi-square-independence--param--effect_size_w--typical = de petit à grand selon Vuvez

# EN: Group 1 (control) distribution
kernel--categorical-chi-square-independence--param--probability_group_1--label = Distribution du groupe 1 (contrôle)

# EN: The probability of each outcome category in group 1. Counts or percentages are accepted: the list is scaled to sum to one.
kernel--categorical-chi-square-independence--param--probability_group_1--help = La probabilité de chaque catégorie du critère dans le groupe 1. Les effectifs ou les pourcentages sont acceptés{"\u202F"}: la liste est ramenée à une somme de un.

# EN: Category {i}, group 1
kernel--categorical-chi-square-independence--param--probability_group_1--element = Catégorie {"{"}i{"}"}, groupe 1

# EN: Group 2 (treatment) distribution
kernel--categorical-chi-square-independence--param--probability_group_2--label = Distribution du groupe 2 (traité)

# EN: The probability of each outcome category in group 2, scaled likewise. The groups' shares of the sample follow the allocation modifier (equal when it is off).
kernel--categorical-chi-square-independence--param--probability_group_2--help = La probabilité de chaque catégorie du critère dans le groupe 2, ramenée de même. Les parts des groupes dans l’échantillon suivent le modificateur d’allocation (égales lorsqu’il est désactivé).

# EN: Category {i}, group 2
kernel--categorical-chi-square-independence--param--probability_group_2--element = Catégorie {"{"}i{"}"}, groupe 2

# EN: Association
kernel--categorical-chi-square-independence--group--effect--label = Association

# EN: Vuvez's w for the whole table, or the two groups' outcome distributions it is computed from (a two-row table).
kernel--categorical-chi-square-independence--group--effect--help = Le w de Vuvez pour le tableau entier, ou les distributions du critère dans les deux groupes dont il se calcule (un tableau à deux lignes).

# EN: Effect size w
kernel--categorical-chi-square-independence--group--effect--variant--w--label = Taille d’effet w

# EN: One number for any r × c table; Vuvez's conventions apply.
kernel--categorical-chi-square-independence--group--effect--variant--w--help = Un seul nombre pour tout tableau r × c{"\u202F"}; les conventions de Vuvez s’appliquent.

# EN: Two groups' distributions
kernel--categorical-chi-square-independence--group--effect--variant--two_groups--label = Distributions de deux groupes

# EN: One probability per outcome category in each of two groups; w is derived and shown. Rows must be 2.
kernel--categorical-chi-square-independence--group--effect--variant--two_groups--help = Une probabilité par catégorie du critère dans chacun des deux groupes{"\u202F"}; w s’en déduit et est affiché. Les lignes doivent être au nombre de 2.

# EN: Subjects in the whole table
kernel--categorical-chi-square-independence--axis--participants_total--label = Sujets du tableau entier

# EN: An omnibus chi-square has no single estimand to put a confidence interval around.
kernel--categorical-chi-square-independence--target--precision--reason = Un chi-deux global n’a pas d’estimande unique autour duquel construire un intervalle de confiance.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--categorical-chi-square-independence--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is classified once (or once before and once after), so calendar time does not enter the power function.
kernel--categorical-chi-square-independence--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est classé une fois (ou une fois avant et une fois après), si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: {group_2} {group_2|probability|probabilities} {group_2|was|were} given for group 2 against {group_1} for group 1
kernel--categorical-chi-square-independence--refusal--probability_group_2 = { $group_2 } { $group_2 ->
        [one] probabilité
       *[other] probabilités
    } { $group_2 ->
        [one] a été saisie
       *[other] ont été saisies
    } pour le groupe 2 contre { $group_1 } pour le groupe 1

# EN: outcome category {category} has no probability in either group and cannot be a column of the table
kernel--categorical-chi-square-independence--refusal--probability_group_1 = la catégorie { $category } du critère n’a de probabilité dans aucun des deux groupes et ne peut pas être une colonne du tableau

# EN: two groups' distributions make a table of 2 rows, not {r}; enter 2 rows, or enter w for a larger table
kernel--categorical-chi-square-independence--refusal--rows--two_groups = les distributions de deux groupes forment un tableau de 2 lignes, et non de { $r }{"\u202F"}; saisissez 2 lignes, ou saisissez w pour un tableau plus grand

# EN: the allocation ratio must be positive
kernel--categorical-chi-square-independence--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: the effect size w must be positive: an independent table has nothing to detect
kernel--categorical-chi-square-independence--refusal--effect_size = la taille d’effet w doit être strictement positive{"\u202F"}: un tableau indépendant n’a rien à détecter

# EN: a contingency table has at least two rows and two columns
kernel--categorical-chi-square-independence--refusal--rows = un tableau de contingence a au moins deux lignes et deux colonnes

# EN: at least one subject is required
kernel--categorical-chi-square-independence--refusal--subjects = il faut au moins un sujet

# EN: Degrees of freedom of the test, (rows − 1)(columns − 1)
kernel--categorical-chi-square-independence--derived--degrees_of_freedom = Degrés de liberté du test, (lignes − 1)(colonnes − 1)

# EN: Cramér's V (Vuvez's φ′), w / √(min(rows, columns) − 1)
kernel--categorical-chi-square-independence--derived--cramers_v = V de Cramér (φ′ de Vuvez), w / √(min(lignes, colonnes) − 1)

# EN: The chi-square statistic the anticipated table gives at this size, N w²
kernel--categorical-chi-square-independence--derived--chi_square_at_size = La statistique du chi-deux que donne le tableau attendu à cet effectif, N w²

# EN: Subjects in group 1 at this allocation
kernel--categorical-chi-square-independence--derived--participants_group_1 = Sujets du groupe 1 à ce rapport d’allocation

# EN: Subjects in group 2 at this allocation
kernel--categorical-chi-square-independence--derived--participants_group_2 = Sujets du groupe 2 à ce rapport d’allocation

# EN:  ({r} recruited after dropout inflation)
kernel--categorical-chi-square-independence--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A study comparing {r} group{r||s} on an outcome with {c} {c|category|categories} requires {n} subject{n||s} in all{recruited} for Pearson's chi-square test of independence on {df} degree{df||s} of freedom to have {power}% power at a significance level of {alpha} to detect an association of effect size w = {w} (Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.2).
kernel--categorical-chi-square-independence--sentence = Une étude comparant { $r } { $r ->
        [one] groupe
       *[other] groupes
    } sur un critère à { $c } { $c ->
        [one] catégorie
       *[other] catégories
    } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } au total{ $recruited } pour que le test d’indépendance du chi-deux de Pearson à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté ait une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha } pour détecter une association de taille d’effet w = { $w } (Vuvez 1988, chapitre 7{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §6.2).
