## kernel.correlation-pearson-one: one Pearson correlation against a reference value: its description, schema, refusals, derived values and sentences.

# EN: One Pearson correlation against a reference value
kernel--correlation-pearson-one--title = Une corrélation de Pearson comparée à une valeur de référence

# EN: Tests whether a correlation differs from a reference — zero, or any other value — using the exact distribution of the sample correlation (PASS, Zar, Graybill) or Fisher's z approximation (Vuvez's tables), one- or two-sided; and sizes a study to estimate a correlation to a confidence-interval half-width by Fisher's z (Virevi and Wright).
kernel--correlation-pearson-one--summary = Teste si une corrélation diffère d’une valeur de référence — zéro ou toute autre valeur — par la loi exacte du coefficient de corrélation empirique (PASS, Zar, Graybill) ou par l’approximation z de Fisher (tables de Vuvez), en unilatéral ou en bilatéral{"\u202F"}; dimensionne aussi une étude pour estimer une corrélation avec une demi-largeur d’intervalle de confiance donnée, par le z de Fisher (Virevi et Wright).

# EN: correlation | Pearson | product-moment correlation | correlation coefficient | association | Fisher z | bivariate normal | confidence interval for a correlation
kernel--correlation-pearson-one--synonyms = corrélation | Pearson | corrélation produit-moment | coefficient de corrélation | association | z de Fisher | loi normale bivariée | intervalle de confiance d’une corrélation

# EN: Reference correlation (ρ₀)
kernel--correlation-pearson-one--param--correlation_null--label = Corrélation de référence (ρ₀)

# EN: The correlation under the null hypothesis: zero for the usual test of any association, or a published or minimally useful value to test against.
kernel--correlation-pearson-one--param--correlation_null--help = La corrélation sous l’hypothèse nulle{"\u202F"}: zéro pour le test habituel d’une association quelconque, ou une valeur publiée ou minimalement utile à laquelle se comparer.

# EN: Anticipated correlation (ρ₁)
kernel--correlation-pearson-one--param--correlation--label = Corrélation attendue (ρ₁)

# EN: The population correlation the study should detect, or, under the precision target, the correlation the interval is planned around.
kernel--correlation-pearson-one--param--correlation--help = La corrélation dans la population que l’étude doit détecter ou, pour l’objectif de précision, la corrélation autour de laquelle l’intervalle est planifié.

# EN: Vuvez's small, medium and large are 0.1, 0.3 and 0.5
kernel--correlation-pearson-one--param--correlation--typical = les corrélations faible, moyenne et forte de Vuvez valent 0,1, 0,3 et 0,5

# EN: Difference from the reference (ρ₁ − ρ₀)
kernel--correlation-pearson-one--param--difference--label = Écart à la référence (ρ₁ − ρ₀)

# EN: The anticipated correlation minus the reference: the canonical effect, which the detectable-effect target solves.
kernel--correlation-pearson-one--param--difference--help = La corrélation attendue moins la référence{"\u202F"}: l’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Method
kernel--correlation-pearson-one--param--method--label = Méthode

# EN: The exact distribution of the sample correlation (PASS, Guenther 1977; the textbook powers of Zar and Graybill) or Fisher's z approximation, on which Vuvez's tables rest. They agree to a participant or two from about thirty pairs and part below it.
kernel--correlation-pearson-one--param--method--help = La loi exacte du coefficient de corrélation empirique (PASS, Guenther 1977{"\u202F"}; les puissances des manuels de Zar et de Graybill) ou l’approximation z de Fisher, sur laquelle reposent les tables de Vuvez. Les deux concordent à un ou deux participants près à partir d’une trentaine de paires et divergent en deçà.

# EN: Exact distribution of r
kernel--correlation-pearson-one--param--method--option--exact--label = Loi exacte de r

# EN: The critical correlation from the sample correlation's own distribution under the reference; PASS's method.
kernel--correlation-pearson-one--param--method--option--exact--help = La corrélation critique tirée de la loi propre du coefficient empirique sous la référence{"\u202F"}; la méthode de PASS.

# EN: Fisher's z approximation
kernel--correlation-pearson-one--param--method--option--fisher_z--label = Approximation z de Fisher

# EN: z(r) normal with variance 1/(n − 3); Vuvez's Table 3.4.1.
kernel--correlation-pearson-one--param--method--option--fisher_z--help = z(r) suit une loi normale de variance 1/(n − 3){"\u202F"}; table 3.4.1 de Vuvez.

