## methods.means: the arms clause of two-arm designs, the refusals of the rank tests' shape and route, and the size refusal of the two-by-two crossover.

# EN:  ({r} recruited in the control arm after dropout inflation)
methods--means--clause--recruited--control = {" "}({ $r } à recruter dans le bras contrôle après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} in the control arm{recruited} and {treatment} in the treatment arm ({total} in all)
methods--means--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
methods--means--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: `{id}` is not one of the assumed population shapes
methods--means--rank--refusal--family = `{ $id }` n’est pas l’une des formes de population proposées

# EN: `{other}` is not one of the routes
methods--means--rank--refusal--method = `{ $other }` n’est pas l’une des méthodes de calcul proposées

# EN: the two sequences together must leave at least one degree of freedom for the within-subject variance, so at least two subjects per sequence are needed
methods--means--crossover-power-at--refusal--participants_per_sequence = les deux séquences réunies doivent laisser au moins un degré de liberté pour la variance intrasujet{"\u202F"}: il faut donc au moins deux sujets par séquence

# EN: {n} participant{n||s} in the control arm and {treatment} in the treatment arm{in_all}
methods--means--clause--arms--unequal--recruited = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle et { $treatment } dans le bras traité{ $in_all }
