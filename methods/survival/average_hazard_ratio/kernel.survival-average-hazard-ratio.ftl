## kernel.survival-average-hazard-ratio: the log-rank test by the average hazard ratio on the period model: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Log-rank test by the average hazard ratio (Mukhopadhyay; Zhao et al.)
kernel--survival-average-hazard-ratio--title = Test du log-rank par le rapport des risques moyen (Mukhopadhyay{"\u202F"}; Zhao et al.)

# EN: Sizes the log-rank test under piecewise proportional hazards — a delayed or changing effect — by the average hazard ratio: the event-weighted average of the period log hazard ratios, with the statistic's information under the null and the alternative in Lachin & Foulkes's form, as gsDesign2's AHR method. Staggered entry and losses.
kernel--survival-average-hazard-ratio--summary = Dimensionne le test du log-rank sous des risques proportionnels par morceaux — un effet retardé ou variable — par le rapport des risques moyen{"\u202F"}: la moyenne des logarithmes des rapports des risques des périodes pondérée par les événements, avec l’information de la statistique sous l’hypothèse nulle et sous l’alternative dans la forme de Lachin et Foulkes, comme la méthode AHR de gsDesign2. Inclusions échelonnées et pertes de vue.

# EN: average hazard ratio | AHR | gsDesign2 | Mukhopadhyay | Anderson | delayed effect | piecewise proportional hazards | non-proportional hazards
kernel--survival-average-hazard-ratio--synonyms = rapport des risques moyen | AHR | gsDesign2 | Mukhopadhyay | Anderson | effet retardé | risques proportionnels par morceaux | risques non proportionnels

# EN: Study length, in whole time periods (K)
kernel--survival-average-hazard-ratio--param--periods--label = Durée de l’étude, en périodes entières (K)

# EN: Accrual plus follow-up, in the unit every rate below is per — years for yearly hazards and yearly losses, months for monthly. Every list below has one entry per period.
kernel--survival-average-hazard-ratio--param--periods--help = Inclusion plus suivi, dans l’unité à laquelle se rapportent tous les taux ci-dessous — des années pour des risques et des pertes annuels, des mois pour des taux mensuels. Chaque liste ci-dessous a une valeur par période.

# EN: Entry
kernel--survival-average-hazard-ratio--param--entry--label = Inclusion

# EN: Whether participants enter over an accrual period, or all at once at the start.
kernel--survival-average-hazard-ratio--param--entry--help = Si les participants sont inclus au fil d’une période d’inclusion ou tous à la fois au début.

# EN: Staggered over the accrual periods
kernel--survival-average-hazard-ratio--param--entry--option--staggered--label = Échelonnée sur les périodes d’inclusion

