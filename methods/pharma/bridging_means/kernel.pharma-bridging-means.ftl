## kernel.pharma-bridging-means: a two-group bridging study with a continuous outcome by Zov, Hsueh and Chen's test: its description, schema and sentence.

# EN: Bridging study against the original region — continuous outcome
kernel--pharma-bridging-means--title = Étude de transposition par rapport à la région d’origine — critère continu

# EN: Sizes a two-group bridging study in a new region to show that its treatment effect is not worse than, or equivalent to, the effect the original region's study found, by Zov, Hsueh and Chen's normal test of the difference between the two effects, which keeps the original study's own uncertainty.
kernel--pharma-bridging-means--summary = Dimensionne une étude de transposition à deux groupes dans une nouvelle région pour montrer que son effet du traitement n’est pas inférieur à celui qu’a trouvé l’étude de la région d’origine, ou lui est équivalent, par le test normal de Zov, Hsueh et Chen de la différence entre les deux effets, qui conserve l’incertitude propre à l’étude originale.

# EN: bridging study | bridging evidence | ethnic factors | ICH E5 | new region | regional consistency | multi-regional | MRCT | extrapolation between regions
kernel--pharma-bridging-means--synonyms = étude de transposition | étude de bridging | facteurs ethniques | ICH E5 | nouvelle région | cohérence régionale | multirégional | MRCT | extrapolation entre régions

# EN: Original study: treatment-group size (N_OT)
kernel--pharma-bridging-means--param--original_size_treatment--label = Étude originale{"\u202F"}: effectif du groupe traité (N_OT)

# EN: The number of subjects the original region's study analysed in its treatment group.
kernel--pharma-bridging-means--param--original_size_treatment--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe traité.

# EN: Original study: control-group size (N_OC)
kernel--pharma-bridging-means--param--original_size_control--label = Étude originale{"\u202F"}: effectif du groupe contrôle (N_OC)

# EN: The number of subjects the original region's study analysed in its control group.
kernel--pharma-bridging-means--param--original_size_control--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe contrôle.

# EN: Original study: treatment effect (D_O)
kernel--pharma-bridging-means--param--original_difference--label = Étude originale{"\u202F"}: effet du traitement (D_O)

# EN: The original study's difference between its treatment and control means (treatment minus control), in the outcome's units. The test takes a higher effect to be the better one, as PASS's chapters do: for an outcome the treatment lowers, enter control minus treatment here and in θ.
kernel--pharma-bridging-means--param--original_difference--help = La différence entre les moyennes des groupes traité et contrôle de l’étude originale (traité moins contrôle), dans les unités du critère. Le test tient l’effet le plus élevé pour le meilleur, comme les chapitres de PASS{"\u202F"}: pour un critère que le traitement abaisse, saisir ici et dans θ contrôle moins traité.

# EN: D_O = μ̂_OT − μ̂_OC
kernel--pharma-bridging-means--param--original_difference--expert = D_O = μ̂_OT − μ̂_OC

# EN: Original study: treatment-group SD (S_OT)
kernel--pharma-bridging-means--param--original_sd_treatment--label = Étude originale{"\u202F"}: écart-type du groupe traité (S_OT)

# EN: The standard deviation of the outcome in the original study's treatment group.
kernel--pharma-bridging-means--param--original_sd_treatment--help = L’écart-type du critère dans le groupe traité de l’étude originale.

# EN: Original study: control-group SD (S_OC)
kernel--pharma-bridging-means--param--original_sd_control--label = Étude originale{"\u202F"}: écart-type du groupe contrôle (S_OC)

# EN: The standard deviation of the outcome in the original study's control group.
kernel--pharma-bridging-means--param--original_sd_control--help = L’écart-type du critère dans le groupe contrôle de l’étude originale.

# EN: New region: treatment-group SD (σ_BT)
kernel--pharma-bridging-means--param--bridging_sd_treatment--label = Nouvelle région{"\u202F"}: écart-type du groupe traité (σ_BT)

