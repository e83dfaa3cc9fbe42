## kernel.tolerance-limit-gamma: the one-sided tolerance limit k·x̄ of gamma or exponential data of known shape, sized by Guenther's criterion: its description, schema, refusals, derived rows and sentence.

# EN: Tolerance limit for gamma or exponential data (Guenther)
kernel--tolerance-limit-gamma--title = Limite de tolérance pour des données gamma ou exponentielles (Guenther)

# EN: Sizes a sample for a one-sided tolerance limit k·x̄ on gamma data of known shape — exponential lifetimes at shape one — that covers a proportion P of the population with confidence 1 − α, so that the coverage it achieves exceeds P + δ with probability at most α′.
kernel--tolerance-limit-gamma--summary = Calcule la taille d’un échantillon pour une limite de tolérance unilatérale k·x̄ sur des données gamma de forme connue — des durées de vie exponentielles pour une forme égale à un — qui couvre une proportion P de la population avec une confiance 1 − α, de sorte que la couverture obtenue dépasse P + δ avec une probabilité d’au plus α′.

# EN: tolerance limit | tolerance interval | exponential | gamma | lifetime | reliability | Guenther
kernel--tolerance-limit-gamma--synonyms = limite de tolérance | intervalle de tolérance | exponentielle | gamma | durée de vie | fiabilité | Guenther

# EN: Gamma shape (R), known
kernel--tolerance-limit-gamma--param--gamma_shape--label = Paramètre de forme gamma (R), connu

# EN: The distribution's shape, taken as known; the scale is estimated by the sample mean. One is the exponential distribution (PASS 832).
kernel--tolerance-limit-gamma--param--gamma_shape--help = La forme de la loi, supposée connue{"\u202F"}; l’échelle est estimée par la moyenne de l’échantillon. La valeur un correspond à la loi exponentielle (PASS 832).

# EN: Proportion of the population covered (P)
kernel--tolerance-limit-gamma--param--population_coverage--label = Proportion de la population couverte (P)

# EN: The limit is built to have at least this proportion of the population above it (a lower limit) or below it (an upper limit), with confidence 1 − α (the design's significance level).
kernel--tolerance-limit-gamma--param--population_coverage--help = La limite est construite pour laisser au moins cette proportion de la population au-dessus d’elle (limite inférieure) ou au-dessous (limite supérieure), avec une confiance 1 − α (le seuil de signification du plan).

# EN: Coverage exceedance margin (δ)
kernel--tolerance-limit-gamma--param--coverage_margin--label = Marge de dépassement de la couverture (δ)

# EN: How far above P the coverage may stray: the size is chosen so that the coverage exceeds P + δ with probability at most α′, where the power is 1 − α′. PASS's δ.
kernel--tolerance-limit-gamma--param--coverage_margin--help = De combien la couverture peut s’écarter au-dessus de P{"\u202F"}: l’effectif est choisi pour que la couverture dépasse P + δ avec une probabilité d’au plus α′, la puissance valant 1 − α′. Le δ de PASS.

# EN: Limit
kernel--tolerance-limit-gamma--param--limit--label = Limite

# EN: A lower limit k·x̄ with the population above it, or an upper limit with the population below it.
kernel--tolerance-limit-gamma--param--limit--help = Une limite inférieure k·x̄ avec la population au-dessus d’elle, ou une limite supérieure avec la population au-dessous.

# EN: Lower limit
kernel--tolerance-limit-gamma--param--limit--option--lower--label = Limite inférieure

# EN: Guenther's lower relation; PASS 832–833's examples.
kernel--tolerance-limit-gamma--param--limit--option--lower--help = La relation inférieure de Guenther{"\u202F"}; les exemples de PASS 832–833.

# EN: Upper limit
kernel--tolerance-limit-gamma--param--limit--option--upper--label = Limite supérieure

# EN: Guenther's upper relation, printed by PASS without an example.
kernel--tolerance-limit-gamma--param--limit--option--upper--help = La relation supérieure de Guenther, donnée par PASS sans exemple.

# EN: Participants
kernel--tolerance-limit-gamma--axis--participants--label = Participants

# EN: The limit's precision is its coverage's: set the margin δ and the probability 1 − α′ (the power) instead of a half-width.
kernel--tolerance-limit-gamma--target--precision--reason = La précision de la limite est celle de sa couverture{"\u202F"}: fixez la marge δ et la probabilité 1 − α′ (la puissance) plutôt qu’une demi-largeur.

# EN: There is no effect here to hold a prior over.
kernel--tolerance-limit-gamma--target--assurance--reason = Il n’y a pas ici d’effet sur lequel poser une loi a priori.

# EN: Each unit is observed to failure once; calendar time does not enter the sizing.
kernel--tolerance-limit-gamma--target--duration--reason = Chaque unité est observée une fois jusqu’à sa défaillance{"\u202F"}; le temps calendaire n’intervient pas dans le calcul de l’effectif.

# EN: the gamma shape must be positive
kernel--tolerance-limit-gamma--refusal--gamma_shape = le paramètre de forme gamma doit être positif

# EN: the proportion covered is a probability strictly between 0 and 1
kernel--tolerance-limit-gamma--refusal--population_coverage = la proportion couverte est une probabilité strictement comprise entre 0 et 1

# EN: the margin must be positive and leave P + δ below one: no limit covers more than the whole population
kernel--tolerance-limit-gamma--refusal--coverage_margin = la marge doit être positive et laisser P + δ au-dessous de un{"\u202F"}: aucune limite ne couvre plus que toute la population

# EN: the confidence level 1 − α needs α strictly between 0 and 1
kernel--tolerance-limit-gamma--refusal--alpha = le niveau de confiance 1 − α exige α strictement compris entre 0 et 1

# EN: a tolerance limit needs at least one observation
kernel--tolerance-limit-gamma--refusal--participants = une limite de tolérance exige au moins une observation

# EN: Tolerance factor k (the limit is k x̄)
kernel--tolerance-limit-gamma--derived--tolerance_factor = Facteur de tolérance k (la limite vaut k x̄)

# EN: Upper bound on the coverage, P + δ
kernel--tolerance-limit-gamma--derived--coverage_upper = Borne supérieure de la couverture, P + δ

# EN: Probability the coverage exceeds P + δ, α′
kernel--tolerance-limit-gamma--derived--coverage_exceedance = Probabilité que la couverture dépasse P + δ, α′

# EN: upper
kernel--tolerance-limit-gamma--clause--side--upper = supérieure

# EN: lower
kernel--tolerance-limit-gamma--clause--side--lower = inférieure

# EN: exponential data
kernel--tolerance-limit-gamma--clause--distribution--exponential = des données exponentielles

# EN: gamma data of shape {shape}
kernel--tolerance-limit-gamma--clause--distribution--gamma = des données gamma de forme { $shape }

# EN: above
kernel--tolerance-limit-gamma--clause--position--above = au-dessus d’elle

# EN: below
kernel--tolerance-limit-gamma--clause--position--below = au-dessous d’elle

# EN: A sample of {n} gives a {level}% {side} tolerance limit k·x̄ on {distribution} with at least {coverage} of the population {position} it, whose coverage exceeds {bound} with probability {probability}{asked} (Guenther 1977; PASS chapter {chapter}).
kernel--tolerance-limit-gamma--sentence = Un échantillon de { $n } donne une limite de tolérance { $side } k·x̄ à { $level }{"\u202F"}% sur { $distribution }, avec au moins { $coverage } de la population { $position }, dont la couverture dépasse { $bound } avec une probabilité de { $probability }{ $asked } (Guenther 1977{"\u202F"}; chapitre { $chapter } de PASS).
