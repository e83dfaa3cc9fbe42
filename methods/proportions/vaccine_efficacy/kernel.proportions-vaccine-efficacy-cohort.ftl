## kernel.proportions-vaccine-efficacy-cohort: vaccine efficacy in a placebo-controlled cohort of a rare disease: its description, schema, refusals, derived rows, clauses and sentences.

# EN: Vaccine efficacy, placebo-controlled cohort (rare disease)
kernel--proportions-vaccine-efficacy-cohort--title = Efficacité vaccinale, cohorte contrôlée contre placebo (maladie rare)

# EN: Sizes a placebo-controlled vaccine trial for a relative reduction in disease incidence when the disease is rare: the cases are Poisson, the vaccinated share of them is tested as a binomial, and the participants follow from the cases the design must observe. Also sizes the confidence interval for the relative risk, to a half-length on the log scale or a width on the efficacy scale.
kernel--proportions-vaccine-efficacy-cohort--summary = Dimensionne un essai vaccinal contrôlé contre placebo visant une réduction relative de l’incidence d’une maladie rare{"\u202F"}: les cas suivent une loi de Poisson, la part d’entre eux survenant chez les vaccinés est testée comme une binomiale, et le nombre de participants découle du nombre de cas que le plan doit observer. Dimensionne aussi l’intervalle de confiance du risque relatif, pour une demi-longueur sur l’échelle logarithmique ou une largeur sur l’échelle de l’efficacité.

# EN: vaccine efficacy | VE | relative risk reduction | rare disease | incidence | Poisson cases | prevention trial | conditional binomial | confidence interval | Katz interval | relative risk interval
kernel--proportions-vaccine-efficacy-cohort--synonyms = efficacité vaccinale | EV | réduction relative du risque | maladie rare | incidence | cas poissonniens | essai de prévention | binomiale conditionnelle | intervalle de confiance | intervalle de Katz | intervalle du risque relatif

# EN: Disease incidence in the placebo group (p_C)
kernel--proportions-vaccine-efficacy-cohort--param--p_control--label = Incidence de la maladie dans le groupe placebo (p_C)

# EN: The proportion of unvaccinated participants expected to develop the disease over the follow-up. Small — the method assumes the cases are Poisson.
kernel--proportions-vaccine-efficacy-cohort--param--p_control--help = La proportion de participants non vaccinés qui devraient développer la maladie pendant le suivi. Faible — la méthode suppose que les cas suivent une loi de Poisson.

# EN: the rare-disease approximation
kernel--proportions-vaccine-efficacy-cohort--param--p_control--typical = l’approximation de la maladie rare

# EN: Vaccine efficacy to detect (π = 1 − p_T/p_C)
kernel--proportions-vaccine-efficacy-cohort--param--vaccine_efficacy--label = Efficacité vaccinale à détecter (π = 1 − p_T/p_C)

# EN: The relative reduction in incidence the vaccine is expected to give: 0.5 halves the disease rate, 1 prevents it entirely. Under a superiority frame the margin is the threshold the efficacy must clear.
kernel--proportions-vaccine-efficacy-cohort--param--vaccine_efficacy--help = La réduction relative de l’incidence attendue du vaccin{"\u202F"}: 0,5 divise par deux le taux de maladie, 1 la prévient entièrement. Sous un cadre de supériorité, la marge est le seuil que l’efficacité doit franchir.

# EN: Relative risk (p_T / p_C)
kernel--proportions-vaccine-efficacy-cohort--param--relative_risk--label = Risque relatif (p_T / p_C)

# EN: The ratio of the vaccinated to the placebo incidence; efficacy is one minus it.
kernel--proportions-vaccine-efficacy-cohort--param--relative_risk--help = Le rapport de l’incidence chez les vaccinés à l’incidence sous placebo{"\u202F"}; l’efficacité vaut un moins ce rapport.

# EN: Disease incidence in the vaccinated group (p_T)
kernel--proportions-vaccine-efficacy-cohort--param--p_treatment--label = Incidence de la maladie dans le groupe vacciné (p_T)

# EN: The proportion of vaccinated participants expected to develop the disease; efficacy follows from it and the placebo incidence.
kernel--proportions-vaccine-efficacy-cohort--param--p_treatment--help = La proportion de participants vaccinés qui devraient développer la maladie{"\u202F"}; l’efficacité s’en déduit avec l’incidence sous placebo.

