## kernel.pharma-bridging-proportions: a two-group bridging study with a binary outcome by Zov, Hsueh and Chen's test with Bernoulli variances: its description, schema, refusal and sentence.

# EN: Bridging study against the original region — binary outcome
kernel--pharma-bridging-proportions--title = Étude de transposition par rapport à la région d’origine — critère binaire

# EN: Sizes a two-group bridging study in a new region to show that its treatment effect on a response rate is not worse than, or equivalent to, the difference in proportions the original region's study found, by Zov, Hsueh and Chen's normal test of the difference between the two effects with Bernoulli variances.
kernel--pharma-bridging-proportions--summary = Dimensionne une étude de transposition à deux groupes dans une nouvelle région pour montrer que son effet du traitement sur un taux de réponse n’est pas inférieur à la différence de proportions qu’a trouvée l’étude de la région d’origine, ou lui est équivalent, par le test normal de Zov, Hsueh et Chen de la différence entre les deux effets avec des variances de Bernoulli.

# EN: bridging study | bridging evidence | ethnic factors | ICH E5 | new region | regional consistency | multi-regional | MRCT | response rate
kernel--pharma-bridging-proportions--synonyms = étude de transposition | étude de bridging | facteurs ethniques | ICH E5 | nouvelle région | cohérence régionale | multirégional | MRCT | taux de réponse

# EN: Original study: treatment-group size (N_OT)
kernel--pharma-bridging-proportions--param--original_size_treatment--label = Étude originale{"\u202F"}: effectif du groupe traité (N_OT)

# EN: The number of subjects the original region's study analysed in its treatment group.
kernel--pharma-bridging-proportions--param--original_size_treatment--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe traité.

# EN: Original study: control-group size (N_OC)
kernel--pharma-bridging-proportions--param--original_size_control--label = Étude originale{"\u202F"}: effectif du groupe contrôle (N_OC)

# EN: The number of subjects the original region's study analysed in its control group.
kernel--pharma-bridging-proportions--param--original_size_control--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe contrôle.

# EN: Original study: treatment-group response proportion (P_OT)
kernel--pharma-bridging-proportions--param--original_proportion_treatment--label = Étude originale{"\u202F"}: proportion de répondeurs du groupe traité (P_OT)

# EN: The proportion of responders in the original study's treatment group. The test takes a higher difference in proportions to be the better one, as PASS's chapters do: for an outcome the treatment lowers (an adverse event), enter the proportions of the opposite outcome, 1 − p, in all four groups, which leaves every variance unchanged.
kernel--pharma-bridging-proportions--param--original_proportion_treatment--help = La proportion de répondeurs dans le groupe traité de l’étude originale. Le test tient la plus grande différence de proportions pour la meilleure, comme les chapitres de PASS{"\u202F"}: pour un événement que le traitement réduit (un événement indésirable), saisir dans les quatre groupes les proportions de l’issue contraire, 1 − p, ce qui ne change aucune variance.

# EN: Original study: control-group response proportion (P_OC)
kernel--pharma-bridging-proportions--param--original_proportion_control--label = Étude originale{"\u202F"}: proportion de répondeurs du groupe contrôle (P_OC)

# EN: The proportion of responders in the original study's control group.
kernel--pharma-bridging-proportions--param--original_proportion_control--help = La proportion de répondeurs dans le groupe contrôle de l’étude originale.

# EN: New region: control-group response proportion (P_BC)
kernel--pharma-bridging-proportions--param--bridging_proportion_control--label = Nouvelle région{"\u202F"}: proportion de répondeurs du groupe contrôle (P_BC)

# EN: The proportion of responders expected in the bridging study's control group; PASS's examples take the original study's.
kernel--pharma-bridging-proportions--param--bridging_proportion_control--help = La proportion de répondeurs attendue dans le groupe contrôle de l’étude de transposition{"\u202F"}; les exemples de PASS reprennent celle de l’étude originale.

# EN: Assumed difference between the regions' effects (θ)
kernel--pharma-bridging-proportions--param--effect_difference--label = Différence supposée entre les effets des régions (θ)

