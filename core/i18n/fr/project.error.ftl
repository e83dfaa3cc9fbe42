## project.error: the failures of project files and seals.

# EN: project file I/O failed: {e}
project--error--io = échec de lecture ou d’écriture du fichier de projet{"\u202F"}: { $e }

# EN: project file is malformed: {e}
project--error--malformed = le fichier de projet est mal formé{"\u202F"}: { $e }

# EN: the project cannot be saved: {e}
project--error--unsavable = le projet ne peut pas être enregistré{"\u202F"}: { $e }

# EN: the plan was not sealed: {e}
project--error--unsealable = le plan n’a pas été scellé{"\u202F"}: { $e }

# EN: this project was saved by a newer version of Ulvarn (format {found}; this build reads up to {supported}) — update the application to open it
project--error--newer = ce projet a été enregistré par une version plus récente d’Ulvarn (format { $found }{"\u202F"}; cette version lit jusqu’au format { $supported }) — mettez l’application à jour pour l’ouvrir

# EN: scenario id `{id}` is not usable as a bundle entry name
project--error--scenario-id = l’identifiant de scénario `{ $id }` ne peut pas servir de nom d’entrée dans le fichier de projet

# EN: two scenarios share the id `{id}`; ids are the bundle entry names
project--error--duplicate-id = deux scénarios portent l’identifiant `{ $id }`{"\u202F"}; les identifiants servent de noms d’entrée dans le fichier de projet

# EN: FR-34: exactly one scenario must be primary, found {primaries}
project--error--primary = FR-34{"\u202F"}: exactement un scénario doit être le scénario principal, { $primaries } trouvé(s)

# EN: manifest.json is missing
project--error--no-manifest = manifest.json est absent

# EN: the seal's document `{file}` is missing from the bundle
project--error--seal-missing = le document du scellé `{ $file }` est absent du fichier de projet

# EN: manifest declares format version {v}; the first released version is 1
project--error--version-zero = le manifeste déclare la version de format { $v }{"\u202F"}; la première version publiée est la 1

# EN: scenario `{id}` holds a number that JSON cannot carry, at {place}
project--error--unwritable-number = le scénario `{ $id }` contient un nombre que JSON ne peut pas représenter, en { $place }

# EN: the file is larger than {limit} MiB
project--error--file-too-large = le fichier dépasse { $limit }{"\u00A0"}Mio

# EN: the bundle holds {count} {count|entry|entries}, more than {limit}
project--error--too-many-entries = le fichier de projet contient { $count } { $count ->
        [one] entrée
       *[other] entrées
    }, soit plus de { $limit }

# EN: entry `{entry}` names a place outside the bundle
project--error--entry-outside = l’entrée `{ $entry }` désigne un emplacement hors du fichier de projet

# EN: entry `{entry}` unpacks to more than {limit} MiB
project--error--entry-too-large = l’entrée `{ $entry }` dépasse { $limit }{"\u00A0"}Mio une fois décompressée

# EN: entry `{entry}` unpacks to more than its header declares
project--error--entry-longer = l’entrée `{ $entry }` décompressée dépasse la taille déclarée dans son en-tête

# EN: the entries unpack to more than {limit} MiB in all
project--error--total-too-large = les entrées dépassent { $limit }{"\u00A0"}Mio au total une fois décompressées

# EN: with entry `{entry}`, the bundle holds more than {limit} JSON values, the most a project file holds
project--error--too-many-values = avec l’entrée `{ $entry }`, le fichier de projet dépasse { $limit } valeurs JSON, le maximum qu’il peut contenir

# EN: entry `{entry}` is not UTF-8 text
project--error--not-text = l’entrée `{ $entry }` n’est pas un texte UTF-8

# EN: the bundle holds two entries named `{entry}`
project--error--entry-twice = le fichier de projet contient deux entrées nommées `{ $entry }`

# EN: entry `{entry}`: {e}
project--error--in-entry = entrée `{ $entry }`{"\u202F"}: { $e }

# EN: scenario `{id}`: {e}
project--error--in-scenario = scénario `{ $id }`{"\u202F"}: { $e }

