## kernel.diagnostic-mrmc: the multi-reader multi-case ROC study comparing two tests under the Obuchowski–Rockette model: its description, schema, refusals, warning, derived rows and sentence.

# EN: Multi-reader multi-case ROC study comparing two tests (Obuchowski–Rockette, Hillis)
kernel--diagnostic-mrmc--title = Étude ROC multi-lecteurs multi-cas comparant deux tests (Obuchowski–Rockette, Hillis)

# EN: Sizes the cases a multi-reader study needs, for a given number of readers, to detect a difference in the tests' mean accuracy (AUC or another ROC index) under the Obuchowski–Rockette model with Hillis's degrees of freedom — the test-by-reader variance, the error variance at the pilot's case count and its three covariances entered or conjectured, as Hillis, Obuchowski & Berbaum's 2011 procedure takes them.
kernel--diagnostic-mrmc--summary = Calcule le nombre de cas qu’exige une étude multi-lecteurs, pour un nombre de lecteurs donné, afin de détecter une différence de performance moyenne entre deux tests (ASC ou autre indice ROC) selon le modèle d’Obuchowski–Rockette avec les degrés de liberté de Hillis — la variance test × lecteur, la variance d’erreur au nombre de cas de l’étude pilote et ses trois covariances saisies ou conjecturées, comme les prend la procédure de Hillis, Obuchowski et Berbaum (2011).

# EN: MRMC | multi-reader | multiple readers | Obuchowski-Rockette | DBM | Dorfman-Berbaum-Metz | Hillis | reader study | imaging | AI device
kernel--diagnostic-mrmc--synonyms = MRMC | multi-lecteurs | lecteurs multiples | Obuchowski-Rockette | DBM | Dorfman-Berbaum-Metz | Hillis | étude de lecteurs | imagerie | dispositif d’IA

# EN: Readers (r)
kernel--diagnostic-mrmc--param--readers--label = Lecteurs (r)

# EN: Radiologists or other readers, each scoring every case under both tests; Hillis's Table 5 walks 3 to 15.
kernel--diagnostic-mrmc--param--readers--help = Radiologues ou autres lecteurs, chacun cotant chaque cas avec les deux tests{"\u202F"}; la table 5 de Hillis va de 3 à 15.

# EN: Difference in mean accuracy to detect (δ)
kernel--diagnostic-mrmc--param--accuracy_difference--label = Différence de performance moyenne à détecter (δ)

# EN: The absolute difference between the two tests' population AUCs (or partial areas, or sensitivities at a specificity) — 0.05 in Hillis's example.
kernel--diagnostic-mrmc--param--accuracy_difference--help = La différence absolue entre les ASC des deux tests dans la population (ou leurs aires partielles, ou leurs sensibilités à une spécificité donnée) — 0,05 dans l’exemple de Hillis.

# EN: Test-by-reader variance (σ²_TR)
kernel--diagnostic-mrmc--param--variance_test_reader--label = Variance test × lecteur (σ²_TR)

# EN: How readers' preferences between the tests vary; zero when a pilot estimate is negative, or a small conjectured value — Hillis's 0.0001 corresponds to a 95% bound of 0.04 on the difference of two readers' AUC differences.
kernel--diagnostic-mrmc--param--variance_test_reader--help = La variabilité des préférences des lecteurs entre les tests{"\u202F"}; zéro lorsqu’une estimation pilote est négative, ou une petite valeur conjecturée — le 0,0001 de Hillis correspond à une borne à 95{"\u202F"}% de 0,04 sur l’écart entre les différences d’ASC de deux lecteurs.

# EN: Error variance (σ²_ε) at the pilot's case count
kernel--diagnostic-mrmc--param--variance_error--label = Variance d’erreur (σ²_ε) au nombre de cas de l’étude pilote

# EN: The variance of one reader's AUC under one test, cases random — a jackknife or DeLong estimate from a pilot, or a binormal one plus a within-reader component; Hillis's example has 0.001394 at 114 cases.
kernel--diagnostic-mrmc--param--variance_error--help = La variance de l’ASC d’un lecteur avec un test, les cas étant aléatoires — une estimation jackknife ou de DeLong tirée d’une étude pilote, ou une estimation binormale augmentée d’une composante intra-lecteur{"\u202F"}; l’exemple de Hillis donne 0,001394 pour 114 cas.

