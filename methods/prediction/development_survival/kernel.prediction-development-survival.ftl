## kernel.prediction-development-survival: the development of a prediction model for a time-to-event outcome, sized to Riley et al.'s criteria: its description, schema, refusals, derived rows and sentence.

# EN: Developing a prediction model — time-to-event outcome (Riley et al.)
kernel--prediction-development-survival--title = Développement d’un modèle de prédiction — critère de survie (Riley et al.)

# EN: Sizes the dataset for developing a survival prediction model to Riley et al.'s criteria — an expected shrinkage of predictor effects of at most 10%, an optimism in the apparent Nagelkerke R² of at most 0.05, and the outcome risk at a key time point estimated within 0.05 — from the event rate and the mean follow-up, and reports which one binds, with the events and events per parameter. pmsampsize's `type(s)`.
kernel--prediction-development-survival--summary = Calcule la taille du jeu de données nécessaire au développement d’un modèle de prédiction de survie selon les critères de Riley et al. — un rétrécissement attendu des effets des prédicteurs d’au plus 10{"\u202F"}%, un optimisme du R² de Nagelkerke apparent d’au plus 0,05 et le risque d’événement à un instant clé estimé à 0,05 près — à partir du taux d’événements et du suivi moyen, et indique le critère déterminant, avec le nombre d’événements et d’événements par paramètre. Le `type(s)` de pmsampsize.

# EN: prediction model | prognostic model | survival prediction | events per variable | EPP | pmsampsize | Riley | shrinkage | Cox model | TRIPOD
kernel--prediction-development-survival--synonyms = modèle de prédiction | modèle pronostique | prédiction de survie | événements par variable | EPP | pmsampsize | Riley | rétrécissement | modèle de Cox | TRIPOD

# EN: Candidate predictor parameters (p)
kernel--prediction-development-survival--param--predictor_parameters--label = Paramètres prédicteurs candidats (p)

# EN: Every β term the model might estimate — a categorical predictor with k levels is k − 1, a spline or interaction as many as its terms — for every predictor considered, not only those kept.
kernel--prediction-development-survival--param--predictor_parameters--help = Chaque terme β que le modèle pourrait estimer — un prédicteur catégoriel à k modalités en compte k − 1, une spline ou une interaction autant que de termes — pour tous les prédicteurs envisagés, et pas seulement ceux retenus.

# EN: Anticipated event rate (per unit time of follow-up)
kernel--prediction-development-survival--param--event_rate--label = Taux d’événements attendu (par unité de temps de suivi)

# EN: Outcome events per person-year (or month) in the target population — the events divided by the total follow-up of an existing cohort.
kernel--prediction-development-survival--param--event_rate--help = Événements par personne-année (ou personne-mois) dans la population cible — le nombre d’événements divisé par le suivi total d’une cohorte existante.

# EN: Anticipated mean follow-up per participant
kernel--prediction-development-survival--param--mean_follow_up--label = Suivi moyen attendu par participant

# EN: In the same time unit as the rate; the rate times it is the expected events per participant, which sets the ceiling of the Cox–Snell R².
kernel--prediction-development-survival--param--mean_follow_up--help = Dans la même unité de temps que le taux{"\u202F"}; le produit du taux par ce suivi donne le nombre d’événements attendu par participant, qui fixe le plafond du R² de Cox–Snell.

# EN: Key time point for the outcome risk
kernel--prediction-development-survival--param--time_point--label = Instant clé du risque d’événement

# EN: The time by which the model's predicted risks matter most; the risk there, 1 − e^(−λt) under an exponential model, is what the margin criterion holds.
kernel--prediction-development-survival--param--time_point--help = L’instant auquel les risques prédits par le modèle importent le plus{"\u202F"}; le risque à cet instant, 1 − e^(−λt) sous un modèle exponentiel, est ce que le critère de marge encadre.

# EN: Anticipated Cox–Snell R² (adjusted)
kernel--prediction-development-survival--param--r_squared--label = R² de Cox–Snell attendu (ajusté)

# EN: The model's expected Cox–Snell R² in new data — an existing model's adjusted value (from its likelihood ratio, its Royston D, or its C-index through Jinks' formula, as Riley's §3 describes), or a conservative lower bound.
kernel--prediction-development-survival--param--r_squared--help = Le R² de Cox–Snell attendu du modèle sur de nouvelles données — la valeur ajustée d’un modèle existant (tirée de son rapport de vraisemblance, de son D de Royston ou de son indice C par la formule de Jinks, comme le décrit le §3 de Riley) ou une borne inférieure prudente.

# EN: Anticipated Nagelkerke R² (adjusted)
kernel--prediction-development-survival--param--r_squared_nagelkerke--label = R² de Nagelkerke attendu (ajusté)

# EN: The Cox–Snell R² over its ceiling; converted by the ceiling at the rate and follow-up entered.
kernel--prediction-development-survival--param--r_squared_nagelkerke--help = Le R² de Cox–Snell rapporté à son plafond{"\u202F"}; converti par le plafond au taux et au suivi saisis.

