## kernel.prediction-validation-binary: the external validation of a risk prediction model for a binary outcome, sized to Riley et al.'s criteria: its description, schema, refusals, warning, derived rows and sentence.

# EN: Externally validating a prediction model — binary outcome (Riley et al.)
kernel--prediction-validation-binary--title = Validation externe d’un modèle de prédiction — critère binaire (Riley et al.)

# EN: Sizes an external validation study of a risk prediction model to Riley et al.'s criteria — the O/E ratio, the calibration slope and the C-statistic each estimated to a target precision, and the net benefit at a risk threshold when one is given — from the outcome proportion, the anticipated C-statistic and the distribution of the model's linear predictor, and reports which one binds. pmvalsampsize's binary type, with the expectations integrated rather than simulated.
kernel--prediction-validation-binary--summary = Calcule l’effectif d’une étude de validation externe d’un modèle de prédiction du risque selon les critères de Riley et al. — le rapport O/E, la pente de calibrage et la statistique C estimés chacun à une précision visée, et le bénéfice net à un seuil de risque lorsqu’il est donné — à partir de la proportion d’événements, de la statistique C attendue et de la distribution du prédicteur linéaire du modèle, et indique le critère déterminant. Le type binaire de pmvalsampsize, les espérances étant intégrées plutôt que simulées.

# EN: external validation | prediction model | calibration slope | O/E | observed to expected | C-statistic | AUC | net benefit | decision curve | pmvalsampsize | Riley | TRIPOD
kernel--prediction-validation-binary--synonyms = validation externe | modèle de prédiction | pente de calibrage | O/E | observés sur attendus | statistique C | ASC | bénéfice net | courbe de décision | pmvalsampsize | Riley | TRIPOD

# EN: Anticipated outcome proportion (φ)
kernel--prediction-validation-binary--param--outcome_proportion--label = Proportion attendue d’événements (φ)

# EN: The proportion with the outcome in the validation population; it turns participants into events.
kernel--prediction-validation-binary--param--outcome_proportion--help = La proportion de sujets présentant l’événement dans la population de validation{"\u202F"}; elle convertit les participants en événements.

# EN: Anticipated C-statistic on validation
kernel--prediction-validation-binary--param--cstatistic--label = Statistique C attendue en validation

# EN: The model's discrimination in the validation population — the development value, or 0.05 below it to be safe; Riley et al. suggest trying both and keeping the larger sample.
kernel--prediction-validation-binary--param--cstatistic--help = La discrimination du modèle dans la population de validation — la valeur de développement, ou 0,05 de moins par prudence{"\u202F"}; Riley et al. conseillent d’essayer les deux et de retenir l’effectif le plus grand.

# EN: Distribution of the linear predictor
kernel--prediction-validation-binary--param--lp_distribution--label = Distribution du prédicteur linéaire

# EN: What is known of the model's linear predictor (its logit risk) in the validation population — a normal with a mean and SD from the development study, a beta distribution of the predicted risks read off a histogram, or the two normals with a common variance a C-statistic implies (Riley's equation 10, a strong assumption they show can double the sample).
kernel--prediction-validation-binary--param--lp_distribution--help = Ce que l’on sait du prédicteur linéaire du modèle (le logit du risque) dans la population de validation — une loi normale de moyenne et d’écart-type tirés de l’étude de développement, une loi bêta des risques prédits lue sur un histogramme, ou les deux lois normales de variance commune qu’implique une statistique C (équation 10 de Riley, hypothèse forte dont ils montrent qu’elle peut doubler l’effectif).

# EN: Normal, with a mean and SD
kernel--prediction-validation-binary--param--lp_distribution--option--normal--label = Normale, de moyenne et d’écart-type donnés

# EN: As reported for the development data.
kernel--prediction-validation-binary--param--lp_distribution--option--normal--help = Telle que rapportée pour les données de développement.

# EN: Beta distribution of the predicted risks
kernel--prediction-validation-binary--param--lp_distribution--option--beta_risk--label = Loi bêta des risques prédits

# EN: Its logit is the linear predictor.
kernel--prediction-validation-binary--param--lp_distribution--option--beta_risk--help = Son logit est le prédicteur linéaire.

