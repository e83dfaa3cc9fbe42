## kernel.survival-cure-logrank: the log-rank test under a mixture cure model: its description, schema, refusals, derived rows, clauses and sentence.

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

# EN: Log-rank test under a cure model (Vazu, Vodir & Lu)
kernel--survival-cure-logrank--title = Test du log-rank sous un modèle de guérison (Vazu, Vodir et Lu)

# EN: Sizes a two-arm time-to-event trial in which a fraction of each arm is cured — long-term survivors who never have the event — for the log-rank test under the proportional hazards cure model: the treatment may raise the cured fraction, lower the hazard of those not cured, or both. Uniform, increasing or decreasing entry over the accrual period and a follow-up period; a formula route and a simulated one.
kernel--survival-cure-logrank--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement dans lequel une fraction de chaque bras est guérie — des survivants à long terme qui ne présenteront jamais l’événement — pour le test du log-rank sous le modèle de guérison à risques proportionnels{"\u202F"}: le traitement peut augmenter la fraction guérie, diminuer le risque instantané des non-guéris, ou les deux. Inclusion uniforme, croissante ou décroissante sur la période d’inclusion, puis une période de suivi{"\u202F"}; une voie par formule et une voie simulée.

# EN: cure model | mixture cure | cure fraction | cure rate | long-term survivors | plateau | Vazu Vodir Lu | PH cure model | non-proportional hazards
kernel--survival-cure-logrank--synonyms = modèle de guérison | mélange avec guérison | fraction guérie | taux de guérison | survivants à long terme | plateau | Vazu Vodir Lu | modèle de guérison à risques proportionnels | risques non proportionnels

# EN: Control latency hazard (λ₀)
kernel--survival-cure-logrank--param--hazard_control--label = Risque instantané de latence du bras contrôle (λ₀)

# EN: The hazard of those not cured in the control arm — the scale in e^(−λ t^κ), the rate itself when κ = 1. Their example: a mean survival of two years for the uncured, λ₀ = 0.5.
kernel--survival-cure-logrank--param--hazard_control--help = Le risque instantané des non-guéris du bras contrôle — le paramètre d’échelle de e^(−λ t^κ), le taux lui-même lorsque κ = 1. L’exemple des auteurs{"\u202F"}: une survie moyenne de deux ans chez les non-guéris, λ₀ = 0,5.

# EN: Control median survival time of the uncured
kernel--survival-cure-logrank--param--median_control--label = Survie médiane des non-guéris du bras contrôle

# EN: λ₀ = ln 2 / M₀^κ.
kernel--survival-cure-logrank--param--median_control--help = λ₀ = ln 2 / M₀^κ.

# EN: Weibull shape (κ) of the latency survival
kernel--survival-cure-logrank--param--weibull_shape--label = Paramètre de forme de Weibull (κ) de la survie de latence

# EN: The shape of the survival of those not cured, e^(−λ t^κ): 1 is the exponential of Vazu, Vodir & Lu's examples.
kernel--survival-cure-logrank--param--weibull_shape--help = La forme de la survie des non-guéris, e^(−λ t^κ){"\u202F"}: la valeur 1 donne la loi exponentielle des exemples de Vazu, Vodir et Lu.

# EN: Control cured fraction (π₀)
kernel--survival-cure-logrank--param--cure_rate_control--label = Fraction guérie du bras contrôle (π₀)

# EN: The long-term survivors' share of the control arm; zero in both arms is the standard proportional hazards model.
kernel--survival-cure-logrank--param--cure_rate_control--help = La part de survivants à long terme dans le bras contrôle{"\u202F"}; zéro dans les deux bras redonne le modèle classique à risques proportionnels.

# EN: Treatment cured fraction (π₁)
kernel--survival-cure-logrank--param--cure_rate_treatment--label = Fraction guérie du bras traité (π₁)

# EN: The cured share the treatment is expected to reach; the model's log odds ratio γ₀ = logit π₁ − logit π₀ follows. Equal to the control's when only the latency survival improves.
kernel--survival-cure-logrank--param--cure_rate_treatment--help = La part de guéris que le traitement devrait atteindre{"\u202F"}; le logarithme du rapport des cotes du modèle, γ₀ = logit π₁ − logit π₀, s’en déduit. Égale à celle du bras contrôle lorsque seule la survie de latence s’améliore.

# EN: Latency hazard ratio to detect (λ₁ / λ₀)
kernel--survival-cure-logrank--param--hazard_ratio--label = Rapport des risques de latence à détecter (λ₁ / λ₀)

# EN: The treatment's hazard over the control's among those not cured; below 1 favours the treatment; 1 when only the cured fraction differs.
kernel--survival-cure-logrank--param--hazard_ratio--help = Le risque instantané du bras traité rapporté à celui du bras contrôle chez les non-guéris{"\u202F"}; une valeur inférieure à 1 favorise le traitement{"\u202F"}; 1 lorsque seule la fraction guérie diffère.

# EN: Log hazard reduction of the latency, −ln HR = −β₀
kernel--survival-cure-logrank--param--log_hazard_reduction--label = Réduction logarithmique du risque de latence, −ln HR = −β₀

