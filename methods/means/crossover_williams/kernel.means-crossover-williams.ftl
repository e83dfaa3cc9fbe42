## kernel.means-crossover-williams: the Ruzaduda crossover for pairwise differences between several treatments: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Ruzaduda crossover — pairwise differences between three or more treatments
kernel--means-crossover-williams--title = Plan croisé de Ruzaduda — différences deux à deux entre trois traitements ou plus

# EN: Sizes a higher-order crossover in which every participant receives all of the treatments in a Latin-square order balanced for first-order carryover. Every pairwise difference is estimated with the same standard error and the same degrees of freedom, so one sample size answers for all of them; the design is sized against the smallest difference worth detecting.
kernel--means-crossover-williams--summary = Calcule l’effectif d’un plan croisé d’ordre supérieur où chaque participant reçoit tous les traitements dans un ordre en carré latin équilibré pour l’effet de report de premier ordre. Chaque différence deux à deux est estimée avec la même erreur type et les mêmes degrés de liberté, si bien qu’un seul effectif vaut pour toutes{"\u202F"}; le plan est dimensionné pour la plus petite différence qui mérite d’être détectée.

# EN: Ruzaduda design | higher-order crossover | 6x3 crossover | 4x4 crossover | Latin square | carryover | three treatments | multi-period crossover | pairwise differences
kernel--means-crossover-williams--synonyms = plan de Ruzaduda | plan croisé d’ordre supérieur | plan croisé 6x3 | plan croisé 4x4 | carré latin | effet de report | trois traitements | plan croisé à plusieurs périodes | différences deux à deux

# EN: Number of treatments
kernel--means-crossover-williams--param--treatments--label = Nombre de traitements

# EN: How many treatments each participant receives, one per period. Three and four are the usual bioequivalence designs. The number of sequences follows from this and is reported beside the answer: an even number of treatments gives that many sequences, an odd number gives twice as many, so three treatments means six sequences.
kernel--means-crossover-williams--param--treatments--help = Le nombre de traitements que reçoit chaque participant, un par période. Trois et quatre sont les plans de bioéquivalence habituels. Le nombre de séquences en découle et figure à côté du résultat{"\u202F"}: un nombre pair de traitements donne autant de séquences, un nombre impair deux fois plus, si bien que trois traitements demandent six séquences.

# EN: three and four are the common Ruzaduda designs
kernel--means-crossover-williams--param--treatments--typical = trois et quatre sont les plans de Ruzaduda courants

# EN: Smallest pairwise difference to detect
kernel--means-crossover-williams--param--mean_difference--label = Plus petite différence deux à deux à détecter

# EN: The smallest difference between any two treatment means that the trial should be able to detect, in the units of the outcome. The smallest, not the largest: every pairwise comparison here has the same standard error, so the design is driven by the closest pair.
kernel--means-crossover-williams--param--mean_difference--help = La plus petite différence entre deux moyennes de traitements que l’essai doit pouvoir détecter, dans les unités du critère. La plus petite, non la plus grande{"\u202F"}: toutes les comparaisons deux à deux ont ici la même erreur type, si bien que c’est la paire la plus proche qui commande le plan.

# EN: Standardised smallest difference
kernel--means-crossover-williams--param--standardised_difference--label = Plus petite différence standardisée

# EN: The smallest pairwise difference divided by the standard deviation of the paired differences.
kernel--means-crossover-williams--param--standardised_difference--help = La plus petite différence deux à deux divisée par l’écart-type des différences appariées.

# EN: SD of the paired differences
kernel--means-crossover-williams--param--sd_paired_differences--label = Écart-type des différences appariées

# EN: The standard deviation of one subject's difference between two treatments — Ruda's σ_d, and the number PASS asks for as "Standard Deviation". This is the canonical form; the other two convert to it.
kernel--means-crossover-williams--param--sd_paired_differences--help = L’écart-type de la différence entre deux traitements chez un même sujet — le σ_d de Ruda, et la valeur que PASS demande sous le nom «{"\u202F"}Standard Deviation{"\u202F"}». C’est la forme canonique{"\u202F"}; les deux autres s’y ramènent.

