## kernel.survival-logrank-piecewise: the log-rank test under non-proportional hazards by Lakatos's Markov model: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Log-rank test, non-proportional hazards (Lakatos)
kernel--survival-logrank-piecewise--title = Test du log-rank, risques non proportionnels (Lakatos)

# EN: Sizes a two-arm time-to-event trial by Lakatos's Markov model: the control hazard, the treatment effect's onset, losses, drop-in, non-compliance and the accrual pattern all set period by period, with period weights for the weighted log-rank statistic. Delayed and time-varying effects, switching and staggered entry, as Wu (2018) and PASS present them.
kernel--survival-logrank-piecewise--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement par le modèle de Markov de Lakatos{"\u202F"}: le risque du bras contrôle, la mise en place de l’effet du traitement, les pertes de vue, les passages au traitement, la non-observance et le profil d’inclusion sont tous fixés période par période, avec des poids par période pour la statistique du log-rank pondérée. Effets retardés ou variables dans le temps, changements de traitement et inclusions échelonnées, tels que les présentent Wu (2018) et PASS.

# EN: Lakatos | Markov | non-proportional hazards | nonproportional | piecewise | delayed effect | drop-in | noncompliance | weighted log-rank | time-dependent hazard
kernel--survival-logrank-piecewise--synonyms = Lakatos | Markov | risques non proportionnels | non proportionnels | par morceaux | effet retardé | passage au traitement | non-observance | log-rank pondéré | risque dépendant du temps

# EN: Study length, in whole time periods (K)
kernel--survival-logrank-piecewise--param--periods--label = Durée de l’étude, en périodes entières (K)

# EN: Accrual plus follow-up, in the unit every rate below is per — years for yearly hazards and yearly losses, months for monthly. Every list below has one entry per period.
kernel--survival-logrank-piecewise--param--periods--help = Inclusion plus suivi, dans l’unité à laquelle se rapportent tous les taux ci-dessous — des années pour des risques et des pertes annuels, des mois pour des taux mensuels. Chaque liste ci-dessous a une valeur par période.

# EN: Entry
kernel--survival-logrank-piecewise--param--entry--label = Inclusion

# EN: Whether participants enter over an accrual period, or all at once at the start — Lakatos's simultaneous entry, an accrual time of zero in PASS.
kernel--survival-logrank-piecewise--param--entry--help = Si les participants sont inclus au fil d’une période d’inclusion ou tous à la fois au début — l’inclusion simultanée de Lakatos, une durée d’inclusion nulle dans PASS.

# EN: Staggered over the accrual periods
kernel--survival-logrank-piecewise--param--entry--option--staggered--label = Échelonnée sur les périodes d’inclusion

# EN: Entry over the first periods at the pattern's relative rates; everyone is followed to the study's end.
kernel--survival-logrank-piecewise--param--entry--option--staggered--help = Inclusions au cours des premières périodes aux rythmes relatifs du profil{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude.

# EN: Everyone at once
kernel--survival-logrank-piecewise--param--entry--option--simultaneous--label = Tous à la fois

# EN: All enter at time zero and are followed for the whole study; the accrual periods and pattern are not used.
kernel--survival-logrank-piecewise--param--entry--option--simultaneous--help = Tous sont inclus au temps zéro et suivis pendant toute l’étude{"\u202F"}; les périodes et le profil d’inclusion ne sont pas utilisés.

# EN: Accrual, in whole periods
kernel--survival-logrank-piecewise--param--accrual_periods--label = Inclusion, en périodes entières

# EN: How many of the study's first periods participants enter during; the rest is follow-up. Not used when everyone enters at once.
kernel--survival-logrank-piecewise--param--accrual_periods--help = Le nombre de premières périodes de l’étude pendant lesquelles les participants sont inclus{"\u202F"}; le reste est du suivi. Sans effet lorsque tous sont inclus à la fois.

# EN: Relative entry rate in each accrual period
kernel--survival-logrank-piecewise--param--accrual_pattern--label = Rythme relatif d’inclusion dans chaque période d’inclusion

# EN: How fast participants enter in each accrual period, as relative rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the second and third periods. Within a period entry is uniform.
kernel--survival-logrank-piecewise--param--accrual_pattern--help = La vitesse des inclusions dans chaque période d’inclusion, en rythmes relatifs{"\u202F"}: des 1 partout donnent des inclusions uniformes{"\u202F"}; 1, 2, 2 double le rythme des deuxième et troisième périodes. Au sein d’une période, les inclusions sont uniformes.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--accrual_pattern--element = Période {"{"}i{"}"}

# EN: Control hazard in each period
kernel--survival-logrank-piecewise--param--hazard_control--label = Risque du bras contrôle dans chaque période

# EN: The control arm's hazard rate, per unit time, in each period of the study — a constant for exponential survival, or a different rate per period. From a survival proportion S over a period, the hazard is −ln S; from a median M, ln 2 / M.
kernel--survival-logrank-piecewise--param--hazard_control--help = Le risque instantané du bras contrôle, par unité de temps, dans chaque période de l’étude — une constante pour une survie exponentielle, ou un taux différent par période. À partir d’une proportion de survivants S sur une période, le risque vaut −ln S{"\u202F"}; à partir d’une médiane M, ln 2 / M.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--hazard_control--element = Période {"{"}i{"}"}

# EN: Hazard ratio to detect (λ_T / λ_C), where the effect is in force
kernel--survival-logrank-piecewise--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C), là où l’effet s’exerce pleinement

