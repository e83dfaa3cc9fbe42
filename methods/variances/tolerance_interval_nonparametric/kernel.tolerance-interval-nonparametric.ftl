## kernel.tolerance-interval-nonparametric: the distribution-free tolerance interval between two order statistics, sized by Guenther's criterion: its description, schema, refusals, derived rows and sentences.

# EN: Tolerance interval for any continuous data (nonparametric, Guenther)
kernel--tolerance-interval-nonparametric--title = Intervalle de tolérance pour toute donnée continue (non paramétrique, Guenther)

# EN: Sizes a sample for a distribution-free tolerance interval between two order statistics that covers a proportion P of the population with confidence 1 − α, so that the coverage it achieves exceeds P + δ with probability at most α′ — Guenther's two binomial inequalities.
kernel--tolerance-interval-nonparametric--summary = Calcule la taille d’un échantillon pour un intervalle de tolérance non paramétrique entre deux statistiques d’ordre qui couvre une proportion P de la population avec une confiance 1 − α, de sorte que la couverture obtenue dépasse P + δ avec une probabilité d’au plus α′ — les deux inégalités binomiales de Guenther.

# EN: tolerance interval | nonparametric tolerance interval | distribution-free | order statistics | Wilks | Guenther
kernel--tolerance-interval-nonparametric--synonyms = intervalle de tolérance | intervalle de tolérance non paramétrique | sans hypothèse de loi | statistiques d’ordre | Wilks | Guenther

# EN: Proportion of the population covered (P)
kernel--tolerance-interval-nonparametric--param--population_coverage--label = Proportion de la population couverte (P)

# EN: The interval between two order statistics is built to contain at least this proportion of the population, with confidence 1 − α (the design's significance level), whatever the population's distribution.
kernel--tolerance-interval-nonparametric--param--population_coverage--help = L’intervalle entre deux statistiques d’ordre est construit pour contenir au moins cette proportion de la population, avec une confiance 1 − α (le seuil de signification du plan), quelle que soit la loi de la population.

# EN: Coverage exceedance margin (δ)
kernel--tolerance-interval-nonparametric--param--coverage_margin--label = Marge de dépassement de la couverture (δ)

# EN: How far above P the coverage may stray: the size is chosen so that the coverage exceeds P + δ with probability at most α′, where the power is 1 − α′. PASS's δ.
kernel--tolerance-interval-nonparametric--param--coverage_margin--help = De combien la couverture peut s’écarter au-dessus de P{"\u202F"}: l’effectif est choisi pour que la couverture dépasse P + δ avec une probabilité d’au plus α′, la puissance valant 1 − α′. Le δ de PASS.

# EN: Participants
kernel--tolerance-interval-nonparametric--axis--participants--label = Participants

# EN: The interval's precision is its coverage's: set the margin δ and the probability 1 − α′ (the power) instead of a half-width.
kernel--tolerance-interval-nonparametric--target--precision--reason = La précision de l’intervalle est celle de sa couverture{"\u202F"}: fixez la marge δ et la probabilité 1 − α′ (la puissance) plutôt qu’une demi-largeur.

# EN: There is no effect here to hold a prior over.
kernel--tolerance-interval-nonparametric--target--assurance--reason = Il n’y a pas ici d’effet sur lequel poser une loi a priori.

# EN: Each unit is measured once; calendar time does not enter.
kernel--tolerance-interval-nonparametric--target--duration--reason = Chaque unité est mesurée une fois{"\u202F"}; le temps calendaire n’intervient pas.

# EN: the proportion covered is a probability strictly between 0 and 1
kernel--tolerance-interval-nonparametric--refusal--population_coverage = la proportion couverte est une probabilité strictement comprise entre 0 et 1

# EN: the margin must be positive and leave P + δ below one: no interval covers more than the whole population
kernel--tolerance-interval-nonparametric--refusal--coverage_margin = la marge doit être positive et laisser P + δ au-dessous de un{"\u202F"}: aucun intervalle ne couvre plus que toute la population

# EN: the confidence level 1 − α needs α strictly between 0 and 1
kernel--tolerance-interval-nonparametric--refusal--alpha = le niveau de confiance 1 − α exige α strictement compris entre 0 et 1

# EN: an interval between two order statistics needs two observations
kernel--tolerance-interval-nonparametric--refusal--participants = un intervalle entre deux statistiques d’ordre exige deux observations

# EN: the binomial tails are evaluated up to {cap} observation{cap||s}; a distribution-free interval of that order is not what the procedure is for
kernel--tolerance-interval-nonparametric--refusal--participants--cap = les queues binomiales sont évaluées jusqu’à { $cap } { $cap ->
        [one] observation
       *[other] observations
    }{"\u202F"}; un intervalle non paramétrique de cet ordre sort du champ de la procédure

# EN: Sample blocks left outside the interval, m = N − j + i + 1
kernel--tolerance-interval-nonparametric--derived--blocks_outside = Blocs de l’échantillon laissés hors de l’intervalle, m = N − j + i + 1

# EN: Gap between the order statistics, j − i (any such pair will do)
kernel--tolerance-interval-nonparametric--derived--order_statistic_gap = Écart entre les statistiques d’ordre, j − i (toute paire de cet écart convient)

# EN: Lower limit X(i), one central choice: i = ⌊m/2⌋
kernel--tolerance-interval-nonparametric--derived--lower_order_statistic = Borne inférieure X(i), un choix central{"\u202F"}: i = ⌊m/2⌋

# EN: Upper limit X(j) = X(i + N − m + 1)
kernel--tolerance-interval-nonparametric--derived--upper_order_statistic = Borne supérieure X(j) = X(i + N − m + 1)

# EN: Probability the coverage exceeds P + δ, α′
kernel--tolerance-interval-nonparametric--derived--coverage_exceedance = Probabilité que la couverture dépasse P + δ, α′

# EN: A sample of {n} gives a two-sided {level}% distribution-free tolerance interval between two order statistics covering at least {coverage} of the population, whose coverage exceeds {bound} with probability {probability}{asked} (Guenther 1977; PASS chapter 831).
kernel--tolerance-interval-nonparametric--sentence = Un échantillon de { $n } donne un intervalle de tolérance bilatéral non paramétrique à { $level }{"\u202F"}% entre deux statistiques d’ordre, couvrant au moins { $coverage } de la population, dont la couverture dépasse { $bound } avec une probabilité de { $probability }{ $asked } (Guenther 1977{"\u202F"}; chapitre 831 de PASS).

# EN:  At this size no interval between two order statistics reaches that confidence: the widest, from the smallest to the largest observation, covers at least {coverage} of the population with probability {widest} only.
kernel--tolerance-interval-nonparametric--sentence--no_interval = {" "}À cet effectif, aucun intervalle entre deux statistiques d’ordre n’atteint cette confiance{"\u202F"}: le plus large, de la plus petite à la plus grande observation, ne couvre au moins { $coverage } de la population qu’avec une probabilité de { $widest }.
