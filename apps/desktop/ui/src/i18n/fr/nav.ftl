## nav: the sidebar's sections.

# en: bb7f9138 reviewed: no
# EN: Every method, by module
nav--catalogue--hint = Toutes les méthodes, par module

# en: 90a12396 reviewed: no
# EN: Catalogue
nav--catalogue--label = Catalogue

# en: 300ec615 reviewed: no
# EN: The Design Navigator: which method fits your study
nav--home--hint = Le Navigateur de plans{"\u202F"}: quelle méthode convient à votre étude

# en: 0ae8097f reviewed: no
# EN: Start
nav--home--label = Démarrer

# en: f40ea0fb reviewed: no
# EN: The project's scenarios side by side
nav--scenarios--hint = Les scénarios du projet côte à côte

# en: abfe5074 reviewed: no
# EN: Scenarios
nav--scenarios--label = Scénarios

# en: cb46d1cd reviewed: no
# EN: Sections
nav--sections = Sections

# en: b8effc21 reviewed: no
# EN: Language, appearance, expert mode and this installation
nav--settings--hint = Langue, apparence, mode expert et cette installation

# en: 4b058728 reviewed: no
# EN: Settings
nav--settings--label = Réglages

# en: 161e84bf reviewed: no
# EN: Run every published example on this machine
nav--validation--hint = Rejouer chaque exemple publié sur cet ordinateur

# en: 3d12df9a reviewed: no
# EN: Validation
nav--validation--label = Validation
