## core.plan: the protocol details of a scenario.

# EN: Endpoint variable
core--plan--endpoint-variable = Variable du critère de jugement

# EN: Unit
core--plan--endpoint-unit = Unité

# EN: Analysis set
core--plan--analysis-set = Population d’analyse

# EN: Smallest clinically relevant difference
core--plan--relevant-difference = Plus petite différence cliniquement pertinente

# EN: Arms
core--plan--arms = Bras

# EN: Covariates
core--plan--covariates = Covariables

# EN: Strata
core--plan--strata = Strates

# EN: Full analysis set (intention to treat)
core--plan--analysis-set--full = Population d’analyse complète (intention de traiter)

# EN: Modified intention to treat
core--plan--analysis-set--modified = Intention de traiter modifiée

# EN: Per protocol
core--plan--analysis-set--per-protocol = Per protocole

# EN: Safety set
core--plan--analysis-set--safety = Population de tolérance

# EN: Other analysis set
core--plan--analysis-set--other = Autre population d’analyse

# EN: {set}: {definition}
core--plan--analysis-set--with-definition = { $set }{"\u202F"}: { $definition }

# EN: Endpoint
core--plan--role--endpoint = Critère de jugement

# EN: Arm
core--plan--role--arm = Bras

# EN: Covariate
core--plan--role--covariate = Covariable

# EN: Stratum
core--plan--role--stratum = Strate
