## errors: the messages of refused commands.

# en: 52f9aecb reviewed: no
# EN: the calculation was cancelled
errors--cancelled = le calcul a été annulé

# en: b400d4ec reviewed: no
# EN: missing required value: {param}
errors--missing-parameter = valeur requise manquante{"\u202F"}: { $param }

# en: 8c38b800 reviewed: no
# EN: {method} does not admit the {modifier} modifier
errors--modifier-not-admitted = { $method } n’accepte pas le modificateur { $modifier }

# en: d971a1c1 reviewed: no
# EN: unknown method {method}
errors--unknown-method = méthode inconnue { $method }

# en: 686c6cf1 reviewed: no
# EN: unknown modifier {modifier}
errors--unknown-modifier = modificateur inconnu { $modifier }

# en: 39ea581c reviewed: no
# EN: unknown way of entering {group}
errors--unknown-parameterisation = mode de saisie inconnu pour { $group }

# en: 6d1dd5ff reviewed: no
# EN: unknown way of entering {group}: {variant}
errors--unknown-parameterisation--variant = mode de saisie inconnu pour { $group }{"\u202F"}: { $variant }