# EN: Entry over the first periods at the pattern's relative rates; everyone is followed to the study's end.
kernel--survival-average-hazard-ratio--param--entry--option--staggered--help = Inclusions au cours des premières périodes aux rythmes relatifs du profil{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude.

# EN: Everyone at once
kernel--survival-average-hazard-ratio--param--entry--option--simultaneous--label = Tous à la fois

# EN: All enter at time zero and are followed for the whole study; the accrual periods and pattern are not used.
kernel--survival-average-hazard-ratio--param--entry--option--simultaneous--help = Tous sont inclus au temps zéro et suivis pendant toute l’étude{"\u202F"}; les périodes et le profil d’inclusion ne sont pas utilisés.

# EN: Accrual, in whole periods
kernel--survival-average-hazard-ratio--param--accrual_periods--label = Inclusion, en périodes entières

# EN: How many of the study's first periods participants enter during; the rest is follow-up. Not used when everyone enters at once.
kernel--survival-average-hazard-ratio--param--accrual_periods--help = Le nombre de premières périodes de l’étude pendant lesquelles les participants sont inclus{"\u202F"}; le reste est du suivi. Sans effet lorsque tous sont inclus à la fois.

# EN: Relative entry rate in each accrual period
kernel--survival-average-hazard-ratio--param--accrual_pattern--label = Rythme relatif d’inclusion dans chaque période d’inclusion

# EN: How fast participants enter in each accrual period, as relative rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the second and third periods. Within a period entry is uniform.
kernel--survival-average-hazard-ratio--param--accrual_pattern--help = La vitesse des inclusions dans chaque période d’inclusion, en rythmes relatifs{"\u202F"}: des 1 partout donnent des inclusions uniformes{"\u202F"}; 1, 2, 2 double le rythme des deuxième et troisième périodes. Au sein d’une période, les inclusions sont uniformes.

# EN: Period {i}
kernel--survival-average-hazard-ratio--param--accrual_pattern--element = Période {"{"}i{"}"}

# EN: Control hazard in each period
kernel--survival-average-hazard-ratio--param--hazard_control--label = Risque du bras contrôle dans chaque période

# EN: The control arm's hazard rate, per unit time, in each period of the study — a constant for exponential survival, or a different rate per period. From a survival proportion S over a period, the hazard is −ln S; from a median M, ln 2 / M.
kernel--survival-average-hazard-ratio--param--hazard_control--help = Le risque instantané du bras contrôle, par unité de temps, dans chaque période de l’étude — une constante pour une survie exponentielle, ou un taux différent par période. À partir d’une proportion de survivants S sur une période, le risque vaut −ln S{"\u202F"}; à partir d’une médiane M, ln 2 / M.

# EN: Period {i}
kernel--survival-average-hazard-ratio--param--hazard_control--element = Période {"{"}i{"}"}

# EN: Hazard ratio to detect (λ_T / λ_C), where the effect is in force
kernel--survival-average-hazard-ratio--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C), là où l’effet s’exerce pleinement

