## kernel.correlation-kendall: Kendall's tau-b sized by its Fisher-z interval or tested by it: its description and schema (the texts both rank coefficients share are under methods.correlation.rank).

# EN: Kendall's tau-b
kernel--correlation-kendall--title = Tau-b de Kendall

# EN: Sizes a study to estimate Kendall's tau-b to a confidence-interval half-width by Virevi and Wright's Fisher-z approximation (PASS 809), and, as an extrapolation of the same approximation, tests it against a reference value — PASS computes those powers by simulation only.
kernel--correlation-kendall--summary = Calcule la taille d’une étude visant à estimer le tau-b de Kendall avec une demi-largeur donnée d’intervalle de confiance, par l’approximation de Virevi et Wright sur le z de Fisher (PASS 809), et, par extrapolation de la même approximation, le teste contre une valeur de référence — PASS ne calcule ces puissances que par simulation.

# EN: Kendall | tau | tau-b | rank correlation | concordance | ordinal
kernel--correlation-kendall--synonyms = Kendall | tau | tau-b | corrélation des rangs | concordance | ordinal

# EN: Kendall's tau-b
kernel--correlation-kendall--note--name = tau-b de Kendall

# EN: Reference Kendall's tau-b (τ_b₀)
kernel--correlation-kendall--param--correlation_null--label = Tau-b de Kendall de référence (τ_b₀)

# EN: The coefficient under the null hypothesis: zero for the usual test of any association. It does not enter the interval.
kernel--correlation-kendall--param--correlation_null--help = Le coefficient sous l’hypothèse nulle{"\u202F"}: zéro pour le test habituel d’absence d’association. Il n’intervient pas dans l’intervalle.

# EN: Anticipated Kendall's tau-b (τ_b₁)
kernel--correlation-kendall--param--correlation--label = Tau-b de Kendall attendu (τ_b₁)

# EN: The population coefficient the study should detect, or, under the precision target, the value the interval is planned around — the interval is widest at zero.
kernel--correlation-kendall--param--correlation--help = Le coefficient dans la population que l’étude doit détecter ou, pour l’objectif de précision, la valeur autour de laquelle l’intervalle est prévu — l’intervalle est le plus large en zéro.

# EN: Difference from the reference
kernel--correlation-kendall--param--difference--label = Différence avec la référence

# EN: The anticipated coefficient minus the reference: the canonical effect.
kernel--correlation-kendall--param--difference--help = Le coefficient attendu moins la référence{"\u202F"}: l’effet canonique.

# EN: Sidedness of the equality test
kernel--correlation-kendall--param--tails--label = Latéralité du test d’égalité

# EN: The usual test of any association is two-sided; one-sided looks in the direction of the difference.
kernel--correlation-kendall--param--tails--help = Le test habituel d’absence d’association est bilatéral{"\u202F"}; le test unilatéral regarde dans le sens de la différence.

# EN: Two-sided
kernel--correlation-kendall--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-kendall--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-kendall--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-kendall--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-kendall--group--effect--label = Taille de l’effet

# EN: The coefficient to detect, or its distance from the reference.
kernel--correlation-kendall--group--effect--help = Le coefficient à détecter, ou son écart à la référence.

# EN: Anticipated coefficient
kernel--correlation-kendall--group--effect--variant--correlation--label = Coefficient attendu

# EN: The clinical quantity.
kernel--correlation-kendall--group--effect--variant--correlation--help = La grandeur clinique.

# EN: Difference from the reference
kernel--correlation-kendall--group--effect--variant--difference--label = Différence avec la référence

# EN: The canonical effect.
kernel--correlation-kendall--group--effect--variant--difference--help = L’effet canonique.

# EN: Pairs observed
kernel--correlation-kendall--axis--participants--label = Paires observées

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-kendall--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-kendall--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.
