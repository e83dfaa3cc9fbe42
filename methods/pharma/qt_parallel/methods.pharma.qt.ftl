## methods.pharma.qt: what the parallel and crossover QT/QTc designs share: the refusals of the replicates and their correlation, the replicate rows and the effect clause.

# EN: at least one recording per subject and time point is needed
methods--pharma--qt--refusal--replicates = il faut au moins un enregistrement par sujet et par temps de mesure

# EN: the correlation between replicates is the subject's share of a recording's variance, σ_s²/(σ_s² + σ_e²), so it lies between 0 and 1
methods--pharma--qt--refusal--replicate_correlation = la corrélation entre répétitions est la part du sujet dans la variance d’un enregistrement, σ_s²/(σ_s² + σ_e²){"\u202F"}: elle est donc comprise entre 0 et 1

# EN: Size with K replicates as a fraction of the size with one, ρ + (1 − ρ)/K (Ruda's Table 20.1)
methods--pharma--qt--derived--replicate_factor = Effectif avec K répétitions rapporté à l’effectif avec une seule, ρ + (1 − ρ)/K (table 20.1 de Ruda)

# EN: SD of a subject's mean of K recordings, σ√(ρ + (1 − ρ)/K)
methods--pharma--qt--derived--sd_subject_mean = Écart-type de la moyenne des K enregistrements d’un sujet, σ√(ρ + (1 − ρ)/K)

# EN: a standardised difference δ = d/σ of {delta}
methods--pharma--qt--clause--effect--standardised = une différence standardisée δ = d/σ de { $delta }

# EN: a difference of {delta} in mean QT interval
methods--pharma--qt--clause--effect--difference = une différence de { $delta } de l’intervalle QT moyen
