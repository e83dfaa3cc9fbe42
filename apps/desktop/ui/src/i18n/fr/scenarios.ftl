## scenarios: the project's scenarios.

# en: d64f5d8b reviewed: no
# EN: Scenario {n}
scenarios--default--copy = Scénario { $n }

# en: 955e1b7d reviewed: no
# EN: Primary analysis
scenarios--default--primary = Analyse principale

# en: 5eb41122 reviewed: no
# EN: {count} methods
scenarios--methods = { $count } méthodes

# en: e89dea27 reviewed: no
# EN: Recalculate all
scenarios--recalculate-all = Tout recalculer

# en: 8fcb07fc reviewed: no
# EN: Recompute every scenario with engine {version}
scenarios--recompute-all--title = Recalculer chaque scénario avec le moteur { $version }
