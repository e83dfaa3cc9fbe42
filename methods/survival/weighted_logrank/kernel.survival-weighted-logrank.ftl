## kernel.survival-weighted-logrank: the weighted log-rank test with a delayed effect, by Hasegawa's recursion or simulation: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Weighted log-rank test with a delayed treatment effect (Hasegawa)
kernel--survival-weighted-logrank--title = Test du log-rank pondéré avec un effet du traitement retardé (Hasegawa)

# EN: Sizes a two-arm time-to-event trial whose treatment takes time to work — exponential control survival, the treatment at the control hazard until a delayed-onset time and at a lower hazard after it — analysed by the weighted log-rank test with Fleming–Harrington G(ρ, γ) weights, which the log-rank is at ρ = γ = 0. Hasegawa's recursion after Lakatos, or the same trial simulated.
kernel--survival-weighted-logrank--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement dont le traitement met du temps à agir — survie exponentielle du bras contrôle, le traitement au risque du bras contrôle jusqu’au délai d’action puis à un risque plus faible — analysé par le test du log-rank pondéré avec les poids G(ρ, γ) de Fleming–Harrington, dont le log-rank est le cas ρ = γ = 0. La récurrence de Hasegawa d’après Lakatos, ou le même essai simulé.

# EN: Fleming-Harrington | Fleming–Harrington | delayed onset | delayed effect | late separation | cancer vaccine | immunotherapy | weighted logrank | Hasegawa | G(0,1) | non-proportional hazards
kernel--survival-weighted-logrank--synonyms = Fleming-Harrington | Fleming–Harrington | délai d’action | effet retardé | séparation tardive | vaccin anticancéreux | immunothérapie | log-rank pondéré | Hasegawa | G(0,1) | risques non proportionnels

# EN: Control hazard rate (λ)
kernel--survival-weighted-logrank--param--hazard_control--label = Risque instantané du bras contrôle (λ)

# EN: The control arm's constant hazard per unit time — and the treatment arm's until the delayed-onset time.
kernel--survival-weighted-logrank--param--hazard_control--help = Le risque constant du bras contrôle par unité de temps — et celui du bras traité jusqu’au délai d’action.

# EN: Control median survival time
kernel--survival-weighted-logrank--param--median_control--label = Médiane de survie du bras contrôle

# EN: λ = ln 2 / median, in the same time unit as the accrual, follow-up and delay.
kernel--survival-weighted-logrank--param--median_control--help = λ = ln 2 / médiane, dans la même unité de temps que l’inclusion, le suivi et le délai.

# EN: Control proportion surviving at time τ
kernel--survival-weighted-logrank--param--survival_control--label = Proportion de survivants du bras contrôle au temps τ

# EN: λ = −ln S / τ.
kernel--survival-weighted-logrank--param--survival_control--help = λ = −ln S / τ.

# EN: Time τ at which the proportion surviving is stated
kernel--survival-weighted-logrank--param--survival_time--label = Temps τ auquel la proportion de survivants est donnée

# EN: Same unit as the other times; used by the proportion-surviving spelling only.
kernel--survival-weighted-logrank--param--survival_time--help = Même unité que les autres temps{"\u202F"}; utilisé seulement avec la proportion de survivants.

# EN: Hazard ratio after the delay (ψ = λ_T / λ_C)
kernel--survival-weighted-logrank--param--hazard_ratio--label = Rapport des risques après le délai (ψ = λ_T / λ_C)

