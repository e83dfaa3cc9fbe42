## kernel.capability-cp-interval: the confidence interval for Cp sized to a width: its description, schema, name and route.

# EN: Confidence interval for Cp
kernel--capability-cp-interval--title = Intervalle de confiance de Cp

# EN: Sizes a capability study so that the two-sided confidence interval for the process capability index Cp — the specification width over six standard deviations — is no wider than a stated width, from the chi-square interval for the variance.
kernel--capability-cp-interval--summary = Calcule l’effectif d’une étude de capabilité de sorte que l’intervalle de confiance bilatéral de l’indice de capabilité Cp — la largeur de la spécification rapportée à six écarts-types — ne dépasse pas une largeur donnée, à partir de l’intervalle du khi-deux pour la variance.

# EN: Cp confidence interval | process capability | capability index | specification limits | Mathews | quality control
kernel--capability-cp-interval--synonyms = intervalle de confiance de Cp | capabilité de procédé | indice de capabilité | limites de spécification | Mathews | contrôle qualité

# EN: Anticipated Cp
kernel--capability-cp-interval--param--cp--label = Cp attendu

# EN: The value of Cp the study expects to estimate; the interval's width scales with it. 1.33 is conventionally adequate, 2 excellent.
kernel--capability-cp-interval--param--cp--help = La valeur de Cp que l’étude s’attend à estimer{"\u202F"}; la largeur de l’intervalle lui est proportionnelle. 1,33 passe d’ordinaire pour suffisant, 2 pour excellent.

# EN: capability indices PASS tabulates
kernel--capability-cp-interval--param--cp--typical = indices de capabilité que tabule PASS

# EN: Interval half-width
kernel--capability-cp-interval--param--half_width_target--label = Demi-largeur de l’intervalle

# EN: Half the width of the confidence interval for Cp. The interval is not symmetric about the estimate, which is why the full width is the default spelling.
kernel--capability-cp-interval--param--half_width_target--help = La moitié de la largeur de l’intervalle de confiance de Cp. L’intervalle n’est pas symétrique autour de l’estimation{"\u202F"}: c’est pourquoi la largeur totale est la saisie par défaut.

# EN: Confidence interval width (two-sided)
kernel--capability-cp-interval--param--interval_width--label = Largeur de l’intervalle de confiance (bilatéral)

# EN: The distance from the lower to the upper confidence limit for Cp: 0.1 in PASS's examples.
kernel--capability-cp-interval--param--interval_width--help = La distance entre les bornes inférieure et supérieure de l’intervalle de confiance de Cp{"\u202F"}: 0,1 dans les exemples de PASS.

# EN: Interval precision
kernel--capability-cp-interval--group--precision--label = Précision de l’intervalle

# EN: The confidence interval's full width, or half of it. Used only when solving for precision.
kernel--capability-cp-interval--group--precision--help = La largeur totale de l’intervalle de confiance, ou sa moitié. Utilisée seulement pour l’objectif de précision.

# EN: Half-width
kernel--capability-cp-interval--group--precision--variant--half_width--label = Demi-largeur

# EN: Half the interval's width.
kernel--capability-cp-interval--group--precision--variant--half_width--help = La moitié de la largeur de l’intervalle.

# EN: Full width
kernel--capability-cp-interval--group--precision--variant--width--label = Largeur totale

# EN: From the lower confidence limit to the upper.
kernel--capability-cp-interval--group--precision--variant--width--help = De la borne inférieure de confiance à la borne supérieure.

# EN: Measurements (items sampled)
kernel--capability-cp-interval--axis--participants--label = Mesures (pièces prélevées)

# EN: This design estimates the capability index Cp and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cp-interval--target--sample_size--reason = Ce plan estime l’indice de capabilité Cp et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates the capability index Cp and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cp-interval--target--power--reason = Ce plan estime l’indice de capabilité Cp et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates the capability index Cp and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--capability-cp-interval--target--detectable_effect--reason = Ce plan estime l’indice de capabilité Cp et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--capability-cp-interval--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--capability-cp-interval--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: Cp
kernel--capability-cp-interval--note--name = Cp

# EN: from the chi-square interval for the variance
kernel--capability-cp-interval--clause--route = à partir de l’intervalle du khi-deux pour la variance
