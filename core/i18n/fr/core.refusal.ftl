## core.refusal: targets and choices a method refuses by default.

# EN: no prior is on the form; switch on the assurance modifier to size to an expected power over a prior
core--refusal--assurance--no-prior = aucune loi a priori n’est saisie dans le formulaire{"\u202F"}; activez le modificateur d’assurance pour dimensionner sur une puissance espérée sous une loi a priori

# EN: this method does not size to a confidence-interval width
core--refusal--precision--not-offered = cette méthode ne dimensionne pas selon la largeur d’un intervalle de confiance

# EN: `{other}` is not one of the directions
core--refusal--direction = `{ $other }` ne désigne aucun des sens admis pour l’effet

# EN: a significance level of {alpha} leaves no critical value that can be computed: it must lie inside (0, 1), far enough from 0 that 1 − alpha/2 is not rounded to 1
core--refusal--alpha-unusable = un risque de première espèce de { $alpha } ne permet de calculer aucune valeur critique{"\u202F"}: il doit être strictement compris entre 0 et 1, et assez éloigné de 0 pour que 1 − alpha/2 ne soit pas arrondi à 1

# EN: a significance level of {alpha} is below {smallest}, the smallest at which this method's critical value is computed closely enough to give the power to within 10⁻⁶
core--refusal--alpha-below-reach = un risque de première espèce de { $alpha } est inférieur à { $smallest }, le plus petit pour lequel la valeur critique de cette méthode est calculée d’assez près pour donner la puissance à 10⁻⁶ près