# EN: The treatment arm's hazard over the control's once the treatment works; below 1 favours the treatment.
kernel--survival-weighted-logrank--param--hazard_ratio--help = Le risque du bras traité rapporté à celui du bras contrôle une fois que le traitement agit{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction after the delay, −ln ψ
kernel--survival-weighted-logrank--param--log_hazard_reduction--label = Réduction logarithmique du risque après le délai, −ln ψ

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-weighted-logrank--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Treatment median survival time
kernel--survival-weighted-logrank--param--median_treatment--label = Médiane de survie du bras traité

# EN: Hasegawa's spelling: with a control median m_C and a delay T_ε, the hazard ratio after the delay is (m_C − T_ε)/(m_T − T_ε), which needs m_T above the delay.
kernel--survival-weighted-logrank--param--median_treatment--help = La forme de Hasegawa{"\u202F"}: avec une médiane du bras contrôle m_C et un délai T_ε, le rapport des risques après le délai vaut (m_C − T_ε)/(m_T − T_ε), ce qui demande m_T supérieur au délai.

# EN: Delayed-onset time (T_ε)
kernel--survival-weighted-logrank--param--delay--label = Délai d’action (T_ε)

# EN: How long after randomisation the treatment starts to work; its hazard is the control's until then. Zero for an immediate, proportional effect.
kernel--survival-weighted-logrank--param--delay--help = Le temps après la randomisation au bout duquel le traitement commence à agir{"\u202F"}; son risque est celui du bras contrôle jusque-là. Zéro pour un effet immédiat et proportionnel.

# EN: Accrual period (T_a)
kernel--survival-weighted-logrank--param--accrual_duration--label = Période d’inclusion (T_a)

# EN: Participants enter uniformly over it; the same time unit as the hazard.
kernel--survival-weighted-logrank--param--accrual_duration--help = Les participants sont inclus uniformément pendant celle-ci{"\u202F"}; la même unité de temps que le risque.

# EN: Follow-up after accrual (T_f)
kernel--survival-weighted-logrank--param--follow_up_duration--label = Suivi après l’inclusion (T_f)

# EN: The analysis is at T_a + T_f; the last participant in is followed for T_f.
kernel--survival-weighted-logrank--param--follow_up_duration--help = L’analyse a lieu à T_a + T_f{"\u202F"}; le dernier participant inclus est suivi pendant T_f.

# EN: Fleming–Harrington ρ (exponent on Ŝ)
kernel--survival-weighted-logrank--param--fh_rho--label = ρ de Fleming–Harrington (exposant de Ŝ)

# EN: The weight is Ŝ(t)^ρ (1 − Ŝ(t))^γ. ρ = γ = 0 is the log-rank test; ρ = 1, γ = 0 weights early differences.
kernel--survival-weighted-logrank--param--fh_rho--help = Le poids vaut Ŝ(t)^ρ (1 − Ŝ(t))^γ. ρ = γ = 0 donne le test du log-rank{"\u202F"}; ρ = 1, γ = 0 pondère les différences précoces.

# EN: Fleming–Harrington γ (exponent on 1 − Ŝ)
kernel--survival-weighted-logrank--param--fh_gamma--label = γ de Fleming–Harrington (exposant de 1 − Ŝ)

# EN: γ = 1 with ρ = 0 weights late differences, which is what a delayed effect leaves; Hasegawa's §5 finds the best γ grows with the delay.
kernel--survival-weighted-logrank--param--fh_gamma--help = γ = 1 avec ρ = 0 pondère les différences tardives, celles que laisse un effet retardé{"\u202F"}; le §5 de Hasegawa montre que le meilleur γ croît avec le délai.

# EN: Sub-intervals per unit time (b)
kernel--survival-weighted-logrank--param--intervals_per_unit--label = Sous-intervalles par unité de temps (b)

# EN: How finely the study is cut for the recursion: Hasegawa uses 30 for monthly data, PASS 360 for yearly.
kernel--survival-weighted-logrank--param--intervals_per_unit--help = La finesse du découpage de l’étude pour la récurrence{"\u202F"}: Hasegawa utilise 30 pour des données mensuelles, PASS 360 pour des données annuelles.

# EN: Route
kernel--survival-weighted-logrank--param--route--label = Voie de calcul

# EN: Hasegawa's recursion, or the same trial drawn and analysed by the weighted log-rank test as many times as the replication budget allows, with the power's Monte Carlo standard error beside it. The simulation solves for the sample size and the power only.
kernel--survival-weighted-logrank--param--route--help = La récurrence de Hasegawa, ou le même essai tiré et analysé par le test du log-rank pondéré autant de fois que le budget de répétitions le permet, avec l’erreur type de Monte-Carlo de la puissance à côté. La simulation ne résout que l’effectif et la puissance.

# EN: Formula (Hasegawa 2014)
kernel--survival-weighted-logrank--param--route--option--formula--label = Formule (Hasegawa 2014)

# EN: The recursion; every target.
kernel--survival-weighted-logrank--param--route--option--formula--help = La récurrence{"\u202F"}; toutes les cibles.

# EN: Simulation of the weighted log-rank test
kernel--survival-weighted-logrank--param--route--option--simulation--label = Simulation du test du log-rank pondéré

# EN: The trial drawn and tested; the replication budget and the seed are set in the calculation's simulation settings.
kernel--survival-weighted-logrank--param--route--option--simulation--help = L’essai tiré et testé{"\u202F"}; le budget de répétitions et la graine se règlent dans les paramètres de simulation du calcul.

# EN: Sidedness of the equality test
kernel--survival-weighted-logrank--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-weighted-logrank--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-weighted-logrank--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-weighted-logrank--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-weighted-logrank--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Hasegawa states the one-sided test at 2.5%; PASS the two-sided at 5%.
kernel--survival-weighted-logrank--param--tails--help = Hasegawa énonce le test unilatéral à 2,5{"\u202F"}%{"\u202F"}; PASS le bilatéral à 5{"\u202F"}%.

# EN: Control survival
kernel--survival-weighted-logrank--group--baseline--label = Survie du bras contrôle

# EN: The control arm's exponential survival, as a hazard, a median or a proportion surviving at a time.
kernel--survival-weighted-logrank--group--baseline--help = La survie exponentielle du bras contrôle, sous forme de risque, de médiane ou de proportion de survivants à un temps donné.

# EN: Hazard rate
kernel--survival-weighted-logrank--group--baseline--variant--hazard--label = Risque instantané

# EN: λ directly.
kernel--survival-weighted-logrank--group--baseline--variant--hazard--help = λ directement.

# EN: Median survival
kernel--survival-weighted-logrank--group--baseline--variant--median--label = Médiane de survie

# EN: ln 2 / λ.
kernel--survival-weighted-logrank--group--baseline--variant--median--help = ln 2 / λ.

# EN: Proportion surviving at τ
kernel--survival-weighted-logrank--group--baseline--variant--survival--label = Proportion de survivants à τ

# EN: e^(−λτ).
kernel--survival-weighted-logrank--group--baseline--variant--survival--help = e^(−λτ).

# EN: Effect size
kernel--survival-weighted-logrank--group--effect--label = Taille de l’effet

# EN: The effect once the treatment works: a hazard ratio, its log reduction, or the treatment median it implies.
kernel--survival-weighted-logrank--group--effect--help = L’effet une fois que le traitement agit{"\u202F"}: un rapport des risques, sa réduction logarithmique, ou la médiane du bras traité qu’il implique.

# EN: Hazard ratio
kernel--survival-weighted-logrank--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-weighted-logrank--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-weighted-logrank--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln ψ, the canonical scale.
kernel--survival-weighted-logrank--group--effect--variant--log_reduction--help = −ln ψ, l’échelle canonique.

# EN: Treatment median
kernel--survival-weighted-logrank--group--effect--variant--median_treatment--label = Médiane du bras traité

# EN: ψ = (m_C − T_ε)/(m_T − T_ε).
kernel--survival-weighted-logrank--group--effect--variant--median_treatment--help = ψ = (m_C − T_ε)/(m_T − T_ε).

# EN: Participants in total, both arms
kernel--survival-weighted-logrank--axis--participants_total--label = Participants au total, deux bras réunis

# EN: Under a delayed effect there is no single hazard ratio to put an interval around; the test is what the sources size.
kernel--survival-weighted-logrank--target--precision--reason = Sous un effet retardé, il n’y a pas de rapport des risques unique autour duquel placer un intervalle{"\u202F"}; c’est le test que dimensionnent les sources.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-weighted-logrank--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The follow-up is entered here; lengthen it and read the size. A calendar axis for this model is a later addition.
kernel--survival-weighted-logrank--target--duration--reason = Le suivi se saisit ici{"\u202F"}; l’allonger et lire l’effectif. Un axe calendaire pour ce modèle viendra plus tard.

# EN: the control hazard must be positive
kernel--survival-weighted-logrank--refusal--hazard_control = le risque du bras contrôle doit être positif

# EN: the log hazard reduction must be a finite number
kernel--survival-weighted-logrank--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: a time cannot be negative
kernel--survival-weighted-logrank--refusal--time--negative = un temps ne peut pas être négatif

# EN: the study needs some length: accrual plus follow-up must be positive
kernel--survival-weighted-logrank--refusal--follow_up_duration = l’étude doit avoir une durée{"\u202F"}: l’inclusion plus le suivi doit être positive

# EN: a Fleming–Harrington exponent cannot be negative
kernel--survival-weighted-logrank--refusal--exponent--negative = un exposant de Fleming–Harrington ne peut pas être négatif

# EN: the sub-intervals per unit time must lie between 1 and 10000
kernel--survival-weighted-logrank--refusal--intervals = le nombre de sous-intervalles par unité de temps doit être compris entre 1 et 10000

# EN: a sub-interval of 1/{intervals} of a time unit is too long for a hazard of {hazard} per unit: one step of the recursion would count more events than there are participants at risk; use at least {least} sub-interval{least||s} per unit time
kernel--survival-weighted-logrank--refusal--intervals--hazard = un sous-intervalle de 1/{ $intervals } d’unité de temps est trop long pour un risque instantané de { $hazard } par unité{"\u202F"}: un pas de la récurrence compterait plus d’événements qu’il n’y a de participants à risque{"\u202F"}; prenez au moins { $least } { $least ->
        [one] sous-intervalle
       *[other] sous-intervalles
    } par unité de temps

# EN: the recursion would take {steps} step{steps||s} over the study, more than {max}; use fewer sub-intervals per unit time
kernel--survival-weighted-logrank--refusal--intervals--steps = la récurrence demanderait { $steps } pas sur l’étude, plus de { $max }{"\u202F"}; utiliser moins de sous-intervalles par unité de temps

# EN: a study of {length} time units is too long for this method, which follows at most {max} of them; enter a shorter accrual or follow-up
kernel--survival-weighted-logrank--refusal--length = une étude de { $length } unités de temps est trop longue pour cette méthode, qui en suit au plus { $max }{"\u202F"}; saisissez une période de recrutement ou un suivi plus courts

# EN: a search runs the recursion again at every value it tries, and at {steps} steps over the study one run is more than the {max} a search admits; use at most {fit} sub-interval{fit||s} per unit time over this study's {length} time units, or ask for the power at a given size
kernel--survival-weighted-logrank--refusal--intervals--repeated = une recherche refait la récurrence pour chaque valeur qu’elle essaie, et avec { $steps } pas sur l’étude une seule exécution dépasse les { $max } qu’une recherche admet{"\u202F"}; prenez au plus { $fit } { $fit ->
        [one] sous-intervalle
       *[other] sous-intervalles
    } par unité de temps sur les { $length } unités de temps de cette étude, ou calculez la puissance pour un effectif donné

# EN: a search runs the recursion again at every value it tries, and a study of {length} time units is too long for that: a search follows at most {max} of them, at one sub-interval per unit time. Enter a shorter accrual or follow-up, or ask for the power at a given size
kernel--survival-weighted-logrank--refusal--length--repeated = une recherche refait la récurrence pour chaque valeur qu’elle essaie, et une étude de { $length } unités de temps est trop longue pour cela{"\u202F"}: une recherche en suit au plus { $max }, à un sous-intervalle par unité de temps. Saisissez une période de recrutement ou un suivi plus courts, ou calculez la puissance pour un effectif donné

# EN: the allocation ratio must be positive
kernel--survival-weighted-logrank--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: `{other}` is not one of the routes
kernel--survival-weighted-logrank--refusal--route--unknown = `{ $other }` ne fait pas partie des voies de calcul

# EN: a two-arm trial needs at least two participants
kernel--survival-weighted-logrank--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the simulated route runs the weighted log-rank test, which has no margin form
kernel--survival-weighted-logrank--refusal--route--margin = la voie simulée applique le test du log-rank pondéré, qui n’a pas de forme avec marge

# EN: Expected events per participant by the analysis (Σ D_i)
kernel--survival-weighted-logrank--derived--events_per_participant = Événements attendus par participant à l’analyse (Σ D_i)

# EN: Participants in the control arm
kernel--survival-weighted-logrank--derived--participants_control = Participants du bras contrôle

# EN: Participants in the treatment arm
kernel--survival-weighted-logrank--derived--participants_treatment = Participants du bras traité

# EN: Events expected in all by the analysis
kernel--survival-weighted-logrank--derived--expected_events = Événements attendus au total à l’analyse

# EN:  ({r} recruited after dropout inflation)
kernel--survival-weighted-logrank--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} in all,
kernel--survival-weighted-logrank--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN: the log-rank test
kernel--survival-weighted-logrank--clause--unweighted = le test du log-rank

