## kernel.agreement-bland-altman: the Bland–Altman agreement of two measurement methods, by the classic limits, Shieh's exact test or Jan and Shieh's tolerance interval: its description, schema, refusals, derived values and sentences.

# EN: Bland–Altman agreement of two measurement methods
kernel--agreement-bland-altman--title = Concordance de Bland–Altman entre deux méthodes de mesure

# EN: Sizes a method-comparison study to show that the Bland–Altman limits of agreement of the paired differences lie within a clinically acceptable range — by the classic limits with their confidence intervals (Lu et al.; PASS 427) or by Shieh's exact test (PASS 576) — or to estimate the range of agreement to a half-width by Jan and Shieh's exact tolerance interval, expected or assured (PASS 582 and 577).
kernel--agreement-bland-altman--summary = Dimensionne une étude de comparaison de méthodes pour montrer que les limites de concordance de Bland–Altman des différences appariées restent dans un intervalle cliniquement acceptable — par les limites classiques et leurs intervalles de confiance (Lu et al.{"\u202F"}; PASS 427) ou par le test exact de Shieh (PASS 576) — ou pour estimer l’étendue de concordance avec une demi-largeur donnée par l’intervalle de tolérance exact de Jan et Shieh, en espérance ou garantie (PASS 582 et 577).

# EN: Bland-Altman | limits of agreement | method comparison | agreement | paired differences | tolerance interval | device validation | Lu | Shieh
kernel--agreement-bland-altman--synonyms = Bland-Altman | limites de concordance | comparaison de méthodes | concordance | différences appariées | intervalle de tolérance | validation d’un dispositif | Lu | Shieh

# EN: Mean of the differences (D̄)
kernel--agreement-bland-altman--param--mean_difference--label = Moyenne des différences (D̄)

# EN: The anticipated average difference between the two methods — the bias. Zero if the methods are expected to agree on average.
kernel--agreement-bland-altman--param--mean_difference--help = La différence moyenne attendue entre les deux méthodes — le biais. Nulle si l’on s’attend à ce que les méthodes concordent en moyenne.

# EN: Standard deviation of the differences (σ)
kernel--agreement-bland-altman--param--sd_difference--label = Écart type des différences (σ)

# EN: The anticipated spread of the paired differences, on the measurement scale.
kernel--agreement-bland-altman--param--sd_difference--help = La dispersion attendue des différences appariées, sur l’échelle de mesure.

# EN: Largest acceptable difference (δ)
kernel--agreement-bland-altman--param--maximum_difference--label = Plus grande différence acceptable (δ)

# EN: The clinical limit: the methods agree if the limits of agreement lie within −δ to δ. The detectable-effect target finds the smallest δ a design can establish.
kernel--agreement-bland-altman--param--maximum_difference--help = La limite clinique{"\u202F"}: les méthodes concordent si les limites de concordance restent entre −δ et δ. L’objectif d’effet détectable cherche le plus petit δ qu’un plan permet d’établir.

# EN: Central proportion covered (P*)
kernel--agreement-bland-altman--param--central_proportion--label = Proportion centrale couverte (P*)

# EN: The share of differences the limits of agreement enclose: 0.95 for Bland and Altman's ±1.96 SD. Under the exact test it is the null central portion P₀*.
kernel--agreement-bland-altman--param--central_proportion--help = La part des différences que les limites de concordance encadrent{"\u202F"}: 0,95 pour les ±1,96 écart type de Bland et Altman. Pour le test exact, c’est la proportion centrale sous l’hypothèse nulle P₀*.

# EN: Test
kernel--agreement-bland-altman--param--method--label = Test

# EN: Classic: the limits of agreement with a confidence interval on each, agreement concluded when the outer confidence limits lie within ±δ (Lu et al. 2016). Exact: Shieh's test with a calibrated critical constant, which he shows holds its size where the classic test does not.
kernel--agreement-bland-altman--param--method--help = Classique{"\u202F"}: les limites de concordance, chacune avec son intervalle de confiance{"\u202F"}; la concordance est conclue quand les bornes de confiance extérieures restent dans ±δ (Lu et al. 2016). Exact{"\u202F"}: le test de Shieh, à constante critique calibrée, dont il montre qu’il respecte son risque de première espèce là où le test classique ne le fait pas.

# EN: Classic limits with confidence intervals (Lu)
kernel--agreement-bland-altman--param--method--option--classic--label = Limites classiques avec intervalles de confiance (Lu)

# EN: PASS 427.
kernel--agreement-bland-altman--param--method--option--classic--help = PASS 427.

# EN: Exact test (Shieh 2019)
kernel--agreement-bland-altman--param--method--option--exact--label = Test exact (Shieh 2019)

# EN: PASS 576.
kernel--agreement-bland-altman--param--method--option--exact--help = PASS 576.

# EN: Precision rule
kernel--agreement-bland-altman--param--precision_rule--label = Critère de précision

