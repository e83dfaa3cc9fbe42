## core.refusal: targets and choices a method refuses by default.

# EN: no prior is on the form; switch on the assurance modifier to size to an expected power over a prior
core--refusal--assurance--no-prior = aucune loi a priori n’est saisie dans le formulaire{"\u202F"}; activez le modificateur d’assurance pour dimensionner sur une puissance espérée sous une loi a priori

# EN: this kernel does not size to a confidence-interval width
core--refusal--precision--not-offered = cette méthode ne dimensionne pas selon la largeur d’un intervalle de confiance

# EN: `{other}` is not one of the directions
core--refusal--direction = `{ $other }` ne désigne aucun des sens admis pour l’effet