# EN: `{place}` holds more than {limit} characters, the most a project file holds there
project--error--long-text = `{ $place }` contient plus de { $limit } caractères, le maximum qu’un fichier de projet admet à cet endroit

# EN: `{place}` is named by a key of more than {limit} characters, the most a project file holds there
project--error--long-key = `{ $place }` est désigné par une clé de plus de { $limit } caractères, le maximum qu’un fichier de projet admet à cet endroit

# EN: the name of entry `{entry}` holds a backslash or a control character
project--error--entry-name = le nom de l’entrée `{ $entry }` contient une barre oblique inverse ou un caractère de contrôle

# EN: the name of entry `{entry}` cannot be read: it is not UTF-8 text
project--error--entry-name-unreadable = le nom de l’entrée `{ $entry }` est illisible{"\u202F"}: ce n’est pas un texte UTF-8

# EN: the name of entry `{entry}` does not read the same to every ZIP reader
project--error--entry-read-otherwise = le nom de l’entrée `{ $entry }` ne se lit pas de la même façon selon le lecteur ZIP

# EN: its central directory cannot be read entry by entry
project--error--directory-unwalked = son répertoire central ne peut pas être lu entrée par entrée

# EN: entry `{entry}` is a symbolic link, not a file
project--error--entry-link = l’entrée `{ $entry }` est un lien symbolique, et non un fichier

# EN: entry `{entry}` is a device, a pipe or a socket, not a file
project--error--entry-special = l’entrée `{ $entry }` est un périphérique, un tube ou une socket, et non un fichier

# EN: entry `{entry}` is not part of the project its manifest describes
project--error--unknown-entry = l’entrée `{ $entry }` ne fait pas partie du projet que décrit son manifeste

# EN: entry `{entry}` holds scenario `{id}`, which the manifest does not list
project--error--unlisted-scenario = l’entrée `{ $entry }` contient le scénario `{ $id }`, que le manifeste ne répertorie pas

# EN: the manifest lists scenario `{id}`, which the bundle does not hold
project--error--scenario-missing = le manifeste répertorie le scénario `{ $id }`, absent du fichier de projet

# EN: entry `manifest.json`: `{member}` holds `{value}`, which is not a date and time such as 2025-03-04T09:15:02Z
project--error--not-a-time = entrée `manifest.json`{"\u202F"}: `{ $member }` contient `{ $value }`, qui n’est pas une date et une heure de la forme 2025-03-04T09:15:02Z

# EN: entry `manifest.json` gives seals {first} and {second} one document, `{file}`
project--error--seal-file-twice = l’entrée `manifest.json` attribue aux scellés { $first } et { $second } un même document, `{ $file }`

# EN: the file is not a project bundle: it is cut short, altered or another kind of file ({e})
project--error--not-an-archive = le fichier n’est pas un fichier de projet{"\u202F"}: il est tronqué, altéré ou d’un autre type ({ $e })

# EN: entry `{entry}` does not unpack: it is altered or damaged ({e})
project--error--entry-damaged = l’entrée `{ $entry }` ne peut pas être décompressée{"\u202F"}: elle est altérée ou endommagée ({ $e })

# EN: {count} {count|byte follows|bytes follow} the archive's end record, where other ZIP readers may read another archive
project--error--bytes-after-end = { $count } { $count ->
        [one] octet suit
       *[other] octets suivent
    } l’enregistrement de fin de l’archive, là où d’autres lecteurs ZIP peuvent lire une autre archive

# EN: the archive's comment holds a ZIP record, which other ZIP readers may read as part of the archive
project--error--records-in-comment = le commentaire de l’archive contient un enregistrement ZIP, que d’autres lecteurs ZIP peuvent lire comme une partie de l’archive

# EN: the file holds a second end record of a ZIP archive, at byte {at}, and ZIP readers would read different entries from it
project--error--second-end = le fichier contient un second enregistrement de fin d’archive ZIP, à l’octet { $at }, et les lecteurs ZIP n’y liraient pas tous les mêmes entrées

# EN: the archive's ZIP64 end record is not where every ZIP reader looks for it, or disagrees with its end record
project--error--zip64-end = l’enregistrement de fin ZIP64 de l’archive n’est pas là où tout lecteur ZIP le cherche, ou contredit son enregistrement de fin