# EN: Sidedness of the equality test
kernel--proportions-vaccine-efficacy-cohort--param--tails--label = Latéralité du test d’égalité

# EN: Ruda's test of no efficacy is one-sided — a vaccine is only ever shown to reduce disease. Two-sided spends α/2 on each side. Ignored under a superiority margin, which is one-sided by construction.
kernel--proportions-vaccine-efficacy-cohort--param--tails--help = Le test d’absence d’efficacité de Ruda est unilatéral — on ne cherche jamais à montrer qu’un vaccin fait autre chose que réduire la maladie. Le test bilatéral place α/2 de chaque côté. Sans effet sous une marge de supériorité, unilatérale par construction.

# EN: Two-sided
kernel--proportions-vaccine-efficacy-cohort--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-vaccine-efficacy-cohort--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-vaccine-efficacy-cohort--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-vaccine-efficacy-cohort--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Interval half-length on the log relative-risk scale (d)
kernel--proportions-vaccine-efficacy-cohort--param--half_width_target--label = Demi-longueur de l’intervalle sur l’échelle du logarithme du risque relatif (d)

# EN: How far the confidence interval reaches on either side of log(p_T/p_C), which is the scale this interval is computed on. Ruda's example uses 0.20, an interval running a factor of e^0.20 = 1.22 either way. Used when solving for precision; ignored for every other target.
kernel--proportions-vaccine-efficacy-cohort--param--half_width_target--help = L’étendue de l’intervalle de confiance de part et d’autre de log(p_T/p_C), l’échelle sur laquelle il est calculé. L’exemple de Ruda retient 0,20, soit un intervalle s’étendant d’un facteur e^0,20 = 1,22 de chaque côté. Utilisée pour le calcul sur la précision{"\u202F"}; ignorée pour toute autre cible.

# EN: Total width of the vaccine-efficacy interval (W)
kernel--proportions-vaccine-efficacy-cohort--param--efficacy_interval_width--label = Largeur totale de l’intervalle de l’efficacité vaccinale (W)

# EN: The whole distance from the lower to the upper confidence limit for the efficacy — O'Neill's and PASS's way of stating the same requirement. It is a width and not a half-width because the efficacy interval is not symmetric about the efficacy. PASS's Example 2 uses 0.24.
kernel--proportions-vaccine-efficacy-cohort--param--efficacy_interval_width--help = La distance totale entre les bornes inférieure et supérieure de l’intervalle de confiance de l’efficacité — la façon dont O’Neill et PASS énoncent la même exigence. C’est une largeur et non une demi-largeur, car l’intervalle de l’efficacité n’est pas symétrique autour de l’efficacité. L’exemple 2 de PASS retient 0,24.

# EN: Effect size
kernel--proportions-vaccine-efficacy-cohort--group--effect--label = Taille de l’effet

# EN: The vaccine's effect as an efficacy, a relative risk, or the vaccinated incidence it implies.
kernel--proportions-vaccine-efficacy-cohort--group--effect--help = L’effet du vaccin exprimé comme une efficacité, un risque relatif ou l’incidence chez les vaccinés qui en découle.

# EN: Vaccine efficacy
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--efficacy--label = Efficacité vaccinale

# EN: The quantity vaccine trials state, and a margin is stated on.
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--efficacy--help = La grandeur qu’énoncent les essais vaccinaux, et sur laquelle s’énonce une marge.

# EN: Relative risk
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--relative_risk--label = Risque relatif

# EN: p_T / p_C; efficacy is 1 minus it.
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--relative_risk--help = p_T / p_C{"\u202F"}; l’efficacité vaut 1 moins ce rapport.

# EN: Vaccinated incidence
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--proportion--label = Incidence chez les vaccinés

# EN: Enter p_T; efficacy is derived from it and p_C.
kernel--proportions-vaccine-efficacy-cohort--group--effect--variant--proportion--help = Saisir p_T{"\u202F"}; l’efficacité s’en déduit avec p_C.

# EN: Interval precision
kernel--proportions-vaccine-efficacy-cohort--group--precision--label = Précision de l’intervalle

# EN: How precise the confidence interval must be, on the log scale it is computed on or on the efficacy scale it is read on. Used only when solving for precision.
kernel--proportions-vaccine-efficacy-cohort--group--precision--help = La précision exigée de l’intervalle de confiance, sur l’échelle logarithmique où il est calculé ou sur l’échelle de l’efficacité où il se lit. Utilisée seulement pour le calcul sur la précision.

