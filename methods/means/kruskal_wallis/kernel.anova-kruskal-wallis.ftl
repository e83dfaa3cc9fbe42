## kernel.anova-kruskal-wallis: the Kruskal–Wallis rank test of several groups: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Kruskal–Wallis test — several groups compared by ranks
kernel--anova-kruskal-wallis--title = Test de Kruskal–Wallis — plusieurs groupes comparés par les rangs

# EN: Sizes a parallel trial of K groups analysed by the Kruskal–Wallis rank test, by Fan, Vodir & Vodir's noncentral chi-square method. The effect is entered either for one group apart from the rest (its probability of exceeding an observation from any other group) or as the noncentrality per participant computed from all the pairwise probabilities. Equal allocation across groups.
kernel--anova-kruskal-wallis--summary = Calcule l’effectif d’un essai parallèle à K groupes analysé par le test de rangs de Kruskal–Wallis, par la méthode du khi-deux non central de Fan, Vodir et Vodir. L’effet se saisit soit pour un groupe à part des autres (sa probabilité de dépasser une observation de tout autre groupe), soit comme la non-centralité par participant calculée à partir de toutes les probabilités deux à deux. Répartition égale entre les groupes.

# EN: Kruskal-Wallis | rank ANOVA | nonparametric ANOVA | one-way ANOVA on ranks | multiple groups nonparametric | H test | noncentral chi-square
kernel--anova-kruskal-wallis--synonyms = Kruskal-Wallis | ANOVA sur les rangs | ANOVA non paramétrique | ANOVA à un facteur sur les rangs | plusieurs groupes non paramétrique | test H | khi-deux non central

# EN: Number of groups
kernel--anova-kruskal-wallis--param--groups--label = Nombre de groupes

# EN: How many parallel groups the trial compares, all of equal size. Two is legal and makes this Noether's Mann–Whitney formula.
kernel--anova-kruskal-wallis--param--groups--help = Le nombre de groupes parallèles que compare l’essai, tous du même effectif. Deux est admis et en fait la formule de Noether pour le test de Mann–Whitney.

# EN: beyond about six groups, consider a dose-response model
kernel--anova-kruskal-wallis--param--groups--typical = au-delà d’environ six groupes, envisager un modèle dose-réponse

# EN: Probability that the odd group's observation exceeds any other group's
kernel--anova-kruskal-wallis--param--p_exceed_apart--label = Probabilité qu’une observation du groupe à part dépasse celle de tout autre groupe

# EN: For the one configuration a single number describes: one group sits apart from the other K − 1, which are exchangeable. P(Y > X) for a random observation Y from the odd group and X from any other; one half means no effect. Under a normal shift of d standard deviations this is Φ(d/√2): 0.64 is about d = 0.5.
kernel--anova-kruskal-wallis--param--p_exceed_apart--help = Pour la seule configuration que décrit un nombre unique{"\u202F"}: un groupe se distingue des K − 1 autres, qui sont échangeables. P(Y > X) pour une observation Y tirée au hasard dans le groupe à part et X dans tout autre{"\u202F"}; un demi signifie l’absence d’effet. Sous un décalage normal de d écarts-types, elle vaut Φ(d/√2){"\u202F"}: 0,64 correspond à environ d = 0,5.

# EN: Noncentrality per participant, Λ
kernel--anova-kruskal-wallis--param--noncentrality_per_participant--label = Non-centralité par participant, Λ

# EN: Fan's noncentrality divided by the total sample size: Λ = 12 Σ_i λ_i (Σ_(k≠i) λ_k (p_ik − 1/2))², with λ_i the allocation fraction of group i and p_ik the probability that a group-i observation exceeds a group-k one. Compute it by hand from the pairwise probabilities when the configuration is not one group apart from the rest.
kernel--anova-kruskal-wallis--param--noncentrality_per_participant--help = La non-centralité de Fan divisée par l’effectif total{"\u202F"}: Λ = 12 Σ_i λ_i (Σ_(k≠i) λ_k (p_ik − 1/2))², où λ_i est la fraction de l’effectif allouée au groupe i et p_ik la probabilité qu’une observation du groupe i dépasse une observation du groupe k. La calculer à la main à partir des probabilités deux à deux lorsque la configuration n’est pas celle d’un groupe à part des autres.

# EN: Effect
kernel--anova-kruskal-wallis--group--effect--label = Effet

# EN: How the K groups differ: one group apart from the rest, or the noncentrality per participant for any configuration.
kernel--anova-kruskal-wallis--group--effect--help = La façon dont diffèrent les K groupes{"\u202F"}: un groupe à part des autres, ou la non-centralité par participant pour toute configuration.

