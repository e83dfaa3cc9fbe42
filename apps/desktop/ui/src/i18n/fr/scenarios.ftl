## scenarios: the project's scenarios.

# en: d64f5d8b reviewed: no
# EN: Scenario {n}
scenarios--default--copy = Scénario { $n }

# en: 955e1b7d reviewed: no
# EN: Primary analysis
scenarios--default--primary = Analyse principale

# en: 5eb41122 reviewed: no
# EN: {count} methods
scenarios--methods = { $count } méthodes

# en: e89dea27 reviewed: no
# EN: Recalculate all
scenarios--recalculate-all = Tout recalculer

# en: 8fcb07fc reviewed: no
# EN: Recompute every scenario with engine {version}
scenarios--recompute-all--title = Recalculer chaque scénario avec le moteur { $version }

# en: 2ce72d1f reviewed: no
# EN: {value} solved
scenarios--cell--solved = { $value } calculé

# en: b8a59051 reviewed: no
# EN: {input} changed
scenarios--chip--changed = { $input } modifié

# en: 325585dd reviewed: no
# EN: {count} changes
scenarios--chip--changes = { $count } modifications

# en: bbc453b5 reviewed: no
# EN: Another method
scenarios--chip--method = Autre méthode

# en: b7140237 reviewed: no
# EN: Same assumptions
scenarios--chip--same = Mêmes hypothèses

# en: ba3396f1 reviewed: no
# EN: Solves for {target}
scenarios--chip--target = Calcule { $target }

# en: 5bac8ad6 reviewed: no
# EN: {quantity} by {axis}
scenarios--curves--chart = { $quantity } selon { $axis }

# en: c8b5f896 reviewed: no
# EN: Draw it too
scenarios--curves--draw-it = La tracer aussi

# en: c37a2a09 reviewed: no
# EN: Draw them too
scenarios--curves--draw-them = Les tracer aussi

# en: fbbd1f76 reviewed: no
# EN: Drawing the curves…
scenarios--curves--drawing = Tracé des courbes…

# en: be51f513 reviewed: no
# EN: On the {chart} chart: {names}.
scenarios--curves--elsewhere = Sur le graphique { $chart }{"\u202F"}: { $names }.

# en: 80b4ee6e reviewed: no
# EN: {chart}, each scenario's curve from the engine.
scenarios--curves--from-engine = { $chart }, la courbe de chaque scénario calculée par le moteur.

# en: d9692906 reviewed: no
# EN: Each scenario's curve from the engine.
scenarios--curves--from-engine-any = La courbe de chaque scénario calculée par le moteur.

# en: c5b80ec6 reviewed: no
# EN: {name} has no curve: {reason}
scenarios--curves--no-curve = { $name } n’a pas de courbe{"\u202F"}: { $reason }

# en: 99e969fe reviewed: no
# EN: No curve to draw.
scenarios--curves--none = Aucune courbe à tracer.

# en: bc422c76 reviewed: no
# EN: Not drawn: {names}, simulated — every point of a simulated curve is a fresh simulation.
scenarios--curves--not-drawn = Non tracées{"\u202F"}: { $names }, simulées — chaque point d’une courbe simulée est une nouvelle simulation.

# en: 33997b4b reviewed: no
# EN: {name} keeps {other}'s curve.
scenarios--curves--shared = { $name } garde la courbe { DE($other) }.

# en: 6ef80db6 reviewed: no
# EN: {name} keeps the primary curve.
scenarios--curves--shared--primary = { $name } garde la courbe du scénario principal.

# en: 3a318d69 reviewed: no
# EN: {name} keeps the primary curve: only its target moves.
scenarios--curves--shared--primary--target = { $name } garde la courbe du scénario principal{"\u202F"}: seul son objectif change.

# en: 424dc7d6 reviewed: no
# EN: {name} keeps {other}'s curve: only its target moves.
scenarios--curves--shared--target = { $name } garde la courbe de { $other }{"\u202F"}: seul son objectif change.

# en: ef5768e9 reviewed: no
# EN: Show it
scenarios--curves--show-it = L’afficher

# en: 3b4e70d5 reviewed: no
# EN: Still drawing: {names}.
scenarios--curves--still-drawing = Tracé en cours{"\u202F"}: { $names }.

# en: 00df38eb reviewed: no
# EN: Chart
scenarios--curves--switch = Graphique

# en: 830a7d99 reviewed: no
# EN: Assurance curves, on one scale
scenarios--curves--title--assurance = Courbes d’assurance, sur une même échelle

