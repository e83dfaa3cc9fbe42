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

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
core--target--assurance--reason--switch-on = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens & Campbell 2005).

# EN: No source on disk states a prior on this design's effect, so the assurance modifier is not admitted here.
core--target--assurance--reason--not-admitted = Aucune source disponible ne formule de loi a priori sur l’effet de ce plan{"\u202F"}; le modificateur d’assurance n’est donc pas admis ici.
