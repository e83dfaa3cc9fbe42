## scenario-curves: the scenarios’ curves on one scale.

# en: ceda9894 reviewed: no
# EN: {quantity} against {axis} for {count} scenarios: {designs}
scenario-curves--chart = { $quantity } en fonction de { $axis } pour { $count } scénarios{"\u202F"}: { $designs }

# en: caa24d01 reviewed: no
# EN: {name} at {size}, {value}
scenario-curves--chart--design = { $name } à { $size }, { $value }

# en: be9edbe0 reviewed: no
# EN: {name}: {size} · power {value}
scenario-curves--legend--power = { $name }{"\u202F"}: { $size } · puissance { $value }

# en: a09ecd4c reviewed: no
# EN: simulated: each point of the curve at {replications} replications (seed {seed}); the number is the result's
scenario-curves--legend--simulated = simulée{"\u202F"}: chaque point de la courbe à { $replications } réplications (graine { $seed }){"\u202F"}; le nombre est celui du résultat

# en: 1687d845 reviewed: no
# EN: {axis} {size}: {values}
scenario-curves--reading = { $axis } { $size }{"\u202F"}: { $values }

# en: 7d5eb211 reviewed: no
# EN: Focus the chart and use the arrow keys to read every curve at one size.
scenario-curves--reading--hint = Placez le focus sur le graphique et utilisez les flèches pour lire toutes les courbes à une même taille.

# en: 9b01a32a reviewed: no
# EN: {name}: {size} · {quantity} {value}
scenario-curves--legend--named = { $name }{"\u202F"}: { $size } · { $quantity } { $value }
