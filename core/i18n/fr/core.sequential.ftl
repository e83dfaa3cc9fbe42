## core.sequential: refusals, search labels and notes of group-sequential designs.

# EN: one cumulative fraction per look is needed
core--sequential--refusal--spend-per-look = il faut une fraction cumulée par analyse

# EN: the cumulative fractions of the error spent must not decrease and must stay between 0 and 1
core--sequential--refusal--spend-rise = les fractions cumulées du risque dépensé ne doivent pas décroître et doivent rester comprises entre 0 et 1

# EN: the whole error must be spent by the last look: the last fraction is 1
core--sequential--refusal--spend-last = la totalité du risque doit être dépensée à la dernière analyse{"\u202F"}: la dernière fraction vaut 1

# EN: the Hwang–Shih–DeCani parameter γ must be a finite number of at least {min}; got {gamma}
core--sequential--refusal--spend-gamma = le paramètre γ de Hwang–Shih–DeCani doit être un nombre fini supérieur ou égal à { $min }{"\u202F"}; valeur fournie{"\u202F"}: { $gamma }

# EN: a design needs at least one look
core--sequential--refusal--no-look = un plan séquentiel doit comporter au moins une analyse

# EN: information fractions must rise strictly from above 0 to exactly 1 at the last look
core--sequential--refusal--fractions-rise = les fractions d’information doivent croître strictement, d’une valeur supérieure à 0 jusqu’à exactement 1 à la dernière analyse

# EN: the last look's information fraction must be 1
core--sequential--refusal--last-fraction = la fraction d’information de la dernière analyse doit valoir 1

# EN: the significance level must lie strictly between 0 and 1
core--sequential--refusal--alpha = le risque de première espèce doit être strictement compris entre 0 et 1

# EN: the target power must lie strictly between 0 and 1
core--sequential--refusal--power = la puissance visée doit être strictement comprise entre 0 et 1

# EN: futility boundaries spend the type II error, 1 − the target power, under the drift at which the design reaches that power, and a target power of {power}, at or below the significance level {alpha}, is reached with no effect at all. Enter a target power above the level, or switch futility off
core--sequential--refusal--futility-at-level = les bornes de futilité dépensent le risque de deuxième espèce, 1 − la puissance visée, sous la dérive à laquelle le plan atteint cette puissance, or une puissance visée de { $power }, inférieure ou égale au seuil de signification { $alpha }, est atteinte sans aucun effet. Saisissez une puissance visée supérieure au seuil, ou renoncez aux bornes de futilité

# EN: futility boundaries spend the type II error, 1 − the target power, under the drift at which the design reaches that power, and a target power of {power} lies within the rounding of the significance level {alpha}: to that rounding it is reached with no effect at all. Enter a target power further above the level, or switch futility off
core--sequential--refusal--futility-within-rounding = les bornes de futilité dépensent le risque de deuxième espèce, 1 − la puissance visée, sous la dérive à laquelle le plan atteint cette puissance, or une puissance visée de { $power } ne se distingue du seuil de signification { $alpha } que par les arrondis du calcul{"\u202F"}: à ces arrondis près, elle est atteinte sans aucun effet. Saisissez une puissance visée plus nettement supérieure au seuil, ou renoncez aux bornes de futilité

# EN: the design's power is still {power} at a drift of {drift} (the mean of the final statistic), short of the target power {goal}: its looks spend the level while too little information is in hand. Spend more of it at the later looks
core--sequential--refusal--drift-out-of-reach = la puissance du plan ne vaut encore que { $power } pour une dérive de { $drift } (l’espérance de la statistique finale), en deçà de la puissance visée { $goal }{" "}: ses analyses dépensent le risque de première espèce alors que l’information recueillie est encore trop faible. Dépensez-en davantage aux dernières analyses

# EN: group-sequential design drift
core--sequential--solving--drift = dérive du plan séquentiel groupé

# EN: efficacy boundary
core--sequential--solving--efficacy = borne d’efficacité

# EN: futility boundary
core--sequential--solving--futility = borne de futilité

# EN: look {look}: the path that continues under the null has less mass than the alpha allotted to this look, so the efficacy boundary is set at the lowest value searched
core--sequential--note--efficacy-floor = analyse { $look }{"\u202F"}: sous l’hypothèse nulle, la probabilité des trajectoires qui se poursuivent est inférieure au risque alpha alloué à cette analyse{"\u202F"}; la borne d’efficacité est donc fixée à la plus petite valeur explorée

# EN: look {look}: the type II error allotted to this look exceeds what the continuing path can spend below the efficacy boundary, so the futility boundary meets the efficacy boundary and the trial cannot continue past this look
core--sequential--note--futility-meets-efficacy = analyse { $look }{"\u202F"}: le risque de deuxième espèce alloué à cette analyse dépasse ce que les trajectoires qui se poursuivent peuvent dépenser sous la borne d’efficacité{"\u202F"}; la borne de futilité rejoint donc la borne d’efficacité et l’essai ne peut pas se poursuivre au-delà de cette analyse

# EN: looks {earlier} and {later}, at information fractions {first} and {second}, are {gap} apart: the integration over the looks follows two looks no closer than 0.002% of the information at the later one, {closest} here. Move them at least that far apart, or make them one look
core--sequential--refusal--looks-too-close = les analyses { $earlier } et { $later }, aux fractions d’information { $first } et { $second }, ne sont distantes que de { $gap }{"\u202F"}: l’intégration sur les analyses successives ne suit pas deux analyses plus proches que 0,002{"\u202F"}% de l’information de la seconde, soit { $closest } ici. Écartez-les au moins d’autant, ou regroupez-les en une seule analyse
