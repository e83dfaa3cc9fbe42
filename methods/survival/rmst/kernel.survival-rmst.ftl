## kernel.survival-rmst: the restricted mean survival time on the period model: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Restricted mean survival time difference (Royston & Parmar)
kernel--survival-rmst--title = Différence des temps de survie moyens restreints (Royston et Parmar)

# EN: Sizes a two-arm time-to-event trial on the difference — or ratio — of restricted mean survival times to a horizon: the area between the survival curves, an effect that keeps its meaning when the hazards are not proportional. Piecewise hazards, a delayed or changing effect, staggered entry and losses, with the Kaplan–Meier estimate's large-sample variance (Yung & Zov 2020) in place of Royston & Parmar's simulated inflation.
kernel--survival-rmst--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement d’après la différence — ou le rapport — des temps de survie moyens restreints à un horizon{"\u202F"}: l’aire entre les courbes de survie, un effet qui garde son sens lorsque les risques ne sont pas proportionnels. Risques par morceaux, effet retardé ou variable, inclusions échelonnées et pertes de vue, avec la variance asymptotique de l’estimateur de Kaplan–Meier (Yung et Zov 2020) à la place de l’inflation simulée de Royston et Parmar.

# EN: RMST | restricted mean | restricted mean survival time | area between survival curves | life expectancy | Royston | Parmar | Uno | non-proportional hazards
kernel--survival-rmst--synonyms = RMST | moyenne restreinte | temps de survie moyen restreint | aire entre les courbes de survie | espérance de vie | Royston | Parmar | Uno | risques non proportionnels

# EN: Study length, in whole time periods (K)
kernel--survival-rmst--param--periods--label = Durée de l’étude, en périodes entières (K)

# EN: Accrual plus follow-up, in the unit every rate below is per — years for yearly hazards and yearly losses, months for monthly. Every list below has one entry per period.
kernel--survival-rmst--param--periods--help = Inclusion plus suivi, dans l’unité à laquelle se rapportent tous les taux ci-dessous — des années pour des risques et des pertes annuels, des mois pour des taux mensuels. Chaque liste ci-dessous a une valeur par période.

# EN: Entry
kernel--survival-rmst--param--entry--label = Inclusion

# EN: Whether participants enter over an accrual period, or all at once at the start.
kernel--survival-rmst--param--entry--help = Si les participants sont inclus au fil d’une période d’inclusion ou tous à la fois au début.

# EN: Staggered over the accrual periods
kernel--survival-rmst--param--entry--option--staggered--label = Échelonnée sur les périodes d’inclusion

# EN: Entry over the first periods at the pattern's relative rates; everyone is followed to the study's end.
kernel--survival-rmst--param--entry--option--staggered--help = Inclusions au cours des premières périodes aux rythmes relatifs du profil{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude.

# EN: Everyone at once
kernel--survival-rmst--param--entry--option--simultaneous--label = Tous à la fois

# EN: All enter at time zero and are followed for the whole study; the accrual periods and pattern are not used.
kernel--survival-rmst--param--entry--option--simultaneous--help = Tous sont inclus au temps zéro et suivis pendant toute l’étude{"\u202F"}; les périodes et le profil d’inclusion ne sont pas utilisés.

# EN: Accrual, in whole periods
kernel--survival-rmst--param--accrual_periods--label = Inclusion, en périodes entières

# EN: How many of the study's first periods participants enter during; the rest is follow-up. Not used when everyone enters at once.
kernel--survival-rmst--param--accrual_periods--help = Le nombre de premières périodes de l’étude pendant lesquelles les participants sont inclus{"\u202F"}; le reste est du suivi. Sans effet lorsque tous sont inclus à la fois.

# EN: Relative entry rate in each accrual period
kernel--survival-rmst--param--accrual_pattern--label = Rythme relatif d’inclusion dans chaque période d’inclusion

# EN: How fast participants enter in each accrual period, as relative rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the second and third periods. Within a period entry is uniform.
kernel--survival-rmst--param--accrual_pattern--help = La vitesse des inclusions dans chaque période d’inclusion, en rythmes relatifs{"\u202F"}: des 1 partout donnent des inclusions uniformes{"\u202F"}; 1, 2, 2 double le rythme des deuxième et troisième périodes. Au sein d’une période, les inclusions sont uniformes.

# EN: Period {i}
kernel--survival-rmst--param--accrual_pattern--element = Période {"{"}i{"}"}

# EN: Control hazard in each period
kernel--survival-rmst--param--hazard_control--label = Risque du bras contrôle dans chaque période

# EN: The control arm's hazard rate, per unit time, in each period of the study — a constant for exponential survival, or a different rate per period. From a survival proportion S over a period, the hazard is −ln S; from a median M, ln 2 / M.
kernel--survival-rmst--param--hazard_control--help = Le risque instantané du bras contrôle, par unité de temps, dans chaque période de l’étude — une constante pour une survie exponentielle, ou un taux différent par période. À partir d’une proportion de survivants S sur une période, le risque vaut −ln S{"\u202F"}; à partir d’une médiane M, ln 2 / M.

# EN: Period {i}
kernel--survival-rmst--param--hazard_control--element = Période {"{"}i{"}"}

# EN: Hazard ratio to detect (λ_T / λ_C), where the effect is in force
kernel--survival-rmst--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C), là où l’effet s’exerce pleinement