# EN: For the precision target: the expected half-width of Jan and Shieh's exact tolerance interval for the range of agreement, or the half-width it stays below with the assurance probability.
kernel--agreement-bland-altman--param--precision_rule--help = Pour l’objectif de précision{"\u202F"}: la demi-largeur espérée de l’intervalle de tolérance exact de Jan et Shieh pour l’étendue de concordance, ou la demi-largeur qu’il ne dépasse pas avec la probabilité d’assurance.

# EN: Expected half-width
kernel--agreement-bland-altman--param--precision_rule--option--expected_width--label = Demi-largeur espérée

# EN: PASS 582.
kernel--agreement-bland-altman--param--precision_rule--option--expected_width--help = PASS 582.

# EN: Assured half-width
kernel--agreement-bland-altman--param--precision_rule--option--assured_width--label = Demi-largeur garantie

# EN: PASS 577.
kernel--agreement-bland-altman--param--precision_rule--option--assured_width--help = PASS 577.

# EN: Assurance probability (1 − γ)
kernel--agreement-bland-altman--param--assurance_probability--label = Probabilité d’assurance (1 − γ)

# EN: Under the assured-width rule, the probability that the realised half-width is no more than the target. Ignored otherwise.
kernel--agreement-bland-altman--param--assurance_probability--help = Avec le critère de demi-largeur garantie, la probabilité que la demi-largeur obtenue ne dépasse pas la cible. Ignorée sinon.

# EN: Largest acceptable half-width of the range of agreement
kernel--agreement-bland-altman--param--half_width_target--label = Plus grande demi-largeur acceptable de l’étendue de concordance

# EN: Used when solving for precision: the study is sized so that the half-width of Jan and Shieh's tolerance interval for the range of agreement — in expectation, or with the assurance probability — is no more than this, on the measurement scale. Ignored for every other target.
kernel--agreement-bland-altman--param--half_width_target--help = Utilisée pour l’objectif de précision{"\u202F"}: l’étude est dimensionnée pour que la demi-largeur de l’intervalle de tolérance de Jan et Shieh pour l’étendue de concordance — en espérance, ou avec la probabilité d’assurance — ne dépasse pas cette valeur, sur l’échelle de mesure. Ignorée pour tout autre objectif.

# EN: Subjects (each measured once by each method)
kernel--agreement-bland-altman--axis--participants--label = Sujets (chacun mesuré une fois par chaque méthode)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--agreement-bland-altman--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--agreement-bland-altman--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the standard deviation of the differences must be positive
kernel--agreement-bland-altman--refusal--sd_difference = l’écart type des différences doit être strictement positif

# EN: the largest acceptable difference must be positive
kernel--agreement-bland-altman--refusal--maximum_difference = la plus grande différence acceptable doit être strictement positive

# EN: the central proportion must lie strictly between 0 and 1
kernel--agreement-bland-altman--refusal--central_proportion = la proportion centrale doit être strictement comprise entre 0 et 1

# EN: the half-width of Jan and Shieh's tolerance interval for the range of agreement never comes down to {target}: however many subjects are measured, it stays above z·σ = {z} × {sd} = {floor}, the half-width of the range of agreement itself for the central {central} of the differences. Enter a half-width above {floor}
kernel--agreement-bland-altman--refusal--half_width_target = la demi-largeur de l’intervalle de tolérance de Jan et Shieh pour l’étendue de concordance ne descend jamais jusqu’à { $target }{"\u202F"}: quel que soit le nombre de sujets mesurés, elle reste supérieure à z·σ = { $z } × { $sd } = { $floor }, la demi-largeur de l’étendue de concordance elle-même pour la part centrale { $central } des différences. Saisissez une demi-largeur supérieure à { $floor }

# EN: at least three subjects are needed
kernel--agreement-bland-altman--refusal--participants = il faut au moins trois sujets

# EN: `{other}` is not one of the tests
kernel--agreement-bland-altman--refusal--method = `{ $other }` n’est pas l’un des tests proposés

# EN: `{other}` is not one of the precision rules
kernel--agreement-bland-altman--refusal--precision_rule = `{ $other }` n’est pas l’un des critères de précision

# EN: the assurance probability must lie strictly between 0 and 1
kernel--agreement-bland-altman--refusal--assurance_probability = la probabilité d’assurance doit être strictement comprise entre 0 et 1

# EN: no critical constant up to {cap} holds the exact test's size at {alpha} with {n} subject{n||s}
kernel--agreement-bland-altman--refusal--shieh_constant = aucune constante critique jusqu’à { $cap } ne maintient le risque de première espèce du test exact à { $alpha } avec { $n } { $n ->
        [one] sujet
       *[other] sujets
    }