# EN: Positive favours the treatment.
kernel--survival-cure-logrank--param--log_hazard_reduction--help = Une valeur positive favorise le traitement.

# EN: Accrual period (τ_a)
kernel--survival-cure-logrank--param--accrual_duration--label = Période d’inclusion (τ_a)

# EN: Participants enter over it, at the shape below; the same time unit as the hazards. Zero puts everyone in at once.
kernel--survival-cure-logrank--param--accrual_duration--help = Les participants sont inclus pendant celle-ci, selon le profil ci-dessous{"\u202F"}; la même unité de temps que les risques. Zéro les inclut tous d’un coup.

# EN: Entry over the accrual period
kernel--survival-cure-logrank--param--accrual_shape--label = Profil d’inclusion sur la période

# EN: Vazu, Vodir & Lu's three patterns (their Table I): uniform, increasing (entry density rising linearly, 2t/τ_a²) as a trial gains momentum, or decreasing (2(τ_a − t)/τ_a²) as a rare population is used up.
kernel--survival-cure-logrank--param--accrual_shape--help = Les trois profils de Vazu, Vodir et Lu (leur tableau I){"\u202F"}: uniforme, croissant (densité d’inclusion linéairement croissante, 2t/τ_a²) lorsque l’essai prend de l’élan, ou décroissant (2(τ_a − t)/τ_a²) lorsqu’une population rare s’épuise.

# EN: Uniform
kernel--survival-cure-logrank--param--accrual_shape--option--uniform--label = Uniforme

# EN: A constant entry rate.
kernel--survival-cure-logrank--param--accrual_shape--option--uniform--help = Un rythme d’inclusion constant.

# EN: Increasing
kernel--survival-cure-logrank--param--accrual_shape--option--increasing--label = Croissant

# EN: Entry picking up over the period.
kernel--survival-cure-logrank--param--accrual_shape--option--increasing--help = Des inclusions qui s’accélèrent au cours de la période.

# EN: Decreasing
kernel--survival-cure-logrank--param--accrual_shape--option--decreasing--label = Décroissant

# EN: Entry tailing off over the period.
kernel--survival-cure-logrank--param--accrual_shape--option--decreasing--help = Des inclusions qui se raréfient au cours de la période.

# EN: Route
kernel--survival-cure-logrank--param--route--label = Voie de calcul

# EN: Vazu, Vodir & Lu's formula, or the same mixture-cure trial drawn and analysed by the log-rank test as many times as the replication budget allows, with the power's Monte Carlo standard error beside it. The simulation solves for the sample size and the power only, and draws exponential latency times.
kernel--survival-cure-logrank--param--route--help = La formule de Vazu, Vodir et Lu, ou le même essai sous modèle de mélange avec guérison tiré et analysé par le test du log-rank autant de fois que le budget de répétitions le permet, avec l’erreur type de Monte-Carlo de la puissance à côté. La simulation ne résout que l’effectif et la puissance, et tire des temps de latence exponentiels.

# EN: Formula (Vazu, Vodir & Lu 2012)
kernel--survival-cure-logrank--param--route--option--formula--label = Formule (Vazu, Vodir et Lu 2012)

# EN: The integrals; every target.
kernel--survival-cure-logrank--param--route--option--formula--help = Les intégrales{"\u202F"}; toutes les cibles.

# EN: Simulation of the log-rank test
kernel--survival-cure-logrank--param--route--option--simulation--label = Simulation du test du log-rank

# EN: The trial drawn and tested; the replication budget and the seed are set in the calculation's simulation settings.
kernel--survival-cure-logrank--param--route--option--simulation--help = L’essai tiré et testé{"\u202F"}; le budget de répétitions et la graine se règlent dans les paramètres de simulation du calcul.

# EN: Sidedness of the equality test
kernel--survival-cure-logrank--param--tails--label = Latéralité du test d’égalité

# EN: Vazu, Vodir & Lu test two-sided; the one-sided form spends alpha on the anticipated tail.
kernel--survival-cure-logrank--param--tails--help = Vazu, Vodir et Lu utilisent un test bilatéral{"\u202F"}; la forme unilatérale place l’alpha dans la queue attendue.

# EN: Two-sided
kernel--survival-cure-logrank--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-cure-logrank--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-cure-logrank--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-cure-logrank--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Control latency survival
kernel--survival-cure-logrank--group--baseline--label = Survie de latence du bras contrôle

# EN: The survival of those who are not cured, in the control arm.
kernel--survival-cure-logrank--group--baseline--help = La survie des non-guéris du bras contrôle.

# EN: Hazard (Weibull scale)
kernel--survival-cure-logrank--group--baseline--variant--hazard--label = Risque instantané (échelle de Weibull)

# EN: λ₀ directly.
kernel--survival-cure-logrank--group--baseline--variant--hazard--help = λ₀ directement.

# EN: Median survival
kernel--survival-cure-logrank--group--baseline--variant--median--label = Survie médiane

# EN: ln 2 / M₀^κ.
kernel--survival-cure-logrank--group--baseline--variant--median--help = ln 2 / M₀^κ.

