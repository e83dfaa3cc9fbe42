## shell.navigator: the answers of `ulvarn navigator_resolve`.

# EN: the answers cannot be read: {message}
shell--navigator--unreadable = les réponses sont illisibles{"\u202F"}: { $message }
