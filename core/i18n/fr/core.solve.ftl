## core.solve: why a size search found no size, and the explanations of a target power that no size reaches.

# EN: method `{kernel}` produced a power of {power} at these inputs, which is not a probability; check the entered values for an impossible combination
core--solve--power-not-a-probability = la méthode `{ $kernel }` a donné une puissance de { $power } pour ces valeurs, ce qui n’est pas une probabilité{"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: method `{kernel}` produced no finite number for the power at these inputs; check the entered values for an impossible combination
core--solve--power-not-a-number = la méthode `{ $kernel }` n’a donné aucun nombre fini pour la puissance avec ces valeurs{"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: a simulated power cannot be inverted along a continuous axis
core--solve--monte-carlo-continuous = une puissance estimée par simulation ne peut pas être inversée le long d’un axe continu

# EN: the power changes too little, or not steadily, from one size to the next near {size} {along} for the search to settle on the smallest size that reaches the target: enter a lower target power, or compute the power at sizes around {size}
core--solve--integer-refinement = la puissance varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de { $size } ({ $along }) pour que la recherche puisse retenir le plus petit effectif qui atteint la cible{"\u202F"}: saisissez une puissance visée plus basse, ou calculez la puissance pour des effectifs voisins de { $size }

# EN: the confidence-interval half-width changes too little, or not steadily, from one size to the next near {size} {along} for the search to settle on the smallest size that brings it down to the target: enter a wider target half-width, or compute the half-width at sizes around {size}
core--solve--integer-refinement--half-width = la demi-largeur de l’intervalle de confiance varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de { $size } ({ $along }) pour que la recherche puisse retenir le plus petit effectif qui la ramène à la cible{"\u202F"}: saisissez une demi-largeur visée plus grande, ou calculez la demi-largeur pour des effectifs voisins de { $size }

# EN: the assurance changes too little, or not steadily, from one size to the next near {size} {along} for the search to settle on the smallest size that reaches the target: enter a lower target assurance, or compute the assurance at sizes around {size}
core--solve--integer-refinement--assurance = l’assurance varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de { $size } ({ $along }) pour que la recherche puisse retenir le plus petit effectif qui atteint la cible{"\u202F"}: saisissez une assurance visée plus basse, ou calculez l’assurance pour des effectifs voisins de { $size }

# EN: the exact test does not reach the target power by {cap} {along}, where the search stops; an asymptotic method sizes designs of that order
core--solve--discrete-cap = le test exact n’atteint pas la puissance visée avec un effectif de { $cap } ({ $along }), limite où la recherche s’arrête{"\u202F"}; une méthode asymptotique convient pour dimensionner des études de cet ordre

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along} (it is {power} there), so no size reaches the target {goal}: the effect entered is the value the test compares against, or points the other way from the one the test looks for. Enter the smallest effect worth detecting, in the direction the test looks
core--solve--unreached--at-level-discrete = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }){"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi est la valeur de référence du test, ou va dans le sens opposé à celui que le test recherche. Saisissez le plus petit effet qu’il importe de détecter, dans le sens que le test recherche

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along}, the largest this method admits (it is {power} there), so no size it admits reaches the target {goal}: the effect entered is too small to be detected within that size, unless it is the value the test compares against or points the other way from the one the test looks for. Enter a larger effect, in the direction the test looks, or size the study by a method without that limit
core--solve--unreached--at-level-limit = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }), le plus grand que cette méthode admette{"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif admis n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi est trop petit pour être détecté dans cette limite, à moins qu’il ne soit la valeur de référence du test ou n’aille dans le sens opposé à celui que le test recherche. Saisissez un effet plus grand, dans le sens que le test recherche, ou dimensionnez l’étude avec une méthode qui n’a pas cette limite

# EN: the power is {power} at every size from {lo} to {top} {along}, so no size reaches the target {goal}: {null}, and a larger study only ever rejects at the significance level. {remedy}
core--solve--unreached--at-null = la puissance vaut { $power } pour tout effectif de { $lo } à { $top } ({ $along }), si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: { $null }, et une étude plus grande ne rejette jamais qu’au niveau du risque de première espèce. { $remedy }

# EN: the power falls as the size grows, from {power_lo} at {lo} to {power_top} at {top} {along}, so no size reaches the target {goal}: the effect entered points the other way from the one the test looks for. Check the direction of the effect, of a one-sided test, or of the margin
core--solve--unreached--falling = la puissance diminue quand l’effectif augmente, de { $power_lo } pour { $lo } à { $power_top } pour { $top } ({ $along }), si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi va dans le sens opposé à celui que le test recherche. Vérifiez le sens de l’effet, celui du test unilatéral ou celui de la marge

# EN: no size up to {top} {along} reaches the target power {goal}: the power there is {power}. The effect entered is too small for any study of that size
core--solve--unreached--too-small = aucun effectif jusqu’à { $top } ({ $along }) n’atteint la puissance visée { $goal }{"\u202F"}: la puissance y vaut { $power }. L’effet saisi est trop petit pour toute étude de cette taille

# EN: the power is {power} for every {along} from {lo} to {top}, so none reaches the target {goal}: {null}, and a longer study only ever rejects at the significance level. {remedy}
core--solve--unreached--at-null--duration = la puissance vaut { $power } pour toute valeur de { $lo } à { $top } ({ $along }), si bien qu’aucune n’atteint la puissance visée { $goal }{"\u202F"}: { $null }, et une étude plus longue ne rejette jamais qu’au niveau du risque de première espèce. { $remedy }

# EN: the power falls as the {along} grows, from {power_lo} at {lo} to {power_top} at {top}, so none reaches the target {goal}: the effect entered points the other way from the one the test looks for. Check the direction of the effect, of a one-sided test, or of the margin
core--solve--unreached--falling--duration = la puissance diminue quand la valeur ({ $along }) augmente, de { $power_lo } pour { $lo } à { $power_top } pour { $top }, si bien qu’aucune n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi va dans le sens opposé à celui que le test recherche. Vérifiez le sens de l’effet, celui du test unilatéral ou celui de la marge

# EN: no {along} up to {top} reaches the target power {goal}: the power there is {power}. The effect entered is too small for the other sizes entered, however long the {along}: enter a larger study or a larger effect
core--solve--unreached--too-small--duration = aucune valeur jusqu’à { $top } ({ $along }) n’atteint la puissance visée { $goal }{"\u202F"}: la puissance y vaut { $power }. L’effet saisi est trop petit pour les autres tailles saisies, quelle que soit cette durée{"\u202F"}: saisissez des effectifs plus grands ou un effet plus grand

# EN: the effect entered is exactly the value the test compares against (a difference of zero, a ratio of one)
core--solve--unreached--null--equality = l’effet saisi est exactement la valeur de référence du test (une différence nulle, un rapport égal à un)

# EN: the effect entered sits exactly on the superiority margin ({margin} on the test's scale)
core--solve--unreached--null--superiority = l’effet saisi se situe exactement sur la marge de supériorité ({ $margin } sur l’échelle du test)

# EN: the effect entered sits exactly on the non-inferiority margin ({margin} on the test's scale, the margin the other way)
core--solve--unreached--null--non-inferiority = l’effet saisi se situe exactement sur la marge de non-infériorité ({ $margin } sur l’échelle du test, la marge prise dans l’autre sens)

# EN: the effect entered sits exactly on an equivalence limit (±{margin} on the test's scale)
core--solve--unreached--null--equivalence = l’effet saisi se situe exactement sur une borne d’équivalence (±{ $margin } sur l’échelle du test)

# EN: Enter the smallest effect worth detecting
core--solve--unreached--remedy--smallest-effect = Saisissez le plus petit effet qu’il importe de détecter

# EN: Enter the smallest effect worth detecting beyond the margin
core--solve--unreached--remedy--beyond-margin = Saisissez le plus petit effet au-delà de la marge qu’il importe de détecter

# EN: Enter the assumed true effect, usually zero
core--solve--unreached--remedy--true-effect = Saisissez l’effet vrai supposé, le plus souvent nul

# EN: no solvable size axis
core--solve--no-axis = aucun axe de taille sur lequel résoudre

# EN: no {along} up to {top} reaches the target power {goal}: the power is highest at {at}, where it is {power}, and falls to {power_top} at {top}. Enter a target of at most {power}, or a larger study
core--solve--unreached--peak = aucune valeur jusqu’à { $top } ({ $along }) n’atteint la puissance visée { $goal }{"\u202F"}: la puissance est la plus élevée à { $at }, où elle vaut { $power }, puis retombe à { $power_top } pour { $top }. Saisissez une puissance visée d’au plus { $power }, ou une étude plus grande
