## kernel.prediction-development-continuous: the development of a prediction model for a continuous outcome, sized to Riley et al.'s four criteria: its description, schema, refusals, derived rows and sentence.

# EN: Developing a prediction model — continuous outcome (Riley et al.)
kernel--prediction-development-continuous--title = Développement d’un modèle de prédiction — critère continu (Riley et al.)

# EN: Sizes the dataset for developing a linear-regression prediction model to Riley et al.'s four criteria — an expected shrinkage of predictor effects of at most 10%, an optimism in the apparent R² of at most 0.05, the residual standard deviation and the mean prediction each within 10% — and reports which one binds. pmsampsize's `type(c)`.
kernel--prediction-development-continuous--summary = Calcule la taille du jeu de données nécessaire au développement d’un modèle de prédiction par régression linéaire selon les quatre critères de Riley et al. — un rétrécissement attendu des effets des prédicteurs d’au plus 10{"\u202F"}%, un optimisme du R² apparent d’au plus 0,05, l’écart-type résiduel et la prédiction moyenne estimés chacun à 10{"\u202F"}% près — et indique le critère déterminant. Le `type(c)` de pmsampsize.

# EN: prediction model | prognostic model | clinical prediction rule | pmsampsize | Riley | shrinkage | overfitting | subjects per predictor | linear regression | TRIPOD
kernel--prediction-development-continuous--synonyms = modèle de prédiction | modèle pronostique | règle de prédiction clinique | pmsampsize | Riley | rétrécissement | surajustement | sujets par prédicteur | régression linéaire | TRIPOD

# EN: Candidate predictor parameters (p)
kernel--prediction-development-continuous--param--predictor_parameters--label = Paramètres prédicteurs candidats (p)

# EN: Every β term the model might estimate: a continuous predictor is one, a categorical predictor with k levels is k − 1, a spline or interaction as many as its terms — for every predictor considered, not only those kept.
kernel--prediction-development-continuous--param--predictor_parameters--help = Chaque terme β que le modèle pourrait estimer{"\u202F"}: un prédicteur continu en compte un, un prédicteur catégoriel à k modalités k − 1, une spline ou une interaction autant que de termes — pour tous les prédicteurs envisagés, et pas seulement ceux retenus.

# EN: Anticipated adjusted R²
kernel--prediction-development-continuous--param--r_squared--label = R² ajusté attendu

# EN: The proportion of the outcome's variance the model is expected to explain in new data — the adjusted R² of an existing model, or a conservative lower bound. Lower values need more participants.
kernel--prediction-development-continuous--param--r_squared--help = La part de la variance du critère que le modèle devrait expliquer sur de nouvelles données — le R² ajusté d’un modèle existant, ou une borne inférieure prudente. Des valeurs plus faibles exigent davantage de participants.

# EN: Anticipated mean outcome
kernel--prediction-development-continuous--param--mean_outcome--label = Moyenne attendue du critère

# EN: The mean of the outcome in the target population, on a scale where it is positive — the model's intercept when predictors are centred.
kernel--prediction-development-continuous--param--mean_outcome--help = La moyenne du critère dans la population cible, sur une échelle où elle est positive — l’ordonnée à l’origine du modèle lorsque les prédicteurs sont centrés.

# EN: Anticipated SD of the outcome
kernel--prediction-development-continuous--param--sd_outcome--label = Écart-type attendu du critère

# EN: The standard deviation of the outcome in the target population (the null model's); the residual SD is √(1 − R²) times it.
kernel--prediction-development-continuous--param--sd_outcome--help = L’écart-type du critère dans la population cible (celui du modèle nul){"\u202F"}; l’écart-type résiduel en vaut √(1 − R²) fois.

# EN: Shrinkage factor to hold, S
kernel--prediction-development-continuous--param--shrinkage_target--label = Facteur de rétrécissement à garantir, S

# EN: The expected shrinkage of the predictor effects on new data; 0.9 is 10% shrinkage, Riley's recommendation; 0.95 roughly doubles the sample.
kernel--prediction-development-continuous--param--shrinkage_target--help = Le rétrécissement attendu des effets des prédicteurs sur de nouvelles données{"\u202F"}; 0,9 correspond à 10{"\u202F"}% de rétrécissement, la recommandation de Riley{"\u202F"}; 0,95 double à peu près l’effectif.

# EN: Optimism in the apparent R² to allow, δ
kernel--prediction-development-continuous--param--optimism_target--label = Optimisme admis du R² apparent, δ

