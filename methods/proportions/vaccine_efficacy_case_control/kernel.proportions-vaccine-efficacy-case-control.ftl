## kernel.proportions-vaccine-efficacy-case-control: vaccine efficacy from an unmatched case-control study sized to the precision of its interval: its description, schema, refusals, derived rows, clause and sentence.

# EN: Vaccine efficacy from an unmatched case-control study (Mantel-Haenszel interval)
kernel--proportions-vaccine-efficacy-case-control--title = Efficacité vaccinale d’après une étude cas-témoins non appariée (intervalle de Mantel-Haenszel)

# EN: Sizes a retrospective vaccine study to a stated confidence-interval width for the efficacy 1 - OR, where the odds ratio compares prior vaccination among cases with prior vaccination among controls. The interval is Robins, Breslow and Greenland's on the log odds ratio, which PASS and O'Neill call the Mantel-Haenszel method.
kernel--proportions-vaccine-efficacy-case-control--summary = Dimensionne une étude vaccinale rétrospective pour une largeur donnée de l’intervalle de confiance de l’efficacité 1 - OR, où l’odds ratio compare la vaccination antérieure des cas à celle des témoins. L’intervalle est celui de Robins, Breslow et Greenland sur le logarithme de l’odds ratio, que PASS et O’Neill appellent la méthode de Mantel-Haenszel.

# EN: vaccine efficacy | case-control | unmatched case-control | retrospective vaccine study | screening method | odds ratio interval | Mantel-Haenszel
kernel--proportions-vaccine-efficacy-case-control--synonyms = efficacité vaccinale | cas-témoins | cas-témoins non apparié | étude vaccinale rétrospective | méthode de dépistage | intervalle de l’odds ratio | Mantel-Haenszel

# EN: Prevalence of vaccination among controls (p₂)
kernel--proportions-vaccine-efficacy-case-control--param--p_controls--label = Prévalence de la vaccination chez les témoins (p₂)

# EN: The proportion of the control group — people without the disease — who had been vaccinated. This is the background coverage in the population the study recruits from.
kernel--proportions-vaccine-efficacy-case-control--param--p_controls--help = La proportion du groupe témoin — des personnes indemnes de la maladie — qui avaient été vaccinées. C’est la couverture vaccinale de fond de la population où l’étude recrute.

# EN: the vaccination coverage of the source population
kernel--proportions-vaccine-efficacy-case-control--param--p_controls--typical = la couverture vaccinale de la population source

# EN: Vaccine efficacy (VE = 1 − OR)
kernel--proportions-vaccine-efficacy-case-control--param--vaccine_efficacy--label = Efficacité vaccinale (EV = 1 − OR)

# EN: The efficacy the study is planned around: 0.8 means the odds of prior vaccination among cases are a fifth of the odds among controls. The interval's width depends on it, so it is a planning value and not a hypothesis.
kernel--proportions-vaccine-efficacy-case-control--param--vaccine_efficacy--help = L’efficacité autour de laquelle l’étude est planifiée{"\u202F"}: 0,8 signifie que la cote de la vaccination antérieure chez les cas vaut le cinquième de celle des témoins. La largeur de l’intervalle en dépend{"\u202F"}; c’est donc une valeur de planification, non une hypothèse.

# EN: Odds ratio (cases : controls)
kernel--proportions-vaccine-efficacy-case-control--param--odds_ratio--label = Odds ratio (cas : témoins)

# EN: The ratio of the odds of prior vaccination among cases to the odds among controls; efficacy is one minus it.
kernel--proportions-vaccine-efficacy-case-control--param--odds_ratio--help = Le rapport de la cote de la vaccination antérieure chez les cas à celle des témoins{"\u202F"}; l’efficacité vaut un moins ce rapport.

# EN: Prevalence of vaccination among cases (p₁)
kernel--proportions-vaccine-efficacy-case-control--param--p_cases--label = Prévalence de la vaccination chez les cas (p₁)

# EN: The proportion of the case group who had been vaccinated; efficacy follows from it and the control prevalence.
kernel--proportions-vaccine-efficacy-case-control--param--p_cases--help = La proportion du groupe des cas qui avaient été vaccinés{"\u202F"}; l’efficacité s’en déduit avec la prévalence chez les témoins.

# EN: Controls per case
kernel--proportions-vaccine-efficacy-case-control--param--controls_per_case--label = Témoins par cas

