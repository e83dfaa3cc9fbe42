## kernel.regression-multiple-r2-random: the squared multiple correlation with random predictors by the exact law of the sample R² (Sampson, Gatsonis and Sampson, G*Power): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Multiple regression R² (random predictors, exact)
kernel--regression-multiple-r2-random--title = R² d’une régression multiple (prédicteurs aléatoires, loi exacte)

# EN: Sizes a multiple regression whose predictors are sampled rather than fixed — a survey or observational cohort — to show that the population R² exceeds a reference value, by the exact sampling distribution of the squared multiple correlation (Sampson; Gatsonis and Sampson; G*Power).
kernel--regression-multiple-r2-random--summary = Dimensionne une régression multiple dont les prédicteurs sont échantillonnés plutôt que fixés — une enquête ou une cohorte observationnelle — pour montrer que le R² de la population dépasse une valeur de référence, selon la loi d’échantillonnage exacte du carré du coefficient de corrélation multiple (Sampson{"\u202F"}; Gatsonis et Sampson{"\u202F"}; G*Power).

# EN: random predictors | unconditional model | multivariate normal | squared multiple correlation | Sampson | Gatsonis | R squared
kernel--regression-multiple-r2-random--synonyms = prédicteurs aléatoires | modèle inconditionnel | loi normale multivariée | carré de la corrélation multiple | Sampson | Gatsonis | R au carré

# EN: Population R² under the alternative (ρ₁²)
kernel--regression-multiple-r2-random--param--r_squared--label = R² de la population sous l’hypothèse alternative (ρ₁²)

# EN: The proportion of the outcome's variance the predictors explain in the population. Vuvez's small, medium and large are 0.02, 0.13 and 0.26.
kernel--regression-multiple-r2-random--param--r_squared--help = La part de la variance du critère que les prédicteurs expliquent dans la population. Les valeurs petite, moyenne et grande de Vuvez sont 0,02, 0,13 et 0,26.

# EN: Reference R² under the null (ρ₀²)
kernel--regression-multiple-r2-random--param--r_squared_null--label = R² de référence sous l’hypothèse nulle (ρ₀²)

# EN: Zero for the usual test of any relationship; a value to beat otherwise (Shieh and Kung's H₀: ρ² ≤ 0.3).
kernel--regression-multiple-r2-random--param--r_squared_null--help = Zéro pour le test habituel d’une liaison quelconque{"\u202F"}; sinon une valeur à dépasser (le H₀{"\u202F"}: ρ² ≤ 0,3 de Shieh et Kung).

# EN: Difference from the reference (ρ₁² − ρ₀²)
kernel--regression-multiple-r2-random--param--r_squared_difference--label = Écart à la référence (ρ₁² − ρ₀²)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--regression-multiple-r2-random--param--r_squared_difference--help = L’effet canonique, que résout l’objectif d’effet détectable.

# EN: Number of predictors (m)
kernel--regression-multiple-r2-random--param--predictors--label = Nombre de prédicteurs (m)

# EN: The predictors sampled with the outcome.
kernel--regression-multiple-r2-random--param--predictors--help = Les prédicteurs échantillonnés avec le critère.

# EN: Sidedness
kernel--regression-multiple-r2-random--param--tails--label = Latéralité

# EN: An R² can only exceed a reference of zero, and a study asking to beat a threshold looks one way, so the test is one-sided by default; two-sided splits alpha between the tails of the R² distribution under the reference.
kernel--regression-multiple-r2-random--param--tails--help = Un R² ne peut que dépasser une référence nulle, et une étude qui cherche à battre un seuil regarde dans un seul sens{"\u202F"}: le test est donc unilatéral par défaut{"\u202F"}; le test bilatéral partage alpha entre les deux queues de la loi du R² sous la référence.

# EN: One-sided
kernel--regression-multiple-r2-random--param--tails--option--one_sided--label = Unilatéral

# EN: In the direction of ρ₁² − ρ₀².
kernel--regression-multiple-r2-random--param--tails--option--one_sided--help = Dans le sens de ρ₁² − ρ₀².

# EN: Two-sided
kernel--regression-multiple-r2-random--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split between the tails.
kernel--regression-multiple-r2-random--param--tails--option--two_sided--help = Alpha partagé entre les deux queues.

# EN: Effect size
kernel--regression-multiple-r2-random--group--effect--label = Taille d’effet

