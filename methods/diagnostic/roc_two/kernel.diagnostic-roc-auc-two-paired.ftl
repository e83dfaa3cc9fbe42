## kernel.diagnostic-roc-auc-two-paired: two tests' areas under the ROC curve compared on the same participants, with the correlations of their scores: its description, schema, refusal, warnings, derived row and sentence clauses.

# EN: Two ROC curves compared, same participants (paired areas)
kernel--diagnostic-roc-auc-two-paired--title = Deux courbes ROC comparées chez les mêmes participants (aires appariées)

# EN: Sizes the diseased and non-diseased needed to show that two diagnostic tests' areas under the ROC curve differ — over the whole curve or a false-positive range — when both tests score the same participants, with the correlation between their scores carried into the comparison, by Obuchowski & McClish's binormal model for rating scales or Hanley & McNeil's approximation for a continuous score (PASS 265).
kernel--diagnostic-roc-auc-two-paired--summary = Dimensionne les malades et les non-malades nécessaires pour montrer que les aires sous la courbe ROC de deux tests diagnostiques diffèrent — sur la courbe entière ou sur une plage de taux de faux positifs — quand les deux tests notent les mêmes participants, la corrélation entre leurs scores entrant dans la comparaison, par le modèle binormal d’Obuchowski et McClish pour les échelles de cotation ou par l’approximation de Hanley et McNeil pour un score continu (PASS 265).

# EN: two ROC curves | compare AUCs | correlated ROC areas | DeLong | Hanley and McNeil | Obuchowski | binormal | partial area
kernel--diagnostic-roc-auc-two-paired--synonyms = deux courbes ROC | comparer des ASC | aires ROC corrélées | DeLong | Hanley et McNeil | Obuchowski | binormal | aire partielle

# EN: Area of test 1 (AUC₁)
kernel--diagnostic-roc-auc-two-paired--param--auc_1--label = Aire du test 1 (ASC₁)

# EN: On the full-area scale (McClish's transformed value under a partial range).
kernel--diagnostic-roc-auc-two-paired--param--auc_1--help = Sur l’échelle de l’aire entière (la valeur transformée de McClish sur une plage partielle).

# EN: Area of test 2 (AUC₂)
kernel--diagnostic-roc-auc-two-paired--param--auc_2--label = Aire du test 2 (ASC₂)

# EN: On the same scale.
kernel--diagnostic-roc-auc-two-paired--param--auc_2--help = Sur la même échelle.

# EN: Difference in area to detect (AUC₂ − AUC₁)
kernel--diagnostic-roc-auc-two-paired--param--difference--label = Différence d’aire à détecter (ASC₂ − ASC₁)

# EN: On the full-area scale.
kernel--diagnostic-roc-auc-two-paired--param--difference--help = Sur l’échelle de l’aire entière.

# EN: Type of score
kernel--diagnostic-roc-auc-two-paired--param--data--label = Type de score

# EN: A rating scale (1 to 5, per cent confidence) takes Obuchowski & McClish's binormal variance; a continuous measurement takes Hanley & McNeil's approximation, which Obuchowski (1998) found better there and which knows only the whole curve.
kernel--diagnostic-roc-auc-two-paired--param--data--help = Une échelle de cotation (de 1 à 5, degré de confiance en pour cent) prend la variance binormale d’Obuchowski et McClish{"\u202F"}; une mesure continue prend l’approximation de Hanley et McNeil, qu’Obuchowski (1998) a trouvée meilleure dans ce cas et qui ne connaît que la courbe entière.

# EN: Discrete rating scale
kernel--diagnostic-roc-auc-two-paired--param--data--option--rating--label = Échelle de cotation discrète

# EN: Binormal, Obuchowski & McClish 1997; any false-positive range.
kernel--diagnostic-roc-auc-two-paired--param--data--option--rating--help = Binormal, Obuchowski et McClish 1997{"\u202F"}; toute plage de taux de faux positifs.

# EN: Continuous score
kernel--diagnostic-roc-auc-two-paired--param--data--option--continuous--label = Score continu

# EN: Hanley & McNeil 1982; the whole curve.
kernel--diagnostic-roc-auc-two-paired--param--data--option--continuous--help = Hanley et McNeil 1982{"\u202F"}; la courbe entière.

# EN: Non-diseased per diseased participant (R)
kernel--diagnostic-roc-auc-two-paired--param--non_diseased_ratio--label = Non-malades par participant malade (R)

# EN: The design's ratio of non-diseased to diseased; the prevalence's odds in a prospective study, or a choice in a case–control one. Obuchowski & McClish's Table IV shows a ratio near 1 is close to best.
kernel--diagnostic-roc-auc-two-paired--param--non_diseased_ratio--help = Le rapport des non-malades aux malades dans le plan{"\u202F"}; l’inverse de la cote de la prévalence dans une étude prospective, un choix dans une étude cas–témoins. La table IV d’Obuchowski et McClish montre qu’un rapport proche de 1 est presque optimal.

# EN: Correlation of the two tests' scores among the diseased (r₊)
kernel--diagnostic-roc-auc-two-paired--param--correlation_diseased--label = Corrélation des scores des deux tests chez les malades (r₊)

# EN: Obuchowski & McClish's r_A; for a continuous score the average of the two correlations enters Hanley & McNeil's table.
kernel--diagnostic-roc-auc-two-paired--param--correlation_diseased--help = Le r_A d’Obuchowski et McClish{"\u202F"}; pour un score continu, la moyenne des deux corrélations entre dans la table de Hanley et McNeil.

