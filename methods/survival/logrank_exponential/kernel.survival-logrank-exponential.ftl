## kernel.survival-logrank-exponential: the log-rank test under exponential survival (Lachin and Foulkes): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Log-rank test, exponential survival (Lachin & Foulkes)
kernel--survival-logrank-exponential--title = Test du log-rank, survie exponentielle (Lachin et Foulkes)

# EN: Sizes a two-arm survival trial on the difference of two constant hazard rates, with an accrual period, a follow-up period, non-uniform entry and losses to follow-up. Hazards, medians or survival proportions may be entered; the sentence quotes the hazard ratio. A route choice runs the log-rank test by simulation on the same design instead of the formula, with the power's Monte Carlo standard error beside it.
kernel--survival-logrank-exponential--summary = Dimensionne un essai de survie à deux bras sur la différence de deux risques instantanés constants, avec une période d’inclusion, une période de suivi, des inclusions non uniformes et des perdus de vue. Les risques, les médianes ou les proportions de survie peuvent être saisis{"\u202F"}; la phrase cite le rapport des risques. Un choix de méthode de calcul exécute le test du log-rank par simulation sur le même plan au lieu de la formule, avec l’erreur type Monte-Carlo de la puissance en regard.

# EN: log-rank | logrank | survival | time to event | hazard ratio | median survival | exponential | Lachin | accrual | simulation | Monte Carlo
kernel--survival-logrank-exponential--synonyms = log-rank | logrank | survie | délai de survenue d’un événement | rapport des risques | survie médiane | exponentielle | Lachin | inclusion | simulation | Monte-Carlo

# EN: Accrual period (R)
kernel--survival-logrank-exponential--param--accrual_duration--label = Période d’inclusion (R)

# EN: How long recruitment lasts. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-logrank-exponential--param--accrual_duration--help = La durée du recrutement. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Entry shape (γ)
kernel--survival-logrank-exponential--param--accrual_shape--label = Forme des inclusions (γ)

# EN: 0 is uniform entry over the accrual period; positive is front-loaded (faster than uniform at first), negative is lagging. PASS asks for the fraction of the accrual period by which half the subjects have entered and solves for γ; enter γ itself here.
kernel--survival-logrank-exponential--param--accrual_shape--help = 0 correspond à des inclusions uniformes sur la période d’inclusion{"\u202F"}; une valeur positive les concentre au début (plus rapides qu’uniformes au départ), une valeur négative les retarde. PASS demande la fraction de la période d’inclusion au bout de laquelle la moitié des sujets sont inclus et en déduit γ{"\u202F"}; saisir ici γ lui-même.

# EN: Loss-to-follow-up hazard, control (η_C)
kernel--survival-logrank-exponential--param--loss_hazard_control--label = Risque de perte de vue, contrôle (η_C)

# EN: The constant hazard of being lost to follow-up, per unit time. From a proportion lost by time t: η = −ln(1 − p)/t. Zero for administrative censoring only.
kernel--survival-logrank-exponential--param--loss_hazard_control--help = Le risque instantané constant d’être perdu de vue, par unité de temps. À partir d’une proportion de perdus de vue au temps t{"\u202F"}: η = −ln(1 − p)/t. Zéro pour une censure administrative seule.

# EN: Loss-to-follow-up hazard, treatment (η_T)
kernel--survival-logrank-exponential--param--loss_hazard_treatment--label = Risque de perte de vue, traitement (η_T)

# EN: The constant hazard of being lost to follow-up, per unit time. From a proportion lost by time t: η = −ln(1 − p)/t. Zero for administrative censoring only.
kernel--survival-logrank-exponential--param--loss_hazard_treatment--help = Le risque instantané constant d’être perdu de vue, par unité de temps. À partir d’une proportion de perdus de vue au temps t{"\u202F"}: η = −ln(1 − p)/t. Zéro pour une censure administrative seule.

# EN: Time at which survival proportions are stated (τ)
kernel--survival-logrank-exponential--param--survival_time--label = Temps auquel les proportions de survie sont données (τ)

# EN: Used only when a survival proportion is entered for the control arm or the effect. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-logrank-exponential--param--survival_time--help = Utilisé seulement lorsqu’une proportion de survie est saisie pour le bras contrôle ou pour l’effet. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Control hazard rate (λ_C)
kernel--survival-logrank-exponential--param--hazard_control--label = Risque instantané du bras contrôle (λ_C)

# EN: The constant event rate per unit time on the control arm.
kernel--survival-logrank-exponential--param--hazard_control--help = Le taux constant d’événements par unité de temps dans le bras contrôle.

