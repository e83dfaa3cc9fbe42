## core.curve: the quantities of design curves and the titles of their value axes.

# EN: Power
core--curve--quantity--power = Puissance

# EN: Interval half-width
core--curve--quantity--half-width = Demi-largeur de l’intervalle

# EN: Assurance (expected power over the prior)
core--curve--quantity--assurance = Assurance (puissance espérée sous la loi a priori)

# EN: Power
core--curve--axis--power = Puissance

# EN: Half-width
core--curve--axis--half-width = Demi-largeur

# EN: Assurance
core--curve--axis--assurance = Assurance
