## core.solver: why a root search found no solution.

# EN: the function is not a finite number at {x} (got {value}); check the inputs for an impossible combination
core--solver--not-finite = la fonction ne prend pas une valeur finie en { $x } (valeur obtenue{"\u202F"}: { $value }){"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: no sign change over the search bracket [{a}, {b}] (f = {fa} and {fb})
core--solver--no-sign-change = aucun changement de signe sur l’intervalle de recherche [{ $a }{"\u202F"}; { $b }] (f = { $fa } et { $fb })

# EN: no convergence within {max} iteration{max||s}
core--solver--no-convergence = pas de convergence en { $max } { $max ->
        [one] itération
       *[other] itérations
    }

# EN: bracket search needs a positive finite start, got {start}
core--solver--bad-start = la recherche d’un intervalle encadrant la solution exige un point de départ positif et fini{"\u202F"}; valeur fournie{"\u202F"}: { $start }

# EN: bracket search needs a positive start below the cap, got {start}
core--solver--bad-start-below-cap = la recherche d’un intervalle encadrant la solution exige un point de départ positif, au plus égal au plafond{"\u202F"}; valeur fournie{"\u202F"}: { $start }

# EN: no sign change found while expanding the bracket up to {cap}
core--solver--no-sign-change-to-cap = aucun changement de signe en élargissant l’intervalle de recherche jusqu’à { $cap }
