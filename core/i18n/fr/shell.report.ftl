## shell.report: the report commands and the rows only the shell writes.

# EN: sample-size-justification.{extension}
shell--report--file-name = justification-taille-echantillon.{ $extension }

# EN: a newer preview replaced this one
shell--report--preview-replaced = un aperçu plus récent a remplacé celui-ci

# EN: Method
shell--report--row--method = Méthode

# EN: Engine
shell--report--row--engine = Moteur de calcul

# EN: Target
shell--report--row--target = Cible du calcul

# EN: Fingerprint
shell--report--row--fingerprint = Empreinte

# EN: Random seed
shell--report--row--seed = Graine aléatoire

# EN: Monte Carlo replications
shell--report--row--replications = Réplications de Monte-Carlo

# EN: {used} (stopped early on the target standard error; budget {budget})
shell--report--row--replications--early = { $used } (arrêt anticipé sur l’erreur type visée{"\u202F"}; budget de { $budget })

# EN: Monte Carlo standard error of the power
shell--report--row--mc-se = Erreur type de Monte-Carlo de la puissance

# EN: Recommended
shell--report--navigator--recommended = Méthode recommandée

# EN: {recommended}; this scenario uses {method} instead
shell--report--navigator--recommended-other = { $recommended }{"\u202F"}; ce scénario utilise { $method } à la place

# EN: Routing table
shell--report--navigator--table = Table d’orientation

# EN: version {version}
shell--report--navigator--table-version = version { $version }

# EN: Replace {file}?
shell--report--replace--title = Remplacer { $file }{"\u202F"}?

# EN: A report is written with the extension of its format, and a file named {file} already exists in this folder. Replacing it overwrites it.
shell--report--replace--text = Un rapport est enregistré avec l’extension de son format, et un fichier nommé { $file } existe déjà dans ce dossier. Le remplacer l’écrase.

# EN: The figure of a Markdown report is written beside it as {file}, and a file of that name already exists in this folder. Replacing it overwrites it.
shell--report--replace-figure--text = La figure d’un rapport Markdown est enregistrée à côté de lui sous le nom { $file }, et un fichier de ce nom existe déjà dans ce dossier. Le remplacer l’écrase.

# EN: Replace
shell--report--replace--confirm = Remplacer

# EN: Cancel
shell--report--replace--keep = Annuler
