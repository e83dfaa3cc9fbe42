## kernel.survival-maxcombo: the MaxCombo test on the period model, by formula or simulation: its description, schema, refusals, derived rows, clauses and sentence.

# EN: MaxCombo test (Karrison; Dod et al.; Zhao et al.)
kernel--survival-maxcombo--title = Test MaxCombo (Karrison{"\u202F"}; Dod et al.{"\u202F"}; Zhao et al.)

# EN: Sizes a two-arm time-to-event trial for the MaxCombo test — the largest of several Fleming–Harrington weighted log-rank statistics, each sensitive to one shape of non-proportional hazards, with a critical value that allows for their correlation. Dod et al.'s four weights, Karrison's three, the log-rank with a late weight, or a set of your own; piecewise hazards, a delayed or changing effect, staggered entry and losses; a formula route and a simulated one.
kernel--survival-maxcombo--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement pour le test MaxCombo — la plus grande de plusieurs statistiques du log-rank pondérées de Fleming–Harrington, chacune sensible à une forme de risques non proportionnels, avec une valeur critique qui tient compte de leur corrélation. Les quatre poids de Dod et al., les trois de Karrison, le log-rank avec un poids tardif, ou un jeu de poids personnel{"\u202F"}; risques par morceaux, effet retardé ou variable, inclusions échelonnées et pertes de vue{"\u202F"}; une voie par formule et une par simulation.

# EN: MaxCombo | max-combo | versatile test | combination test | Fleming-Harrington | Karrison | Viz | Cross-Pharma | non-proportional hazards | delayed effect
kernel--survival-maxcombo--synonyms = MaxCombo | max-combo | test polyvalent | test combiné | Fleming-Harrington | Karrison | Viz | Cross-Pharma | risques non proportionnels | effet retardé

# EN: Study length, in whole time periods (K)
kernel--survival-maxcombo--param--periods--label = Durée de l’étude, en périodes entières (K)

# EN: Accrual plus follow-up, in the unit every rate below is per — years for yearly hazards and yearly losses, months for monthly. Every list below has one entry per period.
kernel--survival-maxcombo--param--periods--help = Inclusion plus suivi, dans l’unité à laquelle se rapportent tous les taux ci-dessous — des années pour des risques et des pertes annuels, des mois pour des taux mensuels. Chaque liste ci-dessous a une valeur par période.

# EN: Entry
kernel--survival-maxcombo--param--entry--label = Inclusion

# EN: Whether participants enter over an accrual period, or all at once at the start.
kernel--survival-maxcombo--param--entry--help = Si les participants sont inclus au fil d’une période d’inclusion ou tous à la fois au début.

# EN: Staggered over the accrual periods
kernel--survival-maxcombo--param--entry--option--staggered--label = Échelonnée sur les périodes d’inclusion

