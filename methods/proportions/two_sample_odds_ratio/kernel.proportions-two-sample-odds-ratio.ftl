## kernel.proportions-two-sample-odds-ratio: two proportions compared as an odds ratio by the z-test on the log odds ratio: its description, schema, refusals, derived values, clauses and sentence.

# EN: Two proportions, odds ratio (z-test on the log odds ratio)
kernel--proportions-two-sample-odds-ratio--title = Deux proportions, rapport de cotes (test z sur le logarithme du rapport de cotes)

# EN: Compares the response rates of two parallel groups as an odds ratio, by the normal approximation to the log odds ratio — the Wald test a logistic regression runs. The variance is taken at the anticipated proportions (Ruda) or at the pooled proportion (Machin); a margin is entered as an odds ratio.
kernel--proportions-two-sample-odds-ratio--summary = Compare les taux de réponse de deux groupes parallèles sous la forme d’un rapport de cotes, par l’approximation normale du logarithme du rapport de cotes — le test de Wald d’une régression logistique. La variance est prise aux proportions attendues (Ruda) ou à la proportion commune (Machin){"\u202F"}; une marge se saisit comme un rapport de cotes.

# EN: odds ratio | log odds ratio | logistic regression | case-control | relative odds | binary outcome | 2x2 table
kernel--proportions-two-sample-odds-ratio--synonyms = rapport de cotes | logarithme du rapport de cotes | régression logistique | cas-témoins | odds ratio | critère binaire | tableau 2x2

# EN: Control-group proportion (p_C)
kernel--proportions-two-sample-odds-ratio--param--p_control--label = Proportion dans le groupe contrôle (p_C)

# EN: The anticipated response rate in the control (or reference, or unexposed) group. The odds ratio is stated relative to it.
kernel--proportions-two-sample-odds-ratio--param--p_control--help = Le taux de réponse attendu dans le groupe contrôle (ou de référence, ou non exposé). Le rapport de cotes s’exprime par rapport à lui.

# EN: Odds ratio (treatment : control)
kernel--proportions-two-sample-odds-ratio--param--odds_ratio--label = Rapport de cotes (traité : contrôle)

# EN: The anticipated ratio of the odds of response on treatment to the odds on control. 1 is no effect; 2 doubles the odds. Under a margin frame this is the assumed true ratio, which is often 1.
kernel--proportions-two-sample-odds-ratio--param--odds_ratio--help = Le rapport attendu de la cote de réponse sous traitement à la cote sous contrôle. 1 correspond à l’absence d’effet{"\u202F"}; 2 double la cote. Sous un cadre à marge, c’est le vrai rapport supposé, souvent 1.

# EN: Log odds ratio
kernel--proportions-two-sample-odds-ratio--param--log_odds_ratio--label = Logarithme du rapport de cotes

# EN: The natural logarithm of the odds ratio — the scale the test and any margin are computed on. Enter the odds ratio itself unless your source publishes on the log scale, as Ruda's margins do.
kernel--proportions-two-sample-odds-ratio--param--log_odds_ratio--help = Le logarithme népérien du rapport de cotes — l’échelle sur laquelle se calculent le test et toute marge. Saisir le rapport de cotes lui-même, sauf si la source publie sur l’échelle logarithmique, comme les marges de Ruda.

# EN: Treatment-group proportion (p_T)
kernel--proportions-two-sample-odds-ratio--param--p_treatment--label = Proportion dans le groupe traité (p_T)

# EN: The anticipated response rate in the treatment group; the odds ratio follows from it and the control rate.
kernel--proportions-two-sample-odds-ratio--param--p_treatment--help = Le taux de réponse attendu dans le groupe traité{"\u202F"}; le rapport de cotes s’en déduit avec le taux du groupe contrôle.

# EN: Variance of the log odds ratio
kernel--proportions-two-sample-odds-ratio--param--variance--label = Variance du logarithme du rapport de cotes

# EN: The delta-method variance 1/(n_T p_T q_T) + 1/(n_C p_C q_C), evaluated at the anticipated proportions (Ruda's Equation 4.20, the Wald test logistic regression runs) or at the pooled proportion p̄ = (p_C + φ p_T)/(1 + φ) for both arms (Machin's Equation 3.4, after Vezazez & Campbell). The pooled form gives slightly fewer participants when the odds ratio is far from one, and has no meaning under a margin.
kernel--proportions-two-sample-odds-ratio--param--variance--help = La variance par la méthode delta 1/(n_T p_T q_T) + 1/(n_C p_C q_C), évaluée aux proportions attendues (équation 4.20 de Ruda, le test de Wald d’une régression logistique) ou à la proportion commune p̄ = (p_C + φ p_T)/(1 + φ) pour les deux bras (équation 3.4 de Machin, d’après Vezazez et Campbell). La forme commune donne un peu moins de participants lorsque le rapport de cotes est loin de un, et n’a pas de sens sous une marge.

# EN: At the anticipated proportions (Ruda)
kernel--proportions-two-sample-odds-ratio--param--variance--option--anticipated--label = Aux proportions attendues (Ruda)

# EN: The Wald test's own variance; required under a margin.
kernel--proportions-two-sample-odds-ratio--param--variance--option--anticipated--help = La variance propre au test de Wald{"\u202F"}; requise sous une marge.