# EN: entry `{entry}` is encrypted, and a project bundle holds no encrypted entry
project--error--entry-encrypted = l’entrée `{ $entry }` est chiffrée, alors qu’un fichier de projet ne contient aucune entrée chiffrée

# EN: entry `{entry}` is compressed by method {method}, where a project bundle's entries are stored or deflated
project--error--entry-method = l’entrée `{ $entry }` est compressée par la méthode { $method }, alors que les entrées d’un fichier de projet sont stockées sans compression ou compressées par Deflate

# EN: entry `{entry}` carries ZIP flags that a project bundle does not use ({flags})
project--error--entry-flags = l’entrée `{ $entry }` porte des indicateurs ZIP qu’un fichier de projet n’utilise pas ({ $flags })

# EN: the local header of entry `{entry}` is missing, cut short or unreadable
project--error--local-unreadable = l’en-tête local de l’entrée `{ $entry }` est absent, tronqué ou illisible

# EN: the local header of entry `{entry}` names it `{local}`, and ZIP readers would read it under either name
project--error--local-name = l’en-tête local de l’entrée `{ $entry }` la nomme `{ $local }`, et les lecteurs ZIP la liraient sous l’un ou l’autre nom

# EN: the local header of entry `{entry}` gives compression method {local}, its entry in the central directory method {central}
project--error--local-method = l’en-tête local de l’entrée `{ $entry }` indique la méthode de compression { $local }, le répertoire central la méthode { $central }

# EN: the local header of entry `{entry}` gives the flags {local}, its entry in the central directory the flags {central}
project--error--local-flags = l’en-tête local de l’entrée `{ $entry }` indique les indicateurs { $local }, le répertoire central les indicateurs { $central }

# EN: the local header of entry `{entry}` gives another checksum or other sizes than its entry in the central directory
project--error--local-sizes = l’en-tête local de l’entrée `{ $entry }` indique une autre somme de contrôle ou d’autres tailles que le répertoire central

# EN: folder entry `{entry}` holds data, which a folder's entry never does
project--error--folder-data = l’entrée de dossier `{ $entry }` contient des données, ce que ne fait jamais l’entrée d’un dossier

# EN: entry `{entry}` runs into the record that follows it in the file
project--error--entry-overlaps = l’entrée `{ $entry }` empiète sur l’enregistrement qui la suit dans le fichier

# EN: the file holds {count} {count|byte|bytes} at byte {at} that no entry of its central directory accounts for, where other ZIP readers may read an entry
project--error--unaccounted-bytes = le fichier contient, à l’octet { $at }, { $count } { $count ->
        [one] octet
       *[other] octets
    } qu’aucune entrée de son répertoire central ne couvre, là où d’autres lecteurs ZIP peuvent lire une entrée

# EN: scenario id `{id}` is not UTF-8 text, which every bundle entry name is
project--error--id-not-text = l’identifiant de scénario `{ $id }` n’est pas un texte UTF-8, ce que tout nom d’entrée du fichier de projet doit être

# EN: scenario id `{id}` holds a control character, which no bundle entry name may hold
project--error--id-control = l’identifiant de scénario `{ $id }` contient un caractère de contrôle, ce qu’aucun nom d’entrée du fichier de projet ne peut contenir

# EN: the project has {scenarios} {scenarios|scenario|scenarios} and {seals} {seals|seal|seals}, more than the {limit} a project file holds together
project--error--too-many-parts = le projet compte { $scenarios } { $scenarios ->
        [one] scénario
       *[other] scénarios
    } et { $seals } { $seals ->
        [one] scellé
       *[other] scellés
    }, soit plus que les { $limit } qu’un fichier de projet peut contenir au total

# EN: the project's notes take more than {limit} MiB, the most a project file holds for them
project--error--notes-too-long = les notes du projet dépassent { $limit }{"\u00A0"}Mio, le maximum qu’un fichier de projet peut contenir

# EN: the project's name holds more than {limit} characters, the most a project file holds for it
project--error--name-too-long = le nom du projet dépasse { $limit } caractères, le maximum qu’un fichier de projet admet pour un nom