# EN: The largest difference between the apparent and the adjusted R²; 0.05 is Riley's recommendation.
kernel--prediction-development-continuous--param--optimism_target--help = L’écart maximal entre le R² apparent et le R² ajusté{"\u202F"}; 0,05 est la recommandation de Riley.

# EN: Residual SD's multiplicative margin of error
kernel--prediction-development-continuous--param--sd_mmoe--label = Marge d’erreur multiplicative de l’écart-type résiduel

# EN: How far the 95% interval for the residual standard deviation may reach, as a factor: 1.1 is within 10%, Riley's recommendation (234 + p participants); 1.2 within 20% (70 + p).
kernel--prediction-development-continuous--param--sd_mmoe--help = Jusqu’où peut s’étendre l’intervalle à 95{"\u202F"}% de l’écart-type résiduel, exprimé en facteur{"\u202F"}: 1,1 signifie à 10{"\u202F"}% près, la recommandation de Riley (234 + p participants){"\u202F"}; 1,2 à 20{"\u202F"}% près (70 + p).

# EN: Mean prediction's multiplicative margin of error
kernel--prediction-development-continuous--param--intercept_mmoe--label = Marge d’erreur multiplicative de la prédiction moyenne

# EN: How far the 95% interval for the mean predicted outcome may reach above the mean, as a factor; 1.1 is within 10%.
kernel--prediction-development-continuous--param--intercept_mmoe--help = Jusqu’où l’intervalle à 95{"\u202F"}% de la valeur moyenne prédite peut s’étendre au-dessus de la moyenne, exprimé en facteur{"\u202F"}; 1,1 signifie à 10{"\u202F"}% près.

# EN: Criteria index target
kernel--prediction-development-continuous--param--half_width_target--label = Cible de l’indice des critères

# EN: The design is sized so that every criterion's shortfall is within this multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 halves every allowance, 2 doubles them. The index reported is the worst criterion's shortfall over its allowance at the size found.
kernel--prediction-development-continuous--param--half_width_target--help = Le plan est dimensionné pour que l’écart de chaque critère reste dans ce multiple de sa tolérance{"\u202F"}: 1 respecte exactement les recommandations de Riley, 0,5 divise chaque tolérance par deux, 2 les double. L’indice indiqué est le rapport le plus défavorable d’un critère à sa tolérance à l’effectif trouvé.

# EN: Participants in the development dataset
kernel--prediction-development-continuous--axis--participants--label = Participants du jeu de données de développement

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-continuous--target--sample_size--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-continuous--target--power--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A development sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-development-continuous--target--detectable_effect--reason = Un échantillon de développement pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: Assurance is not offered for these designs: Riley's criteria are met or missed at a size, with no power to average over a prior, and the assurance modifier is not admitted on this method.
kernel--prediction-development-continuous--target--assurance--reason = L’assurance n’est pas proposée pour ces plans{"\u202F"}: les critères de Riley sont atteints ou non à un effectif donné, sans puissance à moyenner sur une loi a priori, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A development or validation sample is counted in participants; there is no calendar axis to solve.
kernel--prediction-development-continuous--target--duration--reason = Un échantillon de développement ou de validation se compte en participants{"\u202F"}; il n’y a pas d’axe calendaire à résoudre.

# EN: development sample for a prediction model
kernel--prediction-development-continuous--note--what = échantillon de développement pour un modèle de prédiction

# EN: at least one predictor parameter is needed
kernel--prediction-development-continuous--refusal--predictor_parameters = il faut au moins un paramètre prédicteur

# EN: the anticipated R² must lie strictly between 0 and 1
kernel--prediction-development-continuous--refusal--r_squared = le R² attendu doit être strictement compris entre 0 et 1

# EN: the shrinkage factor must lie strictly between 0 and 1
kernel--prediction-development-continuous--refusal--shrinkage_target = le facteur de rétrécissement doit être strictement compris entre 0 et 1

# EN: the optimism allowed must lie strictly between 0 and 1
kernel--prediction-development-continuous--refusal--optimism_target = l’optimisme admis doit être strictement compris entre 0 et 1

# EN: a multiplicative margin of error is above 1
kernel--prediction-development-continuous--refusal--mmoe = une marge d’erreur multiplicative est supérieure à 1

# EN: the mean outcome must be positive for a multiplicative margin to mean something; shift the scale if it is not
kernel--prediction-development-continuous--refusal--mean_outcome = la moyenne du critère doit être positive pour qu’une marge multiplicative ait un sens{"\u202F"}; décalez l’échelle si elle ne l’est pas

