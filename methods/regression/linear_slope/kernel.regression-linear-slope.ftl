## kernel.regression-linear-slope: the slope of a simple linear regression by the t-test on N − 2 degrees of freedom (Dupont and Plummer, G*Power): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Simple linear regression slope
kernel--regression-linear-slope--title = Pente d’une régression linéaire simple

# EN: Sizes a study to test the slope of a simple linear regression against a fixed value — zero, or a slope of clinical interest — by the t-test on N − 2 degrees of freedom, from the spread of the predictor and the residual (or total) spread of the outcome (Dupont and Plummer; G*Power).
kernel--regression-linear-slope--summary = Dimensionne une étude pour tester la pente d’une régression linéaire simple contre une valeur fixée — zéro, ou une pente d’intérêt clinique — par le test t à N − 2 degrés de liberté, à partir de la dispersion du prédicteur et de la dispersion résiduelle (ou totale) du critère (Dupont et Plummer{"\u202F"}; G*Power).

# EN: slope | linear regression | regression coefficient | dose-response | trend | Dupont and Plummer
kernel--regression-linear-slope--synonyms = pente | régression linéaire | coefficient de régression | dose-réponse | tendance | Dupont et Plummer

# EN: Slope to detect (b₁)
kernel--regression-linear-slope--param--slope--label = Pente à détecter (b₁)

# EN: The change in the outcome per unit of the predictor that the study should detect.
kernel--regression-linear-slope--param--slope--help = La variation du critère par unité du prédicteur que l’étude doit détecter.

# EN: Slope under the null (b₀)
kernel--regression-linear-slope--param--slope_null--label = Pente sous l’hypothèse nulle (b₀)

# EN: Zero for the usual test of any relationship; another value to test against a known or required slope.
kernel--regression-linear-slope--param--slope_null--help = Zéro pour le test habituel d’une liaison quelconque{"\u202F"}; une autre valeur pour tester contre une pente connue ou exigée.

