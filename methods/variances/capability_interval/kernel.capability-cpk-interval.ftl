## kernel.capability-cpk-interval: the confidence interval for Cpk sized to a width: its description, schema, name and route.

# EN: Confidence interval for Cpk
kernel--capability-cpk-interval--title = Intervalle de confiance de Cpk

# EN: Sizes a capability study so that the two-sided confidence interval for the process capability index Cpk — the distance from the mean to the nearer specification limit over three standard deviations — is no wider than a stated width, by Mathews's normal approximation.
kernel--capability-cpk-interval--summary = Calcule l’effectif d’une étude de capabilité de sorte que l’intervalle de confiance bilatéral de l’indice de capabilité Cpk — la distance de la moyenne à la limite de spécification la plus proche rapportée à trois écarts-types — ne dépasse pas une largeur donnée, par l’approximation normale de Mathews.

# EN: Cpk confidence interval | process capability | capability index | specification limits | Mathews | quality control
kernel--capability-cpk-interval--synonyms = intervalle de confiance de Cpk | capabilité de procédé | indice de capabilité | limites de spécification | Mathews | contrôle qualité

# EN: Anticipated Cpk
kernel--capability-cpk-interval--param--cpk--label = Cpk attendu

# EN: The value of Cpk the study expects to estimate; the interval's width scales with it. 1.33 is conventionally adequate, 2 excellent.
kernel--capability-cpk-interval--param--cpk--help = La valeur de Cpk que l’étude s’attend à estimer{"\u202F"}; la largeur de l’intervalle lui est proportionnelle. 1,33 passe d’ordinaire pour suffisant, 2 pour excellent.

# EN: capability indices PASS tabulates
kernel--capability-cpk-interval--param--cpk--typical = indices de capabilité que tabule PASS

# EN: Interval half-width
kernel--capability-cpk-interval--param--half_width_target--label = Demi-largeur de l’intervalle

# EN: Half the width of the confidence interval for Cpk. The interval is not symmetric about the estimate, which is why the full width is the default spelling.
kernel--capability-cpk-interval--param--half_width_target--help = La moitié de la largeur de l’intervalle de confiance de Cpk. L’intervalle n’est pas symétrique autour de l’estimation{"\u202F"}: c’est pourquoi la largeur totale est la saisie par défaut.

# EN: Confidence interval width (two-sided)
kernel--capability-cpk-interval--param--interval_width--label = Largeur de l’intervalle de confiance (bilatéral)

# EN: The distance from the lower to the upper confidence limit for Cpk: 0.1 in PASS's examples.
kernel--capability-cpk-interval--param--interval_width--help = La distance entre les bornes inférieure et supérieure de l’intervalle de confiance de Cpk{"\u202F"}: 0,1 dans les exemples de PASS.

# EN: Interval precision
kernel--capability-cpk-interval--group--precision--label = Précision de l’intervalle

# EN: The confidence interval's full width, or half of it. Used only when solving for precision.
kernel--capability-cpk-interval--group--precision--help = La largeur totale de l’intervalle de confiance, ou sa moitié. Utilisée seulement pour l’objectif de précision.

# EN: Half-width
kernel--capability-cpk-interval--group--precision--variant--half_width--label = Demi-largeur

# EN: Half the interval's width.
kernel--capability-cpk-interval--group--precision--variant--half_width--help = La moitié de la largeur de l’intervalle.

# EN: Full width
kernel--capability-cpk-interval--group--precision--variant--width--label = Largeur totale

# EN: From the lower confidence limit to the upper.
kernel--capability-cpk-interval--group--precision--variant--width--help = De la borne inférieure de confiance à la borne supérieure.

# EN: Measurements (items sampled)
kernel--capability-cpk-interval--axis--participants--label = Mesures (pièces prélevées)

# EN: This design estimates the capability index Cpk and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cpk-interval--target--sample_size--reason = Ce plan estime l’indice de capabilité Cpk et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates the capability index Cpk and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cpk-interval--target--power--reason = Ce plan estime l’indice de capabilité Cpk et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates the capability index Cpk and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cpk-interval--target--detectable_effect--reason = Ce plan estime l’indice de capabilité Cpk et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--capability-cpk-interval--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--capability-cpk-interval--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: Cpk
kernel--capability-cpk-interval--note--name = Cpk

# EN: by Mathews's normal approximation
kernel--capability-cpk-interval--clause--route = par l’approximation normale de Mathews
