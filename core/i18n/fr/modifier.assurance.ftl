## modifier.assurance: the expected power over priors on the effect and on up to two other parameters: the form with its three prior slots, the refusals, the derived rows and the clause naming each prior.

# EN: Assurance (prior on the design)
modifier--assurance--title = Assurance (loi a priori sur le plan)

# EN: Target assurance
modifier--assurance--param--assurance_target--label = Assurance visée

# EN: The expected power over the prior the design is sized to, when solving for the assurance; not read under the other targets.
modifier--assurance--param--assurance_target--help = La puissance espérée sous la loi a priori pour laquelle le plan est dimensionné, lorsque l’on calcule pour l’assurance{"\u202F"}; non lue pour les autres objectifs.

# EN: Prior on the effect as entered
modifier--assurance--param--effect_prior--label = Loi a priori sur l’effet tel que saisi

# EN: The family of the prior distribution. Its parameters are entered in the location, scale, minimum, maximum and shape fields, whose meaning follows the family (O'Hagan, Stevens & Campbell 2005; PASS 2026).
modifier--assurance--param--effect_prior--help = La famille de la loi a priori. Ses paramètres se saisissent dans les champs position, échelle, minimum, maximum et forme, dont le sens dépend de la famille (O’Hagan, Stevens et Campbell 2005{"\u202F"}; PASS 2026).

# EN: None (the entered value)
modifier--assurance--param--effect_prior--option--none--label = Aucune (la valeur saisie)

# EN: No prior: the parameter is the value entered, with probability one.
modifier--assurance--param--effect_prior--option--none--help = Pas de loi a priori{"\u202F"}: le paramètre vaut la valeur saisie, avec probabilité un.

# EN: Normal (mean, SD)
modifier--assurance--param--effect_prior--option--normal--label = Normale (moyenne, écart-type)

# EN: Location = mean, scale = SD; truncated to [min, max] when either is given.
modifier--assurance--param--effect_prior--option--normal--help = Position = moyenne, échelle = écart-type{"\u202F"}; tronquée à [min, max] lorsque l’une des bornes est donnée.

# EN: Student's t (location, scale, df)
modifier--assurance--param--effect_prior--option--t--label = Student (position, échelle, ddl)

# EN: Location, scale and the degrees of freedom in the shape field.
modifier--assurance--param--effect_prior--option--t--help = Position, échelle et, dans le champ forme, les degrés de liberté.

# EN: Logistic (location, scale)
modifier--assurance--param--effect_prior--option--logistic--label = Logistique (position, échelle)

# EN: Heavier-tailed than the normal at the same location and scale.
modifier--assurance--param--effect_prior--option--logistic--help = À queues plus lourdes que la loi normale de même position et de même échelle.

# EN: Uniform (min, max)
modifier--assurance--param--effect_prior--option--uniform--label = Uniforme (min, max)

# EN: Every value between the minimum and the maximum equally likely.
modifier--assurance--param--effect_prior--option--uniform--help = Toutes les valeurs entre le minimum et le maximum sont également probables.

# EN: Triangular (min, max, mode)
modifier--assurance--param--effect_prior--option--triangle--label = Triangulaire (min, max, mode)

# EN: Rising from the minimum to the mode in the shape field and falling to the maximum.
modifier--assurance--param--effect_prior--option--triangle--help = Croissante du minimum jusqu’au mode, donné dans le champ forme, puis décroissante jusqu’au maximum.

# EN: Beta (shape 1, shape 2) on [min, max]
modifier--assurance--param--effect_prior--option--beta--label = Bêta (forme 1, forme 2) sur [min, max]

# EN: Location = shape 1, scale = shape 2, rescaled from [0, 1] to [min, max].
modifier--assurance--param--effect_prior--option--beta--help = Position = forme 1, échelle = forme 2, ramenée de [0, 1] à [min, max].

# EN: Gamma (shape, scale)
modifier--assurance--param--effect_prior--option--gamma--label = Gamma (forme, échelle)

# EN: Location = shape, scale = scale; mean shape × scale. For a positive quantity.
modifier--assurance--param--effect_prior--option--gamma--help = Position = forme, échelle = échelle{"\u202F"}; moyenne forme × échelle. Pour une grandeur positive.

# EN: Inverse-gamma (shape, scale)
modifier--assurance--param--effect_prior--option--inverse_gamma--label = Gamma inverse (forme, échelle)

# EN: Location = shape, scale = scale; the reciprocal of a gamma. For a variance.
modifier--assurance--param--effect_prior--option--inverse_gamma--help = Position = forme, échelle = échelle{"\u202F"}; l’inverse d’une variable gamma. Pour une variance.

