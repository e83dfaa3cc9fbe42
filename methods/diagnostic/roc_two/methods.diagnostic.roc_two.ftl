## methods.diagnostic.roc_two: what the two ROC-area comparisons share: the refusals of the size and of a difference left without variance, the derived rows and the sentence with its clauses.

# EN: at least two diseased participants are required
methods--diagnostic--roc_two--refusal--diseased = il faut au moins deux participants malades

# EN: the correlations leave the difference of areas no variance
methods--diagnostic--roc_two--refusal--variance = les corrélations ne laissent aucune variance à la différence des aires

# EN: Test 1's partial area over the false-positive range
methods--diagnostic--roc_two--derived--partial_area_1 = Aire partielle du test 1 sur la plage de taux de faux positifs

# EN: Test 2's partial area over the false-positive range
methods--diagnostic--roc_two--derived--partial_area_2 = Aire partielle du test 2 sur la plage de taux de faux positifs

# EN: Difference of partial areas the test detects
methods--diagnostic--roc_two--derived--partial_difference = Différence d’aires partielles que le test détecte

# EN: Binormal A of test 1
methods--diagnostic--roc_two--derived--binormal_a_1 = A binormal du test 1

# EN: Binormal A of test 2
methods--diagnostic--roc_two--derived--binormal_a_2 = A binormal du test 2

# EN: V₀ of the difference under the null, per diseased participant
methods--diagnostic--roc_two--derived--variance_null = V₀ de la différence sous l’hypothèse nulle, par participant malade

# EN: V_A of the difference under the alternative, per diseased participant
methods--diagnostic--roc_two--derived--variance_alternative = V_A de la différence sous l’hypothèse alternative, par participant malade

# EN: Participants in all
methods--diagnostic--roc_two--derived--participants_total = Participants au total

# EN: the whole curve
methods--diagnostic--roc_two--clause--range--whole = la courbe entière

# EN: false-positive rates {lower} to {upper} (on McClish's full-area scale)
methods--diagnostic--roc_two--clause--range--partial = les taux de faux positifs de { $lower } à { $upper } (sur l’échelle de l’aire entière de McClish)

# EN: one-sided
methods--diagnostic--roc_two--clause--sided--one = unilatéral

# EN: two-sided
methods--diagnostic--roc_two--clause--sided--two = bilatéral

# EN: the binormal model with B = {b} (Obuchowski & McClish 1997)
methods--diagnostic--roc_two--clause--model--rating = le modèle binormal avec B = { $b } (Obuchowski et McClish 1997)

# EN: Hanley & McNeil's (1982) approximation for a continuous score
methods--diagnostic--roc_two--clause--model--continuous = l’approximation de Hanley et McNeil (1982) pour un score continu

# EN:  ({r} recruited after dropout inflation)
methods--diagnostic--roc_two--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  and {count} non-diseased (R = {ratio}), {total} in all
methods--diagnostic--roc_two--clause--non_diseased = {" "}et { $count } non-malades (R = { $ratio }), { $total } au total

# EN: Showing that two diagnostic tests' areas under the ROC curve over {range} differ — {second} against {first} (a difference of {delta}) — with {power}% power at a {sided} significance level of {alpha} under {model}{design} requires {n} diseased participant{n||s}{per_test}{recruited}{neg} (PASS chapter 265).
methods--diagnostic--roc_two--sentence = Montrer que les aires sous la courbe ROC de deux tests diagnostiques sur { $range } diffèrent — { $second } contre { $first } (une différence de { $delta }) — avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } sous { $model }{ $design } requiert { $n } { $n ->
        [one] participant malade
       *[other] participants malades
    }{ $per_test }{ $recruited }{ $neg } (PASS, chapitre 265).
