## kernel.regression-multiple-r2: the omnibus F-test of R² in a multiple regression with fixed predictors (Vuvez, G*Power): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Multiple regression R² (fixed predictors)
kernel--regression-multiple-r2--title = R² d’une régression multiple (prédicteurs fixes)

# EN: Sizes a multiple regression with fixed predictors to show that they explain any variance in the outcome — the omnibus F-test of R² — from the R² expected or Vuvez's f² (Vuvez 1988 chapter 9; G*Power).
kernel--regression-multiple-r2--summary = Dimensionne une régression multiple à prédicteurs fixes pour montrer qu’ils expliquent une part de la variance du critère — le test F global du R² — à partir du R² attendu ou du f² de Vuvez (Vuvez 1988, chapitre 9{"\u202F"}; G*Power).

# EN: multiple regression | R squared | coefficient of determination | omnibus F | f squared | Vuvez | variance explained
kernel--regression-multiple-r2--synonyms = régression multiple | R au carré | coefficient de détermination | test F global | f au carré | Vuvez | variance expliquée

# EN: R² of the outcome on the predictors
kernel--regression-multiple-r2--param--r_squared--label = R² du critère sur les prédicteurs

# EN: The proportion of the outcome's variance the predictors explain, under the alternative. Vuvez's small, medium and large are 0.02, 0.13 and 0.26.
kernel--regression-multiple-r2--param--r_squared--help = La part de la variance du critère que les prédicteurs expliquent, sous l’hypothèse alternative. Les valeurs petite, moyenne et grande de Vuvez sont 0,02, 0,13 et 0,26.

# EN: Vuvez's f²
kernel--regression-multiple-r2--param--f_squared--label = f² de Vuvez

# EN: R²/(1 − R²): explained over unexplained variance, the canonical effect. Vuvez's small, medium and large are 0.02, 0.15 and 0.35.
kernel--regression-multiple-r2--param--f_squared--help = R²/(1 − R²){"\u202F"}: la variance expliquée rapportée à la variance résiduelle, l’effet canonique. Les valeurs petite, moyenne et grande de Vuvez sont 0,02, 0,15 et 0,35.

# EN: Number of predictors (m)
kernel--regression-multiple-r2--param--predictors--label = Nombre de prédicteurs (m)

# EN: The predictors in the model: the numerator degrees of freedom. A factor with k levels counts k − 1.
kernel--regression-multiple-r2--param--predictors--help = Les prédicteurs du modèle{"\u202F"}: les degrés de liberté du numérateur. Un facteur à k modalités compte pour k − 1.

# EN: Effect size
kernel--regression-multiple-r2--group--effect--label = Taille d’effet

# EN: The variance explained, as R² or as Vuvez's f².
kernel--regression-multiple-r2--group--effect--help = La variance expliquée, sous forme de R² ou de f² de Vuvez.

# EN: R²
kernel--regression-multiple-r2--group--effect--variant--r_squared--label = R²

# EN: The clinical quantity.
kernel--regression-multiple-r2--group--effect--variant--r_squared--help = La grandeur clinique.

# EN: Vuvez's f²
kernel--regression-multiple-r2--group--effect--variant--f_squared--label = f² de Vuvez

# EN: R²/(1 − R²).
kernel--regression-multiple-r2--group--effect--variant--f_squared--help = R²/(1 − R²).

# EN: Observations
kernel--regression-multiple-r2--axis--participants--label = Observations

# EN: A confidence-interval width for a squared multiple correlation is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-multiple-r2--target--precision--reason = La largeur d’un intervalle de confiance du carré de la corrélation multiple n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-multiple-r2--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-multiple-r2--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: f² cannot be negative
kernel--regression-multiple-r2--refusal--f_squared = f² ne peut pas être négatif

# EN: at least one predictor is needed
kernel--regression-multiple-r2--refusal--predictors = il faut au moins un prédicteur

# EN: at least m + 2 observations are needed for the residual degrees of freedom
kernel--regression-multiple-r2--refusal--participants = il faut au moins m + 2 observations pour que la variance résiduelle ait des degrés de liberté

# EN: Non-centrality of the F statistic at this size, f²N
kernel--regression-multiple-r2--derived--noncentrality = Paramètre de non-centralité de la statistique F à cet effectif, f²N

# EN: F beyond which the null is rejected
kernel--regression-multiple-r2--derived--critical_f = Valeur de F au-delà de laquelle l’hypothèse nulle est rejetée

# EN: Vuvez's f, √f², the ANOVA effect size the same design corresponds to
kernel--regression-multiple-r2--derived--vuvez_f = f de Vuvez, √f², la taille d’effet d’analyse de variance à laquelle correspond le même plan

# EN:  ({r} recruited after dropout inflation)
kernel--regression-multiple-r2--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A multiple regression of the outcome on {m} predictor{m||s} requires {n} observation{n||s}{recruited} to detect an R² of {r2} (Vuvez's f² {f2}) with {power}% power at a significance level of {alpha}, by the F-test on {df1} and {df2} degree{df2||s} of freedom.
kernel--regression-multiple-r2--sentence = Une régression multiple du critère sur { $m } { $m ->
        [one] prédicteur
       *[other] prédicteurs
    } requiert { $n } { $n ->
        [one] observation
       *[other] observations
    }{ $recruited } pour détecter un R² de { $r2 } (f² de Vuvez{"\u202F"}: { $f2 }), avec une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha }, selon le test F à { $df1 } et { $df2 } { $df2 ->
        [one] degré
       *[other] degrés
    } de liberté.
