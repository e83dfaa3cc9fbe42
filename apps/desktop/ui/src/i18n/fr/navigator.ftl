## navigator: the Design Navigator on the home view.

# en: 72e0abea reviewed: no
# EN: Also fits
navigator--ui--also-fits = Convient aussi

# en: f836d60e reviewed: no
# EN: An alternative opens plain: switch on the options it takes yourself.
navigator--ui--alternatives--note = Une variante s’ouvre sans options{"\u202F"}: activez vous-même celles qu’elle admet.

# en: c2954bc2 reviewed: no
# EN: Back
navigator--ui--back = Retour

# en: 33359bf6 reviewed: no
# EN: Design Navigator
navigator--ui--eyebrow = Navigateur de plans

# en: ab663f30 reviewed: no
# EN: Where this build has no method for a design, the Navigator says so rather than guessing.
navigator--ui--footnote = Quand cette version n’a pas de méthode pour un plan, le navigateur le dit plutôt que de deviner.

# en: ace9a02b reviewed: no
# EN: Let’s find the right calculation
navigator--ui--heading = Trouvons le bon calcul

# en: c9dade71 reviewed: no
# EN: A few questions about your study, in plain language. The Navigator names the method, says why, and opens it with the right options switched on.
navigator--ui--intro--short = Quelques questions sur votre étude, en langage courant. Le navigateur nomme la méthode, dit pourquoi et l’ouvre avec les bonnes options activées.

# en: 72af89d7 reviewed: no
# EN: {count} questions about your study, in plain language. The Navigator names the method, says why, and opens it with the right options switched on.
navigator--ui--intro--short--counted = { $count } questions sur votre étude, en langage courant. Le navigateur nomme la méthode, dit pourquoi et l’ouvre avec les bonnes options activées.

# en: 5bb421a2 reviewed: no
# EN: back
navigator--ui--keys--back = retour

# en: 46ff9c40 reviewed: no
# EN: choose
navigator--ui--keys--choose = choisir

# en: 1d7e1c04 reviewed: no
# EN: next question
navigator--ui--keys--next = question suivante

# en: 17a8ecb7 reviewed: no
# EN: open the method
navigator--ui--keys--open = ouvrir la méthode

# en: 55b72024 reviewed: no
# EN: Next question
navigator--ui--next-question = Question suivante

# en: 50036044 reviewed: no
# EN: Open {method}
navigator--ui--open = Ouvrir { $method }

# en: 141282e2 reviewed: no
# EN: Open the recommended method
navigator--ui--open-recommended = Ouvrir la méthode recommandée

# en: 49c5d8f9 reviewed: no
# EN: optional
navigator--ui--optional = facultative

# en: 7de21519 reviewed: no
# EN: Question {current} of {total}
navigator--ui--progress = Question { $current } sur { $total }

# en: 9f14e967 reviewed: no
# EN: What the protocol carries
navigator--ui--protocol-carries = Ce que le protocole doit préciser

# en: 122ebfcd reviewed: no
# EN: Recommended method
navigator--ui--recommended = Méthode recommandée

# en: 913bf797 reviewed: no
# EN: Recommended so far
navigator--ui--recommended--so-far = Recommandée pour l’instant

# en: ee30f803 reviewed: no
# EN: The last questions refine the options it opens with.
navigator--ui--refine = Les dernières questions affinent les options avec lesquelles elle s’ouvre.

# en: 23207666 reviewed: no
# EN: No method for this design
navigator--ui--refusal--heading = Aucune méthode pour ce plan

# en: 62a97730 reviewed: no
# EN: The catalogue offers instead:
navigator--ui--refusal--suggest = Le catalogue propose plutôt{"\u202F"}:

# en: c197c7e2 reviewed: no
# EN: Skip
navigator--ui--skip = Passer

# en: 69281eaf reviewed: no
# EN: Solves for {target} with {modifiers}switched on.
navigator--ui--solves-for--with = Calcule { $target } avec l’option { $modifiers }activée.

# en: 69281eaf reviewed: no
# EN: Solves for {target} with {modifiers}switched on.
navigator--ui--solves-for--with-several = Calcule { $target } avec les options { $modifiers }activées.

# en: 62e0020f reviewed: no
# EN: Claim
navigator--ui--step--claim = Conclusion

# en: ed6bcd64 reviewed: no
# EN: Comparison
navigator--ui--step--comparison = Comparaison

# en: e592dcc1 reviewed: no
# EN: Justification
navigator--ui--step--justification = Justification

# en: 666156a0 reviewed: no
# EN: Anything else
navigator--ui--step--modifiers = Autre chose

# en: 2c2bf6c1 reviewed: no
# EN: Question {n}
navigator--ui--step--other = Question { $n }

# en: 02dfaed3 reviewed: no
# EN: Outcome
navigator--ui--step--outcome = Critère

# en: a1de2fdd reviewed: no
# EN: Change
navigator--ui--summary--change = Modifier

# en: cb5a0c29 reviewed: no
# EN: the assurance
navigator--ui--target--assurance = l’assurance

# en: 52ab38b1 reviewed: no
# EN: the smallest effect the stated size detects
navigator--ui--target--detectable-effect = le plus petit effet que la taille indiquée détecte

# en: b449ba77 reviewed: no
# EN: the study duration
navigator--ui--target--duration = la durée de l’étude

# en: a482f945 reviewed: no
# EN: the power at the stated size
navigator--ui--target--power = la puissance à la taille indiquée

# en: 53b0cc88 reviewed: no
# EN: the size that gives the confidence interval its width
navigator--ui--target--precision = la taille qui donne sa largeur à l’intervalle de confiance

# en: c05123a3 reviewed: no
# EN: the sample size
navigator--ui--target--sample-size = la taille d’échantillon

# en: 542224a5 reviewed: no
# EN: Answer the first two questions and the recommendation appears here; the others refine it.
navigator--ui--waiting = Répondez aux deux premières questions et la recommandation s’affiche ici{"\u202F"}; les autres l’affinent.

# en: 70d96bde reviewed: no
# EN: I know the method I need
navigator--ui--bypass = Je connais la méthode qu’il me faut

# en: b261376d reviewed: no
# EN: Not in this build yet
navigator--ui--not-in-build--heading = Pas encore dans cette version

# en: 2684197f reviewed: no
# EN: These answers lead to a method that this build does not hold yet, {method}:
navigator--ui--not-in-build--text = Ces réponses mènent à une méthode que cette version ne contient pas encore, { $method } :

# en: d31e57b9 reviewed: no
# EN: Browse the catalogue for a method it holds
navigator--ui--not-in-build--catalogue = Parcourir le catalogue des méthodes qu’elle contient
