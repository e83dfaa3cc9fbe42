## kernel.survival-competing-risks: competing risks by the cause-specific or the subdistribution hazard: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Competing risks — cause-specific or subdistribution hazard
kernel--survival-competing-risks--title = Risques concurrents — risque spécifique de la cause ou risque de sous-répartition

# EN: Sizes a two-arm time-to-event trial on one cause of failure when others compete with it: the log-rank test on the cause-specific hazard ratio (Pintilie), or Gray's test on the cumulative incidence through the subdistribution hazard ratio (Latouche & Porcher), with constant hazards, uniform accrual and a follow-up period. Hazards, cumulative incidences or survival proportions may be entered.
kernel--survival-competing-risks--summary = Dimensionne un essai à deux bras sur une cause d’échec lorsque d’autres causes lui font concurrence{"\u202F"}: le test du log-rank sur le rapport des risques spécifiques de la cause (Pintilie), ou le test de Gray sur l’incidence cumulée par le rapport des risques de sous-répartition (Latouche et Porcher), avec des risques constants, une inclusion uniforme et une période de suivi. Les risques peuvent être saisis comme risques instantanés, incidences cumulées ou proportions sans événement.

# EN: competing risks | cumulative incidence | Fine-Gray | Fine–Gray | Gray's test | subdistribution | cause-specific | Pintilie | Latouche | relapse | non-relapse mortality
kernel--survival-competing-risks--synonyms = risques concurrents | incidence cumulée | Fine-Gray | Fine–Gray | test de Gray | sous-répartition | spécifique de la cause | Pintilie | Latouche | rechute | mortalité sans rechute

# EN: Approach
kernel--survival-competing-risks--param--approach--label = Approche

# EN: Which hazard the trial compares and which test it will run. The cause-specific hazard is the rate of the event of interest among those still at risk of it, compared by the log-rank test with competing events censored (Pintilie). The subdistribution hazard is the rate that drives the cumulative incidence, compared by Gray's test or the Fine–Gray model (Latouche & Porcher). The two hazard ratios are different numbers for the same trial.
kernel--survival-competing-risks--param--approach--help = Le risque que compare l’essai et le test qui sera appliqué. Le risque spécifique de la cause est le taux de l’événement d’intérêt parmi les sujets encore exposés, comparé par le test du log-rank en censurant les événements concurrents (Pintilie). Le risque de sous-répartition est le taux qui gouverne l’incidence cumulée, comparé par le test de Gray ou le modèle de Fine–Gray (Latouche et Porcher). Pour un même essai, les deux rapports des risques sont des nombres différents.

# EN: Cause-specific hazard, log-rank test (Pintilie 2002)
kernel--survival-competing-risks--param--approach--option--cause_specific--label = Risque spécifique de la cause, test du log-rank (Pintilie 2002)

# EN: The hazard ratio is h_ev,T / h_ev,C; the treatment's competing hazard enters the events expected.
kernel--survival-competing-risks--param--approach--option--cause_specific--help = Le rapport des risques est h_ev,T / h_ev,C{"\u202F"}; le risque concurrent du bras traité entre dans les événements attendus.

# EN: Subdistribution hazard, Gray's test (Latouche & Porcher 2007)
kernel--survival-competing-risks--param--approach--option--subdistribution--label = Risque de sous-répartition, test de Gray (Latouche et Porcher 2007)

# EN: The hazard ratio is the Fine–Gray one: 1 − F_T(t) = (1 − F_C(t))^HR for the cumulative incidence of the event of interest.
kernel--survival-competing-risks--param--approach--option--subdistribution--help = Le rapport des risques est celui de Fine–Gray{"\u202F"}: 1 − F_T(t) = (1 − F_C(t))^HR pour l’incidence cumulée de l’événement d’intérêt.

# EN: Time T₀ at which incidences or survival proportions are stated
kernel--survival-competing-risks--param--incidence_time--label = Temps T₀ auquel les incidences ou les proportions sans événement sont données