# EN: Entry over the first periods at the pattern's relative rates; everyone is followed to the study's end.
kernel--survival-maxcombo--param--entry--option--staggered--help = Inclusions au cours des premières périodes aux rythmes relatifs du profil{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude.

# EN: Everyone at once
kernel--survival-maxcombo--param--entry--option--simultaneous--label = Tous à la fois

# EN: All enter at time zero and are followed for the whole study; the accrual periods and pattern are not used.
kernel--survival-maxcombo--param--entry--option--simultaneous--help = Tous sont inclus au temps zéro et suivis pendant toute l’étude{"\u202F"}; les périodes et le profil d’inclusion ne sont pas utilisés.

# EN: Accrual, in whole periods
kernel--survival-maxcombo--param--accrual_periods--label = Inclusion, en périodes entières

# EN: How many of the study's first periods participants enter during; the rest is follow-up. Not used when everyone enters at once.
kernel--survival-maxcombo--param--accrual_periods--help = Le nombre de premières périodes de l’étude pendant lesquelles les participants sont inclus{"\u202F"}; le reste est du suivi. Sans effet lorsque tous sont inclus à la fois.

# EN: Relative entry rate in each accrual period
kernel--survival-maxcombo--param--accrual_pattern--label = Rythme relatif d’inclusion dans chaque période d’inclusion

# EN: How fast participants enter in each accrual period, as relative rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the second and third periods. Within a period entry is uniform.
kernel--survival-maxcombo--param--accrual_pattern--help = La vitesse des inclusions dans chaque période d’inclusion, en rythmes relatifs{"\u202F"}: des 1 partout donnent des inclusions uniformes{"\u202F"}; 1, 2, 2 double le rythme des deuxième et troisième périodes. Au sein d’une période, les inclusions sont uniformes.

# EN: Period {i}
kernel--survival-maxcombo--param--accrual_pattern--element = Période {"{"}i{"}"}

# EN: Control hazard in each period
kernel--survival-maxcombo--param--hazard_control--label = Risque du bras contrôle dans chaque période

# EN: The control arm's hazard rate, per unit time, in each period of the study — a constant for exponential survival, or a different rate per period. From a survival proportion S over a period, the hazard is −ln S; from a median M, ln 2 / M.
kernel--survival-maxcombo--param--hazard_control--help = Le risque instantané du bras contrôle, par unité de temps, dans chaque période de l’étude — une constante pour une survie exponentielle, ou un taux différent par période. À partir d’une proportion de survivants S sur une période, le risque vaut −ln S{"\u202F"}; à partir d’une médiane M, ln 2 / M.

# EN: Period {i}
kernel--survival-maxcombo--param--hazard_control--element = Période {"{"}i{"}"}

# EN: Hazard ratio to detect (λ_T / λ_C), where the effect is in force
kernel--survival-maxcombo--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C), là où l’effet s’exerce pleinement

# EN: Treatment hazard over control hazard in a period where the onset fraction below is 1; below 1 favours the treatment.
kernel--survival-maxcombo--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle dans une période où la fraction d’effet ci-dessous vaut 1{"\u202F"}; une valeur inférieure à 1 favorise le traitement.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-maxcombo--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment; the scale the test lives on.
kernel--survival-maxcombo--param--log_hazard_reduction--help = Une valeur positive favorise le traitement{"\u202F"}; l’échelle sur laquelle est posé le test.

# EN: Fraction of the effect in force in each period
kernel--survival-maxcombo--param--effect_onset--label = Fraction de l’effet qui s’exerce dans chaque période

# EN: 1 in every period is proportional hazards; 0, 1, 1, … a delayed onset; 0.25, 0.5, 0.75, 1 a gradual one; any hazard ratio HR_k at all as ln HR_k / ln HR, including values above 1 for a period where the treatment does worse.
kernel--survival-maxcombo--param--effect_onset--help = 1 dans chaque période donne des risques proportionnels{"\u202F"}; 0, 1, 1, … un effet retardé{"\u202F"}; 0,25, 0,5, 0,75, 1 un effet progressif{"\u202F"}; tout rapport des risques HR_k s’écrit ln HR_k / ln HR, y compris au-delà de 1 pour une période où le traitement fait moins bien.

# EN: Period {i}
kernel--survival-maxcombo--param--effect_onset--element = Période {"{"}i{"}"}

# EN: Control proportion lost to follow-up in each period
kernel--survival-maxcombo--param--loss_control--label = Proportion du bras contrôle perdue de vue dans chaque période

# EN: Of those still in the study at the start of a period, the fraction lost during it; losses are exponential within a period.
kernel--survival-maxcombo--param--loss_control--help = Parmi ceux encore suivis au début d’une période, la fraction perdue de vue pendant celle-ci{"\u202F"}; les pertes sont exponentielles au sein d’une période.

# EN: Period {i}
kernel--survival-maxcombo--param--loss_control--element = Période {"{"}i{"}"}

# EN: Treatment proportion lost to follow-up in each period
kernel--survival-maxcombo--param--loss_treatment--label = Proportion du bras traité perdue de vue dans chaque période

# EN: As for the control arm.
kernel--survival-maxcombo--param--loss_treatment--help = Comme pour le bras contrôle.

