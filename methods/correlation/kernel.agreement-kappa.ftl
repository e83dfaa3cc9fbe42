## kernel.agreement-kappa: the kappa of two raters: the reading of its inputs and the agreement tables of its largest standard error.

# EN: at least two categories are needed
kernel--agreement-kappa--refusal--categories = il faut au moins deux catégories

# EN: at most {most} categories are supported: the agreement table's programme grows as the fourth power of their number
kernel--agreement-kappa--refusal--categories--too_many = au plus { $most } catégories sont admises{"\u202F"}: le programme linéaire de la table d’accord croît comme la puissance quatrième de leur nombre

# EN: every category frequency must be positive
kernel--agreement-kappa--refusal--category_frequencies = chaque fréquence de catégorie doit être strictement positive

# EN: a kappa of {k} is not attainable with these frequencies: it must lie below 1 and above −p_e/(1 − p_e) = {bound}, where the observed agreement would be zero
kernel--agreement-kappa--refusal--kappa = un kappa de { $k } est inaccessible avec ces fréquences{"\u202F"}: il doit être inférieur à 1 et supérieur à −p_e/(1 − p_e) = { $bound }, valeur pour laquelle la concordance observée serait nulle

# EN: a kappa of {k} is not attainable with these frequencies: with a category above one half the raters agree on at least {agreement} of the subjects, so kappa cannot fall below {lowest}
kernel--agreement-kappa--refusal--kappa--margins = un kappa de { $k } est inaccessible avec ces fréquences{"\u202F"}: une catégorie dépassant la moitié, les deux observateurs concordent sur au moins { $agreement } des sujets, si bien que le kappa ne peut descendre sous { $lowest }

# EN: at least two subjects are needed
kernel--agreement-kappa--refusal--participants = il faut au moins deux sujets

# EN: no agreement table has these category frequencies and a kappa of {k}
kernel--agreement-kappa--tau_max--no_table = aucune table d’accord n’a ces fréquences de catégories et un kappa de { $k }

# EN: the programme for the largest standard error of kappa came out unbounded, which a table of probabilities cannot be
kernel--agreement-kappa--tau_max--unbounded = le programme linéaire de la plus grande erreur type du kappa s’est révélé non borné, ce qu’une table de probabilités ne peut pas être

# EN: the programme for the largest standard error of kappa reached no optimum within {pivots} pivots
kernel--agreement-kappa--tau_max--pivot_limit = le programme linéaire de la plus grande erreur type du kappa n’a atteint aucun optimum en { $pivots } pivots
