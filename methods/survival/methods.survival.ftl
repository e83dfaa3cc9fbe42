## methods.survival: the texts the survival methods share, by module: the single-arm tests by Wu (refusals, derived rows, clauses and sentence), the event-driven log-rank inputs (refusals, derived rows and the arms clauses) and the piecewise Markov model (refusals).

# EN: the Weibull shape must be positive
methods--survival--wu_one_sample--refusal--weibull_shape = le paramètre de forme de Weibull doit être positif

# EN: the control scale must be positive
methods--survival--wu_one_sample--refusal--hazard_control = le paramètre d’échelle du témoin doit être positif

# EN: the log hazard reduction must be a finite number
methods--survival--wu_one_sample--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the accrual period cannot be negative
methods--survival--wu_one_sample--refusal--accrual_duration = la période d’inclusion ne peut pas être négative

# EN: the follow-up cannot be negative
methods--survival--wu_one_sample--refusal--follow_up_duration--negative = le suivi ne peut pas être négatif

# EN: the study needs some length: accrual plus follow-up must be positive
methods--survival--wu_one_sample--refusal--follow_up_duration--length = l’étude doit avoir une certaine durée{"\u202F"}: l’inclusion et le suivi réunis doivent être positifs

# EN: at least one participant is required
methods--survival--wu_one_sample--refusal--participants = il faut au moins un participant

# EN: Probability that a participant's event is observed by the analysis
methods--survival--wu_one_sample--derived--probability_event = Probabilité que l’événement d’un participant soit observé à l’analyse

# EN: Events expected in the trial
methods--survival--wu_one_sample--derived--expected_events = Événements attendus dans l’essai

# EN: Events expected under the historical control's survival
methods--survival--wu_one_sample--derived--expected_events_null = Événements attendus sous la survie du témoin historique

# EN: Highest power these participants can reach, however long the follow-up
methods--survival--wu_one_sample--derived--power_ceiling = Puissance maximale que ces participants peuvent atteindre, quelle que soit la durée du suivi

# EN:  ({r} recruited after dropout inflation)
methods--survival--wu_one_sample--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s},
methods--survival--wu_one_sample--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    },

# EN: two-sided
methods--survival--wu_one_sample--clause--two_sided = bilatéral

# EN: one-sided
methods--survival--wu_one_sample--clause--one_sided = unilatéral

# EN: A single-arm survival trial requires {n} participant{n||s}{recruited}{events} for {test} to detect a hazard ratio of {hr}{cure} with {power}% power at a {sided} significance level of {alpha}, against a historical control whose survival is Weibull with shape {shape} and median {median} ({median_of}), with {accrual} of accrual and {follow_up} of further follow-up ({source}).
methods--survival--wu_one_sample--sentence = Un essai de survie à un seul bras requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }{ $events } pour que { $test } détecte un rapport des risques de { $hr }{ $cure } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par rapport à un témoin historique dont la survie suit une loi de Weibull de forme { $shape } et de médiane { $median } ({ $median_of }), avec { $accrual } d’inclusion et { $follow_up } de suivi supplémentaire ({ $source }).

# EN: the log hazard reduction must be a finite number
methods--survival--events--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the probability of an event must lie in (0, 1]; the events spelling gave {psi}
methods--survival--events--refusal--event_probability = la probabilité d’un événement doit appartenir à ]0, 1]{"\u202F"}; la forme choisie pour les événements a donné { $psi }

# EN: at least one participant per arm is required
methods--survival--events--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: the treatment arm's proportion event-free is compared with the control arm's: choose “Control proportion event-free” for the events, or give the effect as a hazard ratio
methods--survival--events--refusal--survival_treatment = la proportion sans événement du bras traité se compare à celle du bras contrôle{"\u202F"}: choisissez «{"\u202F"}Proportion sans événement du bras contrôle{"\u202F"}» pour les événements, ou donnez l’effet par un rapport des risques

# EN: Events required by {formula} at the target power, both arms
methods--survival--events--derived--events_required = Événements requis par { $formula } à la puissance visée, deux bras réunis

# EN: Events a fixed design requires (one analysis, no interim look) by {formula} at the target power, both arms
methods--survival--events--derived--events_required--fixed = Événements requis par un plan fixe (une seule analyse, sans analyse intermédiaire), selon { $formula }, à la puissance visée, deux bras réunis