# en: 9e933549 reviewed: no
# EN: Power curves, on one scale
scenarios--curves--title--power = Courbes de puissance, sur une même échelle

# en: 0265504d reviewed: no
# EN: {value}%
scenarios--delta--percent = { $value }{"\u202F"}%

# en: 1d5338a4 reviewed: no
# EN: From the primary's {answer}
scenarios--delta--title = Par rapport à la réponse du scénario principal, { $answer }

# en: be6de84a reviewed: no
# EN: Assumption
scenarios--differs--assumption = Hypothèse

# en: bba105ea reviewed: no
# EN: Show every assumption
scenarios--differs--every = Afficher toutes les hypothèses

# en: 1df4441b reviewed: no
# EN: Fingerprint
scenarios--differs--fingerprint = Empreinte

# en: 73b445bf reviewed: no
# EN: No assumption differs from the primary's.
scenarios--differs--none = Aucune hypothèse ne diffère de celles du scénario principal.

# en: 523324fd reviewed: no
# EN: Show only what differs
scenarios--differs--only = N’afficher que les différences

# en: b39e5b52 reviewed: no
# EN: What differs
scenarios--differs--title = Ce qui diffère

# en: fc330336 reviewed: no
# EN: Duplicate
scenarios--duplicate = Dupliquer

# en: c1a3570f reviewed: no
# EN: A scenario is one calculation with its assumptions. Open a method and calculate; then add scenarios that change one assumption at a time, and compare them here.
scenarios--empty--body = Un scénario est un calcul avec ses hypothèses. Ouvrez une méthode et lancez le calcul{"\u202F"}; ajoutez ensuite des scénarios qui changent une hypothèse à la fois, et comparez-les ici.

# en: eddbae66 reviewed: no
# EN: Open the method catalogue
scenarios--empty--catalogue = Ouvrir le catalogue des méthodes

# en: a170e71e reviewed: no
# EN: No scenario yet
scenarios--empty--title = Pas encore de scénario

# en: d7734739 reviewed: no
# EN: Calculated with engine {version}
scenarios--engine-other = Calculé avec le moteur { $version }

# en: 2fc04371 reviewed: no
# EN: Make primary
scenarios--make-primary = En faire le scénario principal

# en: ca0e1861 reviewed: no
# EN: More actions for {name}
scenarios--more = Autres actions pour { $name }

# en: 1358f5be reviewed: no
# EN: Scenario name
scenarios--name = Nom du scénario

# en: 0cca7900 reviewed: no
# EN: This name has {count} characters; a project file keeps {limit} of an edited name. Enter keeps its first {limit}; Escape, or leaving the field, keeps the name as it was.
scenarios--name--over-bound = Ce nom compte { $count } caractères{"\u202F"}; un fichier de projet en garde { $limit } pour un nom modifié. Entrée en garde les { $limit } premiers{"\u202F"}; Échap, ou quitter le champ, conserve le nom tel qu’il était.

# en: e185cfc6 reviewed: no
# EN: not calculated
scenarios--not-calculated = non calculé

# en: f9039654 reviewed: no
# EN: On screen
scenarios--on-screen = À l’écran

# en: 538b10e9 reviewed: no
# EN: Open
scenarios--open = Ouvrir

# en: c7827f79 reviewed: no
# EN: Primary
scenarios--primary = Principal

# en: dc1ad88c reviewed: no
# EN: The reference the others are compared with
scenarios--reference-short = La référence à laquelle les autres sont comparés

# en: 21a5901d reviewed: no
# EN: Remove
scenarios--remove = Supprimer

# en: c80631f3 reviewed: no
# EN: Rename
scenarios--rename = Renommer

# en: 98a2c750 reviewed: no
# EN: Method
scenarios--row--method = Méthode

# en: 353e0d45 reviewed: no
# EN: Options
scenarios--row--options = Options

# en: ada7afdb reviewed: no
# EN: none
scenarios--row--options--none = aucune

# en: 4e6c5d36 reviewed: no
# EN: Simulation
scenarios--row--simulation = Simulation

# en: a09d6b1f reviewed: no
# EN: {replications} replications
scenarios--row--simulation--replications = { $replications } réplications

# en: 167bae60 reviewed: no
# EN: {replications}, seed {seed}
scenarios--row--simulation--seeded = { $replications }, graine { $seed }

# en: 8b5c1f5e reviewed: no
# EN: Solves for
scenarios--row--target = Calcule

# en: e966f61b reviewed: no
# EN: {group} expressed as
scenarios--row--variant = Saisie { DE($group) }

