## results: shared pieces of the result sheet.

# en: 8dc21305 reviewed: no
# EN: Copied
results--copied = Copié

# en: 1dc4f4e4 reviewed: no
# EN: Could not copy
results--copy-failed = Copie impossible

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
