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

# EN: the exact interval is not yet as narrow as the target by {cap} {along}, where the search stops; an asymptotic method sizes designs of that order
core--solve--discrete-cap--precision = l’intervalle exact n’est pas encore aussi étroit que la cible avec un effectif de { $cap } ({ $along }), limite où la recherche s’arrête{"\u202F"}; une méthode asymptotique convient pour dimensionner des études de cet ordre

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along} (it is {power} there), so no size reaches the target {goal}: the effect entered is the value the test compares against, or points the other way from the one the test looks for. Enter the smallest effect worth detecting, in the direction the test looks
core--solve--unreached--at-level-discrete = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }){"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi est la valeur de référence du test, ou va dans le sens opposé à celui que le test recherche. Saisissez le plus petit effet qu’il importe de détecter, dans le sens que le test recherche

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along}, the largest this method admits (it is {power} there), so no size it admits reaches the target {goal}: the effect entered is too small to be detected within that size, unless it is the value the test compares against or points the other way from the one the test looks for. Enter a larger effect, in the direction the test looks, or size the study by a method without that limit
core--solve--unreached--at-level-limit = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }), le plus grand que cette méthode admette{"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif admis n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi est trop petit pour être détecté dans cette limite, à moins qu’il ne soit la valeur de référence du test ou n’aille dans le sens opposé à celui que le test recherche. Saisissez un effet plus grand, dans le sens que le test recherche, ou dimensionnez l’étude avec une méthode qui n’a pas cette limite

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

# EN: {seen}, so no size reaches the target power {goal}: {cause}
core--solve--unreached = { $seen }, si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: { $cause }

# EN: {seen}, so no {along} reaches the target power {goal}: {cause}
core--solve--unreached--duration = { $seen }, si bien qu’aucune valeur ({ $along }) n’atteint la puissance visée { $goal }{"\u202F"}: { $cause }

# EN: the power is {power} at every size from {lo} up to the largest searched ({top} {along})
core--solve--unreached--seen--flat = la puissance vaut { $power } pour tout effectif de { $lo } jusqu’au plus grand essayé ({ $top } { $along })

# EN: the power is {power} for every {along} from {lo} up to the longest searched ({top})
core--solve--unreached--seen--flat--duration = la puissance vaut { $power } pour toute valeur de { $lo } jusqu’à la plus grande essayée, { $top } ({ $along })

# EN: the power is highest at a size of {at} ({along}), where it is {power}, and falls as the size grows, to {power_top} at the largest size searched ({top} {along})
core--solve--unreached--seen--falling = la puissance est la plus élevée pour un effectif de { $at } ({ $along }), où elle vaut { $power }, puis diminue quand l’effectif augmente, jusqu’à { $power_top } au plus grand effectif essayé ({ $top } { $along })

# EN: the power is highest at a {along} of {at}, where it is {power}, and falls as it grows, to {power_top} at the longest searched ({top})
core--solve--unreached--seen--falling--duration = la puissance est la plus élevée pour la valeur { $at } ({ $along }), où elle vaut { $power }, puis diminue quand cette valeur augmente, jusqu’à { $power_top } pour la plus grande essayée ({ $top })

# EN: the power rises with the size ({along}) but is still {power} at the largest size searched ({top} {along})
core--solve--unreached--seen--rising = la puissance augmente avec l’effectif ({ $along }) mais ne vaut encore que { $power } au plus grand effectif essayé ({ $top } { $along })

# EN: the power rises with the {along} but is still {power} at the longest searched ({top})
core--solve--unreached--seen--rising--duration = la puissance augmente avec la valeur ({ $along }) mais ne vaut encore que { $power } pour la plus grande essayée ({ $top })

# EN: the largest size searched
core--solve--unreached--beyond--searched = le plus grand effectif essayé

# EN: the largest size searched ({top} {along})
core--solve--unreached--beyond--searched--sized = le plus grand effectif essayé ({ $top } { $along })

# EN: the longest {along} searched ({top})
core--solve--unreached--beyond--searched--duration--sized = la plus grande valeur essayée ({ $along }), soit { $top }

# EN: the longest {along} searched
core--solve--unreached--beyond--searched--duration = la plus grande valeur essayée ({ $along })

# EN: {top} ({along}), the largest size this method admits
core--solve--unreached--beyond--limit = { $top } ({ $along }), le plus grand effectif que cette méthode admette

# EN: {top}, the longest {along} this method admits
core--solve--unreached--beyond--limit--duration = { $top }, la plus grande valeur ({ $along }) que cette méthode admette

# EN: {null}, and a larger study only ever rejects at the significance level. {remedy}
core--solve--unreached--cause--at-null = { $null }, et une étude plus grande ne rejette jamais qu’au niveau du risque de première espèce. { $remedy }

# EN: {null}, and a longer study only ever rejects at the significance level. {remedy}
core--solve--unreached--cause--at-null--duration = { $null }, et une étude plus longue ne rejette jamais qu’au niveau du risque de première espèce. { $remedy }

# EN: {null}, and a larger study never rejects more often than at the significance level. {remedy}
core--solve--unreached--cause--at-null--below = { $null }, et une étude plus grande ne rejette jamais plus souvent qu’au niveau du risque de première espèce. { $remedy }

# EN: {null}, and a longer study never rejects more often than at the significance level. {remedy}
core--solve--unreached--cause--at-null--below--duration = { $null }, et une étude plus longue ne rejette jamais plus souvent qu’au niveau du risque de première espèce. { $remedy }

# EN: {null}, and a larger study does not raise the power. {remedy}
core--solve--unreached--cause--at-null--no-rise = { $null }, et une étude plus grande n’augmente pas la puissance. { $remedy }

# EN: {null}, and a longer study does not raise the power. {remedy}
core--solve--unreached--cause--at-null--no-rise--duration = { $null }, et une étude plus longue n’augmente pas la puissance. { $remedy }

# EN: the effect entered is not the value the test compares against, but so close to it that the size it needs lies beyond {beyond}. {remedy}
core--solve--unreached--cause--too-close = l’effet saisi n’est pas la valeur de référence du test, mais il en est si proche que l’effectif nécessaire dépasse { $beyond }. { $remedy }

# EN: the power stays at the significance level {alpha} at every size up to {beyond}, so no size reaches the target power {goal}: the effect entered is not the value the test compares against, but with “{input}” at {value} no study of that size detects it; at its default, {default}, one would. Check “{input}”
core--solve--unreached--starved = la puissance reste au risque de première espèce { $alpha } pour tout effectif, y compris { $beyond }, si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi n’est pas la valeur de référence du test, mais avec «{"\u202F"}{ $input }{"\u202F"}» à { $value }, aucune étude de cette taille ne le détecte{"\u202F"}; à sa valeur par défaut, { $default }, une étude le détecterait. Vérifiez «{"\u202F"}{ $input }{"\u202F"}»

# EN: the effect entered is the value the test compares against, or so close to it that the size it needs lies beyond {beyond}. {remedy}
core--solve--unreached--cause--null-or-too-close = l’effet saisi est la valeur de référence du test, ou il en est si proche que l’effectif nécessaire dépasse { $beyond }. { $remedy }

# EN: the size this effect needs lies beyond {beyond}. Enter a larger effect, or a lower target power
core--solve--unreached--cause--too-small = l’effectif que demande cet effet dépasse { $beyond }. Saisissez un effet plus grand, ou une puissance visée plus basse

# EN: the effect entered is too small for the other sizes entered, however long the {along}: enter a larger study or a larger effect
core--solve--unreached--cause--too-small--duration = l’effet saisi est trop petit pour les autres tailles saisies, quelle que soit cette durée ({ $along }){"\u202F"}: saisissez des effectifs plus grands ou un effet plus grand

# EN: the effect entered points the other way from the one the test looks for. Check the direction of the effect, of a one-sided test, or of the margin
core--solve--unreached--cause--other-way = l’effet saisi va dans le sens opposé à celui que le test recherche. Vérifiez le sens de l’effet, celui du test unilatéral ou celui de la marge

# EN: the true value lies outside the equivalence limits. Enter an assumed true value inside them, or wider limits
core--solve--unreached--cause--outside-equivalence = la valeur vraie se situe hors des bornes d’équivalence. Saisissez une valeur vraie supposée comprise entre ces bornes, ou des bornes plus larges

# EN: the true value lies outside the equivalence limits. Enter an assumed true value inside them, or a wider “{margin}”
core--solve--unreached--cause--outside-equivalence--named = la valeur vraie se situe hors des bornes d’équivalence. Saisissez une valeur vraie supposée comprise entre ces bornes, ou élargissez «{"\u202F"}{ $margin }{"\u202F"}»

# EN: a larger size does not raise it. Enter a lower target power, or change the other values entered
core--solve--unreached--cause--no-gain = un effectif plus grand ne l’augmente pas. Saisissez une puissance visée plus basse, ou modifiez les autres valeurs saisies

# EN: no size does better than that peak. Enter a target power of at most {power}
core--solve--unreached--cause--peak = aucun effectif ne fait mieux que ce maximum. Saisissez une puissance visée d’au plus { $power }

# EN: no length does better than that peak. Enter a target power of at most {power}, or a larger study
core--solve--unreached--cause--peak--duration = aucune durée ne fait mieux que ce maximum. Saisissez une puissance visée d’au plus { $power }, ou une étude plus grande

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along}, the largest this method admits (it is {power} there), so no size it admits reaches the target {goal}: the effect entered is not the value the test compares against, but too small to be detected within that size. Enter a larger effect, or size the study by a method without that limit
core--solve--unreached--at-level-limit--too-small = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }), le plus grand que cette méthode admette{"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif admis n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi n’est pas la valeur de référence du test, mais il est trop petit pour être détecté dans cette limite. Saisissez un effet plus grand, ou dimensionnez l’étude avec une méthode qui n’a pas cette limite

# EN: the power is no more than the significance level {alpha} at any size up to {top} {along}, where the search of an exact test stops (it is {power} there), so no size reaches the target {goal}: the effect entered is not the value the test compares against, but with the other values entered no study of that size detects it. Enter a larger effect, or other values that make each unit more informative
core--solve--unreached--at-level-discrete--too-small = la puissance ne dépasse le risque de première espèce { $alpha } pour aucun effectif jusqu’à { $top } ({ $along }), là où s’arrête la recherche pour un test exact{"\u202F"}; elle y vaut { $power }, si bien qu’aucun effectif n’atteint la puissance visée { $goal }{"\u202F"}: l’effet saisi n’est pas la valeur de référence du test, mais, avec les autres valeurs saisies, aucune étude de cette taille ne le détecte. Saisissez un effet plus grand, ou d’autres valeurs qui rendent chaque unité plus informative

# EN: the power moves no further than {spread} from the significance level {alpha} at any size from {lo} up to the largest searched ({top} {along})
core--solve--unreached--seen--level = la puissance ne s’écarte pas de plus de { $spread } du risque de première espèce { $alpha } pour tout effectif de { $lo } jusqu’au plus grand essayé ({ $top } { $along })

# EN: the power moves no further than {spread} from the significance level {alpha} for any {along} from {lo} up to the longest searched ({top})
core--solve--unreached--seen--level--duration = la puissance ne s’écarte pas de plus de { $spread } du risque de première espèce { $alpha } pour toute valeur de { $lo } jusqu’à la plus grande essayée, { $top } ({ $along })

# EN: the effect entered is so close to the value the test compares against that the size it needs lies beyond {beyond}, or it points the other way from the one the test looks for. Check its direction, or enter the smallest effect worth detecting
core--solve--unreached--cause--too-close-or-other-way = l’effet saisi est si proche de la valeur de référence du test que l’effectif nécessaire dépasse { $beyond }, ou il va dans le sens opposé à celui que le test recherche. Vérifiez son sens, ou saisissez le plus petit effet qu’il importe de détecter

# EN: the effect entered is the value the test compares against, or points the other way from the one the test looks for. Enter the smallest effect worth detecting, in the direction the test looks
core--solve--unreached--cause--null-or-other-way = l’effet saisi est la valeur de référence du test, ou va dans le sens opposé à celui que le test recherche. Saisissez le plus petit effet qu’il importe de détecter, dans le sens que le test recherche

# EN: the value the design reaches in “{field}” changes too little, or not steadily, from one size to the next near {size} {along} for the search to settle on the smallest size that meets the target {goal} entered there: enter a larger “{field}”, or compute what the design reaches at sizes around {size}
core--solve--integer-refinement--entry--larger = la valeur que le plan atteint dans «{"\u202F"}{ $field }{"\u202F"}» varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de { $size } ({ $along }) pour que la recherche puisse retenir le plus petit effectif qui atteint la cible { $goal } saisie{"\u202F"}: saisissez une valeur plus grande dans «{"\u202F"}{ $field }{"\u202F"}», ou calculez ce que le plan atteint pour des effectifs voisins de { $size }

# EN: the value the design reaches in “{field}” changes too little, or not steadily, from one size to the next near {size} {along} for the search to settle on the smallest size that meets the target {goal} entered there: enter a smaller “{field}”, or compute what the design reaches at sizes around {size}
core--solve--integer-refinement--entry--smaller = la valeur que le plan atteint dans «{"\u202F"}{ $field }{"\u202F"}» varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de { $size } ({ $along }) pour que la recherche puisse retenir le plus petit effectif qui atteint la cible { $goal } saisie{"\u202F"}: saisissez une valeur plus petite dans «{"\u202F"}{ $field }{"\u202F"}», ou calculez ce que le plan atteint pour des effectifs voisins de { $size }
