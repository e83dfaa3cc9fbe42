## not-offered: the targets a method does not offer.

# en: 0175c325 reviewed: no
# EN: Not offered here
not-offered--link = Non proposé ici

# en: d80022b8 reviewed: no
# EN: {target}:
not-offered--target = { $target }{"\u202F"}:
