## report: the headline rows of a sample-size report.

# en: 056f2ef4 reviewed: no
# EN: {axis} (analysed)
report--headline--analysed = { $axis } (analysés)

# en: bdb4651c reviewed: no
# EN: {axis} (recruited)
report--headline--recruited = { $axis } (recrutés)

# en: 7f000e27 reviewed: no
# EN: {quantity} (simulated)
report--headline--power--named-simulated = { $quantity } (simulée)

# en: 6feb0f5c reviewed: no
# EN: Achieved power (simulated)
report--headline--power--simulated = Puissance atteinte (simulée)

# en: fb067789 reviewed: no
# EN: Achieved power
report--headline--power = Puissance atteinte

# en: f848b4df reviewed: no
# EN: Detectable effect
report--headline--detectable-effect = Effet détectable

# en: 5e7eef70 reviewed: no
# EN: Interval half-width
report--headline--half-width = Demi-largeur de l’intervalle

# en: 8115c8b2 reviewed: no
# EN: Expected interval half-width ({level}% confidence)
report--headline--half-width--expected = Demi-largeur attendue de l’intervalle (confiance à { $level }{"\u00A0"}%)

# en: a5aa93d6 reviewed: no
# EN: Expected interval half-width
report--headline--half-width--expected-no-level = Demi-largeur attendue de l’intervalle

# en: 48916c6b reviewed: no
# EN: Assurance (expected power over the prior)
report--headline--assurance = Assurance (puissance espérée sous la loi a priori)

# en: 256503ec reviewed: no
# EN: Interval half-width ({level}% confidence)
report--headline--half-width--level = Demi-largeur de l’intervalle (confiance à { $level }{"\u00A0"}%)
