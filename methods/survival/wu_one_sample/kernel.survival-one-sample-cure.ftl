## kernel.survival-one-sample-cure: Wu's one-sample test under a Weibull mixture-cure model: its description, schema and clauses.

# EN: One-sample cure-model test (Wu)
kernel--survival-one-sample-cure--title = Test à un échantillon sous modèle de guérison (Wu)

# EN: Sizes a single-arm phase II survival trial against a historical control when a fraction of patients are cured: a Weibull mixture-cure model with a known shape, the new treatment improving the cured fraction, the short-term hazard, or both, tested by Wu's one-sample test of observed against expected events with uniform accrual and a follow-up period.
kernel--survival-one-sample-cure--summary = Dimensionne un essai de survie de phase II à un seul bras comparé à un témoin historique lorsqu’une fraction des patients est guérie{"\u202F"}: un modèle de mélange avec guérison à latence de Weibull de forme connue, le nouveau traitement améliorant la fraction guérie, le risque à court terme ou les deux, évalué par le test à un échantillon de Wu des événements observés contre les événements attendus, avec des inclusions uniformes et une période de suivi.

# EN: cure model | mixture cure | cure rate | cured fraction | long-term survivors | single-arm survival | phase II survival | historical control | Wu
kernel--survival-one-sample-cure--synonyms = modèle de guérison | mélange avec guérison | taux de guérison | fraction guérie | survivants à long terme | survie à un seul bras | survie en phase II | témoin historique | Wu

# EN: Weibull shape (κ)
kernel--survival-one-sample-cure--param--weibull_shape--label = Paramètre de forme de Weibull (κ)

# EN: The shape of the latency survival e^(−λ t^κ), taken known from the historical data: 1 is the exponential, above 1 a rising hazard, below 1 a falling one.
kernel--survival-one-sample-cure--param--weibull_shape--help = La forme de la survie de latence e^(−λ t^κ), tenue pour connue d’après les données historiques{"\u202F"}: 1 correspond à l’exponentielle, au-dessus de 1 à un risque croissant, en dessous à un risque décroissant.

# EN: Historical control cured fraction (π₀)
kernel--survival-one-sample-cure--param--cure_rate_control--label = Fraction guérie du témoin historique (π₀)

# EN: The long-term survivors' share under the historical treatment; zero is the Weibull method's model.
kernel--survival-one-sample-cure--param--cure_rate_control--help = La part des survivants à long terme sous le traitement historique{"\u202F"}; zéro correspond au modèle de la méthode de Weibull.

# EN: Treatment cured fraction (π₁)
kernel--survival-one-sample-cure--param--cure_rate_treatment--label = Fraction guérie sous traitement (π₁)

# EN: The cured share the new treatment is expected to reach; equal to the control's when only the short-term survival improves.
kernel--survival-one-sample-cure--param--cure_rate_treatment--help = La part de guéris que le nouveau traitement devrait atteindre{"\u202F"}; égale à celle du témoin lorsque seule la survie à court terme s’améliore.

# EN: Control Weibull scale (λ₀)
kernel--survival-one-sample-cure--param--hazard_control--label = Paramètre d’échelle de Weibull du témoin (λ₀)

# EN: The historical control's scale in S(t) = e^(−λ t^κ); the hazard rate itself when κ = 1.
kernel--survival-one-sample-cure--param--hazard_control--help = L’échelle du témoin historique dans S(t) = e^(−λ t^κ){"\u202F"}; le risque instantané lui-même lorsque κ = 1.

# EN: Control median survival time (of the uncured)
kernel--survival-one-sample-cure--param--median_control--label = Survie médiane du témoin (des non-guéris)

# EN: λ₀ = ln 2 / M₀^κ; the latency distribution's median, not the whole population's when some are cured.
kernel--survival-one-sample-cure--param--median_control--help = λ₀ = ln 2 / M₀^κ{"\u202F"}; la médiane de la loi de latence, et non celle de toute la population lorsque certains patients sont guéris.

