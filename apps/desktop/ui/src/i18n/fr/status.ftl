## status: the status line.

# en: a3bf80b1 reviewed: no
# EN: Calculation cancelled.
status--calculation-cancelled = Calcul annulé.

# en: 418634a8 reviewed: no
# EN: export cancelled
status--cancelled--export = export annulé

# en: 62574f52 reviewed: no
# EN: open cancelled
status--cancelled--open = ouverture annulée

# en: 05c5da4b reviewed: no
# EN: save cancelled
status--cancelled--save = enregistrement annulé

# en: 572ff3aa reviewed: no
# EN: New project.
status--new-project = Nouveau projet.

# en: 887dec85 reviewed: no
# EN: Opened {name}
status--opened = Projet «{"\u202F"}{ $name }{"\u202F"}» ouvert

# en: a7e0b1d4 reviewed: no
# EN: {opened}. Its seal is damaged: the sealed document does not match its seal.
status--opened--seal-damaged = { $opened }. Son sceau est endommagé{"\u202F"}: le document scellé ne correspond pas à son sceau.

# en: 4c2fed47 reviewed: no
# EN: {opened}. Its plan has changed since it was sealed.
status--opened--seal-changed = { $opened }. Son plan a changé depuis son scellement.

# en: 0c5bc70d reviewed: no
# EN: Recomputed {count} scenarios with engine {engine}.
status--recomputed-many = { $count } scénarios recalculés avec le moteur { $engine }.

# en: 3794d205 reviewed: no
# EN: Recomputed {count} scenarios with engine {engine}; {refused} refused (open them to see why).
status--recomputed-many--refused = { $count } scénarios recalculés avec le moteur { $engine }{"\u202F"}; { $refused } refusés (ouvrez-les pour voir pourquoi).

# en: 7b34bb77 reviewed: no
# EN: Recomputed the scenario on screen with engine {engine}.
status--recomputed-one = Scénario affiché recalculé avec le moteur { $engine }.

# en: f031f6cf reviewed: no
# EN: Recovered {name} as it was at {when}. Save it to keep it.
status--recovered = Projet «{"\u202F"}{ $name }{"\u202F"}» récupéré tel qu’il était le { $when }. Enregistrez-le pour le garder.

# en: 81572862 reviewed: no
# EN: Saved to {path}
status--saved = Enregistré dans { $path }

# en: 48ee141a reviewed: no
# EN: {copy} is a copy of {source}: change an assumption, then compare them in Scenarios.
status--scenario-copied = { $copy } est une copie de { $source }{"\u202F"}: changez une hypothèse, puis comparez-les dans Scénarios.

# en: 95542acc reviewed: no
# EN: It has the engine's sentence for the protocol: the wording of {source}, {count} characters, is longer than a project file takes for another scenario ({limit}), and stays with {source}.
status--scenario-copied--own-wording = Elle reprend la phrase du moteur pour le protocole{"\u202F"}: la formulation de { $source }, de { $count } caractères, dépasse ce qu’un fichier de projet admet pour un autre scénario ({ $limit }) et reste propre à { $source }.

# en: cc849751 reviewed: no
# EN: Plan sealed, seal {digest}, and saved to {path}. Deposit the seal where a date is recorded.
status--sealed = Plan scellé, sceau { $digest }, et enregistré dans { $path }. Déposez le sceau là où une date est enregistrée.

# en: cbde56bc reviewed: no
# EN: Report exported to {path}
status--report-exported = Rapport exporté vers { $path }

# en: 44cb29af reviewed: no
# EN: Cancelled: the answer stays in the language it was written in.
status--rewrite-cancelled = Annulé{"\u202F"}: la réponse reste dans la langue où elle a été rédigée.

# en: 29e8e80a reviewed: no
# EN: Curve cancelled; the answer stands.
status--curve-cancelled = Courbe annulée{"\u202F"}; la réponse reste valable.

# en: d2adb945 reviewed: no
# EN: Scenario ids that a project file cannot hold were given new ones: {renamed}.
status--ids-renamed = Les identifiants de scénario qu’un fichier de projet ne peut pas contenir ont été remplacés{"\u202F"}: { $renamed }.
