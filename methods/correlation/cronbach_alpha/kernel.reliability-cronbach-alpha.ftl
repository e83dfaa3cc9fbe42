## kernel.reliability-cronbach-alpha: the coefficient alpha of one scale, tested against a reference or estimated to a half-width: its description, schema, refusals, derived values and sentences.

# EN: Cronbach's alpha (one scale)
kernel--reliability-cronbach-alpha--title = Alpha de Cronbach (une échelle)

# EN: Sizes a study of a K-item scale to test that its coefficient alpha differs from a reference value by Feldt's exact F-test (PASS 815), or to estimate it to a confidence-interval half-width by Feldt's exact-F interval (PASS 818).
kernel--reliability-cronbach-alpha--summary = Dimensionne l’étude d’une échelle de K items pour tester que son coefficient alpha diffère d’une valeur de référence par le test F exact de Feldt (PASS 815), ou pour l’estimer avec une demi-largeur d’intervalle de confiance donnée par l’intervalle F exact de Feldt (PASS 818).

# EN: Cronbach | coefficient alpha | internal consistency | reliability | scale | questionnaire | items | Feldt
kernel--reliability-cronbach-alpha--synonyms = Cronbach | coefficient alpha | cohérence interne | fiabilité | échelle | questionnaire | items | Feldt

# EN: Reference alpha (ρ₀)
kernel--reliability-cronbach-alpha--param--coefficient_alpha_null--label = Alpha de référence (ρ₀)

# EN: The coefficient alpha under the null hypothesis — 0.7 is the usual floor of acceptability, 0.8 of good reliability. It does not enter the interval.
kernel--reliability-cronbach-alpha--param--coefficient_alpha_null--help = Le coefficient alpha sous l’hypothèse nulle — 0,7 est le seuil habituel d’acceptabilité, 0,8 celui d’une bonne fiabilité. Il n’intervient pas dans l’intervalle.

# EN: Anticipated alpha (ρ₁)
kernel--reliability-cronbach-alpha--param--coefficient_alpha--label = Alpha attendu (ρ₁)

# EN: The coefficient alpha the scale is expected to have, or, under the precision target, the value the interval is planned around.
kernel--reliability-cronbach-alpha--param--coefficient_alpha--help = Le coefficient alpha que l’on attend de l’échelle ou, pour l’objectif de précision, la valeur autour de laquelle l’intervalle est planifié.

# EN: Difference from the reference (ρ₁ − ρ₀)
kernel--reliability-cronbach-alpha--param--difference--label = Écart à la référence (ρ₁ − ρ₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--reliability-cronbach-alpha--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Items in the scale (K)
kernel--reliability-cronbach-alpha--param--items--label = Items de l’échelle (K)

# EN: Questions, or raters: the parts whose consistency alpha measures. More items sharpen the F-test's denominator; the gain flattens past about twenty.
kernel--reliability-cronbach-alpha--param--items--help = Questions, ou évaluateurs{"\u202F"}: les composantes dont alpha mesure la cohérence. Davantage d’items affinent le dénominateur du test F{"\u202F"}; le gain s’atténue au-delà d’une vingtaine.

# EN: Sidedness of the equality test
kernel--reliability-cronbach-alpha--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided in PASS's examples and Virevi's table; one-sided looks in the direction of the difference, which for a reliability floor is upward.
kernel--reliability-cronbach-alpha--param--tails--help = Bilatéral dans les exemples de PASS et la table de Virevi{"\u202F"}; l’unilatéral regarde dans le sens de l’écart, c’est-à-dire vers le haut pour un seuil minimal de fiabilité.

# EN: Two-sided
kernel--reliability-cronbach-alpha--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--reliability-cronbach-alpha--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--reliability-cronbach-alpha--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--reliability-cronbach-alpha--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--reliability-cronbach-alpha--group--effect--label = Taille de l’effet

# EN: The coefficient to detect, or its distance from the reference.
kernel--reliability-cronbach-alpha--group--effect--help = Le coefficient à détecter, ou son écart à la référence.

# EN: Anticipated alpha
kernel--reliability-cronbach-alpha--group--effect--variant--coefficient--label = Alpha attendu

# EN: The clinical quantity.
kernel--reliability-cronbach-alpha--group--effect--variant--coefficient--help = La grandeur clinique.

# EN: Difference from the reference
kernel--reliability-cronbach-alpha--group--effect--variant--difference--label = Écart à la référence

# EN: ρ₁ − ρ₀, the canonical effect.
kernel--reliability-cronbach-alpha--group--effect--variant--difference--help = ρ₁ − ρ₀, l’effet canonique.

# EN: Subjects completing the scale
kernel--reliability-cronbach-alpha--axis--participants--label = Sujets remplissant l’échelle

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--reliability-cronbach-alpha--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--reliability-cronbach-alpha--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the reference {rho0} plus the difference is {rho1}, which is not a coefficient alpha below 1
kernel--reliability-cronbach-alpha--refusal--difference = la référence { $rho0 } augmentée de l’écart donne { $rho1 }, qui n’est pas un coefficient alpha inférieur à 1

# EN: a scale needs at least two items
kernel--reliability-cronbach-alpha--refusal--items = une échelle doit comporter au moins deux items

# EN: at least three subjects are needed for the F-test's degrees of freedom
kernel--reliability-cronbach-alpha--refusal--participants = il faut au moins trois sujets pour les degrés de liberté du test F

# EN: Lower limit of Feldt's {level}% confidence interval at this size and the anticipated alpha
kernel--reliability-cronbach-alpha--derived--interval_lower = Borne inférieure de l’intervalle de confiance de Feldt à { $level }{"\u202F"}% à cet effectif et pour l’alpha attendu

# EN: Upper limit of the same interval
kernel--reliability-cronbach-alpha--derived--interval_upper = Borne supérieure du même intervalle

# EN: Sample alpha above which the reference is rejected (upper critical value)
kernel--reliability-cronbach-alpha--derived--critical_alpha = Alpha empirique au-delà duquel la référence est rejetée (valeur critique supérieure)

# EN:  ({r} recruited after dropout inflation)
kernel--reliability-cronbach-alpha--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--reliability-cronbach-alpha--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--reliability-cronbach-alpha--clause--sided--one_sided = unilatéral

# EN: A study of a {items}-item scale requires {n} subject{n||s}{recruited} to estimate a coefficient alpha of about {alpha} to within ±{half_width} — half the width of Feldt's two-sided {level}% confidence interval.
kernel--reliability-cronbach-alpha--sentence--precision = Une étude d’une échelle de { $items } items requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour estimer un coefficient alpha d’environ { $alpha } à ±{ $half_width } près — la demi-largeur de l’intervalle de confiance bilatéral de Feldt à { $level }{"\u202F"}%.

# EN: A study of a {items}-item scale requires {n} subject{n||s}{recruited} to detect a coefficient alpha of {coefficient} against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}, by Feldt's exact F-test.
kernel--reliability-cronbach-alpha--sentence--power = Une étude d’une échelle de { $items } items requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } pour détecter un coefficient alpha de { $coefficient } face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test F exact de Feldt.
