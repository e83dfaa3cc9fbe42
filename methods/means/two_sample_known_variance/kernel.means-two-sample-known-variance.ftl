## kernel.means-two-sample-known-variance: the known-variance two-sample z test: its description, schema, refusal, derived rows and sentences.

# EN: Two-sample mean, known variance
kernel--means-two-sample-known-variance--title = Comparaison de deux moyennes, variance connue

# EN: Compares the means of two parallel groups when the standard deviation is known rather than estimated, so the test is an exact z-test. Used for large-sample planning and wherever a convention fixes the variance in advance.
kernel--means-two-sample-known-variance--summary = Compare les moyennes de deux groupes parallèles lorsque l’écart-type est connu plutôt qu’estimé, de sorte que le test est un test z exact. Sert à la planification en grands échantillons et partout où une convention fixe la variance à l’avance.

# EN: two-sample z-test | known sigma | normal approximation sample size | large-sample planning | difference in means, known variance
kernel--means-two-sample-known-variance--synonyms = test z à deux échantillons | sigma connu | taille d’échantillon par approximation normale | planification en grands échantillons | différence de moyennes, variance connue

# EN: Known standard deviation
kernel--means-two-sample-known-variance--param--sd--label = Écart-type connu

# EN: The standard deviation of the outcome, taken as known rather than estimated from the trial — from a large body of prior data, a documented assay precision, or a planning convention. If it will in fact be estimated from these data, use the pooled-variance or Welch method instead.
kernel--means-two-sample-known-variance--param--sd--help = L’écart-type du critère, tenu pour connu plutôt qu’estimé sur l’essai — d’après un large ensemble de données antérieures, la précision documentée d’un dosage ou une convention de planification. S’il sera en réalité estimé sur ces données, utiliser plutôt la méthode à variance commune ou celle de Welch.

# EN: Difference to detect
kernel--means-two-sample-known-variance--param--difference--label = Différence à détecter

# EN: The anticipated true difference between the group means (treatment minus control; positive favours treatment), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-two-sample-known-variance--param--difference--help = La vraie différence attendue entre les moyennes des groupes (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference (Vuvez's d)
kernel--means-two-sample-known-variance--param--standardised_difference--label = Différence standardisée (d de Vuvez)

# EN: The difference expressed in standard-deviation units. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--means-two-sample-known-variance--param--standardised_difference--help = La différence exprimée en unités d’écart-type. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: Control-group mean
kernel--means-two-sample-known-variance--param--mean_control--label = Moyenne du groupe contrôle

# EN: The anticipated mean of the outcome in the control group.
kernel--means-two-sample-known-variance--param--mean_control--help = La moyenne attendue du critère dans le groupe contrôle.

# EN: Treatment-group mean
kernel--means-two-sample-known-variance--param--mean_treatment--label = Moyenne du groupe traité

# EN: The anticipated mean of the outcome in the treatment group.
kernel--means-two-sample-known-variance--param--mean_treatment--help = La moyenne attendue du critère dans le groupe traité.

# EN: Effect size
kernel--means-two-sample-known-variance--group--effect--label = Taille de l’effet

# EN: The difference the study should be able to detect, expressed whichever way is most natural.
kernel--means-two-sample-known-variance--group--effect--help = La différence que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-two-sample-known-variance--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--means-two-sample-known-variance--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--means-two-sample-known-variance--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d; useful when only a standardised effect is published.
kernel--means-two-sample-known-variance--group--effect--variant--standardised--help = Le d de Vuvez{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Two group means
kernel--means-two-sample-known-variance--group--effect--variant--means--label = Moyennes des deux groupes

# EN: Enter both anticipated means; the difference is derived.
kernel--means-two-sample-known-variance--group--effect--variant--means--help = Saisir les deux moyennes attendues{"\u202F"}; la différence en est déduite.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--means-two-sample-known-variance--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--means-two-sample-known-variance--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-two-sample-known-variance--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--means-two-sample-known-variance--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--means-two-sample-known-variance--derived--participants_total = Total des participants analysés

# EN: at least one participant per arm is required
kernel--means-two-sample-known-variance--refusal--participants_per_arm = il faut au moins un participant par bras

# EN: A two-arm trial requires {arms} to estimate the difference between the group means to within {half_width} of it, with {confidence}% confidence, given a known standard deviation of {sd}. The interval is the normal-theory (z) interval, the one this method's own test inverts (Vezazez 2004, §7.1).
kernel--means-two-sample-known-variance--sentence--precision = Un essai à deux bras requiert { $arms } pour estimer la différence entre les moyennes des groupes à { $half_width } près, avec une confiance de { $confidence }{"\u202F"}%, pour un écart-type connu de { $sd }. L’intervalle est l’intervalle de la théorie normale (z), celui qu’inverse le test propre à cette méthode (Vezazez 2004, §7.1).

# EN: A two-sample comparison of means with a known standard deviation of {sd} requires {arms} to detect a difference of {delta} with {power}% power at a {sided} significance level of {alpha}, using the normal-theory (z) test (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.2).
kernel--means-two-sample-known-variance--sentence = Une comparaison de deux moyennes avec un écart-type connu de { $sd } requiert { $arms } pour détecter une différence de { $delta } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test z de la théorie normale (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.2).
