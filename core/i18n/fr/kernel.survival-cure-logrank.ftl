## kernel.survival-cure-logrank: the log-rank test under a mixture cure model: the refusals of its design.

# EN: `{other}` is not one of the accrual shapes
kernel--survival-cure-logrank--refusal--accrual_shape = `{ $other }` ne fait pas partie des profils d’inclusion

# EN: the simulated route draws exponential latency times; set the Weibull shape to 1
kernel--survival-cure-logrank--refusal--weibull_shape--simulation = la voie simulée tire des temps de latence exponentiels{"\u202F"}; fixer le paramètre de forme de Weibull à 1

# EN: the Weibull shape must be positive
kernel--survival-cure-logrank--refusal--weibull_shape--positive = le paramètre de forme de Weibull doit être positif

# EN: the latency hazard must be positive
kernel--survival-cure-logrank--refusal--hazard_control = le risque instantané de latence doit être positif

# EN: a cured fraction must lie in [0, 1)
kernel--survival-cure-logrank--refusal--cure_rate = une fraction de guérison doit être comprise dans [0, 1)

# EN: the cure model's log odds ratio needs a cured fraction in both arms, or in neither
kernel--survival-cure-logrank--refusal--cure_rate_treatment = le logarithme du rapport des cotes de guérison du modèle demande une fraction de guérison dans les deux bras, ou dans aucun

# EN: the log hazard reduction must be a finite number
kernel--survival-cure-logrank--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the accrual period cannot be negative
kernel--survival-cure-logrank--refusal--accrual_duration = la période d’inclusion ne peut pas être négative

# EN: the allocation ratio must be positive
kernel--survival-cure-logrank--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: `{other}` is not one of the routes
kernel--survival-cure-logrank--refusal--route--unknown = `{ $other }` ne fait pas partie des voies de calcul