# EN: How many controls are recruited for each case. Four is common — beyond about four the interval stops narrowing appreciably, because the cases are the scarce information. O'Neill's worked example uses four.
kernel--proportions-vaccine-efficacy-case-control--param--controls_per_case--help = Le nombre de témoins recrutés pour chaque cas. Quatre est courant — au-delà d’environ quatre, l’intervalle ne se resserre plus guère, car ce sont les cas qui portent l’information rare. L’exemple traité par O’Neill en retient quatre.

# EN: beyond four controls a case, the interval barely moves
kernel--proportions-vaccine-efficacy-case-control--param--controls_per_case--typical = au-delà de quatre témoins par cas, l’intervalle ne bouge presque plus

# EN: Interval half-length on the log odds-ratio scale (d)
kernel--proportions-vaccine-efficacy-case-control--param--half_width_target--label = Demi-longueur de l’intervalle sur l’échelle du logarithme de l’odds ratio (d)

# EN: How far the confidence interval reaches on either side of log(OR), which is the scale this interval is computed on. Used when solving for precision; ignored for every other target.
kernel--proportions-vaccine-efficacy-case-control--param--half_width_target--help = L’étendue de l’intervalle de confiance de part et d’autre de log(OR), l’échelle sur laquelle il est calculé. Utilisée pour le calcul sur la précision{"\u202F"}; ignorée pour toute autre cible.

# EN: Total width of the vaccine-efficacy interval (W)
kernel--proportions-vaccine-efficacy-case-control--param--efficacy_interval_width--label = Largeur totale de l’intervalle de l’efficacité vaccinale (W)

# EN: The whole distance from the lower to the upper confidence limit for the efficacy — PASS's absolute precision and O'Neill's W. It is a width and not a half-width because the efficacy interval is not symmetric about the efficacy. PASS's Example 2 uses 0.24.
kernel--proportions-vaccine-efficacy-case-control--param--efficacy_interval_width--help = La distance totale entre les bornes inférieure et supérieure de l’intervalle de confiance de l’efficacité — la précision absolue de PASS et le W d’O’Neill. C’est une largeur et non une demi-largeur, car l’intervalle de l’efficacité n’est pas symétrique autour de l’efficacité. L’exemple 2 de PASS retient 0,24.

# EN: Relative width of the efficacy interval (RW = W / VE)
kernel--proportions-vaccine-efficacy-case-control--param--efficacy_relative_width--label = Largeur relative de l’intervalle de l’efficacité (RW = W / EV)

# EN: The interval's width as a fraction of the efficacy itself — PASS's relative precision. 0.25 asks for an interval a quarter as wide as the efficacy is large, which is a tighter requirement at low efficacies than at high ones.
kernel--proportions-vaccine-efficacy-case-control--param--efficacy_relative_width--help = La largeur de l’intervalle rapportée à l’efficacité elle-même — la précision relative de PASS. 0,25 demande un intervalle quatre fois moins large que l’efficacité n’est grande, exigence plus sévère aux faibles efficacités qu’aux fortes.

# EN: Effect size
kernel--proportions-vaccine-efficacy-case-control--group--effect--label = Taille de l’effet

# EN: The vaccine's effect as an efficacy, as the odds ratio it is one minus, or as the vaccination prevalence among cases that implies.
kernel--proportions-vaccine-efficacy-case-control--group--effect--help = L’effet du vaccin exprimé comme une efficacité, comme l’odds ratio dont elle est le complément à un, ou comme la prévalence de la vaccination chez les cas qui en découle.

# EN: Vaccine efficacy
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--efficacy--label = Efficacité vaccinale

# EN: The quantity the study reports.
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--efficacy--help = La grandeur que rapporte l’étude.

# EN: Odds ratio
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--odds_ratio--label = Odds ratio

# EN: 1 − VE; the scale the interval is actually computed on.
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--odds_ratio--help = 1 − EV{"\u202F"}; l’échelle sur laquelle l’intervalle est réellement calculé.

# EN: Vaccination prevalence among cases
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--prevalence--label = Prévalence de la vaccination chez les cas

# EN: Enter p₁; the efficacy is derived from it and p₂.
kernel--proportions-vaccine-efficacy-case-control--group--effect--variant--prevalence--help = Saisir p₁{"\u202F"}; l’efficacité s’en déduit avec p₂.

# EN: Interval precision
kernel--proportions-vaccine-efficacy-case-control--group--precision--label = Précision de l’intervalle

