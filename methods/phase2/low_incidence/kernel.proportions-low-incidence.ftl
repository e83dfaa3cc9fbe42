## kernel.proportions-low-incidence: Ruda and Doda's two-group trial with an extremely low incidence rate: its description, schema, refusals, derived rows and sentence.

# EN: Two groups with an extremely low incidence rate (Ruda & Doda)
kernel--proportions-low-incidence--title = Deux groupes à incidence extrêmement faible (Ruda et Doda)

# EN: Sizes a two-group trial whose event — an infection, an immune response, an adverse event — is rare: the classical power analysis of the unpooled z-test, the precision analysis on a maximum error margin for the difference in incidence, and Ruda & Doda's procedure, which reads the relative improvement, the size at which the interval excludes zero and a sensitivity to a shift in both rates from the same arithmetic.
kernel--proportions-low-incidence--summary = Dimensionne un essai à deux groupes dont l’événement — une infection, une réponse immunitaire, un événement indésirable — est rare{"\u202F"}: l’analyse de puissance classique du test z non poolé, l’analyse de précision sur une marge d’erreur maximale pour la différence d’incidence, et la procédure de Ruda et Doda, qui tire du même calcul l’amélioration relative, l’effectif à partir duquel l’intervalle exclut zéro et la sensibilité à un décalage des deux taux.

# EN: low incidence | rare event | vaccine | Ruda and Doda | error margin | precision analysis | relative improvement | incidence rate
kernel--proportions-low-incidence--synonyms = incidence faible | événement rare | vaccin | Ruda et Doda | marge d’erreur | analyse de précision | amélioration relative | taux d’incidence

# EN: Incidence in the reference group (p_R)
kernel--proportions-low-incidence--param--p_reference--label = Incidence dans le groupe de référence (p_R)

# EN: The rate of the event in the control or reference arm — Ruda's example takes a 1.9% immune-response rate.
kernel--proportions-low-incidence--param--p_reference--help = Le taux de l’événement dans le bras témoin ou de référence — l’exemple de Ruda prend un taux de réponse immunitaire de 1,9{"\u202F"}%.

# EN: Reduction in incidence (δ = p_R − p_T)
kernel--proportions-low-incidence--param--difference--label = Réduction de l’incidence (δ = p_R − p_T)

# EN: The absolute difference the trial is sized for; positive means the test arm has fewer events.
kernel--proportions-low-incidence--param--difference--help = La différence absolue pour laquelle l’essai est dimensionné{"\u202F"}; positive, elle signifie que le bras testé compte moins d’événements.

# EN: Incidence in the test group (p_T)
kernel--proportions-low-incidence--param--p_test--label = Incidence dans le groupe testé (p_T)

# EN: The rate expected under the test treatment or vaccine.
kernel--proportions-low-incidence--param--p_test--help = Le taux attendu sous le traitement ou le vaccin testé.

# EN: Relative improvement ((p_R − p_T)/p_R)
kernel--proportions-low-incidence--param--relative_improvement--label = Amélioration relative ((p_R − p_T)/p_R)

# EN: The reduction as a fraction of the reference rate: 0.5 is a halving. Ruda & Doda name the case by it.
kernel--proportions-low-incidence--param--relative_improvement--help = La réduction en fraction du taux de référence{"\u202F"}: 0,5 correspond à une division par deux. Ruda et Doda désignent chaque cas par cette valeur.

# EN: Maximum error margin allowed (w)
kernel--proportions-low-incidence--param--half_width_target--label = Marge d’erreur maximale admise (w)

# EN: Ruda & Doda's step 1: the half-width of the (1 − α) confidence interval for the difference in incidence that the sponsor can live with. Used when solving for precision; ignored for every other target.
kernel--proportions-low-incidence--param--half_width_target--help = Première étape de Ruda et Doda{"\u202F"}: la demi-largeur de l’intervalle de confiance à (1 − α) de la différence d’incidence que le promoteur peut accepter. Utilisée pour le calcul de précision{"\u202F"}; ignorée pour toute autre cible.