# EN: Control median survival (M_C)
kernel--survival-logrank-exponential--param--median_control--label = Survie médiane du bras contrôle (M_C)

# EN: The time by which half the control arm has had the event; λ = ln 2 / M.
kernel--survival-logrank-exponential--param--median_control--help = Le temps au bout duquel la moitié du bras contrôle a présenté l’événement{"\u202F"}; λ = ln 2 / M.

# EN: Control proportion surviving at τ (S_C(τ))
kernel--survival-logrank-exponential--param--survival_control--label = Proportion de survivants à τ dans le bras contrôle (S_C(τ))

# EN: The proportion of the control arm event-free at the time τ above; λ = −ln S / τ.
kernel--survival-logrank-exponential--param--survival_control--help = La proportion du bras contrôle sans événement au temps τ ci-dessus{"\u202F"}; λ = −ln S / τ.

# EN: Hazard reduction to detect (λ_C − λ_T)
kernel--survival-logrank-exponential--param--hazard_difference--label = Réduction du risque à détecter (λ_C − λ_T)

# EN: Control hazard minus treatment hazard; positive favours the treatment. The scale the test and a margin live on (Ruda §7.2).
kernel--survival-logrank-exponential--param--hazard_difference--help = Risque du bras contrôle moins risque du bras traité{"\u202F"}; une valeur positive favorise le traitement. L’échelle sur laquelle sont posés le test et une marge (Ruda §7.2).

# EN: Hazard ratio to detect (λ_T / λ_C)
kernel--survival-logrank-exponential--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C)

# EN: Treatment hazard over control hazard; below 1 favours the treatment. Under a margin frame the margin is entered as a hazard ratio too: 1.3 for non-inferiority, 0.8 for superiority.
kernel--survival-logrank-exponential--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle{"\u202F"}; une valeur inférieure à 1 favorise le traitement. Dans un cadre avec marge, la marge se saisit elle aussi comme un rapport des risques{"\u202F"}: 1,3 pour la non-infériorité, 0,8 pour la supériorité.

# EN: Treatment hazard rate (λ_T)
kernel--survival-logrank-exponential--param--hazard_treatment--label = Risque instantané du bras traité (λ_T)

# EN: The constant event rate per unit time on the treatment arm.
kernel--survival-logrank-exponential--param--hazard_treatment--help = Le taux constant d’événements par unité de temps dans le bras traité.

# EN: Treatment median survival (M_T)
kernel--survival-logrank-exponential--param--median_treatment--label = Survie médiane du bras traité (M_T)

# EN: The time by which half the treatment arm has had the event.
kernel--survival-logrank-exponential--param--median_treatment--help = Le temps au bout duquel la moitié du bras traité a présenté l’événement.

# EN: Treatment proportion surviving at τ (S_T(τ))
kernel--survival-logrank-exponential--param--survival_treatment--label = Proportion de survivants à τ dans le bras traité (S_T(τ))

# EN: The proportion of the treatment arm event-free at the time τ above.
kernel--survival-logrank-exponential--param--survival_treatment--help = La proportion du bras traité sans événement au temps τ ci-dessus.

# EN: Route
kernel--survival-logrank-exponential--param--route--label = Méthode de calcul

# EN: How the power is computed. The formula is Lachin and Foulkes's large-sample approximation to the log-rank test's power; the simulation draws the trial under the same assumptions as many times as the replication budget allows and runs the log-rank test on each, so the power is the test's own, with a Monte Carlo standard error beside it. The simulation tests equality only and cannot solve for the detectable effect or the follow-up.
kernel--survival-logrank-exponential--param--route--help = La façon dont la puissance est calculée. La formule est l’approximation en grands échantillons de la puissance du test du log-rank due à Lachin et Foulkes{"\u202F"}; la simulation tire l’essai sous les mêmes hypothèses autant de fois que le nombre de réplications le permet et applique le test du log-rank à chaque tirage, de sorte que la puissance est celle du test lui-même, avec son erreur type Monte-Carlo en regard. La simulation ne teste que l’égalité et ne peut résoudre ni l’effet détectable ni la durée de suivi.

# EN: Formula (Lachin & Foulkes 1986)
kernel--survival-logrank-exponential--param--route--option--formula--label = Formule (Lachin et Foulkes 1986)

# EN: The closed form; every target; margins with the unconditional variance.
kernel--survival-logrank-exponential--param--route--option--formula--help = La forme explicite{"\u202F"}; toutes les cibles{"\u202F"}; les marges avec la variance non conditionnelle.

# EN: Simulation of the log-rank test
kernel--survival-logrank-exponential--param--route--option--simulation--label = Simulation du test du log-rank

