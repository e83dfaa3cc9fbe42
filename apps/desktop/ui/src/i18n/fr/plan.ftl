## plan: the plan record fold under the form.

# en: c9b4b205 reviewed: no
# EN: Analysis set, as the protocol defines it
plan--analysis-set-definition--label = Population d’analyse, telle que le protocole la définit

# en: 0658121b reviewed: no
# EN: e.g. every randomised participant, as randomised
plan--analysis-set-definition--placeholder = p. ex. tous les participants randomisés, selon le bras attribué

# en: 0c1a3cea reviewed: no
# EN: Full analysis set (intention to treat)
plan--analysis-set--full = Population d’analyse complète (intention de traiter)

# en: dde509cf reviewed: no
# EN: Analysis set
plan--analysis-set--label = Population d’analyse

# en: 0bf877a3 reviewed: no
# EN: Modified intention to treat
plan--analysis-set--modified = Intention de traiter modifiée

# en: b5d572f4 reviewed: no
# EN: — not chosen —
plan--analysis-set--none = — non choisie —

# en: 720644a1 reviewed: no
# EN: Other analysis set
plan--analysis-set--other = Autre population d’analyse

# en: c7c55858 reviewed: no
# EN: Per protocol
plan--analysis-set--per-protocol = Per protocole

# en: 408ef743 reviewed: no
# EN: Safety set
plan--analysis-set--safety = Population de tolérance

# en: 9535c8ad reviewed: no
# EN: Arms, control first
plan--arms--label = Bras, le contrôle en premier

# en: c0408e79 reviewed: no
# EN: e.g. Placebo, Drug X
plan--arms--placeholder = p. ex. Placebo, Médicament X

# en: 9d83158b reviewed: no
# EN: Covariates adjusted for
plan--covariates--label = Covariables d’ajustement

# en: d38dc05f reviewed: no
# EN: e.g. hba1c_baseline, age
plan--covariates--placeholder = p. ex. hba1c_inclusion, age

# en: 68e16627 reviewed: no
# EN: Unit
plan--endpoint-unit--label = Unité

# en: 76c626b3 reviewed: no
# EN: e.g. mmol/mol
plan--endpoint-unit--placeholder = p. ex. mmol/mol

# en: a3071f4c reviewed: no
# EN: Endpoint variable
plan--endpoint-variable--label = Variable du critère de jugement

# en: f890e4cd reviewed: no
# EN: e.g. hba1c_change_w26
plan--endpoint-variable--placeholder = p. ex. hba1c_variation_s26

# en: 6203ef13 reviewed: no
# EN: Plan record
plan--heading = Plan d’analyse

# en: 01b3469b reviewed: no
# EN: What the plan says beyond the calculation, so that the data can be collected and analysed as planned. Saved with the scenario, sealed with the plan and printed on the report; it does not change the calculation.
plan--intro = Ce que le plan prévoit au-delà du calcul, pour que les données soient recueillies et analysées comme prévu. Enregistré avec le scénario, scellé avec le plan et imprimé dans le rapport{"\u202F"}; il ne modifie pas le calcul.

# en: 1c005814 reviewed: no
# EN: This method was opened from the Design Navigator (routing table version {version}): the report prints the answers that chose it.
plan--navigator-path = Cette méthode a été ouverte depuis le navigateur de plans (table d’orientation version { $version }){"\u202F"}: le rapport imprime les réponses qui l’ont choisie.

# en: b40e75ba reviewed: no
# EN: Smallest clinically relevant difference
plan--relevant-difference--label = Plus petite différence cliniquement pertinente

# en: 5d480298 reviewed: no
# EN: e.g. 5 mmol/mol, distinct from the effect assumed
plan--relevant-difference--placeholder = p. ex. 5 mmol/mol, distincte de l’effet supposé

# en: 11788189 reviewed: no
# EN: not entered
plan--state--empty = non renseigné

# en: a8ab3ddc reviewed: no
# EN: entered — printed on the report
plan--state--entered = renseigné — imprimé dans le rapport

# en: 0b59c15c reviewed: no
# EN: Strata
plan--strata--label = Strates

# en: 2e0b2262 reviewed: no
# EN: e.g. centre, bmi_group
plan--strata--placeholder = p. ex. centre, classe_imc
