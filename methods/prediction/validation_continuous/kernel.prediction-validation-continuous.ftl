## kernel.prediction-validation-continuous: the external validation of a prediction model for a continuous outcome, sized to Archer et al.'s four criteria: its description, schema, refusals, derived rows and sentence.

# EN: Externally validating a prediction model — continuous outcome (Archer et al.)
kernel--prediction-validation-continuous--title = Validation externe d’un modèle de prédiction — critère continu (Archer et al.)

# EN: Sizes an external validation study of a prediction model for a continuous outcome to Archer et al.'s four criteria — the R², the calibration-in-the-large and the calibration slope each estimated to a target standard error, and the residual variances within 10% (235 participants, the floor) — and reports which one binds.
kernel--prediction-validation-continuous--summary = Calcule l’effectif d’une étude de validation externe d’un modèle de prédiction d’un critère continu selon les quatre critères d’Archer et al. — le R², le calibrage global (calibration-in-the-large) et la pente de calibrage estimés chacun à une erreur type visée, et les variances résiduelles à 10{"\u202F"}% près (235 participants, le minimum) — et indique le critère déterminant.

# EN: external validation | prediction model | calibration slope | calibration-in-the-large | R-squared | Archer | Riley | TRIPOD
kernel--prediction-validation-continuous--synonyms = validation externe | modèle de prédiction | pente de calibrage | calibrage global | R-deux | Archer | Riley | TRIPOD

# EN: Anticipated R² on validation
kernel--prediction-validation-continuous--param--r_squared--label = R² attendu en validation

# EN: The proportion of the outcome's variance the model's predictions will explain in the validation population — the adjusted R² of the development study is the starting point; Archer et al. also try 0.1 below it.
kernel--prediction-validation-continuous--param--r_squared--help = La part de la variance du critère que les prédictions du modèle expliqueront dans la population de validation — le R² ajusté de l’étude de développement sert de point de départ{"\u202F"}; Archer et al. essaient aussi une valeur inférieure de 0,1.

# EN: Anticipated SD of the outcome
kernel--prediction-validation-continuous--param--sd_outcome--label = Écart-type attendu du critère

# EN: The standard deviation of the observed outcome in the validation population; its square is Archer's var(Y).
kernel--prediction-validation-continuous--param--sd_outcome--help = L’écart-type du critère observé dans la population de validation{"\u202F"}; son carré est le var(Y) d’Archer.

# EN: Standard error to hold for R²
kernel--prediction-validation-continuous--param--r_squared_se_target--label = Erreur type visée pour le R²

# EN: 0.0255 targets a 95% interval about 0.1 wide.
kernel--prediction-validation-continuous--param--r_squared_se_target--help = 0,0255 vise un intervalle à 95{"\u202F"}% d’environ 0,1 de large.

# EN: Standard error to hold for the calibration-in-the-large
kernel--prediction-validation-continuous--param--citl_se_target--label = Erreur type visée pour le calibrage global

# EN: In the outcome's units; context-specific — 2.5 mmHg for blood pressure, 0.02 on the log scale of a body mass.
kernel--prediction-validation-continuous--param--citl_se_target--help = Dans l’unité du critère{"\u202F"}; dépend du contexte — 2,5 mmHg pour une pression artérielle, 0,02 sur l’échelle logarithmique d’une masse corporelle.

# EN: Standard error to hold for the calibration slope
kernel--prediction-validation-continuous--param--slope_se_target--label = Erreur type visée pour la pente de calibrage

# EN: 0.051 targets a 95% interval about 0.2 wide (0.9 to 1.1 at a slope of 1).
kernel--prediction-validation-continuous--param--slope_se_target--help = 0,051 vise un intervalle à 95{"\u202F"}% d’environ 0,2 de large (de 0,9 à 1,1 pour une pente de 1).

# EN: Anticipated calibration slope
kernel--prediction-validation-continuous--param--calibration_slope--label = Pente de calibrage attendue

# EN: 1 is good calibration and the conservative choice; a slope below 1 lowers the sample.
kernel--prediction-validation-continuous--param--calibration_slope--help = 1 correspond à un bon calibrage et au choix prudent{"\u202F"}; une pente inférieure à 1 réduit l’effectif.

# EN: R² of the calibration-in-the-large model (blank: the R² above)
kernel--prediction-validation-continuous--param--r_squared_citl--label = R² du modèle de calibrage global (vide{"\u202F"}: le R² ci-dessus)

# EN: Equal to the R² on validation when the calibration-in-the-large is zero; a lower value is the cautious choice.
kernel--prediction-validation-continuous--param--r_squared_citl--help = Égal au R² en validation lorsque le calibrage global est nul{"\u202F"}; une valeur plus faible est le choix prudent.

# EN: R² of the calibration model (blank: the R² above)
kernel--prediction-validation-continuous--param--r_squared_calibration--label = R² du modèle de calibrage (vide{"\u202F"}: le R² ci-dessus)

# EN: Equal to the R² on validation under good calibration.
kernel--prediction-validation-continuous--param--r_squared_calibration--help = Égal au R² en validation lorsque le calibrage est bon.

# EN: Residual variances' multiplicative margin of error
kernel--prediction-validation-continuous--param--variance_mmoe--label = Marge d’erreur multiplicative des variances résiduelles

