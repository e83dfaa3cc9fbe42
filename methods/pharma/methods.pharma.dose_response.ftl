## methods.pharma.dose_response: what the dose-response trials share: the refusals of the contrast, of a profile and of the size of group 1, the plan rows and the plan clauses of their sentences.

# EN: {coefficients} coefficient{coefficients||s} and {shares} relative size{shares||s}; there must be one of each per group, and at least two groups
methods--pharma--dose_response--refusal--lengths = { $coefficients } { $coefficients ->
        [one] coefficient
       *[other] coefficients
    } et { $shares } { $shares ->
        [one] taille relative
       *[other] tailles relatives
    }{"\u202F"}; il en faut un de chaque par groupe, et au moins deux groupes

# EN: every group's relative size must be positive; got {bad}
methods--pharma--dose_response--refusal--group_share = la taille relative de chaque groupe doit être positive{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: every contrast coefficient is zero, so the contrast compares nothing; give the groups weights that sum to zero, such as -3, -1, 1, 3 for a linear trend across four groups
methods--pharma--dose_response--refusal--contrast_coefficients--zero = tous les coefficients du contraste sont nuls, si bien que le contraste ne compare rien{"\u202F"}; donner aux groupes des poids de somme nulle, par exemple -3, -1, 1, 3 pour une tendance linéaire sur quatre groupes

# EN: the contrast coefficients sum to {sum}, not zero; a combination that does not sum to zero is not a contrast, and would be tested against a flat dose-response as if it were an effect
methods--pharma--dose_response--refusal--contrast_coefficients--sum = la somme des coefficients du contraste vaut { $sum } et non zéro{"\u202F"}; une combinaison de somme non nulle n’est pas un contraste, et une relation dose–réponse plate serait testée comme s’il s’agissait d’un effet

# EN: {values} value{values||s} for {groups} group{groups||s}; give one per group, in the order of the coefficients
methods--pharma--dose_response--refusal--profile_length = { $values } { $values ->
        [one] valeur
       *[other] valeurs
    } pour { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    }{"\u202F"}; en donner une par groupe, dans l’ordre des coefficients

# EN: at least one participant in group 1 is required
methods--pharma--dose_response--refusal--participants_reference = il faut au moins un participant dans le groupe 1

# EN: the size of group 1 must be a finite number of participants
methods--pharma--dose_response--refusal--participants_reference--finite = l’effectif du groupe 1 doit être un nombre fini de participants

# EN: these values have no component along the contrast — its value is zero — so no number of participants detects it; choose coefficients that follow the dose-response shape you expect, or check the values
methods--pharma--dose_response--refusal--no_effect = ces valeurs n’ont aucune composante selon le contraste — sa valeur est nulle —, si bien qu’aucun nombre de participants ne permet de le détecter{"\u202F"}; choisir des coefficients qui suivent la forme dose–réponse attendue, ou vérifier les valeurs

# EN: Participants in total, across all groups
methods--pharma--dose_response--derived--participants_total = Participants au total, tous groupes confondus

# EN: Participants in each group
methods--pharma--dose_response--derived--participants_per_group = Participants dans chaque groupe

# EN: Total by Ruda's closed form, before rounding (his N; at z₁₋α/₂ when two-sided)
methods--pharma--dose_response--derived--total_unrounded = Effectif total par la formule explicite de Ruda, avant arrondi (son N{"\u202F"}; à z₁₋α/₂ en bilatéral)

# EN:  ({r} recruited per group after dropout inflation)
methods--pharma--dose_response--clause--recruited--per_group = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN:  ({r} recruited in group 1 after dropout inflation)
methods--pharma--dose_response--clause--recruited = {" "}({ $r } à recruter dans le groupe 1 après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} in each of the {k} group{k||s}{recruited}, {total} in total,
methods--pharma--dose_response--clause--plan--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans chacun des { $k } { $k ->
        [one] groupe
       *[other] groupes
    }{ $recruited }, soit { $total } au total,

# EN: {n} participant{n||s} in group 1, the control{recruited}, and {total} in total across the {k} groups' relative sizes,
methods--pharma--dose_response--clause--plan--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le groupe 1, le groupe contrôle{ $recruited }, et { $total } au total selon les tailles relatives des { $k } groupes,

# EN: {n} participant{n||s} in group 1, the control{recruited}, across {k} group{k||s},
methods--pharma--dose_response--clause--plan--reference = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le groupe 1, le groupe contrôle{ $recruited }, sur { $k } { $k ->
        [one] groupe
       *[other] groupes
    },