# EN: Period {i}
kernel--survival-maxcombo--param--loss_treatment--element = Période {"{"}i{"}"}

# EN: Effect size
kernel--survival-maxcombo--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio or its log reduction; the list below says how much of it is in force in each period.
kernel--survival-maxcombo--group--effect--help = L’effet du traitement sous forme de rapport des risques ou de sa réduction logarithmique{"\u202F"}; la liste ci-dessous indique quelle part en est active dans chaque période.

# EN: Hazard ratio
kernel--survival-maxcombo--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-maxcombo--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Log hazard reduction
kernel--survival-maxcombo--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-maxcombo--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Participants (both arms)
kernel--survival-maxcombo--axis--participants_total--label = Participants (deux bras réunis)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-maxcombo--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The study's length is the number of whole periods of the form; lengthen it there, one period at a time.
kernel--survival-maxcombo--target--duration--reason = La durée de l’étude est le nombre de périodes entières du formulaire{"\u202F"}; l’allonger là, une période à la fois.

# EN: Weights in the combination
kernel--survival-maxcombo--param--weight_set--label = Poids de la combinaison

# EN: Which Fleming–Harrington statistics G(ρ,γ) = S^ρ(1 − S)^γ the maximum is taken over: (0,0) is the log-rank, (1,0) weights early differences, (0,1) late ones, (1,1) the middle.
kernel--survival-maxcombo--param--weight_set--help = Les statistiques de Fleming–Harrington G(ρ,γ) = S^ρ(1 − S)^γ sur lesquelles porte le maximum{"\u202F"}: (0,0) est le log-rank, (1,0) pondère les différences précoces, (0,1) les tardives, (1,1) celles du milieu.

# EN: G(0,0), G(0,1), G(1,0), G(1,1) — Dod et al. 2020
kernel--survival-maxcombo--param--weight_set--option--dod_four--label = G(0,0), G(0,1), G(1,0), G(1,1) — Dod et al. 2020

# EN: The Cross-Pharma working group's four, robust to every shape.
kernel--survival-maxcombo--param--weight_set--option--dod_four--help = Les quatre du groupe de travail Cross-Pharma, robustes à toutes les formes.

# EN: G(0,0), G(1,0), G(0,1) — Karrison 2016
kernel--survival-maxcombo--param--weight_set--option--karrison_three--label = G(0,0), G(1,0), G(0,1) — Karrison 2016

# EN: The log-rank with an early and a late weight.
kernel--survival-maxcombo--param--weight_set--option--karrison_three--help = Le log-rank avec un poids précoce et un poids tardif.

# EN: G(0,0) and G(0,0.5) — Zhao et al. 2025
kernel--survival-maxcombo--param--weight_set--option--logrank_and_late--label = G(0,0) et G(0,0.5) — Zhao et al. 2025

# EN: The log-rank with a mild late weight, their worked example.
kernel--survival-maxcombo--param--weight_set--option--logrank_and_late--help = Le log-rank avec un poids tardif modéré, leur exemple détaillé.

# EN: A set of my own
kernel--survival-maxcombo--param--weight_set--option--custom--label = Un jeu de poids personnel

# EN: Up to four pairs of exponents, listed below.
kernel--survival-maxcombo--param--weight_set--option--custom--help = Jusqu’à quatre paires d’exposants, indiquées ci-dessous.

# EN: Number of weights in my own set
kernel--survival-maxcombo--param--test_count--label = Nombre de poids de mon jeu personnel

# EN: Used only with a set of your own.
kernel--survival-maxcombo--param--test_count--help = Utilisé seulement avec un jeu de poids personnel.

# EN: ρ of each weight in my own set
kernel--survival-maxcombo--param--fh_rho--label = ρ de chaque poids de mon jeu personnel

# EN: The exponent on the survival; 0 gives no early emphasis.
kernel--survival-maxcombo--param--fh_rho--help = L’exposant de la survie{"\u202F"}; 0 ne donne aucun accent précoce.

