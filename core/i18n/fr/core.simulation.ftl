## core.simulation: refusals of simulation settings and of simulated trial designs.

# EN: the replication budget must lie between {min} and {max}; got {got}
core--simulation--refusal--replications = le nombre de réplications doit être compris entre { $min } et { $max }{"\u202F"}; valeur fournie{"\u202F"}: { $got }

# EN: a target Monte Carlo standard error must lie strictly between 0 and 0.5; got {t}
core--simulation--refusal--target-mc-se = l’erreur type de Monte-Carlo visée doit être strictement comprise entre 0 et 0,5{"\u202F"}; valeur fournie{"\u202F"}: { $t }

# EN: {hazards} hazard{hazards||s} for {cuts} cut point{cuts||s}; there must be one more hazard than cuts
core--simulation--refusal--hazards-count = { $hazards } taux de risque pour { $cuts } { $cuts ->
        [one] point de coupure
       *[other] points de coupure
    }{"\u202F"}; il faut exactement un taux de risque de plus que de points de coupure

# EN: cut points must be positive and increasing; got {c} after {last}
core--simulation--refusal--cut-points = les points de coupure doivent être strictement positifs et croissants{"\u202F"}; valeur fournie{"\u202F"}: { $c } après { $last }

# EN: a hazard must be finite and non-negative; got {bad}
core--simulation--refusal--hazard = un taux de risque doit être fini et positif ou nul{"\u202F"}; valeur fournie{"\u202F"}: { $bad }

# EN: the accrual period cannot be negative; got {duration}
core--simulation--refusal--accrual-negative = la durée d’inclusion ne peut pas être négative{"\u202F"}; valeur fournie{"\u202F"}: { $duration }

# EN: the accrual pattern needs at least one non-negative rate
core--simulation--refusal--accrual-pattern = le profil d’inclusion doit comporter au moins un taux d’inclusion, chacun positif ou nul

# EN: the accrual pattern must have some entry in some period
core--simulation--refusal--accrual-empty = le profil d’inclusion doit prévoir des inclusions sur au moins une période

# EN: the entry shape must be a finite number
core--simulation--refusal--entry-shape = le paramètre de forme des inclusions doit être un nombre fini

# EN: a simulated trial can hold at most {max} participant{max||s}; got {got}
core--simulation--refusal--trial-size = un essai simulé ne peut pas compter plus de { $max } { $max ->
        [one] participant
       *[other] participants
    }{"\u202F"}; valeur fournie{"\u202F"}: { $got }

# EN: the simulated power does not reach the target by {cap} per axis unit, where the search stops
core--simulation--cap = la puissance simulée n’atteint pas la valeur visée avec { $cap } unités sur l’axe, limite où la recherche s’arrête

# EN: the simulated power does not reach the target by {limit}, the largest size the design admits
core--simulation--limit = la puissance simulée n’atteint pas la valeur visée avec { $limit }, la plus grande taille que le plan admet

# EN: the simulated power does not reach the target by {limit}, the largest size the design admits: {reason}
core--simulation--limit--reason = la puissance simulée n’atteint pas la valeur visée avec { $limit }, la plus grande taille que le plan admet{"\u202F"}: { $reason }

# EN: the simulated power does not rise with the size ({along}): {power_hi} at {hi} is no higher, beyond its Monte Carlo error, than {power_lo} at {lo}, so the target {goal} is not reached at any size the simulation can run. The effect entered may be nil, point the other way, or be too small for a simulated trial; check it and the other values entered
core--simulation--flat = la puissance simulée ne croît pas avec la taille ({ $along }){"\u202F"}: { $power_hi } à { $hi } n’est pas plus élevée, au-delà de son erreur de Monte-Carlo, que { $power_lo } à { $lo }, si bien que la valeur visée { $goal } n’est atteinte à aucune taille que la simulation peut traiter. L’effet saisi est peut-être nul, de sens contraire ou trop petit pour un essai simulé{"\u202F"}; vérifiez-le, ainsi que les autres valeurs saisies

## The rows and the clause that tell how much simulation stands behind a result.

# EN: {label} — Monte Carlo standard error
core--simulation--row--extra-mc-se = { $label } — erreur type de Monte-Carlo

# EN: Monte Carlo replications behind the power
core--simulation--row--replications = Nombre de réplications de Monte-Carlo pour estimer la puissance

# EN: Monte Carlo replications behind {quantity}
core--simulation--row--replications-named = Nombre de réplications de Monte-Carlo pour estimer { $quantity }

# EN: {used} (stopped early on the target standard error; budget {budget})
core--simulation--row--replications-stopped = { $used } (arrêt anticipé, l’erreur type visée étant atteinte{"\u202F"}; budget de { $budget })

