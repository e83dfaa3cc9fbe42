## core.param: the parameters every design shares (significance level, target power, target half-width).

# EN: Significance level (alpha)
core--param--alpha--label = Seuil de signification (alpha)

# EN: The type I error rate. Interpreted as two-sided when testing plain equality and one-sided when a margin frame is active, following the usual convention.
core--param--alpha--help = Le risque d’erreur de première espèce. Interprété comme bilatéral pour un test d’égalité simple et comme unilatéral lorsqu’un cadre avec marge est actif, selon l’usage.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
core--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
core--param--alpha--expert = α (risque de première espèce)

# EN: Target power
core--param--power_target--label = Puissance visée

# EN: The chance of a significant result if the assumed effect is real. Used when solving for sample size or detectable effect; ignored when solving for power.
core--param--power_target--help = La probabilité d’obtenir un résultat significatif si l’effet supposé est réel. Utilisée pour calculer la taille d’échantillon ou l’effet détectable{"\u202F"}; ignorée lorsque l’on calcule la puissance.

# EN: 0.80 is conventional; 0.90 for definitive trials
core--param--power_target--typical = 0,80 par convention{"\u202F"}; 0,90 pour les essais décisifs

# EN: 1 − β (target power)
core--param--power_target--expert = 1 − β (puissance visée)

# EN: Confidence-interval half-width
core--param--half_width_target--label = Demi-largeur de l’intervalle de confiance

# EN: Half the total width of the confidence interval, in the units the effect is measured in — the distance from the estimate to either limit, where the interval is symmetric about it. Used when solving for precision; ignored for every other target.
core--param--half_width_target--help = La moitié de la largeur totale de l’intervalle de confiance, dans les unités de l’effet — la distance entre l’estimation et chacune des bornes lorsque l’intervalle est symétrique autour d’elle. Utilisée pour calculer la précision{"\u202F"}; ignorée pour toute autre cible.