# EN: Shift of both rates for the sensitivity analysis (ε)
kernel--proportions-low-incidence--param--rate_shift--label = Décalage des deux taux pour l’analyse de sensibilité (ε)

# EN: Ruda & Doda's sensitivity analysis moves both incidences by this amount and reports how the precision size changes; zero means no analysis.
kernel--proportions-low-incidence--param--rate_shift--help = L’analyse de sensibilité de Ruda et Doda décale les deux incidences de cette quantité et indique comment l’effectif de précision change{"\u202F"}; zéro signifie aucune analyse.

# EN: Effect
kernel--proportions-low-incidence--group--effect--label = Effet

# EN: The test arm's incidence, entered as the rate itself, the absolute reduction or the relative improvement.
kernel--proportions-low-incidence--group--effect--help = L’incidence du bras testé, saisie comme le taux lui-même, la réduction absolue ou l’amélioration relative.

# EN: Incidence in the test group
kernel--proportions-low-incidence--group--effect--variant--p_test--label = Incidence dans le groupe testé

# EN: Ruda's p_T.
kernel--proportions-low-incidence--group--effect--variant--p_test--help = Le p_T de Ruda.

# EN: Absolute reduction
kernel--proportions-low-incidence--group--effect--variant--difference--label = Réduction absolue

# EN: Ruda's δ, the scale the error margin and the interval are on.
kernel--proportions-low-incidence--group--effect--variant--difference--help = Le δ de Ruda, l’échelle de la marge d’erreur et de l’intervalle.

# EN: Relative improvement
kernel--proportions-low-incidence--group--effect--variant--relative_improvement--label = Amélioration relative

# EN: Ruda & Doda's % improvement, as a fraction.
kernel--proportions-low-incidence--group--effect--variant--relative_improvement--help = Le pourcentage d’amélioration de Ruda et Doda, en fraction.

# EN: Participants per group
kernel--proportions-low-incidence--axis--participants_per_group--label = Participants par groupe

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: Ruda's §17.2.3 Bayesian iteration with a uniform prior on the variance is a precision size, not an assurance, and is not built.
kernel--proportions-low-incidence--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: l’itération bayésienne du §17.2.3 de Ruda, avec une loi a priori uniforme sur la variance, donne un effectif de précision, non une assurance, et n’est pas construite.

# EN: This design has no time axis: each participant's event status is assessed once.
kernel--proportions-low-incidence--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la survenue de l’événement est évaluée une seule fois pour chaque participant.

# EN: {p_r} is not a proportion strictly between 0 and 1
kernel--proportions-low-incidence--refusal--p_reference = { $p_r } n’est pas une proportion strictement comprise entre 0 et 1

# EN: the reference rate {p_r} less the difference {delta} is {p_t}, which is not a proportion
kernel--proportions-low-incidence--refusal--difference = le taux de référence { $p_r } diminué de la différence { $delta } vaut { $p_t }, ce qui n’est pas une proportion

# EN: at least one participant per group is required
kernel--proportions-low-incidence--refusal--participants_per_group = il faut au moins un participant par groupe

# EN: Relative improvement in incidence, (p_R − p_T)/p_R, in percent
kernel--proportions-low-incidence--derived--relative_improvement_percent = Amélioration relative de l’incidence, (p_R − p_T)/p_R, en pourcentage

# EN: σ = √(p_R(1 − p_R) + p_T(1 − p_T)), the standard deviation of the difference per √n
kernel--proportions-low-incidence--derived--sd_difference_per_root_n = σ = √(p_R(1 − p_R) + p_T(1 − p_T)), l’écart-type de la différence par √n

# EN: Smallest participants per group at which the confidence interval for the difference excludes zero (Ruda & Doda's step 3)
kernel--proportions-low-incidence--derived--size_significance = Plus petit nombre de participants par groupe pour lequel l’intervalle de confiance de la différence exclut zéro (troisième étape de Ruda et Doda)

