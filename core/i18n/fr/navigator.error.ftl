## navigator.error: answers the navigator cannot resolve, and methods the catalogue does not hold.

# EN: `{answer}` is not an option of the `{question}` question
navigator--error--not-an-option = `{ $answer }` n’est pas une option de la question `{ $question }`

# EN: method `{kernel}` is not registered
navigator--error--kernel-not-registered = la méthode `{ $kernel }` n’est pas enregistrée dans le catalogue

# EN: heuristic method `{kernel}` is not registered
navigator--error--heuristic-kernel-not-registered = la méthode de la justification par une règle empirique, `{ $kernel }`, n’est pas enregistrée dans le catalogue
