## core.estimand: the attributes of an estimand (ICH E9(R1)).

# EN: Treatment
core--estimand--treatment = Traitement

# EN: Population
core--estimand--population = Population

# EN: Endpoint
core--estimand--endpoint = Critère de jugement

# EN: Intercurrent event
core--estimand--event = Événement intercurrent

# EN: {event}: {strategy}
core--estimand--event--value = { $event }{"\u202F"}: { $strategy }

# EN: Intercurrent-event strategy
core--estimand--strategy = Stratégie de prise en compte des événements intercurrents

# EN: Summary measure
core--estimand--summary = Mesure de synthèse

# EN: Treatment policy
core--estimand--strategy--treatment_policy = Politique de traitement

# EN: Hypothetical
core--estimand--strategy--hypothetical = Hypothétique

# EN: Composite variable
core--estimand--strategy--composite_variable = Variable composite

# EN: While on treatment
core--estimand--strategy--while_on_treatment = Pendant le traitement

# EN: Principal stratum
core--estimand--strategy--principal_stratum = Strate principale
