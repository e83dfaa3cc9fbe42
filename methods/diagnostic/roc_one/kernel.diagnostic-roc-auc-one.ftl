## kernel.diagnostic-roc-auc-one: one test's area under the ROC curve against a fixed value, over the whole curve or a false-positive range, or to an interval width: its description, schema, refusal, derived rows and sentences.

# EN: Area under one ROC curve against a fixed value
kernel--diagnostic-roc-auc-one--title = Aire sous une courbe ROC comparée à une valeur fixée

# EN: Sizes the diseased and non-diseased needed to show that a diagnostic test's area under the ROC curve — the whole curve or a clinically relevant false-positive range — differs from a fixed value, by the binormal model of Obuchowski & McClish for rating scales or Hanley & McNeil's approximation for a continuous score (PASS 260); the Precision target sizes the area's confidence interval (PASS 261).
kernel--diagnostic-roc-auc-one--summary = Dimensionne les malades et les non-malades nécessaires pour montrer que l’aire sous la courbe ROC d’un test diagnostique — sur la courbe entière ou sur une plage de taux de faux positifs pertinente en clinique — diffère d’une valeur fixée, par le modèle binormal d’Obuchowski et McClish pour les échelles de cotation ou par l’approximation de Hanley et McNeil pour un score continu (PASS 260){"\u202F"}; la cible de précision dimensionne l’intervalle de confiance de l’aire (PASS 261).

# EN: ROC | AUC | area under the curve | C-statistic | binormal | partial area | Hanley and McNeil | Obuchowski
kernel--diagnostic-roc-auc-one--synonyms = ROC | ASC | aire sous la courbe | statistique C | binormal | aire partielle | Hanley et McNeil | Obuchowski

# EN: Null area (AUC₀)
kernel--diagnostic-roc-auc-one--param--auc_null--label = Aire sous l’hypothèse nulle (ASC₀)

# EN: The area the test must be shown to differ from, on the full-area scale (0.5 is chance, and may be entered); under a partial range this is McClish's transformed value, PASS's AUC′.
kernel--diagnostic-roc-auc-one--param--auc_null--help = L’aire dont le test doit se distinguer, sur l’échelle de l’aire entière (0,5 est le hasard, et peut être saisi){"\u202F"}; sur une plage partielle, c’est la valeur transformée de McClish, l’AUC′ de PASS.

# EN: Anticipated area (AUC₁)
kernel--diagnostic-roc-auc-one--param--auc--label = Aire attendue (ASC₁)

# EN: The area the test is expected to have, on the same scale.
kernel--diagnostic-roc-auc-one--param--auc--help = L’aire que le test devrait avoir, sur la même échelle.

# EN: Difference in area to detect (AUC₁ − AUC₀)
kernel--diagnostic-roc-auc-one--param--difference--label = Différence d’aire à détecter (ASC₁ − ASC₀)

# EN: On the full-area scale.
kernel--diagnostic-roc-auc-one--param--difference--help = Sur l’échelle de l’aire entière.

# EN: Type of score
kernel--diagnostic-roc-auc-one--param--data--label = Type de score

# EN: A rating scale (1 to 5, per cent confidence) takes Obuchowski & McClish's binormal variance; a continuous measurement takes Hanley & McNeil's approximation, which Obuchowski (1998) found better there and which knows only the whole curve.
kernel--diagnostic-roc-auc-one--param--data--help = Une échelle de cotation (de 1 à 5, degré de confiance en pour cent) prend la variance binormale d’Obuchowski et McClish{"\u202F"}; une mesure continue prend l’approximation de Hanley et McNeil, qu’Obuchowski (1998) a trouvée meilleure dans ce cas et qui ne connaît que la courbe entière.

# EN: Discrete rating scale
kernel--diagnostic-roc-auc-one--param--data--option--rating--label = Échelle de cotation discrète

# EN: Binormal, Obuchowski & McClish 1997; any false-positive range.
kernel--diagnostic-roc-auc-one--param--data--option--rating--help = Binormal, Obuchowski et McClish 1997{"\u202F"}; toute plage de taux de faux positifs.

