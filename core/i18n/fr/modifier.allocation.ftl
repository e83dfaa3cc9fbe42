## modifier.allocation: the allocation ratio: its form and its clause.

# EN: Allocation
modifier--allocation--title = Répartition

# EN: Allocation ratio (treatment : control)
modifier--allocation--param--allocation_ratio--label = Rapport de répartition (traité{"\u202F"}: contrôle)

# EN: How many treatment participants per control participant. 2 means twice as many on treatment; 1 is equal allocation.
modifier--allocation--param--allocation_ratio--help = Nombre de participants traités par participant contrôle. 2 signifie deux fois plus de participants sous traitement{"\u202F"}; 1 correspond à une répartition équilibrée.

# EN: beyond 3:1 the efficiency loss is severe
modifier--allocation--param--allocation_ratio--typical = au-delà de 3:1, la perte d’efficacité est importante

# EN: Participants are allocated {ratio}:1 (treatment : control).
modifier--allocation--sentence = Les participants sont répartis selon un rapport { $ratio }:1 (traité{"\u202F"}: contrôle).
