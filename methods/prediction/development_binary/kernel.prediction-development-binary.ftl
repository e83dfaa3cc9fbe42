## kernel.prediction-development-binary: the development of a prediction model for a binary outcome, sized to Riley et al.'s criteria and van Smeden's mean absolute error: its description, schema, refusals, derived rows, warning and sentence.

# EN: Developing a prediction model — binary outcome (Riley et al.)
kernel--prediction-development-binary--title = Développement d’un modèle de prédiction — critère binaire (Riley et al.)

# EN: Sizes the dataset for developing a logistic-regression prediction model to Riley et al.'s criteria — an expected shrinkage of predictor effects of at most 10%, an optimism in the apparent Nagelkerke R² of at most 0.05, the outcome proportion within 0.05, and van Smeden's mean absolute prediction error within 0.05 — and reports which one binds, with the events and events per parameter that replace the ten-events-per-variable rule. pmsampsize's `type(b)`.
kernel--prediction-development-binary--summary = Calcule la taille du jeu de données nécessaire au développement d’un modèle de prédiction par régression logistique selon les critères de Riley et al. — un rétrécissement attendu des effets des prédicteurs d’au plus 10{"\u202F"}%, un optimisme du R² de Nagelkerke apparent d’au plus 0,05, la proportion d’événements estimée à 0,05 près, et l’erreur absolue moyenne de prédiction de van Smeden d’au plus 0,05 — et indique le critère déterminant, avec le nombre d’événements et d’événements par paramètre qui remplacent la règle des dix événements par variable. Le `type(b)` de pmsampsize.

# EN: prediction model | prognostic model | diagnostic model | clinical prediction rule | events per variable | EPV | EPP | pmsampsize | Riley | van Smeden | shrinkage | overfitting | logistic regression | TRIPOD
kernel--prediction-development-binary--synonyms = modèle de prédiction | modèle pronostique | modèle diagnostique | règle de prédiction clinique | événements par variable | EPV | EPP | pmsampsize | Riley | van Smeden | rétrécissement | surajustement | régression logistique | TRIPOD

# EN: Candidate predictor parameters (p)
kernel--prediction-development-binary--param--predictor_parameters--label = Paramètres prédicteurs candidats (p)

# EN: Every β term the model might estimate — a categorical predictor with k levels is k − 1, a spline or interaction as many as its terms — for every predictor considered, not only those kept.
kernel--prediction-development-binary--param--predictor_parameters--help = Chaque terme β que le modèle pourrait estimer — un prédicteur catégoriel à k modalités en compte k − 1, une spline ou une interaction autant que de termes — pour tous les prédicteurs envisagés, et pas seulement ceux retenus.

# EN: Anticipated outcome proportion (φ)
kernel--prediction-development-binary--param--outcome_proportion--label = Proportion d’événements attendue (φ)

# EN: The proportion with the outcome in the target population; it sets the ceiling of the Cox–Snell R² (0.75 at 0.5, 0.33 at 0.05, 0.11 at 0.01) and turns participants into events.
kernel--prediction-development-binary--param--outcome_proportion--help = La proportion de sujets présentant l’événement dans la population cible{"\u202F"}; elle fixe le plafond du R² de Cox–Snell (0,75 à 0,5, 0,33 à 0,05, 0,11 à 0,01) et convertit les participants en événements.

# EN: Anticipated Cox–Snell R² (adjusted)
kernel--prediction-development-binary--param--r_squared--label = R² de Cox–Snell attendu (ajusté)

# EN: The model's expected Cox–Snell R² in new data — an existing model's adjusted value, a fraction of the ceiling (15% of 0.33 is 0.05), or a conservative lower bound; Riley's figure 4 gives the ways of arriving at it.
kernel--prediction-development-binary--param--r_squared--help = Le R² de Cox–Snell attendu du modèle sur de nouvelles données — la valeur ajustée d’un modèle existant, une fraction du plafond (15{"\u202F"}% de 0,33 donne 0,05) ou une borne inférieure prudente{"\u202F"}; la figure 4 de Riley décrit les façons de l’obtenir.

# EN: Anticipated Nagelkerke R² (adjusted)
kernel--prediction-development-binary--param--r_squared_nagelkerke--label = R² de Nagelkerke attendu (ajusté)

# EN: The Cox–Snell R² over its ceiling: the proportion of the explainable variation the model explains. Converted by the ceiling at the outcome proportion entered.
kernel--prediction-development-binary--param--r_squared_nagelkerke--help = Le R² de Cox–Snell rapporté à son plafond{"\u202F"}: la part de la variation explicable que le modèle explique. Converti par le plafond à la proportion d’événements saisie.

# EN: Shrinkage factor to hold, S
kernel--prediction-development-binary--param--shrinkage_target--label = Facteur de rétrécissement à garantir, S

