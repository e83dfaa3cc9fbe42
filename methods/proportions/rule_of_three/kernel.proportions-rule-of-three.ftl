## kernel.proportions-rule-of-three: a cohort watched for a rare event, the events it should see and the bound on the rate when none or few are seen: its description, schema, refusals, derived values, clauses and sentences.

# EN: Rule of three: observing at least a events, and the bound when none are seen
kernel--proportions-rule-of-three--title = Règle de trois{"\u202F"}: observer au moins a événements, et la borne lorsqu’aucun n’est observé

# EN: Sizes a single cohort watched for a rare event, two ways round: how many subjects it takes to see at least a given number of events with a given probability (Machin, PASS), and — solving for precision — how many it takes to conclude, if no more than a given number are seen, that the rate is below a limit: the rule of three's 3/n, made exact (Hanley and Lippman-Hand, Jovanovic and Levy, PASS).
kernel--proportions-rule-of-three--summary = Dimensionne une cohorte unique surveillée pour un événement rare, dans les deux sens{"\u202F"}: combien de sujets il faut pour observer au moins un nombre donné d’événements avec une probabilité donnée (Machin, PASS), et — en résolvant pour la précision — combien il en faut pour conclure, si l’on n’observe pas plus d’un nombre donné d’événements, que le taux est inférieur à une limite{"\u202F"}: le 3/n de la règle de trois, rendu exact (Hanley et Lippman-Hand, Jovanovic et Levy, PASS).

# EN: rule of three | zero numerator | no events | zero events | at least one event | rare events | reliability demonstration | upper confidence bound | Hanley | feasibility
kernel--proportions-rule-of-three--synonyms = règle de trois | numérateur nul | aucun événement | zéro événement | au moins un événement | événements rares | démonstration de fiabilité | borne supérieure de confiance | Hanley | faisabilité

# EN: Rate of the event per subject (p)
kernel--proportions-rule-of-three--param--event_rate--label = Taux de l’événement par sujet (p)

# EN: The probability that one observed subject shows the event over the observation period — Machin's λ_Plan, PASS's R, Hanley's long-run risk. Used by the feasibility question (how many to see the events); the bound does not depend on it.
kernel--proportions-rule-of-three--param--event_rate--help = La probabilité qu’un sujet observé présente l’événement au cours de la période d’observation — le λ_Plan de Machin, le R de PASS, le risque à long terme de Hanley. Sert à la question de faisabilité (combien de sujets pour observer les événements){"\u202F"}; la borne n’en dépend pas.

# EN: events worth a study of this shape are rare
kernel--proportions-rule-of-three--param--event_rate--typical = les événements qui justifient une étude de cette forme sont rares

# EN: Events to be observed (a)
kernel--proportions-rule-of-three--param--events_required--label = Événements à observer (a)

# EN: For the feasibility question, the study should see at least this many events; for the bound, it holds when no more than one fewer are seen — 1 is the rule of three's own case, where none is seen at all.
kernel--proportions-rule-of-three--param--events_required--help = Pour la question de faisabilité, l’étude doit observer au moins ce nombre d’événements{"\u202F"}; pour la borne, celle-ci vaut lorsqu’on n’en observe pas plus d’un de moins — 1 est le cas propre de la règle de trois, où l’on n’en observe aucun.

# EN: Count model
kernel--proportions-rule-of-three--param--model--label = Modèle de comptage

# EN: Each subject either shows the event or does not, so the count is binomial and that is exact. Machin and PASS's post-marketing chapter use the Poisson approximation, which is what makes −ln γ / p a closed form and the rule of three a rule; choose it to reproduce their tables. At the rates these studies are about the two differ in the fourth significant figure.
kernel--proportions-rule-of-three--param--model--help = Chaque sujet présente l’événement ou non{"\u202F"}: le compte suit donc une loi binomiale, ce qui est exact. Machin et le chapitre de PASS sur la pharmacovigilance utilisent l’approximation de Poisson, qui fait de −ln γ / p une forme close et de la règle de trois une règle{"\u202F"}; la choisir pour reproduire leurs tables. Aux taux dont traitent ces études, les deux diffèrent au quatrième chiffre significatif.

# EN: Binomial (exact)
kernel--proportions-rule-of-three--param--model--option--binomial--label = Binomial (exact)

# EN: Hanley's (1 − p)^n and PASS 836's demonstration test.
kernel--proportions-rule-of-three--param--model--option--binomial--help = Le (1 − p)^n de Hanley et le test de démonstration du chapitre 836 de PASS.

# EN: Poisson (Machin; PASS 131)
kernel--proportions-rule-of-three--param--model--option--poisson--label = Poisson (Machin{"\u202F"}; PASS 131)

# EN: Machin's Equation 6.6, whose a = 1 case is −ln γ / p.
kernel--proportions-rule-of-three--param--model--option--poisson--help = L’équation 6.6 de Machin, dont le cas a = 1 est −ln γ / p.

# EN: Largest acceptable upper bound on the rate (p₀)
kernel--proportions-rule-of-three--param--half_width_target--label = Plus grande borne supérieure acceptable du taux (p₀)

