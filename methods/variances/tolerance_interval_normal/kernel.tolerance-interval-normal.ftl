## kernel.tolerance-interval-normal: the normal tolerance interval x̄ ± ks or limit, sized by Guenther's criterion with the exact, Howe's or the noncentral t factor: its description, schema, refusals, derived rows and sentence.

# EN: Tolerance interval for normal data (Guenther)
kernel--tolerance-interval-normal--title = Intervalle de tolérance pour des données normales (Guenther)

# EN: Sizes a sample for a normal tolerance interval x̄ ± ks that covers a proportion P of the population with confidence 1 − α, so that the coverage it achieves exceeds P + δ with probability at most α′ — Guenther's criterion, two-sided by Howe's factor or one-sided by the noncentral t.
kernel--tolerance-interval-normal--summary = Calcule la taille d’un échantillon pour un intervalle de tolérance normal x̄ ± ks qui couvre une proportion P de la population avec une confiance 1 − α, de sorte que la couverture obtenue dépasse P + δ avec une probabilité d’au plus α′ — le critère de Guenther, bilatéral par le facteur de Howe ou unilatéral par la loi t non centrale.

# EN: tolerance interval | tolerance limit | tolerance factor | beta-content | coverage | Guenther | Howe
kernel--tolerance-interval-normal--synonyms = intervalle de tolérance | limite de tolérance | facteur de tolérance | contenu bêta | couverture | Guenther | Howe

# EN: Proportion of the population covered (P)
kernel--tolerance-interval-normal--param--population_coverage--label = Proportion de la population couverte (P)

# EN: The interval is built to contain at least this proportion of the population, with confidence 1 − α (the design's significance level).
kernel--tolerance-interval-normal--param--population_coverage--help = L’intervalle est construit pour contenir au moins cette proportion de la population, avec une confiance 1 − α (le seuil de signification du plan).

# EN: Coverage exceedance margin (δ)
kernel--tolerance-interval-normal--param--coverage_margin--label = Marge de dépassement de la couverture (δ)

# EN: How far above P the coverage may stray: the size is chosen so that the coverage exceeds P + δ with probability at most α′, where the power is 1 − α′. PASS's δ.
kernel--tolerance-interval-normal--param--coverage_margin--help = De combien la couverture peut s’écarter au-dessus de P{"\u202F"}: l’effectif est choisi pour que la couverture dépasse P + δ avec une probabilité d’au plus α′, la puissance valant 1 − α′. Le δ de PASS.

# EN: Interval
kernel--tolerance-interval-normal--param--interval--label = Intervalle

# EN: A two-sided interval x̄ ± ks, or a one-sided limit x̄ + ks (or x̄ − ks).
kernel--tolerance-interval-normal--param--interval--help = Un intervalle bilatéral x̄ ± ks, ou une limite unilatérale x̄ + ks (ou x̄ − ks).

# EN: Two-sided interval
kernel--tolerance-interval-normal--param--interval--option--two_sided--label = Intervalle bilatéral

# EN: The exact factor by default, or Howe's (see the computation).
kernel--tolerance-interval-normal--param--interval--option--two_sided--help = Le facteur exact par défaut, ou celui de Howe (voir le mode de calcul).

# EN: One-sided limit
kernel--tolerance-interval-normal--param--interval--option--one_sided--label = Limite unilatérale

# EN: The noncentral t factor; Guenther's algorithm, printed by PASS 830 without an example.
kernel--tolerance-interval-normal--param--interval--option--one_sided--help = Le facteur de la loi t non centrale{"\u202F"}; l’algorithme de Guenther, donné par PASS 830 sans exemple.

# EN: Two-sided computation
kernel--tolerance-interval-normal--param--two_sided_computation--label = Calcul bilatéral

# EN: How a two-sided interval is computed. Exact: the factor and the distribution of the coverage computed exactly (Odeh and Owen's integral), which gives the sizes PASS 830 prints and Odeh, Chou and Owen's tables. Howe's relation: Howe's approximate factor and the χ² relation, whose α′ PASS 830 prints; it can ask for one fewer. Ignored for a one-sided limit.
kernel--tolerance-interval-normal--param--two_sided_computation--help = Comment l’intervalle bilatéral est calculé. Exact{"\u202F"}: le facteur et la loi de la couverture calculés exactement (l’intégrale d’Odeh et Owen), qui donne les effectifs imprimés par PASS 830 et les tables d’Odeh, Chou et Owen. Relation de Howe{"\u202F"}: le facteur approché de Howe et la relation du χ², dont PASS 830 imprime l’α′{"\u202F"}; elle peut demander une unité de moins. Ignoré pour une limite unilatérale.

# EN: Exact
kernel--tolerance-interval-normal--param--two_sided_computation--option--exact--label = Exact

# EN: The default; the factor and the coverage's distribution computed exactly.
kernel--tolerance-interval-normal--param--two_sided_computation--option--exact--help = Par défaut{"\u202F"}; le facteur et la loi de la couverture calculés exactement.