# EN: Continuous score
kernel--diagnostic-roc-auc-one--param--data--option--continuous--label = Score continu

# EN: Hanley & McNeil 1982; the whole curve.
kernel--diagnostic-roc-auc-one--param--data--option--continuous--help = Hanley et McNeil 1982{"\u202F"}; la courbe entière.

# EN: Non-diseased per diseased participant (R)
kernel--diagnostic-roc-auc-one--param--non_diseased_ratio--label = Non-malades par participant malade (R)

# EN: The design's ratio of non-diseased to diseased; the prevalence's odds in a prospective study, or a choice in a case–control one. Obuchowski & McClish's Table IV shows a ratio near 1 is close to best.
kernel--diagnostic-roc-auc-one--param--non_diseased_ratio--help = Le rapport des non-malades aux malades dans le plan{"\u202F"}; l’inverse de la cote de la prévalence dans une étude prospective, un choix dans une étude cas–témoins. La table IV d’Obuchowski et McClish montre qu’un rapport proche de 1 est presque optimal.

# EN: Ratio of score SDs, non-diseased to diseased (B)
kernel--diagnostic-roc-auc-one--param--sd_ratio--label = Rapport des écarts-types des scores, non-malades sur malades (B)

# EN: The binormal curve's slope parameter; 1 is the symmetric curve and, Obuchowski & McClish show, the conservative choice when nothing is known.
kernel--diagnostic-roc-auc-one--param--sd_ratio--help = Le paramètre de pente de la courbe binormale{"\u202F"}; 1 donne la courbe symétrique et, comme le montrent Obuchowski et McClish, le choix prudent quand on ne sait rien.

# EN: Lower false-positive rate of the range
kernel--diagnostic-roc-auc-one--param--fpr_lower--label = Taux de faux positifs inférieur de la plage

# EN: 0 for the whole curve.
kernel--diagnostic-roc-auc-one--param--fpr_lower--help = 0 pour la courbe entière.

# EN: Upper false-positive rate of the range
kernel--diagnostic-roc-auc-one--param--fpr_upper--label = Taux de faux positifs supérieur de la plage

# EN: 1 for the whole curve; 0.2 confines the index to specificities of 0.8 and above.
kernel--diagnostic-roc-auc-one--param--fpr_upper--help = 1 pour la courbe entière{"\u202F"}; 0,2 restreint l’indice aux spécificités de 0,8 et plus.

# EN: Sidedness of the test
kernel--diagnostic-roc-auc-one--param--tails--label = Latéralité du test

# EN: Two-sided uses z at α/2 (PASS 260's default); one-sided at α, in the anticipated direction.
kernel--diagnostic-roc-auc-one--param--tails--help = Le test bilatéral prend z à α/2 (le choix par défaut de PASS 260){"\u202F"}; le test unilatéral à α, dans le sens attendu.

# EN: Two-sided
kernel--diagnostic-roc-auc-one--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-roc-auc-one--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-roc-auc-one--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-roc-auc-one--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: The area to detect
kernel--diagnostic-roc-auc-one--group--effect--label = L’aire à détecter

# EN: The anticipated area, or its difference from the null.
kernel--diagnostic-roc-auc-one--group--effect--help = L’aire attendue, ou sa différence avec l’aire sous l’hypothèse nulle.

# EN: Anticipated area
kernel--diagnostic-roc-auc-one--group--effect--variant--auc--label = Aire attendue

# EN: PASS's AUC1.
kernel--diagnostic-roc-auc-one--group--effect--variant--auc--help = L’AUC1 de PASS.

# EN: Difference
kernel--diagnostic-roc-auc-one--group--effect--variant--difference--label = Différence

# EN: Obuchowski's Δ.
kernel--diagnostic-roc-auc-one--group--effect--variant--difference--help = Le Δ d’Obuchowski.

# EN: Diseased participants (the non-diseased follow at the ratio R)
kernel--diagnostic-roc-auc-one--axis--diseased--label = Participants malades (les non-malades suivent selon le rapport R)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-roc-auc-one--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is scored once, so calendar time does not enter the power function.
kernel--diagnostic-roc-auc-one--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant est coté une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: at least two diseased participants are required
kernel--diagnostic-roc-auc-one--refusal--diseased = il faut au moins deux participants malades

