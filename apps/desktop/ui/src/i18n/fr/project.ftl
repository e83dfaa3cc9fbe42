## project: the open project.

# en: d10a00bd reviewed: no
# EN: Untitled project
project--untitled = Projet sans titre

# en: 1098ed28 reviewed: no
# EN: {file} was not opened
project--not-opened--title = { $file } n’a pas été ouvert

# en: 0874a0c3 reviewed: no
# EN: The file is damaged or incomplete: it does not hold a whole project as Ulvarn saves one.
project--not-opened--damaged = Le fichier est endommagé ou incomplet : il ne contient pas un projet entier tel qu’Ulvarn l’enregistre.

# en: 74a6a6dd reviewed: no
# EN: The file was saved by a newer version of Ulvarn; update the application to open it.
project--not-opened--newer = Le fichier a été enregistré par une version plus récente d’Ulvarn ; mettez l’application à jour pour l’ouvrir.

# en: e86d63a5 reviewed: no
# EN: The file could not be read.
project--not-opened--unreadable = Le fichier n’a pas pu être lu.

# en: 9ab88fda reviewed: no
# EN: Nothing was changed: {project} is still open, as it was.
project--not-opened--unchanged = Rien n’a été modifié : { $project } reste ouvert tel qu’il était.

# en: 8d3fec18 reviewed: no
# EN: Details: {detail}
project--not-opened--detail = Détails : { $detail }

# en: cd86acc3 reviewed: no
# EN: Close
project--not-opened--close = Fermer