# EN: Treatment hazard over control hazard in a period where the onset fraction below is 1; below 1 favours the treatment.
kernel--survival-logrank-piecewise--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle dans une période où la fraction d’effet ci-dessous vaut 1{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-logrank-piecewise--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-logrank-piecewise--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Fraction of the effect in force in each period
kernel--survival-logrank-piecewise--param--effect_onset--label = Fraction de l’effet qui s’exerce dans chaque période

# EN: The share of the log hazard ratio acting in each period: 1 everywhere is proportional hazards; 0, 1, 1, … a treatment that does nothing in the first period and works fully after; 0.5 a period at half the effect on the log scale. Any per-period hazard ratio HR_k is ln HR_k / ln HR.
kernel--survival-logrank-piecewise--param--effect_onset--help = La part du logarithme du rapport des risques qui agit dans chaque période{"\u202F"}: 1 partout correspond à des risques proportionnels{"\u202F"}; 0, 1, 1, … à un traitement sans effet la première période et pleinement efficace ensuite{"\u202F"}; 0,5 à une période à la moitié de l’effet sur l’échelle logarithmique. Un rapport des risques HR_k propre à une période correspond à ln HR_k / ln HR.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--effect_onset--element = Période {"{"}i{"}"}

# EN: Proportion of the control arm lost in each period
kernel--survival-logrank-piecewise--param--loss_control--label = Proportion du bras contrôle perdue de vue dans chaque période

# EN: Lost to follow-up, censored, during the period — of those still on study at its start. Zero for none.
kernel--survival-logrank-piecewise--param--loss_control--help = Perdus de vue, censurés, au cours de la période — parmi ceux encore dans l’étude à son début. Zéro s’il n’y en a pas.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--loss_control--element = Période {"{"}i{"}"}

# EN: Proportion of the treatment arm lost in each period
kernel--survival-logrank-piecewise--param--loss_treatment--label = Proportion du bras traité perdue de vue dans chaque période

# EN: As for the control arm.
kernel--survival-logrank-piecewise--param--loss_treatment--help = Comme pour le bras contrôle.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--loss_treatment--element = Période {"{"}i{"}"}

# EN: Proportion of the control arm dropping in to the treatment in each period
kernel--survival-logrank-piecewise--param--dropin--label = Proportion du bras contrôle passant au traitement dans chaque période

# EN: Controls who take up the treatment — or something with its effect — during the period, and are at the treatment hazard from then on while still analysed as controls (intention to treat). Zero for none.
kernel--survival-logrank-piecewise--param--dropin--help = Les témoins qui prennent le traitement — ou quelque chose qui en a l’effet — au cours de la période, et sont dès lors exposés au risque du bras traité tout en restant analysés comme témoins (intention de traiter). Zéro s’il n’y en a pas.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--dropin--element = Période {"{"}i{"}"}

# EN: Proportion of the treatment arm stopping the treatment in each period
kernel--survival-logrank-piecewise--param--noncompliance--label = Proportion du bras traité arrêtant le traitement dans chaque période

# EN: Treated participants who stop during the period and are at the control hazard from then on, still analysed as treated. Zero for none.
kernel--survival-logrank-piecewise--param--noncompliance--help = Les participants traités qui arrêtent au cours de la période et sont dès lors exposés au risque du bras contrôle, tout en restant analysés comme traités. Zéro s’il n’y en a pas.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--noncompliance--element = Période {"{"}i{"}"}

# EN: Weight of each period in the log-rank statistic
kernel--survival-logrank-piecewise--param--period_weights--label = Poids de chaque période dans la statistique du log-rank

# EN: All ones is the log-rank test. A delayed effect is served by weighting the later periods more; only the weights' proportions matter. Fleming–Harrington weights for a delayed onset have their own method.
kernel--survival-logrank-piecewise--param--period_weights--help = Des 1 partout donnent le test du log-rank. Un effet retardé est mieux servi en pondérant davantage les dernières périodes{"\u202F"}; seules les proportions entre les poids comptent. Les poids de Fleming–Harrington pour un effet retardé ont leur propre méthode.

# EN: Period {i}
kernel--survival-logrank-piecewise--param--period_weights--element = Période {"{"}i{"}"}

# EN: Sub-intervals per period (B)
kernel--survival-logrank-piecewise--param--intervals_per_period--label = Sous-intervalles par période (B)

# EN: How finely each period is cut for the Markov chain. Wu finds 20 to 200 adequate; PASS uses 100. Lakatos's own table used 10.
kernel--survival-logrank-piecewise--param--intervals_per_period--help = La finesse du découpage de chaque période pour la chaîne de Markov. Wu juge suffisant de 20 à 200{"\u202F"}; PASS en utilise 100. La table de Lakatos elle-même en utilisait 10.

# EN: Lakatos, Wu and PASS state the two-sided test; a one-sided test spends alpha on the side that favours treatment.
kernel--survival-logrank-piecewise--param--tails--help = Lakatos, Wu et PASS énoncent le test bilatéral{"\u202F"}; un test unilatéral place l’alpha du côté favorable au traitement.

# EN: Sidedness of the equality test
kernel--survival-logrank-piecewise--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-logrank-piecewise--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-logrank-piecewise--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-logrank-piecewise--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-logrank-piecewise--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-logrank-piecewise--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio or its log reduction; the list below says how much of it is in force in each period.
kernel--survival-logrank-piecewise--group--effect--help = L’effet du traitement sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; la liste ci-dessous indique quelle part en est active dans chaque période.

# EN: Hazard ratio
kernel--survival-logrank-piecewise--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-logrank-piecewise--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-logrank-piecewise--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-logrank-piecewise--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants in total, both arms
kernel--survival-logrank-piecewise--axis--participants_total--label = Participants au total, deux bras réunis

# EN: A confidence interval for a hazard ratio under non-proportional hazards has no single width to size to; the test is what these sources size.
kernel--survival-logrank-piecewise--target--precision--reason = Un intervalle de confiance du rapport des risques sous des risques non proportionnels n’a pas de largeur unique sur laquelle dimensionner{"\u202F"}; c’est le test que ces sources dimensionnent.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-logrank-piecewise--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The study's length is a whole number of periods with a rate for each; add periods and read the size rather than solving for a length.
kernel--survival-logrank-piecewise--target--duration--reason = La durée de l’étude est un nombre entier de périodes, chacune avec ses taux{"\u202F"}: ajouter des périodes et lire la taille plutôt que de résoudre en durée.

# EN: `{other}` is not one of the entry patterns
kernel--survival-logrank-piecewise--refusal--entry = `{ $other }` ne fait pas partie des modes d’inclusion

# EN: accrual over {accrual_periods} period{accrual_periods||s} cannot exceed the study's {k}
kernel--survival-logrank-piecewise--refusal--accrual_periods = une inclusion sur { $accrual_periods } { $accrual_periods ->
        [one] période
       *[other] périodes
    } ne peut pas dépasser les { $k } périodes de l’étude

# EN: one value per period is needed, {k} in all
kernel--survival-logrank-piecewise--refusal--effect_onset--length = il faut une valeur par période, { $k } au total

# EN: an onset fraction must be a finite number; got {bad}
kernel--survival-logrank-piecewise--refusal--effect_onset--finite = une fraction d’effet doit être un nombre fini{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: the log hazard reduction must be a finite number
kernel--survival-logrank-piecewise--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the sub-intervals per period must lie between 1 and {max}
kernel--survival-logrank-piecewise--refusal--intervals_per_period = le nombre de sous-intervalles par période doit être compris entre 1 et { $max }

# EN: the allocation ratio must be positive
kernel--survival-logrank-piecewise--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: a two-arm trial needs at least two participants
kernel--survival-logrank-piecewise--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the period weights leave no event in the test statistic; give a positive weight to some period in which events occur
kernel--survival-logrank-piecewise--refusal--period_weights = les poids des périodes ne laissent aucun événement dans la statistique du test{"\u202F"}; donner un poids positif à au moins une période où surviennent des événements

# EN: Probability that a control participant's event is observed by the end of the study
kernel--survival-logrank-piecewise--derived--event_probability_control = Probabilité que l’événement d’un participant du bras contrôle soit observé avant la fin de l’étude

# EN: Probability that a treatment participant's event is observed by the end of the study
kernel--survival-logrank-piecewise--derived--event_probability_treatment = Probabilité que l’événement d’un participant du bras traité soit observé avant la fin de l’étude

# EN: Participants in the control arm
kernel--survival-logrank-piecewise--derived--participants_control = Participants du bras contrôle

# EN: Participants in the treatment arm
kernel--survival-logrank-piecewise--derived--participants_treatment = Participants du bras traité

# EN: Events expected in the control arm
kernel--survival-logrank-piecewise--derived--expected_events_control = Événements attendus dans le bras contrôle

# EN: Events expected in the treatment arm
kernel--survival-logrank-piecewise--derived--expected_events_treatment = Événements attendus dans le bras traité

# EN: Events expected in all
kernel--survival-logrank-piecewise--derived--expected_events = Événements attendus au total

# EN:  ({r} recruited after dropout inflation)
kernel--survival-logrank-piecewise--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} in all,
kernel--survival-logrank-piecewise--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN: the log-rank test
kernel--survival-logrank-piecewise--clause--unweighted = le test du log-rank

# EN: the weighted log-rank test with period weights {w}
kernel--survival-logrank-piecewise--clause--weighted = le test du log-rank pondéré, avec les poids de période { $w },

# EN: two-sided
kernel--survival-logrank-piecewise--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-logrank-piecewise--clause--one_sided = unilatéral

# EN: everyone entering at once
kernel--survival-logrank-piecewise--clause--entry_simultaneous = l’inclusion de tous à la fois

# EN: accrual in the first {accrual} period{accrual||s}
kernel--survival-logrank-piecewise--clause--entry_staggered = une inclusion au cours { $accrual ->
        [one] de la première période
       *[other] des { $accrual } premières périodes
    }

# EN:  allocated {ratio}:1 to treatment
kernel--survival-logrank-piecewise--clause--allocation = {" "}et une répartition de { $ratio }:1 en faveur du traitement

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} for {weighted} to detect a hazard ratio of {hr} with {power}% power at a {sided} significance level of {alpha}, over {periods} period{periods||s} with {accrual}{allocation}, under Lakatos's Markov model with the control hazard, the effect's onset, losses, drop-in and non-compliance as listed period by period (Lakatos 1988; Wu 2018, Chapter 7).
kernel--survival-logrank-piecewise--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que { $weighted } détecte un rapport des risques de { $hr } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, sur { $periods } { $periods ->
        [one] période
       *[other] périodes
    } avec { $accrual }{ $allocation }, sous le modèle de Markov de Lakatos avec le risque du bras contrôle, la mise en place de l’effet, les pertes de vue, les passages au traitement et la non-observance indiqués période par période (Lakatos 1988{"\u202F"}; Wu 2018, chapitre 7).
