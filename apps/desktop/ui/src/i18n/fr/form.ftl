## form: the fields of the calculation form.

# en: 59f7b591 reviewed: no
# EN: = {value} (derived)
form--derived = = { $value } (dérivé)

# en: 16e532f2 reviewed: no
# EN: About {label}
form--help--about = À propos { DE($label) }

# en: 80b2664f reviewed: no
# EN: Not with {modifier}: {reason}.
form--modifier--not-with = Incompatible avec { $modifier }{"\u202F"}: { $reason }.

# en: aae28840 reviewed: no
# EN: Toggle {modifier}
form--modifier--toggle = Activer ou désactiver { $modifier }

# en: 610aceb8 reviewed: no
# EN: Fewer options
form--modifiers--fewer = Moins d’options

# en: bd0355d5 reviewed: no
# EN: {count} more options…
form--modifiers--more = { $count } options de plus…

# en: f4527567 reviewed: no
# EN: This cannot be read as a number.
form--not-a-number = Ce texte ne se lit pas comme un nombre.

# en: 49c5d8f9 reviewed: no
# EN: optional
form--optional = facultatif

# en: fd1ee71b reviewed: no
# EN: Drag the label ← → to change it · ⇧ for fine steps
form--scrub--hint = Faites glisser l’étiquette ← → pour changer la valeur · ⇧ pour des pas fins

# en: e88d02ef reviewed: no
# EN: Design
form--section--design = Plan

# en: 353e0d45 reviewed: no
# EN: Options
form--section--options = Options

# en: 291b4973 reviewed: no
# EN: applied on top of the method
form--section--options--note = appliquées par-dessus la méthode

# en: 536143c4 reviewed: no
# EN: Method parameters
form--section--parameters = Paramètres de la méthode

# en: 97929ace reviewed: no
# EN: Solved for — the calculation produces this.
form--solved = Inconnue — le calcul la produit.

# en: a9a0919a reviewed: no
# EN: Typical {low}–{high}
form--typical = Valeurs usuelles { $low }–{ $high }

# en: cd5698f1 reviewed: no
# EN: Typical {low}–{high} ({note})
form--typical--noted = Valeurs usuelles { $low }–{ $high } ({ $note })

# en: df6abc07 reviewed: no
# EN: {label} unit
form--unit = Unité { DE($label) }

# en: e966f61b reviewed: no
# EN: {group} expressed as
form--variant = Saisie { DE($group) }

# en: e9da6c4c reviewed: no
# EN: Element {i}
form--vector--element = Élément { $i }

# en: c3b2d2bd reviewed: no
# EN: A whole number is needed here.
form--whole-number-needed = Un nombre entier est attendu ici.

# en: 60fcbf47 reviewed: no
# EN: Every time here is in one unit of your choosing, the same for all — the accrual, the follow-up, a median, the time a survival proportion is read at — and a hazard is per that unit. Nothing is converted.
form--time-unit = Toutes les durées sont ici dans une même unité de votre choix — le recrutement, le suivi, une médiane, le temps auquel une proportion de survie est lue — et un risque instantané s’entend par cette unité. Rien n’est converti.