# EN: Weight {i}
kernel--survival-maxcombo--param--fh_rho--element = Poids {"{"}i{"}"}

# EN: γ of each weight in my own set
kernel--survival-maxcombo--param--fh_gamma--label = γ de chaque poids de mon jeu personnel

# EN: The exponent on one minus the survival; 0 gives no late emphasis.
kernel--survival-maxcombo--param--fh_gamma--help = L’exposant de un moins la survie{"\u202F"}; 0 ne donne aucun accent tardif.

# EN: Weight {i}
kernel--survival-maxcombo--param--fh_gamma--element = Poids {"{"}i{"}"}

# EN: Route
kernel--survival-maxcombo--param--route--label = Voie de calcul

# EN: The asymptotic joint distribution of the statistics, or the same trial drawn and tested by MaxCombo — its critical value from each sample's own estimated correlation — as many times as the replication budget allows, with the power's Monte Carlo standard error beside it. The simulation solves for the sample size and the power only.
kernel--survival-maxcombo--param--route--help = La loi jointe asymptotique des statistiques, ou le même essai tiré et testé par MaxCombo — sa valeur critique issue de la corrélation estimée sur chaque échantillon — autant de fois que le budget de répétitions le permet, avec l’erreur type de Monte-Carlo de la puissance à côté. La simulation ne résout que l’effectif et la puissance.

# EN: Formula (Zhao et al. 2025)
kernel--survival-maxcombo--param--route--option--formula--label = Formule (Zhao et al. 2025)

# EN: The integrals; every target.
kernel--survival-maxcombo--param--route--option--formula--help = Les intégrales{"\u202F"}; toutes les cibles.

# EN: Simulation of the MaxCombo test
kernel--survival-maxcombo--param--route--option--simulation--label = Simulation du test MaxCombo

# EN: The trial drawn and tested; the replication budget and the seed are set in the calculation's simulation settings.
kernel--survival-maxcombo--param--route--option--simulation--help = L’essai tiré et testé{"\u202F"}; le budget de répétitions et la graine se règlent dans les paramètres de simulation du calcul.

# EN: Sidedness of the test
kernel--survival-maxcombo--param--tails--label = Latéralité du test

# EN: Dod et al. and Zhao et al. take the maximum of the statistics one-sided at 0.025; Karrison the maximum of their absolute values two-sided at 0.05.
kernel--survival-maxcombo--param--tails--help = Dod et al. et Zhao et al. prennent le maximum des statistiques en unilatéral à 0,025{"\u202F"}; Karrison le maximum de leurs valeurs absolues en bilatéral à 0,05.

# EN: One-sided
kernel--survival-maxcombo--param--tails--option--one_sided--label = Unilatéral

# EN: The largest statistic in the anticipated direction.
kernel--survival-maxcombo--param--tails--option--one_sided--help = La plus grande statistique dans le sens attendu.

# EN: Two-sided
kernel--survival-maxcombo--param--tails--option--two_sided--label = Bilatéral

# EN: The largest absolute statistic; alpha spent on both sides.
kernel--survival-maxcombo--param--tails--option--two_sided--help = La plus grande statistique en valeur absolue{"\u202F"}; l’alpha est réparti des deux côtés.

# EN: A maximum test has no single estimate to put an interval around; the sources size it to a power only.
kernel--survival-maxcombo--target--precision--reason = Un test du maximum n’a pas d’estimation unique autour de laquelle placer un intervalle{"\u202F"}; les sources ne le dimensionnent que sur une puissance.

# EN: `{set_id}` is not one of the weight sets
kernel--survival-maxcombo--refusal--weight_set--unknown = `{ $set_id }` ne fait pas partie des jeux de poids

# EN: a custom set holds between 1 and {max} weight{max||s}
kernel--survival-maxcombo--refusal--test_count = un jeu personnel compte entre 1 et { $max } poids

# EN: one exponent per weight is needed, {count} in all
kernel--survival-maxcombo--refusal--exponent--length = il faut un exposant par poids, { $count } au total