# EN: the weighted log-rank test with Fleming–Harrington G({rho}, {gamma}) weights
kernel--survival-weighted-logrank--clause--weighted = le test du log-rank pondéré avec les poids G({ $rho }, { $gamma }) de Fleming–Harrington

# EN:  that begins {delay} after randomisation, the treatment being at the control hazard until then
kernel--survival-weighted-logrank--clause--onset = {" "}qui commence { $delay } après la randomisation, le traitement restant au risque du bras contrôle jusque-là

# EN: two-sided
kernel--survival-weighted-logrank--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-weighted-logrank--clause--one_sided = unilatéral

# EN: by simulation of that test on
kernel--survival-weighted-logrank--clause--route_simulation = par simulation de ce test sur

# EN: by Hasegawa's recursion after Lakatos for
kernel--survival-weighted-logrank--clause--route_formula = par la récurrence de Hasegawa d’après Lakatos pour

# EN:  allocated {ratio}:1 to treatment
kernel--survival-weighted-logrank--clause--allocation = , réparti à { $ratio }:1 en faveur du traitement

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} for {test} to detect a hazard ratio of {hr}{onset} with {power}% power at a {sided} significance level of {alpha}, {route} exponential control survival (hazard {hazard}, median {median}) with {accrual} of accrual and {follow_up} of further follow-up{allocation} (Hasegawa 2014; Lakatos 1988).
kernel--survival-weighted-logrank--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que { $test } détecte un rapport des risques de { $hr }{ $onset } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $route } une survie exponentielle du bras contrôle (risque { $hazard }, médiane { $median }) avec { $accrual } d’inclusion et { $follow_up } de suivi supplémentaire{ $allocation } (Hasegawa 2014{"\u202F"}; Lakatos 1988).

# EN: a hazard of {hazard} per unit time is too high for the recursion even at its finest step, 1/{max} of a time unit: one step would count more events than there are participants at risk. Enter a smaller hazard, or measure time in a shorter unit
kernel--survival-weighted-logrank--refusal--hazard--too-high = un risque instantané de { $hazard } par unité de temps est trop élevé pour la récurrence, même à son pas le plus fin, 1/{ $max } d’unité de temps{"\u202F"}: un pas compterait plus d’événements qu’il n’y a de participants à risque. Saisissez un risque plus faible, ou mesurez le temps dans une unité plus courte