# EN: the project's name, notes and lists of scenarios and seals take more than {limit} MiB together, the most a project file holds for them
project--error--manifest-too-large = le nom, les notes et les listes de scénarios et de scellés du projet dépassent ensemble { $limit }{"\u00A0"}Mio, le maximum qu’un fichier de projet peut contenir

# EN: scenario `{id}` takes more than {limit} MiB, the most a project file holds for one scenario
project--error--scenario-too-large = le scénario `{ $id }` dépasse { $limit }{"\u00A0"}Mio, le maximum qu’un fichier de projet peut contenir pour un scénario

# EN: seal {n}, made at {sealed_at}, takes more than {limit} MiB, the most a project file holds for one seal
project--error--seal-too-large = le scellé { $n }, établi le { $sealed_at }, dépasse { $limit }{"\u00A0"}Mio, le maximum qu’un fichier de projet peut contenir pour un scellé

# EN: with one more seal, {e}; each seal keeps a copy of every scenario and the seals made stay in the file, so to seal again remove scenarios the plan no longer needs or shorten its notes
project--error--seal-not-held = avec un scellé de plus, { $e }{"\u202F"}; chaque scellé conserve une copie de tous les scénarios et les scellés déjà établis restent dans le fichier{"\u202F"}: pour sceller à nouveau, retirez les scénarios dont le plan n’a plus besoin ou raccourcissez ses notes

# EN: with one more seal, {e}; the seals made stay in the file and leave no room for another, even of its primary scenario alone
project--error--seal-no-room = avec un scellé de plus, { $e }{"\u202F"}; les scellés déjà établis restent dans le fichier et n’y laissent de place pour aucun autre, pas même pour le seul scénario principal
# EN: with one more seal, {e}; each seal keeps a copy of the notes and the seals made stay in the file, so to seal again shorten its notes by about {characters} characters
project--error--seal-notes = avec un scellé de plus, { $e }{"\u202F"}; chaque scellé conserve une copie des notes et les scellés déjà établis restent dans le fichier{"\u202F"}: pour sceller à nouveau, raccourcissez les notes d’environ { $characters } caractères
# EN: with one more seal, {e}; each scenario and each seal is an entry of the file and the seals made stay in it, so to seal again remove {count} of its {scenarios} scenarios; the notes take no entry of their own
project--error--seal-entries = avec un scellé de plus, { $e }{"\u202F"}; chaque scénario et chaque scellé occupe une entrée du fichier, et les scellés déjà établis y restent{"\u202F"}: pour sceller à nouveau, retirez { $count } des { $scenarios } scénarios{"\u202F"}; les notes n’occupent pas d’entrée qui leur soit propre
# EN: with one more seal, {e}; each seal keeps a copy of every scenario and the seals made stay in the file, so to seal again remove about {count} of its {scenarios} scenarios, each of which takes some {values} values in its own entry and as many in the new seal; the notes and the name are one value each, however long
project--error--seal-values = avec un scellé de plus, { $e }{"\u202F"}; chaque scellé conserve une copie de tous les scénarios et les scellés déjà établis restent dans le fichier{"\u202F"}: pour sceller à nouveau, retirez environ { $count } des { $scenarios } scénarios, dont chacun compte quelque { $values } valeurs dans sa propre entrée et autant dans le nouveau scellé{"\u202F"}; les notes et le nom ne comptent que pour une valeur chacun, quelle que soit leur longueur
# EN: with one more seal, {e}; each seal keeps a copy of every scenario and of the notes, and the seals made stay in the file, so to seal again remove about {count} of its {scenarios} scenarios or shorten its notes by about {characters} characters
project--error--seal-bytes-or-notes = avec un scellé de plus, { $e }{"\u202F"}; chaque scellé conserve une copie de tous les scénarios et des notes, et les scellés déjà établis restent dans le fichier{"\u202F"}: pour sceller à nouveau, retirez environ { $count } des { $scenarios } scénarios ou raccourcissez les notes d’environ { $characters } caractères
# EN: with one more seal, {e}; each seal keeps a copy of every scenario and of the notes, and the seals made stay in the file, so to seal again remove about {count} of its {scenarios} scenarios
project--error--seal-bytes = avec un scellé de plus, { $e }{"\u202F"}; chaque scellé conserve une copie de tous les scénarios et des notes, et les scellés déjà établis restent dans le fichier{"\u202F"}: pour sceller à nouveau, retirez environ { $count } des { $scenarios } scénarios
# EN: the project takes more than {limit} MiB in all, the most a project file holds
project--error--project-too-large = le projet dépasse { $limit }{"\u00A0"}Mio au total, le maximum qu’un fichier de projet peut contenir

