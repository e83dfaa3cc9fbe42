## methods.epidemiology: what the survey designs share: the refusals of an empty stratum, of a sample larger than its population, of impossible cluster inputs and of impossible strata, the largest sample a population or equal allocation admits, the units each stratum receives, and the warnings on units to approach beyond the population and on overdrawn strata.

# EN: at this size a stratum receives no units, and its mean cannot be estimated; the sample must reach every stratum
methods--epidemiology--survey--refusal--stratum_empty = à cet effectif, une strate ne reçoit aucune unité et sa moyenne ne peut être estimée{"\u202F"}; l’échantillon doit atteindre chaque strate

# EN: a sample of {n} cannot be drawn without replacement from a population of {population}
methods--epidemiology--survey--refusal--population = un échantillon de { $n } unités ne peut être tiré sans remise d’une population de { $population }

# EN: the sample cannot exceed the population of {population} unit{population||s}, and under this allocation even that leaves part of some stratum unsampled; a more precise estimate needs another allocation or a census of every stratum
methods--epidemiology--survey--limit--population = l’échantillon ne peut dépasser la population de { $population } { $population ->
        [one] unité
       *[other] unités
    }, et avec cette répartition, même ce nombre laisse une partie d’une strate hors de l’échantillon{"\u202F"}; une estimation plus précise exige une autre répartition ou un recensement de chaque strate

# EN: allowing for nonresponse, {approached} unit{approached||s} are to be approached, more than the population of {population} holds: the analysed sample can only be reached if fewer units fail to respond than assumed
methods--epidemiology--survey--warning--approached_beyond_population = compte tenu de la non-réponse, { $approached } { $approached ->
        [one] unité
       *[other] unités
    } sont à solliciter, plus que n’en compte la population de { $population }{"\u202F"}: l’échantillon analysé ne sera atteint que si la non-réponse est plus faible que prévu

# EN: a cluster holds on average at least one sampled unit
methods--epidemiology--survey--refusal--cluster_size = une grappe compte en moyenne au moins une unité échantillonnée

# EN: the coefficient of variation of the cluster sizes is zero or more
methods--epidemiology--survey--refusal--cluster_size_cv = le coefficient de variation des tailles de grappe est positif ou nul

# EN: the intracluster correlation lies in [0, 1)
methods--epidemiology--survey--refusal--icc = la corrélation intragrappe est comprise dans [0, 1[

# EN: at least one stratum is needed
methods--epidemiology--survey--refusal--stratum_population = il faut au moins une strate

# EN: every stratum's population is a count of at least two units
methods--epidemiology--survey--refusal--stratum_population--count = l’effectif de chaque strate est un dénombrement d’au moins deux unités

# EN: the per-stratum lists must have one entry per stratum
methods--epidemiology--survey--refusal--strata = les listes par strate doivent compter une valeur par strate

# EN: Units sampled from stratum {stratum}
methods--epidemiology--survey--derived--stratum_size = Unités échantillonnées dans la strate { $stratum }

# EN: the allocation asks more of stratum {strata} than it holds; that stratum is sampled whole (a census), which the variance takes into account, and the rest of the total should be reallocated among the others
methods--epidemiology--survey--warning--stratum_overdrawn = la répartition demande à la strate { $strata } plus d’unités qu’elle n’en compte{"\u202F"}; cette strate est échantillonnée en entier (un recensement), ce dont la variance tient compte, et le reste du total devrait être réparti entre les autres

# EN: under equal allocation the total is searched up to {cap} unit{cap||s}; a larger total needs proportional or Neyman allocation
methods--epidemiology--survey--limit--equal_allocation = en répartition égale, le total est recherché jusqu’à { $cap } { $cap ->
        [one] unité
       *[other] unités
    }{"\u202F"}; un total plus grand exige une répartition proportionnelle ou de Neyman

# EN: the design effect of these clusters, 1 + ρ(M(1 + C²) − 1), is larger than the largest number the program can hold
methods--epidemiology--survey--refusal--design_effect = l’effet de plan de ces grappes, 1 + ρ(M(1 + C²) − 1), dépasse le plus grand nombre que le programme puisse représenter

# EN: with {size} units sampled in each cluster, more clusters would make the units sampled in all, K × M, larger than the largest number the program can hold
methods--epidemiology--survey--limit--clusters = avec { $size } unités échantillonnées par grappe, davantage de grappes porteraient le nombre total d’unités échantillonnées, K × M, au-delà du plus grand nombre que le programme puisse représenter
