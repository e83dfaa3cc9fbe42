## kernel.means-two-sample-pooled: the pooled-variance two-sample t test: its description, schema, refusal, derived rows and sentences.

# EN: Two-sample mean, pooled variance
kernel--means-two-sample-pooled--title = Comparaison de deux moyennes, variance commune

# EN: Compares the means of two parallel groups assuming a common standard deviation estimated from the trial, using the exact noncentral-t power of the pooled-variance t-test.
kernel--means-two-sample-pooled--summary = Compare les moyennes de deux groupes parallèles en supposant un écart-type commun estimé sur l’essai, avec la puissance exacte (loi t non centrale) du test t à variance commune.

# EN: independent samples t-test | two-arm continuous outcome | difference in means | Student t
kernel--means-two-sample-pooled--synonyms = test t pour échantillons indépendants | critère continu à deux bras | différence de moyennes | t de Student

# EN: Standard deviation
kernel--means-two-sample-pooled--param--sd--label = Écart-type

# EN: The anticipated standard deviation of the outcome, assumed common to both groups. Take it from a pilot study or published data.
kernel--means-two-sample-pooled--param--sd--help = L’écart-type attendu du critère, supposé commun aux deux groupes. Le tirer d’une étude pilote ou de données publiées.

# EN: Difference to detect
kernel--means-two-sample-pooled--param--difference--label = Différence à détecter

# EN: The anticipated true difference between the group means (treatment minus control; positive favours treatment), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-two-sample-pooled--param--difference--help = La vraie différence attendue entre les moyennes des groupes (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Standardised difference (Vuvez's d)
kernel--means-two-sample-pooled--param--standardised_difference--label = Différence standardisée (d de Vuvez)

# EN: The difference expressed in standard-deviation units. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--means-two-sample-pooled--param--standardised_difference--help = La différence exprimée en unités d’écart-type. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: Control-group mean
kernel--means-two-sample-pooled--param--mean_control--label = Moyenne du groupe contrôle

# EN: The anticipated mean of the outcome in the control group.
kernel--means-two-sample-pooled--param--mean_control--help = La moyenne attendue du critère dans le groupe contrôle.

# EN: Treatment-group mean
kernel--means-two-sample-pooled--param--mean_treatment--label = Moyenne du groupe traité

# EN: The anticipated mean of the outcome in the treatment group.
kernel--means-two-sample-pooled--param--mean_treatment--help = La moyenne attendue du critère dans le groupe traité.

# EN: Effect size
kernel--means-two-sample-pooled--group--effect--label = Taille de l’effet

# EN: The difference the study should be able to detect, expressed whichever way is most natural.
kernel--means-two-sample-pooled--group--effect--help = La différence que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-two-sample-pooled--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--means-two-sample-pooled--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--means-two-sample-pooled--group--effect--variant--standardised--label = Différence standardisée

# EN: Vuvez's d; useful when only a standardised effect is published.
kernel--means-two-sample-pooled--group--effect--variant--standardised--help = Le d de Vuvez{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Two group means
kernel--means-two-sample-pooled--group--effect--variant--means--label = Moyennes des deux groupes

# EN: Enter both anticipated means; the difference is derived.
kernel--means-two-sample-pooled--group--effect--variant--means--help = Saisir les deux moyennes attendues{"\u202F"}; la différence en est déduite.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--means-two-sample-pooled--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--means-two-sample-pooled--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-two-sample-pooled--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--means-two-sample-pooled--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--means-two-sample-pooled--derived--participants_total = Total des participants analysés

# EN: the two arms together must leave at least one degree of freedom for the pooled variance
kernel--means-two-sample-pooled--refusal--participants_per_arm = les deux bras réunis doivent laisser au moins un degré de liberté pour l’estimation de la variance commune

# EN: A two-arm trial requires {arms} to estimate the difference between the group means to within {half_width} of it, with {confidence}% confidence, assuming a standard deviation of {sd} common to both arms. The interval is the pooled-variance t interval, the one this method's own test inverts (Vezazez 2004, §7.1).
kernel--means-two-sample-pooled--sentence--precision = Un essai à deux bras requiert { $arms } pour estimer la différence entre les moyennes des groupes à { $half_width } près, avec une confiance de { $confidence }{"\u202F"}%, en supposant un écart-type de { $sd } commun aux deux bras. L’intervalle est l’intervalle t à variance commune, celui qu’inverse le test propre à cette méthode (Vezazez 2004, §7.1).

# EN: A two-sample comparison of means using the pooled-variance t-test requires {arms} to detect a difference of {delta} (SD {sd}) with {power}% power at a {sided} significance level of {alpha} (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.2).
kernel--means-two-sample-pooled--sentence = Une comparaison de deux moyennes par le test t à variance commune requiert { $arms } pour détecter une différence de { $delta } (écart-type { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.2).
