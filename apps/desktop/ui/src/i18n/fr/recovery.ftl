## recovery: the recovery question at start-up.

# en: c228174a reviewed: no
# EN: Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenarios, was kept at {when}.
recovery--body--many = Ulvarn s’est fermé avant l’enregistrement de { $name }. Son état non enregistré, avec { $scenarios } scénarios, a été conservé le { $when }.

# en: b568a846 reviewed: no
# EN: Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenarios, was kept at {when} (from {path}).
recovery--body--many--path = Ulvarn s’est fermé avant l’enregistrement de { $name }. Son état non enregistré, avec { $scenarios } scénarios, a été conservé le { $when } (fichier { $path }).

# en: a641f99b reviewed: no
# EN: Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenario, was kept at {when}.
recovery--body--one = Ulvarn s’est fermé avant l’enregistrement de { $name }. Son état non enregistré, avec { $scenarios } scénario, a été conservé le { $when }.

# en: 93e4cc67 reviewed: no
# EN: Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenario, was kept at {when} (from {path}).
recovery--body--one--path = Ulvarn s’est fermé avant l’enregistrement de { $name }. Son état non enregistré, avec { $scenarios } scénario, a été conservé le { $when } (fichier { $path }).

# en: 1e706c21 reviewed: no
# EN: Discard
recovery--discard = Abandonner

# en: 41e4ca28 reviewed: no
# EN: Recovering opens it as it was, unsaved; save it to keep it. Discarding removes the copy.
recovery--explained = Récupérer le rouvre tel qu’il était, non enregistré{"\u202F"}; enregistrez-le pour le garder. Abandonner supprime la copie.

# en: 048c5f7b reviewed: no
# EN: Recover
recovery--recover = Récupérer

# en: 9ccd913f reviewed: no
# EN: Recover unsaved work?
recovery--title = Récupérer le travail non enregistré{"\u202F"}?