# EN: Slope's departure from the null (b₁ − b₀)
kernel--regression-linear-slope--param--slope_difference--label = Écart de la pente à l’hypothèse nulle (b₁ − b₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--regression-linear-slope--param--slope_difference--help = L’effet canonique, que résout l’objectif d’effet détectable.

# EN: Standard deviation of the predictor (σ_x)
kernel--regression-linear-slope--param--sd_x--label = Écart-type du prédicteur (σ_x)

# EN: The spread of the predictor's values in the study — wider is more powerful.
kernel--regression-linear-slope--param--sd_x--help = La dispersion des valeurs du prédicteur dans l’étude — plus elle est large, plus le test est puissant.

# EN: Residual standard deviation (σ)
kernel--regression-linear-slope--param--sd_residual--label = Écart-type résiduel (σ)

# EN: The spread of the outcome about the regression line.
kernel--regression-linear-slope--param--sd_residual--help = La dispersion du critère autour de la droite de régression.

# EN: Total standard deviation of the outcome (σ_y)
kernel--regression-linear-slope--param--sd_y--label = Écart-type total du critère (σ_y)

# EN: The outcome's overall spread; the residual spread is √(σ_y² − b₁²σ_x²), so σ_y must exceed |b₁|σ_x.
kernel--regression-linear-slope--param--sd_y--help = La dispersion globale du critère{"\u202F"}; la dispersion résiduelle vaut √(σ_y² − b₁²σ_x²), si bien que σ_y doit dépasser |b₁|σ_x.

# EN: Sidedness of the equality test
kernel--regression-linear-slope--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the slope is known in advance; one-sided looks in the direction of b₁ − b₀.
kernel--regression-linear-slope--param--tails--help = Bilatéral, sauf si le sens de la pente est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de b₁ − b₀.

# EN: Two-sided
kernel--regression-linear-slope--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-linear-slope--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--regression-linear-slope--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-linear-slope--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout alpha est consacré à cette queue.

# EN: Effect size
kernel--regression-linear-slope--group--effect--label = Taille d’effet

# EN: The slope, or its departure from the null.
kernel--regression-linear-slope--group--effect--help = La pente, ou son écart à l’hypothèse nulle.

# EN: Slope
kernel--regression-linear-slope--group--effect--variant--slope--label = Pente

# EN: The clinical quantity.
kernel--regression-linear-slope--group--effect--variant--slope--help = La grandeur clinique.

# EN: Departure from the null
kernel--regression-linear-slope--group--effect--variant--slope_difference--label = Écart à l’hypothèse nulle

# EN: b₁ − b₀, the canonical effect.
kernel--regression-linear-slope--group--effect--variant--slope_difference--help = b₁ − b₀, l’effet canonique.

# EN: Outcome variation
kernel--regression-linear-slope--group--variation--label = Variabilité du critère

# EN: The outcome's spread about the line, or its total spread.
kernel--regression-linear-slope--group--variation--help = La dispersion du critère autour de la droite, ou sa dispersion totale.

# EN: Residual SD
kernel--regression-linear-slope--group--variation--variant--residual--label = Écart-type résiduel

# EN: σ, about the line.
kernel--regression-linear-slope--group--variation--variant--residual--help = σ, autour de la droite.

# EN: Total SD of Y
kernel--regression-linear-slope--group--variation--variant--total--label = Écart-type total de Y

# EN: σ_y; Dupont and Plummer's input.
kernel--regression-linear-slope--group--variation--variant--total--help = σ_y{"\u202F"}; la donnée d’entrée de Dupont et Plummer.

# EN: Observations
kernel--regression-linear-slope--axis--participants--label = Observations

# EN: A confidence-interval width for a regression slope is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-linear-slope--target--precision--reason = La largeur d’un intervalle de confiance d’une pente de régression n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-linear-slope--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-linear-slope--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a standard deviation must be positive
kernel--regression-linear-slope--refusal--sd = un écart-type doit être strictement positif

# EN: at least three observations are needed: the test has N − 2 degrees of freedom
kernel--regression-linear-slope--refusal--participants = il faut au moins trois observations{"\u202F"}: le test a N − 2 degrés de liberté

# EN: the outcome's total spread {sy} cannot be below the spread the slope explains, |b₁|σ_x = {explained}
kernel--regression-linear-slope--refusal--sd_y = la dispersion totale du critère, { $sy }, ne peut être inférieure à la dispersion qu’explique la pente, |b₁|σ_x = { $explained }

# EN: the spread the slope explains, |b₁|σ_x, is too large to be computed
kernel--regression-linear-slope--refusal--sd_y--beyond = la dispersion qu’explique la pente, |b₁|σ_x, est trop grande pour être calculée

# EN: Correlation between predictor and outcome the slope implies, b₁σ_x/σ_y
kernel--regression-linear-slope--derived--correlation_implied = Corrélation entre prédicteur et critère qu’implique la pente, b₁σ_x/σ_y

# EN: Proportion of the outcome's variance the predictor explains
kernel--regression-linear-slope--derived--r_squared_implied = Part de la variance du critère qu’explique le prédicteur

# EN: Non-centrality of the t statistic at this size, √N σ_x (b₁ − b₀)/σ
kernel--regression-linear-slope--derived--noncentrality = Paramètre de non-centralité de la statistique t à cet effectif, √N σ_x (b₁ − b₀)/σ

# EN:  ({r} recruited after dropout inflation)
kernel--regression-linear-slope--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: one-sided
kernel--regression-linear-slope--clause--one-sided = unilatéral

# EN: two-sided
kernel--regression-linear-slope--clause--two-sided = bilatéral

# EN: A simple linear regression on {n} observation{n||s}{recruited}, the predictor spread with a standard deviation of {sx} and the outcome scattered about the line with a residual standard deviation of {sres}, detects a slope of {slope} against a null slope of {b0} with {power}% power at a {sided} significance level of {alpha}, by the t-test on N − 2 degrees of freedom.
kernel--regression-linear-slope--sentence = Une régression linéaire simple sur { $n } { $n ->
        [one] observation
       *[other] observations
    }{ $recruited }, le prédicteur étant dispersé avec un écart-type de { $sx } et le critère autour de la droite avec un écart-type résiduel de { $sres }, détecte une pente de { $slope } face à une pente de { $b0 } sous l’hypothèse nulle, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test t à N − 2 degrés de liberté.