# EN: The new region's difference in proportions minus the original study's, (P_BT − P_BC) − (P_OT − P_OC), assumed true when sizing; the new region's treatment proportion is then P_BC + (P_OT − P_OC) + θ; negative when the new region's effect is the weaker. Every PASS example takes it to be zero.
kernel--pharma-bridging-proportions--param--effect_difference--help = La différence de proportions dans la nouvelle région moins celle de l’étude originale, (P_BT − P_BC) − (P_OT − P_OC), supposée vraie pour le dimensionnement{"\u202F"}; la proportion du groupe traité dans la nouvelle région vaut alors P_BC + (P_OT − P_OC) + θ{"\u202F"}; négative lorsque l’effet dans la nouvelle région est le plus faible. Tous les exemples de PASS la prennent nulle.

# EN: θ = D_B − D_O
kernel--pharma-bridging-proportions--param--effect_difference--expert = θ = D_B − D_O

# EN: New region: treatment-group response proportion (P_BT)
kernel--pharma-bridging-proportions--param--bridging_proportion_treatment--label = Nouvelle région{"\u202F"}: proportion de répondeurs du groupe traité (P_BT)

# EN: The proportion of responders expected in the bridging study's treatment group, as PASS enters it; θ follows from the four proportions.
kernel--pharma-bridging-proportions--param--bridging_proportion_treatment--help = La proportion de répondeurs attendue dans le groupe traité de l’étude de transposition, telle que PASS la saisit{"\u202F"}; θ se déduit des quatre proportions.

# EN: Assumed difference between the regions' effects
kernel--pharma-bridging-proportions--group--effect--label = Différence supposée entre les effets des régions

# EN: θ, the new region's difference in proportions minus the original's, or the new region's treatment proportion from which it follows.
kernel--pharma-bridging-proportions--group--effect--help = θ, la différence de proportions dans la nouvelle région moins la différence originale, ou la proportion du groupe traité dans la nouvelle région dont elle se déduit.

# EN: Difference between the effects
kernel--pharma-bridging-proportions--group--effect--variant--difference--label = Différence entre les effets

# EN: θ directly; zero assumes the new region reproduces the original effect.
kernel--pharma-bridging-proportions--group--effect--variant--difference--help = θ directement{"\u202F"}; zéro suppose que la nouvelle région reproduit l’effet original.

# EN: New region's treatment proportion
kernel--pharma-bridging-proportions--group--effect--variant--proportion--label = Proportion du groupe traité dans la nouvelle région

# EN: P_BT, PASS's input; θ = (P_BT − P_BC) − (P_OT − P_OC).
kernel--pharma-bridging-proportions--group--effect--variant--proportion--help = P_BT, la saisie de PASS{"\u202F"}; θ = (P_BT − P_BC) − (P_OT − P_OC).

# EN: Bridging study: subjects per group (control group when allocation is unequal)
kernel--pharma-bridging-proportions--axis--participants_per_arm--label = Étude de transposition{"\u202F"}: sujets par groupe (groupe contrôle lorsque l’allocation est inégale)

# EN: What the bridging study must show
kernel--pharma-bridging-proportions--param--hypothesis--label = Ce que l’étude de transposition doit montrer

# EN: Non-inferiority: the new region's treatment effect falls short of the original study's by less than the margin (one-sided). Equivalence: the two effects differ by less than the margin either way (two one-sided tests).
kernel--pharma-bridging-proportions--param--hypothesis--help = Non-infériorité{"\u202F"}: l’effet du traitement dans la nouvelle région n’est inférieur à celui de l’étude originale que de moins que la marge (test unilatéral). Équivalence{"\u202F"}: les deux effets diffèrent de moins que la marge, dans un sens comme dans l’autre (deux tests unilatéraux).

# EN: Non-inferiority of the new region's effect
kernel--pharma-bridging-proportions--param--hypothesis--option--non_inferiority--label = Non-infériorité de l’effet dans la nouvelle région

