## seal: the plan's seal.

# en: f91b3c0e reviewed: no
# EN: Seal the plan
seal--button = Sceller le plan

# en: 9404dc0c reviewed: no
# EN: Seal again
seal--button--again = Sceller à nouveau

# en: 16e0f547 reviewed: no
# EN: Write the plan as it stands into the project file with its SHA-256 seal, then save. Deposit the seal where a date is recorded.
seal--button--title = Inscrire le plan tel qu’il est dans le fichier du projet avec son sceau SHA-256, puis enregistrer. Déposez le sceau là où une date est enregistrée.

# en: 8467df71 reviewed: no
# EN: Changed since sealed {when}
seal--state--changed = Modifié depuis le scellement du { $when }

# en: c13d7159 reviewed: no
# EN: Seal damaged: the sealed document does not match its seal
seal--state--damaged = Sceau endommagé{"\u202F"}: le document scellé ne correspond pas à son sceau

# en: 4a4a32d2 reviewed: no
# EN: Sealed {when} · {digest}
seal--state--sealed = Scellé le { $when } · { $digest }

# en: 50e7f3ca reviewed: no
# EN: Sealed {when} · {digest}, not saved yet
seal--state--unsaved = Scellé le { $when } · { $digest }, pas encore enregistré

# en: 45aeaa47 reviewed: no
# EN: {date} at {time} UTC
seal--when = { $date } à { $time } UTC

# en: 31abb458 reviewed: no
# EN: Copy the seal
seal--copy = Copier le sceau

# en: 0c065935 reviewed: no
# EN: Copy the seal, the SHA-256 digest {digest}
seal--copy--title = Copier le sceau, l’empreinte SHA-256 { $digest }

# en: 090dd855 reviewed: no
# EN: The plan was not sealed
seal--refused--title = Le plan n’a pas été scellé

# en: dd168786 reviewed: no
# EN: Nothing was changed: no seal was added to {project}.
seal--refused--unchanged = Rien n’a été modifié : aucun sceau n’a été ajouté à { $project }.

# en: cd86acc3 reviewed: no
# EN: Close
seal--refused--close = Fermer
