## methods.phase2: what the exact single-arm designs share: the reading of the two response rates, of whole sizes and of critical counts.

# EN: {p} is not a proportion strictly between 0 and 1
methods--phase2--rates--refusal--proportion = { $p } n’est pas une proportion strictement comprise entre 0 et 1

# EN: the good treatment's rate {p1} must exceed the poor treatment's {p0}; the designs test H₀: p ≤ p₀ against p ≥ p₁
methods--phase2--rates--refusal--order = le taux du traitement efficace, { $p1 }, doit dépasser celui du traitement inefficace, { $p0 }{"\u202F"}; ces plans testent H₀{"\u202F"}: p ≤ p₀ contre p ≥ p₁

# EN: at least {min} participant{min||s} {min|is|are} required
methods--phase2--whole-size--refusal--min = il faut au moins { $min } { $min ->
        [one] participant
       *[other] participants
    }

# EN: the exact enumeration is carried to {cap} participant{cap||s}; a phase II design of that order is not what these designs are for
methods--phase2--whole-size--refusal--cap = l’énumération exacte est menée jusqu’à { $cap } { $cap ->
        [one] participant
       *[other] participants
    }{"\u202F"}; un essai de phase II de cette taille sort du cadre de ces plans

# EN: the selection probabilities are summed up to {cap} per group; a selection design of that order is not what the procedure is for
methods--phase2--whole-size-selection--refusal--cap = les probabilités de sélection sont sommées jusqu’à { $cap } par groupe{"\u202F"}; un plan de sélection de cette taille sort du cadre de la procédure

# EN: a critical count must be a whole number
methods--phase2--whole-count--refusal--whole = un seuil critique doit être un nombre entier

# EN: The design's realised type I error, {realised}, is above the nominal level of {alpha}: its rounded boundaries do not keep the level at these sizes, while a design the sample-size search finds always keeps it.
methods--phase2--warning--level-above-nominal = Le risque de première espèce effectif du plan, { $realised }, dépasse le seuil nominal de { $alpha }{"\u202F"}: ses bornes arrondies ne respectent pas ce seuil pour ces effectifs, alors qu’un plan trouvé par le calcul de l’effectif le respecte toujours.

# EN: as entered
methods--phase2--design--clause--as-entered = tel que saisi
