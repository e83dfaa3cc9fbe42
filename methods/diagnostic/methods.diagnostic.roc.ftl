## methods.diagnostic.roc: what the ROC-area methods share about one ROC design setting and the binormal index of an area: the refusals of the slope, the false-positive range, the non-diseased ratio and the areas.

# EN: must be positive
methods--diagnostic--roc--refusal--sd_ratio = doit être positif

# EN: the false-positive range must run from a lower rate in [0, 1) to a higher one in (0, 1]
methods--diagnostic--roc--refusal--fpr_upper--range = la plage de taux de faux positifs doit aller d’un taux inférieur dans [0, 1) à un taux supérieur dans (0, 1]

# EN: Hanley & McNeil's approximation is for the whole curve; choose rating data for a partial range
methods--diagnostic--roc--refusal--fpr_upper--continuous = l’approximation de Hanley et McNeil vaut pour la courbe entière{"\u202F"}; choisissez une échelle de cotation pour une plage partielle

# EN: must be positive
methods--diagnostic--roc--refusal--non_diseased_ratio = doit être positif

# EN: a null area under the ROC curve lies between 0.5 (chance) and 1 on the full-area scale
methods--diagnostic--roc--refusal--null_area = une aire sous la courbe ROC sous l’hypothèse nulle est comprise entre 0,5 (le hasard) et 1 sur l’échelle de l’aire entière

# EN: an area under the ROC curve must lie strictly between 0.5 and 1 on the full-area scale
methods--diagnostic--roc--refusal--area = une aire sous la courbe ROC doit être strictement comprise entre 0,5 et 1 sur l’échelle de l’aire entière

# EN: no binormal curve of slope B = {slope} with an intercept between −10 and 10 has this area over false-positive rates {lower} to {upper}
methods--diagnostic--roc--refusal--unreachable = aucune courbe binormale de pente B = { $slope } et d’ordonnée à l’origine comprise entre −10 et 10 n’a cette aire sur les taux de faux positifs de { $lower } à { $upper }
