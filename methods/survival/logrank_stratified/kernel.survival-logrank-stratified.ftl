## kernel.survival-logrank-stratified: the stratified log-rank test (Palta and Amini) and the stratified exponential test (Bernstein and Lagakos): their description, schema, refusals, derived rows, clauses and sentence.

# EN: Stratified log-rank test
kernel--survival-logrank-stratified--title = Test du log-rank stratifié

# EN: Sizes a two-arm time-to-event trial whose analysis stratifies by centre or risk group, from each stratum's share of the participants and its control-arm survival, under exponential survival with uniform accrual and a follow-up period — Schoenfeld's formula generalised to strata (Palta and Amini), with the stratified exponential test of Bernstein and Lagakos beside it.
kernel--survival-logrank-stratified--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement dont l’analyse est stratifiée par centre ou par groupe de risque, à partir de la part des participants dans chaque strate et de la survie de son bras contrôle, sous une survie exponentielle avec des inclusions uniformes et une période de suivi — la formule de Schoenfeld généralisée aux strates (Palta et Amini), avec à côté le test exponentiel stratifié de Bernstein et Lagakos.

# EN: stratified | stratified log rank | multicentre survival | multicenter survival | risk groups | centre effect | Palta | Bernstein | Lagakos
kernel--survival-logrank-stratified--synonyms = stratifié | log-rank stratifié | survie multicentrique | essai multicentrique de survie | groupes de risque | effet centre | Palta | Bernstein | Lagakos

# EN: Number of strata
kernel--survival-logrank-stratified--param--strata--label = Nombre de strates

# EN: How many centres, or levels of the stratification factor, the analysis will stratify by. One stratum is Schoenfeld's unstratified test.
kernel--survival-logrank-stratified--param--strata--help = Le nombre de centres, ou de niveaux du facteur de stratification, selon lesquels l’analyse sera stratifiée. Une seule strate donne le test non stratifié de Schoenfeld.

# EN: more than about ten strata rarely helps
kernel--survival-logrank-stratified--param--strata--typical = au-delà d’une dizaine de strates, le gain est rarement sensible

# EN: Relative share of the participants in each stratum
kernel--survival-logrank-stratified--param--stratum_share--label = Part relative des participants dans chaque strate

# EN: How the participants are expected to divide between the strata, as relative weights: 1, 1 is two equal strata and 2, 1 puts two thirds in the first. They are normalised, so they need not sum to anything.
kernel--survival-logrank-stratified--param--stratum_share--help = La répartition attendue des participants entre les strates, en poids relatifs{"\u202F"}: 1, 1 donne deux strates égales et 2, 1 place les deux tiers dans la première. Ils sont normalisés et n’ont donc pas à avoir une somme particulière.

# EN: Stratum {i}
kernel--survival-logrank-stratified--param--stratum_share--element = Strate {"{"}i{"}"}

# EN: Control proportion event-free at time τ, in each stratum
kernel--survival-logrank-stratified--param--stratum_survival_control--label = Proportion sans événement au temps τ du bras contrôle, dans chaque strate

# EN: The control arm's survival probability in each stratum at the time stated below, in stratum order. Survival is taken exponential within each stratum, so this fixes the stratum's control hazard as −ln S / τ; the treatment arm's hazard is the hazard ratio times it in every stratum.
kernel--survival-logrank-stratified--param--stratum_survival_control--help = La probabilité de survie du bras contrôle dans chaque strate au temps indiqué ci-dessous, dans l’ordre des strates. La survie est supposée exponentielle dans chaque strate, ce qui fixe le risque du bras contrôle de la strate à −ln S / τ{"\u202F"}; le risque du bras traité vaut ce risque multiplié par le rapport des risques dans chaque strate.

# EN: Stratum {i}
kernel--survival-logrank-stratified--param--stratum_survival_control--element = Strate {"{"}i{"}"}

# EN: Time at which the stratum survival probabilities are stated (τ)
kernel--survival-logrank-stratified--param--survival_time--label = Temps auquel les probabilités de survie des strates sont données (τ)

