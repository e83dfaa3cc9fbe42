## report-dialog: texts the report dialog shares with the result sheet.

# en: dd5833fc reviewed: no
# EN: every input, with its status
report-dialog--section--assumptions--note = chaque donnée, avec son statut

# en: d2319124 reviewed: no
# EN: ready to attach or print
report-dialog--format--pdf = prêt à joindre ou à imprimer

# en: ea8c49c3 reviewed: no
# EN: to edit into the protocol
report-dialog--format--docx = à reprendre dans le protocole

# en: c21878bd reviewed: no
# EN: the figure is saved beside it as an SVG
report-dialog--format--markdown = la figure est enregistrée à côté, en SVG

# en: 0027a128 reviewed: no
# EN: Generate PDF…
report-dialog--generate--pdf = Générer le PDF…

# en: 72ca9165 reviewed: no
# EN: Generate Word document…
report-dialog--generate--docx = Générer le document Word…

# en: 278b1da9 reviewed: no
# EN: Generate Markdown file…
report-dialog--generate--markdown = Générer le fichier Markdown…

# en: 3a80493d reviewed: no
# EN: numbered, as most medical journals and protocols
report-dialog--style--vancouver = numéroté, comme la plupart des revues médicales et des protocoles

# en: 3412a094 reviewed: no
# EN: author–date, 7th edition
report-dialog--style--apa = auteur–date, 7e édition

# en: 072fded9 reviewed: no
# EN: author–date
report-dialog--style--harvard = auteur–date

# en: e592dcc1 reviewed: no
# EN: Justification
report-dialog--section--narrative = Justification

# en: 726e4718 reviewed: no
# EN: your edited sentence
report-dialog--section--narrative--edited = votre phrase modifiée

# en: 9849c0ed reviewed: no
# EN: the protocol sentence
report-dialog--section--narrative--engine = la phrase pour le protocole

# en: 000491bb reviewed: no
# EN: Assumptions
report-dialog--section--assumptions = Hypothèses

# en: 24c49e3c reviewed: no
# EN: Design curve
report-dialog--section--curve = Courbe du plan

# en: 1d5fdf1a reviewed: no
# EN: as on screen
report-dialog--section--curve--shown = telle qu’à l’écran

# en: 5de5d450 reviewed: no
# EN: none on screen
report-dialog--section--curve--none = aucune à l’écran

# en: 5f9f5138 reviewed: no
# EN: Sensitivity table
report-dialog--section--sensitivity = Tableau de sensibilité

# en: e9aae85d reviewed: no
# EN: {count} cells, as on the Sensitivity tab
report-dialog--section--sensitivity--cells = { $count } cellules, comme dans l’onglet Sensibilité

# en: a9bb9c78 reviewed: no
# EN: no sensitivity grid on screen
report-dialog--section--sensitivity--none = aucune grille de sensibilité à l’écran

# en: 1a88f68a reviewed: no
# EN: Validation summary
report-dialog--section--validation = Synthèse de la validation

# en: 373aaf5d reviewed: no
# EN: the method's published examples, run now
report-dialog--section--validation--note = les exemples publiés de la méthode, exécutés maintenant

# en: 8b8e41ad reviewed: no
# EN: Reproducibility
report-dialog--section--reproducibility = Reproductibilité

# en: 938055c2 reviewed: no
# EN: method, engine, fingerprint
report-dialog--section--reproducibility--note = méthode, moteur, empreinte

# en: 3da026b4 reviewed: no
# EN: Generate report
report-dialog--title = Générer le rapport

# en: ffb0ff72 reviewed: no
# EN: Format
report-dialog--format = Format

# en: 9a73db9b reviewed: no
# EN: Language
report-dialog--language = Langue

# en: 85858c11 reviewed: no
# EN: Citation style
report-dialog--style = Style de citation

# en: cb46d1cd reviewed: no
# EN: Sections
report-dialog--sections = Sections

# en: 6ca92f3f reviewed: no
# EN: The design size, any notes and the references are always included.
report-dialog--sections--always = La taille de l’étude, les éventuelles notes et les références figurent toujours.