# EN: From the C-statistic
kernel--prediction-validation-binary--param--lp_distribution--option--from_cstatistic--label = Déduite de la statistique C

# EN: Events N(μ + s², s²) and non-events N(μ, s²), s² = 2(Φ⁻¹(C))², the mean solved for the outcome proportion.
kernel--prediction-validation-binary--param--lp_distribution--option--from_cstatistic--help = Événements N(μ + s², s²) et non-événements N(μ, s²), s² = 2(Φ⁻¹(C))², la moyenne étant résolue pour la proportion d’événements.

# EN: Mean of the linear predictor
kernel--prediction-validation-binary--param--lp_mean--label = Moyenne du prédicteur linéaire

# EN: Under the normal description; check that the distribution's implied outcome proportion (a derived row) is the one anticipated.
kernel--prediction-validation-binary--param--lp_mean--help = Pour la description normale{"\u202F"}; vérifiez que la proportion d’événements qu’implique la distribution (une ligne dérivée) est bien celle attendue.

# EN: SD of the linear predictor
kernel--prediction-validation-binary--param--lp_sd--label = Écart-type du prédicteur linéaire

# EN: Under the normal description; a wider spread needs fewer participants.
kernel--prediction-validation-binary--param--lp_sd--help = Pour la description normale{"\u202F"}; une dispersion plus large demande moins de participants.

# EN: Beta shape α of the predicted risks
kernel--prediction-validation-binary--param--risk_alpha--label = Paramètre de forme α de la loi bêta des risques prédits

# EN: Under the beta description.
kernel--prediction-validation-binary--param--risk_alpha--help = Pour la description bêta.

# EN: Beta shape β of the predicted risks
kernel--prediction-validation-binary--param--risk_beta--label = Paramètre de forme β de la loi bêta des risques prédits

# EN: Under the beta description.
kernel--prediction-validation-binary--param--risk_beta--help = Pour la description bêta.

# EN: Interval width for O/E
kernel--prediction-validation-binary--param--oe_ci_width--label = Largeur de l’intervalle pour O/E

# EN: The full width of the 95% confidence interval targeted.
kernel--prediction-validation-binary--param--oe_ci_width--help = La largeur totale visée de l’intervalle de confiance à 95{"\u202F"}%.

# EN: Standard error of ln(O/E)
kernel--prediction-validation-binary--param--oe_se--label = Erreur type de ln(O/E)

# EN: The standard error targeted; the interval is ± 1.96 of it.
kernel--prediction-validation-binary--param--oe_se--help = L’erreur type visée{"\u202F"}; l’intervalle en vaut ± 1,96 fois.

# EN: Interval width for the calibration slope
kernel--prediction-validation-binary--param--slope_ci_width--label = Largeur de l’intervalle pour la pente de calibrage

# EN: The full width of the 95% confidence interval targeted.
kernel--prediction-validation-binary--param--slope_ci_width--help = La largeur totale visée de l’intervalle de confiance à 95{"\u202F"}%.

# EN: Standard error of the calibration slope
kernel--prediction-validation-binary--param--slope_se--label = Erreur type de la pente de calibrage

# EN: The standard error targeted; the interval is ± 1.96 of it.
kernel--prediction-validation-binary--param--slope_se--help = L’erreur type visée{"\u202F"}; l’intervalle en vaut ± 1,96 fois.

# EN: Interval width for the C-statistic
kernel--prediction-validation-binary--param--cstat_ci_width--label = Largeur de l’intervalle pour la statistique C

# EN: The full width of the 95% confidence interval targeted.
kernel--prediction-validation-binary--param--cstat_ci_width--help = La largeur totale visée de l’intervalle de confiance à 95{"\u202F"}%.

# EN: Standard error of the C-statistic
kernel--prediction-validation-binary--param--cstat_se--label = Erreur type de la statistique C

# EN: The standard error targeted; the interval is ± 1.96 of it.
kernel--prediction-validation-binary--param--cstat_se--help = L’erreur type visée{"\u202F"}; l’intervalle en vaut ± 1,96 fois.

# EN: Anticipated O/E ratio
kernel--prediction-validation-binary--param--oe_ratio--label = Rapport O/E attendu

