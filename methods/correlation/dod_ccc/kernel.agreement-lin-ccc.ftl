## kernel.agreement-lin-ccc: Dod's concordance correlation of a new method against a gold standard, tested one-sided against a least acceptable value: its description, schema, refusals, derived values and sentence.

# EN: Dod's concordance correlation coefficient
kernel--agreement-lin-ccc--title = Coefficient de corrélation de concordance de Dod

# EN: Sizes an agreement study of a new measurement against a gold standard to show that Dod's concordance correlation exceeds a least acceptable value, by Dod's one-sided Fisher-z test with the correlation, location shift and scale shift stated under each hypothesis (PASS 812).
kernel--agreement-lin-ccc--summary = Dimensionne une étude de concordance d’une nouvelle mesure face à une méthode de référence pour montrer que le coefficient de corrélation de concordance de Dod dépasse une valeur minimale acceptable, par le test unilatéral de Dod sur le z de Fisher, la corrélation, le décalage de position et le rapport d’échelle étant donnés sous chaque hypothèse (PASS 812).

# EN: concordance | CCC | Dod | agreement | method comparison | gold standard | reproducibility | assay validation
kernel--agreement-lin-ccc--synonyms = concordance | CCC | Dod | accord | comparaison de méthodes | méthode de référence | reproductibilité | validation d’un dosage

# EN: Significance level (alpha, one-sided)
kernel--agreement-lin-ccc--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of Dod's one-sided test that the concordance exceeds its least acceptable value; the test is one-sided by construction — a lower confidence bound is cleared or not — so 0.05 is a one-sided 5% level, as PASS chapter 812 prints it, not a two-sided level to be halved.
kernel--agreement-lin-ccc--param--alpha--help = Le risque de première espèce du test unilatéral de Dod selon lequel la concordance dépasse sa valeur minimale acceptable{"\u202F"}; le test est unilatéral par construction — une borne inférieure de confiance est franchie ou non — si bien que 0,05 est un seuil unilatéral de 5{"\u202F"}%, comme l’imprime le chapitre 812 de PASS, et non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--agreement-lin-ccc--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--agreement-lin-ccc--param--alpha--expert = α (risque de première espèce)

# EN: Least acceptable correlation (ρ₀)
kernel--agreement-lin-ccc--param--correlation_null--label = Corrélation minimale acceptable (ρ₀)

# EN: The Pearson correlation between the new method and the gold standard below which the new method would not be accepted; with the tolerable shifts it fixes the least acceptable concordance CCC₀.
kernel--agreement-lin-ccc--param--correlation_null--help = La corrélation de Pearson entre la nouvelle méthode et la méthode de référence en deçà de laquelle la nouvelle méthode ne serait pas acceptée{"\u202F"}; avec les décalages tolérables, elle fixe la concordance minimale acceptable CCC₀.

# EN: Anticipated correlation (ρ₁)
kernel--agreement-lin-ccc--param--correlation--label = Corrélation attendue (ρ₁)

# EN: The Pearson correlation the new method is expected to achieve; with the anticipated shifts it fixes CCC₁.
kernel--agreement-lin-ccc--param--correlation--help = La corrélation de Pearson que l’on attend de la nouvelle méthode{"\u202F"}; avec les décalages attendus, elle fixe CCC₁.

