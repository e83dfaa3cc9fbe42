## targets: what a calculation solves for.

# en: 0c133eb6 reviewed: no
# EN: Assurance
targets--assurance = Assurance

# en: f848b4df reviewed: no
# EN: Detectable effect
targets--detectable_effect = Effet détectable

# en: d4c7492d reviewed: no
# EN: Duration
targets--duration = Durée

# en: c749a5e6 reviewed: no
# EN: Power
targets--power = Puissance

# en: 468ecfb7 reviewed: no
# EN: Precision
targets--precision = Précision

# en: c1a2dd3c reviewed: no
# EN: Sample size
targets--sample_size = Taille d’échantillon
