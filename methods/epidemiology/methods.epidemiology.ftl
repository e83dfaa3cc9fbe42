## methods.epidemiology: what the survey designs share: the refusals of an empty stratum, of a sample larger than its population and of impossible cluster inputs, the largest sample a population admits and the warning on units to approach beyond the population.

# EN: at this size a stratum receives no units, and its mean cannot be estimated; the sample must reach every stratum
methods--epidemiology--survey--refusal--stratum_empty = à cet effectif, une strate ne reçoit aucune unité et sa moyenne ne peut être estimée{"\u202F"}; l’échantillon doit atteindre chaque strate

# EN: a sample of {n} cannot be drawn without replacement from a population of {population}
methods--epidemiology--survey--refusal--population = un échantillon de { $n } unités ne peut être tiré sans remise d’une population de { $population }

# EN: the sample cannot exceed the population of {population} units, and under this allocation even that leaves part of some stratum unsampled; a smaller half-width needs another allocation or a census of every stratum
methods--epidemiology--survey--limit--population = l’échantillon ne peut dépasser la population de { $population } unités, et avec cette répartition, même ce nombre laisse une partie d’une strate hors de l’échantillon{"\u202F"}; une demi-largeur plus faible exige une autre répartition ou un recensement de chaque strate

# EN: allowing for nonresponse, {approached} units are to be approached, more than the population of {population} holds: the analysed sample can only be reached if fewer units fail to respond than assumed
methods--epidemiology--survey--warning--approached_beyond_population = compte tenu de la non-réponse, { $approached } unités sont à solliciter, plus que n’en compte la population de { $population }{"\u202F"}: l’échantillon analysé ne sera atteint que si la non-réponse est plus faible que prévu

# EN: a cluster holds on average at least one sampled unit
methods--epidemiology--survey--refusal--cluster_size = une grappe compte en moyenne au moins une unité échantillonnée

# EN: the coefficient of variation of the cluster sizes is zero or more
methods--epidemiology--survey--refusal--cluster_size_cv = le coefficient de variation des tailles de grappe est positif ou nul

# EN: the intracluster correlation lies in [0, 1)
methods--epidemiology--survey--refusal--icc = la corrélation intragrappe est comprise dans [0, 1[
