## methods.means: the arms clause of two-arm designs.

# EN:  ({r} recruited in the control arm after dropout inflation)
methods--means--clause--recruited--control = {" "}({ $r } à recruter dans le bras contrôle après majoration pour les sorties d’étude)

# EN: {n} participants in the control arm{recruited} and {treatment} in the treatment arm ({total} in all)
methods--means--clause--arms--unequal = { $n } participants dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participants per arm{recruited}
methods--means--clause--arms--equal = { $n } participants par bras{ $recruited }