# EN: Half-length, log relative-risk scale
kernel--proportions-vaccine-efficacy-cohort--group--precision--variant--log_half_length--label = Demi-longueur, échelle du logarithme du risque relatif

# EN: Ruda's d: the interval is log(β̂) ± d.
kernel--proportions-vaccine-efficacy-cohort--group--precision--variant--log_half_length--help = Le d de Ruda{"\u202F"}: l’intervalle est log(β̂) ± d.

# EN: Width on the efficacy scale
kernel--proportions-vaccine-efficacy-cohort--group--precision--variant--efficacy_width--label = Largeur sur l’échelle de l’efficacité

# EN: O'Neill's W: the distance between the two efficacy limits.
kernel--proportions-vaccine-efficacy-cohort--group--precision--variant--efficacy_width--help = Le W d’O’Neill{"\u202F"}: la distance entre les deux bornes de l’efficacité.

# EN: Participants per arm (placebo arm when allocation is unequal)
kernel--proportions-vaccine-efficacy-cohort--axis--participants_per_arm--label = Participants par bras (bras placebo si la répartition est inégale)

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--proportions-vaccine-efficacy-cohort--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The incidences are stated for the trial's follow-up, so calendar time does not enter the power function separately.
kernel--proportions-vaccine-efficacy-cohort--target--duration--reason = Les incidences sont données pour la durée de suivi de l’essai, si bien que le temps calendaire n’intervient pas séparément dans la fonction de puissance.

# EN: an efficacy of 1 leaves no cases among the vaccinated and no share to test; enter a value below 1
kernel--proportions-vaccine-efficacy-cohort--refusal--vaccine_efficacy = une efficacité de 1 ne laisse aucun cas chez les vaccinés, donc aucune part à tester{"\u202F"}; saisir une valeur inférieure à 1

# EN: the vaccinated incidence p_C(1 − π) is {p_t}, which is not a proportion
kernel--proportions-vaccine-efficacy-cohort--refusal--vaccine_efficacy--incidence = l’incidence chez les vaccinés p_C(1 − π) vaut { $p_t }, ce qui n’est pas une proportion

# EN: at least one participant per arm is required
kernel--proportions-vaccine-efficacy-cohort--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: vaccine efficacy is a relative reduction in risk, so a higher efficacy is the better one by definition; choose 'higher is better'
kernel--proportions-vaccine-efficacy-cohort--refusal--direction = l’efficacité vaccinale est une réduction relative du risque, si bien qu’une efficacité plus élevée est par définition la meilleure{"\u202F"}; choisir «{"\u202F"}plus élevé est meilleur{"\u202F"}»

# EN: the efficacy threshold must be below 1
kernel--proportions-vaccine-efficacy-cohort--refusal--margin = le seuil d’efficacité doit être inférieur à 1

# EN: a vaccine is not shown non-inferior to a placebo; relative efficacy against a licensed vaccine is the two-sample odds-ratio method (Ruda §20.6.3)
kernel--proportions-vaccine-efficacy-cohort--refusal--frame--non_inferiority = on ne démontre pas la non-infériorité d’un vaccin par rapport à un placebo{"\u202F"}; l’efficacité relative face à un vaccin autorisé relève de la méthode de l’odds ratio à deux échantillons (Ruda §20.6.3)

# EN: an equivalence claim has no form in this design; use the two-sample odds-ratio method with an equivalence margin
kernel--proportions-vaccine-efficacy-cohort--refusal--frame--equivalence = une conclusion d’équivalence n’a pas de forme dans ce plan{"\u202F"}; utiliser la méthode de l’odds ratio à deux échantillons avec une marge d’équivalence

# EN: an efficacy of 1 leaves no relative risk to put an interval around, so a width on the efficacy scale has nothing to convert through; enter a value below 1
kernel--proportions-vaccine-efficacy-cohort--refusal--vaccine_efficacy--width = une efficacité de 1 ne laisse aucun risque relatif autour duquel placer un intervalle, si bien qu’une largeur sur l’échelle de l’efficacité n’a rien à travers quoi se convertir{"\u202F"}; saisir une valeur inférieure à 1

# EN: Expected share of all cases that fall among the vaccinated, θ = R/(R + u)
kernel--proportions-vaccine-efficacy-cohort--derived--vaccinated_share_of_cases = Part attendue de l’ensemble des cas survenant chez les vaccinés, θ = R/(R + u)

