## navigator.resolve: the navigator's own sentences when it resolves answers: the targets it names, its refusals and its notes.

# EN: a sample size
navigator--resolve--target--sample_size = une taille d’échantillon

# EN: the power at a given size
navigator--resolve--target--power = la puissance à un effectif donné

# EN: the smallest effect a size detects
navigator--resolve--target--detectable_effect = le plus petit effet qu’un effectif donné permet de détecter

# EN: the size that gives a confidence interval its width
navigator--resolve--target--precision = l’effectif qui donne à un intervalle de confiance la largeur voulue

# EN: No method in this build sizes {outcome} compared as {comparison}. The catalogue and its search are the way in.
navigator--resolve--unrouted = Aucune méthode de cette version ne calcule d’effectif pour { $outcome } avec le plan «{"\u202F"}{ $comparison }{"\u202F"}». Passez par le catalogue et sa recherche.

# EN: The precision justification sizes the confidence interval's width; the margin of '{claim}' is not applied to the calculation — compare the interval with the margin in the protocol.
navigator--resolve--note--margin-not-applied = La justification par la précision dimensionne la largeur de l’intervalle de confiance{"\u202F"}; la marge de «{"\u202F"}{ $claim }{"\u202F"}» n’entre pas dans le calcul — comparez l’intervalle à la marge dans le protocole.

# EN: No claim was answered; this design makes one claim, '{claim}', and the path takes it.
navigator--resolve--note--claim-taken = Aucune affirmation n’a été choisie{"\u202F"}; ce plan n’en permet qu’une, «{"\u202F"}{ $claim }{"\u202F"}», et le parcours la retient.

# EN: {title} does not take a margin: {claim} is tested only as a difference in this build. The catalogue's search lists the methods that do.
navigator--resolve--no-margin = { $title } n’accepte pas de marge{"\u202F"}: dans cette version, la méthode ne teste qu’une différence, et non «{"\u202F"}{ $claim }{"\u202F"}». La recherche du catalogue liste les méthodes qui acceptent une marge.

# EN: {title} cannot solve for {target}: {reason} The catalogue's search lists the methods that can.
navigator--resolve--target-unsupported = { $title } ne permet pas de calculer { $target }{"\u202F"}: { $reason } La recherche du catalogue liste les méthodes qui le permettent.

# EN: {title} does not take the `{id}` modifier, so the Navigator will not switch it on and will not size the design without it. {consequence}
navigator--resolve--modifier-not-admitted = { $title } n’accepte pas le modificateur `{ $id }`{"\u202F"}: le Navigateur ne l’active donc pas, et ne dimensionnera pas le plan sans lui. { $consequence }

# EN: {first} and {second} cannot both shape one design: {reason}. Choose the one the analysis will use.
navigator--resolve--modifier-conflict = { $first } et { $second } ne peuvent pas façonner ensemble un même plan{"\u202F"}: { $reason }. Choisissez celui que retiendra l’analyse.

# EN: {first} leads to {title}, which has nothing for {second}: no method in this build combines the two. Keep the one the trial has, and size the other question separately.
navigator--resolve--two-designs = { $first } conduit à { $title }, qui ne prévoit rien pour { $second }{"\u202F"}: aucune méthode de cette version ne combine les deux. Gardez celui qui correspond à l’essai, et dimensionnez l’autre question séparément.

# EN: There is no method in this build for {title} with {option}. {consequence}
navigator--resolve--no-method-with = Cette version n’offre aucune méthode pour { $title } avec { $option }. { $consequence }

# EN: The pilot's rules size the pilot whatever the main trial's design, so these answers are not applied to it: {answers}. They apply to the main trial, sized afterwards from the pilot's estimates.
navigator--resolve--note--heuristic-ignores = Les règles de l’étude pilote dimensionnent le pilote quel que soit le plan de l’essai principal{"\u202F"}; ces réponses ne lui sont donc pas appliquées{"\u202F"}: { $answers }. Elles valent pour l’essai principal, dimensionné ensuite à partir des estimations du pilote.

# EN: The test is one-sided at the significance level you set, and the smallest difference worth detecting is what the power is computed for.
navigator--resolve--note--one-sided = Le test est unilatéral au risque de première espèce que vous fixez, et la puissance est calculée pour la plus petite différence qui vaille d’être détectée.
