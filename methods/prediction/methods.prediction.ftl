## methods.prediction: what the prediction-model methods share: the shrinkage and optimism criteria, the scaled size rows, the refusal of a size and of power.

# EN: Expected shrinkage factor at this size (Van Houwelingen & Le Cessie)
methods--prediction--shrinkage-and-optimism--derived--shrinkage_at_size = Facteur de rétrécissement attendu à cet effectif (Van Houwelingen et Le Cessie)

# EN: Participants for a shrinkage factor of {shrinkage}
methods--prediction--shrinkage-and-optimism--derived--n_shrinkage = Participants pour un facteur de rétrécissement de { $shrinkage }

# EN: Optimism in the apparent Nagelkerke R² at this size
methods--prediction--shrinkage-and-optimism--derived--optimism_at_size = Optimisme du R² de Nagelkerke apparent à cet effectif

# EN: Participants for an optimism in Nagelkerke's R² of {optimism}
methods--prediction--shrinkage-and-optimism--derived--n_optimism = Participants pour un optimisme du R² de Nagelkerke de { $optimism }

# EN: {label}, scaled by the index target {target}
methods--prediction--rows--derived--scaled = { $label }, à l’échelle de la cible d’indice { $target }

# EN: at least one participant is required
methods--prediction--size-of--refusal = au moins un participant est nécessaire

# EN: the number of participants must be a finite number
methods--prediction--size-of--refusal--finite = le nombre de participants doit être un nombre fini

# EN: a {what} has no null hypothesis to reject; size it to its criteria with the Precision target
methods--prediction--no-power--refusal = un { $what } n’a pas d’hypothèse nulle à rejeter{"\u202F"}; dimensionnez-le selon ses critères avec la cible de précision
