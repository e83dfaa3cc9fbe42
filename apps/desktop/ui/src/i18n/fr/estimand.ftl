## estimand: the estimand fold under the form.

# en: 27e7d69c reviewed: no
# EN: Endpoint
estimand--endpoint--label = Critère de jugement

# en: 23b9177b reviewed: no
# EN: e.g. change in HbA1c from baseline to week 26
estimand--endpoint--placeholder = p. ex. variation de l’HbA1c entre l’inclusion et la semaine 26

# en: c454917a reviewed: no
# EN: Add an intercurrent event
estimand--event--add = Ajouter un événement intercurrent

# en: 8b429c33 reviewed: no
# EN: {label} {n}
estimand--event--aria = { $label } { $n }

# en: 633b044e reviewed: no
# EN: Intercurrent event
estimand--event--label = Événement intercurrent

# en: 5522aefc reviewed: no
# EN: e.g. discontinuation for an adverse event
estimand--event--placeholder = p. ex. arrêt du traitement pour un événement indésirable

# en: 5ee9be41 reviewed: no
# EN: Remove event {n}
estimand--event--remove = Retirer l’événement { $n }

# en: 82887e08 reviewed: no
# EN: {label} for event {n}
estimand--event--strategy-aria = { $label } pour l’événement { $n }

# en: 72e7ac07 reviewed: no
# EN: Intercurrent events
estimand--events--legend = Événements intercurrents

# en: 19138ee6 reviewed: no
# EN: Estimand
estimand--heading = Estimande

# en: 73424b39 reviewed: no
# EN: The question the trial answers, in ICH E9(R1)'s five attributes. It is saved with the scenario and printed on the report's first page under the protocol sentence; it does not change the calculation.
estimand--intro--five = La question à laquelle l’essai répond, selon les cinq attributs de l’ICH E9(R1). Elle est enregistrée avec le scénario et imprimée en première page du rapport, sous la phrase du protocole{"\u202F"}; elle ne modifie pas le calcul.

# en: e71ce5d2 reviewed: no
# EN: Population
estimand--population--label = Population

# en: d41ec1b7 reviewed: no
# EN: e.g. adults with type 2 diabetes on metformin
estimand--population--placeholder = p. ex. adultes atteints de diabète de type 2 traités par metformine

# en: 11788189 reviewed: no
# EN: not entered
estimand--state--empty = non renseignée

# en: a8ab3ddc reviewed: no
# EN: entered — printed on the report
estimand--state--entered = renseignée — imprimée dans le rapport

# en: c27b6474 reviewed: no
# EN: Composite variable
estimand--strategy--composite-variable = Variable composite

# en: 66030a77 reviewed: no
# EN: Hypothetical
estimand--strategy--hypothetical = Hypothétique

# en: bf125944 reviewed: no
# EN: Strategy
estimand--strategy--label = Stratégie

# en: 85b1e801 reviewed: no
# EN: Principal stratum
estimand--strategy--principal-stratum = Strate principale

# en: b8508b8b reviewed: no
# EN: Treatment policy
estimand--strategy--treatment-policy = Politique de traitement

# en: b514194f reviewed: no
# EN: While on treatment
estimand--strategy--while-on-treatment = Sous traitement

# en: 3ab4fafb reviewed: no
# EN: Summary measure
estimand--summary-measure--label = Mesure de synthèse

# en: 1671717b reviewed: no
# EN: e.g. difference in means
estimand--summary-measure--placeholder = p. ex. différence de moyennes

# en: 5de2f5ab reviewed: no
# EN: Treatment
estimand--treatment--label = Traitement

# en: fc50170a reviewed: no
# EN: e.g. drug X 10 mg daily added to metformin, against placebo
estimand--treatment--placeholder = p. ex. médicament X 10 mg par jour en association à la metformine, contre placebo
