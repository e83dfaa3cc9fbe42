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

# EN: the power of this route is a Monte Carlo estimate; only the sample size and the power can be solved for
core--curve--refusal--monte-carlo = la puissance de cette voie est une estimation de Monte-Carlo{"\u202F"}; seules la taille d’échantillon et la puissance peuvent être calculées

# EN: this design is found by a search, not by inverting a power along one axis; only the design and its power can be solved for
core--curve--refusal--design-search = ce plan est trouvé par une recherche, et non en inversant une puissance le long d’un axe{"\u202F"}; seuls le plan et sa puissance peuvent être calculés

# EN: no solvable size axis to draw the curve along
core--curve--no-axis = aucun axe de taille calculable le long duquel tracer la courbe

# EN: the method answers at fewer than two sizes between {lo} and {hi}
core--curve--refusal--fewer-than-two = la méthode ne répond qu’en moins de deux effectifs entre { $lo } et { $hi }
