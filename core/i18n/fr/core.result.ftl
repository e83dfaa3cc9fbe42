## core.result: a result that cannot be written as it stands.

# EN: the result would hold a number that is not finite ({place}); check the entered values for an impossible combination
core--result--not-finite = le résultat comporterait un nombre qui n’est pas fini ({ $place }){"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: a count the result would state is beyond {max}, the largest whole number held exactly; check the entered sizes, counts and ratios
core--result--count-beyond = un effectif que le résultat indiquerait dépasse { $max }, le plus grand nombre entier représenté exactement{"\u202F"}; vérifiez les tailles, les nombres entiers et les rapports saisis

# EN: the value {value} is too extreme for this computation: it leads to a number that is not finite
core--result--too-extreme = la valeur { $value } est trop extrême pour ce calcul{"\u202F"}: elle conduit à un nombre qui n’est pas fini

# EN: the value {value} is too extreme for this computation: “{quantity}” would not be a finite number
core--result--too-extreme-row = la valeur { $value } est trop extrême pour ce calcul{"\u202F"}: «{"\u202F"}{ $quantity }{"\u202F"}» ne serait pas un nombre fini

# EN: the value {value} is too extreme for this computation: {reason}
core--result--too-extreme-for = la valeur { $value } est trop extrême pour ce calcul{"\u202F"}: { $reason }

# EN: the values entered lead to a number that is not finite; check them for an impossible combination
core--result--leads-to-not-finite = les valeurs saisies conduisent à un nombre qui n’est pas fini{"\u202F"}; vérifiez qu’elles ne forment pas une combinaison impossible

# EN: “{quantity}” would not be a finite number with the values entered; check them for an impossible combination
core--result--row-not-finite = «{"\u202F"}{ $quantity }{"\u202F"}» ne serait pas un nombre fini avec les valeurs saisies{"\u202F"}; vérifiez qu’elles ne forment pas une combinaison impossible

# EN: the values entered lead to a quantity outside the range that the method's distributions take; check them for an impossible combination
core--result--outside-domain = les valeurs saisies conduisent à une quantité hors du domaine des lois de probabilité de la méthode{"\u202F"}; vérifiez qu’elles ne forment pas une combinaison impossible

# EN: the value {value} is too extreme for this computation: it leads to a quantity outside the range that the method's distributions take
core--result--too-extreme-domain = la valeur { $value } est trop extrême pour ce calcul{"\u202F"}: elle conduit à une quantité hors du domaine des lois de probabilité de la méthode

# EN: the value {value}, with `{other}` at {other_value}, is too extreme for this computation: together they lead to a quantity outside the range that the method's distributions take
core--result--too-extreme-domain--with = la valeur { $value }, avec `{ $other }` à { $other_value }, est trop extrême pour ce calcul{"\u202F"}: ensemble, elles conduisent à une quantité hors du domaine des lois de probabilité de la méthode
