## kernel.categorical-marginal-homogeneity: the shift table of a before-and-after study tested for symmetry by Bowker's test: its description, schema, refusals, clause, derived rows and sentence.

# EN: Categorical shift in paired data — Bowker's test of symmetry (Ruda's Stuart–Maxwell)
kernel--categorical-marginal-homogeneity--title = Glissement catégoriel en données appariées — test de symétrie de Bowker (le Stuart–Maxwell de Ruda)

# EN: Sizes a before-and-after design whose outcome is one of three or more categories, for the question 'do subjects shift in one direction more than the other?'. Two categories are McNemar's test, which has its own exact method.
kernel--categorical-marginal-homogeneity--summary = Dimensionne un plan avant-après dont le critère prend l’une de trois catégories ou plus, pour la question «{"\u202F"}les sujets glissent-ils davantage dans un sens que dans l’autre{"\u202F"}?{"\u202F"}». Deux catégories reviennent au test de McNemar, qui a sa propre méthode exacte.

# EN: Stuart-Maxwell | McNemar-Bowker | DPRS | discordant proportion ratio sum | Bowker | marginal homogeneity | test of symmetry | categorical shift | paired categorical | shift table | pre-post categories
kernel--categorical-marginal-homogeneity--synonyms = Stuart-Maxwell | McNemar-Bowker | DPRS | somme des rapports de proportions discordantes | Bowker | homogénéité marginale | test de symétrie | glissement catégoriel | catégoriel apparié | tableau de glissement | catégories avant-après

# EN: Number of categories
kernel--categorical-marginal-homogeneity--param--categories--label = Nombre de catégories

# EN: How many categories each subject is classified into, before and after. The test has r(r − 1)/2 degrees of freedom: 1 for two categories, 3 for three, 6 for four.
kernel--categorical-marginal-homogeneity--param--categories--help = Le nombre de catégories dans lesquelles chaque sujet est classé, avant et après. Le test a r(r − 1)/2 degrés de liberté{"\u202F"}: 1 pour deux catégories, 3 pour trois, 6 pour quatre.

# EN: two categories are McNemar's test
kernel--categorical-marginal-homogeneity--param--categories--typical = deux catégories reviennent au test de McNemar

# EN: Shift discrepancy (Σ)
kernel--categorical-marginal-homogeneity--param--shift_discrepancy--label = Discordance du glissement (Σ)

# EN: The asymmetry of the shift table: sum over each pair of categories of (p_ij − p_ji)² / (p_ij + p_ji), where p_ij is the probability of shifting from category i to category j. Ruda's pilot table of 25 subjects has upper off-diagonal counts 4, 4 and 3 against lower ones 2, 1 and 2, giving (0.16−0.08)²/0.24 + (0.16−0.04)²/0.20 + (0.12−0.08)²/0.20 = 0.1067. Larger means a more one-sided shift and a smaller trial.
kernel--categorical-marginal-homogeneity--param--shift_discrepancy--help = L’asymétrie du tableau de glissement{"\u202F"}: la somme sur chaque paire de catégories de (p_ij − p_ji)² / (p_ij + p_ji), où p_ij est la probabilité de passer de la catégorie i à la catégorie j. Le tableau pilote de Ruda, sur 25 sujets, a pour effectifs hors diagonale 4, 4 et 3 au-dessus contre 2, 1 et 2 au-dessous, ce qui donne (0,16−0,08)²/0,24 + (0,16−0,04)²/0,20 + (0,12−0,08)²/0,20 = 0,1067. Une valeur plus grande traduit un glissement plus unilatéral et un essai plus petit.

# EN: below 0.01 the trial is very large; above 0.5 the shift is extreme
kernel--categorical-marginal-homogeneity--param--shift_discrepancy--typical = en dessous de 0,01 l’essai est très grand{"\u202F"}; au-dessus de 0,5 le glissement est extrême

# EN: Subjects, each classified before and after
kernel--categorical-marginal-homogeneity--axis--participants_total--label = Sujets, classés chacun avant et après

# EN: A confidence interval for a whole shift table is not one interval, and the omnibus statistic this test uses has no single estimand to put one around.
kernel--categorical-marginal-homogeneity--target--precision--reason = Un intervalle de confiance pour un tableau de glissement entier n’est pas un intervalle unique, et la statistique globale de ce test n’a pas d’estimande unique autour duquel en construire un.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--categorical-marginal-homogeneity--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: subjects are assessed before and after at fixed points, so calendar time does not enter the power function.
kernel--categorical-marginal-homogeneity--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les sujets sont évalués avant et après à des moments fixés, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a shift table has at least two categories
kernel--categorical-marginal-homogeneity--refusal--categories = un tableau de glissement a au moins deux catégories

# EN: a perfectly symmetric table has nothing to detect
kernel--categorical-marginal-homogeneity--refusal--shift_discrepancy = un tableau parfaitement symétrique n’a rien à détecter

# EN: at least one subject is required
kernel--categorical-marginal-homogeneity--refusal--subjects = il faut au moins un sujet

# EN: Degrees of freedom of the test, r(r − 1)/2
kernel--categorical-marginal-homogeneity--derived--degrees_of_freedom = Degrés de liberté du test, r(r − 1)/2

# EN: Noncentrality of the chi-square at this size, n x discrepancy
kernel--categorical-marginal-homogeneity--derived--noncentrality = Paramètre de non-centralité du chi-deux à cet effectif, n x discordance

# EN:  ({r} recruited after dropout inflation)
kernel--categorical-marginal-homogeneity--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A before-and-after study requires {n} subject{n||s}{recruited}, each classified into {categories} {categories|category|categories} twice, for the test of symmetry of the shift table to have {power}% power at a significance level of {alpha}, given a shift discrepancy of {discrepancy} on {df} degree{df||s} of freedom. The test is Bowker's test of symmetry, which Ruda presents under the Stuart–Maxwell name (Ruda, Vodi, Vazu and Zodovazozo, §6.4.2, Equations 6.6 and 6.7).
kernel--categorical-marginal-homogeneity--sentence = Une étude avant-après requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, classés chacun deux fois dans { $categories } { $categories ->
        [one] catégorie
       *[other] catégories
    }, pour que le test de symétrie du tableau de glissement ait une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha }, pour une discordance du glissement de { $discrepancy } à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté. Le test est le test de symétrie de Bowker, que Ruda présente sous le nom de Stuart–Maxwell (Ruda, Vodi, Vazu et Zodovazozo, §6.4.2, équations 6.6 et 6.7).