# EN: Treatment hazard over control hazard in a period where the onset fraction below is 1; below 1 favours the treatment.
kernel--survival-rmst--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle dans une période où la fraction d’effet ci-dessous vaut 1{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-rmst--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-rmst--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Fraction of the effect in force in each period
kernel--survival-rmst--param--effect_onset--label = Fraction de l’effet qui s’exerce dans chaque période

# EN: 1 in every period is proportional hazards; 0, 1, 1, … a delayed onset; 0.25, 0.5, 0.75, 1 a gradual one; any hazard ratio HR_k at all as ln HR_k / ln HR, including values above 1 for a period where the treatment does worse.
kernel--survival-rmst--param--effect_onset--help = 1 dans chaque période donne des risques proportionnels{"\u202F"}; 0, 1, 1, … un effet retardé{"\u202F"}; 0,25, 0,5, 0,75, 1 un effet progressif{"\u202F"}; tout rapport des risques HR_k s’écrit ln HR_k / ln HR, y compris au-delà de 1 pour une période où le traitement fait moins bien.

# EN: Period {i}
kernel--survival-rmst--param--effect_onset--element = Période {"{"}i{"}"}

# EN: Control proportion lost to follow-up in each period
kernel--survival-rmst--param--loss_control--label = Proportion du bras contrôle perdue de vue dans chaque période

# EN: Of those still in the study at the start of a period, the fraction lost during it; losses are exponential within a period.
kernel--survival-rmst--param--loss_control--help = Parmi ceux encore suivis au début d’une période, la fraction perdue de vue pendant celle-ci{"\u202F"}; les pertes sont exponentielles au sein d’une période.

# EN: Period {i}
kernel--survival-rmst--param--loss_control--element = Période {"{"}i{"}"}

# EN: Treatment proportion lost to follow-up in each period
kernel--survival-rmst--param--loss_treatment--label = Proportion du bras traité perdue de vue dans chaque période

# EN: As for the control arm.
kernel--survival-rmst--param--loss_treatment--help = Comme pour le bras contrôle.

# EN: Period {i}
kernel--survival-rmst--param--loss_treatment--element = Période {"{"}i{"}"}

# EN: Sidedness of the equality test
kernel--survival-rmst--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-rmst--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-rmst--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-rmst--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-rmst--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-rmst--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio or its log reduction; the list below says how much of it is in force in each period.
kernel--survival-rmst--group--effect--help = L’effet du traitement sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; la liste ci-dessous indique quelle part en est active dans chaque période.

# EN: Hazard ratio
kernel--survival-rmst--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-rmst--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-rmst--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-rmst--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants (both arms)
kernel--survival-rmst--axis--participants_total--label = Participants (deux bras réunis)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-rmst--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The study's length is the number of whole periods of the form; lengthen it there, one period at a time.
kernel--survival-rmst--target--duration--reason = La durée de l’étude est le nombre de périodes entières du formulaire{"\u202F"}; l’allonger là, une période à la fois.

# EN: Horizon (t*) for the restricted mean
kernel--survival-rmst--param--horizon--label = Horizon (t*) de la moyenne restreinte

# EN: The time, in the same periods, to which the mean survival is restricted: the area under each curve from entry to here. It cannot exceed the study's length; Royston & Parmar choose it where the sample size is smallest, usually near the longest follow-up under proportional hazards and earlier when the effect wanes.
kernel--survival-rmst--param--horizon--help = Le temps, dans les mêmes périodes, auquel la survie moyenne est restreinte{"\u202F"}: l’aire sous chaque courbe depuis l’inclusion jusqu’ici. Il ne peut dépasser la durée de l’étude{"\u202F"}; Royston et Parmar le placent là où l’effectif est le plus petit, d’ordinaire près du suivi le plus long sous risques proportionnels et plus tôt quand l’effet s’estompe.

# EN: Scale of the comparison
kernel--survival-rmst--param--scale--label = Échelle de la comparaison

# EN: The difference in restricted means, in time units, or their ratio tested on the log scale by the delta method.
kernel--survival-rmst--param--scale--help = La différence des moyennes restreintes, en unités de temps, ou leur rapport testé sur l’échelle logarithmique par la méthode delta.

# EN: Difference
kernel--survival-rmst--param--scale--option--difference--label = Différence

# EN: μ_T − μ_C, the area between the curves.
kernel--survival-rmst--param--scale--option--difference--help = μ_T − μ_C, l’aire entre les courbes.

# EN: Ratio
kernel--survival-rmst--param--scale--option--ratio--label = Rapport

# EN: μ_T / μ_C, tested as ln μ_T − ln μ_C.
kernel--survival-rmst--param--scale--option--ratio--help = μ_T / μ_C, testé comme ln μ_T − ln μ_C.

# EN: Royston & Parmar and Zhao et al. test one-sided at 0.025 or two-sided at 0.05, which agree; the two-sided form keeps the far tail.
kernel--survival-rmst--param--tails--help = Royston et Parmar et Zhao et al. testent en unilatéral à 0,025 ou en bilatéral à 0,05, ce qui revient au même{"\u202F"}; la forme bilatérale garde la queue opposée.

# EN: The sources size the RMST comparison to a power; a confidence interval for the difference is well defined, but no source on disk sizes one, so it is not offered rather than offered unchecked.
kernel--survival-rmst--target--precision--reason = Les sources dimensionnent la comparaison des RMST sur une puissance{"\u202F"}; un intervalle de confiance de la différence est bien défini, mais aucune source disponible n’en dimensionne, si bien qu’il n’est pas proposé plutôt que proposé sans vérification.

# EN: the horizon must lie in (0, {duration}], the study's length in periods
kernel--survival-rmst--refusal--horizon = l’horizon doit être compris dans ]0, { $duration }], la durée de l’étude en périodes