# EN: Observed over expected outcome events; 1 is calibration-in-the-large. It enters only the conversion of an interval width to the standard error of ln(O/E).
kernel--prediction-validation-binary--param--oe_ratio--help = Événements observés sur événements attendus{"\u202F"}; 1 correspond au calibrage global. Il n’intervient que dans la conversion d’une largeur d’intervalle en erreur type de ln(O/E).

# EN: Anticipated calibration slope
kernel--prediction-validation-binary--param--calibration_slope--label = Pente de calibrage attendue

# EN: 1 is the conservative choice; below 1 (an overfitted model) lowers the sample, and the calibration intercept is then solved to keep the outcome proportion.
kernel--prediction-validation-binary--param--calibration_slope--help = 1 est le choix prudent{"\u202F"}; une pente inférieure à 1 (modèle surajusté) réduit l’effectif, et l’ordonnée à l’origine de calibrage est alors résolue pour conserver la proportion d’événements.

# EN: Risk threshold for net benefit (blank: not sized)
kernel--prediction-validation-binary--param--risk_threshold--label = Seuil de risque pour le bénéfice net (vide{"\u202F"}: non dimensionné)

# EN: The predicted risk above which the model would act; the net benefit there is sized to its own precision when given.
kernel--prediction-validation-binary--param--risk_threshold--help = Le risque prédit au-delà duquel le modèle conduirait à agir{"\u202F"}; lorsqu’il est donné, le bénéfice net à ce seuil est dimensionné à sa propre précision.

# EN: Sensitivity and specificity at the threshold
kernel--prediction-validation-binary--param--classification--label = Sensibilité et spécificité au seuil

# EN: Derived from the linear predictor's distribution — the model's classification of the outcomes its own risks generate — or entered.
kernel--prediction-validation-binary--param--classification--help = Déduites de la distribution du prédicteur linéaire — le classement par le modèle des événements que ses propres risques engendrent — ou saisies.

# EN: From the linear predictor
kernel--prediction-validation-binary--param--classification--option--from_linear_predictor--label = Déduites du prédicteur linéaire

# EN: As Riley's §4.4 derives them.
kernel--prediction-validation-binary--param--classification--option--from_linear_predictor--help = Comme les obtient le §4.4 de Riley.

# EN: Entered
kernel--prediction-validation-binary--param--classification--option--entered--label = Saisies

# EN: From a published classification table.
kernel--prediction-validation-binary--param--classification--option--entered--help = D’après un tableau de classement publié.

# EN: Sensitivity at the threshold
kernel--prediction-validation-binary--param--sensitivity--label = Sensibilité au seuil

# EN: When entered.
kernel--prediction-validation-binary--param--sensitivity--help = Lorsqu’elle est saisie.

# EN: Specificity at the threshold
kernel--prediction-validation-binary--param--specificity--label = Spécificité au seuil

# EN: When entered.
kernel--prediction-validation-binary--param--specificity--help = Lorsqu’elle est saisie.

# EN: Standard error to hold for the standardised net benefit
kernel--prediction-validation-binary--param--nb_se_target--label = Erreur type visée pour le bénéfice net standardisé

# EN: 0.051 targets a 95% interval about 0.2 wide, Marsh et al.'s choice.
kernel--prediction-validation-binary--param--nb_se_target--help = 0,051 vise un intervalle à 95{"\u202F"}% d’environ 0,2 de large, le choix de Marsh et al.

# EN: Criteria index target
kernel--prediction-validation-binary--param--half_width_target--label = Cible de l’indice des critères

# EN: The design is sized so that every criterion's shortfall is within this multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 halves every allowance, 2 doubles them. The index reported is the worst criterion's shortfall over its allowance at the size found.
kernel--prediction-validation-binary--param--half_width_target--help = Le plan est dimensionné pour que l’écart de chaque critère reste dans ce multiple de sa tolérance{"\u202F"}: 1 respecte exactement les recommandations de Riley, 0,5 divise chaque tolérance par deux, 2 les double. L’indice indiqué est le rapport le plus défavorable d’un critère à sa tolérance à l’effectif trouvé.

# EN: Precision for O/E
kernel--prediction-validation-binary--group--oe_precision--label = Précision pour O/E