# EN: Any time unit, the same for the accrual, the follow-up and every hazard; nothing is converted. Used by the incidence and survival spellings only.
kernel--survival-competing-risks--param--incidence_time--help = N’importe quelle unité de temps, la même pour l’inclusion, le suivi et tous les risques{"\u202F"}; rien n’est converti. Utilisé seulement avec les incidences et les proportions sans événement.

# EN: Control hazard of the event of interest
kernel--survival-competing-risks--param--hazard_event_control--label = Risque instantané de l’événement d’intérêt du bras contrôle

# EN: The cause-specific hazard of the event of interest in the control arm, per unit time, taken constant.
kernel--survival-competing-risks--param--hazard_event_control--help = Le risque spécifique de la cause pour l’événement d’intérêt dans le bras contrôle, par unité de temps, supposé constant.

# EN: Control cumulative incidence of the event of interest at T₀
kernel--survival-competing-risks--param--incidence_event_control--label = Incidence cumulée de l’événement d’intérêt du bras contrôle à T₀

# EN: The probability of having had the event of interest by T₀ in the presence of the competing risks. Enter the competing incidence below as well: the two convert to hazards together (Pintilie), h_ev = F_ev · [−ln(1 − F_ev − F_cr) / (T₀ (F_ev + F_cr))].
kernel--survival-competing-risks--param--incidence_event_control--help = La probabilité d’avoir présenté l’événement d’intérêt à T₀ en présence des risques concurrents. Saisir aussi l’incidence concurrente ci-dessous{"\u202F"}: les deux se convertissent ensemble en risques instantanés (Pintilie), h_ev = F_ev · [−ln(1 − F_ev − F_cr) / (T₀ (F_ev + F_cr))].

# EN: Control proportion free of the event of interest at T₀
kernel--survival-competing-risks--param--survival_event_control--label = Proportion sans l’événement d’intérêt du bras contrôle à T₀

# EN: The Kaplan–Meier proportion at T₀ with competing events censored: h_ev = −ln S / T₀.
kernel--survival-competing-risks--param--survival_event_control--help = La proportion de Kaplan–Meier à T₀, les événements concurrents censurés{"\u202F"}: h_ev = −ln S / T₀.

# EN: Control hazard of the competing risks
kernel--survival-competing-risks--param--hazard_competing_control--label = Risque instantané des risques concurrents du bras contrôle

# EN: The hazard of failing from any competing cause first, per unit time, taken constant. Zero for no competing risk, which is the ordinary log-rank design.
kernel--survival-competing-risks--param--hazard_competing_control--help = Le risque de subir d’abord une cause concurrente, quelle qu’elle soit, par unité de temps, supposé constant. Zéro en l’absence de risque concurrent, ce qui redonne le plan du log-rank ordinaire.

# EN: Control cumulative incidence of the competing risks at T₀
kernel--survival-competing-risks--param--incidence_competing_control--label = Incidence cumulée des risques concurrents du bras contrôle à T₀

# EN: The probability of having failed from a competing cause by T₀. Converts together with the event's incidence above.
kernel--survival-competing-risks--param--incidence_competing_control--help = La probabilité d’avoir subi une cause concurrente à T₀. Se convertit avec l’incidence de l’événement ci-dessus.

# EN: Control proportion free of the competing risks at T₀
kernel--survival-competing-risks--param--survival_competing_control--label = Proportion sans risque concurrent du bras contrôle à T₀

# EN: The Kaplan–Meier proportion at T₀ with the event of interest censored: h_cr = −ln S / T₀. One (no competing risk) is the ordinary log-rank design.
kernel--survival-competing-risks--param--survival_competing_control--help = La proportion de Kaplan–Meier à T₀, l’événement d’intérêt censuré{"\u202F"}: h_cr = −ln S / T₀. La valeur 1 (aucun risque concurrent) redonne le plan du log-rank ordinaire.

# EN: Treatment hazard of the competing risks, if different
kernel--survival-competing-risks--param--hazard_competing_treatment--label = Risque instantané des risques concurrents du bras traité, s’il diffère