# en: c689efcd reviewed: no
# EN: Half-width
scenarios--stat--half-width = Demi-largeur

# en: c749a5e6 reviewed: no
# EN: Power
scenarios--stat--power = Puissance

# en: 54527580 reviewed: no
# EN: Power of the test at this size
scenarios--stat--power-of-test = Puissance du test à cet effectif

# en: a10c03c1 reviewed: no
# EN: {axis} to recruit
scenarios--stat--to-recruit = { $axis } à recruter

# en: abfe5074 reviewed: no
# EN: Scenarios
scenarios--title = Scénarios

# en: 2349d547 reviewed: no
# EN: Keep {scenario}?
scenarios--open-method--title = Conserver { $scenario } ?


# en: 1db94176 reviewed: no
# EN: Opening {method} in place of {scenario} would replace the method and the inputs entered there.
scenarios--open-method--body--edited = Ouvrir { $method } à la place de { $scenario } remplacerait la méthode et les valeurs qui y ont été saisies.

# en: 1d81c77d reviewed: no
# EN: As a new scenario, {method} opens beside it and {scenario} stays as it is.
scenarios--open-method--explained = En nouveau scénario, { $method } s’ouvre à côté et le scénario { $scenario } reste tel quel.

# en: c45de143 reviewed: no
# EN: Replace {scenario}
scenarios--open-method--replace = Remplacer { $scenario }

# en: 81604e5c reviewed: no
# EN: Open as a new scenario
scenarios--open-method--new-scenario = Ouvrir en nouveau scénario

# en: d036d818 reviewed: no
# EN: {scenario} belongs to the sealed plan. Opening {method} in its place would replace its method and inputs as they were sealed.
scenarios--open-method--body--sealed = { $scenario } fait partie du plan scellé. Ouvrir { $method } à sa place remplacerait sa méthode et ses valeurs telles qu’elles ont été scellées.

# en: f2610a60 reviewed: no
# EN: As a new scenario, {method} opens beside it and {scenario} stays as it was sealed; the plan then holds one scenario more, so seal it again once it is settled.
scenarios--open-method--explained--sealed = En nouveau scénario, { $method } s’ouvre à côté et le scénario { $scenario } reste tel qu’il a été scellé ; le plan compte alors un scénario de plus : scellez-le de nouveau une fois arrêté.

# en: 5541b38c reviewed: no
# EN: {scenario} belongs to the sealed plan, which has changed since it was sealed. Opening {method} in its place would replace its method and inputs.
scenarios--open-method--body--sealed-changed = { $scenario } fait partie du plan scellé, qui a changé depuis son scellement. Ouvrir { $method } à sa place remplacerait sa méthode et ses valeurs.

# en: 84cc3415 reviewed: no
# EN: As a new scenario, {method} opens beside it and {scenario} stays as it is now; the plan then holds one scenario more, so seal it again once it is settled.
scenarios--open-method--explained--sealed-changed = En nouveau scénario, { $method } s’ouvre à côté et le scénario { $scenario } reste tel qu’il est maintenant ; le plan compte alors un scénario de plus : scellez-le de nouveau une fois arrêté.

# en: a4472cb6 reviewed: no
# EN: Curves of {quantity}, on one scale
scenarios--curves--title--named = Courbes { DE($quantity) }, sur une même échelle

# en: 9a86e6ef reviewed: no
# EN: Project notes
scenarios--notes--title = Notes du projet

# en: 4963284b reviewed: no
# EN: Kept in the project file and sealed with the plan, beside the scenarios.
scenarios--notes--sealed = Conservées dans le fichier du projet et scellées avec le plan, à côté des scénarios.

# en: c133f48e reviewed: no
# EN: Shown as stored: this release calculates it otherwise
scenarios--answered-otherwise = Présentée telle qu’enregistrée{"\u202F"}: cette version la calcule autrement

# en: 254b785f reviewed: no
# EN: Shown as stored: this release refuses to calculate it. {reason}
scenarios--answered-refused = Présentée telle qu’enregistrée{"\u202F"}: cette version refuse de la calculer. { $reason }

# en: 81a9bc2d reviewed: no
# EN: {shown} of {total} scenarios shown
scenarios--list--shown = { $shown } scénarios affichés sur { $total }

# en: 2585aee9 reviewed: no
# EN: {shown} of {total} rows shown
scenarios--differs--rows-shown = { $shown } lignes affichées sur { $total }

# en: cdacaedd reviewed: no
# EN: Show more
scenarios--list--more = En afficher davantage