# EN: How far the 95% interval for the calibration model's residual variance may reach, as a factor; 1.1 is within 10%, 235 participants.
kernel--prediction-validation-continuous--param--variance_mmoe--help = Jusqu’où peut s’étendre l’intervalle à 95{"\u202F"}% de la variance résiduelle du modèle de calibrage, exprimé en facteur{"\u202F"}; 1,1 signifie à 10{"\u202F"}% près, soit 235 participants.

# EN: Criteria index target
kernel--prediction-validation-continuous--param--half_width_target--label = Cible de l’indice des critères

# EN: The design is sized so that every criterion's shortfall is within this multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 halves every allowance, 2 doubles them. The index reported is the worst criterion's shortfall over its allowance at the size found.
kernel--prediction-validation-continuous--param--half_width_target--help = Le plan est dimensionné pour que l’écart de chaque critère reste dans ce multiple de sa tolérance{"\u202F"}: 1 respecte exactement les recommandations de Riley, 0,5 divise chaque tolérance par deux, 2 les double. L’indice indiqué est le rapport le plus défavorable d’un critère à sa tolérance à l’effectif trouvé.

# EN: Participants in the validation dataset
kernel--prediction-validation-continuous--axis--participants--label = Participants du jeu de données de validation

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-continuous--target--sample_size--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-continuous--target--power--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-continuous--target--detectable_effect--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: Assurance is not offered for these designs: Riley's criteria are met or missed at a size, with no power to average over a prior, and the assurance modifier is not admitted on this method.
kernel--prediction-validation-continuous--target--assurance--reason = L’assurance n’est pas proposée pour ces plans{"\u202F"}: les critères de Riley sont atteints ou non à un effectif donné, sans puissance à moyenner sur une loi a priori, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A development or validation sample is counted in participants; there is no calendar axis to solve.
kernel--prediction-validation-continuous--target--duration--reason = Un échantillon de développement ou de validation se compte en participants{"\u202F"}; il n’y a pas d’axe calendaire à résoudre.

# EN: validation sample for a prediction model
kernel--prediction-validation-continuous--note--what = échantillon de validation pour un modèle de prédiction

# EN: an R² must lie strictly between 0 and 1
kernel--prediction-validation-continuous--refusal--r_squared = un R² doit être strictement compris entre 0 et 1

# EN: must be positive
kernel--prediction-validation-continuous--refusal--positive = doit être positif

# EN: a multiplicative margin of error is above 1
kernel--prediction-validation-continuous--refusal--variance_mmoe = une marge d’erreur multiplicative est supérieure à 1

# EN: Standard error of R² at this size
kernel--prediction-validation-continuous--derived--r_squared_at_size = Erreur type du R² à cet effectif

# EN: Participants for a standard error of R² of {se}
kernel--prediction-validation-continuous--derived--n_r_squared = Participants pour une erreur type du R² de { $se }

# EN: Standard error of the calibration-in-the-large at this size
kernel--prediction-validation-continuous--derived--citl_at_size = Erreur type du calibrage global à cet effectif

# EN: Participants for a standard error of the calibration-in-the-large of {se}
kernel--prediction-validation-continuous--derived--n_citl = Participants pour une erreur type du calibrage global de { $se }

# EN: Standard error of the calibration slope at this size
kernel--prediction-validation-continuous--derived--slope_at_size = Erreur type de la pente de calibrage à cet effectif

# EN: Participants for a standard error of the calibration slope of {se}
kernel--prediction-validation-continuous--derived--n_slope = Participants pour une erreur type de la pente de calibrage de { $se }

# EN: Margin of error of the residual variance at this size (the MMOE less one)
kernel--prediction-validation-continuous--derived--variance_at_size = Marge d’erreur de la variance résiduelle à cet effectif (la marge multiplicative moins un)

# EN: Participants for the residual variances within {mmoe}
kernel--prediction-validation-continuous--derived--n_variance = Participants pour des variances résiduelles à un facteur { $mmoe } près

# EN:  ({r} recruited after dropout inflation)
kernel--prediction-validation-continuous--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the precision of R²
kernel--prediction-validation-continuous--clause--binding-r-squared = la précision du R²

# EN: the precision of the calibration-in-the-large
kernel--prediction-validation-continuous--clause--binding-citl = la précision du calibrage global

# EN: the precision of the calibration slope
kernel--prediction-validation-continuous--clause--binding-slope = la précision de la pente de calibrage

# EN: the precision of the residual variances
kernel--prediction-validation-continuous--clause--binding-variance = la précision des variances résiduelles

# EN: its criteria
kernel--prediction-validation-continuous--clause--binding-criteria = ses critères

# EN: Externally validating a prediction model for a continuous outcome with an anticipated R² of {r2} and an outcome SD of {sd} requires {n} participant{n||s}{recruited}, driven by {binding}: R² to a standard error of {r2_se}, the calibration-in-the-large to {citl_se}, the calibration slope (anticipated {slope}) to {slope_se}, and the residual variances within a multiplicative margin of {mmoe} (Archer et al. 2021).
kernel--prediction-validation-continuous--sentence = La validation externe d’un modèle de prédiction d’un critère continu, avec un R² attendu de { $r2 } et un écart-type du critère de { $sd }, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }, effectif déterminé par { $binding }{"\u202F"}: le R² à une erreur type de { $r2_se }, le calibrage global à { $citl_se }, la pente de calibrage (attendue à { $slope }) à { $slope_se }, et les variances résiduelles à une marge multiplicative de { $mmoe } près (Archer et al. 2021).