# EN: The standard deviation expected in the bridging study's treatment group; PASS's examples take the original study's.
kernel--pharma-bridging-means--param--bridging_sd_treatment--help = L’écart-type attendu dans le groupe traité de l’étude de transposition{"\u202F"}; les exemples de PASS reprennent celui de l’étude originale.

# EN: New region: control-group SD (σ_BC)
kernel--pharma-bridging-means--param--bridging_sd_control--label = Nouvelle région{"\u202F"}: écart-type du groupe contrôle (σ_BC)

# EN: The standard deviation expected in the bridging study's control group; PASS's examples take the original study's.
kernel--pharma-bridging-means--param--bridging_sd_control--help = L’écart-type attendu dans le groupe contrôle de l’étude de transposition{"\u202F"}; les exemples de PASS reprennent celui de l’étude originale.

# EN: Assumed difference between the regions' effects (θ)
kernel--pharma-bridging-means--param--effect_difference--label = Différence supposée entre les effets des régions (θ)

# EN: The new region's treatment effect minus the original study's, (μ_BT − μ_BC) − (μ_OT − μ_OC), assumed true when sizing; negative when the new region's effect is the weaker. Zov, Hsueh and Chen and every PASS example take it to be zero.
kernel--pharma-bridging-means--param--effect_difference--help = L’effet du traitement dans la nouvelle région moins celui de l’étude originale, (μ_BT − μ_BC) − (μ_OT − μ_OC), supposé vrai pour le dimensionnement{"\u202F"}; négatif lorsque l’effet dans la nouvelle région est le plus faible. Zov, Hsueh et Chen et tous les exemples de PASS le prennent nul.

# EN: θ = D_B − D_O
kernel--pharma-bridging-means--param--effect_difference--expert = θ = D_B − D_O

# EN: Assumed difference as a fraction of the original effect
kernel--pharma-bridging-means--param--effect_fraction--label = Différence supposée en fraction de l’effet original

# EN: θ divided by |D_O|: −0.1 assumes the new region's effect is a tenth smaller than the original's.
kernel--pharma-bridging-means--param--effect_fraction--help = θ divisé par |D_O|{"\u202F"}: −0,1 suppose que l’effet dans la nouvelle région est inférieur d’un dixième à l’effet original.

# EN: Assumed difference between the regions' effects
kernel--pharma-bridging-means--group--effect--label = Différence supposée entre les effets des régions

# EN: θ, the new region's treatment effect minus the original's, in the outcome's units or as a fraction of the original effect.
kernel--pharma-bridging-means--group--effect--help = θ, l’effet du traitement dans la nouvelle région moins l’effet original, dans les unités du critère ou en fraction de l’effet original.

# EN: In the outcome's units
kernel--pharma-bridging-means--group--effect--variant--difference--label = Dans les unités du critère

# EN: θ directly.
kernel--pharma-bridging-means--group--effect--variant--difference--help = θ directement.

# EN: Fraction of the original effect
kernel--pharma-bridging-means--group--effect--variant--fraction--label = Fraction de l’effet original

# EN: θ/|D_O|.
kernel--pharma-bridging-means--group--effect--variant--fraction--help = θ/|D_O|.

# EN: Bridging study: subjects per group (control group when allocation is unequal)
kernel--pharma-bridging-means--axis--participants_per_arm--label = Étude de transposition{"\u202F"}: sujets par groupe (groupe contrôle lorsque l’allocation est inégale)

# EN: What the bridging study must show
kernel--pharma-bridging-means--param--hypothesis--label = Ce que l’étude de transposition doit montrer

# EN: Non-inferiority: the new region's treatment effect falls short of the original study's by less than the margin (one-sided). Equivalence: the two effects differ by less than the margin either way (two one-sided tests).
kernel--pharma-bridging-means--param--hypothesis--help = Non-infériorité{"\u202F"}: l’effet du traitement dans la nouvelle région n’est inférieur à celui de l’étude originale que de moins que la marge (test unilatéral). Équivalence{"\u202F"}: les deux effets diffèrent de moins que la marge, dans un sens comme dans l’autre (deux tests unilatéraux).