# EN: The trial drawn and tested; the sample size and the power targets; the replication budget and the seed are set in the calculation's simulation settings.
kernel--survival-logrank-exponential--param--route--option--simulation--help = L’essai tiré puis testé{"\u202F"}; les cibles taille d’échantillon et puissance{"\u202F"}; le nombre de réplications et la graine se règlent dans les paramètres de simulation du calcul.

# EN: Variance under the null
kernel--survival-logrank-exponential--param--variance--label = Variance sous l’hypothèse nulle

# EN: How the standard error is computed under the null hypothesis. Lachin & Foulkes pool the two hazards and keep each arm's losses (PASS 705); Ruda's unconditional form keeps each arm's own variance (PASS 707), and is the only form that carries a margin.
kernel--survival-logrank-exponential--param--variance--help = La façon dont l’erreur type est calculée sous l’hypothèse nulle. Lachin et Foulkes regroupent les deux risques et gardent les pertes de vue de chaque bras (PASS 705){"\u202F"}; la forme non conditionnelle de Ruda garde la variance propre à chaque bras (PASS 707) et est la seule qui admette une marge.

# EN: Conditional — pooled hazard, each arm's losses (Lachin & Foulkes 4.2)
kernel--survival-logrank-exponential--param--variance--option--conditional_own_losses--label = Conditionnelle — risque commun, pertes de vue de chaque bras (Lachin et Foulkes 4.2)

# EN: The null variance at the pooled hazard λ̄ with each arm's own loss hazard, Lachin & Foulkes' Equation 4.2; the same as the pooled form when the losses are equal; equality frames only.
kernel--survival-logrank-exponential--param--variance--option--conditional_own_losses--help = La variance sous l’hypothèse nulle au risque commun λ̄ avec le risque de perte de vue propre à chaque bras, équation 4.2 de Lachin et Foulkes{"\u202F"}; identique à la forme regroupée lorsque les pertes de vue sont égales{"\u202F"}; cadres d’égalité seulement.

# EN: Conditional — pooled hazard and pooled losses
kernel--survival-logrank-exponential--param--variance--option--conditional--label = Conditionnelle — risque commun et pertes de vue regroupées

# EN: The null variance at the pooled hazard λ̄ = Q_C λ_C + Q_T λ_T and the pooled loss hazard; equality frames only. With equal losses it is Lachin & Foulkes' Equation 2.1.
kernel--survival-logrank-exponential--param--variance--option--conditional--help = La variance sous l’hypothèse nulle au risque commun λ̄ = Q_C λ_C + Q_T λ_T et au risque de perte de vue regroupé{"\u202F"}; cadres d’égalité seulement. Avec des pertes de vue égales, c’est l’équation 2.1 de Lachin et Foulkes.

# EN: Unconditional — each arm's own variance (Ruda)
kernel--survival-logrank-exponential--param--variance--option--unconditional--label = Non conditionnelle — variance propre à chaque bras (Ruda)

# EN: Ruda's Equation 7.4; required under a margin.
kernel--survival-logrank-exponential--param--variance--option--unconditional--help = L’équation 7.4 de Ruda{"\u202F"}; requise avec une marge.

# EN: Sidedness of the equality test
kernel--survival-logrank-exponential--param--tails--label = Latéralité du test d’égalité

# EN: Ruda's test of equality is two-sided; PASS offers both. Ignored under a margin, which is one-sided by construction.
kernel--survival-logrank-exponential--param--tails--help = Le test d’égalité de Ruda est bilatéral{"\u202F"}; PASS propose les deux. Sans effet avec une marge, unilatérale par construction.

# EN: Two-sided
kernel--survival-logrank-exponential--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-logrank-exponential--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-logrank-exponential--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-logrank-exponential--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Control arm
kernel--survival-logrank-exponential--group--baseline--label = Bras contrôle

# EN: The control arm's survival, as a hazard, a median, or a proportion surviving to a stated time — one number under the exponential model.
kernel--survival-logrank-exponential--group--baseline--help = La survie du bras contrôle, sous forme de risque instantané, de médiane ou de proportion de survivants à un temps donné — un seul nombre sous le modèle exponentiel.

# EN: Hazard rate
kernel--survival-logrank-exponential--group--baseline--variant--hazard--label = Risque instantané

# EN: The rate the formulas use.
kernel--survival-logrank-exponential--group--baseline--variant--hazard--help = Le taux qu’utilisent les formules.

# EN: Median survival
kernel--survival-logrank-exponential--group--baseline--variant--median--label = Survie médiane

# EN: ln 2 over the hazard.
kernel--survival-logrank-exponential--group--baseline--variant--median--help = ln 2 divisé par le risque instantané.