# EN: Within-subject standard deviation
kernel--means-crossover-williams--param--sd_within--label = Écart-type intrasujet

# EN: The standard deviation of a single measurement about that subject's own treatment mean. A difference of two such measurements has twice the variance, so the paired-difference SD is this times √2.
kernel--means-crossover-williams--param--sd_within--help = L’écart-type d’une mesure autour de la moyenne propre au sujet sous ce traitement. La différence de deux telles mesures a une variance double, si bien que l’écart-type des différences appariées vaut cette valeur multipliée par √2.

# EN: SD of a single measurement
kernel--means-crossover-williams--param--sd_measurement--label = Écart-type d’une mesure

# EN: The ordinary standard deviation of the outcome across subjects, as a parallel-group publication reports it. Needs the within-subject correlation beside it.
kernel--means-crossover-williams--param--sd_measurement--help = L’écart-type ordinaire du critère entre sujets, tel que le rapporte une publication en groupes parallèles. Il faut lui adjoindre la corrélation intrasujet.

# EN: Within-subject correlation
kernel--means-crossover-williams--param--correlation--label = Corrélation intrasujet

# EN: The correlation between two of a subject's measurements. The paired-difference SD is the measurement SD times √(2(1 − correlation)), so a correlation of 0.8 makes it 0.63 of the measurement SD instead of 1.41 of it.
kernel--means-crossover-williams--param--correlation--help = La corrélation entre deux mesures d’un même sujet. L’écart-type des différences appariées vaut l’écart-type d’une mesure multiplié par √(2(1 − corrélation)), si bien qu’une corrélation de 0,8 le ramène à 0,63 fois l’écart-type d’une mesure au lieu de 1,41 fois.

# EN: repeated measures on one subject correlate highly
kernel--means-crossover-williams--param--correlation--typical = les mesures répétées sur un même sujet sont fortement corrélées

# EN: Effect size
kernel--means-crossover-williams--group--effect--label = Taille de l’effet

# EN: The smallest pairwise treatment difference worth detecting.
kernel--means-crossover-williams--group--effect--help = La plus petite différence deux à deux entre traitements qui mérite d’être détectée.

# EN: Difference in means
kernel--means-crossover-williams--group--effect--variant--difference--label = Différence des moyennes

# EN: The clinical quantity, in the units of the outcome.
kernel--means-crossover-williams--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-crossover-williams--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the paired-difference SD.
kernel--means-crossover-williams--group--effect--variant--standardised--help = La différence rapportée à l’écart-type des différences appariées.

# EN: Variability
kernel--means-crossover-williams--group--spread--label = Variabilité

# EN: How variable a within-subject treatment difference is. The three forms differ by factors of √2, which is the commonest way to size a crossover twice as large as it needs to be.
kernel--means-crossover-williams--group--spread--help = La variabilité d’une différence intrasujet entre traitements. Les trois formes diffèrent de facteurs √2, ce qui est la façon la plus courante de dimensionner un essai croisé deux fois plus grand que nécessaire.

# EN: SD of the paired differences
kernel--means-crossover-williams--group--spread--variant--paired_differences--label = Écart-type des différences appariées

# EN: The canonical form — Ruda's σ_d.
kernel--means-crossover-williams--group--spread--variant--paired_differences--help = La forme canonique — le σ_d de Ruda.

# EN: Within-subject SD
kernel--means-crossover-williams--group--spread--variant--sd_within--label = Écart-type intrasujet

# EN: The crossover ANOVA's residual SD.
kernel--means-crossover-williams--group--spread--variant--sd_within--help = L’écart-type résiduel de l’ANOVA du plan croisé.

# EN: Measurement SD and correlation
kernel--means-crossover-williams--group--spread--variant--correlation--label = Écart-type d’une mesure et corrélation

