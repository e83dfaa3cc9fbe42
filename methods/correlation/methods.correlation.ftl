## methods.correlation: what the correlation methods share about a correlation.

# EN: a correlation must lie strictly between −1 and 1; got {r}
methods--correlation--check_correlation--refusal = un coefficient de corrélation doit être strictement compris entre −1 et 1{"\u202F"}; valeur fournie{"\u202F"}: { $r }

# EN: a coefficient alpha must lie below 1 (and above −1); got {a}
methods--correlation--check_alpha--refusal = un coefficient alpha doit être inférieur à 1 (et supérieur à −1){"\u202F"}; valeur fournie{"\u202F"}: { $a }

# EN: `{other}` is not one of Steiger's tests
methods--correlation--pooled_of--refusal = `{ $other }` n’est pas l’un des tests de Steiger