# EN: the outcome's standard deviation must be positive
kernel--prediction-development-continuous--refusal--sd_outcome = l’écart-type du critère doit être positif

# EN: Expected shrinkage factor at this size (Zedir)
kernel--prediction-development-continuous--derived--shrinkage_at_size = Facteur de rétrécissement attendu à cet effectif (Zedir)

# EN: Participants for a shrinkage factor of {shrinkage}
kernel--prediction-development-continuous--derived--n_shrinkage = Participants pour un facteur de rétrécissement de { $shrinkage }

# EN: Optimism in the apparent R² at this size
kernel--prediction-development-continuous--derived--optimism_at_size = Optimisme du R² apparent à cet effectif

# EN: Participants for an optimism in R² of {optimism}
kernel--prediction-development-continuous--derived--n_optimism = Participants pour un optimisme du R² de { $optimism }

# EN: Margin of error of the residual SD at this size (the MMOE less one)
kernel--prediction-development-continuous--derived--residual_sd_at_size = Marge d’erreur de l’écart-type résiduel à cet effectif (la marge multiplicative moins un)

# EN: Participants for a residual SD within {mmoe}
kernel--prediction-development-continuous--derived--n_residual_sd = Participants pour un écart-type résiduel à un facteur { $mmoe } près

# EN: Margin of error of the mean prediction at this size (the MMOE less one)
kernel--prediction-development-continuous--derived--intercept_at_size = Marge d’erreur de la prédiction moyenne à cet effectif (la marge multiplicative moins un)

# EN: Participants for the mean prediction within {mmoe}
kernel--prediction-development-continuous--derived--n_intercept = Participants pour une prédiction moyenne à un facteur { $mmoe } près

# EN: Participants per candidate predictor parameter
kernel--prediction-development-continuous--derived--subjects_per_parameter = Participants par paramètre prédicteur candidat

# EN: Expected shrinkage factor S at this size
kernel--prediction-development-continuous--derived--shrinkage_factor = Facteur de rétrécissement attendu S à cet effectif

# EN: Anticipated residual standard deviation, SD √(1 − R²)
kernel--prediction-development-continuous--derived--residual_sd = Écart-type résiduel attendu, écart-type × √(1 − R²)

# EN:  ({r} recruited after dropout inflation)
kernel--prediction-development-continuous--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , {spp} per candidate predictor parameter
kernel--prediction-development-continuous--clause--spp = , soit { $spp } par paramètre prédicteur candidat

# EN: the expected shrinkage of the predictor effects
kernel--prediction-development-continuous--clause--binding-shrinkage = le rétrécissement attendu des effets des prédicteurs

# EN: the optimism in the apparent R²
kernel--prediction-development-continuous--clause--binding-optimism = l’optimisme du R² apparent

# EN: the precision of the residual standard deviation
kernel--prediction-development-continuous--clause--binding-residual-sd = la précision de l’écart-type résiduel

# EN: the precision of the mean prediction
kernel--prediction-development-continuous--clause--binding-intercept = la précision de la prédiction moyenne

# EN: its criteria
kernel--prediction-development-continuous--clause--binding-criteria = ses critères

# EN: Developing a prediction model for a continuous outcome with up to {p} candidate predictor parameters and an anticipated adjusted R² of {r2} requires {n} participant{n||s}{recruited}{spp}, driven by {binding}: an expected shrinkage factor of at least {shrinkage}, an optimism in the apparent R² of at most {optimism}, and the residual standard deviation and the mean prediction (mean {mean}, SD {sd}) each estimated within a multiplicative margin of {sd_mmoe} and {intercept_mmoe} (Riley et al. 2019, Part I; Riley et al. 2020).
kernel--prediction-development-continuous--sentence = Le développement d’un modèle de prédiction d’un critère continu avec au plus { $p } paramètres prédicteurs candidats et un R² ajusté attendu de { $r2 } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $spp }, effectif déterminé par { $binding }{"\u202F"}: un facteur de rétrécissement attendu d’au moins { $shrinkage }, un optimisme du R² apparent d’au plus { $optimism }, et l’écart-type résiduel et la prédiction moyenne (moyenne { $mean }, écart-type { $sd }) estimés chacun à une marge multiplicative de { $sd_mmoe } et de { $intercept_mmoe } près (Riley et al. 2019, partie I{"\u202F"}; Riley et al. 2020).
