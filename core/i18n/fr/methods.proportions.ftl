## methods.proportions: the shared choices and refusals of the normal-approximation tests, and the cells of a paired binary outcome.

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

# EN: the proportion of discordant pairs must lie strictly between 0 and 1, got {pi_d}
methods--proportions--cells--refusal--discordant = la proportion de paires discordantes doit être strictement comprise entre 0 et 1{"\u202F"}; valeur fournie{"\u202F"}: { $pi_d }

# EN: a difference of {d} between the discordant proportions is not possible when only {pi_d} of pairs are discordant; |p₀₁ − p₁₀| must be below p₀₁ + p₁₀
methods--proportions--cells--refusal--difference = une différence de { $d } entre les proportions discordantes est impossible quand seules { $pi_d } des paires sont discordantes{"\u202F"}; |p₀₁ − p₁₀| doit rester inférieur à p₀₁ + p₁₀

# EN: Proportion shifting negative → positive (p₀₁)
methods--proportions--cell_rows--p_shift_up = Proportion de paires passant de négatif à positif (p₀₁)

# EN: Proportion shifting positive → negative (p₁₀)
methods--proportions--cell_rows--p_shift_down = Proportion de paires passant de positif à négatif (p₁₀)

# EN: difference
methods--proportions--unsolvable--difference = la différence

# EN: ratio
methods--proportions--unsolvable--ratio = le rapport

# EN: the constrained maximum-likelihood fit has no solution at a null {scale} of {null_value}; choose another variance form, or check that the rates and the margin describe a design that can happen
methods--proportions--unsolvable--refusal = l’ajustement du maximum de vraisemblance contraint n’a pas de solution sous l’hypothèse nulle où { $scale } vaut { $null_value }{"\u202F"}; choisir une autre forme de variance, ou vérifier que les taux et la marge décrivent un plan réalisable