# EN: Shrinkage factor to hold, S
kernel--prediction-development-survival--param--shrinkage_target--label = Facteur de rétrécissement à garantir, S

# EN: The expected shrinkage of the predictor effects on new data; 0.9 is 10% shrinkage, Riley's recommendation.
kernel--prediction-development-survival--param--shrinkage_target--help = Le rétrécissement attendu des effets des prédicteurs sur de nouvelles données{"\u202F"}; 0,9 correspond à 10{"\u202F"}% de rétrécissement, la recommandation de Riley.

# EN: Optimism in Nagelkerke's R² to allow, δ
kernel--prediction-development-survival--param--optimism_target--label = Optimisme admis du R² de Nagelkerke, δ

# EN: The largest difference between the apparent and the adjusted Nagelkerke R²; 0.05 is Riley's recommendation.
kernel--prediction-development-survival--param--optimism_target--help = L’écart maximal entre le R² de Nagelkerke apparent et le R² ajusté{"\u202F"}; 0,05 est la recommandation de Riley.

# EN: Margin of error of the outcome risk to allow
kernel--prediction-development-survival--param--margin_target--label = Marge d’erreur admise sur le risque d’événement

# EN: How far either limit of the 95% interval for the risk at the key time point may sit from it; 0.05 is Riley's recommendation.
kernel--prediction-development-survival--param--margin_target--help = L’écart admis entre chaque borne de l’intervalle à 95{"\u202F"}% du risque à l’instant clé et ce risque{"\u202F"}; 0,05 est la recommandation de Riley.

# EN: Criteria index target
kernel--prediction-development-survival--param--half_width_target--label = Cible de l’indice des critères

# EN: The design is sized so that every criterion's shortfall is within this multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 halves every allowance, 2 doubles them. The index reported is the worst criterion's shortfall over its allowance at the size found.
kernel--prediction-development-survival--param--half_width_target--help = Le plan est dimensionné pour que l’écart de chaque critère reste dans ce multiple de sa tolérance{"\u202F"}: 1 respecte exactement les recommandations de Riley, 0,5 divise chaque tolérance par deux, 2 les double. L’indice indiqué est le rapport le plus défavorable d’un critère à sa tolérance à l’effectif trouvé.

# EN: Anticipated model fit
kernel--prediction-development-survival--group--fit--label = Ajustement attendu du modèle

# EN: The model's expected proportion of variation explained, on either R² scale.
kernel--prediction-development-survival--group--fit--help = La part de variation que le modèle devrait expliquer, sur l’une ou l’autre échelle de R².

# EN: Cox–Snell R²
kernel--prediction-development-survival--group--fit--variant--cox_snell--label = R² de Cox–Snell

# EN: The scale the formulas use.
kernel--prediction-development-survival--group--fit--variant--cox_snell--help = L’échelle qu’emploient les formules.

# EN: Nagelkerke R²
kernel--prediction-development-survival--group--fit--variant--nagelkerke--label = R² de Nagelkerke

# EN: Scaled to the ceiling at these rates.
kernel--prediction-development-survival--group--fit--variant--nagelkerke--help = Rapporté au plafond à ces taux.

# EN: Participants in the development dataset
kernel--prediction-development-survival--axis--participants--label = Participants du jeu de données de développement

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-survival--target--sample_size--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-survival--target--power--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-survival--target--detectable_effect--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: Assurance is not offered for these designs: Riley's criteria are met or missed at a size, with no power to average over a prior, and the assurance modifier is not admitted on this method.
kernel--prediction-development-survival--target--assurance--reason = L’assurance n’est pas proposée pour ces plans{"\u202F"}: les critères de Riley sont atteints ou non à un effectif donné, sans puissance à moyenner sur une loi a priori, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A development or validation sample is counted in participants; there is no calendar axis to solve.
kernel--prediction-development-survival--target--duration--reason = Un échantillon de développement ou de validation se compte en participants{"\u202F"}; il n’y a pas d’axe calendaire à résoudre.

# EN: development sample for a prediction model
kernel--prediction-development-survival--note--what = échantillon de développement pour un modèle de prédiction

# EN: at least one predictor parameter is needed
kernel--prediction-development-survival--refusal--predictor_parameters = il faut au moins un paramètre prédicteur

# EN: must be positive
kernel--prediction-development-survival--refusal--positive = doit être positif

# EN: the anticipated Cox–Snell R² must lie strictly between 0 and its ceiling of {ceiling} at {events} expected event{events||s} per participant
kernel--prediction-development-survival--refusal--r_squared = le R² de Cox–Snell attendu doit être strictement compris entre 0 et son plafond de { $ceiling } pour { $events } { $events ->
        [one] événement attendu
       *[other] événements attendus
    } par participant