# EN: Share of cases under no efficacy, 1/(1 + u)
kernel--proportions-vaccine-efficacy-cohort--derived--null_share_of_cases = Part des cas en l’absence d’efficacité, 1/(1 + u)

# EN: Expected number of cases the trial observes, both arms
kernel--proportions-vaccine-efficacy-cohort--derived--expected_cases = Nombre attendu de cas observés par l’essai, deux bras réunis

# EN: Half-length of the confidence interval for log(p_T/p_C) at this size
kernel--proportions-vaccine-efficacy-cohort--derived--interval_half_length_log = Demi-longueur de l’intervalle de confiance de log(p_T/p_C) pour cet effectif

# EN: Lower confidence limit for the vaccine efficacy
kernel--proportions-vaccine-efficacy-cohort--derived--efficacy_lower_limit = Borne inférieure de confiance de l’efficacité vaccinale

# EN: Upper confidence limit for the vaccine efficacy
kernel--proportions-vaccine-efficacy-cohort--derived--efficacy_upper_limit = Borne supérieure de confiance de l’efficacité vaccinale

# EN: Width of the confidence interval for the vaccine efficacy at this size
kernel--proportions-vaccine-efficacy-cohort--derived--efficacy_interval_width_achieved = Largeur de l’intervalle de confiance de l’efficacité vaccinale pour cet effectif

# EN: Vaccinated participants (implied by the allocation ratio)
kernel--proportions-vaccine-efficacy-cohort--derived--participants_treatment = Participants vaccinés (selon le rapport de répartition)

# EN: Total participants
kernel--proportions-vaccine-efficacy-cohort--derived--participants_total = Nombre total de participants

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-vaccine-efficacy-cohort--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on placebo{recruited} and {n_t} vaccinated ({total} in all)
kernel--proportions-vaccine-efficacy-cohort--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } sous placebo{ $recruited } et { $n_t } vaccinés ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--proportions-vaccine-efficacy-cohort--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: {lower} to {upper}
kernel--proportions-vaccine-efficacy-cohort--clause--limits = de { $lower } à { $upper }

# EN: the limits in the table
kernel--proportions-vaccine-efficacy-cohort--clause--limits--table = d’une borne à l’autre du tableau

# EN: the width in the table
kernel--proportions-vaccine-efficacy-cohort--clause--width--table = celle du tableau

# EN: the half-length in the table
kernel--proportions-vaccine-efficacy-cohort--clause--half_length--table = celle du tableau

# EN: A placebo-controlled vaccine trial requires {arms} to estimate the vaccine efficacy with a {confidence}% confidence interval running {limits}, a width of {width} on the efficacy scale, assuming an efficacy of {efficacy} and a disease incidence of {p_c} on placebo. The interval is Katz's logarithmic interval for the risk ratio — a half-length of {half_length} on the log(p_T/p_C) scale it is computed on — which is what Ruda's §20.6.1 and O'Neill (1988) both size.
kernel--proportions-vaccine-efficacy-cohort--sentence--precision = Un essai vaccinal contrôlé contre placebo requiert { $arms } pour estimer l’efficacité vaccinale avec un intervalle de confiance à { $confidence }{"\u202F"}% allant { $limits }, soit une largeur sur l’échelle de l’efficacité égale à { $width }, en supposant une efficacité de { $efficacy } et une incidence de la maladie de { $p_c } sous placebo. L’intervalle est l’intervalle logarithmique de Katz pour le rapport des risques — une demi-longueur égale à { $half_length } sur l’échelle de log(p_T/p_C) où il est calculé —, celui que dimensionnent aussi bien le §20.6.1 de Ruda qu’O’Neill (1988).

# EN: A placebo-controlled vaccine trial requires {arms}, about {cases} case{cases||s} in all, to detect a vaccine efficacy of {efficacy} (a disease incidence of {p_t} against {p_c} on placebo) with {power}% power at a {sided} significance level of {alpha}, by the test of the vaccinated share of the cases given their total (Ruda, Vodi, Vazu and Zodovazozo, §20.6.2).
kernel--proportions-vaccine-efficacy-cohort--sentence = Un essai vaccinal contrôlé contre placebo requiert { $arms }, soit environ { $cases } cas en tout, pour détecter une efficacité vaccinale de { $efficacy } (une incidence de la maladie de { $p_t } contre { $p_c } sous placebo) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test de la part des cas survenant chez les vaccinés, conditionnellement à leur total (Ruda, Vodi, Vazu et Zodovazozo, §20.6.2).