# EN: The population R², or its distance from the reference.
kernel--regression-multiple-r2-random--group--effect--help = Le R² de la population, ou son écart à la référence.

# EN: Population R²
kernel--regression-multiple-r2-random--group--effect--variant--r_squared--label = R² de la population

# EN: The clinical quantity.
kernel--regression-multiple-r2-random--group--effect--variant--r_squared--help = La grandeur clinique.

# EN: Difference
kernel--regression-multiple-r2-random--group--effect--variant--difference--label = Écart

# EN: ρ₁² − ρ₀², the canonical effect.
kernel--regression-multiple-r2-random--group--effect--variant--difference--help = ρ₁² − ρ₀², l’effet canonique.

# EN: Observations
kernel--regression-multiple-r2-random--axis--participants--label = Observations

# EN: A confidence-interval width for a population squared multiple correlation is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-multiple-r2-random--target--precision--reason = La largeur d’un intervalle de confiance du carré de la corrélation multiple de la population n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-multiple-r2-random--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is observed once, so calendar time does not enter the power function.
kernel--regression-multiple-r2-random--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est observé une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a squared multiple correlation must be a number in [0, 1)
kernel--regression-multiple-r2-random--refusal--r_squared--not_finite = un carré de corrélation multiple doit être un nombre dans [0, 1[

# EN: a squared multiple correlation must lie in [0, 1); got {r}
kernel--regression-multiple-r2-random--refusal--r_squared--range = un carré de corrélation multiple doit être dans [0, 1[{"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: a population R² must be at most {max}: above it less than a thousandth of the outcome's variance is unexplained, and the sample R²'s distribution is a mixture whose length grows as 1/(1 − ρ²); got {r}
kernel--regression-multiple-r2-random--refusal--r_squared--max = un R² de population doit valoir au plus { $max }{"\u202F"}: au-delà, moins d’un millième de la variance du critère reste inexpliqué, et la loi du R² observé est un mélange dont la longueur croît comme 1/(1 − ρ²){"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: at least one predictor is needed
kernel--regression-multiple-r2-random--refusal--predictors = il faut au moins un prédicteur

# EN: at least m + 2 observations are needed
kernel--regression-multiple-r2-random--refusal--participants = il faut au moins m + 2 observations

# EN: at a population R² of {r} the exact law of the sample R² is summed for at most {max} observation{max||s}: beyond them its mixture grows past 200,000 terms
kernel--regression-multiple-r2-random--refusal--participants--limit = pour un R² de population de { $r }, la loi exacte du R² observé n’est sommée que jusqu’à { $max } { $max ->
        [one] observation
       *[other] observations
    }{"\u202F"}: au-delà, son mélange dépasse 200{"\u202F"}000 termes

# EN: Sample R² beyond which the reference is rejected (upper critical value) at this size
kernel--regression-multiple-r2-random--derived--critical_r_squared = R² observé au-delà duquel la référence est rejetée (valeur critique supérieure) à cet effectif

# EN: Vuvez's f² of the alternative, ρ₁²/(1 − ρ₁²), the fixed model's effect
kernel--regression-multiple-r2-random--derived--f_squared = f² de Vuvez sous l’alternative, ρ₁²/(1 − ρ₁²), l’effet du modèle à prédicteurs fixes

# EN:  ({r} recruited after dropout inflation)
kernel--regression-multiple-r2-random--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: one-sided
kernel--regression-multiple-r2-random--clause--one-sided = unilatéral

# EN: two-sided
kernel--regression-multiple-r2-random--clause--two-sided = bilatéral

# EN: A multiple regression of the outcome on {m} predictor{m||s} sampled with it requires {n} observation{n||s}{recruited} to detect a population R² of {rho1} against a reference of {rho0} with {power}% power at a {sided} significance level of {alpha}, by the exact distribution of the sample R² under the random-predictor model.
kernel--regression-multiple-r2-random--sentence = Une régression multiple du critère sur { $m } { $m ->
        [one] prédicteur échantillonné
       *[other] prédicteurs échantillonnés
    } avec lui requiert { $n } { $n ->
        [one] observation
       *[other] observations
    }{ $recruited } pour détecter un R² de population de { $rho1 } face à une référence de { $rho0 }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, selon la loi exacte du R² observé sous le modèle à prédicteurs aléatoires.