# EN: A 95% interval width of 0.2 on the O/E scale (0.9 to 1.1 at 1) is Riley's starting point; wider where the outcome is rare.
kernel--prediction-validation-binary--group--oe_precision--help = Une largeur d’intervalle à 95{"\u202F"}% de 0,2 sur l’échelle de O/E (de 0,9 à 1,1 autour de 1) est le point de départ de Riley{"\u202F"}; plus large lorsque l’événement est rare.

# EN: Interval width
kernel--prediction-validation-binary--group--oe_precision--variant--oe_ci_width--label = Largeur d’intervalle

# EN: What Riley et al. state first.
kernel--prediction-validation-binary--group--oe_precision--variant--oe_ci_width--help = Ce que Riley et al. énoncent d’abord.

# EN: Standard error
kernel--prediction-validation-binary--group--oe_precision--variant--oe_se--label = Erreur type

# EN: What their formulas take.
kernel--prediction-validation-binary--group--oe_precision--variant--oe_se--help = Ce que prennent leurs formules.

# EN: Precision for the calibration slope
kernel--prediction-validation-binary--group--slope_precision--label = Précision pour la pente de calibrage

# EN: A 95% interval width of 0.2 (0.9 to 1.1 at a slope of 1) is Riley's recommendation.
kernel--prediction-validation-binary--group--slope_precision--help = Une largeur d’intervalle à 95{"\u202F"}% de 0,2 (de 0,9 à 1,1 pour une pente de 1) est la recommandation de Riley.

# EN: Interval width
kernel--prediction-validation-binary--group--slope_precision--variant--slope_ci_width--label = Largeur d’intervalle

# EN: What Riley et al. state first.
kernel--prediction-validation-binary--group--slope_precision--variant--slope_ci_width--help = Ce que Riley et al. énoncent d’abord.

# EN: Standard error
kernel--prediction-validation-binary--group--slope_precision--variant--slope_se--label = Erreur type

# EN: What their formulas take.
kernel--prediction-validation-binary--group--slope_precision--variant--slope_se--help = Ce que prennent leurs formules.

# EN: Precision for the C-statistic
kernel--prediction-validation-binary--group--cstat_precision--label = Précision pour la statistique C

# EN: A 95% interval width of 0.1 is Riley's recommendation.
kernel--prediction-validation-binary--group--cstat_precision--help = Une largeur d’intervalle à 95{"\u202F"}% de 0,1 est la recommandation de Riley.

# EN: Interval width
kernel--prediction-validation-binary--group--cstat_precision--variant--cstat_ci_width--label = Largeur d’intervalle

# EN: What Riley et al. state first.
kernel--prediction-validation-binary--group--cstat_precision--variant--cstat_ci_width--help = Ce que Riley et al. énoncent d’abord.

# EN: Standard error
kernel--prediction-validation-binary--group--cstat_precision--variant--cstat_se--label = Erreur type

# EN: What their formulas take.
kernel--prediction-validation-binary--group--cstat_precision--variant--cstat_se--help = Ce que prennent leurs formules.

# EN: Participants in the validation dataset
kernel--prediction-validation-binary--axis--participants--label = Participants du jeu de données de validation

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-binary--target--sample_size--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-binary--target--power--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: A validation sample for a prediction model has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that fall with the sample size, and the Precision target is where they live.
kernel--prediction-validation-binary--target--detectable_effect--reason = Un échantillon de validation pour un modèle de prédiction n’a pas d’hypothèse nulle à rejeter{"\u202F"}: les critères de Riley sont des précisions et des rétrécissements qui diminuent avec l’effectif, et leur place est la cible de précision.

# EN: Assurance is not offered for these designs: Riley's criteria are met or missed at a size, with no power to average over a prior, and the assurance modifier is not admitted on this method.
kernel--prediction-validation-binary--target--assurance--reason = L’assurance n’est pas proposée pour ces plans{"\u202F"}: les critères de Riley sont atteints ou non à un effectif donné, sans puissance à moyenner sur une loi a priori, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A development or validation sample is counted in participants; there is no calendar axis to solve.
kernel--prediction-validation-binary--target--duration--reason = Un échantillon de développement ou de validation se compte en participants{"\u202F"}; il n’y a pas d’axe calendaire à résoudre.

