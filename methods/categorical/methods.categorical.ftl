## methods.categorical: the refusals the categorical methods share: the category frequencies scaled to probabilities, and Vuvez's w of two distributions.

# EN: every category frequency must be a finite non-negative number
methods--categorical--normalise--refusal--negative = chaque fréquence de catégorie doit être un nombre fini positif ou nul

# EN: the category frequencies sum to zero
methods--categorical--normalise--refusal--zero = la somme des fréquences des catégories est nulle

# EN: {alternative} alternative probabilities were given for {null} null ones
methods--categorical--vuvez_w--refusal--lengths = { $alternative } probabilités sous l’alternative ont été saisies pour { $null } sous l’hypothèse nulle

# EN: a category the null hypothesis gives no probability cannot be tested: the statistic divides by it
methods--categorical--vuvez_w--refusal--null_probability = une catégorie à laquelle l’hypothèse nulle n’attribue aucune probabilité ne peut être testée{"\u202F"}: la statistique divise par cette probabilité