# EN: The expected shrinkage of the predictor effects on new data; 0.9 is 10% shrinkage, Riley's recommendation.
kernel--prediction-development-binary--param--shrinkage_target--help = Le rétrécissement attendu des effets des prédicteurs sur de nouvelles données{"\u202F"}; 0,9 correspond à 10{"\u202F"}% de rétrécissement, la recommandation de Riley.

# EN: Optimism in Nagelkerke's R² to allow, δ
kernel--prediction-development-binary--param--optimism_target--label = Optimisme admis du R² de Nagelkerke, δ

# EN: The largest difference between the apparent and the adjusted Nagelkerke R²; 0.05 is Riley's recommendation.
kernel--prediction-development-binary--param--optimism_target--help = L’écart maximal entre le R² de Nagelkerke apparent et le R² ajusté{"\u202F"}; 0,05 est la recommandation de Riley.

# EN: Margin of error of the outcome proportion to allow
kernel--prediction-development-binary--param--margin_target--label = Marge d’erreur admise sur la proportion d’événements

# EN: Half the width of the 95% interval for the overall outcome proportion — the model's intercept; 0.05 is Riley's recommendation (385 participants at a proportion of 0.5).
kernel--prediction-development-binary--param--margin_target--help = La demi-largeur de l’intervalle à 95{"\u202F"}% de la proportion globale d’événements — l’ordonnée à l’origine du modèle{"\u202F"}; 0,05 est la recommandation de Riley (385 participants pour une proportion de 0,5).

# EN: Mean absolute prediction error to allow
kernel--prediction-development-binary--param--mape_target--label = Erreur absolue moyenne de prédiction admise

# EN: Van Smeden's average absolute difference between predicted and true probabilities, for up to 30 candidate parameters; 0.05 is the BMJ's recommendation.
kernel--prediction-development-binary--param--mape_target--help = L’écart absolu moyen de van Smeden entre probabilités prédites et vraies probabilités, jusqu’à 30 paramètres candidats{"\u202F"}; 0,05 est la recommandation du BMJ.

# EN: Criteria index target
kernel--prediction-development-binary--param--half_width_target--label = Cible de l’indice des critères

# EN: The design is sized so that every criterion's shortfall is within this multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 halves every allowance, 2 doubles them. The index reported is the worst criterion's shortfall over its allowance at the size found.
kernel--prediction-development-binary--param--half_width_target--help = Le plan est dimensionné pour que l’écart de chaque critère reste dans ce multiple de sa tolérance{"\u202F"}: 1 respecte exactement les recommandations de Riley, 0,5 divise chaque tolérance par deux, 2 les double. L’indice indiqué est le rapport le plus défavorable d’un critère à sa tolérance à l’effectif trouvé.

# EN: Anticipated model fit
kernel--prediction-development-binary--group--fit--label = Ajustement attendu du modèle

# EN: The model's expected proportion of variation explained, on either R² scale.
kernel--prediction-development-binary--group--fit--help = La part de variation que le modèle devrait expliquer, sur l’une ou l’autre échelle de R².

# EN: Cox–Snell R²
kernel--prediction-development-binary--group--fit--variant--cox_snell--label = R² de Cox–Snell

# EN: The scale the formulas use.
kernel--prediction-development-binary--group--fit--variant--cox_snell--help = L’échelle qu’emploient les formules.

# EN: Nagelkerke R²
kernel--prediction-development-binary--group--fit--variant--nagelkerke--label = R² de Nagelkerke

# EN: Scaled to the ceiling at this outcome proportion.
kernel--prediction-development-binary--group--fit--variant--nagelkerke--help = Rapporté au plafond à cette proportion d’événements.

# EN: Participants in the development dataset
kernel--prediction-development-binary--axis--participants--label = Participants du jeu de données de développement

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-binary--target--sample_size--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-binary--target--power--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-binary--target--detectable_effect--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: Assurance is not offered for these designs: Riley's criteria are met or missed at a size, with no power to average over a prior, and the assurance modifier is not admitted on this method.
kernel--prediction-development-binary--target--assurance--reason = L’assurance n’est pas proposée pour ces plans{"\u202F"}: les critères de Riley sont atteints ou non à un effectif donné, sans puissance à moyenner sur une loi a priori, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A development or validation sample is counted in participants; there is no calendar axis to solve.
kernel--prediction-development-binary--target--duration--reason = Un échantillon de développement ou de validation se compte en participants{"\u202F"}; il n’y a pas d’axe calendaire à résoudre.

# EN: development sample for a prediction model
kernel--prediction-development-binary--note--what = échantillon de développement pour un modèle de prédiction

# EN: at least one predictor parameter is needed
kernel--prediction-development-binary--refusal--predictor_parameters = il faut au moins un paramètre prédicteur

# EN: the outcome proportion must lie strictly between 0 and 1
kernel--prediction-development-binary--refusal--outcome_proportion = la proportion d’événements doit être strictement comprise entre 0 et 1