# EN: At the pooled proportion (Machin)
kernel--proportions-two-sample-odds-ratio--param--variance--option--pooled--label = À la proportion commune (Machin)

# EN: Vezazez & Campbell's approximation, which Machin's Table 3.2 tabulates.
kernel--proportions-two-sample-odds-ratio--param--variance--option--pooled--help = L’approximation de Vezazez et Campbell, que tabule la table 3.2 de Machin.

# EN: Effect size
kernel--proportions-two-sample-odds-ratio--group--effect--label = Taille de l’effet

# EN: The effect as an odds ratio, its logarithm, or the treatment rate it implies given the control rate.
kernel--proportions-two-sample-odds-ratio--group--effect--help = L’effet sous la forme d’un rapport de cotes, de son logarithme, ou du taux du groupe traité qu’il implique compte tenu du taux du groupe contrôle.

# EN: Odds ratio
kernel--proportions-two-sample-odds-ratio--group--effect--variant--odds_ratio--label = Rapport de cotes

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--proportions-two-sample-odds-ratio--group--effect--variant--odds_ratio--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as an odds ratio (1.25 for a 25% increase in the odds; the lower limit is its reciprocal)
kernel--proportions-two-sample-odds-ratio--group--effect--variant--odds_ratio--margin = Marge, en rapport de cotes (1,25 pour une cote accrue de 25{"\u202F"}%{"\u202F"}; la borne inférieure en est l’inverse)

# EN: Log odds ratio
kernel--proportions-two-sample-odds-ratio--group--effect--variant--log_odds_ratio--label = Logarithme du rapport de cotes

# EN: The canonical scale; Ruda states his margins on it.
kernel--proportions-two-sample-odds-ratio--group--effect--variant--log_odds_ratio--help = L’échelle canonique{"\u202F"}; Ruda y énonce ses marges.

# EN: Treatment-group proportion
kernel--proportions-two-sample-odds-ratio--group--effect--variant--proportion--label = Proportion dans le groupe traité

# EN: Enter the treatment rate; the odds ratio is derived.
kernel--proportions-two-sample-odds-ratio--group--effect--variant--proportion--help = Saisir le taux du groupe traité{"\u202F"}; le rapport de cotes en est déduit.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--proportions-two-sample-odds-ratio--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--proportions-two-sample-odds-ratio--target--precision--reason = Le dimensionnement sur la largeur d’un intervalle de confiance est défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}: il n’est donc pas proposé, plutôt que proposé sans vérification.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--proportions-two-sample-odds-ratio--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the power function.
kernel--proportions-two-sample-odds-ratio--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: at least one participant per arm is required
kernel--proportions-two-sample-odds-ratio--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: the pooled variance has no common proportion to pool at under a margin; choose the variance at the anticipated proportions (Ruda's Equation 4.21)
kernel--proportions-two-sample-odds-ratio--refusal--variance--pooled_margin = sous une marge, la variance commune n’a pas de proportion commune à laquelle se calculer{"\u202F"}; choisir la variance aux proportions attendues (l’équation 4.21 de Ruda)

# EN: `{other}` is not one of the variance forms
kernel--proportions-two-sample-odds-ratio--refusal--variance = `{ $other }` n’est pas l’une des formes de variance

# EN: Risk difference the odds ratio implies, p_T − p_C
kernel--proportions-two-sample-odds-ratio--derived--risk_difference = Différence de risques qu’implique le rapport de cotes, p_T − p_C

# EN: Pooled proportion the variance is taken at, (p_C + φ p_T)/(1 + φ)
kernel--proportions-two-sample-odds-ratio--derived--pooled_proportion = Proportion commune à laquelle est prise la variance, (p_C + φ p_T)/(1 + φ)

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--proportions-two-sample-odds-ratio--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--proportions-two-sample-odds-ratio--derived--participants_total = Total des participants analysés

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-two-sample-odds-ratio--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} on the control arm{recruited} and {n_t} on the treatment arm ({total} in all)
kernel--proportions-two-sample-odds-ratio--clause--arms--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $n_t } dans le bras traité ({ $total } au total)

# EN: {n} participant{n||s} per arm{recruited}
kernel--proportions-two-sample-odds-ratio--clause--arms--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited }

# EN: with the variance at the pooled proportion (Machin's Equation 3.4)
kernel--proportions-two-sample-odds-ratio--clause--form--pooled = avec la variance à la proportion commune (équation 3.4 de Machin)

# EN: with the variance at the anticipated proportions (Ruda's Equation 4.20)
kernel--proportions-two-sample-odds-ratio--clause--form--anticipated = avec la variance aux proportions attendues (équation 4.20 de Ruda)

# EN: A two-arm design requires {arms} to detect an odds ratio of {odds_ratio} (a response rate of {p_t} against {p_c} in the control group) with {power}% power at a {sided} significance level of {alpha}, by the z-test on the log odds ratio {form}.
kernel--proportions-two-sample-odds-ratio--sentence = Un plan à deux bras requiert { $arms } pour détecter un rapport de cotes de { $odds_ratio } (un taux de réponse de { $p_t } contre { $p_c } dans le groupe contrôle) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test z sur le logarithme du rapport de cotes { $form }.
