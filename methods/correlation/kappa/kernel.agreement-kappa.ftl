## kernel.agreement-kappa: the kappa of two raters, tested against a reference or estimated to a half-width: its description, schema, the reading of its inputs, the agreement tables of its largest standard error, derived values and sentences.

# EN: at least two categories are needed
kernel--agreement-kappa--refusal--categories = il faut au moins deux catégories

# EN: at most {most} {most|category|categories} are supported: the agreement table's programme grows as the fourth power of their number
kernel--agreement-kappa--refusal--categories--too_many = au plus { $most } { $most ->
        [one] catégorie
       *[other] catégories
    } sont admises{"\u202F"}: le programme linéaire de la table d’accord croît comme la puissance quatrième de leur nombre

# EN: every category frequency must be positive
kernel--agreement-kappa--refusal--category_frequencies = chaque fréquence de catégorie doit être strictement positive

# EN: a kappa of {k} is not attainable with these frequencies: it must lie below 1 and above −p_e/(1 − p_e) = {bound}, where the observed agreement would be zero
kernel--agreement-kappa--refusal--kappa = un kappa de { $k } est inaccessible avec ces fréquences{"\u202F"}: il doit être inférieur à 1 et supérieur à −p_e/(1 − p_e) = { $bound }, valeur pour laquelle la concordance observée serait nulle

# EN: a kappa of {k} is not attainable with these frequencies: with a category above one half the raters agree on at least {agreement} of the subjects, so kappa cannot fall below {lowest}
kernel--agreement-kappa--refusal--kappa--margins = un kappa de { $k } est inaccessible avec ces fréquences{"\u202F"}: une catégorie dépassant la moitié, les deux observateurs concordent sur au moins { $agreement } des sujets, si bien que le kappa ne peut descendre sous { $lowest }

# EN: at least two subjects are needed
kernel--agreement-kappa--refusal--participants = il faut au moins deux sujets

# EN: no agreement table has these category frequencies and a kappa of {k}
kernel--agreement-kappa--tau_max--no_table = aucune table d’accord n’a ces fréquences de catégories et un kappa de { $k }

# EN: the programme for the largest standard error of kappa came out unbounded, which a table of probabilities cannot be
kernel--agreement-kappa--tau_max--unbounded = le programme linéaire de la plus grande erreur type du kappa s’est révélé non borné, ce qu’une table de probabilités ne peut pas être

# EN: the programme for the largest standard error of kappa reached no optimum within {pivots} pivot{pivots||s}
kernel--agreement-kappa--tau_max--pivot_limit = le programme linéaire de la plus grande erreur type du kappa n’a atteint aucun optimum en { $pivots } { $pivots ->
        [one] pivot
       *[other] pivots
    }

# EN: Vuvez's kappa (two raters)
kernel--agreement-kappa--title = Kappa de Vuvez (deux observateurs)

# EN: Sizes an inter-rater agreement study of two raters on k categories to test kappa against a reference value by Flack et al.'s Z-test at the largest standard error the category frequencies allow (PASS 811), or to estimate kappa to a confidence-interval half-width by Vuvez's large-sample interval (PASS 819).
kernel--agreement-kappa--summary = Dimensionne une étude de concordance entre deux observateurs sur k catégories pour tester le kappa face à une valeur de référence par le test Z de Flack et al. à la plus grande erreur type que permettent les fréquences des catégories (PASS 811), ou pour estimer le kappa avec une demi-largeur d’intervalle de confiance donnée par l’intervalle asymptotique de Vuvez (PASS 819).

# EN: kappa | Vuvez's kappa | inter-rater agreement | two raters | categorical agreement | Flack | reliability | diagnostic agreement
kernel--agreement-kappa--synonyms = kappa | kappa de Vuvez | concordance inter-observateurs | deux observateurs | concordance catégorielle | Flack | fiabilité | concordance diagnostique

# EN: Reference kappa (κ₀)
kernel--agreement-kappa--param--kappa_null--label = Kappa de référence (κ₀)

# EN: The agreement under the null hypothesis — Landis and Koch call 0.4 to 0.6 moderate and 0.6 to 0.8 substantial. It does not enter the interval.
kernel--agreement-kappa--param--kappa_null--help = La concordance sous l’hypothèse nulle — Landis et Koch qualifient 0,4 à 0,6 de modérée et 0,6 à 0,8 de substantielle. Elle n’intervient pas dans l’intervalle.

# EN: Anticipated kappa (κ₁)
kernel--agreement-kappa--param--kappa--label = Kappa attendu (κ₁)

# EN: The agreement the raters are expected to reach, or, under the precision target, the value the interval is planned around.
kernel--agreement-kappa--param--kappa--help = La concordance que les observateurs devraient atteindre ou, pour l’objectif de précision, la valeur autour de laquelle l’intervalle est planifié.

