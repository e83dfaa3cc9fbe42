## kernel.survival-milestone: survival at a milestone on the period model: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Survival at a milestone (Klein et al.)
kernel--survival-milestone--title = Survie à un jalon (Klein et al.)

# EN: Sizes a two-arm time-to-event trial on the difference in survival at a fixed time — two-year survival, say — by the Wald test on the Kaplan–Meier estimates: on their difference, as the published designs do, or on the complementary log-log scale Klein, Logan, Harhoff & Andersen recommend, or the log, arcsine or logit scale. Piecewise hazards, any effect pattern, staggered entry and losses, with Greenwood's variance in its large-sample form.
kernel--survival-milestone--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement d’après la différence de survie à un temps fixé — la survie à deux ans, par exemple — par le test de Wald sur les estimations de Kaplan–Meier{"\u202F"}: sur leur différence, comme les plans publiés, ou sur l’échelle log-log complémentaire que recommandent Klein, Logan, Harhoff et Andersen, ou sur l’échelle logarithmique, arc sinus ou logit. Risques par morceaux, toute forme d’effet, inclusions échelonnées et pertes de vue, avec la variance de Greenwood sous sa forme asymptotique.

# EN: milestone | landmark | landmark survival | survival at a fixed time | two-year survival | five-year survival | Kaplan-Meier | Klein | cloglog | non-proportional hazards
kernel--survival-milestone--synonyms = jalon | landmark | survie à un jalon | survie à un temps fixé | survie à deux ans | survie à cinq ans | Kaplan-Meier | Klein | cloglog | risques non proportionnels

# EN: Study length, in whole time periods (K)
kernel--survival-milestone--param--periods--label = Durée de l’étude, en périodes entières (K)

# EN: Accrual plus follow-up, in the unit every rate below is per — years for yearly hazards and yearly losses, months for monthly. Every list below has one entry per period.
kernel--survival-milestone--param--periods--help = Inclusion plus suivi, dans l’unité à laquelle se rapportent tous les taux ci-dessous — des années pour des risques et des pertes annuels, des mois pour des taux mensuels. Chaque liste ci-dessous a une valeur par période.

# EN: Entry
kernel--survival-milestone--param--entry--label = Inclusion

# EN: Whether participants enter over an accrual period, or all at once at the start.
kernel--survival-milestone--param--entry--help = Si les participants sont inclus au fil d’une période d’inclusion ou tous à la fois au début.

# EN: Staggered over the accrual periods
kernel--survival-milestone--param--entry--option--staggered--label = Échelonnée sur les périodes d’inclusion

# EN: Entry over the first periods at the pattern's relative rates; everyone is followed to the study's end.
kernel--survival-milestone--param--entry--option--staggered--help = Inclusions au cours des premières périodes aux rythmes relatifs du profil{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude.

# EN: Everyone at once
kernel--survival-milestone--param--entry--option--simultaneous--label = Tous à la fois

# EN: All enter at time zero and are followed for the whole study; the accrual periods and pattern are not used.
kernel--survival-milestone--param--entry--option--simultaneous--help = Tous sont inclus au temps zéro et suivis pendant toute l’étude{"\u202F"}; les périodes et le profil d’inclusion ne sont pas utilisés.

# EN: Accrual, in whole periods
kernel--survival-milestone--param--accrual_periods--label = Inclusion, en périodes entières

# EN: How many of the study's first periods participants enter during; the rest is follow-up. Not used when everyone enters at once.
kernel--survival-milestone--param--accrual_periods--help = Le nombre de premières périodes de l’étude pendant lesquelles les participants sont inclus{"\u202F"}; le reste est du suivi. Sans effet lorsque tous sont inclus à la fois.

# EN: Relative entry rate in each accrual period
kernel--survival-milestone--param--accrual_pattern--label = Rythme relatif d’inclusion dans chaque période d’inclusion

# EN: How fast participants enter in each accrual period, as relative rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the second and third periods. Within a period entry is uniform.
kernel--survival-milestone--param--accrual_pattern--help = La vitesse des inclusions dans chaque période d’inclusion, en rythmes relatifs{"\u202F"}: des 1 partout donnent des inclusions uniformes{"\u202F"}; 1, 2, 2 double le rythme des deuxième et troisième périodes. Au sein d’une période, les inclusions sont uniformes.

# EN: Period {i}
kernel--survival-milestone--param--accrual_pattern--element = Période {"{"}i{"}"}

# EN: Control hazard in each period
kernel--survival-milestone--param--hazard_control--label = Risque du bras contrôle dans chaque période

# EN: The control arm's hazard rate, per unit time, in each period of the study — a constant for exponential survival, or a different rate per period. From a survival proportion S over a period, the hazard is −ln S; from a median M, ln 2 / M.
kernel--survival-milestone--param--hazard_control--help = Le risque instantané du bras contrôle, par unité de temps, dans chaque période de l’étude — une constante pour une survie exponentielle, ou un taux différent par période. À partir d’une proportion de survivants S sur une période, le risque vaut −ln S{"\u202F"}; à partir d’une médiane M, ln 2 / M.

# EN: Period {i}
kernel--survival-milestone--param--hazard_control--element = Période {"{"}i{"}"}

# EN: Hazard ratio to detect (λ_T / λ_C), where the effect is in force
kernel--survival-milestone--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C), là où l’effet s’exerce pleinement

