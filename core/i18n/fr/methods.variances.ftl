## methods.variances: refusals shared by the designs that only estimate.

# EN: this design estimates {what} and runs no hypothesis test to have power; solve for precision
methods--variances--no_test--refusal--power = ce plan estime { $what } et ne comporte aucun test d’hypothèse dont on puisse calculer la puissance{"\u202F"}; choisissez la précision comme cible de calcul
