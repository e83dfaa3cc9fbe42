## unit: the labels of the units a parameter may be entered in.

# EN: proportion (0-1)
unit--proportion = proportion (0 à 1)

# EN: percent
unit--percent = pour cent

# EN: days
unit--days = jours

# EN: weeks
unit--weeks = semaines

# EN: months
unit--months = mois

# EN: years
unit--years = ans

# EN: time units
unit--own-time = unités de temps

# EN: {x} time unit{n||s}
unit--own-time--amount = { $x } { $n ->
        [one] unité
       *[other] unités
    } de temps
