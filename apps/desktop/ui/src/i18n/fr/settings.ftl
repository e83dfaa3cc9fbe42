## settings: the settings view.

# en: f3151d92 reviewed: no
# EN: About Ulvarn
settings--about = À propos d’Ulvarn

# en: b4acbb79 reviewed: no
# EN: Ulvarn is not a medical device: it informs the design of studies, not the care of an identified patient.
settings--about--not-a-medical-device = Ulvarn n’est pas un dispositif médical{"\u202F"}: il éclaire la conception des études, non la prise en charge d’un patient identifié.

# en: 5dcdd537 reviewed: no
# EN: Version
settings--about--version = Version

# en: 9fd5f04c reviewed: no
# EN: Acknowledgements
settings--acknowledgements = Remerciements

# en: 2c485784 reviewed: no
# EN: Libraries compiled into the program
settings--acknowledgements--debian = Bibliothèques compilées dans le programme

# en: c6201031 reviewed: no
# EN: Ulvarn is built with open-source software and the Inter and Geist Mono typefaces. Every licence that ships in this build is listed here, with its text.
settings--acknowledgements--explained = Ulvarn est construit avec des logiciels libres et les polices Inter et Geist Mono. Chaque licence livrée dans cette version figure ici, avec son texte.

# en: 1db6c5d5 reviewed: no
# EN: Typefaces
settings--acknowledgements--font = Polices

# en: b13e7f9e reviewed: no
# EN: Hide the licences
settings--acknowledgements--hide = Masquer les licences

# en: 67d47664 reviewed: no
# EN: The package carries no licence file of its own; its licence is the one named.
settings--acknowledgements--no-text = Le paquet ne contient pas de fichier de licence propre{"\u202F"}; sa licence est celle indiquée.

# en: 2c3eead6 reviewed: no
# EN: Packages of the user interface
settings--acknowledgements--npm = Paquets de l’interface

# en: daead585 reviewed: no
# EN: Show the licences
settings--acknowledgements--show = Afficher les licences

# en: 31018b9f reviewed: no
# EN: Appearance
settings--appearance = Apparence

# en: 45570065 reviewed: no
# EN: Dark
settings--appearance--dark = Sombre

# en: 36dd6d0f reviewed: no
# EN: Light or dark, or whichever the system is in.
settings--appearance--explained = Claire ou sombre, ou comme le système.

# en: 8ad2f8cf reviewed: no
# EN: Light
settings--appearance--light = Claire

# en: f25dfad3 reviewed: no
# EN: Same as the system
settings--appearance--system = Comme le système

# en: 20d056d6 reviewed: no
# EN: Calculate when a method opens
settings--compute-on-open = Calculer à l’ouverture d’une méthode

# en: 057b89e3 reviewed: no
# EN: Show the answer at the method's defaults straight away. A simulated method still waits for Calculate.
settings--compute-on-open--detail = Afficher tout de suite le résultat aux valeurs par défaut de la méthode. Une méthode par simulation attend toujours Calculer.

# en: 91a3032c reviewed: no
# EN: Expert mode
settings--expert = Mode expert

# en: 147c3898 reviewed: no
# EN: Statistical names for the fields (σ, α, ICC) and the advanced parameters every method keeps behind the plain-language form.
settings--expert--detail = Les noms statistiques des champs (σ, α, CCI) et les paramètres avancés que chaque méthode garde derrière le formulaire en langage courant.

# en: 5561fd0b reviewed: no
# EN: General
settings--general = Général

# en: 4811d9a8 reviewed: no
# EN: Show every field's help
settings--help-always = Afficher l’aide de chaque champ

# en: 20d0218e reviewed: no
# EN: The explanation under each field, always. Off, it opens from the {button} beside the field's name, and while the field is being edited.
settings--help-always--detail = L’explication sous chaque champ, en permanence. Sinon, elle s’ouvre depuis le { $button } à côté du nom du champ, et pendant la saisie du champ.

# en: 58407833 reviewed: no
# EN: This installation
settings--installation = Cette installation

# en: d340c18e reviewed: no
# EN: Check that this computer reproduces every published example.
settings--installation--check = Vérifier que cet ordinateur reproduit chaque exemple publié.

# en: db61155b reviewed: no
# EN: Engine
settings--installation--engine = Moteur

# en: 9299d628 reviewed: no
# EN: Published examples
settings--installation--examples = Exemples publiés

# en: 6b3f7c19 reviewed: no
# EN: Methods
settings--installation--methods = Méthodes

# en: d55e4602 reviewed: no
# EN: {methods} in {modules} modules
settings--installation--methods--value = { $methods } dans { $modules } modules

# en: f759c0fc reviewed: no
# EN: Open Validation
settings--installation--open-validation = Ouvrir la validation

# en: 9a73db9b reviewed: no
# EN: Language
settings--language = Langue

# en: 9fef895c reviewed: no
# EN: The screens, the engine's sentences and new reports.
settings--language--explained = Les écrans, les phrases du moteur et les nouveaux rapports.

# en: b530c30c reviewed: no
# EN: Same as the system ({language})
settings--language--system = Comme le système ({ $language })

# en: ebfa87e7 reviewed: no
# EN: Privacy
settings--privacy = Confidentialité

# en: 5733b5bb reviewed: no
# EN: Ulvarn makes no network calls. There is no telemetry, no account and no cloud copy: projects are the files you save, reports are the PDFs you export, and these preferences stay in this computer's app storage.
settings--privacy--explained = Ulvarn ne fait aucun appel réseau. Il n’y a ni télémesure, ni compte, ni copie dans le nuage{"\u202F"}: les projets sont les fichiers que vous enregistrez, les rapports sont les PDF que vous exportez, et ces préférences restent dans le stockage de l’application sur cet ordinateur.

# en: 403c72b4 reviewed: no
# EN: Settings sections
settings--sections = Sections des réglages

# en: 4b058728 reviewed: no
# EN: Settings
settings--title = Réglages

# en: ad504975 reviewed: no
# EN: End-user licence agreement
settings--about--eula = Contrat de licence utilisateur final

# en: 6e714696 reviewed: no
# EN: Privacy statement
settings--about--privacy = Déclaration de confidentialité

# en: 81037f1f reviewed: no
# EN: Sorvelt's text is not in this build yet.
settings--about--text-not-in-build = Le texte de Sorvelt ne figure pas encore dans cette version.