# EN: Null partial area over the false-positive range
kernel--diagnostic-roc-auc-one--derived--partial_area_null = Aire partielle sous l’hypothèse nulle sur la plage de taux de faux positifs

# EN: Anticipated partial area over the false-positive range
kernel--diagnostic-roc-auc-one--derived--partial_area = Aire partielle attendue sur la plage de taux de faux positifs

# EN: Binormal A under the null
kernel--diagnostic-roc-auc-one--derived--binormal_a_null = A binormal sous l’hypothèse nulle

# EN: Binormal A at the anticipated area
kernel--diagnostic-roc-auc-one--derived--binormal_a = A binormal à l’aire attendue

# EN: V(θ̂) under the null, per diseased participant
kernel--diagnostic-roc-auc-one--derived--variance_null = V(θ̂) sous l’hypothèse nulle, par participant malade

# EN: V(θ̂) at the anticipated area, per diseased participant
kernel--diagnostic-roc-auc-one--derived--variance = V(θ̂) à l’aire attendue, par participant malade

# EN: Non-diseased participants (R times the diseased)
kernel--diagnostic-roc-auc-one--derived--non_diseased = Participants non malades (R fois les malades)

# EN: Participants in all
kernel--diagnostic-roc-auc-one--derived--participants_total = Participants au total

# EN: Standard error of the estimated area at these counts
kernel--diagnostic-roc-auc-one--derived--standard_error = Erreur type de l’aire estimée à ces effectifs

# EN:  ({r} recruited after dropout inflation)
kernel--diagnostic-roc-auc-one--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  and {count} non-diseased (R = {ratio}), {total} in all
kernel--diagnostic-roc-auc-one--clause--non_diseased = {" "}et { $count } non-malades (R = { $ratio }), { $total } au total

# EN: the whole curve
kernel--diagnostic-roc-auc-one--clause--range--whole = la courbe entière

# EN: false-positive rates {lower} to {upper} (on McClish's full-area scale)
kernel--diagnostic-roc-auc-one--clause--range--partial = les taux de faux positifs de { $lower } à { $upper } (sur l’échelle de l’aire entière de McClish)

# EN: the binormal model with B = {b} (Obuchowski & McClish 1997)
kernel--diagnostic-roc-auc-one--clause--model--rating = le modèle binormal avec B = { $b } (Obuchowski et McClish 1997)

# EN: Hanley & McNeil's (1982) approximation for a continuous score
kernel--diagnostic-roc-auc-one--clause--model--continuous = l’approximation de Hanley et McNeil (1982) pour un score continu

# EN: one-sided
kernel--diagnostic-roc-auc-one--clause--sided--one = unilatéral

# EN: two-sided
kernel--diagnostic-roc-auc-one--clause--sided--two = bilatéral

# EN: Estimating the area under the ROC curve over {range}, anticipated at {auc}, to within ±{half_width} by a two-sided {level}% interval under {model} requires {n} diseased participant{n||s}{recruited}{neg} (PASS chapter 261).
kernel--diagnostic-roc-auc-one--sentence--precision = Estimer l’aire sous la courbe ROC sur { $range }, attendue à { $auc }, à ±{ $half_width } près par un intervalle bilatéral à { $level }{"\u202F"}% sous { $model } requiert { $n } { $n ->
        [one] participant malade
       *[other] participants malades
    }{ $recruited }{ $neg } (PASS, chapitre 261).

# EN: Showing that the area under the ROC curve over {range} is {auc} rather than {null} (a difference of {delta}) with {power}% power at a {sided} significance level of {alpha} under {model} requires {n} diseased participant{n||s}{recruited}{neg} (PASS chapter 260).
kernel--diagnostic-roc-auc-one--sentence--test = Montrer que l’aire sous la courbe ROC sur { $range } vaut { $auc } plutôt que { $null } (une différence de { $delta }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } sous { $model } requiert { $n } { $n ->
        [one] participant malade
       *[other] participants malades
    }{ $recruited }{ $neg } (PASS, chapitre 260).