# EN: a Fleming–Harrington exponent is a finite, non-negative number
kernel--survival-maxcombo--refusal--exponent--negative = un exposant de Fleming–Harrington est un nombre fini et positif ou nul

# EN: weights {first} and {second} are the same
kernel--survival-maxcombo--refusal--rho--duplicate = les poids { $first } et { $second } sont identiques

# EN: `{other}` is not one of the routes
kernel--survival-maxcombo--refusal--route--unknown = `{ $other }` ne fait pas partie des voies de calcul

# EN: a two-arm trial needs at least two participants
kernel--survival-maxcombo--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the MaxCombo test has no margin form
kernel--survival-maxcombo--refusal--route--margin = le test MaxCombo n’a pas de forme avec marge

# EN: a weight in the set gives the statistic no variance: no events fall where it is non-zero
kernel--survival-maxcombo--refusal--weight_set--no_variance = un poids du jeu ne donne aucune variance à la statistique{"\u202F"}: aucun événement ne survient là où il n’est pas nul

# EN: the set's statistics are linearly dependent beyond the one identity this method reduces (a weight equal to the sum of the two above it); choose weights whose functions of the survival are independent
kernel--survival-maxcombo--refusal--weight_set--dependent = les statistiques du jeu sont linéairement dépendantes au-delà de la seule identité que cette méthode réduit (un poids égal à la somme des deux qui le suivent){"\u202F"}; choisir des poids dont les fonctions de la survie sont indépendantes

# EN: Critical value of the maximum statistic, allowing for the weights' correlation
kernel--survival-maxcombo--derived--maxcombo_critical_value = Valeur critique de la statistique maximale, compte tenu de la corrélation des poids

# EN: Correlation of G({r2},{g2}) and G({r1},{g1})
kernel--survival-maxcombo--derived--correlation = Corrélation de G({ $r2 },{ $g2 }) et G({ $r1 },{ $g1 })

# EN:  ({r} recruited after dropout inflation)
kernel--survival-maxcombo--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , about {events} event{events||s} in all,
kernel--survival-maxcombo--clause--events = , soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total,

# EN: ρ = {r} and γ = {g}
kernel--survival-maxcombo--clause--set_custom = ρ = { $r } et γ = { $g }

# EN: the listed exponents
kernel--survival-maxcombo--clause--set_listed = les exposants indiqués

# EN: G(0,0) and G(0,0.5)
kernel--survival-maxcombo--clause--set_logrank_late = G(0,0) et G(0,0.5)

# EN: G(0,0), G(1,0) and G(0,1)
kernel--survival-maxcombo--clause--set_karrison = G(0,0), G(1,0) et G(0,1)

# EN: G(0,0), G(0,1), G(1,0) and G(1,1)
kernel--survival-maxcombo--clause--set_dod = G(0,0), G(0,1), G(1,0) et G(1,1)

# EN:  against a critical value of {critical}
kernel--survival-maxcombo--clause--critical = {" "}contre une valeur critique de { $critical }

# EN: two-sided
kernel--survival-maxcombo--clause--two_sided = bilatéral

# EN: one-sided
kernel--survival-maxcombo--clause--one_sided = unilatéral

# EN: by simulation of the test, 
kernel--survival-maxcombo--clause--route_simulation = par simulation du test, 

# EN: A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} for the MaxCombo test over the Fleming–Harrington weights {set}{critical} to detect a hazard ratio of {hr} where the effect is in force with {power}% power at a {sided} significance level of {alpha}, {route}{form}, the statistics' joint normal distribution allowing for their correlation (Dod et al. 2020; Karrison 2016; Zhao et al. 2025).
kernel--survival-maxcombo--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }{ $events } pour que le test MaxCombo sur les poids de Fleming–Harrington { $set }{ $critical } détecte un rapport des risques de { $hr } là où l’effet s’exerce avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $route }{ $form }, la loi normale jointe des statistiques tenant compte de leur corrélation (Dod et al. 2020{"\u202F"}; Karrison 2016{"\u202F"}; Zhao et al. 2025).