# EN: Any time unit, the same for the accrual and the follow-up; nothing is converted. Palta and Amini take the accrual period as the unit.
kernel--survival-logrank-stratified--param--survival_time--help = N’importe quelle unité de temps, la même pour l’inclusion et le suivi{"\u202F"}; rien n’est converti. Palta et Amini prennent la période d’inclusion comme unité.

# EN: Accrual period (R)
kernel--survival-logrank-stratified--param--accrual_duration--label = Période d’inclusion (R)

# EN: How long recruitment lasts, with uniform entry, in the same time unit as τ and the follow-up.
kernel--survival-logrank-stratified--param--accrual_duration--help = La durée du recrutement, avec des inclusions uniformes, dans la même unité de temps que τ et le suivi.

# EN: Hazard ratio to detect (λ_T / λ_C)
kernel--survival-logrank-stratified--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C)

# EN: Treatment hazard over control hazard, the same in every stratum; below 1 favours the treatment. Palta and Amini and Bernstein and Lagakos write its reciprocal, Δ = λ_C / λ_T.
kernel--survival-logrank-stratified--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle, le même dans chaque strate{"\u202F"}; une valeur inférieure à 1 favorise le traitement. Palta et Amini ainsi que Bernstein et Lagakos écrivent son inverse, Δ = λ_C / λ_T.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-logrank-stratified--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the tests live on.
kernel--survival-logrank-stratified--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle sont posés les tests.

# EN: Treatment proportion event-free at time τ, in stratum 1
kernel--survival-logrank-stratified--param--survival_treatment_stratum_1--label = Proportion sans événement au temps τ du bras traité, dans la strate 1

# EN: Beside the control arm's survival in stratum 1 from the list above: HR = ln S_T / ln S_C. Palta and Amini's own spelling — a treatment expected to raise 4-year survival from 0.10 to 0.30 in the first stratum.
kernel--survival-logrank-stratified--param--survival_treatment_stratum_1--help = À côté de la survie du bras contrôle dans la strate 1, tirée de la liste ci-dessus{"\u202F"}: HR = ln S_T / ln S_C. La forme de Palta et Amini eux-mêmes — un traitement censé porter la survie à 4 ans de 0,10 à 0,30 dans la première strate.

# EN: Test statistic
kernel--survival-logrank-stratified--param--test--label = Statistique de test

# EN: The stratified log-rank test is the analysis a stratified trial almost always runs, and Palta and Amini's formula is Schoenfeld's with the events summed over strata. Bernstein and Lagakos's test estimates the log hazard ratio in each stratum from exponential maximum likelihood and combines the strata with inverse-variance weights; it asks for a few participants fewer at the same hazard ratio, and the two agree as the hazard ratio approaches one.
kernel--survival-logrank-stratified--param--test--help = Le test du log-rank stratifié est l’analyse que mène presque toujours un essai stratifié, et la formule de Palta et Amini est celle de Schoenfeld avec les événements sommés sur les strates. Le test de Bernstein et Lagakos estime le logarithme du rapport des risques dans chaque strate par le maximum de vraisemblance exponentiel et combine les strates avec des poids inverses des variances{"\u202F"}; il demande quelques participants de moins au même rapport des risques, et les deux se rejoignent quand le rapport des risques tend vers un.

# EN: Stratified log-rank (Palta & Amini 1985)
kernel--survival-logrank-stratified--param--test--option--logrank--label = Log-rank stratifié (Palta et Amini 1985)

# EN: Schoenfeld's formula generalised to strata: Equation 2.
kernel--survival-logrank-stratified--param--test--option--logrank--help = La formule de Schoenfeld généralisée aux strates{"\u202F"}: équation 2.

# EN: Stratified exponential test (Bernstein & Lagakos 1978)
kernel--survival-logrank-stratified--param--test--option--exponential--label = Test exponentiel stratifié (Bernstein et Lagakos 1978)