# EN: H₀: θ ≤ −NIM against H₁: θ > −NIM, θ the new region's effect minus the original's (PASS chapters 259 and 263).
kernel--pharma-bridging-proportions--param--hypothesis--option--non_inferiority--help = H₀{"\u202F"}: θ ≤ −NIM contre H₁{"\u202F"}: θ > −NIM, θ étant l’effet dans la nouvelle région moins l’effet original (chapitres 259 et 263 de PASS).

# EN: Equivalence of the two regions' effects
kernel--pharma-bridging-proportions--param--hypothesis--option--equivalence--label = Équivalence des effets des deux régions

# EN: H₀: |θ| ≥ E against H₁: |θ| < E, by two one-sided tests (PASS chapters 258 and 262).
kernel--pharma-bridging-proportions--param--hypothesis--option--equivalence--help = H₀{"\u202F"}: |θ| ≥ E contre H₁{"\u202F"}: |θ| < E, par deux tests unilatéraux (chapitres 258 et 262 de PASS).

# EN: Significance level (alpha, one-sided)
kernel--pharma-bridging-proportions--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of each one-sided test, one-sided by construction: the non-inferiority test rejects when (t + NIM)/s exceeds z_α, and the equivalence test runs its two one-sided tests at α each (0.05 is a 90% confidence interval inside ±E). PASS's examples use 0.025 for non-inferiority and 0.05 for equivalence. Enter a one-sided level, not a two-sided level to be halved.
kernel--pharma-bridging-proportions--param--alpha--help = Le seuil de chaque test unilatéral, unilatéral par construction{"\u202F"}: le test de non-infériorité rejette lorsque (t + NIM)/s dépasse z_α, et le test d’équivalence conduit ses deux tests unilatéraux chacun au seuil α (0,05 correspond à un intervalle de confiance à 90{"\u202F"}% contenu dans ±E). Les exemples de PASS utilisent 0,025 pour la non-infériorité et 0,05 pour l’équivalence. Saisir un seuil unilatéral, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-bridging-proportions--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-bridging-proportions--param--alpha--expert = α (risque de première espèce)

# EN: Margin as a fraction of the original effect (f)
kernel--pharma-bridging-proportions--param--margin_fraction--label = Marge en fraction de l’effet original (f)

# EN: The margin as a share of the original study's treatment effect, NIM = f × |D_O| (E = f × |D_O| for equivalence). Zov, Hsueh and Chen take f between 0 and 0.5 for a continuous outcome; PASS's binary chapters allow up to 1.
kernel--pharma-bridging-proportions--param--margin_fraction--help = La marge exprimée comme une part de l’effet du traitement dans l’étude originale, NIM = f × |D_O| (E = f × |D_O| pour l’équivalence). Zov, Hsueh et Chen prennent f entre 0 et 0,5 pour un critère continu{"\u202F"}; les chapitres binaires de PASS admettent jusqu’à 1.

# EN: PASS's examples use 0.2 to 0.6
kernel--pharma-bridging-proportions--param--margin_fraction--typical = les exemples de PASS utilisent de 0,2 à 0,6

# EN: f (NIM = f|D_O|)
kernel--pharma-bridging-proportions--param--margin_fraction--expert = f (NIM = f|D_O|)

# EN: Margin (NIM or E)
kernel--pharma-bridging-proportions--param--margin_difference--label = Marge (NIM ou E)

# EN: The margin itself, on the scale of the treatment effect: how far the new region's effect may fall short of the original's (non-inferiority), or differ from it either way (equivalence).
kernel--pharma-bridging-proportions--param--margin_difference--help = La marge elle-même, sur l’échelle de l’effet du traitement{"\u202F"}: de combien l’effet dans la nouvelle région peut être inférieur à l’effet original (non-infériorité), ou s’en écarter dans un sens comme dans l’autre (équivalence).

# EN: NIM / E
kernel--pharma-bridging-proportions--param--margin_difference--expert = NIM / E

# EN: Margin
kernel--pharma-bridging-proportions--group--margin--label = Marge

