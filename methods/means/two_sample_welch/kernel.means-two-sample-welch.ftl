## kernel.means-two-sample-welch: the Welch two-sample t test: its description, schema, refusal, derived rows and sentences.

# EN: Two-sample mean, Welch–Satterthwaite
kernel--means-two-sample-welch--title = Comparaison de deux moyennes, Welch–Satterthwaite

# EN: Compares the means of two parallel groups without assuming a common standard deviation, using the exact noncentral-t power at the Welch–Satterthwaite degrees of freedom.
kernel--means-two-sample-welch--summary = Compare les moyennes de deux groupes parallèles sans supposer d’écart-type commun, avec la puissance exacte (loi t non centrale) aux degrés de liberté de Welch–Satterthwaite.

# EN: Welch t-test | unequal variances | Satterthwaite | Aspin-Welch | heteroscedastic t-test
kernel--means-two-sample-welch--synonyms = test t de Welch | variances inégales | Satterthwaite | Aspin-Welch | test t hétéroscédastique

# EN: Control-group standard deviation
kernel--means-two-sample-welch--param--sd_control--label = Écart-type du groupe contrôle

# EN: The anticipated standard deviation of the outcome in the control group. Take it from a pilot study or published data.
kernel--means-two-sample-welch--param--sd_control--help = L’écart-type attendu du critère dans le groupe contrôle. Le tirer d’une étude pilote ou de données publiées.

# EN: Treatment-group standard deviation
kernel--means-two-sample-welch--param--sd_treatment--label = Écart-type du groupe traité

# EN: The anticipated standard deviation of the outcome in the treatment group — the reason to choose Welch over the pooled test is that it may differ from the control group's.
kernel--means-two-sample-welch--param--sd_treatment--help = L’écart-type attendu du critère dans le groupe traité — on choisit Welch plutôt que le test à variance commune justement parce qu’il peut différer de celui du groupe contrôle.

# EN: Difference to detect
kernel--means-two-sample-welch--param--difference--label = Différence à détecter

# EN: The anticipated true difference between the group means (treatment minus control; positive favours treatment), in the units of the outcome. Under a margin frame this is the assumed true difference, which is often zero.
kernel--means-two-sample-welch--param--difference--help = La vraie différence attendue entre les moyennes des groupes (traité moins contrôle{"\u202F"}; une valeur positive favorise le traitement), dans les unités du critère. Dans un cadre avec marge, c’est la vraie différence supposée, souvent nulle.

# EN: Control-group mean
kernel--means-two-sample-welch--param--mean_control--label = Moyenne du groupe contrôle

# EN: The anticipated mean of the outcome in the control group.
kernel--means-two-sample-welch--param--mean_control--help = La moyenne attendue du critère dans le groupe contrôle.

# EN: Treatment-group mean
kernel--means-two-sample-welch--param--mean_treatment--label = Moyenne du groupe traité

# EN: The anticipated mean of the outcome in the treatment group.
kernel--means-two-sample-welch--param--mean_treatment--help = La moyenne attendue du critère dans le groupe traité.

# EN: Effect size
kernel--means-two-sample-welch--group--effect--label = Taille de l’effet

# EN: The difference the study should be able to detect, expressed whichever way is most natural.
kernel--means-two-sample-welch--group--effect--help = La différence que l’étude doit pouvoir détecter, exprimée de la façon la plus naturelle.

# EN: Raw difference
kernel--means-two-sample-welch--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--means-two-sample-welch--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Two group means
kernel--means-two-sample-welch--group--effect--variant--means--label = Moyennes des deux groupes

# EN: Enter both anticipated means; the difference is derived.
kernel--means-two-sample-welch--group--effect--variant--means--help = Saisir les deux moyennes attendues{"\u202F"}; la différence en est déduite.

# EN: Participants per arm (control arm when allocation is unequal)
kernel--means-two-sample-welch--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--means-two-sample-welch--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-two-sample-welch--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Treatment-arm participants (implied by the allocation ratio)
kernel--means-two-sample-welch--derived--participants_treatment = Participants du bras traité (déduits du rapport de répartition)

# EN: Total participants analysed
kernel--means-two-sample-welch--derived--participants_total = Total des participants analysés

# EN: the Welch test needs at least two participants in each arm (mind the allocation ratio)
kernel--means-two-sample-welch--refusal--participants_per_arm = le test de Welch demande au moins deux participants dans chaque bras (attention au rapport de répartition)

# EN: A two-arm trial requires {arms} to estimate the difference between the group means to within {half_width} of it, with {confidence}% confidence, assuming standard deviations of {sd_control} and {sd_treatment}. The interval is the individual-variance t interval on Welch-Satterthwaite degrees of freedom, which is the one this method's own test inverts.
kernel--means-two-sample-welch--sentence--precision = Un essai à deux bras requiert { $arms } pour estimer la différence entre les moyennes des groupes à { $half_width } près, avec une confiance de { $confidence }{"\u202F"}%, en supposant des écarts-types de { $sd_control } et { $sd_treatment }. L’intervalle est l’intervalle t à variances séparées sur les degrés de liberté de Welch-Satterthwaite, celui qu’inverse le test propre à cette méthode.

# EN: A two-sample comparison of means using the Welch–Satterthwaite unequal-variance t-test requires {arms} to detect a difference of {delta} (SD {sd_t} in the treatment group, {sd_c} in the control group) with {power}% power at a {sided} significance level of {alpha} (Welch 1947; Satterthwaite 1946).
kernel--means-two-sample-welch--sentence = Une comparaison de deux moyennes par le test t de Welch–Satterthwaite à variances inégales requiert { $arms } pour détecter une différence de { $delta } (écart-type { $sd_t } dans le groupe traité, { $sd_c } dans le groupe contrôle) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } (Welch 1947{"\u202F"}; Satterthwaite 1946).