# EN: Lognormal (log-mean, log-SD)
modifier--assurance--param--effect_prior--option--lognormal--label = Log-normale (moyenne du log, écart-type du log)

# EN: Location and scale on the log scale. For a positive quantity.
modifier--assurance--param--effect_prior--option--lognormal--help = Position et échelle sur l’échelle logarithmique. Pour une grandeur positive.

# EN: Weibull (shape, scale)
modifier--assurance--param--effect_prior--option--weibull--label = Weibull (forme, échelle)

# EN: Location = shape, scale = scale. For a positive quantity.
modifier--assurance--param--effect_prior--option--weibull--help = Position = forme, échelle = échelle. Pour une grandeur positive.

# EN: Custom table (values, probabilities)
modifier--assurance--param--effect_prior--option--custom--label = Table personnalisée (valeurs, probabilités)

# EN: The points and their probabilities, summing to one, in the two tables.
modifier--assurance--param--effect_prior--option--custom--help = Les points et leurs probabilités, de somme un, dans les deux tables.

# EN: Prior location on the effect as entered (mean; log-mean; shape)
modifier--assurance--param--effect_prior_location--label = Position de la loi a priori sur l’effet tel que saisi (moyenne{"\u202F"}; moyenne du log{"\u202F"}; forme)

# EN: The mean of a normal, t or logistic prior; the log-mean of a lognormal; the shape of a gamma, inverse-gamma or Weibull; shape 1 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--effect_prior_location--help = La moyenne d’une loi a priori normale, de Student ou logistique{"\u202F"}; la moyenne du logarithme d’une loi log-normale{"\u202F"}; la forme d’une loi gamma, gamma inverse ou de Weibull{"\u202F"}; la forme 1 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior scale on the effect as entered (SD; log-SD; scale; shape 2)
modifier--assurance--param--effect_prior_scale--label = Échelle de la loi a priori sur l’effet tel que saisi (écart-type{"\u202F"}; écart-type du log{"\u202F"}; échelle{"\u202F"}; forme 2)

# EN: The SD of a normal or t prior, the scale of a logistic, gamma, inverse-gamma or Weibull, the log-SD of a lognormal, shape 2 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--effect_prior_scale--help = L’écart-type d’une loi a priori normale ou de Student, l’échelle d’une loi logistique, gamma, gamma inverse ou de Weibull, l’écart-type du logarithme d’une loi log-normale, la forme 2 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior minimum on the effect as entered
modifier--assurance--param--effect_prior_min--label = Minimum de la loi a priori sur l’effet tel que saisi

# EN: The lower end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation below which the prior has no mass.
modifier--assurance--param--effect_prior_min--help = La borne inférieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative en dessous de laquelle la loi n’a aucune masse.

# EN: Prior maximum on the effect as entered
modifier--assurance--param--effect_prior_max--label = Maximum de la loi a priori sur l’effet tel que saisi

# EN: The upper end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation above which the prior has no mass.
modifier--assurance--param--effect_prior_max--help = La borne supérieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative au-dessus de laquelle la loi n’a aucune masse.

# EN: Prior shape on the effect as entered (degrees of freedom; mode)
modifier--assurance--param--effect_prior_shape--label = Forme de la loi a priori sur l’effet tel que saisi (degrés de liberté{"\u202F"}; mode)

# EN: The degrees of freedom of a t prior, or the mode of a triangular prior; not read otherwise.
modifier--assurance--param--effect_prior_shape--help = Les degrés de liberté d’une loi a priori de Student, ou le mode d’une loi triangulaire{"\u202F"}; non lue sinon.

# EN: Points in the custom prior on the effect as entered
modifier--assurance--param--effect_prior_points--label = Nombre de points de la loi a priori personnalisée sur l’effet tel que saisi

# EN: How many values a custom table has; read only when the family is custom.
modifier--assurance--param--effect_prior_points--help = Le nombre de valeurs d’une table personnalisée{"\u202F"}; lu seulement lorsque la famille est personnalisée.

# EN: Custom prior values on the effect as entered
modifier--assurance--param--effect_prior_values--label = Valeurs de la loi a priori personnalisée sur l’effet tel que saisi

