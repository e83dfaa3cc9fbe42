## history: times in the calculation history.

# en: 3bfeab54 reviewed: no
# EN: {input} {from} → {to}
history--change = { $input } { $from } → { $to }

# en: e893b111 reviewed: no
# EN: {count} inputs changed
history--changes = { $count } entrées modifiées

# en: c3929cd3 reviewed: no
# EN: Copied from {scenario}
history--copied = Copié { DE($scenario) }

# en: 62e1e985 reviewed: no
# EN: {count} h ago
history--hours = il y a { $count } h

# en: a715ef0f reviewed: no
# EN: just now
history--just-now = à l’instant

# en: 58069249 reviewed: no
# EN: {count} min ago
history--minutes = il y a { $count } min

# en: ab3a8a0a reviewed: no
# EN: off
history--off = désactivé

# en: 61342fd0 reviewed: no
# EN: on
history--on = activé

# en: c3ad22aa reviewed: no
# EN: Opened from the catalogue
history--opened--catalogue = Ouvert depuis le catalogue

# en: e7edfcd3 reviewed: no
# EN: Opened {scenario} from {name}
history--opened--file = Scénario «{"\u202F"}{ $scenario }{"\u202F"}» ouvert depuis { $name }

# en: fd5e833a reviewed: no
# EN: Opened {scenario}
history--opened--scenario = Scénario «{"\u202F"}{ $scenario }{"\u202F"}» ouvert

# en: ed161eff reviewed: no
# EN: {option} off
history--option--off = Option «{"\u202F"}{ $option }{"\u202F"}» désactivée

# en: 23048c9b reviewed: no
# EN: {option} on
history--option--on = Option «{"\u202F"}{ $option }{"\u202F"}» activée

# en: 2b4943a0 reviewed: no
# EN: Recovered {scenario}
history--recovered = Scénario «{"\u202F"}{ $scenario }{"\u202F"}» récupéré

# en: 77fef2bb reviewed: no
# EN: Simulation settings changed
history--simulation = Réglages de simulation modifiés

# en: 5e30d83a reviewed: no
# EN: Solve for {target}
history--target = Calcul { DE($target) }

# en: 5debb63a reviewed: no
# EN: {input} in {unit}
history--unit = { $input } en { $unit }

# en: ec216f36 reviewed: no
# EN: {group} expressed as {variant}
history--variant = Saisie { DE($group) }{"\u202F"}: { $variant }

# en: 08bef58a reviewed: no
# EN: Opened from the Design Navigator
history--opened--navigator = Ouvert depuis le navigateur de plans
