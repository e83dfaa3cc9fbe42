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
core--target--assurance--reason--switch-on = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: No source on disk states a prior on this design's effect, so the assurance modifier is not admitted here.
core--target--assurance--reason--not-admitted = Aucune source disponible ne formule de loi a priori sur l’effet de ce plan{"\u202F"}; le modificateur d’assurance n’est donc pas admis ici.

## Targets a solving route cannot serve.

# EN: this design is found by a search over stage sizes and stopping rules under error-rate constraints, not by inverting a power along one axis; enter a design and solve for its power, or solve for the design
core--target--refusal--design-search = ce plan s’obtient par une recherche sur les effectifs des étapes et les règles d’arrêt sous contraintes de risques d’erreur, et non en inversant une puissance le long d’un axe{"\u202F"}; saisissez un plan et calculez sa puissance, ou recherchez le plan lui-même

# EN: the power of this route is a Monte Carlo estimate, and the detectable effect is found by root-finding on a smooth power; enter the effect and solve for the sample size or the power
core--target--refusal--monte-carlo--detectable-effect = la puissance de cette méthode est une estimation de Monte-Carlo, alors que l’effet détectable s’obtient par la recherche d’une racine sur une puissance régulière{"\u202F"}; saisissez l’effet et calculez la taille d’échantillon ou la puissance

# EN: a simulated route estimates a power, not an interval width; the precision target needs a closed-form interval
core--target--refusal--monte-carlo--precision = une méthode par simulation estime une puissance, et non la largeur d’un intervalle{"\u202F"}; la cible de précision exige un intervalle de forme explicite

# EN: the power of this route is a Monte Carlo estimate, and a calendar length is found by root-finding on a smooth power; enter the length and solve for the sample size or the power
core--target--refusal--monte-carlo--duration = la puissance de cette méthode est une estimation de Monte-Carlo, alors qu’une durée calendaire s’obtient par la recherche d’une racine sur une puissance régulière{"\u202F"}; saisissez la durée et calculez la taille d’échantillon ou la puissance

# EN: this design has no calendar axis to solve along; enter the periods it does have and read the size instead
core--target--refusal--no-calendar-axis = ce plan n’a pas d’axe calendaire sur lequel résoudre{"\u202F"}; saisissez les périodes qu’il comporte et lisez plutôt la taille d’échantillon