# EN: Control proportion surviving at time t₀ (of the uncured)
kernel--survival-one-sample-cure--param--survival_control--label = Proportion de survivants au temps t₀ chez le témoin (des non-guéris)

# EN: λ₀ = −ln S₀ / t₀^κ.
kernel--survival-one-sample-cure--param--survival_control--help = λ₀ = −ln S₀ / t₀^κ.

# EN: Time t₀ at which the proportions surviving are stated
kernel--survival-one-sample-cure--param--survival_time--label = Temps t₀ auquel les proportions de survivants sont données

# EN: Same unit as the accrual and follow-up.
kernel--survival-one-sample-cure--param--survival_time--help = Même unité que l’inclusion et le suivi.

# EN: Hazard ratio to detect (λ₁ / λ₀)
kernel--survival-one-sample-cure--param--hazard_ratio--label = Rapport des risques à détecter (λ₁ / λ₀)

# EN: The new treatment's latency hazard over the historical control's; below 1 favours the treatment. The proportional-hazards Weibull keeps the shape.
kernel--survival-one-sample-cure--param--hazard_ratio--help = Le risque de latence du nouveau traitement rapporté à celui du témoin historique{"\u202F"}; une valeur inférieure à 1 favorise le traitement. Le modèle de Weibull à risques proportionnels conserve la forme.

# EN: Log hazard reduction, −ln HR
kernel--survival-one-sample-cure--param--log_hazard_reduction--label = Réduction logarithmique du risque, −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-one-sample-cure--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Treatment median survival time (of the uncured)
kernel--survival-one-sample-cure--param--median_treatment--label = Survie médiane sous traitement (des non-guéris)

# EN: HR = (M₀ / M₁)^κ.
kernel--survival-one-sample-cure--param--median_treatment--help = HR = (M₀ / M₁)^κ.

# EN: Treatment proportion surviving at t₀ (of the uncured)
kernel--survival-one-sample-cure--param--survival_treatment--label = Proportion de survivants à t₀ sous traitement (des non-guéris)

# EN: HR = ln S₁ / ln S₀(t₀), the control's proportion surviving at the same t₀.
kernel--survival-one-sample-cure--param--survival_treatment--help = HR = ln S₁ / ln S₀(t₀), où S₀(t₀) est la proportion de survivants du témoin au même t₀.

# EN: Accrual period (t_a)
kernel--survival-one-sample-cure--param--accrual_duration--label = Période d’inclusion (t_a)

# EN: Participants enter uniformly over it; the same time unit as the survival times. Zero puts everyone in at once.
kernel--survival-one-sample-cure--param--accrual_duration--help = Les participants y sont inclus uniformément{"\u202F"}; même unité de temps que les temps de survie. Zéro les inclut tous d’un coup.

# EN: Sidedness of the equality test
kernel--survival-one-sample-cure--param--tails--label = Latéralité du test d’égalité

# EN: Wu states the one-sided test; PASS offers both, the two-sided spending alpha on both sides.
kernel--survival-one-sample-cure--param--tails--help = Wu énonce le test unilatéral{"\u202F"}; PASS propose les deux, le bilatéral répartissant l’alpha des deux côtés.

# EN: Two-sided
kernel--survival-one-sample-cure--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-one-sample-cure--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-one-sample-cure--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-one-sample-cure--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Historical control survival
kernel--survival-one-sample-cure--group--baseline--label = Survie du témoin historique

# EN: The latency survival of the historical control — a Weibull scale, a median or a proportion surviving at a time — of those who are not cured.
kernel--survival-one-sample-cure--group--baseline--help = La survie de latence du témoin historique — une échelle de Weibull, une médiane ou une proportion de survivants à un temps donné — chez ceux qui ne sont pas guéris.

# EN: Weibull scale
kernel--survival-one-sample-cure--group--baseline--variant--hazard--label = Échelle de Weibull

# EN: λ₀ directly.
kernel--survival-one-sample-cure--group--baseline--variant--hazard--help = λ₀ directement.

# EN: Median survival
kernel--survival-one-sample-cure--group--baseline--variant--median--label = Survie médiane