# EN: Inverse-variance-weighted exponential log hazard ratios.
kernel--survival-logrank-stratified--param--test--option--exponential--help = Logarithmes des rapports des risques exponentiels pondérés par l’inverse de leur variance.

# EN: Both papers state the one-sided test; a protocol usually declares the two-sided one, which spends alpha on both sides and keeps the far tail.
kernel--survival-logrank-stratified--param--tails--help = Les deux articles énoncent le test unilatéral{"\u202F"}; un protocole déclare d’ordinaire le test bilatéral, qui répartit l’alpha des deux côtés et garde la queue opposée.

# EN: Sidedness of the equality test
kernel--survival-logrank-stratified--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-logrank-stratified--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-logrank-stratified--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-logrank-stratified--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-logrank-stratified--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-logrank-stratified--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio, its log reduction, or the treatment arm's survival in the first stratum beside the control's.
kernel--survival-logrank-stratified--group--effect--help = L’effet du traitement sous forme de rapport des risques, de sa réduction logarithmique, ou de la survie du bras traité dans la première strate à côté de celle du bras contrôle.

# EN: Hazard ratio
kernel--survival-logrank-stratified--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-logrank-stratified--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-logrank-stratified--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-logrank-stratified--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Treatment survival in stratum 1
kernel--survival-logrank-stratified--group--effect--variant--survival_treatment_stratum_1--label = Survie du bras traité dans la strate 1

# EN: HR = ln S_T / ln S_C in the first stratum; the same ratio then holds in every stratum.
kernel--survival-logrank-stratified--group--effect--variant--survival_treatment_stratum_1--help = HR = ln S_T / ln S_C dans la première strate{"\u202F"}; le même rapport vaut alors dans chaque strate.

# EN: Participants in total, across all strata and both arms
kernel--survival-logrank-stratified--axis--participants_total--label = Participants au total, toutes strates et deux bras réunis

# EN: Follow-up after accrual (F)
kernel--survival-logrank-stratified--axis--follow_up_duration--label = Suivi après la fin des inclusions (F)

# EN: How long the last recruited participant is followed; the study ends at R + F. Any time unit, the same as τ and the accrual; nothing is converted. Follow-up buys events, and it runs out — see the power ceiling on the assumptions table.
kernel--survival-logrank-stratified--axis--follow_up_duration--help = La durée de suivi du dernier participant inclus{"\u202F"}; l’étude se termine à R + F. N’importe quelle unité de temps, la même que pour τ et l’inclusion{"\u202F"}; rien n’est converti. Le suivi apporte des événements, mais son apport s’épuise — voir le plafond de puissance dans le tableau des hypothèses.

# EN: Each stratum's treatment-arm event probability is derived from the hazard ratio, so a hazard ratio solved at fixed event probabilities would contradict its own table. Enter the hazard ratio and solve for the size, the follow-up or the power.
kernel--survival-logrank-stratified--target--detectable_effect--reason = La probabilité d’événement du bras traité de chaque strate se déduit du rapport des risques{"\u202F"}: un rapport des risques résolu à probabilités d’événement fixées contredirait son propre tableau. Saisir le rapport des risques et résoudre en taille, en durée de suivi ou en puissance.

# EN: A confidence interval for a stratified hazard ratio is the Cox model's interval, which is a regression design (module M7) rather than this test.
kernel--survival-logrank-stratified--target--precision--reason = Un intervalle de confiance d’un rapport des risques stratifié est celui du modèle de Cox, qui relève d’un plan de régression (module M7) plutôt que de ce test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-logrank-stratified--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: {shares} share{shares||s} but {survivals} survival probabilities; there must be one of each per stratum
kernel--survival-logrank-stratified--refusal--stratum_survival_control--length = { $shares } { $shares ->
        [one] part
       *[other] parts
    } mais { $survivals } probabilités de survie{"\u202F"}; il en faut une de chaque par strate