# EN: Treatment hazard over control hazard in a period where the onset fraction below is 1; below 1 favours the treatment.
kernel--survival-milestone--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle dans une période où la fraction d’effet ci-dessous vaut 1{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-milestone--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-milestone--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Fraction of the effect in force in each period
kernel--survival-milestone--param--effect_onset--label = Fraction de l’effet qui s’exerce dans chaque période

# EN: 1 in every period is proportional hazards; 0, 1, 1, … a delayed onset; 0.25, 0.5, 0.75, 1 a gradual one; any hazard ratio HR_k at all as ln HR_k / ln HR, including values above 1 for a period where the treatment does worse.
kernel--survival-milestone--param--effect_onset--help = 1 dans chaque période donne des risques proportionnels{"\u202F"}; 0, 1, 1, … un effet retardé{"\u202F"}; 0,25, 0,5, 0,75, 1 un effet progressif{"\u202F"}; tout rapport des risques HR_k s’écrit ln HR_k / ln HR, y compris au-delà de 1 pour une période où le traitement fait moins bien.

# EN: Period {i}
kernel--survival-milestone--param--effect_onset--element = Période {"{"}i{"}"}

# EN: Control proportion lost to follow-up in each period
kernel--survival-milestone--param--loss_control--label = Proportion du bras contrôle perdue de vue dans chaque période

# EN: Of those still in the study at the start of a period, the fraction lost during it; losses are exponential within a period.
kernel--survival-milestone--param--loss_control--help = Parmi ceux encore suivis au début d’une période, la fraction perdue de vue pendant celle-ci{"\u202F"}; les pertes sont exponentielles au sein d’une période.

# EN: Period {i}
kernel--survival-milestone--param--loss_control--element = Période {"{"}i{"}"}

# EN: Treatment proportion lost to follow-up in each period
kernel--survival-milestone--param--loss_treatment--label = Proportion du bras traité perdue de vue dans chaque période

# EN: As for the control arm.
kernel--survival-milestone--param--loss_treatment--help = Comme pour le bras contrôle.

# EN: Period {i}
kernel--survival-milestone--param--loss_treatment--element = Période {"{"}i{"}"}

# EN: Sidedness of the equality test
kernel--survival-milestone--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided
kernel--survival-milestone--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-milestone--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-milestone--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-milestone--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-milestone--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio or its log reduction; the list below says how much of it is in force in each period.
kernel--survival-milestone--group--effect--help = L’effet du traitement sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; la liste ci-dessous indique quelle part en est active dans chaque période.

# EN: Hazard ratio
kernel--survival-milestone--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-milestone--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-milestone--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-milestone--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants (both arms)
kernel--survival-milestone--axis--participants_total--label = Participants (deux bras réunis)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-milestone--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The study's length is the number of whole periods of the form; lengthen it there, one period at a time.
kernel--survival-milestone--target--duration--reason = La durée de l’étude est le nombre de périodes entières du formulaire{"\u202F"}; l’allonger là, une période à la fois.

# EN: Milestone (t) at which survival is compared
kernel--survival-milestone--param--milestone--label = Jalon (t) auquel la survie est comparée

# EN: The time, in the same periods, at which the two Kaplan–Meier estimates are compared; it must be reached by some participants under observation, so it lies within the study's length. Prespecify it — a milestone chosen on the data is not a test.
kernel--survival-milestone--param--milestone--help = Le temps, dans les mêmes périodes, auquel les deux estimations de Kaplan–Meier sont comparées{"\u202F"}; des participants encore observés doivent l’atteindre, il se situe donc dans la durée de l’étude. Le fixer à l’avance — un jalon choisi sur les données n’est pas un test.

# EN: Scale of the test
kernel--survival-milestone--param--transformation--label = Échelle du test

# EN: The difference is the scale the published designs size on (Zhao et al. 2025; Yung & Zov 2020). Klein et al. (2007) find the naive test on the difference rejects too often in small samples and the transformed tests hold their level, the complementary log-log best; the power differs little between them.
kernel--survival-milestone--param--transformation--help = La différence est l’échelle sur laquelle dimensionnent les plans publiés (Zhao et al. 2025{"\u202F"}; Yung et Zov 2020). Klein et al. (2007) constatent que le test naïf sur la différence rejette trop souvent dans les petits échantillons et que les tests transformés tiennent leur niveau, le log-log complémentaire le mieux{"\u202F"}; la puissance diffère peu de l’un à l’autre.

# EN: Difference of survival proportions
kernel--survival-milestone--param--transformation--option--difference--label = Différence des proportions de survivants

# EN: The naive test, S_T − S_C; the scale of the published designs.
kernel--survival-milestone--param--transformation--option--difference--help = Le test naïf, S_T − S_C{"\u202F"}; l’échelle des plans publiés.

# EN: Complementary log-log
kernel--survival-milestone--param--transformation--option--cloglog--label = Log-log complémentaire

# EN: ln(−ln S); Klein's recommendation.
kernel--survival-milestone--param--transformation--option--cloglog--help = ln(−ln S){"\u202F"}; la recommandation de Klein.

# EN: Log survival
kernel--survival-milestone--param--transformation--option--log--label = Logarithme de la survie

# EN: ln S; the Nelson–Aalen scale.
kernel--survival-milestone--param--transformation--option--log--help = ln S{"\u202F"}; l’échelle de Nelson–Aalen.

# EN: Arcsine square root
kernel--survival-milestone--param--transformation--option--arcsine--label = Arc sinus de la racine carrée

# EN: asin √S, variance-stabilising.
kernel--survival-milestone--param--transformation--option--arcsine--help = asin √S, qui stabilise la variance.

# EN: Logit
kernel--survival-milestone--param--transformation--option--logit--label = Logit

# EN: ln(S/(1 − S)).
kernel--survival-milestone--param--transformation--option--logit--help = ln(S/(1 − S)).

# EN: Klein's chi-square tests are two-sided; Zhao et al. test one-sided at 0.025.
kernel--survival-milestone--param--tails--help = Les tests du khi-deux de Klein sont bilatéraux{"\u202F"}; Zhao et al. testent en unilatéral à 0,025.

# EN: The sources size the milestone comparison to a power; a confidence interval for the difference is well defined, but no source on disk sizes one, so it is not offered rather than offered unchecked.
kernel--survival-milestone--target--precision--reason = Les sources dimensionnent la comparaison au jalon sur une puissance{"\u202F"}; un intervalle de confiance de la différence est bien défini, mais aucune source disponible n’en dimensionne, si bien qu’il n’est pas proposé plutôt que proposé sans vérification.

# EN: the milestone must lie in (0, {duration}], the study's length in periods
kernel--survival-milestone--refusal--milestone--range = le jalon doit être compris dans ]0, { $duration }], la durée de l’étude en périodes

