## validation: the Validation view: every method’s examples run on this computer.

# en: 35a37983 reviewed: no
# EN: {count} examples, all reproduced
validation--band--all = { $count } exemples, tous reproduits

# en: 652aaede reviewed: no
# EN: {count} of {total} methods could not run
validation--band--error = { $count } méthodes sur { $total } n’ont pas pu être exécutées

# en: 90a1a317 reviewed: no
# EN: {count} of {total} examples did not reproduce
validation--band--failed = { $count } exemples sur { $total } non reproduits

# en: 0962f56d reviewed: no
# EN: {count} examples, not run
validation--band--none = { $count } exemples, non exécutés

# en: 794677f5 reviewed: no
# EN: {count} of {total} examples run
validation--band--some = { $count } exemples exécutés sur { $total }

# en: 6f8737b6 reviewed: no
# EN: Examples
validation--column--examples = Exemples

# en: 622b331e reviewed: no
# EN: Maturity
validation--column--maturity = Maturité

# en: 6b3f7c19 reviewed: no
# EN: Methods
validation--column--methods = Méthodes

# en: c4fc60bd reviewed: no
# EN: Module
validation--column--module = Module

# en: 80357448 reviewed: no
# EN: Reproduced
validation--column--reproduced = Reproduits

# en: 4c81728c reviewed: no
# EN: Export validation report…
validation--export--button = Exporter le rapport de validation…

# en: b2351683 reviewed: no
# EN: Running every example for the report…
validation--export--running = Exécution de tous les exemples pour le rapport…

# en: ed6d0e37 reviewed: no
# EN: Running the examples for the report: {done} of {total}
validation--export--examples = Exécution des exemples pour le rapport : { $done } sur { $total }

# en: 156cc734 reviewed: no
# EN: Laying out the report’s pages…
validation--export--layout = Mise en page du rapport…

# en: ccd9a2b5 reviewed: no
# EN: Run every example on this computer and write the results to a PDF for a validation file
validation--export--title = Exécuter tous les exemples sur cet ordinateur et écrire les résultats dans un PDF pour un dossier de validation

# en: 334d49ba reviewed: no
# EN: The same examples run in the engine's test suite on every build. Open a method to see each example beside the number its source printed.
validation--footer = Les mêmes exemples sont exécutés par la suite de tests du moteur à chaque compilation. Ouvrez une méthode pour voir chaque exemple à côté du nombre publié par sa source.

# en: b07e8077 reviewed: no
# EN: Compare it with the digest in the release notes of {version}: the same digest, the same numbers.
validation--install--compare = Comparez-le avec l’empreinte des notes de version de { $version }{"\u202F"}: même empreinte, mêmes nombres.

# en: 948aea95 reviewed: no
# EN: Copy the digest
validation--install--copy = Copier l’empreinte

# en: 12bea3fd reviewed: no
# EN: Digest
validation--install--digest = Empreinte

# en: 74238166 reviewed: no
# EN: In the validation report
validation--install--digest--none = Dans le rapport de validation

# en: db61155b reviewed: no
# EN: Engine
validation--install--engine = Moteur

# en: 6da1f831 reviewed: no
# EN: Full run
validation--install--full-run = Exécution complète

# en: 6b544f01 reviewed: no
# EN: {seconds} s, at {time}
validation--install--full-run--at = { $seconds }{"\u202F"}s, à { $time }

# en: 458dd27c reviewed: no
# EN: Not yet
validation--install--full-run--none = Pas encore

# en: c3f97785 reviewed: no
# EN: Export the report to read this run's digest. Sorvelt prints each version's digest in its release notes.
validation--install--how = Exportez le rapport pour lire l’empreinte de cette exécution. Sorvelt publie l’empreinte de chaque version dans ses notes de version.

# en: 4681fa0b reviewed: no
# EN: Report
validation--install--report = Rapport

# en: 58407833 reviewed: no
# EN: This installation
validation--install--title = Cette installation

# en: e50ebc46 reviewed: no
# EN: Every method is held to numbers printed in published sources. Run them here to check that this installation reproduces all {count} of them.
validation--intro = Chaque méthode est confrontée à des nombres publiés dans des sources. Exécutez-les ici pour vérifier que cette installation les reproduit tous, soit { $count }.

# en: 5628ea2b reviewed: no
# EN: {label} — one published source reproduces; a second, independent one is wanted.
validation--maturity--beta = { $label } — une source publiée est reproduite{"\u202F"}; une seconde, indépendante, est attendue.

# en: eab185c9 reviewed: no
# EN: {label} — not yet held to a published example.
validation--maturity--experimental = { $label } — pas encore confrontée à un exemple publié.

