## kernel.categorical-carryover-crossover: the carryover test of a two-period crossover with a binary outcome: its description, schema, refusals, clauses, derived rows and sentence.

# EN: Carryover effect in a 2 × 2 crossover with a binary outcome
kernel--categorical-carryover-crossover--title = Effet de report dans un essai croisé 2 × 2 à critère binaire

# EN: Sizes the test of a treatment-by-period interaction (carryover) in a two-sequence, two-period crossover whose outcome is binary, by the z-test of Becker and Balagtas's log-odds contrast as Ruda derives it. Enter the contrast and the two sequences' score standard deviations from a pilot.
kernel--categorical-carryover-crossover--summary = Dimensionne le test d’une interaction traitement × période (effet de report) dans un essai croisé à deux séquences et deux périodes dont le critère est binaire, par le test z du contraste en log-cotes de Becker et Balagtas tel que Ruda le dérive. Saisissez le contraste et les écarts-types du score des deux séquences issus d’une étude pilote.

# EN: carryover | carry-over | treatment-by-period interaction | crossover binary | Becker Balagtas | 2x2 crossover
kernel--categorical-carryover-crossover--synonyms = effet de report | report | interaction traitement × période | essai croisé binaire | Becker Balagtas | essai croisé 2x2

# EN: Carryover contrast γ
kernel--categorical-carryover-crossover--param--carryover_contrast--label = Contraste de report γ

# EN: The difference of the two sequences' carryover effects on the log-odds scale: logit(p₁₁) − logit(p₁₂) − logit(p₂₁) + logit(p₂₂), with p_ij the response rate in sequence i at period j. Zero is no carryover. Ruda's pilot estimate is 0.89.
kernel--categorical-carryover-crossover--param--carryover_contrast--help = La différence des effets de report des deux séquences sur l’échelle des log-cotes{"\u202F"}: logit(p₁₁) − logit(p₁₂) − logit(p₂₁) + logit(p₂₂), où p_ij est le taux de réponse dans la séquence i à la période j. Zéro signifie l’absence de report. L’estimation pilote de Ruda est 0,89.

# EN: a log-odds contrast
kernel--categorical-carryover-crossover--param--carryover_contrast--typical = un contraste en log-cotes

# EN: SD of the score in sequence 1 (AB)
kernel--categorical-carryover-crossover--param--sd_sequence_1--label = Écart-type du score dans la séquence 1 (AB)

# EN: The standard deviation, across subjects of sequence 1 (AB), of x₁/(p₁(1 − p₁)) + x₂/(p₂(1 − p₂)) — each subject's two binary responses weighted by the inverse binomial variances of that sequence's two periods. Estimated from a pilot; Ruda's are 2.3 and 2.4.
kernel--categorical-carryover-crossover--param--sd_sequence_1--help = L’écart-type, entre les sujets de la séquence 1 (AB), de x₁/(p₁(1 − p₁)) + x₂/(p₂(1 − p₂)) — les deux réponses binaires de chaque sujet pondérées par l’inverse des variances binomiales des deux périodes de la séquence. Estimé sur une étude pilote{"\u202F"}; ceux de Ruda valent 2,3 et 2,4.

# EN: larger when response rates are near 0 or 1
kernel--categorical-carryover-crossover--param--sd_sequence_1--typical = plus grand lorsque les taux de réponse sont proches de 0 ou de 1

# EN: SD of the score in sequence 2 (BA)
kernel--categorical-carryover-crossover--param--sd_sequence_2--label = Écart-type du score dans la séquence 2 (BA)

# EN: The standard deviation, across subjects of sequence 2 (BA), of x₁/(p₁(1 − p₁)) + x₂/(p₂(1 − p₂)) — each subject's two binary responses weighted by the inverse binomial variances of that sequence's two periods. Estimated from a pilot; Ruda's are 2.3 and 2.4.
kernel--categorical-carryover-crossover--param--sd_sequence_2--help = L’écart-type, entre les sujets de la séquence 2 (BA), de x₁/(p₁(1 − p₁)) + x₂/(p₂(1 − p₂)) — les deux réponses binaires de chaque sujet pondérées par l’inverse des variances binomiales des deux périodes de la séquence. Estimé sur une étude pilote{"\u202F"}; ceux de Ruda valent 2,3 et 2,4.

# EN: larger when response rates are near 0 or 1
kernel--categorical-carryover-crossover--param--sd_sequence_2--typical = plus grand lorsque les taux de réponse sont proches de 0 ou de 1

# EN: Sidedness of the equality test
kernel--categorical-carryover-crossover--param--tails--label = Latéralité du test d’égalité

# EN: Ruda tests the carryover two-sided; a one-sided test spends alpha on the anticipated sign of the contrast.
kernel--categorical-carryover-crossover--param--tails--help = Ruda teste le report en bilatéral{"\u202F"}; un test unilatéral place tout l’alpha sur le signe attendu du contraste.

# EN: Two-sided
kernel--categorical-carryover-crossover--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--categorical-carryover-crossover--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--categorical-carryover-crossover--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--categorical-carryover-crossover--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Subjects per sequence (the two sequences equal)
kernel--categorical-carryover-crossover--axis--participants_per_sequence--label = Sujets par séquence (les deux séquences égales)

# EN: A confidence-interval width for the carryover contrast is not sized here: Ruda's §6.5 gives the test only.
kernel--categorical-carryover-crossover--target--precision--reason = La largeur d’un intervalle de confiance du contraste de report n’est pas dimensionnée ici{"\u202F"}: le §6.5 de Ruda ne donne que le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--categorical-carryover-crossover--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each subject is classified once (or once before and once after), so calendar time does not enter the power function.
kernel--categorical-carryover-crossover--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque sujet est classé une fois (ou une fois avant et une fois après), si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a standard deviation must be positive
kernel--categorical-carryover-crossover--refusal--sd = un écart-type doit être strictement positif

# EN: the carryover contrast must be finite
kernel--categorical-carryover-crossover--refusal--carryover = le contraste de report doit être fini

# EN: at least one subject per sequence is required
kernel--categorical-carryover-crossover--refusal--subjects_per_sequence = il faut au moins un sujet par séquence

# EN: Standard error of the carryover contrast at this size, √((σ₁² + σ₂²)/n)
kernel--categorical-carryover-crossover--derived--standard_error_at_size = Erreur type du contraste de report à cet effectif, √((σ₁² + σ₂²)/n)

# EN: Subjects in both sequences
kernel--categorical-carryover-crossover--derived--participants_total = Sujets des deux séquences

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--categorical-carryover-crossover--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN: two-sided
kernel--categorical-carryover-crossover--clause--two_sided = bilatéral

# EN: one-sided
kernel--categorical-carryover-crossover--clause--one_sided = unilatéral

# EN: A two-sequence, two-period crossover trial with a binary outcome requires {n} subject{n||s} per sequence, {total} in all{recruited}, for the test of a carryover (treatment-by-period interaction) to have {power}% power at a {sided} significance level of {alpha} to detect a carryover contrast of {gamma} on the log-odds scale, given score standard deviations of {sd1} and {sd2} in the two sequences (Becker and Balagtas 1993; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.5).
kernel--categorical-carryover-crossover--sentence = Un essai croisé à deux séquences et deux périodes à critère binaire requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence, { $total } au total{ $recruited }, pour que le test d’un effet de report (interaction traitement × période) ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un contraste de report de { $gamma } sur l’échelle des log-cotes, pour des écarts-types du score de { $sd1 } et { $sd2 } dans les deux séquences (Becker et Balagtas 1993{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §6.5).
