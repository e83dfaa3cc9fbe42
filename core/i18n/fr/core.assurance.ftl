## core.assurance: refusals of the assurance target and of the assurance modifier.

# EN: no source on disk averages the power of a calendar solve over a prior
core--assurance--refusal--duration = aucune source disponible ne moyenne sous une loi a priori la puissance d’une résolution en durée calendaire

# EN: a confidence interval's width has no power for a prior to average
core--assurance--refusal--precision = la largeur d’un intervalle de confiance n’a pas de puissance qu’une loi a priori puisse moyenner

# EN: the prior sits on the effect, so there is no single effect to solve for; solve for the sample size or the assurance instead
core--assurance--refusal--detectable-effect = la loi a priori porte sur l’effet, si bien qu’il n’y a pas un effet unique à rechercher{"\u202F"}; calculez plutôt la taille d’échantillon ou l’assurance

# EN: the `{modifier}` modifier cannot be combined with this target: {reason}
core--assurance--refusal--target = le modificateur `{ $modifier }` ne peut pas être associé à cette cible{"\u202F"}: { $reason }

# EN: a target assurance is a probability strictly between 0 and 1
core--assurance--refusal--goal = l’assurance visée est une probabilité strictement comprise entre 0 et 1

# EN: the assurance cannot exceed {ceiling} at this prior, below the target {goal}: the prior puts {mass} of its probability on effects the test does not reject however large the trial; tighten the prior or lower the target
core--assurance--ceiling = sous cette loi a priori, l’assurance ne peut pas dépasser { $ceiling }, en deçà de la valeur visée { $goal }{"\u202F"}: la loi a priori place une probabilité de { $mass } sur des effets que le test ne rejette pas, quelle que soit la taille de l’essai{"\u202F"}; resserrez la loi a priori ou abaissez la valeur visée

# EN: no size up to {top} {along} reaches the target assurance {goal}: the assurance there is {assurance}. Enter a lower target assurance
core--assurance--unreached = aucun effectif jusqu’à { $top } ({ $along }) n’atteint l’assurance visée { $goal }{"\u202F"}: l’assurance y vaut { $assurance }. Saisissez une assurance visée plus basse

# EN: no {along} up to {top} reaches the target assurance {goal}: the assurance there is {assurance}. Enter a lower target assurance
core--assurance--unreached--duration = aucune valeur jusqu’à { $top } ({ $along }) n’atteint l’assurance visée { $goal }{"\u202F"}: l’assurance y vaut { $assurance }. Saisissez une assurance visée plus basse

# EN: no size reaches the target assurance {goal}: the assurance is still {assurance} at the largest size searched ({top} {along}). Enter a lower target assurance
core--assurance--unreached--searched = aucun effectif n’atteint l’assurance visée { $goal }{"\u202F"}: l’assurance ne vaut encore que { $assurance } au plus grand effectif essayé ({ $top } { $along }). Saisissez une assurance visée plus basse

# EN: no {along} reaches the target assurance {goal}: the assurance is still {assurance} at the longest searched ({top}). Enter a lower target assurance
core--assurance--unreached--searched--duration = aucune valeur ({ $along }) n’atteint l’assurance visée { $goal }{"\u202F"}: l’assurance ne vaut encore que { $assurance } pour la plus grande essayée ({ $top }). Saisissez une assurance visée plus basse
