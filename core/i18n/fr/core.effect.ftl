## core.effect: why the detectable-effect search found no effect.

# EN: the target power {target} is not above the power at no effect, {at_zero} (the significance level): every effect is detected at least that often, so there is no smallest one
core--effect--no-smallest = la puissance visée { $target } ne dépasse pas la puissance en l’absence d’effet, { $at_zero } (le risque de première espèce){"\u202F"}: tout effet est détecté au moins aussi souvent, il n’existe donc pas de plus petit effet détectable

# EN: the target power {target} is not above the power at no effect, {at_zero}: every effect is detected at least that often, so there is no smallest one
core--effect--no-smallest--off-level = la puissance visée { $target } ne dépasse pas la puissance en l’absence d’effet, { $at_zero }{"\u202F"}: tout effet est détecté au moins aussi souvent, il n’existe donc pas de plus petit effet détectable

# EN: the target power {target} lies within the rounding of the significance level {alpha}, the power at no effect: to that rounding every effect is detected at least that often, so there is no smallest one. Enter a target power further above the level
core--effect--no-smallest--within-rounding = la puissance visée { $target } ne se distingue du risque de première espèce { $alpha }, la puissance en l’absence d’effet, que par les arrondis du calcul{"\u202F"}: à ces arrondis près, tout effet est détecté au moins aussi souvent, il n’existe donc pas de plus petit effet détectable. Saisissez une puissance visée plus nettement supérieure au seuil

# EN: at a true difference of zero the equivalence power is {at_zero}, below the target {target}: no true difference reaches the target at this size, and a larger sample or a wider margin would be needed
core--effect--equivalence-short = pour une différence vraie nulle, la puissance du test d’équivalence vaut { $at_zero }, en deçà de la valeur visée { $target }{"\u202F"}: aucune différence vraie n’atteint la puissance visée avec cet effectif, et il faudrait un échantillon plus grand ou une marge plus large

# EN: the effect cannot move {direction} its null of {null}: the parameter's bound sits there
core--effect--bound-at-null = l’effet ne peut pas passer { $direction } de sa valeur sous l’hypothèse nulle, { $null }{"\u202F"}: la borne du paramètre s’y trouve

# EN: above
core--effect--direction--above = au-dessus

# EN: below
core--effect--direction--below = en dessous

# EN: every effect this design admits in that direction, down to the smallest, reaches the target power {goal} at this size (the power there is already {power}), so there is no smallest one; a smaller sample would answer the question
core--effect--all-reach = tout effet que ce plan admet dans ce sens, jusqu’au plus petit, atteint la puissance visée { $goal } avec cet effectif (la puissance y vaut déjà { $power }){"\u202F"}: il n’existe donc pas de plus petit effet détectable{"\u202F"}; un échantillon plus petit permettrait de répondre à la question

# EN: modifier `{modifier}` reports an effect scale of {scale}; it must be greater than 0 and at most 1
core--effect--refusal--scale = le modificateur `{ $modifier }` donne un facteur d’échelle de l’effet de { $scale }{"\u202F"}; il doit être strictement positif et au plus égal à 1

# EN: at an effect of {at}
core--effect--where--unlabelled = pour un effet de { $at }

# EN: where “{field}” is {at}
core--effect--where = là où «{"\u202F"}{ $field }{"\u202F"}» vaut { $at }

# EN: the power peaks at {power} {where} and falls for larger effects, so no effect reaches the target power {goal} at this size. Enter a target power of at most {power}, or a larger sample
core--effect--unreached--peak = la puissance culmine à { $power } { $where } et diminue pour des effets plus grands, si bien qu’aucun effet n’atteint la puissance visée { $goal } avec cet effectif. Saisissez une puissance visée d’au plus { $power }, ou un échantillon plus grand

# EN: the power rises with the effect but is still {power} {where}, the largest value the field admits, so no effect reaches the target power {goal} at this size. Enter a lower target power, or a larger sample
core--effect--unreached--bound = la puissance augmente avec l’effet mais ne vaut encore que { $power } { $where }, la plus grande valeur que ce champ admette, si bien qu’aucun effet n’atteint la puissance visée { $goal } avec cet effectif. Saisissez une puissance visée plus basse, ou un échantillon plus grand

# EN: the power rises with the effect but is still {power} {where}, the largest effect this design admits in that direction, so no effect reaches the target power {goal} at this size. Enter a lower target power, or a larger sample
core--effect--unreached--method-edge = la puissance augmente avec l’effet mais ne vaut encore que { $power } { $where }, le plus grand effet que ce plan admette dans ce sens, si bien qu’aucun effet n’atteint la puissance visée { $goal } avec cet effectif. Saisissez une puissance visée plus basse, ou un échantillon plus grand

# EN: the power rises with the effect but is still {power} {where}, the farthest the search goes in that direction (half the largest number it computes with), so no effect it can try reaches the target power {goal} at this size. Check the units of the values entered, or enter a lower target power, or a larger sample
core--effect--unreached--range = la puissance augmente avec l’effet mais ne vaut encore que { $power } { $where }, l’effet le plus éloigné que la recherche essaie dans ce sens (la moitié du plus grand nombre avec lequel elle calcule), si bien qu’aucun effet qu’elle puisse essayer n’atteint la puissance visée { $goal } avec cet effectif. Vérifiez les unités des valeurs saisies, ou saisissez une puissance visée plus basse, ou un échantillon plus grand

# EN: the power rises with the effect but no higher than {power}, however large the effect, so no effect reaches the target power {goal} at this size. Enter a lower target power, or a larger sample
core--effect--unreached--unbounded = la puissance augmente avec l’effet sans dépasser { $power }, aussi grand que soit l’effet, si bien qu’aucun effet n’atteint la puissance visée { $goal } avec cet effectif. Saisissez une puissance visée plus basse, ou un échantillon plus grand

# EN: the power is already {at_zero} {where}, next to the value the test compares against, and not below the target power {target}, so there is no smallest effect that reaches it. Enter a higher target power, or a smaller sample
core--effect--no-smallest--above-level = la puissance vaut déjà { $at_zero } { $where }, tout près de la valeur de référence du test, et n’est pas inférieure à la puissance visée { $target }{"\u202F"}: il n’existe donc pas de plus petit effet qui l’atteigne. Saisissez une puissance visée plus élevée, ou un échantillon plus petit

# EN: no effect in the direction the test looks for raises the power above {power}, its value next to the value the test compares against ({where}), so no effect reaches the target power {goal} at this size: the design cannot tell an effect from none. Enter a larger sample, or check the other values entered
core--effect--unreached--no-rise = aucun effet dans le sens recherché par le test ne porte la puissance au-delà de { $power }, sa valeur tout près de la valeur de référence du test ({ $where }), si bien qu’aucun effet n’atteint la puissance visée { $goal } avec cet effectif{"\u202F"}: le plan ne permet pas de distinguer un effet de l’absence d’effet. Saisissez un échantillon plus grand, ou vérifiez les autres valeurs saisies

# EN: the values entered leave the effect too little room {direction} the value the test compares against ({where}) for any effect to be found: the method refuses even the smallest the search tries. Check the values entered that bound the effect, such as a rate at the end of its range
core--effect--no-room = les valeurs saisies laissent trop peu de place à l’effet { $direction } de la valeur de référence du test ({ $where }) pour qu’un effet puisse être trouvé{"\u202F"}: la méthode refuse même le plus petit que la recherche essaie. Vérifiez les valeurs saisies qui bornent l’effet, par exemple un taux à la limite de son domaine
