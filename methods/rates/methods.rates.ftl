## methods.rates: the refusals the rate methods share: the allocation ratio, positive inputs and rates, and the conversions of a rate-ratio effect.

# EN: the allocation ratio must be positive
methods--rates--allocation--refusal = le rapport d’allocation doit être strictement positif

# EN: {what} must be a positive number, got {x}
methods--rates--check_positive--refusal = { $what } doit être un nombre strictement positif{"\u202F"}; valeur fournie{"\u202F"}: { $x }

# EN: a rate must be a positive number, got {x}
methods--rates--check_rate--refusal = un taux doit être un nombre strictement positif{"\u202F"}; valeur fournie{"\u202F"}: { $x }

# EN: a rate ratio must be positive
methods--rates--ratio_to_canonical--refusal--rate_ratio = un rapport de taux doit être strictement positif

# EN: both rates must be positive
methods--rates--ratio_to_canonical--refusal--rates = les deux taux doivent être strictement positifs
