## core.ceiling: a target power above the highest power a design can reach.

# EN: the power along `{axis}` cannot exceed {ceiling} at this design, below the target {goal}: {reason}
core--ceiling--power = pour ce plan, la puissance selon `{ $axis }` ne peut pas dépasser { $ceiling }, en deçà de la puissance visée { $goal }{"\u202F"}: { $reason }