# EN: Non-inferiority of the new region's effect
kernel--pharma-bridging-means--param--hypothesis--option--non_inferiority--label = Non-infériorité de l’effet dans la nouvelle région

# EN: H₀: θ ≤ −NIM against H₁: θ > −NIM, θ the new region's effect minus the original's (PASS chapters 259 and 263).
kernel--pharma-bridging-means--param--hypothesis--option--non_inferiority--help = H₀{"\u202F"}: θ ≤ −NIM contre H₁{"\u202F"}: θ > −NIM, θ étant l’effet dans la nouvelle région moins l’effet original (chapitres 259 et 263 de PASS).

# EN: Equivalence of the two regions' effects
kernel--pharma-bridging-means--param--hypothesis--option--equivalence--label = Équivalence des effets des deux régions

# EN: H₀: |θ| ≥ E against H₁: |θ| < E, by two one-sided tests (PASS chapters 258 and 262).
kernel--pharma-bridging-means--param--hypothesis--option--equivalence--help = H₀{"\u202F"}: |θ| ≥ E contre H₁{"\u202F"}: |θ| < E, par deux tests unilatéraux (chapitres 258 et 262 de PASS).

# EN: Significance level (alpha, one-sided)
kernel--pharma-bridging-means--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of each one-sided test, one-sided by construction: the non-inferiority test rejects when (t + NIM)/s exceeds z_α, and the equivalence test runs its two one-sided tests at α each (0.05 is a 90% confidence interval inside ±E). PASS's examples use 0.025 for non-inferiority and 0.05 for equivalence. Enter a one-sided level, not a two-sided level to be halved.
kernel--pharma-bridging-means--param--alpha--help = Le seuil de chaque test unilatéral, unilatéral par construction{"\u202F"}: le test de non-infériorité rejette lorsque (t + NIM)/s dépasse z_α, et le test d’équivalence conduit ses deux tests unilatéraux chacun au seuil α (0,05 correspond à un intervalle de confiance à 90{"\u202F"}% contenu dans ±E). Les exemples de PASS utilisent 0,025 pour la non-infériorité et 0,05 pour l’équivalence. Saisir un seuil unilatéral, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-bridging-means--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-bridging-means--param--alpha--expert = α (risque de première espèce)

# EN: Margin as a fraction of the original effect (f)
kernel--pharma-bridging-means--param--margin_fraction--label = Marge en fraction de l’effet original (f)

# EN: The margin as a share of the original study's treatment effect, NIM = f × |D_O| (E = f × |D_O| for equivalence). Zov, Hsueh and Chen take f between 0 and 0.5 for a continuous outcome; PASS's binary chapters allow up to 1.
kernel--pharma-bridging-means--param--margin_fraction--help = La marge exprimée comme une part de l’effet du traitement dans l’étude originale, NIM = f × |D_O| (E = f × |D_O| pour l’équivalence). Zov, Hsueh et Chen prennent f entre 0 et 0,5 pour un critère continu{"\u202F"}; les chapitres binaires de PASS admettent jusqu’à 1.

# EN: PASS's examples use 0.2 to 0.6
kernel--pharma-bridging-means--param--margin_fraction--typical = les exemples de PASS utilisent de 0,2 à 0,6

# EN: f (NIM = f|D_O|)
kernel--pharma-bridging-means--param--margin_fraction--expert = f (NIM = f|D_O|)

# EN: Margin (NIM or E)
kernel--pharma-bridging-means--param--margin_difference--label = Marge (NIM ou E)

# EN: The margin itself, on the scale of the treatment effect: how far the new region's effect may fall short of the original's (non-inferiority), or differ from it either way (equivalence).
kernel--pharma-bridging-means--param--margin_difference--help = La marge elle-même, sur l’échelle de l’effet du traitement{"\u202F"}: de combien l’effet dans la nouvelle région peut être inférieur à l’effet original (non-infériorité), ou s’en écarter dans un sens comme dans l’autre (équivalence).

