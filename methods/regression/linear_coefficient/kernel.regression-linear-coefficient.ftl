## kernel.regression-linear-coefficient: one coefficient of a multiple linear regression, adjusted through the predictor's R² on the other covariates, by the t-test on N − m − 1 degrees of freedom (Hsieh et al., G*Power, PASS): its description, schema, refusals, derived rows, clauses and sentence.

# EN: One coefficient in a multiple linear regression
kernel--regression-linear-coefficient--title = Un coefficient d’une régression linéaire multiple

# EN: Sizes a multiple linear regression to detect one predictor's coefficient while the others are adjusted for, the adjustment entering as the predictor's R² on the other covariates (its variance inflation) — the t-test on N − m − 1 degrees of freedom (Hsieh et al.; G*Power).
kernel--regression-linear-coefficient--summary = Dimensionne une régression linéaire multiple pour détecter le coefficient d’un prédicteur, les autres étant pris en compte par ajustement, l’ajustement intervenant par le R² du prédicteur sur les autres covariables (son facteur d’inflation de la variance) — le test t à N − m − 1 degrés de liberté (Hsieh et al.{"\u202F"}; G*Power).

# EN: adjusted coefficient | covariate adjustment | variance inflation factor | VIF | multiple regression coefficient | Hsieh | partial regression
kernel--regression-linear-coefficient--synonyms = coefficient ajusté | ajustement sur des covariables | facteur d’inflation de la variance | VIF | coefficient de régression multiple | Hsieh | régression partielle

# EN: Coefficient to detect (β₁)
kernel--regression-linear-coefficient--param--coefficient--label = Coefficient à détecter (β₁)

# EN: The change in the outcome per unit of the predictor of interest, the other covariates held constant.
kernel--regression-linear-coefficient--param--coefficient--help = La variation du critère par unité du prédicteur d’intérêt, les autres covariables étant maintenues constantes.

# EN: Standard deviation of the predictor (σ_x1)
kernel--regression-linear-coefficient--param--sd_x--label = Écart-type du prédicteur (σ_x1)

# EN: The spread of the predictor of interest.
kernel--regression-linear-coefficient--param--sd_x--help = La dispersion du prédicteur d’intérêt.

# EN: Residual standard deviation of the full model (σ)
kernel--regression-linear-coefficient--param--sd_residual--label = Écart-type résiduel du modèle complet (σ)

# EN: The spread of the outcome about the fitted model with every predictor in it.
kernel--regression-linear-coefficient--param--sd_residual--help = La dispersion du critère autour du modèle ajusté comprenant tous les prédicteurs.

# EN: R² of the predictor on the other covariates
kernel--regression-linear-coefficient--param--r_squared_covariates--label = R² du prédicteur sur les autres covariables

# EN: How much of the predictor of interest the other covariates explain; the variance of its coefficient is inflated by 1/(1 − R²). Zero when it is uncorrelated with them.
kernel--regression-linear-coefficient--param--r_squared_covariates--help = La part du prédicteur d’intérêt qu’expliquent les autres covariables{"\u202F"}; la variance de son coefficient est multipliée par 1/(1 − R²). Zéro lorsqu’il n’est pas corrélé avec elles.

# EN: Predictors in the model in all (m)
kernel--regression-linear-coefficient--param--total_predictors--label = Nombre total de prédicteurs du modèle (m)

# EN: The predictor of interest and every covariate; the residual has N − m − 1 degrees of freedom.
kernel--regression-linear-coefficient--param--total_predictors--help = Le prédicteur d’intérêt et toutes les covariables{"\u202F"}; la résiduelle a N − m − 1 degrés de liberté.

# EN: Sidedness of the equality test
kernel--regression-linear-coefficient--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the coefficient's sign is known in advance; one-sided looks in the direction of β₁.
kernel--regression-linear-coefficient--param--tails--help = Bilatéral, sauf si le signe du coefficient est connu à l’avance{"\u202F"}; le test unilatéral regarde dans le sens de β₁.

# EN: Two-sided
kernel--regression-linear-coefficient--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-linear-coefficient--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--regression-linear-coefficient--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-linear-coefficient--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout alpha est consacré à cette queue.

# EN: Observations
kernel--regression-linear-coefficient--axis--participants--label = Observations

# EN: A confidence-interval width for a regression coefficient is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-linear-coefficient--target--precision--reason = La largeur d’un intervalle de confiance d’un coefficient de régression n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-linear-coefficient--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-linear-coefficient--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a standard deviation must be positive
kernel--regression-linear-coefficient--refusal--sd = un écart-type doit être strictement positif

# EN: the predictor's R² on the other covariates must lie in [0, 1)
kernel--regression-linear-coefficient--refusal--r_squared_covariates = le R² du prédicteur sur les autres covariables doit appartenir à [0, 1[

# EN: the model holds at least the predictor of interest
kernel--regression-linear-coefficient--refusal--total_predictors = le modèle contient au moins le prédicteur d’intérêt

# EN: at least m + 2 observations are needed for the residual degrees of freedom
kernel--regression-linear-coefficient--refusal--participants = il faut au moins m + 2 observations pour les degrés de liberté résiduels

# EN: Variance inflation factor of the predictor, 1/(1 − R²)
kernel--regression-linear-coefficient--derived--variance_inflation = Facteur d’inflation de la variance du prédicteur, 1/(1 − R²)

# EN: Vuvez's partial f² of the coefficient, β₁²σ²_x1(1 − R²)/σ²
kernel--regression-linear-coefficient--derived--partial_f_squared = f² partiel de Vuvez du coefficient, β₁²σ²_x1(1 − R²)/σ²

# EN:  ({r} recruited after dropout inflation)
kernel--regression-linear-coefficient--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: one-sided
kernel--regression-linear-coefficient--clause--one-sided = unilatéral

# EN: two-sided
kernel--regression-linear-coefficient--clause--two-sided = bilatéral

# EN: A multiple linear regression with {m} predictor{m||s} requires {n} observation{n||s}{recruited} to detect a coefficient of {beta} for a predictor of standard deviation {sx} whose R² on the other covariates is {r2x} (variance inflation {vif}), with a residual standard deviation of {sres}, with {power}% power at a {sided} significance level of {alpha}, by the t-test on N − m − 1 degrees of freedom.
kernel--regression-linear-coefficient--sentence = Une régression linéaire multiple à { $m } { $m ->
        [one] prédicteur
       *[other] prédicteurs
    } requiert { $n } { $n ->
        [one] observation
       *[other] observations
    }{ $recruited } pour détecter un coefficient de { $beta } pour un prédicteur d’écart-type { $sx } dont le R² sur les autres covariables vaut { $r2x } (inflation de la variance { $vif }), avec un écart-type résiduel de { $sres }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test t à N − m − 1 degrés de liberté.
