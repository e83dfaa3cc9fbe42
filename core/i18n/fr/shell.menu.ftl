## shell.menu: the application menu.

# EN: Hide Inspector
shell--menu--inspector--hide = Masquer l’inspecteur

# EN: Show Inspector
shell--menu--inspector--show = Afficher l’inspecteur

# EN: About {name}
shell--menu--about = À propos de { $name }

# EN: Ulvarn is not a medical device: it informs the design of studies, not the care of an identified patient.
shell--menu--about--not-a-medical-device = Ulvarn n’est pas un dispositif médical{"\u202F"}: il éclaire la conception d’études, et non la prise en charge d’un patient identifié.

# EN: Settings…
shell--menu--settings = Réglages…

# EN: Services
shell--menu--services = Services

# EN: Hide {name}
shell--menu--hide = Masquer { $name }

# EN: Hide Others
shell--menu--hide-others = Masquer les autres

# EN: Quit {name}
shell--menu--quit = Quitter { $name }

# EN: File
shell--menu--file = Fichier

# EN: New Project
shell--menu--new-project = Nouveau projet

# EN: Open…
shell--menu--open = Ouvrir…

# EN: Save
shell--menu--save = Enregistrer

# EN: Save As…
shell--menu--save-as = Enregistrer sous…

# EN: Close Window
shell--menu--close-window = Fermer la fenêtre

# EN: Edit
shell--menu--edit = Édition

# EN: Undo
shell--menu--undo = Annuler

# EN: Redo
shell--menu--redo = Rétablir

# EN: Cut
shell--menu--cut = Couper

# EN: Copy
shell--menu--copy = Copier

# EN: Paste
shell--menu--paste = Coller

# EN: Select All
shell--menu--select-all = Tout sélectionner

# EN: View
shell--menu--view = Présentation

# EN: Start
shell--menu--start = Démarrer

# EN: Catalogue
shell--menu--catalogue = Catalogue

# EN: Scenarios
shell--menu--scenarios = Scénarios

# EN: Validation
shell--menu--validation = Validation

# EN: Search…
shell--menu--search = Rechercher…

# EN: Appearance
shell--menu--appearance = Apparence

# EN: Same as system
shell--menu--appearance--system = Comme le système

# EN: Light
shell--menu--appearance--light = Clair

# EN: Dark
shell--menu--appearance--dark = Sombre

# EN: Enter Full Screen
shell--menu--fullscreen = Passer en mode plein écran

# EN: Calculation
shell--menu--calculation = Calcul

# EN: Calculate
shell--menu--calculate = Calculer

# EN: Add Scenario
shell--menu--add-scenario = Ajouter un scénario

# EN: Generate Report…
shell--menu--report = Générer le rapport…

# EN: Run Every Published Example
shell--menu--validate = Exécuter tous les exemples publiés

# EN: Window
shell--menu--window = Fenêtre

# EN: Minimize
shell--menu--minimize = Réduire

# EN: Maximize
shell--menu--zoom = Maximiser

# EN: Help
shell--menu--help = Aide