# EN: the anticipated Cox–Snell R² must lie strictly between 0 and its ceiling of {ceiling} at an outcome proportion of {phi}
kernel--prediction-development-binary--refusal--r_squared = le R² de Cox–Snell attendu doit être strictement compris entre 0 et son plafond de { $ceiling } pour une proportion d’événements de { $phi }

# EN: the shrinkage factor must lie strictly between the anticipated R² and 1
kernel--prediction-development-binary--refusal--shrinkage_target = le facteur de rétrécissement doit être strictement compris entre le R² attendu et 1

# EN: an allowance must lie strictly between 0 and 1
kernel--prediction-development-binary--refusal--allowance = une tolérance doit être strictement comprise entre 0 et 1

# EN: Margin of error of the outcome proportion at this size
kernel--prediction-development-binary--derived--proportion_at_size = Marge d’erreur sur la proportion d’événements à cet effectif

# EN: Participants for the outcome proportion within {margin}
kernel--prediction-development-binary--derived--n_proportion = Participants pour estimer la proportion d’événements à { $margin } près

# EN: Mean absolute prediction error at this size (van Smeden)
kernel--prediction-development-binary--derived--mape_at_size = Erreur absolue moyenne de prédiction à cet effectif (van Smeden)

# EN: Participants for a mean absolute prediction error of {mape}
kernel--prediction-development-binary--derived--n_mape = Participants pour une erreur absolue moyenne de prédiction de { $mape }

# EN: Ceiling of the Cox–Snell R² at this outcome proportion
kernel--prediction-development-binary--derived--max_r_squared = Plafond du R² de Cox–Snell à cette proportion d’événements

# EN: Anticipated Nagelkerke R²
kernel--prediction-development-binary--derived--nagelkerke_r_squared = R² de Nagelkerke attendu

# EN: Outcome events expected
kernel--prediction-development-binary--derived--expected_events = Événements attendus

# EN: Events per candidate predictor parameter
kernel--prediction-development-binary--derived--events_per_parameter = Événements par paramètre prédicteur candidat

# EN: Expected shrinkage factor S at this size
kernel--prediction-development-binary--derived--shrinkage_factor = Facteur de rétrécissement attendu S à cet effectif

# EN: Van Smeden's mean absolute prediction error criterion covers up to {max} candidate parameter{max||s} and is not evaluated at {p}; the other criteria stand.
kernel--prediction-development-binary--warning--mape_not_evaluated = Le critère d’erreur absolue moyenne de prédiction de van Smeden couvre au plus { $max } { $max ->
        [one] paramètre candidat
       *[other] paramètres candidats
    } et n’est pas évalué à { $p }{"\u202F"}; les autres critères s’appliquent.

# EN:  ({r} recruited after dropout inflation)
kernel--prediction-development-binary--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the expected shrinkage of the predictor effects
kernel--prediction-development-binary--clause--binding-shrinkage = le rétrécissement attendu des effets des prédicteurs

# EN: the optimism in the apparent Nagelkerke R²
kernel--prediction-development-binary--clause--binding-optimism = l’optimisme du R² de Nagelkerke apparent

# EN: the precision of the outcome proportion
kernel--prediction-development-binary--clause--binding-proportion = la précision de la proportion d’événements

# EN: the mean absolute prediction error
kernel--prediction-development-binary--clause--binding-mape = l’erreur absolue moyenne de prédiction

# EN: its criteria
kernel--prediction-development-binary--clause--binding-criteria = ses critères

# EN: , about {events} outcome event{events||s} ({epp} per candidate parameter)
kernel--prediction-development-binary--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } ({ $epp } par paramètre candidat)

# EN: Developing a prediction model for a binary outcome with up to {p} candidate predictor parameters, an anticipated Cox–Snell R² of {r2} and an outcome proportion of {phi} requires {n} participant{n||s}{recruited}{events}, driven by {binding}: an expected shrinkage factor of at least {shrinkage}, an optimism in the apparent Nagelkerke R² of at most {optimism}, the outcome proportion estimated within {margin}, and a mean absolute prediction error of at most {mape} (Riley et al. 2019, Part II; Riley et al. 2020; van Smeden et al. 2019).
kernel--prediction-development-binary--sentence = Le développement d’un modèle de prédiction d’un critère binaire avec au plus { $p } paramètres prédicteurs candidats, un R² de Cox–Snell attendu de { $r2 } et une proportion d’événements de { $phi } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $events }, effectif déterminé par { $binding }{"\u202F"}: un facteur de rétrécissement attendu d’au moins { $shrinkage }, un optimisme du R² de Nagelkerke apparent d’au plus { $optimism }, la proportion d’événements estimée à { $margin } près et une erreur absolue moyenne de prédiction d’au plus { $mape } (Riley et al. 2019, partie II{"\u202F"}; Riley et al. 2020{"\u202F"}; van Smeden et al. 2019).
