## topbar: the project block and its menu.

# en: 0ee3a65d reviewed: no
# EN: engine {version}
topbar--engine = moteur { $version }

# en: fd955bc6 reviewed: no
# EN: Ulvarn makes no network calls: nothing is uploaded, and there is no telemetry.
topbar--offline--title = Ulvarn ne fait aucun appel réseau{"\u202F"}: rien n’est envoyé, et il n’y a aucune télémesure.

# en: 1e706c21 reviewed: no
# EN: Discard
topbar--project--discard--confirm = Abandonner

# en: 6ebb452b reviewed: no
# EN: A new project starts empty; this one's changes are not in any file.
topbar--project--discard--detail = Un nouveau projet démarre vide{"\u202F"}; les modifications de celui-ci ne sont dans aucun fichier.

# en: d233d38c reviewed: no
# EN: Keep editing
topbar--project--discard--keep = Continuer les modifications

# en: 8f433e17 reviewed: no
# EN: Discard unsaved changes?
topbar--project--discard--question = Abandonner les modifications non enregistrées{"\u202F"}?

# en: 7b5fea5e reviewed: no
# EN: Project
topbar--project--menu = Projet

# en: 0f1396bd reviewed: no
# EN: Project menu
topbar--project--menu-button = Menu du projet

# en: 0bbe9ce1 reviewed: no
# EN: Project name
topbar--project--name = Nom du projet

# en: 53a723d7 reviewed: no
# EN: This name has {count} characters; a project file keeps {limit} of an edited name, so a save refuses it as it stands.
topbar--project--name--over-bound = Ce nom compte { $count } caractères{"\u202F"}; un fichier de projet en garde { $limit } pour un nom modifié, et l’enregistrement le refuse donc en l’état.

# en: fbca6e35 reviewed: no
# EN: Keep its first {limit} characters
topbar--project--name--keep-first = Garder ses { $limit } premiers caractères

# en: a3e1f785 reviewed: no
# EN: Put back the name as it was
topbar--project--name--put-back = Remettre le nom tel qu’il était

# en: 3459afc0 reviewed: no
# EN: New project
topbar--project--new = Nouveau projet

# en: 16a6b63f reviewed: no
# EN: Not saved to a file yet
topbar--project--not-saved = Pas encore enregistré dans un fichier

# en: 6d1597bf reviewed: no
# EN: Open…
topbar--project--open = Ouvrir…

# en: 4d2d5d68 reviewed: no
# EN: Save
topbar--project--save = Enregistrer

# en: 03e14184 reviewed: no
# EN: Save as…
topbar--project--save-as = Enregistrer sous…

# en: 995dea1e reviewed: no
# EN: asks where, the first time
topbar--project--save-note = demande où, la première fois

# en: ebea5784 reviewed: no
# EN: Unsaved changes
topbar--project--unsaved = Modifications non enregistrées

# en: eaa9b9be reviewed: no
# EN: Unsaved changes. A recovery copy was kept at {time}; save to keep them in the file.
topbar--project--unsaved-recovered = Modifications non enregistrées. Une copie de récupération a été conservée à { $time }{"\u202F"}; enregistrez pour les garder dans le fichier.