# EN: Sidedness of the equality test
kernel--correlation-pearson-one--param--tails--label = Latéralité du test d’égalité

# EN: The usual test of any association is two-sided; a test that the correlation exceeds the reference is one-sided, in the direction of ρ₁ − ρ₀.
kernel--correlation-pearson-one--param--tails--help = Le test habituel d’une association quelconque est bilatéral{"\u202F"}; un test de ce que la corrélation dépasse la référence est unilatéral, dans le sens de ρ₁ − ρ₀.

# EN: Two-sided
kernel--correlation-pearson-one--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--correlation-pearson-one--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--correlation-pearson-one--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--correlation-pearson-one--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--correlation-pearson-one--group--effect--label = Taille de l’effet

# EN: The correlation to detect, or its distance from the reference.
kernel--correlation-pearson-one--group--effect--help = La corrélation à détecter, ou son écart à la référence.

# EN: Anticipated correlation
kernel--correlation-pearson-one--group--effect--variant--correlation--label = Corrélation attendue

# EN: The clinical quantity: the correlation itself.
kernel--correlation-pearson-one--group--effect--variant--correlation--help = La grandeur clinique{"\u202F"}: la corrélation elle-même.

# EN: Difference from the reference
kernel--correlation-pearson-one--group--effect--variant--difference--label = Écart à la référence

# EN: ρ₁ − ρ₀, the canonical effect.
kernel--correlation-pearson-one--group--effect--variant--difference--help = ρ₁ − ρ₀, l’effet canonique.

# EN: Pairs observed
kernel--correlation-pearson-one--axis--participants--label = Paires observées

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--correlation-pearson-one--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--correlation-pearson-one--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the reference correlation {rho0} plus the difference is {rho1}, which is not a correlation
kernel--correlation-pearson-one--refusal--difference = la corrélation de référence { $rho0 } augmentée de l’écart donne { $rho1 }, qui n’est pas un coefficient de corrélation

# EN: at least four pairs are needed: the exact distribution wants two degrees of freedom and Fisher's z wants n − 3 positive
kernel--correlation-pearson-one--refusal--participants = il faut au moins quatre paires{"\u202F"}: la loi exacte demande deux degrés de liberté et le z de Fisher demande que n − 3 soit positif

# EN: `{other}` is not one of the methods
kernel--correlation-pearson-one--refusal--method = `{ $other }` ne fait pas partie des méthodes proposées

# EN: Fisher's z of the anticipated correlation
kernel--correlation-pearson-one--derived--fisher_z_alternative = z de Fisher de la corrélation attendue

# EN: Sample correlation beyond which the reference is rejected (upper critical value, exact)
kernel--correlation-pearson-one--derived--critical_correlation = Corrélation empirique au-delà de laquelle la référence est rejetée (valeur critique supérieure, loi exacte)

# EN: Half the width of the {level}% Fisher-z confidence interval at this size
kernel--correlation-pearson-one--derived--half_width_at_size = Demi-largeur de l’intervalle de confiance à { $level }{"\u202F"}% par le z de Fisher à cet effectif

# EN:  ({r} recruited after dropout inflation)
kernel--correlation-pearson-one--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--correlation-pearson-one--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--correlation-pearson-one--clause--sided--one_sided = unilatéral

# EN: by Fisher's z approximation
kernel--correlation-pearson-one--clause--method--fisher_z = par l’approximation z de Fisher

# EN: by the exact distribution of the sample correlation
kernel--correlation-pearson-one--clause--method--exact = par la loi exacte du coefficient de corrélation empirique

# EN: A single-group study requires {n} pair{n||s}{recruited} to estimate a correlation of about {correlation} to within ±{half_width} — half the width of the two-sided {level}% confidence interval by Fisher's z transformation (Virevi and Wright 2000).
kernel--correlation-pearson-one--sentence--precision = Une étude à un seul groupe requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour estimer une corrélation d’environ { $correlation } à ±{ $half_width } près — la demi-largeur de l’intervalle de confiance bilatéral à { $level }{"\u202F"}% par la transformation z de Fisher (Virevi et Wright 2000).

# EN: A single-group study requires {n} pair{n||s}{recruited} to detect a correlation of {correlation} against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}, {method}.
kernel--correlation-pearson-one--sentence--power = Une étude à un seul groupe requiert { $n } { $n ->
        [one] paire
       *[other] paires
    }{ $recruited } pour détecter une corrélation de { $correlation } face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, { $method }.