# EN: the project takes more than {limit} JSON values in all, the most a project file holds
project--error--project-too-many-values = le projet dépasse { $limit } valeurs JSON au total, le maximum qu’un fichier de projet peut contenir

# EN: the project file would take more than {limit} MiB, the most a project file may take
project--error--file-would-be-too-large = le fichier de projet dépasserait { $limit }{"\u00A0"}Mio, la taille maximale d’un fichier de projet

# EN: entry `{entry}` unpacks to less than its header declares
project--error--entry-shorter = l’entrée `{ $entry }` décompressée n’atteint pas la taille déclarée dans son en-tête

# EN: the compressed data of entry `{entry}` does not end where its header says it ends
project--error--entry-unended = les données compressées de l’entrée `{ $entry }` ne se terminent pas là où son en-tête l’indique

# EN: entry `{entry}` needs version {version} of the ZIP format to unpack, above the {most} that a project bundle needs
project--error--entry-version = l’entrée `{ $entry }` demande la version { $version } du format ZIP pour être décompressée, au-delà de la version { $most } dont un fichier de projet a besoin

# EN: the name of entry `{entry}` would be decoded otherwise by some ZIP readers: it is not marked as UTF-8, or it is marked as made on MS-DOS or OS/2, whose names unzip decodes as code page 437
project--error--name-decoded-otherwise = le nom de l’entrée `{ $entry }` serait décodé autrement par certains lecteurs ZIP{"\u202F"}: il n’est pas marqué comme UTF-8, ou l’entrée est marquée comme créée sous MS-DOS ou OS/2, dont unzip décode les noms selon la page de code 437

# EN: entry `{entry}` is marked as a folder by its attributes but not by its name, and ZIP readers would read it as a folder or as a file
project--error--folder-attributes = l’entrée `{ $entry }` est marquée comme dossier par ses attributs mais non par son nom, et les lecteurs ZIP la liraient comme un dossier ou comme un fichier

# EN: entry `{entry}` is stored with its sizes after its data, where a reader that reads the file from its start cannot tell where the data ends
project--error--stored-descriptor = l’entrée `{ $entry }` est stockée sans compression, ses tailles après ses données, là où un lecteur qui lit le fichier depuis son début ne peut pas savoir où finissent les données

# EN: the name of entry `{entry}` has an empty or a `.` component, which ZIP readers drop as they unpack it, so that it would be written under another name, or over another entry
project--error--entry-spelling = le nom de l’entrée `{ $entry }` comporte un élément vide ou `.`, que les lecteurs ZIP omettent à l’extraction{"\u202F"}: elle serait écrite sous un autre nom, ou par-dessus une autre entrée

# EN: the name of entry `{entry}` is not in Unicode's composed form (NFC): a project file writes a name otherwise only for a scenario's entry named, as earlier releases named it, after the id it holds
project--error--name-not-composed = le nom de l’entrée `{ $entry }` n’est pas sous la forme composée d’Unicode (NFC){"\u202F"}: un fichier de projet n’écrit un nom sous une autre forme que pour l’entrée d’un scénario nommée, comme le faisaient les versions précédentes, d’après l’identifiant qu’elle contient

# EN: the names of entries `{first}` and `{second}` differ only in their Unicode form, and are one name once composed (NFC), so that a ZIP reader or a file system that composes names (libarchive composes many) would unpack both to one file
project--error--names-twice-composed = les noms des entrées `{ $first }` et `{ $second }` ne diffèrent que par leur forme Unicode et n’en font qu’un une fois composés (NFC){"\u202F"}: un lecteur ZIP ou un système de fichiers qui compose les noms (libarchive en compose beaucoup) les extrairait tous deux dans un même fichier

