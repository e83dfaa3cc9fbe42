## core.sequential: refusals, search labels and notes of group-sequential designs.

# EN: one cumulative fraction per look is needed
core--sequential--refusal--spend-per-look = il faut une fraction cumulée par analyse

# EN: the cumulative fractions of the error spent must not decrease and must stay between 0 and 1
core--sequential--refusal--spend-rise = les fractions cumulées du risque dépensé ne doivent pas décroître et doivent rester comprises entre 0 et 1

# EN: the whole error must be spent by the last look: the last fraction is 1
core--sequential--refusal--spend-last = la totalité du risque doit être dépensée à la dernière analyse{"\u202F"}: la dernière fraction vaut 1

# EN: the Hwang–Shih–DeCani parameter γ must be a finite number of at least {min}; got {gamma}
core--sequential--refusal--spend-gamma = le paramètre γ de Hwang–Shih–DeCani doit être un nombre fini supérieur ou égal à { $min }{"\u202F"}; valeur fournie{"\u202F"}: { $gamma }