# EN: no tolerance factor up to {cap} covers the range of agreement with probability {level} with {n} subject{n||s}
kernel--agreement-bland-altman--refusal--tolerance_factor = aucun facteur de tolérance jusqu’à { $cap } ne couvre l’étendue de concordance avec une probabilité de { $level } avec { $n } { $n ->
        [one] sujet
       *[other] sujets
    }

# EN: Lower limit of agreement, D̄ − {z} σ
kernel--agreement-bland-altman--derived--limit_lower = Limite inférieure de concordance, D̄ − { $z } σ

# EN: Upper limit of agreement
kernel--agreement-bland-altman--derived--limit_upper = Limite supérieure de concordance

# EN: Proportion of differences the acceptable range ±δ actually covers, Φ((δ−D̄)/σ) − Φ((−δ−D̄)/σ)
kernel--agreement-bland-altman--derived--central_proportion_within_delta = Proportion des différences que l’intervalle acceptable ±δ couvre réellement, Φ((δ−D̄)/σ) − Φ((−δ−D̄)/σ)

# EN: Shieh's critical constant c₁₋α for the exact test at this size
kernel--agreement-bland-altman--derived--critical_constant = Constante critique c₁₋α de Shieh pour le test exact à cet effectif

# EN: Odeh–Owen factor g'' of the exact tolerance interval at this size
kernel--agreement-bland-altman--derived--tolerance_factor = Facteur g'' d’Odeh–Owen de l’intervalle de tolérance exact à cet effectif

# EN: Probability that the tolerance interval's half-width falls below the target at this size
kernel--agreement-bland-altman--derived--assurance_actual = Probabilité que la demi-largeur de l’intervalle de tolérance reste sous la cible à cet effectif

# EN:  ({r} recruited after dropout inflation)
kernel--agreement-bland-altman--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: with probability {assurance}
kernel--agreement-bland-altman--clause--rule--assured = avec une probabilité de { $assurance }

# EN: in expectation
kernel--agreement-bland-altman--clause--rule--expected = en espérance

# EN: Shieh's exact test at a significance level of {alpha}
kernel--agreement-bland-altman--clause--test--exact = le test exact de Shieh au seuil de signification de { $alpha }

# EN: the Bland–Altman limits of agreement with {level}% confidence intervals on each limit (Lu et al.)
kernel--agreement-bland-altman--clause--test--classic = les limites de concordance de Bland–Altman avec un intervalle de confiance à { $level }{"\u202F"}% sur chaque limite (Lu et al.)

# EN: A method-comparison study of {n} subject{n||s}{recruited}, each measured once by each method, estimates the Bland–Altman range of agreement — the central {coverage} of the differences, whose standard deviation is about {sd} — by Jan and Shieh's exact two-sided {level}% tolerance interval to a half-width of at most {half_width} {rule}.
kernel--agreement-bland-altman--sentence--precision = Une étude de comparaison de méthodes portant sur { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, chacun mesuré une fois par chaque méthode, estime l’étendue de concordance de Bland–Altman — la part centrale { $coverage } des différences, dont l’écart type est d’environ { $sd } — par l’intervalle de tolérance exact bilatéral à { $level }{"\u202F"}% de Jan et Shieh, avec une demi-largeur d’au plus { $half_width } { $rule }.

# EN: A method-comparison study of {n} subject{n||s}{recruited}, each measured once by each method, has {power}% power to show that the central {coverage} of the paired differences (mean {mean}, standard deviation {sd}) lies within ±{delta}, by {test}.
kernel--agreement-bland-altman--sentence--power = Une étude de comparaison de méthodes portant sur { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, chacun mesuré une fois par chaque méthode, a une puissance de { $power }{"\u202F"}% pour montrer que la part centrale { $coverage } des différences appariées (moyenne { $mean }, écart type { $sd }) reste dans ±{ $delta }, par { $test }.

# EN: Enter a larger acceptable difference, or differences of smaller bias or spread
kernel--agreement-bland-altman--ceiling--remedy = Saisissez une différence acceptable plus grande, ou des différences de biais ou de dispersion plus faibles

# EN: ±{delta}, the largest acceptable difference, covers {covered} of the differences, no more than the central proportion {central} that the test must show it covers, so no number of subjects shows that it does. {remedy}
kernel--agreement-bland-altman--ceiling--exact = ±{ $delta }, la plus grande différence acceptable, couvre une proportion { $covered } des différences, qui ne dépasse pas la proportion centrale { $central } que le test doit montrer couverte, si bien qu’aucun nombre de sujets ne peut le montrer. { $remedy }

# EN: the expected limits of agreement, {lower} to {upper}, do not lie within ±{delta}, the largest acceptable difference, so no number of subjects shows that they do. {remedy}
kernel--agreement-bland-altman--ceiling--classic = les limites de concordance attendues, de { $lower } à { $upper }, ne sont pas comprises dans ±{ $delta }, la plus grande différence acceptable, si bien qu’aucun nombre de sujets ne peut montrer qu’elles le sont. { $remedy }
