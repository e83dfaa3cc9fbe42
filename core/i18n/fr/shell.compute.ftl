## shell.compute: the answers of `ulvarn compute`.

# EN: the request cannot be read: {message}
shell--compute--unreadable = la requête est illisible{"\u202F"}: { $message }
