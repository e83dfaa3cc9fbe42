## core.margin: refusals of margins entered on the scale of a chosen variant.

# EN: a margin entered as {variant} could not be converted to the scale the effect is analysed on
core--margin--refusal--not-convertible = une marge saisie en { $variant } n’a pas pu être convertie sur l’échelle d’analyse de l’effet

# EN: a margin entered as {variant} gives no finite number on the scale the effect is analysed on
core--margin--refusal--not-finite = une marge saisie en { $variant } ne donne aucun nombre fini sur l’échelle d’analyse de l’effet