# EN: NIM / E
kernel--pharma-bridging-means--param--margin_difference--expert = NIM / E

# EN: Margin
kernel--pharma-bridging-means--group--margin--label = Marge

# EN: How far the new region's effect may stray from the original's, as a fraction of the original effect or in the outcome's units.
kernel--pharma-bridging-means--group--margin--help = De combien l’effet dans la nouvelle région peut s’écarter de l’effet original, en fraction de l’effet original ou dans les unités du critère.

# EN: Fraction of the original effect
kernel--pharma-bridging-means--group--margin--variant--fraction--label = Fraction de l’effet original

# EN: f, the margin as a share of |D_O| — PASS's default input.
kernel--pharma-bridging-means--group--margin--variant--fraction--help = f, la marge exprimée comme une part de |D_O| — la saisie par défaut de PASS.

# EN: In the outcome's units
kernel--pharma-bridging-means--group--margin--variant--difference--label = Dans les unités du critère

# EN: NIM (or E) directly.
kernel--pharma-bridging-means--group--margin--variant--difference--help = NIM (ou E) directement.

# EN: PASS's bridging chapters solve for the bridging study's size or its power at an assumed difference between the regions' effects (zero in every example); how far the new region's effect may fall short is the margin, which is entered, so a detectable effect is not offered.
kernel--pharma-bridging-means--target--detectable_effect--reason = Les chapitres de PASS sur la transposition calculent l’effectif de l’étude de transposition ou sa puissance pour une différence supposée entre les effets des régions (nulle dans tous les exemples){"\u202F"}; l’écart toléré pour l’effet dans la nouvelle région est la marge, qui est saisie, si bien qu’aucun effet détectable n’est proposé.

# EN: No source on disk sizes a bridging study to a confidence-interval width, so the precision target is not offered.
kernel--pharma-bridging-means--target--precision--reason = Aucune source disponible ne dimensionne une étude de transposition sur la largeur d’un intervalle de confiance{"\u202F"}; la précision n’est donc pas proposée comme cible.

# EN: Assurance requires a prior distribution on the effect; no source on disk states one for a bridging study, so the assurance modifier is not admitted.
kernel--pharma-bridging-means--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; aucune source disponible n’en donne pour une étude de transposition, si bien que le modificateur d’assurance n’est pas admis par cette méthode.

# EN: The design has no time axis: calendar time does not enter the power of a comparison of the two regions' effects.
kernel--pharma-bridging-means--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: le temps calendaire n’intervient pas dans la puissance d’une comparaison des effets des deux régions.

# EN: A two-group bridging study in the new region requires {arms} to show {claim}, with {power}% power at a one-sided significance level of {alpha}, assuming the two regions' treatment effects differ by {theta}. The original study found an effect of {d_o} with {n_ot} and {n_oc} subject{n_oc||s} (SDs {s_ot} and {s_oc}); the new region's SDs are taken as {s_bt} and {s_bc}. The test is Zov, Hsueh and Chen's normal test of the difference between the two effects, which keeps the original study's own uncertainty (2002, as PASS chapters 258 and 259 state it).
kernel--pharma-bridging-means--sentence = Une étude de transposition à deux groupes dans la nouvelle région requiert { $arms } pour montrer { $claim }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification unilatéral de { $alpha }, en supposant que les effets du traitement des deux régions diffèrent de { $theta }. L’étude originale a trouvé un effet de { $d_o } avec { $n_ot } et { $n_oc } { $n_oc ->
        [one] sujet
       *[other] sujets
    } (écarts-types { $s_ot } et { $s_oc }){"\u202F"}; les écarts-types de la nouvelle région sont pris égaux à { $s_bt } et { $s_bc }. Le test est le test normal de Zov, Hsueh et Chen de la différence entre les deux effets, qui conserve l’incertitude propre à l’étude originale (2002, tel que l’énoncent les chapitres 258 et 259 de PASS).