# EN: Leave blank for the control's — the usual assumption that the treatment does not touch the competing causes. From a treatment incidence pair at T₀ it is F_cr,T · [−ln(1 − F_ev,T − F_cr,T) / (T₀ (F_ev,T + F_cr,T))]. Not used by the subdistribution approach, whose incidence model needs no competing hazard.
kernel--survival-competing-risks--param--hazard_competing_treatment--help = Laisser vide pour reprendre celui du bras contrôle — l’hypothèse habituelle que le traitement n’agit pas sur les causes concurrentes. À partir d’un couple d’incidences du bras traité à T₀, il vaut F_cr,T · [−ln(1 − F_ev,T − F_cr,T) / (T₀ (F_ev,T + F_cr,T))]. Non utilisé par l’approche de sous-répartition, dont le modèle d’incidence n’a pas besoin de risque concurrent.

# EN: Hazard ratio to detect (treatment / control)
kernel--survival-competing-risks--param--hazard_ratio--label = Rapport des risques à détecter (traité / contrôle)

# EN: The cause-specific or the subdistribution hazard ratio, as the approach says; below 1 favours the treatment.
kernel--survival-competing-risks--param--hazard_ratio--help = Le rapport des risques spécifiques de la cause ou de sous-répartition, selon l’approche{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, −ln HR
kernel--survival-competing-risks--param--log_hazard_reduction--label = Réduction logarithmique du risque, −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-competing-risks--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Accrual period (R)
kernel--survival-competing-risks--param--accrual_duration--label = Période d’inclusion (R)

# EN: Participants enter uniformly over it; zero puts everyone in at once. The same time unit as the hazards.
kernel--survival-competing-risks--param--accrual_duration--help = Les participants sont inclus uniformément pendant celle-ci{"\u202F"}; zéro les inclut tous d’un coup. La même unité de temps que les risques.

# EN: Sidedness of the equality test
kernel--survival-competing-risks--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-competing-risks--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-competing-risks--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-competing-risks--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-competing-risks--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: PASS and Latouche & Porcher state the two-sided test; a one-sided test spends alpha on the side that favours treatment.
kernel--survival-competing-risks--param--tails--help = PASS et Latouche et Porcher énoncent le test bilatéral{"\u202F"}; un test unilatéral place l’alpha du côté favorable au traitement.

# EN: Control arm — event of interest
kernel--survival-competing-risks--group--event_control--label = Bras contrôle — événement d’intérêt

# EN: The control arm's risk of the event of interest, as a hazard, a cumulative incidence at T₀ or a proportion free of it at T₀.
kernel--survival-competing-risks--group--event_control--help = Le risque de l’événement d’intérêt dans le bras contrôle, sous forme de risque instantané, d’incidence cumulée à T₀ ou de proportion sans événement à T₀.

# EN: Hazard rate
kernel--survival-competing-risks--group--event_control--variant--hazard--label = Risque instantané

# EN: h_ev directly.
kernel--survival-competing-risks--group--event_control--variant--hazard--help = h_ev directement.

# EN: Cumulative incidence at T₀
kernel--survival-competing-risks--group--event_control--variant--incidence--label = Incidence cumulée à T₀

# EN: F_ev(T₀); needs the competing incidence spelling too.
kernel--survival-competing-risks--group--event_control--variant--incidence--help = F_ev(T₀){"\u202F"}; demande aussi l’incidence cumulée des risques concurrents.

# EN: Proportion event-free at T₀
kernel--survival-competing-risks--group--event_control--variant--survival--label = Proportion sans événement à T₀

# EN: S_ev(T₀), competing events censored.
kernel--survival-competing-risks--group--event_control--variant--survival--help = S_ev(T₀), les événements concurrents censurés.

# EN: Control arm — competing risks
kernel--survival-competing-risks--group--competing_control--label = Bras contrôle — risques concurrents

# EN: The control arm's risk of the competing causes, as a hazard, a cumulative incidence at T₀ or a proportion free of them at T₀.
kernel--survival-competing-risks--group--competing_control--help = Le risque des causes concurrentes dans le bras contrôle, sous forme de risque instantané, d’incidence cumulée à T₀ ou de proportion qui en est exempte à T₀.

# EN: Hazard rate
kernel--survival-competing-risks--group--competing_control--variant--hazard--label = Risque instantané

# EN: h_cr directly.
kernel--survival-competing-risks--group--competing_control--variant--hazard--help = h_cr directement.

# EN: Cumulative incidence at T₀
kernel--survival-competing-risks--group--competing_control--variant--incidence--label = Incidence cumulée à T₀

# EN: F_cr(T₀); needs the event's incidence spelling too.
kernel--survival-competing-risks--group--competing_control--variant--incidence--help = F_cr(T₀){"\u202F"}; demande aussi l’incidence cumulée de l’événement d’intérêt.

# EN: Proportion free of competing risks at T₀
kernel--survival-competing-risks--group--competing_control--variant--survival--label = Proportion sans risque concurrent à T₀

# EN: S_cr(T₀), the event of interest censored.
kernel--survival-competing-risks--group--competing_control--variant--survival--help = S_cr(T₀), l’événement d’intérêt censuré.

# EN: Effect size
kernel--survival-competing-risks--group--effect--label = Taille de l’effet

# EN: The hazard ratio of the selected approach, or its log reduction. From incidences at T₀: cause-specific, the ratio of the hazards Pintilie's inversion gives; subdistribution, ln(1 − F_T) / ln(1 − F_C).
kernel--survival-competing-risks--group--effect--help = Le rapport des risques de l’approche choisie, ou sa réduction logarithmique. À partir d’incidences à T₀{"\u202F"}: en risque spécifique de la cause, le rapport des risques que donne l’inversion de Pintilie{"\u202F"}; en sous-répartition, ln(1 − F_T) / ln(1 − F_C).

# EN: Hazard ratio
kernel--survival-competing-risks--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-competing-risks--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-competing-risks--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-competing-risks--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants in total, both arms
kernel--survival-competing-risks--axis--participants_total--label = Participants au total, deux bras réunis

# EN: Follow-up after accrual (F)
kernel--survival-competing-risks--axis--follow_up_duration--label = Suivi après l’inclusion (F)

# EN: How long the last recruited participant is followed; the study closes at R + F. Any time unit, the same as the hazards; nothing is converted. Follow-up buys events of interest until the competing risks have taken the rest — see the power ceiling on the assumptions table.
kernel--survival-competing-risks--axis--follow_up_duration--help = La durée de suivi du dernier participant inclus{"\u202F"}; l’étude se termine à R + F. N’importe quelle unité de temps, la même que pour les risques{"\u202F"}; rien n’est converti. Le suivi apporte des événements d’intérêt jusqu’à ce que les risques concurrents aient emporté les autres sujets — voir le plafond de puissance dans le tableau des hypothèses.

# EN: A confidence interval for a cause-specific or subdistribution hazard ratio is a regression model's; these sources size the test.
kernel--survival-competing-risks--target--precision--reason = Un intervalle de confiance d’un rapport des risques spécifiques de la cause ou de sous-répartition relève d’un modèle de régression{"\u202F"}; ces sources dimensionnent le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-competing-risks--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: the control hazard of the event of interest must be positive
kernel--survival-competing-risks--refusal--hazard_event_control = le risque de l’événement d’intérêt du bras contrôle doit être positif

# EN: the competing hazard cannot be negative
kernel--survival-competing-risks--refusal--hazard_competing_control = le risque concurrent ne peut pas être négatif

# EN: the competing hazard cannot be negative
kernel--survival-competing-risks--refusal--hazard_competing_treatment = le risque concurrent ne peut pas être négatif

# EN: the log hazard reduction must be a finite number
kernel--survival-competing-risks--refusal--log_hazard_reduction = la réduction logarithmique du risque doit être un nombre fini

# EN: the accrual period cannot be negative
kernel--survival-competing-risks--refusal--accrual_duration = la période d’inclusion ne peut pas être négative

# EN: the allocation ratio must be positive
kernel--survival-competing-risks--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: `{other}` is not one of the approaches
kernel--survival-competing-risks--refusal--approach = `{ $other }` ne fait pas partie des approches

# EN: the follow-up cannot be negative
kernel--survival-competing-risks--refusal--follow_up_duration = le suivi ne peut pas être négatif

# EN: a two-arm trial needs at least two participants
kernel--survival-competing-risks--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: both risks must be entered as cumulative incidences at T₀ to convert to hazards together
kernel--survival-competing-risks--refusal--incidence_pair = les deux risques doivent être saisis comme incidences cumulées à T₀ pour être convertis ensemble en risques instantanés

# EN: Probability that a control participant's event of interest is observed by the end of the study
kernel--survival-competing-risks--derived--probability_event_control = Probabilité d’observer l’événement d’intérêt d’un participant du bras contrôle avant la fin de l’étude

# EN: Probability that a treatment participant's event of interest is observed by the end of the study
kernel--survival-competing-risks--derived--probability_event_treatment = Probabilité d’observer l’événement d’intérêt d’un participant du bras traité avant la fin de l’étude

# EN: Participants in the control arm
kernel--survival-competing-risks--derived--participants_control = Participants du bras contrôle

# EN: Participants in the treatment arm
kernel--survival-competing-risks--derived--participants_treatment = Participants du bras traité

# EN: Events of interest expected in all
kernel--survival-competing-risks--derived--expected_events = Événements d’intérêt attendus au total

# EN: Treatment hazard of the event of interest
kernel--survival-competing-risks--derived--hazard_event_treatment = Risque instantané de l’événement d’intérêt du bras traité

# EN: Highest power these participants can reach, however long the follow-up
kernel--survival-competing-risks--derived--power_ceiling = Puissance la plus élevée que ces participants peuvent atteindre, quelle que soit la durée du suivi

# EN:  ({r} recruited after dropout inflation)
kernel--survival-competing-risks--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} of interest in all,
kernel--survival-competing-risks--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } d’intérêt au total,

