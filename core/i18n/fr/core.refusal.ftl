## core.refusal: targets and choices a method refuses by default.

# EN: no prior is on the form; switch on the assurance modifier to size to an expected power over a prior
core--refusal--assurance--no-prior = aucune loi a priori n’est saisie dans le formulaire{"\u202F"}; activez le modificateur d’assurance pour dimensionner sur une puissance espérée sous une loi a priori

# EN: this method does not size to a confidence-interval width
core--refusal--precision--not-offered = cette méthode ne dimensionne pas selon la largeur d’un intervalle de confiance

# EN: `{other}` is not one of the directions
core--refusal--direction = `{ $other }` ne désigne aucun des sens admis pour l’effet

# EN: a significance level of {alpha} is not one whose critical values are computed: it must lie inside (0, 1) and above 2⁻⁵³ (about 1.1 × 10⁻¹⁶), the smallest level at which they are checked against high-precision values
core--refusal--alpha-unusable = un risque de première espèce de { $alpha } n’est pas de ceux pour lesquels les valeurs critiques sont calculées{"\u202F"}: il doit être strictement compris entre 0 et 1 et supérieur à 2⁻⁵³ (environ 1,1 × 10⁻¹⁶), le plus petit risque pour lequel elles sont vérifiées contre des valeurs de haute précision

# EN: a significance level of {alpha} is below {smallest}, the smallest at which this method's critical value is computed closely enough to give the power to within 10⁻⁶
core--refusal--alpha-below-reach = un risque de première espèce de { $alpha } est inférieur à { $smallest }, le plus petit pour lequel la valeur critique de cette méthode est calculée d’assez près pour donner la puissance à 10⁻⁶ près
