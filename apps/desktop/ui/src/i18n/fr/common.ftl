## common: texts many views share.

# en: 35afca3b reviewed: no
# EN: Cancel
common--cancel = Annuler

# en: c4e2f181 reviewed: no
# EN: Loading…
common--loading = Chargement…
