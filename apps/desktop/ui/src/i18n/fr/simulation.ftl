## simulation: the simulation settings and the live progress of a simulated calculation.

# en: 35afca3b reviewed: no
# EN: Cancel
simulation--cancel = Annuler

# en: 03866feb reviewed: no
# EN: {done} of {total} cells
simulation--live--cells = { $done } cellules sur { $total }

# en: 91732eab reviewed: no
# EN: The search so far
simulation--live--chart = La recherche jusqu’ici

# en: 67096479 reviewed: no
# EN: {quantity} at each size the search tried so far
simulation--live--chart--label = { $quantity } à chaque taille essayée jusqu’ici

# en: ee8c7cb3 reviewed: no
# EN: Confirming the answer at {size} {axis}
simulation--live--confirm = Confirmation de la réponse à { $size } { $axis }

# en: cbd0f873 reviewed: no
# EN: The answer is the smallest size whose power, at the full budget, reaches the target
simulation--live--confirm-why = La réponse est la plus petite taille dont la puissance, avec tout le budget, atteint l’objectif

# en: 38fc39ce reviewed: no
# EN: {quantity} so far {estimate} ± {se}
simulation--live--estimate = { $quantity } à ce stade { $estimate } ± { $se }

# en: 092ac20e reviewed: no
# EN: Confirmed at the full budget
simulation--live--key--confirmed = Confirmé avec tout le budget

# en: 452925ec reviewed: no
# EN: Running
simulation--live--key--running = En cours

# en: a85273d1 reviewed: no
# EN: Searched, ± 2 SE
simulation--live--key--searched = Essayé, ± 2 ET

# en: c749a5e6 reviewed: no
# EN: Power
simulation--live--power = Puissance

# en: 2f174015 reviewed: no
# EN: {done} of {total} replications
simulation--live--replications = { $done } réplications sur { $total }

# en: 622ce40e reviewed: no
# EN: Replications
simulation--live--replications-short = Réplications

# en: 6ab8605e reviewed: no
# EN: Searching the size: trying {size} {axis}
simulation--live--search = Recherche de la taille{"\u202F"}: essai de { $size } { $axis }

# en: 19b235a7 reviewed: no
# EN: Each size is tried on part of the budget; the closest is then confirmed on all of it
simulation--live--search-why = Chaque taille est essayée sur une partie du budget{"\u202F"}; la plus proche est ensuite confirmée avec tout le budget

# en: 660d39eb reviewed: no
# EN: seed {seed}
simulation--live--seed = graine { $seed }

# en: 041996b4 reviewed: no
# EN: {size} fell short of the target at the full budget; the answer is the smallest size that reaches it
simulation--live--short = { $size } n’a pas atteint l’objectif avec tout le budget{"\u202F"}; la réponse est la plus petite taille qui l’atteint

# en: e4fa3ed5 reviewed: no
# EN: {size} · {estimate}, short of {target}
simulation--live--short-label = { $size } · { $estimate }, sous l’objectif { $target }

# en: a6478e7c reviewed: no
# EN: Size
simulation--live--size = Taille

# en: 59df2451 reviewed: no
# EN: The sizes tried, in order
simulation--live--steps = Les tailles essayées, dans l’ordre

# en: a0be7423 reviewed: no
# EN: target {target}
simulation--live--target = objectif { $target }

# en: 5b9ccbec reviewed: no
# EN: Confirming the answer
simulation--phase--confirm = Confirmation de la réponse

# en: 2d8dace1 reviewed: no
# EN: Drawing the curve
simulation--phase--curve = Tracé de la courbe

# en: c667a434 reviewed: no
# EN: Running the sensitivity grid
simulation--phase--grid = Calcul de la grille de sensibilité

# en: f41a5b02 reviewed: no
# EN: Estimating the power
simulation--phase--power = Estimation de la puissance

# en: 1f24d81d reviewed: no
# EN: Searching the size
simulation--phase--search = Recherche de la taille

# en: 8a6e1bde reviewed: no
# EN: Used by methods whose power is estimated by simulation; a closed-form method ignores them. The seed makes a simulated result reproducible: the same seed and inputs give the same number on every machine.
simulation--settings--intro = Utilisés par les méthodes dont la puissance est estimée par simulation{"\u202F"}; une méthode à formule explicite les ignore. La graine rend un résultat simulé reproductible{"\u202F"}: la même graine et les mêmes hypothèses donnent le même nombre sur toute machine.

# en: 7c74728a reviewed: no
# EN: The budget for one power estimate. The size search uses a tenth of it per candidate and confirms the answer at the full budget.
simulation--settings--replications--help = Le budget d’une estimation de la puissance. La recherche de la taille en utilise un dixième par candidat et confirme la réponse avec tout le budget.

# en: 622ce40e reviewed: no
# EN: Replications
simulation--settings--replications--label = Réplications

# en: bc9dadbf reviewed: no
# EN: A whole number; leave blank for the engine's fixed default, which the result reports.
simulation--settings--seed--help = Un nombre entier{"\u202F"}; laissez vide pour la valeur fixe par défaut du moteur, que le résultat indique.

# en: c400247f reviewed: no
# EN: Random seed
simulation--settings--seed--label = Graine aléatoire

# en: dd62d612 reviewed: no
# EN: engine default
simulation--settings--seed--placeholder = défaut du moteur

# en: 7c44a08b reviewed: no
# EN: Stop early once the estimate's standard error is at or below this; leave blank to run the whole budget.
simulation--settings--target-mc-se--help = Arrêter dès que l’erreur type de l’estimation atteint cette valeur ou moins{"\u202F"}; laissez vide pour utiliser tout le budget.

# en: 1091179e reviewed: no
# EN: Target Monte Carlo SE
simulation--settings--target-mc-se--label = Erreur type de Monte-Carlo visée

# en: ada7afdb reviewed: no
# EN: none
simulation--settings--target-mc-se--placeholder = aucune

# en: 041c7007 reviewed: no
# EN: Simulation settings
simulation--settings--title = Réglages de simulation

# en: 688d35ab reviewed: no
# EN: A whole number from {min} to {max}.
simulation--settings--replications--invalid = Un nombre entier de { $min } à { $max }.

# en: 7cf04d6f reviewed: no
# EN: A number above 0 and below {max}, or blank.
simulation--settings--target-mc-se--invalid = Un nombre supérieur à 0 et inférieur à { $max }, ou rien.

# en: c69c5a5b reviewed: no
# EN: Estimating {quantity}
simulation--phase--power-named = Estimation { DE($quantity) }

# en: 0c198031 reviewed: no
# EN: The answer is the smallest size at which {quantity}, at the full budget, reaches the target
simulation--live--confirm-why-named = La réponse est la plus petite taille à laquelle { $quantity }, avec tout le budget, atteint l’objectif