# EN: Treatment hazard over control hazard in a period where the onset fraction below is 1; below 1 favours the treatment.
kernel--survival-average-hazard-ratio--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle dans une période où la fraction d’effet ci-dessous vaut 1{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-average-hazard-ratio--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-average-hazard-ratio--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Fraction of the effect in force in each period
kernel--survival-average-hazard-ratio--param--effect_onset--label = Fraction de l’effet qui s’exerce dans chaque période

# EN: 1 in every period is proportional hazards; 0, 1, 1, … a delayed onset; 0.25, 0.5, 0.75, 1 a gradual one; any hazard ratio HR_k at all as ln HR_k / ln HR, including values above 1 for a period where the treatment does worse.
kernel--survival-average-hazard-ratio--param--effect_onset--help = 1 dans chaque période donne des risques proportionnels{"\u202F"}; 0, 1, 1, … un effet retardé{"\u202F"}; 0,25, 0,5, 0,75, 1 un effet progressif{"\u202F"}; tout rapport des risques HR_k s’écrit ln HR_k / ln HR, y compris au-delà de 1 pour une période où le traitement fait moins bien.

# EN: Period {i}
kernel--survival-average-hazard-ratio--param--effect_onset--element = Période {"{"}i{"}"}

# EN: Control proportion lost to follow-up in each period
kernel--survival-average-hazard-ratio--param--loss_control--label = Proportion du bras contrôle perdue de vue dans chaque période

# EN: Of those still in the study at the start of a period, the fraction lost during it; losses are exponential within a period.
kernel--survival-average-hazard-ratio--param--loss_control--help = Parmi ceux encore suivis au début d’une période, la fraction perdue de vue pendant celle-ci{"\u202F"}; les pertes sont exponentielles au sein d’une période.

# EN: Period {i}
kernel--survival-average-hazard-ratio--param--loss_control--element = Période {"{"}i{"}"}

# EN: Treatment proportion lost to follow-up in each period
kernel--survival-average-hazard-ratio--param--loss_treatment--label = Proportion du bras traité perdue de vue dans chaque période

# EN: As for the control arm.
kernel--survival-average-hazard-ratio--param--loss_treatment--help = Comme pour le bras contrôle.

# EN: Period {i}
kernel--survival-average-hazard-ratio--param--loss_treatment--element = Période {"{"}i{"}"}

# EN: Effect size
kernel--survival-average-hazard-ratio--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio or its log reduction; the list below says how much of it is in force in each period.
kernel--survival-average-hazard-ratio--group--effect--help = L’effet du traitement sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; la liste ci-dessous indique quelle part en est active dans chaque période.

# EN: Hazard ratio
kernel--survival-average-hazard-ratio--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-average-hazard-ratio--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-average-hazard-ratio--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-average-hazard-ratio--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants (both arms)
kernel--survival-average-hazard-ratio--axis--participants_total--label = Participants (deux bras réunis)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-average-hazard-ratio--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The study's length is the number of whole periods of the form; lengthen it there, one period at a time.
kernel--survival-average-hazard-ratio--target--duration--reason = La durée de l’étude est le nombre de périodes entières du formulaire{"\u202F"}; l’allonger là, une période à la fois.

# EN: Sidedness of the equality test
kernel--survival-average-hazard-ratio--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-average-hazard-ratio--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-average-hazard-ratio--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-average-hazard-ratio--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-average-hazard-ratio--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Zhao et al. and gsDesign2 test one-sided at 0.025; the two-sided form keeps the far tail.
kernel--survival-average-hazard-ratio--param--tails--help = Zhao et al. et gsDesign2 testent en unilatéral à 0,025{"\u202F"}; la forme bilatérale garde la queue opposée.

# EN: The average hazard ratio method sizes a test; a confidence interval for the average hazard ratio is not in its sources.
kernel--survival-average-hazard-ratio--target--precision--reason = La méthode du rapport des risques moyen dimensionne un test{"\u202F"}; un intervalle de confiance du rapport des risques moyen ne figure pas dans ses sources.

# EN: a two-arm trial needs at least two participants
kernel--survival-average-hazard-ratio--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: period {period} has events in one arm and no hazard in the other, so its hazard ratio has no logarithm to average
kernel--survival-average-hazard-ratio--refusal--hazard_control--no_hazard = la période { $period } a des événements dans un bras et aucun risque dans l’autre, si bien que son rapport des risques n’a pas de logarithme à moyenner

# EN: no events are expected in either arm
kernel--survival-average-hazard-ratio--refusal--hazard_control--no_events = aucun événement n’est attendu dans l’un ou l’autre bras

# EN: Average hazard ratio, weighted by the expected events in each period
kernel--survival-average-hazard-ratio--derived--average_hazard_ratio = Rapport des risques moyen, pondéré par les événements attendus dans chaque période

# EN:  ({r} recruited after dropout inflation)
kernel--survival-average-hazard-ratio--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} in all,
kernel--survival-average-hazard-ratio--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN:  — an average hazard ratio of {ahr} over the study —
kernel--survival-average-hazard-ratio--clause--average_hazard_ratio = {" "}— un rapport des risques moyen de { $ahr } sur l’étude —

# EN: two-sided
kernel--survival-average-hazard-ratio--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-average-hazard-ratio--clause--one_sided = unilatéral

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} for the log-rank test to detect a hazard ratio of {hr} where the effect is in force{ahr} with {power}% power at a {sided} significance level of {alpha}, {form}, by the average hazard ratio method with the statistic's information taken under the null and the alternative (Mukhopadhyay et al. 2020; Zhao et al. 2025).
kernel--survival-average-hazard-ratio--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que le test du log-rank détecte un rapport des risques de { $hr } là où l’effet s’exerce{ $ahr } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $form }, par la méthode du rapport des risques moyen, l’information de la statistique étant prise sous l’hypothèse nulle et sous l’alternative (Mukhopadhyay et al. 2020{"\u202F"}; Zhao et al. 2025).
