## shell.startup: the failures of a program of ulvarn that cannot start.

# EN: error while running Ulvarn: {description}
shell--startup--running-failure = erreur lors de l’exécution d’Ulvarn{"\u202F"}: { $description }

# EN: unable to create thread with 8MiB stack: {reason}
shell--startup--no-thread = impossible de créer un fil d’exécution doté d’une pile de 8 Mio{"\u202F"}: { $reason }

# EN: the generated application context stopped abnormally during its creation: {reason}
shell--startup--context-stopped = le contexte d’application généré s’est arrêté anormalement pendant sa création{"\u202F"}: { $reason }

# EN: the program {program} is neither beside this program nor in {folder} from its folder
shell--startup--helper-missing = le programme { $program } ne se trouve ni à côté de ce programme ni dans le dossier { $folder } relatif au sien

# EN: the program {program} cannot be started: {reason}
shell--startup--helper-unstartable = le programme { $program } ne peut pas être lancé{"\u202F"}: { $reason }

# EN: GTK cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set
shell--startup--no-display = GTK ne peut ouvrir aucun écran{"\u202F"}: ni DISPLAY ni WAYLAND_DISPLAY n’est défini

# EN: GTK cannot open the display {display}
shell--startup--display-unopened = GTK ne peut pas ouvrir l’écran { $display }
