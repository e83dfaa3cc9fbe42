## core.simulation: refusals of simulation settings and of simulated trial designs.

# EN: the replication budget must lie between {min} and {max}; got {got}
core--simulation--refusal--replications = le nombre de réplications doit être compris entre { $min } et { $max }{"\u202F"}; valeur fournie{"\u202F"}: { $got }

# EN: a target Monte Carlo standard error must lie strictly between 0 and 0.5; got {t}
core--simulation--refusal--target-mc-se = l’erreur type de Monte-Carlo visée doit être strictement comprise entre 0 et 0,5{"\u202F"}; valeur fournie{"\u202F"}: { $t }

# EN: {hazards} hazards for {cuts} cut points; there must be one more hazard than cuts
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

# EN: a simulated trial can hold at most {max} participants; got {got}
core--simulation--refusal--trial-size = un essai simulé ne peut pas compter plus de { $max } participants{"\u202F"}; valeur fournie{"\u202F"}: { $got }

# EN: the simulated power does not reach the target by {cap} per axis unit, where the search stops
core--simulation--cap = la puissance simulée n’atteint pas la valeur visée avec { $cap } unités sur l’axe, limite où la recherche s’arrête
