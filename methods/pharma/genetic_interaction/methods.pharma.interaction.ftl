## methods.pharma.interaction: what the gene-environment and gene-gene interaction methods share: the refusals of the design, the mode of inheritance and the model, and the warning of the log-linear designs.

# EN: `{other}` is not one of this method's designs
methods--pharma--interaction--refusal--design = `{ $other }` n’est pas l’un des plans d’étude de cette méthode

# EN: `{other}` is not one of the modes of inheritance
methods--pharma--interaction--refusal--inheritance = `{ $other }` n’est pas l’un des modes de transmission

# EN: no sampling unit of this design has a positive probability at these frequencies
methods--pharma--interaction--refusal--no-units = aucune unité d’échantillonnage de ce plan n’a une probabilité positive à ces fréquences

# EN: no baseline risk of the logistic model gives a disease prevalence of {prevalence} with these odds ratios and frequencies (the nearest reached is {reached})
methods--pharma--interaction--refusal--prevalence-out-of-reach = aucun risque de base du modèle logistique ne donne une prévalence de la maladie de { $prevalence } avec ces odds ratios et ces fréquences (la plus proche atteinte est { $reached })

# EN: the expected log-likelihood is flat in a direction the design cannot separate; the factors' frequencies leave the interaction without information
methods--pharma--interaction--refusal--singular = la log-vraisemblance attendue est plate dans une direction que le plan ne peut séparer{"\u202F"}; les fréquences des facteurs laissent l’interaction sans information

# EN: the maximum of the expected log-likelihood cannot be found at these values: the odds ratios or frequencies are too extreme for the statistic to be computed
methods--pharma--interaction--refusal--not-converged = le maximum de la log-vraisemblance attendue est introuvable à ces valeurs{"\u202F"}: les odds ratios ou les fréquences sont trop extrêmes pour que la statistique puisse être calculée

# EN: Under the log-linear model of this design the relative risks entered would give the highest-risk group a probability of disease of {risk} at a prevalence of {prevalence}, which no population can have. The size does not depend on the prevalence, so it is computed (as Gauderman computes such cells), but the relative risks and the prevalence cannot all be right.
methods--pharma--interaction--warning--loglinear_risk_above_one = Sous le modèle log-linéaire de ce plan, les risques relatifs saisis donneraient au groupe le plus à risque une probabilité de maladie de { $risk } à une prévalence de { $prevalence }, ce qu’aucune population ne peut présenter. L’effectif ne dépend pas de la prévalence{"\u202F"}; il est donc calculé (comme Gauderman calcule de telles cellules), mais les risques relatifs et la prévalence ne peuvent être justes tous à la fois.