# EN: Precision size with both rates shifted by ε over the unshifted size, n_s/n_precision = σ'²/σ² (Ruda & Doda's sensitivity analysis)
kernel--proportions-low-incidence--derived--sensitivity_ratio = Effectif de précision avec les deux taux décalés de ε rapporté à l’effectif sans décalage, n_s/n_précision = σ'²/σ² (analyse de sensibilité de Ruda et Doda)

# EN: Lower confidence limit for the difference p_R − p_T at this size
kernel--proportions-low-incidence--derived--ci_lower = Borne inférieure de confiance de la différence p_R − p_T à cet effectif

# EN: Upper confidence limit for the difference p_R − p_T at this size
kernel--proportions-low-incidence--derived--ci_upper = Borne supérieure de confiance de la différence p_R − p_T à cet effectif

# EN: Participants in both groups
kernel--proportions-low-incidence--derived--participants_total = Participants des deux groupes

# EN:  (a relative improvement of {r}%)
kernel--proportions-low-incidence--clause--relative = {" "}(soit une amélioration relative de { $r }{"\u202F"}%)

# EN:  for a maximum error margin of {w} on the difference in incidence,
kernel--proportions-low-incidence--clause--precision = {" "}pour une marge d’erreur maximale de { $w } sur la différence d’incidence,

# EN: ; the {level}% confidence interval for the difference runs from {l} to {u}
kernel--proportions-low-incidence--clause--interval = {"\u202F"}; l’intervalle de confiance à { $level }{"\u202F"}% de la différence va de { $l } à { $u }

# EN: , and {s} per group is the smallest size at which that interval excludes zero (Ruda & Doda's third step)
kernel--proportions-low-incidence--clause--significance = , et { $s } par groupe est le plus petit effectif pour lequel cet intervalle exclut zéro (troisième étape de Ruda et Doda)

# EN: , and no size makes that interval exclude zero, the two incidences being equal (Ruda & Doda's third step)
kernel--proportions-low-incidence--clause--significance--none = , et aucun effectif ne fait exclure zéro à cet intervalle, les deux incidences étant égales (troisième étape de Ruda et Doda)

# EN: ; shifting both rates by {eps} multiplies the precision size by {r}
kernel--proportions-low-incidence--clause--shift = {"\u202F"}; décaler les deux taux de { $eps } multiplie l’effectif de précision par { $r }

# EN: A two-group trial with an extremely low incidence rate — {p_r} in the reference group against {p_t} in the test group{relative} — requires {n} participant{n||s} per group{recruited}{precision} giving {power}% power for the two-sided unpooled z-test of the difference at a significance level of {alpha} (Ruda's equation 17.1, no far tail){interval}{significance}{shift}.
kernel--proportions-low-incidence--sentence = Un essai à deux groupes à incidence extrêmement faible — { $p_r } dans le groupe de référence contre { $p_t } dans le groupe testé{ $relative } — demande { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited }{ $precision } et donne une puissance de { $power }{"\u202F"}% au test z bilatéral non poolé de la différence au seuil de signification de { $alpha } (équation 17.1 de Ruda, sans la queue opposée){ $interval }{ $significance }{ $shift }.

# EN: the incidence in the reference group
kernel--proportions-low-incidence--clause--rate--reference = l’incidence du groupe de référence

# EN: the incidence in the test group
kernel--proportions-low-incidence--clause--rate--test = l’incidence du groupe testé

# EN: a shift of both rates by {eps} takes {rate} to {shifted}, outside 0 to 1, so the sentence gives no sensitivity of the precision size to it: enter a shift strictly between {low} and {high}
kernel--proportions-low-incidence--warning--shift_outside_rates = un décalage des deux taux de { $eps } porte { $rate } à { $shifted }, hors de l’intervalle de 0 à 1, si bien que la phrase ne donne aucune sensibilité de l’effectif de précision à ce décalage{"\u202F"}: saisissez un décalage strictement compris entre { $low } et { $high }