# EN: Howe's relation
kernel--tolerance-interval-normal--param--two_sided_computation--option--howe_relation--label = Relation de Howe

# EN: Howe's factor and the χ² relation; the α′ PASS 830 prints.
kernel--tolerance-interval-normal--param--two_sided_computation--option--howe_relation--help = Le facteur de Howe et la relation du χ²{"\u202F"}; l’α′ imprimé par PASS 830.

# EN: Participants
kernel--tolerance-interval-normal--axis--participants--label = Participants

# EN: The interval's precision is its coverage's: set the margin δ and the probability 1 − α′ (the power) instead of a half-width.
kernel--tolerance-interval-normal--target--precision--reason = La précision de l’intervalle est celle de sa couverture{"\u202F"}: fixez la marge δ et la probabilité 1 − α′ (la puissance) plutôt qu’une demi-largeur.

# EN: There is no effect here to hold a prior over.
kernel--tolerance-interval-normal--target--assurance--reason = Il n’y a pas ici d’effet sur lequel poser une loi a priori.

# EN: Each unit is measured once; calendar time does not enter.
kernel--tolerance-interval-normal--target--duration--reason = Chaque unité est mesurée une fois{"\u202F"}; le temps calendaire n’intervient pas.

# EN: the proportion covered is a probability strictly between 0 and 1
kernel--tolerance-interval-normal--refusal--population_coverage = la proportion couverte est une probabilité strictement comprise entre 0 et 1

# EN: the margin must be positive and leave P + δ below one: no interval covers more than the whole population
kernel--tolerance-interval-normal--refusal--coverage_margin = la marge doit être positive et laisser P + δ au-dessous de un{"\u202F"}: aucun intervalle ne couvre plus que toute la population

# EN: the confidence level 1 − α needs α strictly between 0 and 1
kernel--tolerance-interval-normal--refusal--alpha = le niveau de confiance 1 − α exige α strictement compris entre 0 et 1

# EN: a tolerance interval needs two observations to estimate σ
kernel--tolerance-interval-normal--refusal--participants = un intervalle de tolérance exige deux observations pour estimer σ

# EN: Howe's two-sided tolerance factor has no value at a confidence of {confidence} with {n} observation{n||s}; a tolerance interval is stated at a confidence such as 0.90 or 0.95
kernel--tolerance-interval-normal--refusal--alpha--howe = le facteur de tolérance bilatéral de Howe n’a pas de valeur pour une confiance de { $confidence } avec { $n } { $n ->
        [one] observation
       *[other] observations
    }{"\u202F"}; un intervalle de tolérance s’énonce à une confiance telle que 0,90 ou 0,95

# EN: `{other}` is not one of the two-sided computations
kernel--tolerance-interval-normal--refusal--two_sided_computation = «{"\u202F"}{ $other }{"\u202F"}» n’est pas l’un des modes de calcul bilatéral

# EN: Tolerance factor k (the interval is x̄ ± k s)
kernel--tolerance-interval-normal--derived--tolerance_factor = Facteur de tolérance k (l’intervalle vaut x̄ ± k s)

# EN: Upper bound on the coverage, P + δ
kernel--tolerance-interval-normal--derived--coverage_upper = Borne supérieure de la couverture, P + δ

# EN: Probability the coverage exceeds P + δ, α′
kernel--tolerance-interval-normal--derived--coverage_exceedance = Probabilité que la couverture dépasse P + δ, α′

# EN: , the noncentral t
kernel--tolerance-interval-normal--clause--factor--noncentral_t = , la loi t non centrale

# EN: , the exact factor and coverage of Odeh and Owen
kernel--tolerance-interval-normal--clause--factor--exact = , le facteur exact et la couverture d’Odeh et Owen

# EN: , Howe's factor
kernel--tolerance-interval-normal--clause--factor--howe = , le facteur de Howe

# EN: one-sided
kernel--tolerance-interval-normal--clause--sided--one_sided = unilatérale

# EN: two-sided
kernel--tolerance-interval-normal--clause--sided--two_sided = bilatéral

# EN: limit
kernel--tolerance-interval-normal--clause--what--limit = une limite de tolérance normale

# EN: interval x̄ ± ks
kernel--tolerance-interval-normal--clause--what--interval = un intervalle de tolérance normal (x̄ ± ks)

# EN: A sample of {n} gives a {sided} {level}% normal tolerance {what} covering at least {coverage} of the population, whose coverage exceeds {bound} with probability {probability}{asked} (Guenther 1977; PASS chapter 830{factor}).
kernel--tolerance-interval-normal--sentence = Un échantillon de { $n } donne { $what } { $sided } à { $level }{"\u202F"}%, couvrant au moins { $coverage } de la population, dont la couverture dépasse { $bound } avec une probabilité de { $probability }{ $asked } (Guenther 1977{"\u202F"}; chapitre 830 de PASS{ $factor }).
