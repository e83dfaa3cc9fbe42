## core.result: a result that cannot be written as it stands.

# EN: the result would hold a number that is not finite ({place}); check the entered values for an impossible combination
core--result--not-finite = le résultat comporterait un nombre qui n’est pas fini ({ $place }){"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible

# EN: a count the result would state is beyond {max}, the largest whole number held exactly; check the entered sizes, counts and ratios
core--result--count-beyond = un effectif que le résultat indiquerait dépasse { $max }, le plus grand nombre entier représenté exactement{"\u202F"}; vérifiez les tailles, les nombres entiers et les rapports saisis
