## core.error: the sentence that shows each kind of computation error.

# EN: unknown method `{method_id}`
core--error--unknown-method = méthode `{ $method_id }` inconnue

# EN: unknown method `{method_id}`; did you mean `{near}`?
core--error--unknown-method-near = méthode `{ $method_id }` inconnue{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: unknown modifier `{modifier_id}`
core--error--unknown-modifier = modificateur `{ $modifier_id }` inconnu

# EN: unknown modifier `{modifier_id}`; did you mean `{near}`?
core--error--unknown-modifier-near = modificateur `{ $modifier_id }` inconnu{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: method `{method_id}` does not admit modifier `{modifier_id}`
core--error--modifier-not-admitted = la méthode `{ $method_id }` n’admet pas le modificateur `{ $modifier_id }`

# EN: missing required parameter `{param_id}`
core--error--missing-parameter = paramètre obligatoire `{ $param_id }` manquant

# EN: missing required parameter `{param_id}`; the value entered as `{entered_as}` names no parameter of this design: did you mean `{param_id}`?
core--error--missing-parameter-entered-as = paramètre obligatoire `{ $param_id }` manquant{"\u202F"}; la valeur saisie sous `{ $entered_as }` ne correspond à aucun paramètre de ce plan{"\u202F"}: vouliez-vous dire `{ $param_id }`{"\u202F"}?

# EN: parameter `{param_id}` is invalid: {reason}
core--error--invalid-parameter = le paramètre `{ $param_id }` n’est pas valide{"\u202F"}: { $reason }

# EN: target `{target}` is unavailable: {reason}
core--error--unsupported-target = la cible de calcul `{ $target }` n’est pas disponible{"\u202F"}: { $reason }

# EN: unknown parameterisation group `{group}`
core--error--unknown-group = groupe de paramétrage `{ $group }` inconnu


# EN: unknown variant `{v}` of parameterisation `{group}`
core--error--unknown-variant = variante `{ $v }` inconnue pour le paramétrage `{ $group }`

# EN: unknown variant `{v}` of parameterisation `{group}`; did you mean `{near}`?
core--error--unknown-variant-near = variante `{ $v }` inconnue pour le paramétrage `{ $group }`{"\u202F"}; vouliez-vous dire `{ $near }`{"\u202F"}?

# EN: no solution for `{target}`: {detail}.
core--error--no-solution = aucune solution pour `{ $target }`{"\u202F"}: { $detail }.

# EN: the calculation was cancelled
core--error--cancelled = le calcul a été annulé