# EN: How far the new region's effect may stray from the original's, as a fraction of the original effect or in the outcome's units.
kernel--pharma-bridging-proportions--group--margin--help = De combien l’effet dans la nouvelle région peut s’écarter de l’effet original, en fraction de l’effet original ou dans les unités du critère.

# EN: Fraction of the original effect
kernel--pharma-bridging-proportions--group--margin--variant--fraction--label = Fraction de l’effet original

# EN: f, the margin as a share of |D_O| — PASS's default input.
kernel--pharma-bridging-proportions--group--margin--variant--fraction--help = f, la marge exprimée comme une part de |D_O| — la saisie par défaut de PASS.

# EN: In the outcome's units
kernel--pharma-bridging-proportions--group--margin--variant--difference--label = Dans les unités du critère

# EN: NIM (or E) directly.
kernel--pharma-bridging-proportions--group--margin--variant--difference--help = NIM (ou E) directement.

# EN: PASS's bridging chapters solve for the bridging study's size or its power at an assumed difference between the regions' effects (zero in every example); how far the new region's effect may fall short is the margin, which is entered, so a detectable effect is not offered.
kernel--pharma-bridging-proportions--target--detectable_effect--reason = Les chapitres de PASS sur la transposition calculent l’effectif de l’étude de transposition ou sa puissance pour une différence supposée entre les effets des régions (nulle dans tous les exemples){"\u202F"}; l’écart toléré pour l’effet dans la nouvelle région est la marge, qui est saisie, si bien qu’aucun effet détectable n’est proposé.

# EN: No source on disk sizes a bridging study to a confidence-interval width, so the precision target is not offered.
kernel--pharma-bridging-proportions--target--precision--reason = Aucune source disponible ne dimensionne une étude de transposition sur la largeur d’un intervalle de confiance{"\u202F"}; la précision n’est donc pas proposée comme cible.

# EN: Assurance requires a prior distribution on the effect; no source on disk states one for a bridging study, so the assurance modifier is not admitted.
kernel--pharma-bridging-proportions--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; aucune source disponible n’en donne pour une étude de transposition, si bien que le modificateur d’assurance n’est pas admis par cette méthode.

# EN: The design has no time axis: calendar time does not enter the power of a comparison of the two regions' effects.
kernel--pharma-bridging-proportions--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: le temps calendaire n’intervient pas dans la puissance d’une comparaison des effets des deux régions.

# EN: the new region's treatment proportion this implies, P_BC + (P_OT − P_OC) + θ = {p}, is not between 0 and 1
kernel--pharma-bridging-proportions--refusal--bridging_proportion_treatment = la proportion du groupe traité dans la nouvelle région qui en découle, P_BC + (P_OT − P_OC) + θ = { $p }, n’est pas comprise entre 0 et 1

# EN: A two-group bridging study in the new region requires {arms} to show {claim}, with {power}% power at a one-sided significance level of {alpha}, assuming the two regions' treatment effects differ by {theta}. The original study found response proportions of {p_ot} and {p_oc} with {n_ot} and {n_oc} subject{n_oc||s}; the new region's are taken as {p_bt} and {p_bc}. The test is Zov, Hsueh and Chen's normal test of the difference between the two effects with Bernoulli variances, which keeps the original study's own uncertainty (2002, as PASS chapters 262 and 263 state it).
kernel--pharma-bridging-proportions--sentence = Une étude de transposition à deux groupes dans la nouvelle région requiert { $arms } pour montrer { $claim }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification unilatéral de { $alpha }, en supposant que les effets du traitement des deux régions diffèrent de { $theta }. L’étude originale a trouvé des proportions de répondeurs de { $p_ot } et { $p_oc } avec { $n_ot } et { $n_oc } { $n_oc ->
        [one] sujet
       *[other] sujets
    }{"\u202F"}; celles de la nouvelle région sont prises égales à { $p_bt } et { $p_bc }. Le test est le test normal de Zov, Hsueh et Chen de la différence entre les deux effets avec des variances de Bernoulli, qui conserve l’incertitude propre à l’étude originale (2002, tel que l’énoncent les chapitres 262 et 263 de PASS).