# EN: Monte Carlo standard error of the power
core--simulation--row--mc-se = Erreur type de Monte-Carlo sur la puissance

# EN: Monte Carlo standard error of {quantity}
core--simulation--row--mc-se-named = Erreur type de Monte-Carlo sur { $quantity }

# EN: Random seed
core--simulation--row--seed = Graine aléatoire

# EN: , stopped early on the target standard error out of a budget of {budget}
core--simulation--clause--stopped = , avec arrêt anticipé dès que l’erreur type visée a été atteinte, sur un budget de { $budget }

# EN: , and the size is the smallest at which that estimate meets the target
core--simulation--clause--solved = , et la taille retenue est la plus petite pour laquelle cette estimation atteint la valeur visée

# EN: The power is a Monte Carlo estimate from {used} simulated trial{used||s}{stopped} (standard error {se}; seed {seed}){solved}.
core--simulation--clause = La puissance est une estimation de Monte-Carlo obtenue sur { $used } { $used ->
        [one] essai simulé
       *[other] essais simulés
    }{ $stopped } (erreur type { $se }{"\u202F"}; graine { $seed }){ $solved }.

# EN: {quantity} is a Monte Carlo estimate from {used} simulated trial{used||s}{stopped} (standard error {se}; seed {seed}){solved}.
core--simulation--clause--named = { $quantity } est une estimation de Monte-Carlo obtenue sur { $used } { $used ->
        [one] essai simulé
       *[other] essais simulés
    }{ $stopped } (erreur type { $se }{"\u202F"}; graine { $seed }){ $solved }.

# EN: The Monte Carlo standard error reached {se} at the budget of {budget} replication{budget||s}, above the {target} asked for; a larger budget would settle the estimate further.
core--simulation--warning--se-above-target = L’erreur type de Monte-Carlo atteint { $se } avec le budget de { $budget } { $budget ->
        [one] réplication
       *[other] réplications
    }, au-dessus de la valeur de { $target } demandée{"\u202F"}; un budget plus élevé stabiliserait davantage l’estimation.

# EN: The test statistic was not defined in {undefined} of the {used} simulated trial{used||s} ({share}%); each such trial counts as one whose test does not reject the null hypothesis.
core--simulation--clause--undefined = La statistique de test n’était pas définie dans { $undefined } des { $used } { $used ->
        [one] essai simulé
       *[other] essais simulés
    } ({ $share }{"\u202F"}%){"\u202F"}; chacun de ces essais compte comme un essai dont le test ne rejette pas l’hypothèse nulle.

# EN: In {share}% of the simulated trials ({undefined} of {used}) the test statistic was not defined, and those trials count as not rejecting the null hypothesis: the power is lower than a test defined in every trial would give. A trial too small, or an effect so strong that one kind of outcome never occurs (no pair is a loss, no event is observed), leaves the statistic nothing to measure.
core--simulation--warning--statistic-undefined = Dans { $share }{"\u202F"}% des essais simulés ({ $undefined } sur { $used }), la statistique de test n’était pas définie, et ces essais comptent comme ne rejetant pas l’hypothèse nulle{"\u202F"}: la puissance est plus faible que celle d’un test défini dans chaque essai. Un essai trop petit, ou un effet si fort qu’un type d’issue ne se produit jamais (aucune paire perdue, aucun événement observé), ne laisse rien à mesurer à la statistique.

# EN: , and the size is the one from which the search found that estimate at or above the target; it fell short at {below}, and the search did not simulate every smaller size
core--simulation--clause--solved-from = , et la taille retenue est celle à partir de laquelle la recherche a trouvé cette estimation au moins égale à la valeur visée{"\u202F"}; l’estimation restait en deçà à { $below }, et la recherche n’a pas simulé toutes les tailles inférieures

# EN: , and the size is the smallest that the search simulated, where that estimate meets the target; the search starts at {start}
core--simulation--clause--solved-first = , et la taille retenue est la plus petite que la recherche a simulée, là où cette estimation atteint la valeur visée{"\u202F"}; la recherche commence à { $start }

# EN: the simulated power is {power} at {size} ({along}), no higher than the significance level {alpha} beyond its Monte Carlo error, so no size the simulation can run reaches the target {goal}: {cause}
core--simulation--on-null = la puissance simulée vaut { $power } à { $size } ({ $along }), sans dépasser le risque de première espèce { $alpha } au-delà de son erreur de Monte-Carlo, si bien qu’aucune taille que la simulation peut traiter n’atteint la valeur visée { $goal }{"\u202F"}: { $cause }
