## palette: the command palette.

# en: 5dd64c84 reviewed: no
# EN: The scenario on screen, as a PDF, Word or Markdown file
palette--action--report = Le scénario à l’écran, en fichier PDF, Word ou Markdown

# en: f0408340 reviewed: no
# EN: Everything
palette--scope--all = Tout

# en: 6b3f7c19 reviewed: no
# EN: Methods
palette--scope--methods = Méthodes

# en: e65fb504 reviewed: no
# EN: Actions
palette--scope--actions = Actions

# en: 1aa0ce90 reviewed: no
# EN: This project
palette--scope--project = Ce projet

# en: 6b3f7c19 reviewed: no
# EN: Methods
palette--group--methods = Méthodes

# en: 1aa0ce90 reviewed: no
# EN: This project
palette--group--project = Ce projet

# en: e65fb504 reviewed: no
# EN: Actions
palette--group--actions = Actions

# en: b74eb9b0 reviewed: no
# EN: Go to
palette--group--places = Aller à

# en: 31ace553 reviewed: no
# EN: Not sure which?
palette--group--unsure = Vous hésitez{"\u202F"}?

# en: b74ac4d7 reviewed: no
# EN: Search or jump to
palette--title = Rechercher ou aller à

# en: c646a2c9 reviewed: no
# EN: Search
palette--search = Rechercher

# en: 361e36c4 reviewed: no
# EN: Search methods, actions and this project…
palette--placeholder = Rechercher des méthodes, des actions et ce projet…

# en: 1a398eed reviewed: no
# EN: Look in
palette--scope = Chercher dans

# en: 8dbe6330 reviewed: no
# EN: Nothing matches “{query}”.
palette--none = Rien ne correspond à « { $query } ».

# en: 184b0014 reviewed: no
# EN: move
palette--key--move = se déplacer

# en: d35ec4c9 reviewed: no
# EN: open
palette--key--open = ouvrir

# en: 4a4bae3c reviewed: no
# EN: open as a new scenario
palette--key--new-scenario = ouvrir dans un nouveau scénario

# en: c331fddc reviewed: no
# EN: next scope
palette--key--scope = portée suivante

# en: dd667076 reviewed: no
# EN: Words match in any order, and synonyms count
palette--hint = Les mots s’accordent dans n’importe quel ordre, et les synonymes comptent

# en: 47fd5241 reviewed: no
# EN: {count} of {total}
palette--group--methods--count = { $count } sur { $total }

# en: e7f41617 reviewed: no
# EN: matched
palette--matched = trouvé par

# en: ff086778 reviewed: no
# EN: All {count} in the Catalogue
palette--more = Les { $count } dans le catalogue

# en: ae9ab8d1 reviewed: no
# EN: With the Catalogue's filters and its preview
palette--more--detail = Avec les filtres du catalogue et son aperçu

# en: f9039654 reviewed: no
# EN: On screen
palette--on-screen = À l’écran

# en: a11683f8 reviewed: no
# EN: Ask the Design Navigator
palette--navigator = Demander au Navigateur de plans

# en: a6e7309b reviewed: no
# EN: A few questions about the study, in plain language
palette--navigator--detail = Quelques questions sur l’étude, en langage courant

# en: c7827f79 reviewed: no
# EN: Primary
palette--primary = Principal

# en: 6773d2b8 reviewed: no
# EN: Not calculated yet
palette--not-calculated = Pas encore calculé

# en: cd1ac90c reviewed: no
# EN: Key
palette--key = Raccourci

# en: be3fd179 reviewed: no
# EN: The Catalogue lists every method this search finds, with its filters by module, maturity and what a method solves for.
palette--more--preview = Le catalogue liste toutes les méthodes que trouve cette recherche, avec ses filtres par module, par maturité et par ce que résout la méthode.

# en: e8c33c69 reviewed: no
# EN: The Design Navigator asks about the study — its outcome, its groups, what it must show — and recommends a method, with the alternatives and why.
palette--navigator--preview = Le Navigateur de plans vous interroge sur l’étude — son critère, ses groupes, ce qu’elle doit montrer — et recommande une méthode, avec les alternatives et leurs raisons.

# en: d88a2a93 reviewed: no
# EN: The scenario on screen, again
palette--action--calculate = Le scénario à l’écran, à nouveau

# en: 819bbd29 reviewed: no
# EN: Run every published example
palette--action--validate = Exécuter tous les exemples publiés

# en: 88002e53 reviewed: no
# EN: Validation · {count} examples on this machine
palette--action--validate--detail = Validation · { $count } exemples sur cette machine

# en: f2eff567 reviewed: no
# EN: Evidence, reproduce and history, beside the answer
palette--action--inspector = Preuves, reproduction et historique, à côté du résultat

# en: e260f5c9 reviewed: no
# EN: An empty project, after asking about unsaved changes
palette--action--new = Un projet vide, après confirmation en cas de modifications non enregistrées

# en: 2f3a7445 reviewed: no
# EN: A project file
palette--action--open = Un fichier de projet

# en: 11f73f9a reviewed: no
# EN: The project, in its file
palette--action--save = Le projet, dans son fichier

# en: 32cb54f7 reviewed: no
# EN: The project, in a new file
palette--action--save-as = Le projet, dans un nouveau fichier

# en: 4c8d9d84 reviewed: no
# EN: Appearance: {choice}
palette--action--appearance = Apparence{"\u202F"}: { $choice }
