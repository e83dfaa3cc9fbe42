## sidebar: the sidebar.

# en: a157e0bf reviewed: no
# EN: In this project
sidebar--in-this-project = Dans ce projet

# en: c47c37c8 reviewed: no
# EN: Offline
sidebar--offline = Hors ligne

# en: 6df599e8 reviewed: no
# EN: edited
sidebar--project--edited = modifié

# en: e2339f44 reviewed: no
# EN: saved
sidebar--project--saved = enregistré

# en: 57ce5ace reviewed: no
# EN: {count} scenario
sidebar--project--scenarios-one = { $count } scénario

# en: f6d8d787 reviewed: no
# EN: {count} scenarios
sidebar--project--scenarios-other = { $count } scénarios

# en: 76f45301 reviewed: no
# EN: Search or jump to…
sidebar--search = Rechercher ou aller à…
