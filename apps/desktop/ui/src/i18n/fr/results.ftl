## results: shared pieces of the result sheet.

# en: 0c133eb6 reviewed: no
# EN: Assurance
results--assurance--label = Assurance

# en: 8dc21305 reviewed: no
# EN: Copied
results--copied = Copié

# en: 1dc4f4e4 reviewed: no
# EN: Could not copy
results--copy-failed = Copie impossible

# en: f848b4df reviewed: no
# EN: Detectable effect
results--detectable-effect--label = Effet détectable

# en: fb067789 reviewed: no
# EN: Achieved power
results--power--label = Puissance atteinte

# en: 3c494414 reviewed: no
# EN: Recalculate
results--recalculate = Recalculer

# en: 065351f9 reviewed: no
# EN: Recalculate ({shortcut})
results--recalculate--title = Recalculer ({ $shortcut })

# en: 933b5bde reviewed: no
# EN: default
results--role--default = par défaut

# en: 02240d16 reviewed: no
# EN: derived
results--role--derived = dérivé

# en: 615d3c54 reviewed: no
# EN: entered
results--role--entered = saisi

# en: f951603c reviewed: no
# EN: solved
results--role--solved = calculé

# en: cb1441a4 reviewed: no
# EN: Up to date with the form
results--status--current = À jour avec le formulaire

# en: 8d86de08 reviewed: no
# EN: recalculates as you type
results--status--live = recalculé pendant la saisie

# en: af28a1d7 reviewed: no
# EN: Not up to date with the form
results--status--stale = Pas à jour avec le formulaire

# en: fc6a332b reviewed: no
# EN: Stored answer: this release calculates it otherwise
results--status--stored-otherwise = Réponse enregistrée{"\u202F"}: cette version la calcule autrement

# en: c79b4f18 reviewed: no
# EN: Stored answer: this release refuses to calculate it
results--status--stored-refused = Réponse enregistrée{"\u202F"}: cette version refuse de la calculer

# en: be6de84a reviewed: no
# EN: Assumption
results--assumptions--assumption = Hypothèse

# en: 902b7e39 reviewed: no
# EN: Role
results--assumptions--role = Statut

# en: 000491bb reviewed: no
# EN: Assumptions
results--assumptions--title = Hypothèses

# en: d147f96a reviewed: no
# EN: Value
results--assumptions--value = Valeur

# en: f117b475 reviewed: no
# EN: expected power over the prior
results--assurance--note = puissance attendue sous la loi a priori

# en: 3bfa494d reviewed: no
# EN: exact root {value}
results--exact-root = racine exacte { $value }

# en: c6b96bbd reviewed: no
# EN: at {level}% confidence
results--half-width--confidence = à un niveau de confiance de { $level }{"\u202F"}%

# en: a5aa93d6 reviewed: no
# EN: Expected interval half-width
results--half-width--expected = Demi-largeur attendue de l’intervalle

# en: 5e7eef70 reviewed: no
# EN: Interval half-width
results--half-width--label = Demi-largeur de l’intervalle

# en: 69960bb6 reviewed: no
# EN: Look
results--looks--look = Analyse

# en: fc34871f reviewed: no
# EN: Looks
results--looks--title = Analyses intermédiaires

# en: 35afca3b reviewed: no
# EN: Cancel
results--narrative--cancel = Annuler

# en: 658f3664 reviewed: no
# EN: Copy
results--narrative--copy = Copier

# en: 2ee9d904 reviewed: no
# EN: Copy the sentence for the protocol
results--narrative--copy--title = Copier la phrase pour le protocole

# en: c2c76cb1 reviewed: no
# EN: Edit
results--narrative--edit = Modifier

# en: 5b50d708 reviewed: no
# EN: Edited
results--narrative--edited = Modifiée

# en: 57af378c reviewed: no
# EN: Keep this wording
results--narrative--keep = Garder cette formulation

# en: fbca6e35 reviewed: no
# EN: Keep its first {limit} characters
results--narrative--keep-first = Garder ses { $limit } premiers caractères

# en: 014a800e reviewed: no
# EN: Keep my wording
results--narrative--keep-mine = Garder ma formulation

