## core.target: what a calculation solves for.

# EN: Sample size
core--target--sample_size = Taille d’échantillon

# EN: Power
core--target--power = Puissance

# EN: Detectable effect
core--target--detectable_effect = Effet détectable

# EN: Precision
core--target--precision = Précision

# EN: Assurance
core--target--assurance = Assurance

# EN: Duration
core--target--duration = Durée