# EN: One group apart from the rest
kernel--anova-kruskal-wallis--group--effect--variant--one_group_apart--label = Un groupe à part des autres

# EN: Every pair involving the odd group shares one exceedance probability; every other pair has one half.
kernel--anova-kruskal-wallis--group--effect--variant--one_group_apart--help = Toutes les paires comprenant le groupe à part partagent une même probabilité de dépassement{"\u202F"}; toutes les autres paires ont un demi.

# EN: Noncentrality per participant
kernel--anova-kruskal-wallis--group--effect--variant--noncentrality--label = Non-centralité par participant

# EN: The canonical form, for any configuration of the groups.
kernel--anova-kruskal-wallis--group--effect--variant--noncentrality--help = La forme canonique, pour toute configuration des groupes.

# EN: Participants per group (all groups of equal size)
kernel--anova-kruskal-wallis--axis--participants_per_group--label = Participants par groupe (tous les groupes du même effectif)

# EN: An omnibus rank test has no single contrast to put a confidence interval around; size a specific pairwise comparison with the Mann–Whitney method instead.
kernel--anova-kruskal-wallis--target--precision--reason = Un test de rangs global n’a pas de contraste unique autour duquel placer un intervalle de confiance{"\u202F"}; calculer plutôt l’effectif d’une comparaison deux à deux précise avec la méthode de Mann–Whitney.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--anova-kruskal-wallis--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--anova-kruskal-wallis--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the Kruskal–Wallis test compares at least two groups
kernel--anova-kruskal-wallis--refusal--groups = le test de Kruskal–Wallis compare au moins deux groupes

# EN: the Kruskal–Wallis test asks only whether the groups differ; a margin frame has no meaning for it
kernel--anova-kruskal-wallis--refusal--frame = le test de Kruskal–Wallis demande seulement si les groupes diffèrent{"\u202F"}; un cadre avec marge n’a pas de sens pour lui

# EN: a noncentrality is non-negative
kernel--anova-kruskal-wallis--refusal--noncentrality_per_participant = une non-centralité est positive ou nulle

# EN: a number of participants cannot be negative
kernel--anova-kruskal-wallis--refusal--participants_per_group = un nombre de participants ne peut pas être négatif

# EN: Degrees of freedom of the Kruskal–Wallis statistic, K − 1
kernel--anova-kruskal-wallis--derived--df = Degrés de liberté de la statistique de Kruskal–Wallis, K − 1

# EN: Critical value of the chi-square statistic
kernel--anova-kruskal-wallis--derived--chi_square_critical_value = Valeur critique de la statistique du khi-deux

# EN: Total participants analysed (all groups)
kernel--anova-kruskal-wallis--derived--participants_total = Total des participants analysés (tous groupes confondus)

# EN: Noncentrality of the statistic at this size, Λ N
kernel--anova-kruskal-wallis--derived--noncentrality = Non-centralité de la statistique à cet effectif, Λ N

# EN:  ({r} recruited per group after dropout inflation)
kernel--anova-kruskal-wallis--clause--recruited = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN: with one group apart from the other {others}, which {others|is|are} assumed exchangeable, at a probability of {p} that its observations exceed {others|the other's|theirs}
kernel--anova-kruskal-wallis--clause--effect--one_group_apart = avec un groupe à part { $others ->
        [one] de l’autre, supposé échangeable, et une probabilité de { $p } que ses observations dépassent les siennes
       *[other] des { $others } autres, supposés échangeables, et une probabilité de { $p } que ses observations dépassent les leurs
    }

# EN: at a noncentrality per participant of {lambda} computed from the pairwise exceedance probabilities
kernel--anova-kruskal-wallis--clause--effect--noncentrality = à une non-centralité par participant de { $lambda } calculée à partir des probabilités de dépassement deux à deux

# EN: A parallel trial of {k} group{k||s} requires {n} participant{n||s} per group{recruited} — {total} in total — to give {power}% power at a significance level of {alpha} for the Kruskal–Wallis test, {effect}, sized by Fan, Vodir and Vodir's noncentral chi-square method on {df} degree{df||s} of freedom.
kernel--anova-kruskal-wallis--sentence = Un essai parallèle à { $k } { $k ->
        [one] groupe
       *[other] groupes
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited } — { $total } au total — pour obtenir une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha } pour le test de Kruskal–Wallis, { $effect }, l’effectif étant calculé par la méthode du khi-deux non central de Fan, Vodir et Vodir à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté.
