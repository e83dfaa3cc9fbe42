## core.sentence: the sentence after a justification that compares the target with what the design reported achieves.

# EN: The target power was {goal}%; the design reported achieves {achieved}%.
core--sentence--target--power = La puissance visée était de { $goal }{"\u202F"}%{"\u202F"}; le plan présenté atteint { $achieved }{"\u202F"}%.

# EN: The target for {quantity} was {goal}%; the design reported achieves {achieved}%.
core--sentence--target--named = La valeur visée pour { $quantity } était de { $goal }{"\u202F"}%{"\u202F"}; le plan présenté atteint { $achieved }{"\u202F"}%.

# EN: The target probability was {goal}%; the design reported achieves {achieved}%.
core--sentence--target--probability = La probabilité visée était de { $goal }{"\u202F"}%{"\u202F"}; le plan présenté atteint { $achieved }{"\u202F"}%.

# EN: The target assurance was {goal}%; the design reported achieves {achieved}%.
core--sentence--target--assurance = L’assurance visée était de { $goal }{"\u202F"}%{"\u202F"}; le plan présenté atteint { $achieved }{"\u202F"}%.
