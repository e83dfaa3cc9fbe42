## core.result: a result that cannot be written as it stands.

# EN: the result would hold a number that is not finite ({place}); check the entered values for an impossible combination
core--result--not-finite = le résultat comporterait un nombre qui n’est pas fini ({ $place }){"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible
