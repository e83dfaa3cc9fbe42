## kernel.diagnostic-roc-auc-two-independent: two tests' areas under the ROC curve compared, each test scoring its own sample: its description, schema, derived row and sentence clauses.

# EN: Two ROC curves compared, separate samples (independent areas)
kernel--diagnostic-roc-auc-two-independent--title = Deux courbes ROC comparées sur des échantillons distincts (aires indépendantes)

# EN: Sizes the diseased and non-diseased needed to show that two diagnostic tests' areas under the ROC curve differ — over the whole curve or a false-positive range — when each test scores its own sample, by Obuchowski & McClish's binormal model for rating scales or Hanley & McNeil's approximation for a continuous score (PASS 265).
kernel--diagnostic-roc-auc-two-independent--summary = Dimensionne les malades et les non-malades nécessaires pour montrer que les aires sous la courbe ROC de deux tests diagnostiques diffèrent — sur la courbe entière ou sur une plage de taux de faux positifs — quand chaque test note son propre échantillon, par le modèle binormal d’Obuchowski et McClish pour les échelles de cotation ou par l’approximation de Hanley et McNeil pour un score continu (PASS 265).

# EN: two ROC curves | compare AUCs | correlated ROC areas | DeLong | Hanley and McNeil | Obuchowski | binormal | partial area
kernel--diagnostic-roc-auc-two-independent--synonyms = deux courbes ROC | comparer des ASC | aires ROC corrélées | DeLong | Hanley et McNeil | Obuchowski | binormal | aire partielle

# EN: Area of test 1 (AUC₁)
kernel--diagnostic-roc-auc-two-independent--param--auc_1--label = Aire du test 1 (ASC₁)

# EN: On the full-area scale (McClish's transformed value under a partial range).
kernel--diagnostic-roc-auc-two-independent--param--auc_1--help = Sur l’échelle de l’aire entière (la valeur transformée de McClish sur une plage partielle).

# EN: Area of test 2 (AUC₂)
kernel--diagnostic-roc-auc-two-independent--param--auc_2--label = Aire du test 2 (ASC₂)

# EN: On the same scale.
kernel--diagnostic-roc-auc-two-independent--param--auc_2--help = Sur la même échelle.

# EN: Difference in area to detect (AUC₂ − AUC₁)
kernel--diagnostic-roc-auc-two-independent--param--difference--label = Différence d’aire à détecter (ASC₂ − ASC₁)

# EN: On the full-area scale.
kernel--diagnostic-roc-auc-two-independent--param--difference--help = Sur l’échelle de l’aire entière.

# EN: Type of score
kernel--diagnostic-roc-auc-two-independent--param--data--label = Type de score

# EN: A rating scale (1 to 5, per cent confidence) takes Obuchowski & McClish's binormal variance; a continuous measurement takes Hanley & McNeil's approximation, which Obuchowski (1998) found better there and which knows only the whole curve.
kernel--diagnostic-roc-auc-two-independent--param--data--help = Une échelle de cotation (de 1 à 5, degré de confiance en pour cent) prend la variance binormale d’Obuchowski et McClish{"\u202F"}; une mesure continue prend l’approximation de Hanley et McNeil, qu’Obuchowski (1998) a trouvée meilleure dans ce cas et qui ne connaît que la courbe entière.

# EN: Discrete rating scale
kernel--diagnostic-roc-auc-two-independent--param--data--option--rating--label = Échelle de cotation discrète

# EN: Binormal, Obuchowski & McClish 1997; any false-positive range.
kernel--diagnostic-roc-auc-two-independent--param--data--option--rating--help = Binormal, Obuchowski et McClish 1997{"\u202F"}; toute plage de taux de faux positifs.

# EN: Continuous score
kernel--diagnostic-roc-auc-two-independent--param--data--option--continuous--label = Score continu

# EN: Hanley & McNeil 1982; the whole curve.
kernel--diagnostic-roc-auc-two-independent--param--data--option--continuous--help = Hanley et McNeil 1982{"\u202F"}; la courbe entière.

# EN: Non-diseased per diseased participant (R)
kernel--diagnostic-roc-auc-two-independent--param--non_diseased_ratio--label = Non-malades par participant malade (R)

