## refusal: a refused calculation and the last answer.

# en: e5708d9c reviewed: no
# EN: Go back to those values
refusal--back = Revenir à ces valeurs

# en: 4b970dee reviewed: no
# EN: {field}, on the left.
refusal--field = { $field }, à gauche.

# en: d2cff7c1 reviewed: no
# EN: {field} is not usable as entered
refusal--invalid = { $field }{"\u202F"}: valeur inutilisable telle que saisie

# en: 78f5d21e reviewed: no
# EN: The last answer
refusal--last = La dernière réponse

# en: 16fcb033 reviewed: no
# EN: power {power}
refusal--last--power = puissance { $power }

# en: dd6ae354 reviewed: no
# EN: With {field} {then}, now {now}.
refusal--last--with = Avec { $field } à { $then }, désormais { $now }.

# en: 6ef7023c reviewed: no
# EN: With {count} values as they were then.
refusal--last--with-many = Avec { $count } valeurs telles qu’elles étaient alors.

# en: e4e8211d reviewed: no
# EN: No {target} for these values
refusal--no-solution = Pas { DE($target) } pour ces valeurs

# en: 74f7e4be reviewed: no
# EN: No answer for these values
refusal--other = Pas de réponse pour ces valeurs

# en: dfbed9b8 reviewed: no
# EN: This method does not calculate the {target}
refusal--unsupported = Cette méthode ne calcule pas la grandeur « { $target } »

# en: 06cf270b reviewed: no
# EN: {quantity} {value}
refusal--last--named = { $quantity } { $value }
