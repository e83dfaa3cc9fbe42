## calculate: the calculation view and its bar.

# en: 006df51e reviewed: no
# EN: Add scenario
calculate--add-scenario = Ajouter un scénario

# en: 735cc61a reviewed: no
# EN: Keep this scenario and open a copy to change an assumption
calculate--add-scenario--title = Garder ce scénario et en ouvrir une copie pour changer une hypothèse

# en: e4c3c84c reviewed: no
# EN: This answer is shown as stored, in the language it was written in: this release calculates it otherwise, and calculating it again would change its numbers.
calculate--answered-otherwise = Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée{"\u202F"}: cette version la calcule autrement, et la calculer à nouveau en changerait les valeurs.

# en: 748e14bf reviewed: no
# EN: This answer is shown as stored, in the language it was written in: this release refuses to calculate it, and calculating it again would give no answer. {reason}
calculate--answered-refused = Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée{"\u202F"}: cette version refuse de la calculer, et la calculer à nouveau ne donnerait aucune réponse. { $reason }

# en: 30635f6c reviewed: no
# EN: Breadcrumb
calculate--breadcrumb = Fil d’Ariane

# en: 90a12396 reviewed: no
# EN: Catalogue
calculate--breadcrumb--catalogue = Catalogue

# en: d4e99e04 reviewed: no
# EN: Calculating…
calculate--busy = Calcul en cours…

# en: 9f5083d6 reviewed: no
# EN: Enter the assumptions on the left, then calculate. The answer, the power curve and the sentence for your protocol appear here.
calculate--empty = Saisissez les hypothèses à gauche, puis lancez le calcul. La réponse, la courbe de puissance et la phrase pour votre protocole s’affichent ici.

# en: 682772d5 reviewed: no
# EN: {count} published examples
calculate--examples--many = { $count } exemples publiés

# en: 9d2f1a84 reviewed: no
# EN: {count} published example
calculate--examples--one = { $count } exemple publié

# en: 2202c390 reviewed: no
# EN: See each published example beside the number its source printed
calculate--examples--title = Voir chaque exemple publié à côté du nombre que sa source a imprimé

# en: 91a3032c reviewed: no
# EN: Expert mode
calculate--expert = Mode expert

# en: ec0dfecf reviewed: no
# EN: Calculate
calculate--go = Calculer

# en: 000491bb reviewed: no
# EN: Assumptions
calculate--inputs = Hypothèses

# en: 61bd4e81 reviewed: no
# EN: Enter the {field} to calculate the {target}.
calculate--missing = Champ à renseigner pour calculer « { $target } »{"\u202F"}: { $field }.

# en: 6d8a6abd reviewed: no
# EN: a value
calculate--missing--a-value = une valeur

# en: b4f4eebf reviewed: no
# EN: This method simulates its answer, which takes from a few seconds to a minute. Set the assumptions, then press Calculate.
calculate--notice--simulated = Cette méthode obtient sa réponse par simulation, ce qui prend de quelques secondes à une minute. Fixez les hypothèses, puis appuyez sur Calculer.

# en: 7cc0874e reviewed: no
# EN: Opening {method}…
calculate--opening = Ouverture { DE($method) }…

# en: 061f4b5d reviewed: no
# EN: the method
calculate--opening--the-method = la méthode

# en: 74f7e4be reviewed: no
# EN: No answer for these values
calculate--refused = Pas de réponse pour ces valeurs

# en: 27b1845f reviewed: no
# EN: No answer for these values: the sheet says why, in the engine's words.
calculate--refused--title = Pas de réponse pour ces valeurs{"\u202F"}: la feuille dit pourquoi, dans les mots du moteur.

# en: 504af044 reviewed: no
# EN: Result
calculate--sheet = Résultat

# en: 56fff762 reviewed: no
# EN: Simulating: {phase}, {percent}
calculate--simulating = Simulation{"\u202F"}: { $phase }, { $percent }

# en: 0177ebe7 reviewed: no
# EN: Still calculating — this design takes a while to search.
calculate--slow--search = Calcul toujours en cours — la recherche de ce plan prend du temps.

# en: cd2446ff reviewed: no
# EN: Solve for
calculate--solve-for = À calculer

# en: 03a539a5 reviewed: no
# EN: The result below is from the last calculation, not from the values now entered.
calculate--stale = Le résultat ci-dessous vient du dernier calcul, pas des valeurs saisies maintenant.

# en: ec0dfecf reviewed: no
# EN: Calculate
calculate--tab--calculate = Calcul

# en: dc0b6beb reviewed: no
# EN: References
calculate--tab--references = Références

# en: 5b61ebb7 reviewed: no
# EN: Hide the inspector
calculate--inspector--hide = Masquer l’inspecteur

# en: 2f5028e8 reviewed: no
# EN: Hide the inspector ({shortcut})
calculate--inspector--hide--title = Masquer l’inspecteur ({ $shortcut })

# en: 12d32f2e reviewed: no
# EN: Show the inspector
calculate--inspector--show = Afficher l’inspecteur

# en: 635194e3 reviewed: no
# EN: Show the inspector ({shortcut})
calculate--inspector--show--title = Afficher l’inspecteur ({ $shortcut })

# en: 1da6aaa0 reviewed: no
# EN: Running the sensitivity grid…
calculate--slow--grid = Calcul de la grille de sensibilité…

# en: 01cb79ac reviewed: no
# EN: Sensitivity
calculate--tab--sensitivity = Sensibilité

# en: 3d12df9a reviewed: no
# EN: Validation
calculate--tab--validation = Validation

# en: e939f120 reviewed: no
# EN: Generate report…
calculate--report = Générer le rapport…

# en: c695d469 reviewed: no
# EN: the simulation settings under the form are not usable as entered
calculate--refusal--simulation-settings = les réglages de la simulation, sous le formulaire, ne sont pas utilisables tels que saisis

# en: f5839375 reviewed: no
# EN: Asking for the answer again in English…
calculate--rewriting = Réponse redemandée en français…

# en: e7c31225 reviewed: no
# EN: Asking for the answer again in English: {phase}, {percent}
calculate--rewriting--progress = Réponse redemandée en français{"\u202F"}: { $phase }, { $percent }
