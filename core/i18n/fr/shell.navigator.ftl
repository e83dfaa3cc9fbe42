## shell.navigator: the answers of `ulvarn navigator_resolve`.

# EN: the answers cannot be read: {message}
shell--navigator--unreadable = les réponses sont illisibles{"\u202F"}: { $message }

# EN: warning: the member `{place}` is not one the answers have, and is ignored
shell--navigator--unknown-member = avertissement{"\u202F"}: le membre `{ $place }` ne fait pas partie des réponses et n’est pas pris en compte
