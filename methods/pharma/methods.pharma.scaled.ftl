## methods.pharma.scaled: what the reference-scaled bioequivalence methods share: the refusals of the replicate designs and of their layouts, the subjects of each sequence and the point-estimate ceiling.

# EN: `{other}` is not one of the replicate designs
methods--pharma--scaled--refusal--design = `{ $other }` n’est pas l’un des plans répliqués

# EN: each of the design's {m} sequence{m||s} needs at least two subjects for the within-subject variances to be estimated; {total} subject{total||s} in all leave fewer
methods--pharma--scaled--refusal--participants = chacune des { $m } { $m ->
        [one] séquence
       *[other] séquences
    } du plan requiert au moins deux sujets pour que les variances intra-sujet puissent être estimées{"\u202F"}; { $total } { $total ->
        [one] sujet
       *[other] sujets
    } au total en laissent moins

# EN: each of the design's {m} sequence{m||s} needs at least two subjects for the within-subject variances to be estimated, and the number of subjects given is not a finite number
methods--pharma--scaled--refusal--participants--not_finite = chacune des { $m } { $m ->
        [one] séquence
       *[other] séquences
    } du plan requiert au moins deux sujets pour que les variances intra-sujet puissent être estimées, et le nombre de sujets indiqué n’est pas un nombre fini

# EN: Subjects in sequence {s}
methods--pharma--scaled--derived--subjects_sequence = Sujets de la séquence { $s }

# EN: the true ratio of geometric means, {ratio}, lies on or outside 0.80–1.25, and every criterion here passes only when the estimated ratio lies inside them: the power never exceeds {power} and falls towards zero as subjects are added. Check the ratio
methods--pharma--scaled--ceiling--participants = le vrai rapport des moyennes géométriques, { $ratio }, se situe sur les bornes 0,80–1,25 ou au-delà, et chaque critère ici n’est satisfait que si le rapport estimé se situe entre elles{"\u202F"}: la puissance ne dépasse jamais { $power } et tend vers zéro à mesure que l’on ajoute des sujets. Vérifiez le rapport