# EN: every stratum's share must be positive; got {bad}
kernel--survival-logrank-stratified--refusal--stratum_share = la part de chaque strate doit être positive{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: a proportion event-free must lie strictly between 0 and 1; got {bad}
kernel--survival-logrank-stratified--refusal--stratum_survival_control--range = une proportion sans événement doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: the time the survival probabilities are stated at must be positive
kernel--survival-logrank-stratified--refusal--survival_time = le temps auquel les probabilités de survie sont données doit être positif

# EN: the log hazard reduction must be a finite number
kernel--survival-logrank-stratified--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the accrual period must be positive
kernel--survival-logrank-stratified--refusal--accrual_duration = la période d’inclusion doit être positive

# EN: the follow-up cannot be negative
kernel--survival-logrank-stratified--refusal--follow_up_duration = le suivi ne peut pas être négatif

# EN: a two-arm trial needs at least two participants
kernel--survival-logrank-stratified--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the allocation ratio must be positive
kernel--survival-logrank-stratified--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: `{other}` is not one of the test statistics
kernel--survival-logrank-stratified--refusal--test = `{ $other }` ne fait pas partie des statistiques de test

# EN: Probability that a participant's event is observed by the end of the study, pooled over strata and arms (Σ g_s V_s)
kernel--survival-logrank-stratified--derived--event_probability_pooled = Probabilité que l’événement d’un participant soit observé avant la fin de l’étude, strates et bras regroupés (Σ g_s V_s)

# EN: Events expected at this size, both arms and all strata
kernel--survival-logrank-stratified--derived--expected_events = Événements attendus à cette taille, deux bras et toutes strates réunis

# EN: Highest power these participants can reach, however long the follow-up
kernel--survival-logrank-stratified--derived--power_ceiling = Puissance maximale que ces participants peuvent atteindre, quelle que soit la durée du suivi

# EN:  ({r} recruited after dropout inflation)
kernel--survival-logrank-stratified--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} in all,
kernel--survival-logrank-stratified--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN: the stratified exponential test of Bernstein and Lagakos (1978)
kernel--survival-logrank-stratified--clause--test_exponential = le test exponentiel stratifié de Bernstein et Lagakos (1978)

# EN: the stratified log-rank test
kernel--survival-logrank-stratified--clause--test_logrank = le test du log-rank stratifié

# EN: Bernstein and Lagakos 1978, Section 2
kernel--survival-logrank-stratified--clause--source_exponential = Bernstein et Lagakos 1978, section 2

# EN: Palta and Amini 1985, Equation 2, after Schoenfeld 1983
kernel--survival-logrank-stratified--clause--source_logrank = Palta et Amini 1985, équation 2, d’après Schoenfeld 1983

# EN: two-sided
kernel--survival-logrank-stratified--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-logrank-stratified--clause--one_sided = unilatéral

# EN: the entered proportions
kernel--survival-logrank-stratified--clause--entered_proportions = les proportions saisies

# EN: the entered shares
kernel--survival-logrank-stratified--clause--entered_shares = les parts saisies

# EN:  allocated {ratio}:1 to treatment within every stratum
kernel--survival-logrank-stratified--clause--allocation = , une répartition de { $ratio }:1 en faveur du traitement dans chaque strate

# EN: A two-arm time-to-event trial stratified into {strata} {strata|stratum|strata} requires {n} participant{n||s} in total{recruited}{events} for {test} to detect a hazard ratio of {hr} with {power}% power at a {sided} significance level of {alpha}, with control survival at time {time} of {survivals} in strata holding {shares} of the participants{allocation}, accrual over {accrual} and a follow-up of {follow_up} after it ({source}).
kernel--survival-logrank-stratified--sentence = Un essai à deux bras sur un délai de survenue d’événement, stratifié en { $strata } { $strata ->
        [one] strate
       *[other] strates
    }, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que { $test } détecte un rapport des risques de { $hr } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, avec une survie du bras contrôle au temps { $time } de { $survivals } dans des strates réunissant { $shares } des participants{ $allocation }, une inclusion sur { $accrual } et un suivi de { $follow_up } après celle-ci ({ $source }).
