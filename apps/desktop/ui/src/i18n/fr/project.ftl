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

# en: 11893799 reviewed: no
# EN: Save under new scenario ids?
project--new-ids--title = Enregistrer sous de nouveaux identifiants de scénario ?

# en: 84c91ba3 reviewed: no
# EN: The seal of the plan holds scenario ids that a project file cannot hold. Saving writes these scenarios under new ids, so the plan will no longer match that seal; seal the plan again once it is saved.
project--new-ids--body = Le sceau du plan contient des identifiants de scénario qu’un fichier de projet ne peut pas contenir. L’enregistrement inscrit ces scénarios sous de nouveaux identifiants : le plan ne correspondra donc plus à ce sceau ; scellez de nouveau le plan une fois qu’il est enregistré.

# en: 68279573 reviewed: no
# EN: {name}: “{from}” becomes “{to}”
project--new-ids--item = { $name } : « { $from } » devient « { $to } »

# en: 099352d6 reviewed: no
# EN: Save under new ids
project--new-ids--save = Enregistrer sous les nouveaux identifiants
