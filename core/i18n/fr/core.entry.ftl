## core.entry: what a result says of how its request was read (each default the answer took, each entry nothing read).

# EN: `{id}` ({label}) was not entered: the schema's default, {value}, was used
core--entry--note--default = `{ $id }` ({ $label }) n’a pas été saisi{"\u202F"}: la valeur par défaut du schéma, { $value }, a été retenue

# EN: `{id}` ({label}) was entered but is not used: `{group}` is read as `{read}`, its default variant; `{id}` is read by the variant `{variant}`, chosen with `{choose}`
core--entry--note--unread-default-variant = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: `{ $group }` est lu dans sa variante par défaut, `{ $read }`{"\u202F"}; `{ $id }` relève de la variante `{ $variant }`, que l’on choisit par `{ $choose }`

# EN: `{id}` ({label}) was entered but is not used: `{group}` is read as `{read}`, the variant the request chose; `{id}` is read by the variant `{variant}`, chosen with `{choose}`
core--entry--note--unread-variant = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: `{ $group }` est lu dans la variante que la requête a choisie, `{ $read }`{"\u202F"}; `{ $id }` relève de la variante `{ $variant }`, que l’on choisit par `{ $choose }`

# EN: `{id}` ({label}) was entered but is not used: it is read only when `{choice}` is {count||one of }{options}, and `{choice}` is `{current}`
core--entry--note--unread-option = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: il n’est lu que lorsque `{ $choice }` vaut { $count ->
        [one] { $options }
       *[other] l’une des valeurs { $options }
    }, et `{ $choice }` vaut `{ $current }`

# EN: the unit `{unit}` given for `{id}` ({label}) is not used: no value was entered for `{id}`, and its default is stated in `{default}`
core--entry--note--unread-unit-default = l’unité `{ $unit }` indiquée pour `{ $id }` ({ $label }) n’est pas utilisée{"\u202F"}: aucune valeur n’a été saisie pour `{ $id }`, et sa valeur par défaut est exprimée en `{ $default }`

# EN: the unit `{unit}` given for `{id}` ({label}) is not used: no value was entered for `{id}`
core--entry--note--unread-unit = l’unité `{ $unit }` indiquée pour `{ $id }` ({ $label }) n’est pas utilisée{"\u202F"}: aucune valeur n’a été saisie pour `{ $id }`

# EN: `{id}` ({label}) was entered but is not used: it is read only when `{choice}` is read as {count||one of }{options}, and `{choice}` is read as `{current}`
core--entry--note--unread-beside-variant = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: il n’est lu que lorsque `{ $choice }` est lu dans { $count ->
        [one] la variante { $options }
       *[other] l’une des variantes { $options }
    }, et `{ $choice }` est lu dans la variante `{ $current }`

# EN: `{id}` ({label}) was entered but is not used: it is read only when the request solves for {count||one of }{options}, and it solves for `{current}`
core--entry--note--unread-target = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: il n’est lu que lorsque la requête a pour objectif { $count ->
        [one] { $options }
       *[other] l’un des objectifs { $options }
    }, et son objectif est `{ $current }`

# EN: `{id}` ({label}) was entered but is not used: it is read only when `{choice}` has a value, and `{choice}` has none
core--entry--note--unread-without-value = `{ $id }` ({ $label }) a été saisi mais n’est pas utilisé{"\u202F"}: il n’est lu que lorsque `{ $choice }` a une valeur, et `{ $choice }` n’en a pas
