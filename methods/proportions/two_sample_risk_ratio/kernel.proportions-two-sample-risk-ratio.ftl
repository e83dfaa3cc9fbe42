## kernel.proportions-two-sample-risk-ratio: two proportions compared as a risk ratio by Farrington and Manning's score test: its description, schema, refusals, derived values, clauses and sentence.

# EN: Two proportions, risk ratio (Farrington & Manning's score test)
kernel--proportions-two-sample-risk-ratio--title = Deux proportions, risque relatif (test du score de Farrington et Manning)

# EN: Compares the response rates of two parallel groups as a risk ratio, by Farrington and Manning's likelihood score test — the standard error taken at the rates constrained to satisfy the ratio under test. A margin is entered as a risk ratio, and its reciprocal is the other limit.
kernel--proportions-two-sample-risk-ratio--summary = Compare les taux de réponse de deux groupes parallèles sous la forme d’un risque relatif, par le test du score de vraisemblance de Farrington et Manning — l’erreur type étant prise aux taux contraints à vérifier le rapport testé. Une marge se saisit comme un risque relatif, et son inverse en est l’autre borne.

# EN: risk ratio | relative risk | rate ratio | ratio of two proportions | Farrington-Manning | score test | binary outcome
kernel--proportions-two-sample-risk-ratio--synonyms = rapport de risques | risque relatif | rapport de taux | rapport de deux proportions | Farrington-Manning | test du score | critère binaire

# EN: Control-group proportion (p_C)
kernel--proportions-two-sample-risk-ratio--param--p_control--label = Proportion dans le groupe contrôle (p_C)

# EN: The anticipated response rate in the control (or reference) group. The risk ratio is stated relative to it.
kernel--proportions-two-sample-risk-ratio--param--p_control--help = Le taux de réponse attendu dans le groupe contrôle (ou de référence). Le risque relatif s’exprime par rapport à lui.

# EN: Risk ratio (treatment : control)
kernel--proportions-two-sample-risk-ratio--param--risk_ratio--label = Risque relatif (traité : contrôle)

# EN: The anticipated ratio of the treatment response rate to the control's. 1 is no effect; 0.7 is a 30% relative reduction. Under a margin frame this is the assumed true ratio, which is often 1 — and 1 is why this field has no effect to detect until you change it or state a margin. Whether a ratio below 1 is the better outcome is the direction choice's to say.
kernel--proportions-two-sample-risk-ratio--param--risk_ratio--help = Le rapport attendu du taux de réponse du groupe traité à celui du groupe contrôle. 1 correspond à l’absence d’effet{"\u202F"}; 0,7 à une réduction relative de 30{"\u202F"}%. Sous un cadre à marge, c’est le vrai rapport supposé, souvent 1 — et c’est pourquoi ce champ n’a pas d’effet à détecter tant qu’on ne le modifie pas ou qu’on n’énonce pas de marge. C’est au choix du sens de dire si un rapport inférieur à 1 est le meilleur résultat.

# EN: Log risk ratio
kernel--proportions-two-sample-risk-ratio--param--log_risk_ratio--label = Logarithme du risque relatif

# EN: The natural logarithm of the risk ratio — the scale on which a margin and its reciprocal are one number. Enter the risk ratio itself unless your source publishes on the log scale.
kernel--proportions-two-sample-risk-ratio--param--log_risk_ratio--help = Le logarithme népérien du risque relatif — l’échelle sur laquelle une marge et son inverse ne font qu’un seul nombre. Saisir le risque relatif lui-même, sauf si la source publie sur l’échelle logarithmique.

# EN: Treatment-group proportion (p_T)
kernel--proportions-two-sample-risk-ratio--param--p_treatment--label = Proportion dans le groupe traité (p_T)

# EN: The anticipated response rate in the treatment group; the risk ratio follows from it and the control rate.
kernel--proportions-two-sample-risk-ratio--param--p_treatment--help = Le taux de réponse attendu dans le groupe traité{"\u202F"}; le risque relatif s’en déduit avec le taux du groupe contrôle.

# EN: Effect size
kernel--proportions-two-sample-risk-ratio--group--effect--label = Taille de l’effet

