## sensitivity: the Sensitivity tab: the grid, the one-way chart and the curve band.

# en: df17fa42 reviewed: no
# EN: Values, e.g. 4, 5, 6
sensitivity--axis-a--placeholder = Valeurs, p. ex. 4{"\u202F"}; 5{"\u202F"}; 6

# en: fb717e36 reviewed: no
# EN: Values of the first axis
sensitivity--axis-a--values = Valeurs du premier axe

# en: a07ba30b reviewed: no
# EN: Values, e.g. 8, 10, 12
sensitivity--axis-b--placeholder = Valeurs, p. ex. 8{"\u202F"}; 10{"\u202F"}; 12

# en: 96587cea reviewed: no
# EN: Values of the second axis
sensitivity--axis-b--values = Valeurs du second axe

# en: 5bac8ad6 reviewed: no
# EN: {quantity} by {axis}
sensitivity--caption--one-way = { $quantity } selon { $axis }

# en: 931e5c1a reviewed: no
# EN: {quantity} by {first} and {second}
sensitivity--caption--two-way = { $quantity } selon { $first } et { $second }

# en: a7c1a906 reviewed: no
# EN: Add as scenario
sensitivity--cell--add-scenario = Ajouter comme scénario

# en: 179311e7 reviewed: no
# EN: The answer on the sheet.
sensitivity--cell--base = La réponse de la fiche.

# en: 7b0612f6 reviewed: no
# EN: This cell's inputs
sensitivity--cell--label = Les données de cette case

# en: ee847688 reviewed: no
# EN: Keep it to compare, or make it the design.
sensitivity--cell--offer = Gardez-la pour comparer, ou faites-en le plan.

# en: 3176a040 reviewed: no
# EN: {ratio} times the answer on the sheet.
sensitivity--cell--ratio = { $ratio } fois la réponse de la fiche.

# en: 50ffdcc3 reviewed: no
# EN: Use these
sensitivity--cell--use = Prendre ces valeurs

# en: 45ed807b reviewed: no
# EN: Cells show
sensitivity--cells-show = Les cases montrent

# en: f988f509 reviewed: no
# EN: {count} cells
sensitivity--cells--one-way = { $count } cases

# en: 5a27c55a reviewed: no
# EN: Power at {size}
sensitivity--cells--power-at = Puissance pour { $size }

# en: 7e7e572e reviewed: no
# EN: {rows} × {columns} cells
sensitivity--cells--two-way = { $rows } × { $columns } cases

# en: ea156fdc reviewed: no
# EN: Columns
sensitivity--columns = Colonnes

# en: 7e7684a3 reviewed: no
# EN: grid {fingerprint}
sensitivity--fingerprint = grille { $fingerprint }

# en: 1a1db759 reviewed: no
# EN: This method simulates its answers: run the grid when its axes are set.
sensitivity--heat--ask = Cette méthode simule ses réponses{"\u202F"}: lancez la grille une fois ses axes définis.

# en: 3f57f53c reviewed: no
# EN: The grid runs as soon as its axes have values.
sensitivity--heat--coming = La grille se calcule dès que ses axes ont des valeurs.

# en: 5e0e7f86 reviewed: no
# EN: The grid follows the form as you type.
sensitivity--heat--follows = La grille suit le formulaire pendant la saisie.

# en: 89969bb8 reviewed: no
# EN: Every cell is the engine's own answer, not an interpolation; the ringed cell is the answer on the sheet.
sensitivity--heat--note = Chaque case est la réponse du moteur lui-même, non une interpolation{"\u202F"}; la case cerclée est la réponse de la fiche.

# en: 71b490b9 reviewed: no
# EN: Calculate first: the grid runs around the answer on the sheet.
sensitivity--needs-result = Lancez d’abord le calcul{"\u202F"}: la grille se calcule autour de la réponse de la fiche.

# en: 5109b141 reviewed: no
# EN: Recruited sizes in parentheses.
sensitivity--note--recruited = Effectifs à recruter entre parenthèses.

# en: 6537a80b reviewed: no
# EN: A dash is a cell the engine refused; hover for its words.
sensitivity--note--refused = Un tiret marque une case refusée par le moteur{"\u202F"}; survolez-la pour lire ses termes.

