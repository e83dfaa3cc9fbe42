## inspector: the inspector beside the result.

# en: f800be44 reviewed: no
# EN: Evidence
inspector--evidence = Éléments de preuve

# en: 904cd630 reviewed: no
# EN: {maturity} — all {count} published examples reproduced
inspector--evidence--all = { $maturity } — les { $count } exemples publiés sont reproduits

# en: 3569868e reviewed: no
# EN: {maturity} — {count} published examples
inspector--evidence--many = { $maturity } — { $count } exemples publiés

# en: 65e3981d reviewed: no
# EN: {maturity} — no published example to reproduce
inspector--evidence--none = { $maturity } — aucun exemple publié à reproduire

# en: c32a2f89 reviewed: no
# EN: {maturity} — {count} published example
inspector--evidence--one = { $maturity } — { $count } exemple publié

# en: de644e9c reviewed: no
# EN: Run {when} on this machine · engine {version} · {seconds} s
inspector--evidence--ran = Exécutés { $when } sur cet ordinateur · moteur { $version } · { $seconds }{"\u202F"}s

# en: c030098a reviewed: no
# EN: Run them on this machine
inspector--evidence--run = Les exécuter sur cet ordinateur

# en: 929ec508 reviewed: no
# EN: Running {count} published examples…
inspector--evidence--running = Exécution de { $count } exemples publiés…

# en: a9143753 reviewed: no
# EN: {passed} of {count} published examples reproduced
inspector--evidence--some = { $passed } exemples publiés reproduits sur { $count }

# en: 7d96597f reviewed: no
# EN: History
inspector--history = Historique

# en: 0ff87f71 reviewed: no
# EN: Restore
inspector--history--restore = Rétablir

# en: dc6ed622 reviewed: no
# EN: Restore the form as it was: {change}
inspector--history--restore--label = Rétablir le formulaire tel qu’il était{"\u202F"}: { $change }

# en: 6cd59c9d reviewed: no
# EN: this session
inspector--history--session = cette session

# en: 4def410e reviewed: no
# EN: Inspector
inspector--label = Inspecteur

# en: ee05d83b reviewed: no
# EN: engine
inspector--repro--engine = moteur

# en: 1a8ce47b reviewed: no
# EN: fingerprint
inspector--repro--fingerprint = empreinte

# en: af871a91 reviewed: no
# EN: grid
inspector--repro--grid = grille

# en: ab45f730 reviewed: no
# EN: method
inspector--repro--method = méthode

# en: 48dbfa92 reviewed: no
# EN: Calculate, and the calls that reproduce the result are here.
inspector--repro--none = Lancez le calcul{"\u202F"}: les appels qui reproduisent le résultat s’afficheront ici.