# EN: the horizon cannot pass the longest follow-up, {follow_up} period{follow_up||s}: nobody enters early enough to be followed beyond it
kernel--survival-rmst--refusal--horizon_follow_up = l’horizon ne peut dépasser le suivi le plus long, { $follow_up } { $follow_up ->
        [one] période
       *[other] périodes
    }{"\u202F"}: personne n’est inclus assez tôt pour être suivi au-delà

# EN: no event can happen by the horizon, {horizon} period{horizon||s}: the control hazard is zero up to it, so both restricted means equal the horizon and no test can tell them apart; move the horizon past the first period with a hazard
kernel--survival-rmst--refusal--horizon_no_events = aucun événement ne peut survenir avant l’horizon, { $horizon } { $horizon ->
        [one] période
       *[other] périodes
    }{"\u202F"}: le risque du bras contrôle y est nul jusque-là, si bien que les deux moyennes restreintes valent l’horizon et qu’aucun test ne peut les distinguer{"\u202F"}; placez l’horizon au-delà de la première période où le risque n’est pas nul

# EN: `{other}` is not one of the scales
kernel--survival-rmst--refusal--scale = `{ $other }` ne fait pas partie des échelles

# EN: a two-arm trial needs at least two participants
kernel--survival-rmst--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: Restricted mean survival time, control
kernel--survival-rmst--derived--rmst_control = Temps de survie moyen restreint, bras contrôle

# EN: Restricted mean survival time, treatment
kernel--survival-rmst--derived--rmst_treatment = Temps de survie moyen restreint, bras traité

# EN: Difference in restricted means (treatment − control)
kernel--survival-rmst--derived--rmst_difference = Différence des moyennes restreintes (traité − contrôle)

# EN: Ratio of restricted means (treatment / control)
kernel--survival-rmst--derived--rmst_ratio = Rapport des moyennes restreintes (traité / contrôle)

# EN:  ({r} recruited after dropout inflation)
kernel--survival-rmst--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--survival-rmst--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-rmst--clause--one_sided = unilatéral

# EN: a ratio of restricted mean survival times of {ratio}
kernel--survival-rmst--clause--effect_ratio_value = un rapport des temps de survie moyens restreints de { $ratio }

# EN: a ratio of restricted mean survival times
kernel--survival-rmst--clause--effect_ratio = un rapport des temps de survie moyens restreints

# EN: a difference in restricted mean survival time of {difference} period{difference||s}
kernel--survival-rmst--clause--effect_difference_value = une différence de temps de survie moyen restreint de { $difference } { $difference ->
        [one] période
       *[other] périodes
    }

# EN: a difference in restricted mean survival time
kernel--survival-rmst--clause--effect_difference = une différence de temps de survie moyen restreint

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the test of the restricted mean survival time to a horizon of {horizon} period{horizon||s} to detect {effect} (hazard ratio {hr} where the effect is in force) with {power}% power at a {sided} significance level of {alpha}, {form}, the Kaplan–Meier estimate's large-sample variance allowing for the censoring (Royston & Parmar 2013; Yung & Zov 2020).
kernel--survival-rmst--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } pour que le test du temps de survie moyen restreint à un horizon de { $horizon } { $horizon ->
        [one] période
       *[other] périodes
    } détecte { $effect } (rapport des risques de { $hr } là où l’effet s’exerce) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $form }, la variance asymptotique de l’estimateur de Kaplan–Meier tenant compte de la censure (Royston et Parmar 2013{"\u202F"}; Yung et Zov 2020).