# EN: validation sample for a prediction model
kernel--prediction-validation-binary--note--what = échantillon de validation pour un modèle de prédiction

# EN: must be positive
kernel--prediction-validation-binary--refusal--positive = doit être positif

# EN: must lie strictly between 0 and 1
kernel--prediction-validation-binary--refusal--unit = doit être strictement compris entre 0 et 1

# EN: the C-statistic must lie strictly between 0.5 and 1
kernel--prediction-validation-binary--refusal--cstatistic = la statistique C doit être strictement comprise entre 0,5 et 1

# EN: `{other}` is not one of the linear predictor's descriptions
kernel--prediction-validation-binary--refusal--lp_distribution = «{"\u202F"}{ $other }{"\u202F"}» n’est pas l’une des descriptions du prédicteur linéaire

# EN: `{other}` is not one of the classification's sources
kernel--prediction-validation-binary--refusal--classification = «{"\u202F"}{ $other }{"\u202F"}» n’est pas l’une des sources du classement

# EN: no calibration intercept between −40 and 40 keeps the outcome proportion at {phi} under a slope of {slope}: the nearest gives {reached}
kernel--prediction-validation-binary--refusal--intercept_unreached = aucune ordonnée à l’origine de calibrage entre −40 et 40 ne maintient la proportion d’événements à { $phi } sous une pente de { $slope }{"\u202F"}: la plus proche donne { $reached }

# EN: no mean of the non-events' linear predictor between −40 and 40 gives the two normals this C-statistic implies an outcome proportion of {phi}: the nearest gives {reached}
kernel--prediction-validation-binary--refusal--mixture_unreached = aucune moyenne du prédicteur linéaire des non-événements entre −40 et 40 ne donne aux deux lois normales qu’implique cette statistique C une proportion d’événements de { $phi }{"\u202F"}: la plus proche donne { $reached }

# EN: Standard error of ln(O/E) at this size
kernel--prediction-validation-binary--derived--oe_at_size = Erreur type de ln(O/E) à cet effectif

# EN: Participants for a standard error of ln(O/E) of {se}
kernel--prediction-validation-binary--derived--n_oe = Participants pour une erreur type de ln(O/E) de { $se }

# EN: Standard error of the calibration slope at this size
kernel--prediction-validation-binary--derived--slope_at_size = Erreur type de la pente de calibrage à cet effectif

# EN: Participants for a standard error of the calibration slope of {se}
kernel--prediction-validation-binary--derived--n_slope = Participants pour une erreur type de la pente de calibrage de { $se }

# EN: Standard error of the C-statistic at this size
kernel--prediction-validation-binary--derived--cstat_at_size = Erreur type de la statistique C à cet effectif

# EN: Participants for a standard error of the C-statistic of {se}
kernel--prediction-validation-binary--derived--n_cstat = Participants pour une erreur type de la statistique C de { $se }

# EN: Standard error of the standardised net benefit at this size
kernel--prediction-validation-binary--derived--net_benefit_at_size = Erreur type du bénéfice net standardisé à cet effectif

# EN: Participants for a standard error of the standardised net benefit of {se}
kernel--prediction-validation-binary--derived--n_net_benefit = Participants pour une erreur type du bénéfice net standardisé de { $se }

# EN: Fisher information of the calibration intercept, per participant (I_α)
kernel--prediction-validation-binary--derived--information_alpha = Information de Fisher de l’ordonnée à l’origine de calibrage, par participant (I_α)

# EN: Cross term of the calibration model's information (I_αβ)
kernel--prediction-validation-binary--derived--information_alpha_beta = Terme croisé de l’information du modèle de calibrage (I_αβ)

# EN: Fisher information of the calibration slope, per participant (I_β)
kernel--prediction-validation-binary--derived--information_beta = Information de Fisher de la pente de calibrage, par participant (I_β)

# EN: Outcome proportion the linear predictor's distribution implies
kernel--prediction-validation-binary--derived--implied_outcome_proportion = Proportion d’événements qu’implique la distribution du prédicteur linéaire

