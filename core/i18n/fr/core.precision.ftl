## core.precision: refusals of a confidence-interval half-width and of the precision target.

# EN: method `{kernel}` produced no finite number for the half-width at these inputs; check the entered values for an impossible combination
core--precision--half-width-not-finite = la méthode `{ $kernel }` n’a donné aucun nombre fini pour la demi-largeur avec ces valeurs{"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: a false-discovery rate shares a level among many tests, and a confidence interval has no level to share
core--precision--refusal--fdr = un taux de fausses découvertes répartit un risque entre de nombreux tests, et un intervalle de confiance n’a pas de risque à répartir

# EN: a confidence interval has no null hypothesis, so a superiority, non-inferiority or equivalence margin has nothing to act on
core--precision--refusal--frame = un intervalle de confiance n’a pas d’hypothèse nulle, si bien qu’une marge de supériorité, de non-infériorité ou d’équivalence n’a rien sur quoi agir

# EN: non-adherence dilutes the effect, and the width of an interval does not depend on the effect; no source on disk treats the dilution of an interval
core--precision--refusal--nonadherence = la non-observance dilue l’effet, et la largeur d’un intervalle ne dépend pas de l’effet{"\u202F"}; aucune source disponible ne traite la dilution d’un intervalle

# EN: a group-sequential design spends a type I error across looks, and a confidence interval has no test to spend it on
core--precision--refusal--group-sequential = un plan séquentiel groupé répartit le risque de première espèce entre les analyses intermédiaires, et un intervalle de confiance n’a pas de test sur lequel le dépenser

# EN: the `{modifier}` modifier cannot be combined with the precision target: {reason}
core--precision--refusal--modifier = le modificateur `{ $modifier }` ne peut pas être associé à la cible de précision{"\u202F"}: { $reason }

# EN: a confidence interval's half-width must be positive
core--precision--refusal--half-width = la demi-largeur d’un intervalle de confiance doit être strictement positive

# EN: at the largest `{axis}` the design admits, {size}, the precision reached is {reached}, short of the target {goal}: {reason}
core--precision--limit = à la plus grande valeur de `{ $axis }` que le plan admet, { $size }, la précision atteinte est de { $reached }, en deçà de la valeur visée { $goal }{"\u202F"}: { $reason }

# EN: no size up to {top} {along} brings the confidence-interval half-width down to the target {goal}: it is still {width} there. Enter a wider target half-width
core--precision--unreached = aucun effectif jusqu’à { $top } ({ $along }) ne ramène la demi-largeur de l’intervalle de confiance à la cible { $goal }{"\u202F"}: elle y vaut encore { $width }. Saisissez une demi-largeur visée plus grande

# EN: no {along} up to {top} brings the confidence-interval half-width down to the target {goal}: it is still {width} there. Enter a wider target half-width
core--precision--unreached--duration = aucune valeur jusqu’à { $top } ({ $along }) ne ramène la demi-largeur de l’intervalle de confiance à la cible { $goal }{"\u202F"}: elle y vaut encore { $width }. Saisissez une demi-largeur visée plus grande

# EN: no size brings the confidence-interval half-width down to the target {goal}: it is still {width} at the largest size searched ({top} {along}). Enter a wider target half-width
core--precision--unreached--searched = aucun effectif ne ramène la demi-largeur de l’intervalle de confiance à la cible { $goal }{"\u202F"}: elle vaut encore { $width } au plus grand effectif essayé ({ $top } { $along }). Saisissez une demi-largeur visée plus grande

# EN: no {along} brings the confidence-interval half-width down to the target {goal}: it is still {width} at the longest searched ({top}). Enter a wider target half-width
core--precision--unreached--searched--duration = aucune valeur ({ $along }) ne ramène la demi-largeur de l’intervalle de confiance à la cible { $goal }{"\u202F"}: elle vaut encore { $width } pour la plus grande essayée ({ $top }). Saisissez une demi-largeur visée plus grande

# EN: no size meets the target {goal} entered in “{field}”, not even {beyond}: the design reaches {reached} there. {remedy}
core--precision--unreached--entry = aucun effectif n’atteint la cible { $goal } saisie dans «{"\u202F"}{ $field }{"\u202F"}», pas même { $beyond }{"\u202F"}: le plan y atteint { $reached }. { $remedy }

# EN: Enter a larger “{field}”
core--precision--remedy--larger = Saisissez une valeur plus grande dans «{"\u202F"}{ $field }{"\u202F"}»

# EN: Enter a smaller “{field}”
core--precision--remedy--smaller = Saisissez une valeur plus petite dans «{"\u202F"}{ $field }{"\u202F"}»

# EN: {field} reached at this size
core--precision--row--reached = { $field }{"\u202F"}: valeur atteinte à cet effectif