# EN: Cases the error variance refers to (c*)
kernel--diagnostic-mrmc--param--pilot_cases--label = Nombre de cas auquel se rapporte la variance d’erreur (c*)

# EN: The pilot's case count, or the count a conjectured variance was reckoned at; the planned study's variance scales as c*/c.
kernel--diagnostic-mrmc--param--pilot_cases--help = Le nombre de cas de l’étude pilote, ou celui pour lequel une variance conjecturée a été évaluée{"\u202F"}; la variance de l’étude prévue varie comme c*/c.

# EN: Covariance 1 (same reader, different tests)
kernel--diagnostic-mrmc--param--covariance_1--label = Covariance 1 (même lecteur, tests différents)

# EN: Cov₁; as a correlation times σ²_ε if the pilot reports correlations. The largest of the three.
kernel--diagnostic-mrmc--param--covariance_1--help = Cov₁{"\u202F"}; une corrélation multipliée par σ²_ε si l’étude pilote rapporte des corrélations. La plus grande des trois.

# EN: Covariance 2 (different readers, same test)
kernel--diagnostic-mrmc--param--covariance_2--label = Covariance 2 (lecteurs différents, même test)

# EN: Cov₂, between Cov₁ and Cov₃.
kernel--diagnostic-mrmc--param--covariance_2--help = Cov₂, comprise entre Cov₁ et Cov₃.

# EN: Covariance 3 (different readers, different tests)
kernel--diagnostic-mrmc--param--covariance_3--label = Covariance 3 (lecteurs différents, tests différents)

# EN: Cov₃, the smallest.
kernel--diagnostic-mrmc--param--covariance_3--help = Cov₃, la plus petite.

# EN: Denominator degrees of freedom
kernel--diagnostic-mrmc--param--denominator_df--label = Degrés de liberté du dénominateur

# EN: Hillis's ddf_H (2007) is what current OR and DBM analyses use; Obuchowski & Rockette's original (t − 1)(r − 1) is conservative.
kernel--diagnostic-mrmc--param--denominator_df--help = Le ddf_H de Hillis (2007) est celui qu’utilisent les analyses OR et DBM actuelles{"\u202F"}; le (t − 1)(r − 1) original d’Obuchowski et Rockette est conservateur.

# EN: Hillis (ddf_H)
kernel--diagnostic-mrmc--param--denominator_df--option--hillis--label = Hillis (ddf_H)

# EN: Hillis 2007; the 2011 procedure.
kernel--diagnostic-mrmc--param--denominator_df--option--hillis--help = Hillis 2007{"\u202F"}; la procédure de 2011.

# EN: Obuchowski–Rockette, (t − 1)(r − 1)
kernel--diagnostic-mrmc--param--denominator_df--option--obuchowski_rockette--label = Obuchowski–Rockette, (t − 1)(r − 1)

# EN: The 1995 paper's.
kernel--diagnostic-mrmc--param--denominator_df--option--obuchowski_rockette--help = Ceux de l’article de 1995.

# EN: Cases (images or patients, each read by every reader under both tests)
kernel--diagnostic-mrmc--axis--cases--label = Cas (images ou patients, chacun lu par chaque lecteur avec les deux tests)

# EN: Hillis's interval for the difference rests on the observed mean squares of the planned study; no source on disk sizes it in advance.
kernel--diagnostic-mrmc--target--precision--reason = L’intervalle de Hillis pour la différence repose sur les carrés moyens observés de l’étude prévue{"\u202F"}; aucune source disponible ne le dimensionne à l’avance.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-mrmc--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: every case is read once by every reader, so calendar time does not enter the power function.
kernel--diagnostic-mrmc--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque cas est lu une fois par chaque lecteur, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: must be zero or positive
kernel--diagnostic-mrmc--refusal--non_negative = doit être nul ou positif

