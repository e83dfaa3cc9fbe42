## core.axis: the help texts of the size-axis parameters of a form.

# EN: {label}.
core--axis--help--label = { $label }.

# EN:  Required when solving for power or detectable effect; produced by the solver when solving for sample size.
core--axis--help--solvable = {" "}À renseigner pour calculer la puissance ou l’effet détectable{"\u202F"}; fourni par le calcul lorsque la taille d’échantillon est recherchée.

# EN:  Leave empty to solve for it; fill it in to solve for the other size instead.
core--axis--help--either = {" "}Laissez ce champ vide pour le calculer{"\u202F"}; renseignez-le pour calculer plutôt l’autre taille.

# EN:  Fixed by the design; always entered.
core--axis--help--fixed = {" "}Fixé par le plan d’étude{"\u202F"}; toujours saisi.
