## kernel.agreement-deming-regression: a method-comparison study analysed by Deming regression, sized on the tests that the slope is one and the intercept zero: its description, schema, refusals, derived values and sentence.

# EN: Deming regression (method comparison)
kernel--agreement-deming-regression--title = Régression de Deming (comparaison de méthodes)

# EN: Sizes a method-comparison study analysed by Deming regression — N specimens measured in duplicate by each method — to test that the slope is one and the intercept zero, by Linnet's shifted-t approximation (PASS 837); based on the slope, the intercept, or the smaller of their two powers.
kernel--agreement-deming-regression--summary = Dimensionne une étude de comparaison de méthodes analysée par régression de Deming — N échantillons mesurés en double par chaque méthode — pour tester que la pente vaut un et l’ordonnée à l’origine zéro, par l’approximation t décalée de Linnet (PASS 837){"\u202F"}; sur la pente, sur l’ordonnée à l’origine, ou sur la plus petite de leurs deux puissances.

# EN: Deming | method comparison | orthogonal regression | errors in both variables | Linnet | clinical chemistry | systematic difference | Passing-Bablok
kernel--agreement-deming-regression--synonyms = Deming | comparaison de méthodes | régression orthogonale | erreurs sur les deux variables | Linnet | biochimie clinique | écart systématique | Passing-Bablok

# EN: Intercept (A)
kernel--agreement-deming-regression--param--intercept--label = Ordonnée à l’origine (A)

# EN: The intercept of the new method on the existing one under the alternative — a constant systematic difference; zero under the null.
kernel--agreement-deming-regression--param--intercept--help = L’ordonnée à l’origine de la nouvelle méthode sur la méthode existante sous l’hypothèse alternative — un écart systématique constant{"\u202F"}; nulle sous l’hypothèse nulle.

# EN: Slope (B)
kernel--agreement-deming-regression--param--slope--label = Pente (B)

# EN: The slope of the new method on the existing one under the alternative — a proportional systematic difference; one under the null.
kernel--agreement-deming-regression--param--slope--help = La pente de la nouvelle méthode sur la méthode existante sous l’hypothèse alternative — un écart systématique proportionnel{"\u202F"}; égale à un sous l’hypothèse nulle.

# EN: Slope's departure from one (B − 1)
kernel--agreement-deming-regression--param--slope_difference--label = Écart de la pente à un (B − 1)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--agreement-deming-regression--param--slope_difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Smallest measurement (X min)
kernel--agreement-deming-regression--param--x_min--label = Plus petite mesure (X min)

# EN: The lower end of the range of specimens measured by the existing method; Linnet spreads the specimens uniformly across the range.
kernel--agreement-deming-regression--param--x_min--help = La borne inférieure de l’étendue des échantillons mesurés par la méthode existante{"\u202F"}; Linnet répartit les échantillons uniformément sur cette étendue.

# EN: Largest measurement (X max)
kernel--agreement-deming-regression--param--x_max--label = Plus grande mesure (X max)

# EN: The upper end of the range.
kernel--agreement-deming-regression--param--x_max--help = La borne supérieure de l’étendue.

# EN: Measurement coefficient of variation (CV)
kernel--agreement-deming-regression--param--measurement_cv--label = Coefficient de variation de la mesure (CV)

# EN: σ_X divided by the range's midpoint: the analytical imprecision of a single measurement, assumed equal for both methods.
kernel--agreement-deming-regression--param--measurement_cv--help = σ_X divisé par le milieu de l’étendue{"\u202F"}: l’imprécision analytique d’une mesure unique, supposée la même pour les deux méthodes.

# EN: Measurement standard deviation (σ)
kernel--agreement-deming-regression--param--measurement_sd--label = Écart type de la mesure (σ)

# EN: The standard deviation of a single measurement; CV times the range's midpoint.
kernel--agreement-deming-regression--param--measurement_sd--help = L’écart type d’une mesure unique{"\u202F"}; le CV multiplié par le milieu de l’étendue.

# EN: Size based on
kernel--agreement-deming-regression--param--based_on--label = Effectif fondé sur

# EN: Both: the size at which the weaker of the two tests reaches the target power (PASS's default). Slope or intercept alone otherwise.
kernel--agreement-deming-regression--param--based_on--help = Les deux{"\u202F"}: l’effectif auquel le moins puissant des deux tests atteint la puissance visée (le choix par défaut de PASS). Sinon, la pente ou l’ordonnée à l’origine seule.

# EN: Both tests
kernel--agreement-deming-regression--param--based_on--option--both--label = Les deux tests

# EN: The smaller power counts.
kernel--agreement-deming-regression--param--based_on--option--both--help = La plus petite puissance l’emporte.

# EN: Slope only
kernel--agreement-deming-regression--param--based_on--option--slope--label = Pente seule

# EN: B = 1.
kernel--agreement-deming-regression--param--based_on--option--slope--help = B = 1.

# EN: Intercept only
kernel--agreement-deming-regression--param--based_on--option--intercept--label = Ordonnée à l’origine seule

# EN: A = 0.
kernel--agreement-deming-regression--param--based_on--option--intercept--help = A = 0.

# EN: Effect size
kernel--agreement-deming-regression--group--effect--label = Taille de l’effet

# EN: The slope, or its departure from one.
kernel--agreement-deming-regression--group--effect--help = La pente, ou son écart à un.

# EN: Slope
kernel--agreement-deming-regression--group--effect--variant--slope--label = Pente

# EN: The clinical quantity.
kernel--agreement-deming-regression--group--effect--variant--slope--help = La grandeur clinique.