# EN: Calibration intercept solved for the outcome proportion
kernel--prediction-validation-binary--derived--calibration_intercept = Ordonnée à l’origine de calibrage résolue pour la proportion d’événements

# EN: Mean of the non-events' linear predictor implied by the C-statistic
kernel--prediction-validation-binary--derived--lp_mixture_mean = Moyenne du prédicteur linéaire des non-événements qu’implique la statistique C

# EN: Common variance of the linear predictor implied by the C-statistic
kernel--prediction-validation-binary--derived--lp_mixture_variance = Variance commune du prédicteur linéaire qu’implique la statistique C

# EN: Sensitivity at the risk threshold
kernel--prediction-validation-binary--derived--sensitivity = Sensibilité au seuil de risque

# EN: Specificity at the risk threshold
kernel--prediction-validation-binary--derived--specificity = Spécificité au seuil de risque

# EN: Anticipated net benefit at the threshold
kernel--prediction-validation-binary--derived--net_benefit = Bénéfice net attendu au seuil

# EN: Anticipated standardised net benefit (over the outcome proportion)
kernel--prediction-validation-binary--derived--standardised_net_benefit = Bénéfice net standardisé attendu (rapporté à la proportion d’événements)

# EN: Outcome events expected
kernel--prediction-validation-binary--derived--expected_events = Événements attendus

# EN: The linear predictor's distribution implies an outcome proportion of {implied} under a well-calibrated model, against the {phi} entered; Riley et al. ask for the two to agree, and the calibration slope's sample depends on it.
kernel--prediction-validation-binary--warning--linear_predictor_proportion = La distribution du prédicteur linéaire implique une proportion d’événements de { $implied } pour un modèle bien calibré, contre { $phi } saisie{"\u202F"}; Riley et al. demandent que les deux concordent, et l’effectif de la pente de calibrage en dépend.

# EN:  ({r} recruited after dropout inflation)
kernel--prediction-validation-binary--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} outcome event{events||s}
kernel--prediction-validation-binary--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    }

# EN: the two normals the C-statistic implies
kernel--prediction-validation-binary--clause--lp-cstatistic = les deux lois normales qu’implique la statistique C

# EN: a beta distribution of the predicted risks
kernel--prediction-validation-binary--clause--lp-beta = une loi bêta des risques prédits

# EN: a normal linear predictor with mean {mean} and SD {sd}
kernel--prediction-validation-binary--clause--lp-normal = un prédicteur linéaire normal de moyenne { $mean } et d’écart-type { $sd }

# EN: the precision of the O/E ratio
kernel--prediction-validation-binary--clause--binding-oe = la précision du rapport O/E

# EN: the precision of the calibration slope
kernel--prediction-validation-binary--clause--binding-slope = la précision de la pente de calibrage

# EN: the precision of the C-statistic
kernel--prediction-validation-binary--clause--binding-cstat = la précision de la statistique C

# EN: the precision of the net benefit
kernel--prediction-validation-binary--clause--binding-net-benefit = la précision du bénéfice net

# EN: its criteria
kernel--prediction-validation-binary--clause--binding-criteria = ses critères

# EN:  and the standardised net benefit at a risk threshold of {threshold} to a standard error of {se}
kernel--prediction-validation-binary--clause--net-benefit = {" "}et le bénéfice net standardisé à un seuil de risque de { $threshold } à une erreur type de { $se }

# EN: Externally validating a risk prediction model in a population with an outcome proportion of {phi} and an anticipated C-statistic of {cstat}, under {lp}, requires {n} participant{n||s}{recruited}{events}, driven by {binding}: ln(O/E) to a standard error of {oe_se}, the calibration slope (anticipated {slope}) to {slope_se}, the C-statistic to {cstat_se}{nb} (Riley et al. 2021).
kernel--prediction-validation-binary--sentence = La validation externe d’un modèle de prédiction du risque dans une population où la proportion d’événements est de { $phi } et la statistique C attendue de { $cstat }, sous { $lp }, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $events }, effectif déterminé par { $binding }{"\u202F"}: ln(O/E) à une erreur type de { $oe_se }, la pente de calibrage (attendue à { $slope }) à { $slope_se }, la statistique C à { $cstat_se }{ $nb } (Riley et al. 2021).