# EN: Proportion surviving at τ
kernel--survival-logrank-exponential--group--baseline--variant--survival--label = Proportion de survivants à τ

# EN: exp(−λτ); uses the survival time τ.
kernel--survival-logrank-exponential--group--baseline--variant--survival--help = exp(−λτ){"\u202F"}; utilise le temps de survie τ.

# EN: Effect size
kernel--survival-logrank-exponential--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio, a hazard reduction, or the treatment arm's own hazard, median or survival proportion.
kernel--survival-logrank-exponential--group--effect--help = L’effet du traitement sous forme de rapport des risques, de réduction du risque, ou du risque instantané, de la médiane ou de la proportion de survivants propres au bras traité.

# EN: Hazard ratio
kernel--survival-logrank-exponential--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints; a margin is entered on this scale too.
kernel--survival-logrank-exponential--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as a hazard ratio (1.3 for non-inferiority — the treatment hazard at most 1.3 times control; 0.8 for superiority; an equivalence limit is taken symmetric on the hazard difference)
kernel--survival-logrank-exponential--group--effect--variant--hazard_ratio--margin = Marge, en rapport des risques (1,3 pour la non-infériorité — le risque du bras traité au plus 1,3 fois celui du contrôle{"\u202F"}; 0,8 pour la supériorité{"\u202F"}; une limite d’équivalence est prise symétrique sur la différence des risques)

# EN: Hazard reduction
kernel--survival-logrank-exponential--group--effect--variant--difference--label = Réduction du risque

# EN: λ_C − λ_T, the canonical scale; Ruda states his margins on it.
kernel--survival-logrank-exponential--group--effect--variant--difference--help = λ_C − λ_T, l’échelle canonique{"\u202F"}; Ruda y exprime ses marges.

# EN: Treatment hazard rate
kernel--survival-logrank-exponential--group--effect--variant--hazard--label = Risque instantané du bras traité

# EN: Enter λ_T; the reduction is derived from it and the control hazard.
kernel--survival-logrank-exponential--group--effect--variant--hazard--help = Saisir λ_T{"\u202F"}; la réduction s’en déduit avec le risque du bras contrôle.

# EN: Treatment median survival
kernel--survival-logrank-exponential--group--effect--variant--median--label = Survie médiane du bras traité

# EN: Enter M_T; λ_T = ln 2 / M_T.
kernel--survival-logrank-exponential--group--effect--variant--median--help = Saisir M_T{"\u202F"}; λ_T = ln 2 / M_T.

# EN: Treatment proportion surviving at τ
kernel--survival-logrank-exponential--group--effect--variant--survival--label = Proportion de survivants à τ dans le bras traité

# EN: Enter S_T(τ); λ_T = −ln S_T / τ.
kernel--survival-logrank-exponential--group--effect--variant--survival--help = Saisir S_T(τ){"\u202F"}; λ_T = −ln S_T / τ.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--survival-logrank-exponential--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Follow-up after accrual (T − R)
kernel--survival-logrank-exponential--axis--follow_up_duration--label = Suivi après la fin des inclusions (T − R)

# EN: How long the last recruited subject is followed; the study ends at T = R + this. Any time unit, the same for every time and hazard in this method; nothing is converted. Follow-up buys events, and it runs out — see the power ceiling on the assumptions table.
kernel--survival-logrank-exponential--axis--follow_up_duration--help = La durée de suivi du dernier sujet inclus{"\u202F"}; l’étude se termine à T = R + cette durée. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti. Le suivi apporte des événements, mais son apport s’épuise — voir le plafond de puissance dans le tableau des hypothèses.

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--survival-logrank-exponential--target--precision--reason = Le dimensionnement sur la largeur d’un intervalle de confiance est défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--survival-logrank-exponential--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: Total study duration, accrual plus follow-up (T)
kernel--survival-logrank-exponential--derived--study_duration = Durée totale de l’étude, inclusion plus suivi (T)

# EN: Highest power these participants can reach, however long the follow-up
kernel--survival-logrank-exponential--derived--power_ceiling = Puissance maximale que ces participants peuvent atteindre, quelle que soit la durée du suivi

# EN: Probability a control subject's event is observed by T
kernel--survival-logrank-exponential--derived--event_probability_control = Probabilité que l’événement d’un sujet du bras contrôle soit observé avant T

# EN: Probability a treatment subject's event is observed by T
kernel--survival-logrank-exponential--derived--event_probability_treatment = Probabilité que l’événement d’un sujet du bras traité soit observé avant T