# EN: ln 2 / M₀^κ.
kernel--survival-one-sample-cure--group--baseline--variant--median--help = ln 2 / M₀^κ.

# EN: Proportion surviving at t₀
kernel--survival-one-sample-cure--group--baseline--variant--survival--label = Proportion de survivants à t₀

# EN: −ln S₀ / t₀^κ.
kernel--survival-one-sample-cure--group--baseline--variant--survival--help = −ln S₀ / t₀^κ.

# EN: Effect on the latency survival
kernel--survival-one-sample-cure--group--effect--label = Effet sur la survie de latence

# EN: The new treatment's improvement in the short-term survival of those not cured: a hazard ratio, its log reduction, the treatment median, or its proportion surviving at t₀.
kernel--survival-one-sample-cure--group--effect--help = L’amélioration par le nouveau traitement de la survie à court terme des non-guéris{"\u202F"}: un rapport des risques, sa réduction logarithmique, la médiane sous traitement ou sa proportion de survivants à t₀.

# EN: Hazard ratio
kernel--survival-one-sample-cure--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-one-sample-cure--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-one-sample-cure--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-one-sample-cure--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Treatment median
kernel--survival-one-sample-cure--group--effect--variant--median_treatment--label = Médiane sous traitement

# EN: (M₀ / M₁)^κ.
kernel--survival-one-sample-cure--group--effect--variant--median_treatment--help = (M₀ / M₁)^κ.

# EN: Treatment proportion surviving at t₀
kernel--survival-one-sample-cure--group--effect--variant--survival_treatment--label = Proportion de survivants à t₀ sous traitement

# EN: ln S₁ / ln S₀ at t₀, with S₀ at t₀ from the historical control however it is given.
kernel--survival-one-sample-cure--group--effect--variant--survival_treatment--help = ln S₁ / ln S₀ à t₀, S₀(t₀) étant tiré du témoin historique, quelle que soit la façon dont il est donné.

# EN: Participants (the single arm)
kernel--survival-one-sample-cure--axis--participants--label = Participants (le bras unique)

# EN: Follow-up after accrual (t_f)
kernel--survival-one-sample-cure--axis--follow_up_duration--label = Suivi après la fin des inclusions (t_f)

# EN: How long the last participant in is followed; the analysis is at t_a + t_f. Any time unit, the same as the survival times; nothing is converted. Follow-up buys events, and with a cured fraction it runs out — see the power ceiling on the assumptions table.
kernel--survival-one-sample-cure--axis--follow_up_duration--help = La durée de suivi du dernier participant inclus{"\u202F"}; l’analyse a lieu à t_a + t_f. N’importe quelle unité de temps, la même que celle des temps de survie{"\u202F"}; rien n’est converti. Le suivi apporte des événements, et avec une fraction guérie son apport s’épuise — voir le plafond de puissance dans le tableau des hypothèses.

# EN: A single-arm survival trial against a historical control is a test of observed against expected events; the sources give it no interval to size to.
kernel--survival-one-sample-cure--target--precision--reason = Un essai de survie à un seul bras comparé à un témoin historique est un test des événements observés contre les événements attendus{"\u202F"}; les sources ne lui associent aucun intervalle sur lequel dimensionner.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-one-sample-cure--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: a cured fraction must lie in [0, 1)
kernel--survival-one-sample-cure--refusal--cure_rate = une fraction guérie doit se situer dans [0, 1)

# EN: Wu's one-sample cure-model test
kernel--survival-one-sample-cure--clause--test = le test à un échantillon de Wu sous modèle de guérison

# EN:  and a cured fraction of {cure_treatment} against the control's {cure_control}
kernel--survival-one-sample-cure--clause--cure = {" "}et une fraction guérie de { $cure_treatment } contre { $cure_control } chez le témoin

# EN: of the uncured
kernel--survival-one-sample-cure--clause--median_of = des non-guéris

# EN: Wu 2015, Pharm Stat 14:226
kernel--survival-one-sample-cure--clause--source = Wu 2015, Pharm Stat 14:226
