## catalogue: the catalogue view and its method search.

# en: 6f9fa422 reviewed: no
# EN: All methods
catalogue--all = Toutes les méthodes

# en: 4e054142 reviewed: no
# EN: {count} example
catalogue--card--examples-one = { $count } exemple

# en: 0345a023 reviewed: no
# EN: {count} examples
catalogue--card--examples-other = { $count } exemples

# en: d161be83 reviewed: no
# EN: Published examples this method reproduces
catalogue--card--examples-title = Exemples publiés que cette méthode reproduit

# en: 4bbc8e11 reviewed: no
# EN: {count} ref
catalogue--card--refs-one = { $count } réf.

# en: 9bd42446 reviewed: no
# EN: {count} refs
catalogue--card--refs-other = { $count } réf.

# en: 8ea357f1 reviewed: no
# EN: References the method cites
catalogue--card--refs-title = Références citées par la méthode

# en: 6f8737b6 reviewed: no
# EN: Examples
catalogue--col--examples = Exemples

# en: 98a2c750 reviewed: no
# EN: Method
catalogue--col--method = Méthode

# en: 005ef20f reviewed: no
# EN: Status
catalogue--col--status = Statut

# en: a64b67e5 reviewed: no
# EN: {count} method
catalogue--count--methods-one = { $count } méthode

# en: 5eb41122 reviewed: no
# EN: {count} methods
catalogue--count--methods-other = { $count } méthodes

# en: 622b331e reviewed: no
# EN: Maturity
catalogue--facet--maturity = Maturité

# en: c4fc60bd reviewed: no
# EN: Module
catalogue--facet--module = Module

# en: 8b5c1f5e reviewed: no
# EN: Solves for
catalogue--facet--solves-for = Calcule

# en: 0b3aa6ec reviewed: no
# EN: Filters
catalogue--filters = Filtres

# en: 184b0014 reviewed: no
# EN: move
catalogue--keys--move = se déplacer

# en: d35ec4c9 reviewed: no
# EN: open
catalogue--keys--open = ouvrir

# en: 0947d066 reviewed: no
# EN: Point at a method to preview it.
catalogue--keys--preview = Pointez une méthode pour en voir l’aperçu.

# en: 6b3f7c19 reviewed: no
# EN: Methods
catalogue--methods = Méthodes

# en: 7c766db8 reviewed: no
# EN: No method matches with these filters.
catalogue--no-match--filters = Aucune méthode ne correspond à ces filtres.

# en: 4a7d201f reviewed: no
# EN: No method matches “{search}” with these filters.
catalogue--no-match--search = Aucune méthode ne correspond à « { $search } » avec ces filtres.

# en: 18e78237 reviewed: no
# EN: Order
catalogue--order = Ordre

# en: db737071 reviewed: no
# EN: Most examples
catalogue--order--examples = Le plus d’exemples

# en: c1554c96 reviewed: no
# EN: Best match
catalogue--order--match = Pertinence

# en: 0fe07306 reviewed: no
# EN: Name
catalogue--order--name = Nom

# en: 740b22c3 reviewed: no
# EN: Validated first
catalogue--order--validated = Validées d’abord

# en: 5ab53b7c reviewed: no
# EN: Effect as
catalogue--preview--effect-as = Effet exprimé en

# en: 682772d5 reviewed: no
# EN: {count} published examples
catalogue--preview--examples-many = { $count } exemples publiés

# en: 9d2f1a84 reviewed: no
# EN: {count} published example
catalogue--preview--examples-one = { $count } exemple publié

# en: fdda4cf7 reviewed: no
# EN: Preview
catalogue--preview--label = Aperçu

# en: 9b065c3f reviewed: no
# EN: Not run on this machine yet
catalogue--preview--not-run = Pas encore exécutés sur cet ordinateur

# en: 538b10e9 reviewed: no
# EN: Open
catalogue--preview--open = Ouvrir

# en: 353e0d45 reviewed: no
# EN: Options
catalogue--preview--options = Options

# en: a92f63b6 reviewed: no
# EN: {options} and {count} more
catalogue--preview--options-more = { $options } et { $count } de plus

# en: f1e47c05 reviewed: no
# EN: {passed} of {count} reproduced on this machine · {when}
catalogue--preview--ran = { $passed } sur { $count } reproduits sur cet ordinateur · { $when }

# en: dc0b6beb reviewed: no
# EN: References
catalogue--preview--references = Références

# en: dc0b6beb reviewed: no
# EN: References
catalogue--preview--references-button = Références

# en: 889b3850 reviewed: no
# EN: Run them now
catalogue--preview--run = Les exécuter maintenant

# en: 33077a00 reviewed: no
# EN: Running them on this machine…
catalogue--preview--running = Exécution sur cet ordinateur…

# en: 8b5c1f5e reviewed: no
# EN: Solves for
catalogue--preview--solves-for = Calcule

# en: c77c32d3 reviewed: no
# EN: Also known as
catalogue--preview--synonyms = Autres noms

# en: 9bd3a5eb reviewed: no
# EN: {count} method matches “{search}”
catalogue--results--one = { $count } méthode correspond à « { $search } »

# en: ebdc415a reviewed: no
# EN: {count} methods match “{search}”
catalogue--results--other = { $count } méthodes correspondent à « { $search } »

# en: 93016a7b reviewed: no
# EN: Search methods
catalogue--search--label = Rechercher des méthodes

# en: 0c7eb87b reviewed: no
# EN: Search by name or synonym — log-rank, ICC, Simon, bioequivalence
catalogue--search--placeholder--short = Rechercher par nom ou synonyme — log-rank, CCI, Simon, bioéquivalence

# en: 0c133eb6 reviewed: no
# EN: Assurance
catalogue--target--assurance = Assurance

# en: f848b4df reviewed: no
# EN: Detectable effect
catalogue--target--detectable-effect = Effet détectable

# en: d4c7492d reviewed: no
# EN: Duration
catalogue--target--duration = Durée

# en: c749a5e6 reviewed: no
# EN: Power
catalogue--target--power = Puissance

# en: 468ecfb7 reviewed: no
# EN: Precision
catalogue--target--precision = Précision

# en: c1a2dd3c reviewed: no
# EN: Sample size
catalogue--target--sample-size = Taille d’échantillon

# en: 67b9f7d1 reviewed: no
# EN: Method catalogue
catalogue--title = Catalogue des méthodes

# en: 5e4baa18 reviewed: no
# EN: View
catalogue--view = Affichage

# en: 2a273ae4 reviewed: no
# EN: Cards
catalogue--view--cards = Cartes

# en: 8d2937a1 reviewed: no
# EN: List
catalogue--view--list = Liste

# en: 1c9f6dbb reviewed: no
# EN: Search by name or synonym
catalogue--search--placeholder--plain = Rechercher par nom ou synonyme

# en: f55226b2 reviewed: no
# EN: Search by name or synonym — {examples}
catalogue--search--placeholder--examples = Rechercher par nom ou synonyme — { $examples }