# EN: the Cox–Snell R² has no positive ceiling at {events} expected event{events||s} per participant (the rate times the mean follow-up); it has one only below 2.718282
kernel--prediction-development-survival--refusal--r_squared--no-ceiling = le R² de Cox–Snell n’a pas de plafond positif pour { $events } { $events ->
        [one] événement attendu
       *[other] événements attendus
    } par participant (le taux multiplié par le suivi moyen){"\u202F"}; il n’en a un qu’en dessous de 2,718282

# EN: the expected events per participant (the rate times the mean follow-up) overflow; the Cox–Snell R² has a positive ceiling only below 2.718282 of them
kernel--prediction-development-survival--refusal--events-overflow = le nombre d’événements attendus par participant (le taux multiplié par le suivi moyen) dépasse la capacité du calcul{"\u202F"}; le R² de Cox–Snell n’a de plafond positif qu’en dessous de 2,718282 événements

# EN: the shrinkage factor must lie strictly between the anticipated R² and 1
kernel--prediction-development-survival--refusal--shrinkage_target = le facteur de rétrécissement doit être strictement compris entre le R² attendu et 1

# EN: an allowance must lie strictly between 0 and 1
kernel--prediction-development-survival--refusal--allowance = une tolérance doit être strictement comprise entre 0 et 1

# EN: Margin of error of the outcome risk at the time point, at this size
kernel--prediction-development-survival--derived--risk_at_size = Marge d’erreur sur le risque d’événement à l’instant clé, à cet effectif

# EN: Participants for the outcome risk at the time point within {margin}
kernel--prediction-development-survival--derived--n_risk = Participants pour estimer le risque d’événement à l’instant clé à { $margin } près

# EN: Ceiling of the Cox–Snell R² at these rates (pmsampsize's convention)
kernel--prediction-development-survival--derived--max_r_squared = Plafond du R² de Cox–Snell à ces taux (convention de pmsampsize)

# EN: Anticipated Nagelkerke R²
kernel--prediction-development-survival--derived--nagelkerke_r_squared = R² de Nagelkerke attendu

# EN: Anticipated outcome risk at the key time point
kernel--prediction-development-survival--derived--outcome_risk = Risque d’événement attendu à l’instant clé

# EN: Total follow-up (person-time)
kernel--prediction-development-survival--derived--person_time = Suivi total (personnes-temps)

# EN: Outcome events expected
kernel--prediction-development-survival--derived--expected_events = Événements attendus

# EN: Events per candidate predictor parameter
kernel--prediction-development-survival--derived--events_per_parameter = Événements par paramètre prédicteur candidat

# EN: Expected shrinkage factor S at this size
kernel--prediction-development-survival--derived--shrinkage_factor = Facteur de rétrécissement attendu S à cet effectif

# EN: Lower limit of the interval for the outcome risk at this size
kernel--prediction-development-survival--derived--risk_lower = Borne inférieure de l’intervalle du risque d’événement à cet effectif

# EN: Upper limit of the interval for the outcome risk at this size
kernel--prediction-development-survival--derived--risk_upper = Borne supérieure de l’intervalle du risque d’événement à cet effectif

# EN:  ({r} recruited after dropout inflation)
kernel--prediction-development-survival--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the optimism in the apparent Nagelkerke R²
kernel--prediction-development-survival--clause--binding-optimism = l’optimisme du R² de Nagelkerke apparent

# EN: the expected shrinkage of the predictor effects
kernel--prediction-development-survival--clause--binding-shrinkage = le rétrécissement attendu des effets des prédicteurs

# EN: the precision of the outcome risk at the key time point
kernel--prediction-development-survival--clause--binding-risk = la précision du risque d’événement à l’instant clé

# EN: its criteria
kernel--prediction-development-survival--clause--binding-criteria = ses critères

# EN: , about {events} outcome event{events||s} ({epp} per candidate parameter)
kernel--prediction-development-survival--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } ({ $epp } par paramètre candidat)

# EN: Developing a prediction model for a time-to-event outcome with up to {p} candidate predictor parameters, an anticipated Cox–Snell R² of {r2}, an event rate of {rate} per unit time and a mean follow-up of {follow_up} requires {n} participant{n||s}{recruited}{events}, driven by {binding}: an expected shrinkage factor of at least {shrinkage}, an optimism in the apparent Nagelkerke R² of at most {optimism}, and the outcome risk at time {time} estimated within {margin} (Riley et al. 2019, Part II; Riley et al. 2020).
kernel--prediction-development-survival--sentence = Le développement d’un modèle de prédiction d’un critère de survie avec au plus { $p } paramètres prédicteurs candidats, un R² de Cox–Snell attendu de { $r2 }, un taux d’événements de { $rate } par unité de temps et un suivi moyen de { $follow_up } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $events }, effectif déterminé par { $binding }{"\u202F"}: un facteur de rétrécissement attendu d’au moins { $shrinkage }, un optimisme du R² de Nagelkerke apparent d’au plus { $optimism } et le risque d’événement à l’instant { $time } estimé à { $margin } près (Riley et al. 2019, partie II{"\u202F"}; Riley et al. 2020).
