## kernel.regression-multiple-r2-increase: the partial F-test of an increase in R² in a multiple regression with fixed predictors, with or without further covariates (Vuvez's cases 1 and 2, G*Power): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Increase in R² (partial F-test)
kernel--regression-multiple-r2-increase--title = Augmentation du R² (test F partiel)

# EN: Sizes a multiple regression to show that adding a set of predictors explains more variance — the partial F-test of the increase in R², with or without further covariates in the model (Vuvez's cases 1 and 2; G*Power). Factorial effects and regression interactions are cases of it.
kernel--regression-multiple-r2-increase--summary = Dimensionne une régression multiple pour montrer que l’ajout d’un ensemble de prédicteurs explique davantage de variance — le test F partiel de l’augmentation du R², avec ou sans covariables supplémentaires dans le modèle (cas 1 et 2 de Vuvez{"\u202F"}; G*Power). Les effets d’un plan factoriel et les interactions d’une régression en sont des cas particuliers.

# EN: R squared change | partial F | hierarchical regression | incremental variance | semipartial | nested models | Vuvez
kernel--regression-multiple-r2-increase--synonyms = variation du R au carré | F partiel | régression hiérarchique | variance incrémentale | semi-partielle | modèles emboîtés | Vuvez

# EN: R² of the reduced model (set A)
kernel--regression-multiple-r2-increase--param--r_squared_reduced--label = R² du modèle réduit (ensemble A)

# EN: The variance the predictors already in the model explain before set B is added.
kernel--regression-multiple-r2-increase--param--r_squared_reduced--help = La part de variance qu’expliquent les prédicteurs déjà présents dans le modèle, avant l’ajout de l’ensemble B.

# EN: R² of the full model (A and B)
kernel--regression-multiple-r2-increase--param--r_squared_full--label = R² du modèle complet (A et B)

# EN: The variance explained once the tested predictors are added; must not be below the reduced model's.
kernel--regression-multiple-r2-increase--param--r_squared_full--help = La part de variance expliquée une fois les prédicteurs testés ajoutés{"\u202F"}; elle ne peut être inférieure à celle du modèle réduit.

# EN: R² with the further covariates (A, B and C)
kernel--regression-multiple-r2-increase--param--r_squared_all--label = R² avec les covariables supplémentaires (A, B et C)

# EN: Vuvez's case 2: further predictors are in the model and reduce the error but are not tested. Leave empty when there are none.
kernel--regression-multiple-r2-increase--param--r_squared_all--help = Cas 2 de Vuvez{"\u202F"}: d’autres prédicteurs figurent dans le modèle et réduisent la variance résiduelle sans être testés. Laisser vide s’il n’y en a pas.

# EN: Vuvez's f²
kernel--regression-multiple-r2-increase--param--f_squared--label = f² de Vuvez

# EN: (R²_AB − R²_A)/(1 − R²_error): the increase over the unexplained variance, the canonical effect.
kernel--regression-multiple-r2-increase--param--f_squared--help = (R²_AB − R²_A)/(1 − R²_erreur){"\u202F"}: l’augmentation rapportée à la variance non expliquée, l’effet canonique.

# EN: Predictors tested (q, set B)
kernel--regression-multiple-r2-increase--param--tested_predictors--label = Prédicteurs testés (q, ensemble B)

# EN: The numerator degrees of freedom.
kernel--regression-multiple-r2-increase--param--tested_predictors--help = Les degrés de liberté du numérateur.

# EN: Predictors in the model in all (m)
kernel--regression-multiple-r2-increase--param--total_predictors--label = Nombre total de prédicteurs du modèle (m)

# EN: Sets A and B — and C in case 2 — together; the residual has N − m − 1 degrees of freedom.
kernel--regression-multiple-r2-increase--param--total_predictors--help = Les ensembles A et B — et C dans le cas 2 — réunis{"\u202F"}; la variance résiduelle a N − m − 1 degrés de liberté.