# EN: The values of a custom prior, one per point; read only when the family is custom.
modifier--assurance--param--effect_prior_values--help = Les valeurs d’une loi a priori personnalisée, une par point{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Value {i}
modifier--assurance--param--effect_prior_values--element = Valeur {"{"}i{"}"}

# EN: Custom prior probabilities on the effect as entered
modifier--assurance--param--effect_prior_probabilities--label = Probabilités de la loi a priori personnalisée sur l’effet tel que saisi

# EN: The probability of each value of a custom prior, summing to one; read only when the family is custom.
modifier--assurance--param--effect_prior_probabilities--help = La probabilité de chaque valeur d’une loi a priori personnalisée, leur somme valant un{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Probability {i}
modifier--assurance--param--effect_prior_probabilities--element = Probabilité {"{"}i{"}"}

# EN: Second parameter with a prior
modifier--assurance--param--nuisance_a--label = Deuxième paramètre muni d’une loi a priori

# EN: One of the design's other parameters — the standard deviation, the control proportion, the control rate — to give a prior of its own, independent of the effect's (Ciarleglio, Arendt & Peduzzi 2016).
modifier--assurance--param--nuisance_a--help = Un autre paramètre du plan — l’écart-type, la proportion ou le taux du groupe contrôle — auquel donner une loi a priori propre, indépendante de celle de l’effet (Ciarleglio, Arendt et Peduzzi 2016).

# EN: None
modifier--assurance--param--nuisance_a--option--none--label = Aucun

# EN: No second prior.
modifier--assurance--param--nuisance_a--option--none--help = Pas de deuxième loi a priori.

# EN: Prior on the second parameter
modifier--assurance--param--nuisance_a_prior--label = Loi a priori sur le deuxième paramètre

# EN: The family of the prior distribution. Its parameters are entered in the location, scale, minimum, maximum and shape fields, whose meaning follows the family (O'Hagan, Stevens & Campbell 2005; PASS 2026).
modifier--assurance--param--nuisance_a_prior--help = La famille de la loi a priori. Ses paramètres se saisissent dans les champs position, échelle, minimum, maximum et forme, dont le sens dépend de la famille (O’Hagan, Stevens et Campbell 2005{"\u202F"}; PASS 2026).

# EN: None (the entered value)
modifier--assurance--param--nuisance_a_prior--option--none--label = Aucune (la valeur saisie)

# EN: No prior: the parameter is the value entered, with probability one.
modifier--assurance--param--nuisance_a_prior--option--none--help = Pas de loi a priori{"\u202F"}: le paramètre vaut la valeur saisie, avec probabilité un.

# EN: Normal (mean, SD)
modifier--assurance--param--nuisance_a_prior--option--normal--label = Normale (moyenne, écart-type)

# EN: Location = mean, scale = SD; truncated to [min, max] when either is given.
modifier--assurance--param--nuisance_a_prior--option--normal--help = Position = moyenne, échelle = écart-type{"\u202F"}; tronquée à [min, max] lorsque l’une des bornes est donnée.

# EN: Student's t (location, scale, df)
modifier--assurance--param--nuisance_a_prior--option--t--label = Student (position, échelle, ddl)

# EN: Location, scale and the degrees of freedom in the shape field.
modifier--assurance--param--nuisance_a_prior--option--t--help = Position, échelle et, dans le champ forme, les degrés de liberté.

# EN: Logistic (location, scale)
modifier--assurance--param--nuisance_a_prior--option--logistic--label = Logistique (position, échelle)

# EN: Heavier-tailed than the normal at the same location and scale.
modifier--assurance--param--nuisance_a_prior--option--logistic--help = À queues plus lourdes que la loi normale de même position et de même échelle.

# EN: Uniform (min, max)
modifier--assurance--param--nuisance_a_prior--option--uniform--label = Uniforme (min, max)

# EN: Every value between the minimum and the maximum equally likely.
modifier--assurance--param--nuisance_a_prior--option--uniform--help = Toutes les valeurs entre le minimum et le maximum sont également probables.

# EN: Triangular (min, max, mode)
modifier--assurance--param--nuisance_a_prior--option--triangle--label = Triangulaire (min, max, mode)

# EN: Rising from the minimum to the mode in the shape field and falling to the maximum.
modifier--assurance--param--nuisance_a_prior--option--triangle--help = Croissante du minimum jusqu’au mode, donné dans le champ forme, puis décroissante jusqu’au maximum.

# EN: Beta (shape 1, shape 2) on [min, max]
modifier--assurance--param--nuisance_a_prior--option--beta--label = Bêta (forme 1, forme 2) sur [min, max]

# EN: Location = shape 1, scale = shape 2, rescaled from [0, 1] to [min, max].
modifier--assurance--param--nuisance_a_prior--option--beta--help = Position = forme 1, échelle = forme 2, ramenée de [0, 1] à [min, max].

# EN: Gamma (shape, scale)
modifier--assurance--param--nuisance_a_prior--option--gamma--label = Gamma (forme, échelle)

# EN: Location = shape, scale = scale; mean shape × scale. For a positive quantity.
modifier--assurance--param--nuisance_a_prior--option--gamma--help = Position = forme, échelle = échelle{"\u202F"}; moyenne forme × échelle. Pour une grandeur positive.

# EN: Inverse-gamma (shape, scale)
modifier--assurance--param--nuisance_a_prior--option--inverse_gamma--label = Gamma inverse (forme, échelle)

# EN: Location = shape, scale = scale; the reciprocal of a gamma. For a variance.
modifier--assurance--param--nuisance_a_prior--option--inverse_gamma--help = Position = forme, échelle = échelle{"\u202F"}; l’inverse d’une variable gamma. Pour une variance.

# EN: Lognormal (log-mean, log-SD)
modifier--assurance--param--nuisance_a_prior--option--lognormal--label = Log-normale (moyenne du log, écart-type du log)

# EN: Location and scale on the log scale. For a positive quantity.
modifier--assurance--param--nuisance_a_prior--option--lognormal--help = Position et échelle sur l’échelle logarithmique. Pour une grandeur positive.

# EN: Weibull (shape, scale)
modifier--assurance--param--nuisance_a_prior--option--weibull--label = Weibull (forme, échelle)

# EN: Location = shape, scale = scale. For a positive quantity.
modifier--assurance--param--nuisance_a_prior--option--weibull--help = Position = forme, échelle = échelle. Pour une grandeur positive.

# EN: Custom table (values, probabilities)
modifier--assurance--param--nuisance_a_prior--option--custom--label = Table personnalisée (valeurs, probabilités)

# EN: The points and their probabilities, summing to one, in the two tables.
modifier--assurance--param--nuisance_a_prior--option--custom--help = Les points et leurs probabilités, de somme un, dans les deux tables.

# EN: Prior location on the second parameter (mean; log-mean; shape)
modifier--assurance--param--nuisance_a_prior_location--label = Position de la loi a priori sur le deuxième paramètre (moyenne{"\u202F"}; moyenne du log{"\u202F"}; forme)

# EN: The mean of a normal, t or logistic prior; the log-mean of a lognormal; the shape of a gamma, inverse-gamma or Weibull; shape 1 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--nuisance_a_prior_location--help = La moyenne d’une loi a priori normale, de Student ou logistique{"\u202F"}; la moyenne du logarithme d’une loi log-normale{"\u202F"}; la forme d’une loi gamma, gamma inverse ou de Weibull{"\u202F"}; la forme 1 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior scale on the second parameter (SD; log-SD; scale; shape 2)
modifier--assurance--param--nuisance_a_prior_scale--label = Échelle de la loi a priori sur le deuxième paramètre (écart-type{"\u202F"}; écart-type du log{"\u202F"}; échelle{"\u202F"}; forme 2)

# EN: The SD of a normal or t prior, the scale of a logistic, gamma, inverse-gamma or Weibull, the log-SD of a lognormal, shape 2 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--nuisance_a_prior_scale--help = L’écart-type d’une loi a priori normale ou de Student, l’échelle d’une loi logistique, gamma, gamma inverse ou de Weibull, l’écart-type du logarithme d’une loi log-normale, la forme 2 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior minimum on the second parameter
modifier--assurance--param--nuisance_a_prior_min--label = Minimum de la loi a priori sur le deuxième paramètre

# EN: The lower end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation below which the prior has no mass.
modifier--assurance--param--nuisance_a_prior_min--help = La borne inférieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative en dessous de laquelle la loi n’a aucune masse.

# EN: Prior maximum on the second parameter
modifier--assurance--param--nuisance_a_prior_max--label = Maximum de la loi a priori sur le deuxième paramètre

# EN: The upper end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation above which the prior has no mass.
modifier--assurance--param--nuisance_a_prior_max--help = La borne supérieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative au-dessus de laquelle la loi n’a aucune masse.

# EN: Prior shape on the second parameter (degrees of freedom; mode)
modifier--assurance--param--nuisance_a_prior_shape--label = Forme de la loi a priori sur le deuxième paramètre (degrés de liberté{"\u202F"}; mode)

# EN: The degrees of freedom of a t prior, or the mode of a triangular prior; not read otherwise.
modifier--assurance--param--nuisance_a_prior_shape--help = Les degrés de liberté d’une loi a priori de Student, ou le mode d’une loi triangulaire{"\u202F"}; non lue sinon.

# EN: Points in the custom prior on the second parameter
modifier--assurance--param--nuisance_a_prior_points--label = Nombre de points de la loi a priori personnalisée sur le deuxième paramètre

# EN: How many values a custom table has; read only when the family is custom.
modifier--assurance--param--nuisance_a_prior_points--help = Le nombre de valeurs d’une table personnalisée{"\u202F"}; lu seulement lorsque la famille est personnalisée.

# EN: Custom prior values on the second parameter
modifier--assurance--param--nuisance_a_prior_values--label = Valeurs de la loi a priori personnalisée sur le deuxième paramètre

# EN: The values of a custom prior, one per point; read only when the family is custom.
modifier--assurance--param--nuisance_a_prior_values--help = Les valeurs d’une loi a priori personnalisée, une par point{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Value {i}
modifier--assurance--param--nuisance_a_prior_values--element = Valeur {"{"}i{"}"}

# EN: Custom prior probabilities on the second parameter
modifier--assurance--param--nuisance_a_prior_probabilities--label = Probabilités de la loi a priori personnalisée sur le deuxième paramètre

# EN: The probability of each value of a custom prior, summing to one; read only when the family is custom.
modifier--assurance--param--nuisance_a_prior_probabilities--help = La probabilité de chaque valeur d’une loi a priori personnalisée, leur somme valant un{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Probability {i}
modifier--assurance--param--nuisance_a_prior_probabilities--element = Probabilité {"{"}i{"}"}

# EN: Third parameter with a prior
modifier--assurance--param--nuisance_b--label = Troisième paramètre muni d’une loi a priori

# EN: A further parameter to give an independent prior.
modifier--assurance--param--nuisance_b--help = Un paramètre de plus auquel donner une loi a priori indépendante.

# EN: None
modifier--assurance--param--nuisance_b--option--none--label = Aucun

# EN: No second prior.
modifier--assurance--param--nuisance_b--option--none--help = Pas de deuxième loi a priori.

# EN: Prior on the third parameter
modifier--assurance--param--nuisance_b_prior--label = Loi a priori sur le troisième paramètre

# EN: The family of the prior distribution. Its parameters are entered in the location, scale, minimum, maximum and shape fields, whose meaning follows the family (O'Hagan, Stevens & Campbell 2005; PASS 2026).
modifier--assurance--param--nuisance_b_prior--help = La famille de la loi a priori. Ses paramètres se saisissent dans les champs position, échelle, minimum, maximum et forme, dont le sens dépend de la famille (O’Hagan, Stevens et Campbell 2005{"\u202F"}; PASS 2026).

# EN: None (the entered value)
modifier--assurance--param--nuisance_b_prior--option--none--label = Aucune (la valeur saisie)

# EN: No prior: the parameter is the value entered, with probability one.
modifier--assurance--param--nuisance_b_prior--option--none--help = Pas de loi a priori{"\u202F"}: le paramètre vaut la valeur saisie, avec probabilité un.

# EN: Normal (mean, SD)
modifier--assurance--param--nuisance_b_prior--option--normal--label = Normale (moyenne, écart-type)

# EN: Location = mean, scale = SD; truncated to [min, max] when either is given.
modifier--assurance--param--nuisance_b_prior--option--normal--help = Position = moyenne, échelle = écart-type{"\u202F"}; tronquée à [min, max] lorsque l’une des bornes est donnée.

# EN: Student's t (location, scale, df)
modifier--assurance--param--nuisance_b_prior--option--t--label = Student (position, échelle, ddl)

# EN: Location, scale and the degrees of freedom in the shape field.
modifier--assurance--param--nuisance_b_prior--option--t--help = Position, échelle et, dans le champ forme, les degrés de liberté.

# EN: Logistic (location, scale)
modifier--assurance--param--nuisance_b_prior--option--logistic--label = Logistique (position, échelle)

# EN: Heavier-tailed than the normal at the same location and scale.
modifier--assurance--param--nuisance_b_prior--option--logistic--help = À queues plus lourdes que la loi normale de même position et de même échelle.

# EN: Uniform (min, max)
modifier--assurance--param--nuisance_b_prior--option--uniform--label = Uniforme (min, max)

# EN: Every value between the minimum and the maximum equally likely.
modifier--assurance--param--nuisance_b_prior--option--uniform--help = Toutes les valeurs entre le minimum et le maximum sont également probables.

# EN: Triangular (min, max, mode)
modifier--assurance--param--nuisance_b_prior--option--triangle--label = Triangulaire (min, max, mode)

# EN: Rising from the minimum to the mode in the shape field and falling to the maximum.
modifier--assurance--param--nuisance_b_prior--option--triangle--help = Croissante du minimum jusqu’au mode, donné dans le champ forme, puis décroissante jusqu’au maximum.

# EN: Beta (shape 1, shape 2) on [min, max]
modifier--assurance--param--nuisance_b_prior--option--beta--label = Bêta (forme 1, forme 2) sur [min, max]

# EN: Location = shape 1, scale = shape 2, rescaled from [0, 1] to [min, max].
modifier--assurance--param--nuisance_b_prior--option--beta--help = Position = forme 1, échelle = forme 2, ramenée de [0, 1] à [min, max].

# EN: Gamma (shape, scale)
modifier--assurance--param--nuisance_b_prior--option--gamma--label = Gamma (forme, échelle)

# EN: Location = shape, scale = scale; mean shape × scale. For a positive quantity.
modifier--assurance--param--nuisance_b_prior--option--gamma--help = Position = forme, échelle = échelle{"\u202F"}; moyenne forme × échelle. Pour une grandeur positive.

# EN: Inverse-gamma (shape, scale)
modifier--assurance--param--nuisance_b_prior--option--inverse_gamma--label = Gamma inverse (forme, échelle)

# EN: Location = shape, scale = scale; the reciprocal of a gamma. For a variance.
modifier--assurance--param--nuisance_b_prior--option--inverse_gamma--help = Position = forme, échelle = échelle{"\u202F"}; l’inverse d’une variable gamma. Pour une variance.

# EN: Lognormal (log-mean, log-SD)
modifier--assurance--param--nuisance_b_prior--option--lognormal--label = Log-normale (moyenne du log, écart-type du log)

# EN: Location and scale on the log scale. For a positive quantity.
modifier--assurance--param--nuisance_b_prior--option--lognormal--help = Position et échelle sur l’échelle logarithmique. Pour une grandeur positive.

# EN: Weibull (shape, scale)
modifier--assurance--param--nuisance_b_prior--option--weibull--label = Weibull (forme, échelle)

# EN: Location = shape, scale = scale. For a positive quantity.
modifier--assurance--param--nuisance_b_prior--option--weibull--help = Position = forme, échelle = échelle. Pour une grandeur positive.

# EN: Custom table (values, probabilities)
modifier--assurance--param--nuisance_b_prior--option--custom--label = Table personnalisée (valeurs, probabilités)

# EN: The points and their probabilities, summing to one, in the two tables.
modifier--assurance--param--nuisance_b_prior--option--custom--help = Les points et leurs probabilités, de somme un, dans les deux tables.

# EN: Prior location on the third parameter (mean; log-mean; shape)
modifier--assurance--param--nuisance_b_prior_location--label = Position de la loi a priori sur le troisième paramètre (moyenne{"\u202F"}; moyenne du log{"\u202F"}; forme)

# EN: The mean of a normal, t or logistic prior; the log-mean of a lognormal; the shape of a gamma, inverse-gamma or Weibull; shape 1 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--nuisance_b_prior_location--help = La moyenne d’une loi a priori normale, de Student ou logistique{"\u202F"}; la moyenne du logarithme d’une loi log-normale{"\u202F"}; la forme d’une loi gamma, gamma inverse ou de Weibull{"\u202F"}; la forme 1 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior scale on the third parameter (SD; log-SD; scale; shape 2)
modifier--assurance--param--nuisance_b_prior_scale--label = Échelle de la loi a priori sur le troisième paramètre (écart-type{"\u202F"}; écart-type du log{"\u202F"}; échelle{"\u202F"}; forme 2)

# EN: The SD of a normal or t prior, the scale of a logistic, gamma, inverse-gamma or Weibull, the log-SD of a lognormal, shape 2 of a beta. Not read for a uniform, triangular or custom prior, or with no prior.
modifier--assurance--param--nuisance_b_prior_scale--help = L’écart-type d’une loi a priori normale ou de Student, l’échelle d’une loi logistique, gamma, gamma inverse ou de Weibull, l’écart-type du logarithme d’une loi log-normale, la forme 2 d’une loi bêta. Non lue pour une loi uniforme, triangulaire ou personnalisée, ni sans loi a priori.

# EN: Prior minimum on the third parameter
modifier--assurance--param--nuisance_b_prior_min--label = Minimum de la loi a priori sur le troisième paramètre

# EN: The lower end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation below which the prior has no mass.
modifier--assurance--param--nuisance_b_prior_min--help = La borne inférieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative en dessous de laquelle la loi n’a aucune masse.

# EN: Prior maximum on the third parameter
modifier--assurance--param--nuisance_b_prior_max--label = Maximum de la loi a priori sur le troisième paramètre

# EN: The upper end of a uniform, triangular or beta prior's support, required there; for every other family an optional truncation above which the prior has no mass.
modifier--assurance--param--nuisance_b_prior_max--help = La borne supérieure du support d’une loi a priori uniforme, triangulaire ou bêta, obligatoire pour celles-ci{"\u202F"}; pour toute autre famille, une troncature facultative au-dessus de laquelle la loi n’a aucune masse.

# EN: Prior shape on the third parameter (degrees of freedom; mode)
modifier--assurance--param--nuisance_b_prior_shape--label = Forme de la loi a priori sur le troisième paramètre (degrés de liberté{"\u202F"}; mode)

# EN: The degrees of freedom of a t prior, or the mode of a triangular prior; not read otherwise.
modifier--assurance--param--nuisance_b_prior_shape--help = Les degrés de liberté d’une loi a priori de Student, ou le mode d’une loi triangulaire{"\u202F"}; non lue sinon.

# EN: Points in the custom prior on the third parameter
modifier--assurance--param--nuisance_b_prior_points--label = Nombre de points de la loi a priori personnalisée sur le troisième paramètre

# EN: How many values a custom table has; read only when the family is custom.
modifier--assurance--param--nuisance_b_prior_points--help = Le nombre de valeurs d’une table personnalisée{"\u202F"}; lu seulement lorsque la famille est personnalisée.

# EN: Custom prior values on the third parameter
modifier--assurance--param--nuisance_b_prior_values--label = Valeurs de la loi a priori personnalisée sur le troisième paramètre

# EN: The values of a custom prior, one per point; read only when the family is custom.
modifier--assurance--param--nuisance_b_prior_values--help = Les valeurs d’une loi a priori personnalisée, une par point{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Value {i}
modifier--assurance--param--nuisance_b_prior_values--element = Valeur {"{"}i{"}"}

# EN: Custom prior probabilities on the third parameter
modifier--assurance--param--nuisance_b_prior_probabilities--label = Probabilités de la loi a priori personnalisée sur le troisième paramètre

# EN: The probability of each value of a custom prior, summing to one; read only when the family is custom.
modifier--assurance--param--nuisance_b_prior_probabilities--help = La probabilité de chaque valeur d’une loi a priori personnalisée, leur somme valant un{"\u202F"}; lues seulement lorsque la famille est personnalisée.

# EN: Probability {i}
modifier--assurance--param--nuisance_b_prior_probabilities--element = Probabilité {"{"}i{"}"}

# EN: `{other}` is not a prior family
modifier--assurance--refusal--family = `{ $other }` n’est pas une famille de lois a priori

# EN: the values and their probabilities must have one entry per point
modifier--assurance--refusal--custom--length = les valeurs et leurs probabilités doivent compter une entrée par point

# EN: each probability must lie in [0, 1]
modifier--assurance--refusal--custom--probability = chaque probabilité doit être comprise dans [0, 1]

# EN: the probabilities sum to {total}, not to 1
modifier--assurance--refusal--custom--sum = la somme des probabilités vaut { $total }, et non 1

# EN: the scale of the prior must be positive
modifier--assurance--refusal--scale = l’échelle de la loi a priori doit être positive

# EN: the shape and scale of the prior must be positive
modifier--assurance--refusal--shape_scale = la forme et l’échelle de la loi a priori doivent être positives

# EN: the maximum must exceed the minimum
modifier--assurance--refusal--bounds = le maximum doit dépasser le minimum

# EN: the truncation's maximum must exceed its minimum
modifier--assurance--refusal--truncation = le maximum de la troncature doit dépasser son minimum

# EN: this family lives on positive values
modifier--assurance--refusal--positive = cette famille ne prend que des valeurs positives

# EN: the degrees of freedom must be positive
modifier--assurance--refusal--df = les degrés de liberté doivent être positifs

# EN: the mode must lie between the minimum and the maximum
modifier--assurance--refusal--mode = le mode doit être compris entre le minimum et le maximum

# EN: the prior has no probability mass between its bounds
modifier--assurance--refusal--mass = la loi a priori n’a aucune masse de probabilité entre ses bornes

# EN: the prior cannot be evaluated between its bounds
modifier--assurance--refusal--evaluation = la loi a priori ne peut pas être évaluée entre ses bornes

# EN: the assurance integrates a power formula over the prior; a simulated power or a design search has none to integrate
modifier--assurance--refusal--route = l’assurance intègre une formule de puissance sous la loi a priori{"\u202F"}; une puissance simulée ou une recherche de plan n’en fournit aucune à intégrer

# EN: method `{kernel}` produced no finite number for the power at a node of the prior
modifier--assurance--refusal--power = la méthode `{ $kernel }` n’a donné aucun nombre fini pour la puissance en un nœud de la loi a priori

# EN: a prior family is chosen for this slot but no parameter is named
modifier--assurance--refusal--slot--unnamed = une famille de lois a priori est choisie pour cet emplacement, mais aucun paramètre n’est désigné

# EN: `{id}` is named for a prior but the family is none
modifier--assurance--refusal--slot--no_family = `{ $id }` est désigné pour une loi a priori, mais la famille est « Aucune »

# EN: `{id}` is not a real parameter of this design
modifier--assurance--refusal--slot--not_real = `{ $id }` n’est pas un paramètre réel de ce plan

# EN: the effect has its own prior slot
modifier--assurance--refusal--slot--effect = l’effet a son propre emplacement de loi a priori

# EN: `{id}` belongs to another parameterisation group; a prior may sit only on a plain parameter or on a field of the effect's spelling
modifier--assurance--refusal--slot--other_group = `{ $id }` appartient à un autre groupe de paramétrage{"\u202F"}; une loi a priori ne peut porter que sur un paramètre simple ou sur un champ de la forme de saisie de l’effet

# EN: `{id}` is not a field of the spelling of the effect in use; choose that spelling, or a parameter of it
modifier--assurance--refusal--slot--spelling = `{ $id }` n’est pas un champ de la forme de saisie de l’effet en usage{"\u202F"}; choisissez cette forme de saisie, ou l’un de ses paramètres

# EN: `{id}` already has a prior
modifier--assurance--refusal--slot--taken = `{ $id }` a déjà une loi a priori

# EN: Expected value of the prior on {label}
modifier--assurance--derived--expectation = Espérance de la loi a priori sur { $label }

# EN: Assurance: the expected power over the prior
modifier--assurance--derived--assurance = Assurance{"\u202F"}: la puissance espérée sous la loi a priori

# EN: The design's assurance — its expected power over the prior (O'Hagan, Stevens & Campbell 2005){assurance}, with the prior {priors}.
modifier--assurance--sentence = L’assurance du plan — sa puissance espérée sous la loi a priori (O’Hagan, Stevens et Campbell 2005){ $assurance }, avec la loi a priori { $priors }.

# EN:  is {a}
modifier--assurance--clause--assurance = {" "}— vaut { $a }

# EN: on {label}: {prior}
modifier--assurance--clause--prior = sur { $label }{"\u202F"}: { $prior }

# EN: the parameter
modifier--assurance--clause--parameter = le paramètre

# EN: the {first}{rest}
modifier--assurance--clause--label = « { $first }{ $rest } »

# EN: normal (mean {mean}, SD {sd})
modifier--assurance--clause--prior--normal = loi normale (moyenne { $mean }, écart-type { $sd })

# EN: Student's t (location {location}, scale {scale}, {df} degree{df||s} of freedom)
modifier--assurance--clause--prior--t = loi de Student (position { $location }, échelle { $scale }, { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté)

# EN: logistic (location {location}, scale {scale})
modifier--assurance--clause--prior--logistic = loi logistique (position { $location }, échelle { $scale })

# EN: uniform on [{min}, {max}]
modifier--assurance--clause--prior--uniform = loi uniforme sur [{ $min }{"\u202F"}; { $max }]

# EN: triangular on [{min}, {max}] with mode {mode}
modifier--assurance--clause--prior--triangle = loi triangulaire sur [{ $min }{"\u202F"}; { $max }] de mode { $mode }

# EN: beta (shapes {shape_a}, {shape_b}) on [{min}, {max}]
modifier--assurance--clause--prior--beta = loi bêta (formes { $shape_a }{"\u202F"}; { $shape_b }) sur [{ $min }{"\u202F"}; { $max }]

# EN: gamma (shape {shape}, scale {scale})
modifier--assurance--clause--prior--gamma = loi gamma (forme { $shape }, échelle { $scale })

# EN: inverse-gamma (shape {shape}, scale {scale})
modifier--assurance--clause--prior--inverse_gamma = loi gamma inverse (forme { $shape }, échelle { $scale })

# EN: lognormal (log-mean {log_mean}, log-SD {log_sd})
modifier--assurance--clause--prior--lognormal = loi log-normale (moyenne du log { $log_mean }, écart-type du log { $log_sd })

# EN: Weibull (shape {shape}, scale {scale})
modifier--assurance--clause--prior--weibull = loi de Weibull (forme { $shape }, échelle { $scale })

# EN: a table of {count} value{count||s} ({points})
modifier--assurance--clause--prior--custom = une table de { $count } { $count ->
        [one] valeur
       *[other] valeurs
    } ({ $points })

# EN: {value} with probability {p}
modifier--assurance--clause--prior--point = { $value } avec la probabilité { $p }

# EN: {core} truncated to [{min}, {max}]
modifier--assurance--clause--truncation--both = { $core } tronquée à [{ $min }{"\u202F"}; { $max }]

# EN: {core} truncated below {min}
modifier--assurance--clause--truncation--below = { $core } tronquée sous { $min }

# EN: {core} truncated above {max}
modifier--assurance--clause--truncation--above = { $core } tronquée au-dessus de { $max }