# EN: the log-rank test on the cause-specific hazard, competing events censored
kernel--survival-competing-risks--clause--test_cause_specific = le test du log-rank sur le risque spécifique de la cause, les événements concurrents censurés

# EN: Gray's test of the cumulative incidence
kernel--survival-competing-risks--clause--test_subdistribution = le test de Gray sur l’incidence cumulée

# EN: cause-specific hazard ratio
kernel--survival-competing-risks--clause--ratio_cause_specific = rapport des risques spécifiques de la cause

# EN: subdistribution hazard ratio
kernel--survival-competing-risks--clause--ratio_subdistribution = rapport des risques de sous-répartition

# EN: two-sided
kernel--survival-competing-risks--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-competing-risks--clause--one_sided = unilatéral

# EN:  allocated {ratio}:1 to treatment
kernel--survival-competing-risks--clause--allocation = , réparti à { $ratio }:1 en faveur du traitement

# EN: Pintilie 2002
kernel--survival-competing-risks--clause--source_cause_specific = Pintilie 2002

# EN: Latouche and Porcher 2007
kernel--survival-competing-risks--clause--source_subdistribution = Latouche et Porcher 2007

# EN: A two-arm time-to-event trial with competing risks requires {n} participant{n||s} in total{recruited}{events} for {test} to detect a {ratio_name} of {hr} with {power}% power at a {sided} significance level of {alpha}, with control hazards of {hazard_event} for the event of interest and {hazard_competing} for the competing causes, {accrual} of accrual and {follow_up} of further follow-up{allocation} ({source}; Schoenfeld 1983).
kernel--survival-competing-risks--sentence = Un essai à deux bras sur un délai de survenue d’événement avec risques concurrents requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que { $test } détecte un { $ratio_name } de { $hr } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, avec des risques instantanés du bras contrôle de { $hazard_event } pour l’événement d’intérêt et de { $hazard_competing } pour les causes concurrentes, { $accrual } d’inclusion et { $follow_up } de suivi supplémentaire{ $allocation } ({ $source }{"\u202F"}; Schoenfeld 1983).
