## core.value: refusals of entered values.

# EN: a list of {n} elements is longer than the {max} elements a list may hold
core--value--refusal--vector-too-long = une liste de { $n } éléments dépasse le maximum de { $max } éléments autorisé