# EN: entries `{first}` and `{second}` both hold scenario `{id}`, and a scenario's id names the one entry a save writes it to
project--error--id-twice = les entrées `{ $first }` et `{ $second }` contiennent toutes deux le scénario `{ $id }`, alors que l’identifiant d’un scénario désigne l’unique entrée où l’enregistrement l’écrit

# EN: entries `{first}` and `{second}` hold scenarios `{id}` and `{other}`, one id written in two Unicode forms, which would name one entry
project--error--id-twice-composed = les entrées `{ $first }` et `{ $second }` contiennent les scénarios `{ $id }` et `{ $other }`, un même identifiant écrit sous deux formes Unicode, qui désignerait une seule entrée

# EN: two scenarios share the id `{id}`, written `{other}` in another Unicode form; ids are the bundle entry names
project--error--duplicate-id-composed = deux scénarios portent l’identifiant `{ $id }`, écrit `{ $other }` sous une autre forme Unicode{"\u202F"}; les identifiants servent de noms d’entrée dans le fichier de projet

# EN: the entry name `{name}` takes {bytes} bytes, more than the {most} a ZIP header gives a name
project--error--zip-name-too-long = le nom d’entrée `{ $name }` occupe { $bytes } octets, plus que les { $most } qu’un en-tête ZIP accorde à un nom

# EN: entry `{entry}` holds an extra field of type {tag}, which one ZIP reader takes for the entry's type or its system's attributes where the others pass over it, and which no project bundle holds
project--error--extra-never-held = l’entrée `{ $entry }` contient un champ supplémentaire de type { $tag }, qu’un lecteur ZIP prend pour le type de l’entrée ou pour les attributs de son système là où les autres l’ignorent, et qu’aucun fichier de projet ne contient

# EN: entry `{entry}` holds an extra field of type {tag} whose {length} {length|byte is|bytes are} too few for what it declares, so that some ZIP readers stop at it where others read on
project--error--extra-too-short = l’entrée `{ $entry }` contient un champ supplémentaire de type { $tag } dont la longueur, { $length } { $length ->
        [one] octet
       *[other] octets
    }, ne suffit pas à ce qu’il annonce{"\u202F"}: certains lecteurs ZIP s’y arrêtent là où d’autres poursuivent leur lecture

# EN: entry `{entry}` holds an extra field of type {tag} whose {length} {length|byte is|bytes are} too few for what it declares: a field malformed for its type, which no project bundle holds
project--error--extra-malformed = l’entrée `{ $entry }` contient un champ supplémentaire de type { $tag } dont la longueur, { $length } { $length ->
        [one] octet
       *[other] octets
    }, ne suffit pas à ce qu’il annonce{"\u202F"}: un champ mal formé pour son type, qu’aucun fichier de projet ne contient

# EN: entry `{entry}` is marked as stored in VMS's format ({needed}), which unzip unpacks only once asked, and otherwise leaves out
project--error--entry-vms = l’entrée `{ $entry }` est marquée comme stockée au format de VMS ({ $needed }), qu’unzip n’extrait qu’après confirmation et omet sinon

# EN: entry `{entry}` is marked by its attributes as the label of an MS-DOS volume, which unzip passes over where other ZIP readers read a file
project--error--volume-label = l’entrée `{ $entry }` est marquée par ses attributs comme étiquette de volume MS-DOS, qu’unzip ignore là où les autres lecteurs ZIP lisent un fichier

# EN: the archive's comment takes {count} {count|byte|bytes}, where libarchive finds the archive's end only behind a comment of at most {most}
project--error--comment-too-long = le commentaire de l’archive occupe { $count } { $count ->
        [one] octet
       *[other] octets
    }, alors que libarchive ne trouve la fin de l’archive que derrière un commentaire d’au plus { $most } octets

# EN: the archive's comment and the zeros that pad the file take {count} {count|byte|bytes} after its end record, where libarchive finds the archive's end only behind at most {most}
project--error--padding-too-long = le commentaire de l’archive et les zéros qui complètent le fichier occupent { $count } { $count ->
        [one] octet
       *[other] octets
    } après son enregistrement de fin, alors que libarchive ne trouve la fin de l’archive que derrière au plus { $most } octets
