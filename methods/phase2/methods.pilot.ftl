## methods.pilot: what the methods sizing a main trial on a pilot's standard deviation share: the reading of a power request, the bands of Whitehead's rule of thumb and the rows of the optimal pilot size.

# EN: the pilot's standard deviation must be positive
methods--pilot--read--refusal--pilot_sd = l’écart-type de l’étude pilote doit être strictement positif

# EN: the pilot's variance needs at least one degree of freedom — a two-arm pilot of at least three participants, or a one-arm pilot of at least two; got {df}
methods--pilot--read--refusal--pilot_df = la variance de l’étude pilote demande au moins un degré de liberté — une étude pilote à deux bras d’au moins trois participants, ou à un bras d’au moins deux{"\u202F"}; valeur reçue{"\u202F"}: { $df }

# EN: the allocation ratio must be positive
methods--pilot--read--refusal--allocation_ratio = le rapport d’allocation doit être strictement positif

# EN: the main trial needs at least one degree of freedom for its pooled variance — at least two participants in each arm
methods--pilot--read--refusal--participants_per_arm = l’essai principal demande au moins un degré de liberté pour sa variance commune — au moins deux participants par bras

# EN: extra small (δ < 0.1)
methods--pilot--band--extra_small = très petit (δ < 0,1)

# EN: small (0.1 ≤ δ < 0.3)
methods--pilot--band--small = petit (0,1 ≤ δ < 0,3)

# EN: medium (0.3 ≤ δ < 0.7)
methods--pilot--band--medium = moyen (0,3 ≤ δ < 0,7)

# EN: large (δ ≥ 0.7)
methods--pilot--band--large = grand (δ ≥ 0,7)

# EN: Smallest two-arm pilot total that minimises the pilot and main trial together (Whitehead)
methods--pilot--optimal_rows--optimal_pilot_total_smallest = Plus petit effectif total d’étude pilote à deux bras minimisant l’étude pilote et l’essai principal réunis (Whitehead)

# EN: Largest two-arm pilot total attaining that same minimum
methods--pilot--optimal_rows--optimal_pilot_total_largest = Plus grand effectif total d’étude pilote à deux bras atteignant ce même minimum

# EN: Pilot and main trial together at those pilot sizes, all arms
methods--pilot--optimal_rows--optimal_overall_total = Étude pilote et essai principal réunis pour ces tailles d’étude pilote, tous bras confondus
