## kernel.correlation-spearman: Spearman's rank correlation sized by its Fisher-z interval or tested by it: its description and schema (the texts both rank coefficients share are under methods.correlation.rank).

# EN: Spearman's rank correlation
kernel--correlation-spearman--title = Corrélation des rangs de Spearman

# EN: Sizes a study to estimate Spearman's rank correlation to a confidence-interval half-width by Virevi and Wright's Fisher-z approximation (PASS 808), and, as an extrapolation of the same approximation, tests it against a reference value — PASS computes those powers by simulation only.
kernel--correlation-spearman--summary = Calcule la taille d’une étude visant à estimer le coefficient de corrélation des rangs de Spearman avec une demi-largeur donnée d’intervalle de confiance, par l’approximation de Virevi et Wright sur le z de Fisher (PASS 808), et, par extrapolation de la même approximation, le teste contre une valeur de référence — PASS ne calcule ces puissances que par simulation.

# EN: Spearman | rank correlation | rho | monotone association | nonparametric correlation | ordinal
kernel--correlation-spearman--synonyms = Spearman | corrélation des rangs | rho | association monotone | corrélation non paramétrique | ordinal

# EN: Spearman's rank correlation
kernel--correlation-spearman--note--name = coefficient de corrélation des rangs de Spearman

# EN: Reference Spearman's rank correlation (ρ_s₀)
kernel--correlation-spearman--param--correlation_null--label = Corrélation des rangs de Spearman de référence (ρ_s₀)

# EN: The coefficient under the null hypothesis: zero for the usual test of any association. It does not enter the interval.
kernel--correlation-spearman--param--correlation_null--help = Le coefficient sous l’hypothèse nulle{"\u202F"}: zéro pour le test habituel d’absence d’association. Il n’intervient pas dans l’intervalle.

# EN: Anticipated Spearman's rank correlation (ρ_s₁)
kernel--correlation-spearman--param--correlation--label = Corrélation des rangs de Spearman attendue (ρ_s₁)

# EN: The population coefficient the study should detect, or, under the precision target, the value the interval is planned around — the interval is widest at zero.
kernel--correlation-spearman--param--correlation--help = Le coefficient dans la population que l’étude doit détecter ou, pour l’objectif de précision, la valeur autour de laquelle l’intervalle est prévu — l’intervalle est le plus large en zéro.

# EN: Difference from the reference
kernel--correlation-spearman--param--difference--label = Différence avec la référence

# EN: The anticipated coefficient minus the reference: the canonical effect.
kernel--correlation-spearman--param--difference--help = Le coefficient attendu moins la référence{"\u202F"}: l’effet canonique.

# EN: Sidedness of the equality test
kernel--correlation-spearman--param--tails--label = Latéralité du test d’égalité

# EN: The usual test of any association is two-sided; one-sided looks in the direction of the difference.
kernel--correlation-spearman--param--tails--help = Le test habituel d’absence d’association est bilatéral{"\u202F"}; le test unilatéral regarde dans le sens de la différence.

# EN: Two-sided
kernel--correlation-spearman--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-spearman--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-spearman--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-spearman--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-spearman--group--effect--label = Taille de l’effet

# EN: The coefficient to detect, or its distance from the reference.
kernel--correlation-spearman--group--effect--help = Le coefficient à détecter, ou son écart à la référence.

# EN: Anticipated coefficient
kernel--correlation-spearman--group--effect--variant--correlation--label = Coefficient attendu

# EN: The clinical quantity.
kernel--correlation-spearman--group--effect--variant--correlation--help = La grandeur clinique.

# EN: Difference from the reference
kernel--correlation-spearman--group--effect--variant--difference--label = Différence avec la référence

# EN: The canonical effect.
kernel--correlation-spearman--group--effect--variant--difference--help = L’effet canonique.

# EN: Pairs observed
kernel--correlation-spearman--axis--participants--label = Paires observées

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-spearman--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-spearman--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.