# EN: How precise the confidence interval must be, on the log scale it is computed on or on the efficacy scale it is read on. Used only when solving for precision.
kernel--proportions-vaccine-efficacy-case-control--group--precision--help = La précision exigée de l’intervalle de confiance, sur l’échelle logarithmique où il est calculé ou sur l’échelle de l’efficacité où il se lit. Utilisée seulement pour le calcul sur la précision.

# EN: Half-length, log odds-ratio scale
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--log_half_length--label = Demi-longueur, échelle du logarithme de l’odds ratio

# EN: The interval is log(ψ̂) ± d.
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--log_half_length--help = L’intervalle est log(ψ̂) ± d.

# EN: Width on the efficacy scale
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--efficacy_width--label = Largeur sur l’échelle de l’efficacité

# EN: W, the distance between the two efficacy limits.
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--efficacy_width--help = W, la distance entre les deux bornes de l’efficacité.

# EN: Relative width
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--relative_width--label = Largeur relative

# EN: RW, the width W divided by the efficacy.
kernel--proportions-vaccine-efficacy-case-control--group--precision--variant--relative_width--help = RW, la largeur W divisée par l’efficacité.

# EN: Cases recruited (controls follow from the controls-per-case ratio)
kernel--proportions-vaccine-efficacy-case-control--axis--cases--label = Cas recrutés (les témoins s’en déduisent par le nombre de témoins par cas)

# EN: This design estimates an efficacy rather than testing one, and PASS chapter 209 sizes its interval only. To size a *test* of the odds ratio, use the odds-ratio method, which names case-control among its designs.
kernel--proportions-vaccine-efficacy-case-control--target--sample_size--reason = Ce plan estime une efficacité au lieu de la tester, et le chapitre 209 de PASS ne dimensionne que son intervalle. Pour dimensionner un *test* de l’odds ratio, utiliser la méthode de l’odds ratio, qui compte le plan cas-témoins parmi ses plans.

# EN: There is no hypothesis test here to have power: the study reports an efficacy and an interval around it. Read the achieved half-width instead, which is reported for every size.
kernel--proportions-vaccine-efficacy-case-control--target--power--reason = Il n’y a ici aucun test d’hypothèse qui ait une puissance{"\u202F"}: l’étude rapporte une efficacité et un intervalle autour d’elle. Lire plutôt la demi-largeur obtenue, rapportée pour tout effectif.

# EN: A detectable effect is the smallest effect a test would find, and this design runs no test. The efficacy is a planning value here: the interval's width depends on it, so it is entered rather than solved for.
kernel--proportions-vaccine-efficacy-case-control--target--detectable_effect--reason = Un effet détectable est le plus petit effet qu’un test mettrait en évidence, et ce plan ne comporte aucun test. L’efficacité est ici une valeur de planification{"\u202F"}: la largeur de l’intervalle en dépend, elle est donc saisie et non calculée.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-vaccine-efficacy-case-control--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A case-control study recruits people who already have the disease, so it has no follow-up period and no time axis.
kernel--proportions-vaccine-efficacy-case-control--target--duration--reason = Une étude cas-témoins recrute des personnes déjà atteintes de la maladie{"\u202F"}; elle n’a donc ni période de suivi ni axe temporel.

# EN: a case-control vaccine study reports an efficacy and a confidence interval around it, and runs no hypothesis test to have power; the odds-ratio method sizes the test
kernel--proportions-vaccine-efficacy-case-control--refusal--power = une étude vaccinale cas-témoins rapporte une efficacité et un intervalle de confiance autour d’elle, sans test d’hypothèse qui ait une puissance{"\u202F"}; la méthode de l’odds ratio dimensionne le test

# EN: an efficacy of 1 puts the odds ratio at zero, and a confidence interval on the log odds-ratio scale has nothing to sit around; enter a value below 1
kernel--proportions-vaccine-efficacy-case-control--refusal--vaccine_efficacy = une efficacité de 1 annule l’odds ratio, et un intervalle de confiance sur l’échelle de son logarithme n’a plus de centre{"\u202F"}; saisir une valeur inférieure à 1

# EN: at least one case is required
kernel--proportions-vaccine-efficacy-case-control--refusal--cases = il faut au moins un cas