# EN: Departure from one
kernel--agreement-deming-regression--group--effect--variant--slope_difference--label = Écart à un

# EN: B − 1, the canonical effect.
kernel--agreement-deming-regression--group--effect--variant--slope_difference--help = B − 1, l’effet canonique.

# EN: Measurement variation
kernel--agreement-deming-regression--group--variation--label = Variabilité de la mesure

# EN: The imprecision of a single measurement, as a coefficient of variation or a standard deviation.
kernel--agreement-deming-regression--group--variation--help = L’imprécision d’une mesure unique, donnée comme coefficient de variation ou comme écart type.

# EN: Coefficient of variation
kernel--agreement-deming-regression--group--variation--variant--cv--label = Coefficient de variation

# EN: σ_X/x_m.
kernel--agreement-deming-regression--group--variation--variant--cv--help = σ_X/x_m.

# EN: Standard deviation
kernel--agreement-deming-regression--group--variation--variant--sd--label = Écart type

# EN: σ_X.
kernel--agreement-deming-regression--group--variation--variant--sd--help = σ_X.

# EN: Specimens (each measured twice by each method)
kernel--agreement-deming-regression--axis--participants--label = Échantillons (chacun mesuré deux fois par chaque méthode)

# EN: Linnet sizes the two tests, not an interval; PASS offers no width target for Deming regression, and none is built.
kernel--agreement-deming-regression--target--precision--reason = Linnet dimensionne les deux tests, non un intervalle{"\u202F"}; PASS ne propose pas d’objectif de largeur pour la régression de Deming, et aucun n’est construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--agreement-deming-regression--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--agreement-deming-regression--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the largest measurement must exceed the smallest
kernel--agreement-deming-regression--refusal--x_max = la plus grande mesure doit dépasser la plus petite

# EN: the measurements' midpoint must be positive for a coefficient of variation to mean something
kernel--agreement-deming-regression--refusal--x_min = le milieu de l’étendue des mesures doit être positif pour qu’un coefficient de variation ait un sens

# EN: the measurement coefficient of variation must be positive
kernel--agreement-deming-regression--refusal--measurement_cv = le coefficient de variation de la mesure doit être strictement positif

# EN: `{other}` is not one of the tests
kernel--agreement-deming-regression--refusal--based_on = `{ $other }` n’est pas l’un des tests proposés

# EN: a slope of exactly one is the null hypothesis; the slope's test has nothing to detect
kernel--agreement-deming-regression--refusal--slope_difference = une pente exactement égale à un est l’hypothèse nulle{"\u202F"}; le test de la pente n’a rien à détecter

# EN: an intercept of exactly zero is the null hypothesis; the intercept's test has nothing to detect
kernel--agreement-deming-regression--refusal--intercept = une ordonnée à l’origine exactement nulle est l’hypothèse nulle{"\u202F"}; le test de l’ordonnée à l’origine n’a rien à détecter

# EN: at least four specimens are needed: the tests have N − 2 degrees of freedom
kernel--agreement-deming-regression--refusal--participants = il faut au moins quatre échantillons{"\u202F"}: les tests ont N − 2 degrés de liberté

# EN: Measurement standard deviation, CV times the range's midpoint
kernel--agreement-deming-regression--derived--measurement_sd_derived = Écart type de la mesure, le CV multiplié par le milieu de l’étendue

# EN: Systematic difference between the methods at the range's midpoint, A + (B − 1)x_m
kernel--agreement-deming-regression--derived--systematic_difference_at_midpoint = Écart systématique entre les méthodes au milieu de l’étendue, A + (B − 1)x_m

# EN: Power of the test that the intercept is zero at this size
kernel--agreement-deming-regression--derived--power_intercept = Puissance du test de nullité de l’ordonnée à l’origine à cet effectif

# EN: Power of the test that the slope is one at this size
kernel--agreement-deming-regression--derived--power_slope = Puissance du test d’une pente égale à un à cet effectif

# EN:  ({r} recruited after dropout inflation)
kernel--agreement-deming-regression--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the test that the slope is one
kernel--agreement-deming-regression--clause--tests--slope = au test d’une pente égale à un

# EN: the test that the intercept is zero
kernel--agreement-deming-regression--clause--tests--intercept = au test de nullité de l’ordonnée à l’origine

# EN: each of the tests that the slope is one and the intercept is zero
kernel--agreement-deming-regression--clause--tests--both = à chacun des tests d’une pente égale à un et d’une ordonnée à l’origine nulle

# EN: A method-comparison study analysed by Deming regression, with {n} specimen{n||s}{recruited} measured in duplicate by each method over a range of {x_min} to {x_max} at a measurement coefficient of variation of {cv}, gives {tests} at least {power}% power against an intercept of {intercept} and a slope of {slope}, at a two-sided significance level of {alpha} (Linnet 1999).
kernel--agreement-deming-regression--sentence = Une étude de comparaison de méthodes analysée par régression de Deming, avec { $n } { $n ->
        [one] échantillon
       *[other] échantillons
    }{ $recruited } mesurés en double par chaque méthode sur une étendue de { $x_min } à { $x_max } et un coefficient de variation de la mesure de { $cv }, donne { $tests } une puissance d’au moins { $power }{"\u202F"}% face à une ordonnée à l’origine de { $intercept } et une pente de { $slope }, au seuil de signification bilatéral de { $alpha } (Linnet 1999).

# EN: the measuring range from {low} to {high} is too wide to compute with
kernel--agreement-deming-regression--refusal--x_range = l’étendue de mesure de { $low } à { $high } est trop large pour que le calcul puisse se faire
