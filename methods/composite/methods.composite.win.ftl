## methods.composite.win: the refusal of a win, loss and tie triple that are not probabilities.

# EN: with a tie probability of {tie} the effect gives win and loss probabilities of {win} and {loss}, which are not probabilities
methods--composite--win--refusal--not_probabilities = avec une probabilité d’égalité de { $tie }, l’effet donne des probabilités de victoire et de défaite de { $win } et { $loss }, qui ne sont pas des probabilités
