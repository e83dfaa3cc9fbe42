## methods.correlation: what the correlation methods share about a correlation.

# EN: a correlation must lie strictly between −1 and 1; got {r}
methods--correlation--check_correlation--refusal = un coefficient de corrélation doit être strictement compris entre −1 et 1{"\u202F"}; valeur fournie{"\u202F"}: { $r }
