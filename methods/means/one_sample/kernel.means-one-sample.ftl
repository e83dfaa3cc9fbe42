## kernel.means-one-sample: the one-sample (or paired) t test of a mean: its description, schema, refusals and sentences.

# EN: One-sample / paired mean
kernel--means-one-sample--title = Moyenne d’un échantillon / moyenne appariée

# EN: Compares one mean against a reference value — or a mean within-pair difference against zero change — using the exact noncentral-t power of the one-sample t-test.
kernel--means-one-sample--summary = Compare une moyenne à une valeur de référence — ou une différence moyenne intra-paire à une variation nulle — avec la puissance exacte (loi t non centrale) du test t à un échantillon.

# EN: paired t-test | one-sample t-test | pre-post change | single group mean | within-subject difference
kernel--means-one-sample--synonyms = test t apparié | test t à un échantillon | variation avant-après | moyenne d’un groupe unique | différence intra-sujet

# EN: Standard deviation
kernel--means-one-sample--param--sd--label = Écart-type

# EN: The anticipated standard deviation of the outcome. For a paired design (pre–post change, within-pair difference) this is the standard deviation of the differences — from a within-subject SD, multiply by sqrt(2).
kernel--means-one-sample--param--sd--help = L’écart-type attendu du critère. Pour un plan apparié (variation avant–après, différence intra-paire), c’est l’écart-type des différences — à partir d’un écart-type intra-sujet, multiplier par sqrt(2).

# EN: Difference to detect
kernel--means-one-sample--param--difference--label = Différence à détecter

# EN: The anticipated true difference between the mean and the reference value (or the mean within-pair change), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-one-sample--param--difference--help = La vraie différence attendue entre la moyenne et la valeur de référence (ou la variation moyenne intra-paire), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference (Vuvez's d)
kernel--means-one-sample--param--standardised_difference--label = Différence standardisée (d de Vuvez)

# EN: The difference expressed in standard-deviation units. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--means-one-sample--param--standardised_difference--help = La différence exprimée en unités d’écart-type. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: Reference value
kernel--means-one-sample--param--mean_reference--label = Valeur de référence

# EN: The fixed value the mean is compared against: a historical or physiological reference, or zero for a paired change.
kernel--means-one-sample--param--mean_reference--help = La valeur fixe à laquelle la moyenne est comparée{"\u202F"}: une référence historique ou physiologique, ou zéro pour une variation appariée.

# EN: Anticipated mean
kernel--means-one-sample--param--mean_anticipated--label = Moyenne attendue

# EN: The anticipated true mean of the outcome (or of the within-pair change) under the alternative.
kernel--means-one-sample--param--mean_anticipated--help = La vraie moyenne attendue du critère (ou de la variation intra-paire) sous l’hypothèse alternative.

# EN: Effect size
kernel--means-one-sample--group--effect--label = Taille de l’effet

# EN: The difference the study should be able to detect, expressed whichever way is most natural.
kernel--means-one-sample--group--effect--help = La différence que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-one-sample--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--means-one-sample--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--means-one-sample--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d; useful when only a standardised effect is published.
kernel--means-one-sample--group--effect--variant--standardised--help = Le d de Vuvez{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Mean and reference
kernel--means-one-sample--group--effect--variant--means--label = Moyenne et référence

# EN: Enter the anticipated mean and the reference value; the difference is derived.
kernel--means-one-sample--group--effect--variant--means--help = Saisir la moyenne attendue et la valeur de référence{"\u202F"}; la différence en est déduite.

# EN: Participants (pairs, when the outcome is a within-pair difference)
kernel--means-one-sample--axis--participants--label = Participants (paires, lorsque le critère est une différence intra-paire)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-one-sample--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-one-sample--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a one-sample t-test needs at least two participants
kernel--means-one-sample--refusal--participants = un test t à un échantillon nécessite au moins deux participants

# EN: an interval on the t distribution needs at least two participants
kernel--means-one-sample--refusal--participants--interval = un intervalle fondé sur la loi t nécessite au moins deux participants

# EN:  ({r} recruited after dropout inflation)
kernel--means-one-sample--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A single-group study requires {n} participant{n||s}{recruited} to estimate the mean to within {half_width} of it, with {confidence}% confidence, assuming a standard deviation of {sd}. The interval is the Student t interval on {df} degree{df||s} of freedom, which is the one the t-test inverts.
kernel--means-one-sample--sentence--precision = Une étude à un seul groupe requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour estimer la moyenne à { $half_width } près, avec une confiance de { $confidence }{"\u202F"}%, en supposant un écart-type de { $sd }. L’intervalle est l’intervalle t de Student à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, celui qu’inverse le test t.

# EN: A one-sample (or paired) comparison of a mean using the exact t-test requires {n} participant{n||s}{recruited} to detect a difference of {delta} (SD of the outcome or of the within-pair differences {sd}) with {power}% power at a {sided} significance level of {alpha} (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1).
kernel--means-one-sample--sentence = Une comparaison d’une moyenne à une référence (ou appariée) par le test t exact requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited } pour détecter une différence de { $delta } (écart-type du critère ou des différences intra-paires { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.1).