# en: c0a772b4 reviewed: no
# EN: Each cell is a Monte Carlo estimate at {replications} replications, seed {seed}.
sensitivity--note--simulated = Chaque case est une estimation de Monte-Carlo à { $replications } réplications, graine { $seed }.

# en: d9e08152 reviewed: no
# EN: The ringed cell is the answer itself, at {replications} replications.
sensitivity--note--simulated-base = La case cerclée est la réponse elle-même, à { $replications } réplications.

# en: 9b4272f5 reviewed: no
# EN: — one-way —
sensitivity--one-way = — à un facteur —

# en: 67a9a2eb reviewed: no
# EN: Draw this range as a band on the curve
sensitivity--oneway--band = Tracer cette plage comme une bande sur la courbe

# en: c5a5273a reviewed: no
# EN: Choose an input to draw its range as a band on the curve.
sensitivity--oneway--band-hint = Choisissez une donnée pour tracer sa plage comme une bande sur la courbe.

# en: e6dd424c reviewed: no
# EN: {count} simulated calculations
sensitivity--oneway--cost = { $count } calculs simulés

# en: 79876b58 reviewed: no
# EN: fewer {unit}
sensitivity--oneway--fewer = moins { DE($unit) }

# en: 717e946d reviewed: no
# EN: higher {quantity}
sensitivity--oneway--higher = { $quantity } plus élevée

# en: c7a67e45 reviewed: no
# EN: Each input alone, across its typical range or ±20% without one; the others as entered · centre line at {answer}
sensitivity--oneway--intro = Chaque donnée seule, sur sa plage usuelle ou à ±20{"\u202F"}% à défaut{"\u202F"}; les autres telles que saisies · ligne centrale à { $answer }

# en: 0d419a09 reviewed: no
# EN: lower {quantity}
sensitivity--oneway--lower = { $quantity } plus faible

# en: 105b5112 reviewed: no
# EN: more {unit}
sensitivity--oneway--more = plus { DE($unit) }

# en: 653406dd reviewed: no
# EN: No entered number to vary.
sensitivity--oneway--none = Aucun nombre saisi à faire varier.

# en: d540413f reviewed: no
# EN: {count} answers from the engine, two per input. An input already at the edge of its typical range moves the answer one way only.
sensitivity--oneway--note = { $count } réponses du moteur, deux par donnée. Une donnée déjà au bord de sa plage usuelle ne fait varier la réponse que dans un sens.

# en: 9250e713 reviewed: no
# EN: Run the one-way chart
sensitivity--oneway--run = Calculer le diagramme à un facteur

# en: 59396791 reviewed: no
# EN: ±20%
sensitivity--oneway--share = ±20{"\u202F"}%

# en: 5a14343f reviewed: no
# EN: What moves the answer most
sensitivity--oneway--title = Ce qui fait le plus varier la réponse

# en: 069fb336 reviewed: no
# EN: typical range
sensitivity--oneway--typical = plage usuelle

# en: aa6592b8 reviewed: no
# EN: Rows
sensitivity--rows = Lignes

# en: 5d6c6b06 reviewed: no
# EN: Run grid
sensitivity--run = Calculer la grille

# en: 233a07a6 reviewed: no
# EN: Made before the last change: run the grid again.
sensitivity--stale = Calculée avant la dernière modification{"\u202F"}: relancez la grille.

# en: 1494a247 reviewed: no
# EN: Values around the ones entered
sensitivity--suggest--both = Valeurs autour de celles saisies

# en: 2bb977b8 reviewed: no
# EN: Updating with the form…
sensitivity--updating = Mise à jour avec le formulaire…

# en: dca8c076 reviewed: no
# EN: {quantity} at {size}
sensitivity--cells--named-at = { $quantity } pour { $size }

# en: 016dcf71 reviewed: no
# EN: The sheet has no answer for these values, so there is no grid around it.
sensitivity--refused = La fiche n’a pas de réponse pour ces valeurs, si bien qu’il n’y a pas de grille autour d’elle.
