## methods.proportions: the shared choices and refusals of the normal-approximation tests.

# EN: `{other}` is not one of the sidedness options
methods--proportions--one_sided--refusal = `{ $other }` ne fait pas partie des options de latéralité du test

# EN: `{other}` is not one of the variance forms
methods--proportions--variance_of--refusal = `{ $other }` ne fait pas partie des formes de variance proposées

# EN: `{other}` is not one of the continuity-correction options
methods--proportions--corrected--refusal = `{ $other }` ne fait pas partie des options de correction de continuité

# EN: a proportion must lie strictly between 0 and 1, got {p}
methods--proportions--check_proportion--refusal = une proportion doit être strictement comprise entre 0 et 1{"\u202F"}; valeur fournie{"\u202F"}: { $p }

# EN: two-sided
methods--proportions--sidedness--two_sided = bilatéral

# EN: one-sided
methods--proportions--sidedness--one_sided = unilatéral
