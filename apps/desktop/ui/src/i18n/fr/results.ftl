## results: shared pieces of the result sheet.

# en: 0c133eb6 reviewed: no
# EN: Assurance
results--assurance--label = Assurance

# en: 8dc21305 reviewed: no
# EN: Copied
results--copied = Copié

# en: 1dc4f4e4 reviewed: no
# EN: Could not copy
results--copy-failed = Copie impossible

# en: f848b4df reviewed: no
# EN: Detectable effect
results--detectable-effect--label = Effet détectable

# en: fb067789 reviewed: no
# EN: Achieved power
results--power--label = Puissance atteinte

# en: 3c494414 reviewed: no
# EN: Recalculate
results--recalculate = Recalculer

# en: 065351f9 reviewed: no
# EN: Recalculate ({shortcut})
results--recalculate--title = Recalculer ({ $shortcut })

# en: 933b5bde reviewed: no
# EN: default
results--role--default = par défaut

# en: 02240d16 reviewed: no
# EN: derived
results--role--derived = dérivé

# en: 615d3c54 reviewed: no
# EN: entered
results--role--entered = saisi

# en: f951603c reviewed: no
# EN: solved
results--role--solved = calculé

# en: cb1441a4 reviewed: no
# EN: Up to date with the form
results--status--current = À jour avec le formulaire

# en: 8d86de08 reviewed: no
# EN: recalculates as you type
results--status--live = recalculé pendant la saisie

# en: af28a1d7 reviewed: no
# EN: Not up to date with the form
results--status--stale = Pas à jour avec le formulaire