# EN: The effect as a risk ratio, its logarithm, or the treatment rate it implies given the control rate.
kernel--proportions-two-sample-risk-ratio--group--effect--help = L’effet sous la forme d’un risque relatif, de son logarithme, ou du taux du groupe traité qu’il implique compte tenu du taux du groupe contrôle.

# EN: Risk ratio
kernel--proportions-two-sample-risk-ratio--group--effect--variant--risk_ratio--label = Risque relatif

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--proportions-two-sample-risk-ratio--group--effect--variant--risk_ratio--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as a risk ratio (1.333 for a third more events; the lower limit is its reciprocal, 0.75, and either spelling names the pair)
kernel--proportions-two-sample-risk-ratio--group--effect--variant--risk_ratio--margin = Marge, en risque relatif (1,333 pour un tiers d’événements en plus{"\u202F"}; la borne inférieure en est l’inverse, 0,75, et l’une ou l’autre écriture désigne la même paire)

# EN: Log risk ratio
kernel--proportions-two-sample-risk-ratio--group--effect--variant--log_risk_ratio--label = Logarithme du risque relatif

# EN: The canonical scale, on which the two equivalence limits are one number either side of zero.
kernel--proportions-two-sample-risk-ratio--group--effect--variant--log_risk_ratio--help = L’échelle canonique, sur laquelle les deux bornes d’équivalence sont un même nombre de part et d’autre de zéro.

# EN: Treatment-group proportion
kernel--proportions-two-sample-risk-ratio--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter the treatment rate; the risk ratio is derived.
kernel--proportions-two-sample-risk-ratio--group--effect--variant--proportion--help = Saisir le taux du groupe traité{"\u202F"}; le risque relatif en est déduit.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--proportions-two-sample-risk-ratio--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: PASS's confidence-interval chapter for the ratio of two proportions offers eleven interval methods, and the score interval this test inverts is one of them; sizing to its width is a separate calculation from sizing to this test and is not built.
kernel--proportions-two-sample-risk-ratio--target--precision--reason = Le chapitre de PASS sur l’intervalle de confiance du rapport de deux proportions propose onze méthodes d’intervalle, dont l’intervalle du score qu’inverse ce test{"\u202F"}; dimensionner sur sa largeur est un calcul distinct du dimensionnement sur ce test, et il n’est pas réalisé.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--proportions-two-sample-risk-ratio--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-two-sample-risk-ratio--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a control rate of {p_c} at a risk ratio of {rr} puts the treatment rate at {p_t}, which is not a proportion
kernel--proportions-two-sample-risk-ratio--refusal--risk_ratio = un taux de { $p_c } dans le groupe contrôle avec un risque relatif de { $rr } place le taux du groupe traité à { $p_t }, ce qui n’est pas une proportion

# EN: at least one participant per arm is required
kernel--proportions-two-sample-risk-ratio--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: Treatment rate at the lower limit of the margin
kernel--proportions-two-sample-risk-ratio--derived--rate_limit_lower = Taux du groupe traité à la borne inférieure de la marge

# EN: Treatment rate at the upper limit of the margin
kernel--proportions-two-sample-risk-ratio--derived--rate_limit_upper = Taux du groupe traité à la borne supérieure de la marge

# EN: Total participants
kernel--proportions-two-sample-risk-ratio--derived--total_participants = Total des participants

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-two-sample-risk-ratio--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on the control arm{recruited} and {n_t} on the treatment arm ({total} in all)
kernel--proportions-two-sample-risk-ratio--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $n_t } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--proportions-two-sample-risk-ratio--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: A two-arm design requires {arms} to detect a risk ratio of {rr} against a control response rate of {p_c} (a treatment rate of {p_t}) with {power}% power at a {sided} significance level of {alpha}, by Farrington and Manning's likelihood score test, whose standard error is taken at the response rates constrained to satisfy the ratio under test.
kernel--proportions-two-sample-risk-ratio--sentence = Un plan à deux bras requiert { $arms } pour détecter un risque relatif de { $rr } face à un taux de réponse de { $p_c } dans le groupe contrôle (un taux de { $p_t } dans le groupe traité) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test du score de vraisemblance de Farrington et Manning, dont l’erreur type est prise aux taux de réponse contraints à vérifier le rapport testé.