# EN: no one is under observation at the milestone: bring it forward or lengthen the study
kernel--survival-milestone--refusal--milestone--no_one_at_risk = personne n’est encore observé au jalon{"\u202F"}: l’avancer ou allonger l’étude

# EN: both survival curves must lie strictly between 0 and 1 at the milestone
kernel--survival-milestone--refusal--milestone--survival = les deux courbes de survie doivent être strictement comprises entre 0 et 1 au jalon

# EN: `{other}` is not one of the transformations
kernel--survival-milestone--refusal--transformation = `{ $other }` ne fait pas partie des transformations

# EN: a two-arm trial needs at least two participants
kernel--survival-milestone--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: Control survival at the milestone
kernel--survival-milestone--derived--survival_control_at_milestone = Survie du bras contrôle au jalon

# EN: Treatment survival at the milestone
kernel--survival-milestone--derived--survival_treatment_at_milestone = Survie du bras traité au jalon

# EN: Difference in survival at the milestone (treatment − control)
kernel--survival-milestone--derived--survival_difference = Différence de survie au jalon (traité − contrôle)

# EN:  ({r} recruited after dropout inflation)
kernel--survival-milestone--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--survival-milestone--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-milestone--clause--one_sided = unilatéral

# EN: the log of the Kaplan–Meier estimates
kernel--survival-milestone--clause--scale_log = le logarithme des estimations de Kaplan–Meier

# EN: the logit of the Kaplan–Meier estimates
kernel--survival-milestone--clause--scale_logit = le logit des estimations de Kaplan–Meier

# EN: the complementary log-log of the Kaplan–Meier estimates
kernel--survival-milestone--clause--scale_cloglog = le log-log complémentaire des estimations de Kaplan–Meier

# EN: the arcsine square root of the Kaplan–Meier estimates
kernel--survival-milestone--clause--scale_arcsine = l’arc sinus de la racine carrée des estimations de Kaplan–Meier

# EN: the difference of the Kaplan–Meier estimates
kernel--survival-milestone--clause--scale_difference = la différence des estimations de Kaplan–Meier

# EN:  ({treatment} against {control} surviving)
kernel--survival-milestone--clause--survivals = {" "}({ $treatment } contre { $control } de survivants)

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the Wald test on {scale} at a milestone of {milestone} period{milestone||s} to detect a hazard ratio of {hr} where the effect is in force{survivals} with {power}% power at a {sided} significance level of {alpha}, {form}, Greenwood's variance allowing for the censoring (Klein et al. 2007; Yung & Zov 2020).
kernel--survival-milestone--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited } pour que le test de Wald sur { $scale } à un jalon de { $milestone } { $milestone ->
        [one] période
       *[other] périodes
    } détecte un rapport des risques de { $hr } là où l’effet s’exerce{ $survivals } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $form }, la variance de Greenwood tenant compte de la censure (Klein et al. 2007{"\u202F"}; Yung et Zov 2020).
