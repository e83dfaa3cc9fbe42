## method-validation: the Validation tab of the calculation view.

# en: 8659f1f9 reviewed: no
# EN: Expected
method-validation--column--expected = Attendu

# en: 18dbfc9b reviewed: no
# EN: Inputs and printed answer
method-validation--column--inputs = Données et réponse publiée

# en: 00f67a21 reviewed: no
# EN: Obtained
method-validation--column--obtained = Obtenu

# en: 61e2a3f8 reviewed: no
# EN: Source
method-validation--column--source = Source

# en: 005ef20f reviewed: no
# EN: Status
method-validation--column--status = Statut

# en: cfa04ac8 reviewed: no
# EN: Tolerance
method-validation--column--tolerance = Tolérance

# en: fdf4b5d3 reviewed: no
# EN: Differences only
method-validation--examples--differences-only = Écarts seulement

# en: 18d29a86 reviewed: no
# EN: Filter examples
method-validation--examples--filter = Filtrer les exemples

# en: 426a380b reviewed: no
# EN: Each row is a number a source printed, recomputed here from the inputs it states.
method-validation--examples--intro = Chaque ligne est un nombre publié par une source, recalculé ici à partir des données qu’elle indique.

# en: a77e5b19 reviewed: no
# EN: No example differs.
method-validation--examples--none-differs = Aucun exemple ne diffère.

# en: 14c1c76a reviewed: no
# EN: No example matches the filter.
method-validation--examples--none-matches = Aucun exemple ne correspond au filtre.

# en: 72c9ff41 reviewed: no
# EN: No run yet.
method-validation--examples--not-run = Pas encore exécutés.

# en: 04c83daf reviewed: no
# EN: Show all
method-validation--examples--show-all = Tout afficher

# en: e4af1f3c reviewed: no
# EN: Show {count} more
method-validation--examples--show-more = Afficher { $count } de plus

# en: e8675f4a reviewed: no
# EN: Showing {shown} of {total}
method-validation--examples--showing = { $shown } affichés sur { $total }

# en: 9299d628 reviewed: no
# EN: Published examples
method-validation--examples--title = Exemples publiés

# en: 946895a4 reviewed: no
# EN: exact
method-validation--fixture--exact = exacte

# en: 9a95f451 reviewed: no
# EN: solves for {target}
method-validation--fixture--solves-for = calcule { $target }

# en: 9dd4e6b4 reviewed: no
# EN: solves for {target} · with {modifiers}
method-validation--fixture--solves-for-with = calcule { $target } · avec { $modifiers }

# en: 3991f04b reviewed: no
# EN: Beta: published examples reproduce; the second independent source the Validated label needs is still to come.
method-validation--maturity--beta = Bêta{"\u202F"}: les exemples publiés sont reproduits{"\u202F"}; la seconde source indépendante qu’exige le label Validée reste à venir.

# en: 1a112e46 reviewed: no
# EN: Experimental: implemented against a source, not yet held to a published example.
method-validation--maturity--experimental = Expérimentale{"\u202F"}: implémentée d’après une source, pas encore confrontée à un exemple publié.

# en: e45be59d reviewed: no
# EN: Validated: examples from at least two independent published sources reproduce. The registry refuses the label otherwise.
method-validation--maturity--validated = Validée{"\u202F"}: des exemples d’au moins deux sources publiées indépendantes sont reproduits. Le registre refuse le label sinon.

# en: 9353a813 reviewed: no
# EN: References implemented
method-validation--references--title = Références implémentées

# en: bee1ff37 reviewed: no
# EN: Re-run examples
method-validation--rerun = Relancer les exemples

# en: 11c86748 reviewed: no
# EN: Running…
method-validation--running = Exécution…

# en: ce17e98e reviewed: no
# EN: Show this source's examples
method-validation--sources--show = Afficher les exemples de cette source

# en: a2c773d1 reviewed: no
# EN: Sources
method-validation--sources--title = Sources

# en: 6451057a reviewed: no
# EN: Differs
method-validation--status--differs = Diffère

# en: e25b9d38 reviewed: no
# EN: Pass
method-validation--status--pass = Conforme

# en: 4d34fb46 reviewed: no
# EN: {maturity} — all {total} published example reproduced
method-validation--summary--all-pass-one = { $maturity } — { $total } exemple publié, reproduit

# en: e950ee47 reviewed: no
# EN: {maturity} — all {total} published examples reproduced
method-validation--summary--all-pass-other = { $maturity } — les { $total } exemples publiés sont reproduits

# en: b7256dc1 reviewed: no
# EN: The examples could not be run
method-validation--summary--error = Les exemples n’ont pas pu être exécutés

# en: cc9b5704 reviewed: no
# EN: Each example re-runs the calculation a source printed and compares the answer within the stated tolerance.
method-validation--summary--how = Chaque exemple refait le calcul publié par une source et compare la réponse dans la tolérance indiquée.

# en: cf7e29c5 reviewed: no
# EN: Not run yet
method-validation--summary--not-run = Pas encore exécutés

# en: bc784145 reviewed: no
# EN: Run {when} on this machine · engine {engine} · {seconds} s. The same examples run in the engine's test suite on every build.
method-validation--summary--ran = Exécutés le { $when } sur cet ordinateur · moteur { $engine } · { $seconds }{"\u202F"}s. Les mêmes exemples sont exécutés par la suite de tests du moteur à chaque compilation.

# en: 08a2c6ea reviewed: no
# EN: Running the published examples on this machine…
method-validation--summary--running = Exécution des exemples publiés sur cet ordinateur…

# en: 272ba31e reviewed: no
# EN: {passed} of {total} published examples reproduced — {differ} differ
method-validation--summary--some-differ = { $passed } exemples publiés reproduits sur { $total } — { $differ } diffèrent

# en: 403e2616 reviewed: no
# EN: assurance
method-validation--target--assurance = l’assurance

# en: d7b3cfbf reviewed: no
# EN: detectable effect
method-validation--target--detectable-effect = l’effet détectable

# en: 2fa0fd0d reviewed: no
# EN: duration
method-validation--target--duration = la durée

# en: f54f2346 reviewed: no
# EN: power
method-validation--target--power = la puissance

# en: 83f71517 reviewed: no
# EN: precision
method-validation--target--precision = la précision

# en: 149fa31c reviewed: no
# EN: sample size
method-validation--target--sample-size = la taille d’échantillon