# EN: at least two readers are needed for a reader variance
kernel--diagnostic-mrmc--refusal--readers = il faut au moins deux lecteurs pour une variance entre lecteurs

# EN: the difference to detect must not be zero
kernel--diagnostic-mrmc--refusal--accuracy_difference = la différence à détecter ne doit pas être nulle

# EN: must be positive
kernel--diagnostic-mrmc--refusal--variance_error = doit être positive

# EN: must be positive
kernel--diagnostic-mrmc--refusal--pilot_cases = doit être positif

# EN: a covariance cannot reach the error variance
kernel--diagnostic-mrmc--refusal--covariance_1 = une covariance ne peut pas atteindre la variance d’erreur

# EN: at least two cases are required
kernel--diagnostic-mrmc--refusal--cases = il faut au moins deux cas

# EN: With a test-by-reader variance of {variance} and {readers} reader{readers||s} the power cannot exceed {ceiling} however many cases are read: the readers, not the cases, limit it. Add readers or revisit the variance.
kernel--diagnostic-mrmc--warning--power_ceiling = Avec une variance test × lecteur de { $variance } et { $readers } { $readers ->
        [one] lecteur
       *[other] lecteurs
    }, la puissance ne peut dépasser { $ceiling }, quel que soit le nombre de cas lus{"\u202F"}: ce sont les lecteurs, et non les cas, qui la limitent. Ajoutez des lecteurs ou revoyez la variance.

# EN: Correlation {k} (Cov{k}/σ²_ε)
kernel--diagnostic-mrmc--derived--correlation = Corrélation { $k } (Cov{ $k }/σ²_ε)

# EN: Power no number of cases can exceed with these readers (the test-by-reader variance's limit)
kernel--diagnostic-mrmc--derived--power_ceiling = Puissance qu’aucun nombre de cas ne peut dépasser avec ces lecteurs (limite due à la variance test × lecteur)

# EN: Noncentrality parameter of the OR F statistic at this size
kernel--diagnostic-mrmc--derived--noncentrality = Paramètre de non-centralité de la statistique F d’OR à cet effectif

# EN: Denominator degrees of freedom at this size
kernel--diagnostic-mrmc--derived--df_denominator = Degrés de liberté du dénominateur à cet effectif

# EN: Readings in all (cases × readers × 2 tests)
kernel--diagnostic-mrmc--derived--readings = Lectures au total (cas × lecteurs × 2 tests)

# EN:  ({r} recruited after dropout inflation)
kernel--diagnostic-mrmc--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: Obuchowski & Rockette's (t − 1)(r − 1) degrees of freedom
kernel--diagnostic-mrmc--clause--ddf--obuchowski_rockette = les (t − 1)(r − 1) degrés de liberté d’Obuchowski et Rockette

# EN: Hillis's degrees of freedom
kernel--diagnostic-mrmc--clause--ddf--hillis = les degrés de liberté de Hillis

# EN: A multi-reader multi-case study in which {readers} reader{readers||s} score every case under both tests requires {c} case{c||s}{recruited} to detect a difference of {delta} in the tests' mean accuracy with {power}% power at a two-sided significance level of {alpha} by the Obuchowski–Rockette test with {ddf}, taking a test-by-reader variance of {variance_tr}, an error variance of {variance_error} at {pilot_cases} case{pilot_cases||s} and covariances of {cov_1}, {cov_2} and {cov_3} (Hillis, Obuchowski & Berbaum 2011).
kernel--diagnostic-mrmc--sentence = Une étude multi-lecteurs multi-cas dans laquelle { $readers } { $readers ->
        [one] lecteur
       *[other] lecteurs
    } cotent chaque cas avec les deux tests requiert { $c } cas{ $recruited } pour détecter une différence de { $delta } de la performance moyenne des tests avec une puissance de { $power }{"\u202F"}% au seuil bilatéral de { $alpha } par le test d’Obuchowski–Rockette avec { $ddf }, en retenant une variance test × lecteur de { $variance_tr }, une variance d’erreur de { $variance_error } pour { $pilot_cases } cas et des covariances de { $cov_1 }, { $cov_2 } et { $cov_3 } (Hillis, Obuchowski et Berbaum 2011).