# en: 67548fa5 reviewed: no
# EN: Your wording goes into the report in place of the engine's; the report records that it was edited.
results--narrative--note = Votre formulation remplace celle du moteur dans le rapport{"\u202F"}; le rapport indique qu’elle a été modifiée.

# en: 46148e6c reviewed: no
# EN: This wording has {count} characters; a project file keeps {limit} of an edited wording. Shorten it, or keep its first {limit}; Cancel keeps the wording as it was.
results--narrative--over-bound = Cette formulation compte { $count } caractères{"\u202F"}; un fichier de projet en garde { $limit } pour une formulation modifiée. Raccourcissez-la, ou gardez-en les { $limit } premiers{"\u202F"}; Annuler conserve la formulation telle qu’elle était.

# en: 9ad64b99 reviewed: no
# EN: For the protocol
results--narrative--protocol = Pour le protocole

# en: 084872b6 reviewed: no
# EN: plain-language justification
results--narrative--protocol-note = justification en langage courant

# en: de1b689e reviewed: no
# EN: Use the engine's sentence
results--narrative--reset = Reprendre la phrase du moteur

# en: b3228287 reviewed: no
# EN: Discard your edit and use the sentence the engine writes
results--narrative--reset--title = Abandonner votre modification et reprendre la phrase écrite par le moteur

# en: 35020822 reviewed: no
# EN: The calculation changed after you edited this sentence.
results--narrative--stale = Le calcul a changé depuis que vous avez modifié cette phrase.

# en: 73e08e2b reviewed: no
# EN: The engine's sentence is now: “{sentence}”
results--narrative--stale-now = La phrase du moteur est désormais{"\u202F"}: « { $sentence } »

# en: e8cb5abc reviewed: no
# EN: Plain-language summary
results--narrative--title = Résumé en langage courant

# en: 4be88d52 reviewed: no
# EN: Use the new sentence
results--narrative--use-new = Prendre la nouvelle phrase

# en: b46d2cec reviewed: no
# EN: at α = {alpha}
results--power--at-alpha = à α = { $alpha }

# en: 7f000e27 reviewed: no
# EN: {quantity} (simulated)
results--power--label-named-simulated = { $quantity } (simulée)

# en: 6feb0f5c reviewed: no
# EN: Achieved power (simulated)
results--power--label-simulated = Puissance atteinte (simulée)

# en: a09d6b1f reviewed: no
# EN: {replications} replications
results--power--replications = { $replications } réplications

# en: 23512f7f reviewed: no
# EN: {replications} replications, stopped early
results--power--replications-stopped-early = { $replications } réplications, arrêt anticipé

# en: 5860fbd2 reviewed: no
# EN: target {target} · α = {alpha}
results--power--target-at-alpha = objectif { $target } · α = { $alpha }

# en: 55f59de8 reviewed: no
# EN: Power of the method's test to detect the effect entered, at this size
results--power--of-test = Puissance du test de la méthode pour détecter l’effet saisi, à cet effectif

# en: ba36df99 reviewed: no
# EN: Python call
results--repro--python = Appel Python

# en: aaea043b reviewed: no
# EN: Copy the Python call that reproduces this result with the sorvelt package
results--repro--python--title = Copier l’appel Python qui reproduit ce résultat avec le paquet sorvelt

# en: db8c975f reviewed: no
# EN: R call
results--repro--r = Appel R

# en: 841775fd reviewed: no
# EN: Copy the R call that reproduces this result with the sorvelt package
results--repro--r--title = Copier l’appel R qui reproduit ce résultat avec le paquet sorvelt

# en: 5e93e51b reviewed: no
# EN: seed {seed} · {replications} replications · MC SE {se}
results--repro--simulation = graine { $seed } · { $replications } réplications · ET MC { $se }

# en: 8b8e41ad reviewed: no
# EN: Reproducibility
results--repro--title = Reproductibilité

# en: c12f9b5e reviewed: no
# EN: analysed
results--stage--analysed = analysés

# en: 3b25081a reviewed: no
# EN: to recruit
results--stage--recruited = à recruter

# en: a0be7423 reviewed: no
# EN: target {target}
results--half-width--target = objectif { $target }
