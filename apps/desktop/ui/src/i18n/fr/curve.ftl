## curve: the power curve under the result.

# en: 8a01c257 reviewed: no
# EN: {axis}, logarithmic scale
curve--axis--log = { $axis }, échelle logarithmique

# en: f897b68d reviewed: no
# EN: Remove the band
curve--band--remove = Retirer la bande

# en: 85f8624e reviewed: no
# EN: {quantity} against {axis}; the design sits at {size} for {quantity_lower} {value}
curve--description = { $quantity } en fonction de { $axis }{"\u202F"}; le plan retenu se situe à { $size } pour une { $quantity_lower } de { $value }

# en: 5bac8ad6 reviewed: no
# EN: {quantity} by {axis}
curve--heading = { $quantity } selon { $axis }

# en: 59ed1410 reviewed: no
# EN: Hover or use ← → to read
curve--hint = Survolez ou utilisez ← → pour lire la courbe

# en: cf856bc0 reviewed: no
# EN: hover or use ← → to read the curve
curve--hint--read = survolez ou utilisez ← → pour lire la courbe

# en: 9f89c826 reviewed: no
# EN: The answer
curve--legend--answer = La réponse

# en: 6b2f75dd reviewed: no
# EN: Band: {range}
curve--legend--band = Bande{"\u202F"}: { $range }

# en: 6d5cb661 reviewed: no
# EN: This design
curve--legend--design = Ce plan

# en: f65e251f reviewed: no
# EN: Drag along the curve to read another size
curve--point--drag = Faites glisser le long de la courbe pour lire une autre taille

# en: 177d94d2 reviewed: no
# EN: Simulated: {replications} replications per point (seed {seed}); the marked design is the result above.
curve--simulation = Simulée{"\u202F"}: { $replications } réplications par point (graine { $seed }){"\u202F"}; le plan marqué est le résultat ci-dessus.

# en: b7fba58c reviewed: no
# EN: Solve for the power at {size} {axis}
curve--solve-at = Calculer la puissance pour { $size } { $axis }

# en: 5e28ea8a reviewed: no
# EN: Back to the answer
curve--solve-at--back = Revenir à la réponse

# en: b7859cf5 reviewed: no
# EN: Drag to change the target power
curve--target--drag = Faites glisser pour changer la puissance visée

# en: fdfb242f reviewed: no
# EN: — drag it to change the target
curve--target--drag-hint = — faites-la glisser pour changer l’objectif

# en: 11d73f0d reviewed: no
# EN: Dashed line marks {percent}% power
curve--target--power = La ligne pointillée marque une puissance de { $percent }{"\u202F"}%

# en: 0abcb019 reviewed: no
# EN: Dashed line marks {percent}% assurance
curve--target--assurance = La ligne pointillée marque une assurance de { $percent }{"\u202F"}%

# en: 871eaed2 reviewed: no
# EN: Dashed line marks the requested {value}
curve--target--requested = La ligne pointillée marque la valeur demandée, { $value }

# en: 2bf970e8 reviewed: no
# EN: The curve was cancelled before it was drawn; the answer above stands.
curve--cancelled = La courbe a été annulée avant d’être tracée{"\u202F"}; la réponse ci-dessus reste valable.

# en: 7cdaf643 reviewed: no
# EN: Draw the curve
curve--draw = Tracer la courbe

# en: f4def229 reviewed: no
# EN: No curve is drawn: {reason}
curve--refused = Aucune courbe n’est tracée{"\u202F"}: { $reason }

# en: 23fb3dde reviewed: no
# EN: Dashed line marks {percent}% for {quantity}
curve--target--named = La ligne pointillée marque { $percent }{"\u202F"}% pour { $quantity }