# EN: Used when solving for precision: the study is sized so that, if no more than a − 1 events are seen, the rate can be declared below this with confidence 1 − alpha. Jovanovic and Levy's p₀, for which the rule of three says n ≥ 3/p₀. Ignored for every other target.
kernel--proportions-rule-of-three--param--half_width_target--help = Sert lorsqu’on résout pour la précision{"\u202F"}: l’étude est dimensionnée de sorte que, si l’on n’observe pas plus de a − 1 événements, le taux puisse être déclaré inférieur à cette valeur avec une confiance de 1 − alpha. Le p₀ de Jovanovic et Levy, pour lequel la règle de trois donne n ≥ 3/p₀. Sans effet pour toute autre cible.

# EN: Subjects observed
kernel--proportions-rule-of-three--axis--participants--label = Sujets observés

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-rule-of-three--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The rate is stated per subject over the observation period, so calendar time does not enter; a longer period is a higher rate, entered as such.
kernel--proportions-rule-of-three--target--duration--reason = Le taux est exprimé par sujet sur la période d’observation, si bien que le temps calendaire n’intervient pas{"\u202F"}; une période plus longue correspond à un taux plus élevé, à saisir comme tel.

# EN: the event rate must lie strictly between 0 and 1; got {rate}
kernel--proportions-rule-of-three--refusal--event_rate = le taux de l’événement doit être strictement compris entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $rate }

# EN: at least one event must be looked for
kernel--proportions-rule-of-three--refusal--events_required = il faut rechercher au moins un événement

# EN: at least one subject must be observed
kernel--proportions-rule-of-three--refusal--subjects = il faut observer au moins un sujet

# EN: `{other}` is not one of the count models
kernel--proportions-rule-of-three--refusal--model = `{ $other }` n’est pas l’un des modèles de comptage

# EN: none {singular_verb}
kernel--proportions-rule-of-three--clause--allowed--none = aucun { $singular_verb }

# EN: no more than 1 event {singular_verb}
kernel--proportions-rule-of-three--clause--allowed--one = pas plus d’un { $singular_verb }

# EN: no more than {k} event{k||s} {plural_verb}
kernel--proportions-rule-of-three--clause--allowed--many = pas plus de { $k } { $plural_verb }

# EN: is seen
kernel--proportions-rule-of-three--clause--verb--is_seen = événement n’est observé

# EN: are seen
kernel--proportions-rule-of-three--clause--verb--are_seen = événements ne sont observés

# EN: of them shows the event
kernel--proportions-rule-of-three--clause--verb--shows = d’entre eux ne présente l’événement

# EN: of them show the event
kernel--proportions-rule-of-three--clause--verb--show = d’entre eux ne présentent l’événement

# EN: Events expected among the subjects observed (n p)
kernel--proportions-rule-of-three--derived--expected_events = Événements attendus parmi les sujets observés (n p)

# EN: Upper bound on the rate, with confidence {confidence}%, if {allowed} in these subjects
kernel--proportions-rule-of-three--derived--upper_bound = Borne supérieure du taux, avec une confiance de { $confidence }{"\u202F"}%, si { $allowed } chez ces sujets

# EN: The rule's own number at this confidence, −ln(alpha)/n ({value}/n)
kernel--proportions-rule-of-three--derived--rule_of_three_bound = La valeur de la règle elle-même à cette confiance, −ln(alpha)/n ({ $value }/n)

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-rule-of-three--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the Poisson model (Machin, Campbell, Tan and Tan 2018, Equation 6.6; PASS chapter 131)
kernel--proportions-rule-of-three--clause--model--poisson = le modèle de Poisson (Machin, Campbell, Tan et Tan 2018, équation 6.6{"\u202F"}; PASS, chapitre 131)

# EN: the exact binomial (Hanley and Lippman-Hand 1983; PASS chapter 836)
kernel--proportions-rule-of-three--clause--model--binomial = la loi binomiale exacte (Hanley et Lippman-Hand 1983{"\u202F"}; PASS, chapitre 836)

# EN: events
kernel--proportions-rule-of-three--clause--events = événements

# EN: event
kernel--proportions-rule-of-three--clause--event = événement

# EN: Observing {n} subject{n||s}{recruited} allows the conclusion, if {seen}, that the rate of the event is at most {bound} with {confidence}% confidence, under {model}; the rule of three's approximation, −ln(α)/n, gives {rule} (Jovanovic and Levy 1997). At a rate of {rate}, these subjects would show at least {events} {plural} with {power}% probability.
kernel--proportions-rule-of-three--sentence--precision = Observer { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } permet de conclure, si { $seen }, que le taux de l’événement est au plus de { $bound } avec une confiance de { $confidence }{"\u202F"}%, sous { $model }{"\u202F"}; l’approximation de la règle de trois, −ln(α)/n, donne { $rule } (Jovanovic et Levy 1997). À un taux de { $rate }, ces sujets présenteraient au moins { $events } { $plural } avec une probabilité de { $power }{"\u202F"}%.

# EN: Observing {n} subject{n||s}{recruited} gives a {power}% probability of seeing at least {events} {plural} if the rate of the event is {rate} — about {expected} expected — under {model}. Should {seen}, the rate could be declared at most {bound} with {confidence}% confidence; the rule of three gives {rule} (Hanley and Lippman-Hand 1983).
kernel--proportions-rule-of-three--sentence = Observer { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } donne une probabilité de { $power }{"\u202F"}% d’observer au moins { $events } { $plural } si le taux de l’événement est de { $rate } — environ { $expected } attendus — sous { $model }. Si { $seen }, le taux pourrait être déclaré au plus de { $bound } avec une confiance de { $confidence }{"\u202F"}%{"\u202F"}; la règle de trois donne { $rule } (Hanley et Lippman-Hand 1983).