# EN: Events expected at this size, both arms (participants × Ψ)
methods--survival--events--derived--expected_events = Événements attendus à cette taille, deux bras réunis (participants × Ψ)

# EN: Treatment-arm participants (implied by the allocation ratio)
methods--survival--events--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants
methods--survival--events--derived--participants_total = Total des participants

# EN:  ({r} recruited after dropout inflation)
methods--survival--events--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on control{recruited} and {treatment} on treatment ({total} in all)
methods--survival--events--clause--arms_unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $treatment } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
methods--survival--events--clause--arms_equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: the study needs at least one period
methods--survival--piecewise--refusal--periods = l’étude doit compter au moins une période

# EN: the sub-intervals per period must lie between 1 and {max}
methods--survival--piecewise--refusal--intervals_per_period = le nombre de sous-intervalles par période doit être compris entre 1 et { $max }

# EN: {count} value{count||s} {count|was|were} given for {k} period{k||s}
methods--survival--piecewise--refusal--per_period--length = { $count } { $count ->
        [one] valeur
       *[other] valeurs
    } { $count ->
        [one] a été donnée
       *[other] ont été données
    } pour { $k } { $k ->
        [one] période
       *[other] périodes
    }

# EN: each period's value must lie in [{lo}, {hi_exclusive}); got {bad}
methods--survival--piecewise--refusal--per_period--range = la valeur de chaque période doit appartenir à [{ $lo }{"\u202F"}; { $hi_exclusive }[{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: accrual over {accrual} period{accrual||s} cannot exceed the study's {k}
methods--survival--piecewise--refusal--accrual_periods = une inclusion sur { $accrual } { $accrual ->
        [one] période
       *[other] périodes
    } ne peut pas dépasser les { $k } périodes de l’étude

# EN: an accrual rate cannot be negative; got {bad}
methods--survival--piecewise--refusal--accrual_pattern--negative = un rythme d’inclusion ne peut pas être négatif{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: the accrual pattern must have some entry in some period
methods--survival--piecewise--refusal--accrual_pattern--none = le profil d’inclusion doit prévoir des inclusions dans au moins une période

# EN: both arms must receive a positive share
methods--survival--piecewise--refusal--allocation_ratio = les deux bras doivent recevoir une part positive

# EN: in period {period} the hazards, losses and switching leave more than the whole of a group within one sub-interval ({treatment} of the treatment arm, {control} of the control arm); use more sub-intervals per period, or smaller per-period rates
methods--survival--piecewise--refusal--hazard_control--sub_interval = dans la période { $period }, les risques, les pertes de vue et les changements de traitement font sortir plus que la totalité d’un groupe en un seul sous-intervalle ({ $treatment } du bras traité, { $control } du bras contrôle){"\u202F"}; utiliser davantage de sous-intervalles par période, ou des taux par période plus faibles

# EN: no events are expected in either arm over the study
methods--survival--piecewise--refusal--hazard_control--no_events = aucun événement n’est attendu dans l’un ou l’autre bras au cours de l’étude

# EN: one evaluation of the simulation draws at most {work} participants (simulated trials × participants in a trial), so each of its {trials} trials holds at most {max} participant{max||s}, both arms together; fewer replications, or the formula route, size a larger trial
methods--survival--simulation--work-limit = une évaluation de la simulation tire au plus { $work } participants (essais simulés × participants par essai), si bien que chacun de ses { $trials } essais compte au plus { $max } { $max ->
        [one] participant
       *[other] participants
    }, les deux bras réunis{"\u202F"}; moins de réplications, ou la voie par formule, permettent de dimensionner un essai plus grand

# EN: {trials} simulated trials of {participants} participants each would draw {work} participants, beyond the {most} (simulated trials × participants in a trial) that one evaluation of the simulation may draw; fewer replications, a smaller trial or the formula route stay within it
methods--survival--simulation--work-refusal = { $trials } essais simulés de { $participants } participants chacun tireraient { $work } participants, au-delà des { $most } (essais simulés × participants par essai) qu’une évaluation de la simulation peut tirer{"\u202F"}; moins de réplications, un essai plus petit ou la voie par formule restent dans cette limite
