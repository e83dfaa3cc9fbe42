## shell.validate: what `ulvarn validate` prints while and after it reruns the published examples.

# EN: {module} {title}: {passed} of {run}
shell--validate--module = { $module } { $title }{"\u202F"}: { $passed } sur { $run }

# EN: {method}: {passed} of {run}
shell--validate--method = { $method }{"\u202F"}: { $passed } sur { $run }

# EN: Failures ({count}):
shell--validate--failures = Échecs ({ $count }){"\u202F"}:

# EN: {method}, example {example}: expected {expected}, got {actual}
shell--validate--failure-value = { $method }, exemple { $example }{"\u202F"}: { $expected } attendu, { $actual } obtenu

# EN: {method}, example {example}: expected {expected}, refused: {error}
shell--validate--failure-refusal = { $method }, exemple { $example }{"\u202F"}: { $expected } attendu, calcul refusé{"\u202F"}: { $error }

# EN: {passed} of {run} published example{run||s} reproduced
shell--validate--total = { $passed } { $passed ->
        [one] exemple publié reproduit
       *[other] exemples publiés reproduits
    } sur { $run }

# EN: Validation digest: {digest}
shell--validate--digest = Empreinte de la validation{"\u202F"}: { $digest }

# EN: Validating the published examples of {count} method{count||s}… {seconds} s
shell--validate--progress = Validation des exemples publiés de { $count } { $count ->
        [one] méthode
       *[other] méthodes
    }… { $seconds } s
