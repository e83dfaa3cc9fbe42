## shell.navigator: the answers of `ulvarn navigator_resolve`.

# EN: the answers cannot be read: {message}
shell--navigator--unreadable = les réponses sont illisibles{"\u202F"}: { $message }

# EN: warning: the member `{place}` is not one the answers have, and is ignored
shell--navigator--unknown-member = avertissement{"\u202F"}: le membre `{ $place }` ne fait pas partie des réponses et n’est pas pris en compte

# EN: the answers are the option ids of the navigator's questions (`ulvarn navigator_questions`): an object with the members `outcome`, `comparison`, `claim`, `justification` and `modifiers` (a list), or the list of them in that order, of 2 to 5 elements; `claim` and `justification` may be null or left out
shell--navigator--shape = les réponses sont les identifiants d’options des questions du navigateur (`ulvarn navigator_questions`){"\u202F"}: un objet aux membres `outcome`, `comparison`, `claim`, `justification` et `modifiers` (une liste), ou la liste de ces valeurs dans cet ordre, de 2 à 5 éléments{"\u202F"}; `claim` et `justification` peuvent valoir null ou être omis
