## methods.survival.nph: the period model of non-proportional hazards that four survival methods share: its refusals, the scenario clause and the shared derived rows.

# EN: the study must be between 1 and {max} period{max||s} long
methods--survival--nph--refusal--periods = l’étude doit durer entre 1 et { $max } { $max ->
        [one] période
       *[other] périodes
    }

# EN: `{other}` is not one of the entry patterns
methods--survival--nph--refusal--entry = `{ $other }` ne fait pas partie des modes d’inclusion

# EN: one value per period is needed, {k} in all
methods--survival--nph--refusal--per_period--length = il faut une valeur par période, { $k } au total

# EN: every entry must be a finite number; got {bad}
methods--survival--nph--refusal--per_period--finite = chaque valeur doit être un nombre fini{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: a hazard cannot be negative
methods--survival--nph--refusal--hazard_control--negative = un risque ne peut pas être négatif

# EN: the control arm needs some hazard in some period
methods--survival--nph--refusal--hazard_control--none = le bras contrôle doit avoir un risque non nul dans au moins une période

# EN: the log hazard reduction must be a finite number
methods--survival--nph--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the allocation ratio must be positive
methods--survival--nph--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: accrual must cover between 1 and {k} of the study's periods
methods--survival--nph--refusal--accrual_periods = l’inclusion doit couvrir entre 1 et { $k } des périodes de l’étude

# EN: one rate per accrual period is needed, {accrual} in all
methods--survival--nph--refusal--accrual_pattern--length = il faut un rythme par période d’inclusion, { $accrual } au total

# EN: a relative entry rate must be a finite, non-negative number
methods--survival--nph--refusal--accrual_pattern--negative = un rythme relatif d’inclusion doit être un nombre fini et positif ou nul

# EN: some accrual period must have a positive entry rate
methods--survival--nph--refusal--accrual_pattern--none = au moins une période d’inclusion doit avoir un rythme positif

# EN: a proportion lost must lie in [0, 1)
methods--survival--nph--refusal--loss = une proportion de perdus de vue doit être comprise dans [0, 1[

# EN: , allocated {ratio}:1 to treatment
methods--survival--nph--clause--allocation = , réparti à { $ratio }:1 en faveur du traitement

# EN: everyone entering at once
methods--survival--nph--clause--entry_simultaneous = l’inclusion de tous à la fois

# EN: accrual over the first {accrual} period{accrual||s}
methods--survival--nph--clause--entry_staggered = une inclusion au cours { $accrual ->
        [one] de la première période
       *[other] des { $accrual } premières périodes
    }

# EN: over {periods} period{periods||s} with {accrual}{allocation}, with the control hazard, the effect's onset and the losses as listed period by period
methods--survival--nph--clause--form = sur { $periods } { $periods ->
        [one] période
       *[other] périodes
    } avec { $accrual }{ $allocation }, avec le risque du bras contrôle, la mise en place de l’effet et les pertes de vue indiqués période par période

# EN: Probability that a control participant's event is observed by the end of the study
methods--survival--nph--derived--event_probability_control = Probabilité que l’événement d’un participant du bras contrôle soit observé avant la fin de l’étude

# EN: Probability that a treatment participant's event is observed by the end of the study
methods--survival--nph--derived--event_probability_treatment = Probabilité que l’événement d’un participant du bras traité soit observé avant la fin de l’étude

# EN: Participants in the control arm
methods--survival--nph--derived--participants_control = Participants du bras contrôle

# EN: Participants in the treatment arm
methods--survival--nph--derived--participants_treatment = Participants du bras traité

# EN: Events expected in all by the end of the study
methods--survival--nph--derived--expected_events = Événements attendus au total avant la fin de l’étude