# EN: Effect size
kernel--regression-multiple-r2-increase--group--effect--label = Taille d’effet

# EN: The full model's R², or Vuvez's f² for the increase.
kernel--regression-multiple-r2-increase--group--effect--help = Le R² du modèle complet, ou le f² de Vuvez de l’augmentation.

# EN: R² of the full model
kernel--regression-multiple-r2-increase--group--effect--variant--r_squared_full--label = R² du modèle complet

# EN: The clinical quantity.
kernel--regression-multiple-r2-increase--group--effect--variant--r_squared_full--help = La grandeur clinique.

# EN: Vuvez's f²
kernel--regression-multiple-r2-increase--group--effect--variant--f_squared--label = f² de Vuvez

# EN: The canonical effect.
kernel--regression-multiple-r2-increase--group--effect--variant--f_squared--help = L’effet canonique.

# EN: Observations
kernel--regression-multiple-r2-increase--axis--participants--label = Observations

# EN: A confidence-interval width for an increase in R² is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-multiple-r2-increase--target--precision--reason = La largeur d’un intervalle de confiance d’une augmentation du R² n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-multiple-r2-increase--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-multiple-r2-increase--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: f² cannot be negative
kernel--regression-multiple-r2-increase--refusal--f_squared = f² ne peut pas être négatif

# EN: the model must hold at least the tested predictors, and at least one is tested
kernel--regression-multiple-r2-increase--refusal--total_predictors = le modèle doit contenir au moins les prédicteurs testés, et au moins un prédicteur doit être testé

# EN: at least m + 2 observations are needed for the residual degrees of freedom
kernel--regression-multiple-r2-increase--refusal--participants = il faut au moins m + 2 observations pour que la variance résiduelle ait des degrés de liberté

# EN: the full model's R² {full} cannot be below the reduced model's {reduced}
kernel--regression-multiple-r2-increase--refusal--r_squared_full = le R² du modèle complet ({ $full }) ne peut être inférieur à celui du modèle réduit ({ $reduced })

# EN: the R² with the further covariates ({error_r2}) must be at least the full model's and below one
kernel--regression-multiple-r2-increase--refusal--r_squared_all = le R² avec les covariables supplémentaires ({ $error_r2 }) doit être au moins égal à celui du modèle complet et inférieur à un

# EN: Non-centrality of the partial F statistic at this size, f²N
kernel--regression-multiple-r2-increase--derived--noncentrality = Paramètre de non-centralité de la statistique F partielle à cet effectif, f²N

# EN: F beyond which no increase is rejected
kernel--regression-multiple-r2-increase--derived--critical_f = Valeur de F au-delà de laquelle l’hypothèse d’absence d’augmentation est rejetée

# EN: Squared partial multiple correlation of the tested set, f²/(1 + f²)
kernel--regression-multiple-r2-increase--derived--partial_r_squared = Carré de la corrélation multiple partielle de l’ensemble testé, f²/(1 + f²)

# EN:  ({r} recruited after dropout inflation)
kernel--regression-multiple-r2-increase--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A multiple regression with {m} predictor{m||s} in all requires {n} observation{n||s}{recruited} to show that the {q} tested predictor{q||s} {q|adds|add} explained variance worth Vuvez's f² {f2} with {power}% power at a significance level of {alpha}, by the partial F-test on {df1} and {df2} degree{df2||s} of freedom.
kernel--regression-multiple-r2-increase--sentence = Une régression multiple à { $m } { $m ->
        [one] prédicteur
       *[other] prédicteurs
    } au total requiert { $n } { $n ->
        [one] observation
       *[other] observations
    }{ $recruited } pour montrer que { $q ->
        [one] le prédicteur testé apporte
       *[other] les { $q } prédicteurs testés apportent
    } une variance expliquée correspondant à un f² de Vuvez de { $f2 }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha }, selon le test F partiel à { $df1 } et { $df2 } { $df2 ->
        [one] degré
       *[other] degrés
    } de liberté.