# EN: there must be at least some controls per case; got {ratio}
kernel--proportions-vaccine-efficacy-case-control--refusal--controls_per_case = il faut un nombre positif de témoins par cas{"\u202F"}; valeur fournie{"\u202F"}: { $ratio }

# EN: a relative width is a multiple of the efficacy, so it needs an efficacy above zero; enter the absolute width instead
kernel--proportions-vaccine-efficacy-case-control--refusal--efficacy_relative_width = une largeur relative est un multiple de l’efficacité et demande donc une efficacité positive{"\u202F"}; saisir plutôt la largeur absolue

# EN: an efficacy of 1 leaves no odds ratio to put an interval around, so a width on the efficacy scale has nothing to convert through; enter a value below 1
kernel--proportions-vaccine-efficacy-case-control--refusal--vaccine_efficacy--width = une efficacité de 1 ne laisse aucun odds ratio autour duquel placer un intervalle, si bien qu’une largeur sur l’échelle de l’efficacité n’a rien à travers quoi se convertir{"\u202F"}; saisir une valeur inférieure à 1

# EN: Odds ratio the efficacy implies (1 − VE)
kernel--proportions-vaccine-efficacy-case-control--derived--odds_ratio_implied = Odds ratio découlant de l’efficacité (1 − EV)

# EN: Prevalence of vaccination among cases (p₁)
kernel--proportions-vaccine-efficacy-case-control--derived--p_cases_implied = Prévalence de la vaccination chez les cas (p₁)

# EN: Half-length of the confidence interval for log(OR) at this size
kernel--proportions-vaccine-efficacy-case-control--derived--interval_half_length_log = Demi-longueur de l’intervalle de confiance de log(OR) pour cet effectif

# EN: Lower confidence limit for the vaccine efficacy
kernel--proportions-vaccine-efficacy-case-control--derived--efficacy_lower_limit = Borne inférieure de confiance de l’efficacité vaccinale

# EN: Upper confidence limit for the vaccine efficacy
kernel--proportions-vaccine-efficacy-case-control--derived--efficacy_upper_limit = Borne supérieure de confiance de l’efficacité vaccinale

# EN: Width of the confidence interval for the vaccine efficacy at this size
kernel--proportions-vaccine-efficacy-case-control--derived--efficacy_interval_width_achieved = Largeur de l’intervalle de confiance de l’efficacité vaccinale pour cet effectif

# EN: Width as a fraction of the efficacy (RW) at this size
kernel--proportions-vaccine-efficacy-case-control--derived--efficacy_relative_width_achieved = Largeur rapportée à l’efficacité (RW) pour cet effectif

# EN: Controls recruited
kernel--proportions-vaccine-efficacy-case-control--derived--controls = Témoins recrutés

# EN: Total participants
kernel--proportions-vaccine-efficacy-case-control--derived--total_participants = Nombre total de participants

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-vaccine-efficacy-case-control--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: An unmatched case-control study requires {n} case{n||s}{recruited} and {controls} control{controls||s} ({total} in all) to estimate the vaccine efficacy with a {confidence}% confidence interval running {lower} to {upper}, a width of {width} on the efficacy scale, assuming a vaccination prevalence of {p2} among controls and an efficacy of {efficacy}. The efficacy is one minus the odds ratio of prior vaccination, which stands for the ratio of attack rates only while the disease is rare; the interval is Robins, Breslow and Greenland's on the log odds ratio — a half-length of {half_length} on that scale — which is the method O'Neill (1988) and PASS chapter 209 both size.
kernel--proportions-vaccine-efficacy-case-control--sentence = Une étude cas-témoins non appariée requiert { $n } cas{ $recruited } et { $controls } { $controls ->
        [one] témoin
       *[other] témoins
    } ({ $total } au total) pour estimer l’efficacité vaccinale avec un intervalle de confiance à { $confidence }{"\u202F"}% allant de { $lower } à { $upper }, soit une largeur de { $width } sur l’échelle de l’efficacité, en supposant une prévalence de la vaccination de { $p2 } chez les témoins et une efficacité de { $efficacy }. L’efficacité vaut un moins l’odds ratio de la vaccination antérieure, qui ne représente le rapport des taux d’attaque que tant que la maladie reste rare{"\u202F"}; l’intervalle est celui de Robins, Breslow et Greenland sur le logarithme de l’odds ratio — une demi-longueur de { $half_length } sur cette échelle —, la méthode que dimensionnent aussi bien O’Neill (1988) que le chapitre 209 de PASS.
