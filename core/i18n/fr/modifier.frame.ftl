## modifier.frame: the analysis frame: its form, its refusal and its clauses.

# EN: Hypothesis frame
modifier--frame--title = Cadre d’hypothèse

# EN: Hypothesis tested
modifier--frame--param--frame--label = Hypothèse testée

# EN: What the study wants to conclude. Margin frames are tested one-sided at the entered alpha; plain equality is two-sided.
modifier--frame--param--frame--help = Ce que l’étude veut conclure. Les cadres avec marge sont testés en unilatéral au risque alpha saisi{"\u202F"}; la simple égalité est testée en bilatéral.

# EN: Difference (two-sided)
modifier--frame--param--frame--option--equality_two_sided--label = Différence (bilatéral)

# EN: The default RCT: conclude the groups differ.
modifier--frame--param--frame--option--equality_two_sided--help = L’essai randomisé habituel{"\u202F"}: conclure que les groupes diffèrent.

# EN: Superiority by a margin
modifier--frame--param--frame--option--superiority_margin--label = Supériorité avec marge

# EN: Conclude the new treatment is better by at least the margin.
modifier--frame--param--frame--option--superiority_margin--help = Conclure que le nouveau traitement est meilleur d’au moins la marge.

# EN: Non-inferiority
modifier--frame--param--frame--option--non_inferiority--label = Non-infériorité

# EN: Conclude the new treatment is not worse by more than the margin.
modifier--frame--param--frame--option--non_inferiority--help = Conclure que le nouveau traitement n’est pas moins bon de plus que la marge.

# EN: Equivalence (TOST)
modifier--frame--param--frame--option--equivalence--label = Équivalence (TOST)

# EN: Conclude the treatments are the same to within the margin.
modifier--frame--param--frame--option--equivalence--help = Conclure que les traitements sont équivalents à la marge près.

# EN: Direction in which the treatment is better
modifier--frame--param--direction--label = Sens dans lequel le traitement est meilleur

# EN: Whether a higher value of the outcome is the better one (a cure rate, a score that rises with health) or a lower one (an adverse-event rate, a symptom score). A margin frame is tested one-sided in this direction, and the detectable effect is solved in it; under plain two-sided equality it changes nothing but the sign of that solved effect.
modifier--frame--param--direction--help = Indique si la valeur la plus élevée du critère est la meilleure (un taux de guérison, un score qui augmente avec la santé) ou si c’est la plus faible (un taux d’événements indésirables, un score de symptômes). Un cadre avec marge est testé en unilatéral dans ce sens, et l’effet détectable y est calculé{"\u202F"}; sous la simple égalité bilatérale, seul le signe de cet effet calculé change.

# EN: Higher is better
modifier--frame--param--direction--option--higher_better--label = Plus élevé, meilleur

# EN: Treatment is better when the outcome is higher.
modifier--frame--param--direction--option--higher_better--help = Le traitement est meilleur lorsque le critère est plus élevé.

# EN: Lower is better
modifier--frame--param--direction--option--lower_better--label = Plus faible, meilleur

# EN: Treatment is better when the outcome is lower.
modifier--frame--param--direction--option--lower_better--help = Le traitement est meilleur lorsque le critère est plus faible.

# EN: Margin
modifier--frame--param--margin--label = Marge

# EN: The clinically justified margin, on the same scale as the effect above. Required for every frame except plain equality.
modifier--frame--param--margin--help = La marge cliniquement justifiée, sur la même échelle que l’effet ci-dessus. Obligatoire pour tous les cadres sauf la simple égalité.

# EN: unknown frame `{other}`
modifier--frame--refusal--frame = cadre `{ $other }` inconnu

# EN: , a lower value being the better outcome
modifier--frame--clause--direction = , une valeur plus faible étant le meilleur résultat

# EN: Superiority is claimed only if the effect exceeds a margin of {margin}, tested one-sided{direction}.
modifier--frame--sentence--superiority_margin = La supériorité n’est conclue que si l’effet dépasse une marge de { $margin }, par un test unilatéral{ $direction }.

# EN: The trial is designed as a non-inferiority comparison with a margin of {margin}, tested one-sided{direction}.
modifier--frame--sentence--non_inferiority = L’essai est conçu comme une comparaison de non-infériorité avec une marge de { $margin }, par un test unilatéral{ $direction }.

# EN: Equivalence is assessed by two one-sided tests against a margin of {margin}.
modifier--frame--sentence--equivalence = L’équivalence est évaluée par deux tests unilatéraux contre une marge de { $margin }.