# en: 5eb41122 reviewed: no
# EN: {count} methods
validation--maturity--methods = { $count } méthodes

# en: 622b331e reviewed: no
# EN: Maturity
validation--maturity--title = Maturité

# en: 80413833 reviewed: no
# EN: {label} — examples from at least two independent published sources reproduce.
validation--maturity--validated = { $label } — des exemples d’au moins deux sources publiées indépendantes sont reproduits.

# en: f3942f4a reviewed: no
# EN: could not run
validation--method--error = exécution impossible

# en: 2acd4eca reviewed: no
# EN: run
validation--method--run = exécuter

# en: 6de8dff4 reviewed: no
# EN: By module
validation--modules--title = Par module

# en: 2a97bcf0 reviewed: no
# EN: {count} modules, each as wide as its number of examples
validation--proof--bar = { $count } modules, chacun aussi large que son nombre d’exemples

# en: 8c4ad96b reviewed: no
# EN: Each band is one module, as wide as its examples
validation--proof--caption = Chaque bande est un module, aussi large que ses exemples

# en: e38ed6f8 reviewed: no
# EN: {modules} modules · {methods} methods
validation--proof--counts = { $modules } modules · { $methods } méthodes

# en: c40bffeb reviewed: no
# EN: A module where an example did not reproduce
validation--proof--hatched = Un module où un exemple n’a pas été reproduit

# en: 23b1234d reviewed: no
# EN: Every example, by module
validation--proof--label = Tous les exemples, par module

# en: cf5252ab reviewed: no
# EN: of {total} examples
validation--proof--of = sur { $total } exemples

# en: 9299d628 reviewed: no
# EN: Published examples
validation--proof--published = Exemples publiés

# en: 46e9899a reviewed: no
# EN: Reproduced on this machine
validation--proof--reproduced = Reproduits sur cet ordinateur

# en: 4882198c reviewed: no
# EN: examples to reproduce
validation--proof--to-reproduce = exemples à reproduire

# en: 900a7182 reviewed: no
# EN: The validation report was not written: {error}
validation--report--failed = Le rapport de validation n’a pas été écrit{"\u202F"}: { $error }

# en: 13254bc4 reviewed: no
# EN: all
validation--reproduced--all = tous

# en: d3d53032 reviewed: no
# EN: {count} not reproduced
validation--reproduced--not = { $count } non reproduits

# en: 47fd5241 reviewed: no
# EN: {count} of {total}
validation--reproduced--of = { $count } sur { $total }

# en: 7e879b86 reviewed: no
# EN: Run again
validation--run--again = Relancer

# en: 54b744df reviewed: no
# EN: Run every example
validation--run--all = Exécuter tous les exemples

# en: 11c86748 reviewed: no
# EN: Running…
validation--run--running = Exécution…

# en: 5ea4a4e8 reviewed: no
# EN: running…
validation--running = exécution…

# en: 1f9a9229 reviewed: no
# EN: Every published example reproduced
validation--status--all = Tous les exemples publiés sont reproduits

# en: 4b4b85b8 reviewed: no
# EN: {count} method could not run
validation--status--error-one = { $count } méthode n’a pas pu être exécutée

# en: f78d5067 reviewed: no
# EN: {count} methods could not run
validation--status--error-other = { $count } méthodes n’ont pas pu être exécutées

# en: 2abaa98b reviewed: no
# EN: {count} examples in {methods} methods did not reproduce
validation--status--failed = { $count } exemples dans { $methods } méthodes n’ont pas été reproduits

# en: 5a722444 reviewed: no
# EN: {count} examples in one method did not reproduce
validation--status--failed-method = { $count } exemples d’une même méthode n’ont pas été reproduits

# en: 7d2f3b91 reviewed: no
# EN: {count} example did not reproduce
validation--status--failed-one = { $count } exemple n’a pas été reproduit

# en: 8c61ec3f reviewed: no
# EN: Not run since Ulvarn was opened
validation--status--none = Pas exécutés depuis l’ouverture d’Ulvarn

# en: cf526cdb reviewed: no
# EN: {run} of {total} methods run so far
validation--status--partial = { $run } méthodes exécutées sur { $total } pour l’instant

# en: b34b8dda reviewed: no
# EN: Running: {run} of {total} methods
validation--status--running = Exécution{"\u202F"}: { $run } méthodes sur { $total }

# en: 4b7f7705 reviewed: no
# EN: Stop
validation--stop = Arrêter

# en: 3d12df9a reviewed: no
# EN: Validation
validation--title = Validation