# EN: Difference from the reference (κ₁ − κ₀)
kernel--agreement-kappa--param--difference--label = Écart à la référence (κ₁ − κ₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--agreement-kappa--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Rating categories (k)
kernel--agreement-kappa--param--categories--label = Catégories de classement (k)

# EN: How many categories each rater assigns subjects to.
kernel--agreement-kappa--param--categories--help = Le nombre de catégories entre lesquelles chaque observateur répartit les sujets.

# EN: Category frequencies
kernel--agreement-kappa--param--category_frequencies--label = Fréquences des catégories

# EN: The proportion of subjects each rater is expected to place in each category, the same for both raters (Flack et al.'s assumption). They are normalised to sum to one. Unequal frequencies make agreement by chance likelier and the test harder.
kernel--agreement-kappa--param--category_frequencies--help = La proportion de sujets que chaque observateur devrait placer dans chaque catégorie, la même pour les deux observateurs (l’hypothèse de Flack et al.). Elles sont normalisées pour que leur somme vaille un. Des fréquences inégales rendent la concordance due au hasard plus probable et le test plus difficile.

# EN: Category {i}
kernel--agreement-kappa--param--category_frequencies--element = Catégorie {"{"}i{"}"}

# EN: Sidedness of the equality test
kernel--agreement-kappa--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided in PASS's example; one-sided — agreement at least the reference — looks in the direction of κ₁ − κ₀, which is how Flack et al. tabulate it.
kernel--agreement-kappa--param--tails--help = Bilatéral dans l’exemple de PASS{"\u202F"}; l’unilatéral — une concordance au moins égale à la référence — regarde dans le sens de κ₁ − κ₀, comme le tabulent Flack et al.

# EN: Two-sided
kernel--agreement-kappa--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--agreement-kappa--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--agreement-kappa--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--agreement-kappa--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--agreement-kappa--group--effect--label = Taille de l’effet

# EN: The kappa to detect, or its distance from the reference.
kernel--agreement-kappa--group--effect--help = Le kappa à détecter, ou son écart à la référence.

# EN: Anticipated kappa
kernel--agreement-kappa--group--effect--variant--kappa--label = Kappa attendu

# EN: The clinical quantity.
kernel--agreement-kappa--group--effect--variant--kappa--help = La grandeur clinique.

# EN: Difference from the reference
kernel--agreement-kappa--group--effect--variant--difference--label = Écart à la référence

# EN: κ₁ − κ₀, the canonical effect.
kernel--agreement-kappa--group--effect--variant--difference--help = κ₁ − κ₀, l’effet canonique.

# EN: Subjects rated by both raters
kernel--agreement-kappa--axis--participants--label = Sujets classés par les deux observateurs

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--agreement-kappa--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--agreement-kappa--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Proportion of agreement expected by chance, Σ p_i² (the same for both raters)
kernel--agreement-kappa--derived--expected_agreement = Proportion de concordance attendue par hasard, Σ p_i² (la même pour les deux observateurs)

# EN: Proportion of agreement the anticipated kappa implies, κ₁(1 − p_e) + p_e
kernel--agreement-kappa--derived--observed_agreement = Proportion de concordance qu’implique le kappa attendu, κ₁(1 − p_e) + p_e

# EN: Largest √N × standard error of κ̂ under the reference kappa (Flack et al.)
kernel--agreement-kappa--derived--tau_max_null = Plus grande valeur de √N × erreur type de κ̂ sous le kappa de référence (Flack et al.)

# EN: Largest √N × standard error of κ̂ under the anticipated kappa
kernel--agreement-kappa--derived--tau_max_alternative = Plus grande valeur de √N × erreur type de κ̂ sous le kappa attendu

# EN: Vuvez's √N × standard deviation of κ̂ at the anticipated kappa, √(p_o(1−p_o))/(1−p_e)
kernel--agreement-kappa--derived--vuvez_sd = √N × écart type de κ̂ selon Vuvez au kappa attendu, √(p_o(1−p_o))/(1−p_e)

# EN:  ({r} recruited after dropout inflation)
kernel--agreement-kappa--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--agreement-kappa--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--agreement-kappa--clause--sided--one_sided = unilatéral

# EN: An agreement study of two raters on {categories} {categories|category|categories} requires {n} subject{n||s}{recruited} to estimate a kappa of about {kappa} to within ±{half_width} — half the width of the two-sided {level}% confidence interval by Vuvez's large-sample standard error at the entered category frequencies.
kernel--agreement-kappa--sentence--precision = Une étude de concordance entre deux observateurs sur { $categories } { $categories ->
        [one] catégorie
       *[other] catégories
    } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour estimer un kappa d’environ { $kappa } à ±{ $half_width } près — la demi-largeur de l’intervalle de confiance bilatéral à { $level }{"\u202F"}% fondé sur l’erreur type asymptotique de Vuvez aux fréquences de catégories saisies.

# EN: An agreement study of two raters on {categories} {categories|category|categories} requires {n} subject{n||s}{recruited} to detect a kappa of {kappa} against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}, by the Z-test at the largest standard error the entered category frequencies allow (Flack, Afifi, Lachenbruch and Schouten).
kernel--agreement-kappa--sentence--power = Une étude de concordance entre deux observateurs sur { $categories } { $categories ->
        [one] catégorie
       *[other] catégories
    } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour détecter un kappa de { $kappa } face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test Z à la plus grande erreur type que permettent les fréquences de catégories saisies (Flack, Afifi, Lachenbruch et Schouten).
