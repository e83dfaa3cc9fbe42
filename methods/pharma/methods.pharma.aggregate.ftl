## methods.pharma.aggregate: what the aggregate bioequivalence criteria share: the total row of the two crossovers.

# EN: Total subjects analysed (both sequences)
methods--pharma--aggregate--derived--participants_total = Total des sujets analysés (les deux séquences)