# EN: Expected number of events observed, both arms
kernel--survival-logrank-exponential--derived--expected_events = Nombre attendu d’événements observés, deux bras réunis

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--survival-logrank-exponential--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants
kernel--survival-logrank-exponential--derived--participants_total = Total des participants

# EN: the control hazard must be positive
kernel--survival-logrank-exponential--refusal--hazard_control = le risque instantané du bras contrôle doit être positif

# EN: a hazard reduction of {reduction} leaves the treatment hazard at {lambda_t}; it must stay positive
kernel--survival-logrank-exponential--refusal--hazard_difference = une réduction du risque de { $reduction } ramène le risque du bras traité à { $lambda_t }{"\u202F"}; il doit rester positif

# EN: the accrual period must be positive
kernel--survival-logrank-exponential--refusal--accrual_duration = la période d’inclusion doit être positive

# EN: the follow-up period cannot be negative
kernel--survival-logrank-exponential--refusal--follow_up_duration = la période de suivi ne peut pas être négative

# EN: at least one participant per arm is required
kernel--survival-logrank-exponential--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: `{other}` is not one of the routes
kernel--survival-logrank-exponential--refusal--route--unknown = `{ $other }` ne fait pas partie des méthodes de calcul

# EN: `{other}` is not one of the variance options
kernel--survival-logrank-exponential--refusal--variance--unknown = `{ $other }` ne fait pas partie des options de variance

# EN: the conditional (pooled-hazard) form does not extend to a margin (Ruda §7.2.5.1); choose the unconditional variance under a superiority, non-inferiority or equivalence frame
kernel--survival-logrank-exponential--refusal--variance--margin = la forme conditionnelle (à risque commun) ne s’étend pas à une marge (Ruda §7.2.5.1){"\u202F"}; choisir la variance non conditionnelle dans un cadre de supériorité, de non-infériorité ou d’équivalence

# EN: the simulated route runs the log-rank test, which has no margin form; choose the formula route with Ruda's unconditional variance under a superiority, non-inferiority or equivalence frame
kernel--survival-logrank-exponential--refusal--route--margin = le calcul par simulation applique le test du log-rank, qui n’a pas de forme avec marge{"\u202F"}; choisir la formule avec la variance non conditionnelle de Ruda dans un cadre de supériorité, de non-infériorité ou d’équivalence

# EN: a loss hazard cannot be negative
kernel--survival-logrank-exponential--refusal--loss_hazard_control = un risque de perte de vue ne peut pas être négatif

# EN:  ({r} recruited after dropout inflation)
kernel--survival-logrank-exponential--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on control{recruited} and {treatment} on treatment ({total} in all)
kernel--survival-logrank-exponential--clause--arms_unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--survival-logrank-exponential--clause--arms_equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: , about {events} event{events||s} in all,
kernel--survival-logrank-exponential--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN: two-sided 
kernel--survival-logrank-exponential--clause--two_sided = bilatéral{" "}

# EN: one-sided 
kernel--survival-logrank-exponential--clause--one_sided = unilatéral{" "}

# EN: simulation of the log-rank test on
kernel--survival-logrank-exponential--clause--form_simulation = la mise en œuvre simulée, au moyen du test du log-rank,

# EN: the conditional form, with the two arms' loss hazards pooled, of
kernel--survival-logrank-exponential--clause--form_conditional = la forme conditionnelle, avec les risques de perte de vue des deux bras regroupés,

# EN: Ruda's unconditional form of
kernel--survival-logrank-exponential--clause--form_unconditional = la forme non conditionnelle de Ruda

# EN: Lachin and Foulkes' form of
kernel--survival-logrank-exponential--clause--form_conditional_own_losses = la forme de Lachin et Foulkes

# EN: A two-arm survival trial requires {arms}{events} to detect a hazard ratio of {hr} (a control hazard of {hazard_control} against {hazard_treatment} on treatment, medians {median_control} and {median_treatment}) with {power}% power at a {sided}significance level of {alpha}, by {form} the test of two exponential hazard rates with {accrual} of accrual and {follow_up} of further follow-up (Lachin and Foulkes 1986; Ruda, Vodi, Vazu and Zodovazozo, §7.2).
kernel--survival-logrank-exponential--sentence = Un essai de survie à deux bras requiert { $arms }{ $events } pour détecter un rapport des risques de { $hr } (un risque instantané de { $hazard_control } dans le bras contrôle contre { $hazard_treatment } dans le bras traité, médianes { $median_control } et { $median_treatment }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided }de { $alpha }, par { $form } du test de comparaison de deux risques exponentiels, avec { $accrual } d’inclusion et { $follow_up } de suivi supplémentaire (Lachin et Foulkes 1986{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo, §7.2).