# EN: The design's ratio of non-diseased to diseased; the prevalence's odds in a prospective study, or a choice in a case–control one. Obuchowski & McClish's Table IV shows a ratio near 1 is close to best.
kernel--diagnostic-roc-auc-two-independent--param--non_diseased_ratio--help = Le rapport des non-malades aux malades dans le plan{"\u202F"}; l’inverse de la cote de la prévalence dans une étude prospective, un choix dans une étude cas–témoins. La table IV d’Obuchowski et McClish montre qu’un rapport proche de 1 est presque optimal.

# EN: Ratio of score SDs, non-diseased to diseased (B)
kernel--diagnostic-roc-auc-two-independent--param--sd_ratio--label = Rapport des écarts-types des scores, non-malades sur malades (B)

# EN: The binormal curve's slope parameter; 1 is the symmetric curve and, Obuchowski & McClish show, the conservative choice when nothing is known.
kernel--diagnostic-roc-auc-two-independent--param--sd_ratio--help = Le paramètre de pente de la courbe binormale{"\u202F"}; 1 donne la courbe symétrique et, comme le montrent Obuchowski et McClish, le choix prudent quand on ne sait rien.

# EN: Lower false-positive rate of the range
kernel--diagnostic-roc-auc-two-independent--param--fpr_lower--label = Taux de faux positifs inférieur de la plage

# EN: 0 for the whole curve.
kernel--diagnostic-roc-auc-two-independent--param--fpr_lower--help = 0 pour la courbe entière.

# EN: Upper false-positive rate of the range
kernel--diagnostic-roc-auc-two-independent--param--fpr_upper--label = Taux de faux positifs supérieur de la plage

# EN: 1 for the whole curve; 0.2 confines the index to specificities of 0.8 and above.
kernel--diagnostic-roc-auc-two-independent--param--fpr_upper--help = 1 pour la courbe entière{"\u202F"}; 0,2 restreint l’indice aux spécificités de 0,8 et plus.

# EN: Sidedness of the test
kernel--diagnostic-roc-auc-two-independent--param--tails--label = Latéralité du test

# EN: Two-sided uses z at α/2 (PASS 265's default); one-sided at α, in the anticipated direction.
kernel--diagnostic-roc-auc-two-independent--param--tails--help = Le test bilatéral prend z à α/2 (le choix par défaut de PASS 265){"\u202F"}; le test unilatéral à α, dans le sens attendu.

# EN: Two-sided
kernel--diagnostic-roc-auc-two-independent--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-roc-auc-two-independent--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-roc-auc-two-independent--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-roc-auc-two-independent--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: The difference to detect
kernel--diagnostic-roc-auc-two-independent--group--effect--label = La différence à détecter

# EN: Test 2's area, or its difference from test 1's.
kernel--diagnostic-roc-auc-two-independent--group--effect--help = L’aire du test 2, ou sa différence avec celle du test 1.

# EN: Test 2's area
kernel--diagnostic-roc-auc-two-independent--group--effect--variant--auc_2--label = Aire du test 2

# EN: PASS's AUC2.
kernel--diagnostic-roc-auc-two-independent--group--effect--variant--auc_2--help = L’AUC2 de PASS.

# EN: Difference
kernel--diagnostic-roc-auc-two-independent--group--effect--variant--difference--label = Différence

# EN: Obuchowski's Δ.
kernel--diagnostic-roc-auc-two-independent--group--effect--variant--difference--help = Le Δ d’Obuchowski.

# EN: Diseased participants per test (the non-diseased follow at the ratio R)
kernel--diagnostic-roc-auc-two-independent--axis--diseased_per_test--label = Participants malades par test (les non-malades suivent selon le rapport R)

# EN: No source on disk sizes the interval for a difference of two areas; PASS sizes the test only, and the one-curve method sizes an area's interval.
kernel--diagnostic-roc-auc-two-independent--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’une différence de deux aires{"\u202F"}; PASS ne dimensionne que le test, et la méthode à une courbe dimensionne l’intervalle d’une aire.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-roc-auc-two-independent--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is scored once, so calendar time does not enter the power function.
kernel--diagnostic-roc-auc-two-independent--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant est coté une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Non-diseased participants per test (R times the diseased)
kernel--diagnostic-roc-auc-two-independent--derived--non_diseased = Participants non malades par test (R fois les malades)

# EN: , each test scoring its own sample
kernel--diagnostic-roc-auc-two-independent--clause--design = , chaque test notant son propre échantillon

# EN:  per test
kernel--diagnostic-roc-auc-two-independent--clause--per_test = {" "}par test