# EN: Difference in correlation (ρ₁ − ρ₀)
kernel--agreement-lin-ccc--param--difference--label = Écart de corrélation (ρ₁ − ρ₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--agreement-lin-ccc--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Largest tolerable location shift (υ₀)
kernel--agreement-lin-ccc--param--location_shift_null--label = Plus grand décalage de position tolérable (υ₀)

# EN: |μ_Y − μ_X|/√(σ_Y σ_X) under the null: the relative bias the new method may show and still be acceptable.
kernel--agreement-lin-ccc--param--location_shift_null--help = |μ_Y − μ_X|/√(σ_Y σ_X) sous l’hypothèse nulle{"\u202F"}: le biais relatif que la nouvelle méthode peut présenter tout en restant acceptable.

# EN: Anticipated location shift (υ₁)
kernel--agreement-lin-ccc--param--location_shift--label = Décalage de position attendu (υ₁)

# EN: The relative bias the new method is expected to show.
kernel--agreement-lin-ccc--param--location_shift--help = Le biais relatif que l’on attend de la nouvelle méthode.

# EN: Largest tolerable scale shift (ω₀)
kernel--agreement-lin-ccc--param--scale_shift_null--label = Plus grand rapport d’échelle tolérable (ω₀)

# EN: σ_Y/σ_X under the null: the ratio of the new method's spread to the gold standard's that is still acceptable.
kernel--agreement-lin-ccc--param--scale_shift_null--help = σ_Y/σ_X sous l’hypothèse nulle{"\u202F"}: le rapport de la dispersion de la nouvelle méthode à celle de la méthode de référence qui reste acceptable.

# EN: Anticipated scale shift (ω₁)
kernel--agreement-lin-ccc--param--scale_shift--label = Rapport d’échelle attendu (ω₁)

# EN: The ratio of spreads the new method is expected to show.
kernel--agreement-lin-ccc--param--scale_shift--help = Le rapport des dispersions que l’on attend de la nouvelle méthode.

# EN: Effect size
kernel--agreement-lin-ccc--group--effect--label = Taille de l’effet

# EN: The anticipated correlation, or its distance from the least acceptable one.
kernel--agreement-lin-ccc--group--effect--help = La corrélation attendue, ou son écart à la corrélation minimale acceptable.

# EN: Anticipated correlation
kernel--agreement-lin-ccc--group--effect--variant--correlation--label = Corrélation attendue

# EN: The clinical quantity.
kernel--agreement-lin-ccc--group--effect--variant--correlation--help = La grandeur clinique.

# EN: Difference
kernel--agreement-lin-ccc--group--effect--variant--difference--label = Écart

# EN: ρ₁ − ρ₀, the canonical effect.
kernel--agreement-lin-ccc--group--effect--variant--difference--help = ρ₁ − ρ₀, l’effet canonique.

# EN: Measurement pairs
kernel--agreement-lin-ccc--axis--participants--label = Paires de mesures

# EN: Dod's test is a lower confidence bound cleared or not; PASS offers no width target for the concordance coefficient, and none is built.
kernel--agreement-lin-ccc--target--precision--reason = Le test de Dod est une borne inférieure de confiance franchie ou non{"\u202F"}; PASS ne propose pas d’objectif de largeur pour le coefficient de concordance, et aucun n’est construit.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--agreement-lin-ccc--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--agreement-lin-ccc--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the Pearson correlation of a new method with a gold standard must lie strictly between 0 and 1 for Dod's variance; got {r}
kernel--agreement-lin-ccc--refusal--correlation = la corrélation de Pearson d’une nouvelle méthode avec une méthode de référence doit être strictement comprise entre 0 et 1 pour la variance de Dod{"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: a location shift is an absolute distance and cannot be negative
kernel--agreement-lin-ccc--refusal--location_shift = un décalage de position est une distance absolue et ne peut pas être négatif

# EN: a scale shift is a ratio of standard deviations and must be positive
kernel--agreement-lin-ccc--refusal--scale_shift = un rapport d’échelle est un rapport d’écarts types et doit être strictement positif

# EN: more than two pairs are needed for Dod's variance
kernel--agreement-lin-ccc--refusal--participants = la variance de Dod exige plus de deux paires

# EN: the anticipated concordance {c1} does not exceed the least acceptable {c0}; the one-sided test has nothing to detect
kernel--agreement-lin-ccc--refusal--difference = la concordance attendue { $c1 } ne dépasse pas la concordance minimale acceptable { $c0 }{"\u202F"}; le test unilatéral n’a rien à détecter

# EN: Least acceptable concordance (CCC₀ = ρ₀ χ_a at the tolerable shifts)
kernel--agreement-lin-ccc--derived--ccc_null = Concordance minimale acceptable (CCC₀ = ρ₀ χ_a aux décalages tolérables)

# EN: Anticipated concordance (CCC₁)
kernel--agreement-lin-ccc--derived--ccc_alternative = Concordance attendue (CCC₁)

# EN: Anticipated accuracy factor χ_a = 2/(υ₁² + ω₁ + 1/ω₁)
kernel--agreement-lin-ccc--derived--accuracy_alternative = Facteur d’exactitude attendu χ_a = 2/(υ₁² + ω₁ + 1/ω₁)

# EN:  ({r} recruited after dropout inflation)
kernel--agreement-lin-ccc--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: An agreement study of a new method against a gold standard requires {n} measurement pair{n||s}{recruited} to show that Dod's concordance correlation exceeds {ccc_null} (a correlation of {rho_null} with a location shift of {location_null} and a scale shift of {scale_null}) when it is {ccc} (a correlation of {rho}, shifts {location} and {scale}), with {power}% power at a one-sided significance level of {alpha}, by Dod's Fisher-z test.
kernel--agreement-lin-ccc--sentence = Une étude de concordance d’une nouvelle méthode face à une méthode de référence requiert { $n } { $n ->
        [one] paire de mesures
       *[other] paires de mesures
    }{ $recruited } pour montrer que la corrélation de concordance de Dod dépasse { $ccc_null } (une corrélation de { $rho_null } avec un décalage de position de { $location_null } et un rapport d’échelle de { $scale_null }) lorsqu’elle vaut { $ccc } (une corrélation de { $rho }, décalages { $location } et { $scale }), avec une puissance de { $power }{"\u202F"}% au seuil de signification unilatéral de { $alpha }, par le test de Dod sur le z de Fisher.