# EN: What a parallel-group publication plus a repeatability study gives.
kernel--means-crossover-williams--group--spread--variant--correlation--help = Ce que donnent une publication en groupes parallèles et une étude de répétabilité.

# EN: Participants per sequence (all sequences are of equal size)
kernel--means-crossover-williams--axis--participants_per_sequence--label = Participants par séquence (toutes les séquences sont de même effectif)

# EN: Sizing to a confidence-interval width is well defined for this design, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-crossover-williams--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est bien défini pour ce plan, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-crossover-williams--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the number of treatment periods and washouts fixes the study's length by protocol, and no part of the power function depends on it.
kernel--means-crossover-williams--target--duration--reason = Un plan croisé a des périodes, non un temps calendaire{"\u202F"}: le nombre de périodes de traitement et d’élimination fixe la durée de l’étude par protocole, et aucune partie de la fonction de puissance n’en dépend.

# EN: a crossover compares at least two treatments
kernel--means-crossover-williams--refusal--treatments = un plan croisé compare au moins deux traitements

# EN: a Ruzaduda design with {treatments} treatment{treatments||s} has {sequences} sequence{sequences||s}, and each must contribute at least one degree of freedom to the variance of the paired differences: at least two participants per sequence are needed
kernel--means-crossover-williams--refusal--participants_per_sequence = un plan de Ruzaduda à { $treatments } { $treatments ->
        [one] traitement
       *[other] traitements
    } compte { $sequences } { $sequences ->
        [one] séquence
       *[other] séquences
    }, et chacune doit apporter au moins un degré de liberté à la variance des différences appariées{"\u202F"}: il faut au moins deux participants par séquence

# EN: Treatment sequences the design needs
kernel--means-crossover-williams--derived--sequences = Séquences de traitements que demande le plan

# EN: Pairwise comparisons available, k(k − 1)/2
kernel--means-crossover-williams--derived--comparisons_all_pairwise = Comparaisons deux à deux possibles, k(k − 1)/2

# EN: Total participants analysed (all sequences)
kernel--means-crossover-williams--derived--participants_total = Total des participants analysés (toutes les séquences)

# EN: Degrees of freedom of the pairwise t, a(n − 1)
kernel--means-crossover-williams--derived--df_residual = Degrés de liberté du t de chaque comparaison, a(n − 1)

# EN: Standard error of each estimated pairwise difference
kernel--means-crossover-williams--derived--se_difference = Erreur type de chaque différence deux à deux estimée

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--means-crossover-williams--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN:  Each comparison is tested at the stated significance level, with no adjustment for the other pairwise comparisons the design permits.
kernel--means-crossover-williams--clause--no_adjustment = {" "}Chaque comparaison est testée au seuil de signification indiqué, sans ajustement pour les autres comparaisons deux à deux que permet le plan.

# EN: A {sequences} × {treatments} Ruzaduda crossover design comparing {treatments} treatment{treatments||s}, balanced so that every treatment follows every other equally often, requires {n} participant{n||s} per sequence{recruited} — {total} in total — to detect a smallest pairwise difference between treatment means of {delta} with {power}% power at a {sided} significance level of {alpha}. Each comparison is made within participants and referred to a t distribution on {df} degree{df||s} of freedom, assuming a standard deviation of the within-participant treatment differences of {sd_d}.{adjustment}
kernel--means-crossover-williams--sentence = Un plan croisé de Ruzaduda { $sequences } × { $treatments } comparant { $treatments } { $treatments ->
        [one] traitement
       *[other] traitements
    }, équilibré de sorte que chaque traitement suive chacun des autres le même nombre de fois, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited } — { $total } au total — pour détecter une plus petite différence deux à deux entre moyennes de traitements de { $delta } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }. Chaque comparaison se fait en intrasujet et se réfère à une loi t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, en supposant un écart-type des différences intrasujets entre traitements de { $sd_d }.{ $adjustment }