# EN: Correlation of the two tests' scores among the non-diseased (r₋)
kernel--diagnostic-roc-auc-two-paired--param--correlation_non_diseased--label = Corrélation des scores des deux tests chez les non-malades (r₋)

# EN: Obuchowski & McClish's r_N.
kernel--diagnostic-roc-auc-two-paired--param--correlation_non_diseased--help = Le r_N d’Obuchowski et McClish.

# EN: Ratio of score SDs, non-diseased to diseased (B)
kernel--diagnostic-roc-auc-two-paired--param--sd_ratio--label = Rapport des écarts-types des scores, non-malades sur malades (B)

# EN: The binormal curve's slope parameter; 1 is the symmetric curve and, Obuchowski & McClish show, the conservative choice when nothing is known.
kernel--diagnostic-roc-auc-two-paired--param--sd_ratio--help = Le paramètre de pente de la courbe binormale{"\u202F"}; 1 donne la courbe symétrique et, comme le montrent Obuchowski et McClish, le choix prudent quand on ne sait rien.

# EN: Lower false-positive rate of the range
kernel--diagnostic-roc-auc-two-paired--param--fpr_lower--label = Taux de faux positifs inférieur de la plage

# EN: 0 for the whole curve.
kernel--diagnostic-roc-auc-two-paired--param--fpr_lower--help = 0 pour la courbe entière.

# EN: Upper false-positive rate of the range
kernel--diagnostic-roc-auc-two-paired--param--fpr_upper--label = Taux de faux positifs supérieur de la plage

# EN: 1 for the whole curve; 0.2 confines the index to specificities of 0.8 and above.
kernel--diagnostic-roc-auc-two-paired--param--fpr_upper--help = 1 pour la courbe entière{"\u202F"}; 0,2 restreint l’indice aux spécificités de 0,8 et plus.

# EN: Sidedness of the test
kernel--diagnostic-roc-auc-two-paired--param--tails--label = Latéralité du test

# EN: Two-sided uses z at α/2 (PASS 265's default); one-sided at α, in the anticipated direction.
kernel--diagnostic-roc-auc-two-paired--param--tails--help = Le test bilatéral prend z à α/2 (le choix par défaut de PASS 265){"\u202F"}; le test unilatéral à α, dans le sens attendu.

# EN: Two-sided
kernel--diagnostic-roc-auc-two-paired--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-roc-auc-two-paired--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-roc-auc-two-paired--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-roc-auc-two-paired--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: The difference to detect
kernel--diagnostic-roc-auc-two-paired--group--effect--label = La différence à détecter

# EN: Test 2's area, or its difference from test 1's.
kernel--diagnostic-roc-auc-two-paired--group--effect--help = L’aire du test 2, ou sa différence avec celle du test 1.

# EN: Test 2's area
kernel--diagnostic-roc-auc-two-paired--group--effect--variant--auc_2--label = Aire du test 2

# EN: PASS's AUC2.
kernel--diagnostic-roc-auc-two-paired--group--effect--variant--auc_2--help = L’AUC2 de PASS.

# EN: Difference
kernel--diagnostic-roc-auc-two-paired--group--effect--variant--difference--label = Différence

# EN: Obuchowski's Δ.
kernel--diagnostic-roc-auc-two-paired--group--effect--variant--difference--help = Le Δ d’Obuchowski.

# EN: Diseased participants, scored by both tests (the non-diseased follow at the ratio R)
kernel--diagnostic-roc-auc-two-paired--axis--diseased--label = Participants malades, notés par les deux tests (les non-malades suivent selon le rapport R)

# EN: No source on disk sizes the interval for a difference of two areas; PASS sizes the test only, and the one-curve method sizes an area's interval.
kernel--diagnostic-roc-auc-two-paired--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’une différence de deux aires{"\u202F"}; PASS ne dimensionne que le test, et la méthode à une courbe dimensionne l’intervalle d’une aire.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-roc-auc-two-paired--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is scored once, so calendar time does not enter the power function.
kernel--diagnostic-roc-auc-two-paired--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant est coté une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a correlation lies between −1 and 1
kernel--diagnostic-roc-auc-two-paired--refusal--correlation = une corrélation est comprise entre −1 et 1

# EN: Hanley & McNeil's table of area correlations covers areas from 0.70 to 0.975; at an average area of {area} the nearest entry is used, so the correlation between the two areas is approximate
kernel--diagnostic-roc-auc-two-paired--warning--hanley_mcneil_table_edge--area = la table des corrélations d’aires de Hanley et McNeil couvre les aires de 0,70 à 0,975{"\u202F"}; à une aire moyenne de { $area }, l’entrée la plus proche est utilisée, si bien que la corrélation entre les deux aires est approchée

# EN: Hanley & McNeil's table of area correlations stops at a rating correlation of 0.90; at {correlation} its last column is used
kernel--diagnostic-roc-auc-two-paired--warning--hanley_mcneil_table_edge--correlation = la table des corrélations d’aires de Hanley et McNeil s’arrête à une corrélation des cotations de 0,90{"\u202F"}; à { $correlation }, sa dernière colonne est utilisée

# EN: Non-diseased participants (R times the diseased)
kernel--diagnostic-roc-auc-two-paired--derived--non_diseased = Participants non malades (R fois les malades)

# EN: , both tests scoring the same participants with correlations of {diseased} among the diseased and {non_diseased} among the non-diseased (Hanley & McNeil 1983)
kernel--diagnostic-roc-auc-two-paired--clause--design = , les deux tests notant les mêmes participants avec des corrélations de { $diseased } chez les malades et de { $non_diseased } chez les non-malades (Hanley et McNeil 1983)