# EN: Effect on the latency survival
kernel--survival-cure-logrank--group--effect--label = Effet sur la survie de latence

# EN: The treatment's effect on those not cured, as a hazard ratio or its log reduction; the effect on the cured fraction is the two fractions above.
kernel--survival-cure-logrank--group--effect--help = L’effet du traitement chez les non-guéris, sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; l’effet sur la fraction guérie est donné par les deux fractions ci-dessus.

# EN: Hazard ratio
kernel--survival-cure-logrank--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-cure-logrank--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-cure-logrank--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-cure-logrank--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants (both arms)
kernel--survival-cure-logrank--axis--participants_total--label = Participants (deux bras réunis)

# EN: Follow-up after accrual (τ_f)
kernel--survival-cure-logrank--axis--follow_up_duration--label = Suivi après l’inclusion (τ_f)

# EN: How long the last participant in is followed; the study closes at τ_a + τ_f. Any time unit, the same as the hazards; nothing is converted. Follow-up buys events among the uncured only — see the power ceiling on the assumptions table.
kernel--survival-cure-logrank--axis--follow_up_duration--help = La durée de suivi du dernier participant inclus{"\u202F"}; l’étude se termine à τ_a + τ_f. N’importe quelle unité de temps, la même que pour les risques{"\u202F"}; rien n’est converti. Le suivi n’apporte des événements que chez les non-guéris — voir le plafond de puissance dans le tableau des hypothèses.

# EN: The log-rank test under the cure model is sized to a power; the source gives it no interval to size to.
kernel--survival-cure-logrank--target--precision--reason = Le test du log-rank sous le modèle de guérison se dimensionne sur une puissance{"\u202F"}; la source ne lui associe aucun intervalle sur lequel dimensionner.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-cure-logrank--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: a two-arm trial needs at least two participants
kernel--survival-cure-logrank--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the follow-up cannot be negative
kernel--survival-cure-logrank--refusal--follow_up_duration--negative = le suivi ne peut pas être négatif

# EN: the study needs some length: accrual plus follow-up must be positive
kernel--survival-cure-logrank--refusal--follow_up_duration--length = l’étude doit avoir une durée{"\u202F"}: inclusion et suivi réunis doivent être strictement positifs

# EN: the simulated route runs the log-rank test, which has no margin form
kernel--survival-cure-logrank--refusal--route--margin = la voie simulée applique le test du log-rank, qui n’a pas de forme avec marge

# EN: Log odds ratio of cure (γ₀), treatment against control
kernel--survival-cure-logrank--derived--cure_log_odds_ratio = Logarithme du rapport des cotes de guérison (γ₀), bras traité contre bras contrôle

# EN: Probability that a control participant's event is observed by the end of the study
kernel--survival-cure-logrank--derived--event_probability_control = Probabilité d’observer l’événement d’un participant du bras contrôle avant la fin de l’étude

# EN: Participants in the control arm
kernel--survival-cure-logrank--derived--participants_control = Participants du bras contrôle

# EN: Participants in the treatment arm
kernel--survival-cure-logrank--derived--participants_treatment = Participants du bras traité

# EN: Power these participants reach as the follow-up grows without limit
kernel--survival-cure-logrank--derived--power_ceiling = Puissance que ces participants atteignent lorsque le suivi s’allonge sans limite

# EN:  ({r} recruited after dropout inflation)
kernel--survival-cure-logrank--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--survival-cure-logrank--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-cure-logrank--clause--one_sided = unilatéral

# EN: by simulation of the test, 
kernel--survival-cure-logrank--clause--route_simulation = par simulation du test,{" "}

# EN: uniform entry
kernel--survival-cure-logrank--clause--entry_uniform = une inclusion uniforme

# EN: increasing entry
kernel--survival-cure-logrank--clause--entry_increasing = une inclusion croissante

# EN: decreasing entry
kernel--survival-cure-logrank--clause--entry_decreasing = une inclusion décroissante

# EN: , allocated {ratio}:1 to treatment
kernel--survival-cure-logrank--clause--allocation = , avec une répartition { $ratio }:1 en faveur du traitement

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the log-rank test under the proportional hazards cure model to detect a cured fraction of {cure_treatment} against the control's {cure_control} together with a latency hazard ratio of {hr} with {power}% power at a {sided} significance level of {alpha}, {route}with {entry} over an accrual period of {accrual} and {follow_up} of further follow-up{allocation}, the control's uncured surviving with hazard {hazard} (Vazu, Vodir & Lu 2012).
kernel--survival-cure-logrank--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } pour que le test du log-rank sous le modèle de guérison à risques proportionnels détecte une fraction guérie de { $cure_treatment } contre { $cure_control } dans le bras contrôle, conjointement à un rapport des risques de latence de { $hr }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $route }avec { $entry } sur une période d’inclusion de { $accrual } et { $follow_up } de suivi supplémentaire{ $allocation }, les non-guéris du bras contrôle survivant avec un risque instantané de { $hazard } (Vazu, Vodir et Lu 2012).
