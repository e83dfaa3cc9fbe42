## report: the sample-size justification, its sections, tables and figure.

# EN: PDF
report--format--pdf = PDF

# EN: Word document
report--format--docx = Document Word

# EN: Markdown
report--format--markdown = Markdown

# EN: report rendering failed: {detail}
report--error = la production du rapport a échoué{"\u202F"}: { $detail }

# EN: Method:
report--method-label = Méthode{"\u202F"}:

# EN: Sample size justification
report--subtitle = Justification de la taille d’échantillon

# EN: Sample size justification — primary analysis
report--subtitle--primary = Justification de la taille d’échantillon — analyse principale

# EN: Sample size justification — sensitivity scenario: {name}
report--subtitle--sensitivity = Justification de la taille d’échantillon — scénario de sensibilité{"\u202F"}: { $name }

# EN: Justification
report--heading--justification = Justification

# EN: Estimand
report--heading--estimand = Estimand

# EN: Plan
report--heading--plan = Plan d’analyse

# EN: Variables the analysis expects
report--heading--expected-variables = Variables attendues par l’analyse

# EN: How the method was chosen
report--heading--navigator = Choix de la méthode

# EN: Design size
report--heading--design-size = Taille de l’étude

# EN: Looks
report--heading--looks = Analyses intermédiaires

# EN: Assumptions
report--heading--assumptions = Hypothèses

# EN: Notes
report--heading--notes = Remarques

# EN: Validation of the method
report--heading--validation = Validation de la méthode

# EN: References
report--heading--references = Références

# EN: Reproducibility
report--heading--reproducibility = Reproductibilité

# EN: Seal of the plan
report--heading--seal = Scellement du plan

# EN: Role
report--variables--column--role = Rôle

# EN: Variable
report--variables--column--name = Variable

# EN: Unit or levels
report--variables--column--detail = Unité ou modalités

# EN: Look
report--looks--column--look = Analyse

# EN: Assumption
report--assumptions--column--assumption = Hypothèse

# EN: Value
report--assumptions--column--value = Valeur

# EN: Status
report--assumptions--column--status = Statut

# EN: entered
report--assumptions--role--entered = saisi

# EN: default
report--assumptions--role--default = par défaut

# EN: derived
report--assumptions--role--derived = dérivé

# EN: solved
report--assumptions--role--solved = calculé

# EN: {quantity} by {axis}
report--curve--title = { $quantity } selon { $axis }

# EN: n = {n}, {quantity} = {value}
report--curve--operating-point = n = { $n }, { $quantity } = { $value }

# EN: {axis}, logarithmic scale
report--curve--axis--log = { $axis }, échelle logarithmique

# EN: Each point of the curve is a Monte Carlo estimate at {replications} replications, seed {seed}.
report--curve--simulated = Chaque point de la courbe est une estimation de Monte-Carlo sur { $replications } réplications, graine { $seed }.

# EN: Each point of the curve is a Monte Carlo estimate at {replications} replications, seed {seed}: a coarser simulation than the {result} replications behind the result, so the curve reads {value} at the design; the result's own estimate is the one under {table}.
report--curve--simulated--coarser = Chaque point de la courbe est une estimation de Monte-Carlo sur { $replications } réplications, graine { $seed }{"\u202F"}: une simulation plus grossière que les { $result } réplications du résultat, si bien que la courbe indique { $value } au plan retenu{"\u202F"}; l’estimation propre au résultat est celle de la section «{"\u202F"}{ $table }{"\u202F"}».

# EN: Sensitivity table: {quantity} by {a}{b}
report--sensitivity--title = Table de sensibilité{"\u202F"}: { $quantity } selon { $a }{ $b }

# EN:  and {b}
report--sensitivity--title--second-axis = {" "}et { $b }

# EN: {display} ({r} recruited)
report--sensitivity--cell--recruited = { $display } ({ $r } à recruter)

# EN: Each cell is a Monte Carlo estimate at {replications} replication{replications||s} with no stopping rule, seed {seed}.
report--sensitivity--simulated = Chaque cellule est une estimation de Monte-Carlo sur { $replications } { $replications ->
        [one] réplication
       *[other] réplications
    }, sans règle d’arrêt, graine { $seed }.

# EN: The cell at the values entered is the result itself, at {replications} replication{replications||s}.
report--sensitivity--simulated--base = La cellule aux valeurs saisies est le résultat lui-même, sur { $replications } { $replications ->
        [one] réplication
       *[other] réplications
    }.

# EN: {refused} cell the engine refused (a margin the effect exceeds, a power no size reaches) is shown as a dash.
report--sensitivity--refused--one = { $refused } cellule refusée par le moteur (une marge que l’effet dépasse, une puissance qu’aucune taille n’atteint) est indiquée par un tiret.

# EN: {refused} cell{refused||s} the engine refused (a margin the effect exceeds, a power no size reaches) are shown as a dash.
report--sensitivity--refused--many = { $refused } { $refused ->
        [one] cellule refusée
       *[other] cellules refusées
    } par le moteur (une marge que l’effet dépasse, une puissance qu’aucune taille n’atteint) sont indiquées par un tiret.

# EN: Sensitivity grid fingerprint: 
report--sensitivity--fingerprint = Empreinte de la grille de sensibilité{"\u202F"}:{" "}

# EN: {maturity}. The method carries {examples} published worked example with their printed results; 
report--validation--carries--one = { $maturity }. La méthode comporte { $examples } exemple publié, avec son résultat imprimé{"\u202F"};{" "}

# EN: {maturity}. The method carries {examples} published worked examples with their printed results; 
report--validation--carries--many = { $maturity }. La méthode comporte { $examples } exemples publiés, avec leurs résultats imprimés{"\u202F"};{" "}

# EN: all {examples} reproduced on this computer when this report was generated, with engine {engine}.
report--validation--all-reproduced = les { $examples } ont tous été reproduits sur cet ordinateur lors de la production de ce rapport, avec le moteur { $engine }.

# EN: {reproduced} of them reproduced on this computer when this report was generated, with engine {engine}; the others did not, and the method should not be relied on until they are investigated.
report--validation--some-reproduced = { $reproduced } d’entre eux ont été reproduits sur cet ordinateur lors de la production de ce rapport, avec le moteur { $engine }{"\u202F"}; les autres ne l’ont pas été, et il ne faut pas se fier à la méthode tant que ces écarts n’ont pas été examinés.

# EN:  The Validation Report, exported from the Validation screen, lists every example and its source.
report--validation--pointer = {" "}Le rapport de validation, exporté depuis l’écran Validation, donne chaque exemple et sa source.

# EN: {maturity}. The method carries no published worked example with printed results, so this report cannot show it reproducing one.
report--validation--none = { $maturity }. La méthode ne comporte aucun exemple publié avec son résultat imprimé{"\u202F"}; ce rapport ne peut donc en montrer aucun reproduit.

# EN: Narrative
report--reproducibility--narrative = Texte de justification

# EN: edited in Ulvarn; it is not the engine's sentence
report--reproducibility--narrative-edited = modifié dans Ulvarn{"\u202F"}; ce n’est pas la phrase du moteur

# EN: Generated
report--reproducibility--generated = Produit le

# EN: Seal (SHA-256)
report--seal--digest = Sceau (SHA-256)

# EN: Sealed (UTC)
report--seal--sealed-at = Scellé le (UTC)

# EN: Since sealing
report--seal--state = Depuis le scellement

# EN: the plan has not changed
report--seal--unchanged = le plan n’a pas changé

# EN: the plan has changed: this report shows the plan as it is now, not as it was sealed
report--seal--changed = le plan a changé{"\u202F"}: ce rapport montre le plan tel qu’il est aujourd’hui, non tel qu’il a été scellé

# EN: the result printed here is not what its inputs compute, so the seal does not vouch for it: recalculate the scenario and seal the plan again
report--seal--result-not-computed = le résultat imprimé ici n’est pas celui que donnent ses données d’entrée, et le sceau ne s’en porte donc pas garant{"\u202F"}: recalculez le scénario puis scellez de nouveau le plan

# EN: the seal does not match the sealed document: its digest or its time was altered after sealing, so it vouches for nothing in this report
report--seal--damaged = le sceau ne correspond pas au document scellé{"\u202F"}: son empreinte ou son horodatage a été modifié après le scellement, et il ne garantit donc rien de ce rapport

# EN: The seal is the SHA-256 of the sealed plan, which the project file holds as {file}: anyone can recompute it from that document, and here the two do not match. A seal proves what the plan said, not when; deposit it where a date is recorded — a trial registry, OSF, an e-mail — before any data exist.
report--seal--explained--damaged = Le sceau est le SHA-256 du plan scellé, que le fichier de projet contient sous le nom { $file }{"\u202F"}: chacun peut le recalculer à partir de ce document, et ici les deux ne concordent pas. Un sceau prouve ce que disait le plan, non la date{"\u202F"}; déposez-le là où une date est enregistrée — un registre d’essais, l’OSF, un courriel — avant que la moindre donnée n’existe.

# EN: The seal is the SHA-256 of the sealed plan. No project file holds the sealed plan yet: the project has not been saved since it was sealed. Save it to keep the plan as {file} in the project file, where anyone can recompute the seal. It proves what the plan said, not when; deposit it where a date is recorded — a trial registry, OSF, an e-mail — before any data exist.
report--seal--explained--unsaved = Le sceau est le SHA-256 du plan scellé. Aucun fichier de projet ne contient encore le plan scellé{"\u202F"}: le projet n’a pas été enregistré depuis le scellement. Enregistrez-le pour conserver le plan sous le nom { $file } dans le fichier de projet, où chacun pourra recalculer le sceau. Il prouve ce que disait le plan, non la date{"\u202F"}; déposez-le là où une date est enregistrée — un registre d’essais, l’OSF, un courriel — avant que la moindre donnée n’existe.

# EN: The seal is the SHA-256 of the sealed plan, kept unchanged as {file} in the project file: anyone can recompute it. It proves what the plan said, not when; deposit it where a date is recorded — a trial registry, OSF, an e-mail — before any data exist.
report--seal--explained = Le sceau est le SHA-256 du plan scellé, conservé sans modification sous le nom { $file } dans le fichier de projet{"\u202F"}: chacun peut le recalculer. Il prouve ce que disait le plan, non la date{"\u202F"}; déposez-le là où une date est enregistrée — un registre d’essais, l’OSF, un courriel — avant que la moindre donnée n’existe.

# EN: unknown Typst error
report--error--typst = erreur Typst inconnue

# EN: unknown PDF export error
report--error--pdf = erreur inconnue lors de l’export PDF

# EN: the report is too long for the preview, which lays out at most {limit} bytes of text; export it to read it whole
report--error--preview-too-long = le rapport est trop long pour l’aperçu, qui ne met pas en page plus de { $limit } octets de texte{"\u202F"}; exportez-le pour le lire en entier

# EN: the typesetter could not be started: {detail}
report--typesetter--start = le compositeur n’a pas pu être lancé{"\u202F"}: { $detail }

# EN: no private folder can be made in {folder}: {e}
report--private-folder--not-made = impossible de créer un dossier privé dans { $folder }{"\u202F"}: { $e }

# EN: the folder for temporary files, {folder}, does not exist; set TMPDIR to one that does
report--private-folder--no-temporary = le dossier des fichiers temporaires, { $folder }, n’existe pas{"\u202F"}; faites pointer TMPDIR vers un dossier existant

# EN: the system refused to start a process: {e}
report--typesetter--system = le système a refusé de lancer un processus{"\u202F"}: { $e }

# EN: the network filter could not be installed: {e}
report--typesetter--no-filter = le filtre réseau n’a pas pu être installé{"\u202F"}: { $e }

# EN: Node.js ({file}) could not be run: {e}
report--typesetter--node-failed = Node.js ({ $file }) n’a pas pu être exécuté{"\u202F"}: { $e }

# EN: the npm package @myriaddreamin/typst-ts-node-compiler, the Typst compiler, is not installed in {folder}
report--typesetter--no-compiler = le paquet npm @myriaddreamin/typst-ts-node-compiler, qui fournit le compilateur Typst, n’est pas installé dans { $folder }

# EN: {folder}, the fonts of the scripts the typesetter's own fonts lack (copied by scripts/setup from the Debian packages fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji), does not exist
report--typesetter--no-script-fonts = { $folder }, le dossier des polices des écritures que les polices propres au compositeur ne couvrent pas (copiées par scripts/setup depuis les paquets Debian fonts-noto-core, fonts-noto-cjk et fonts-noto-color-emoji), n’existe pas

# EN: {file}, the library that keeps today's date out of reports (the Debian package libfaketime), is not installed
report--typesetter--no-clock = { $file }, la bibliothèque qui tient la date du jour hors des rapports (le paquet Debian libfaketime), n’est pas installée

# EN: no program named node, which runs the Typst compiler, is on the PATH; install Node.js
report--typesetter--no-node = aucun programme nommé node, qui exécute le compilateur Typst, ne figure dans le PATH{"\u202F"}; installez Node.js

# EN: its first compilation failed: {e}
report--typesetter--probe-failed = sa première compilation a échoué{"\u202F"}: { $e }

# EN: its clock still gives today's date, which reports must not show, because {file} was not loaded into it; reinstall the Debian package libfaketime
report--typesetter--date-shown = son horloge donne encore la date du jour, que les rapports ne doivent pas montrer, car { $file } n’y a pas été chargée{"\u202F"}; réinstallez le paquet Debian libfaketime

# EN: the typesetter stopped unexpectedly
report--typesetter--stopped = le compositeur s’est arrêté de façon inattendue

# EN: the typesetter did not answer within {seconds} s of its processor time
report--typesetter--timeout = le compositeur n’a pas répondu en { $seconds } s de temps processeur

# EN: the typesetting was cancelled
report--typesetter--cancelled = la composition a été annulée

# EN: the typesetter stopped working: it used no processor time for {seconds} s
report--typesetter--idle = le compositeur ne travaille plus{"\u202F"}: il n’a utilisé aucun temps processeur pendant { $seconds } s

# EN: the Word file could not be written: {e}
report--docx--error = le fichier Word n’a pas pu être écrit{"\u202F"}: { $e }

# EN: the figure could not be drawn: {what}
report--figure--error = la figure n’a pas pu être dessinée{"\u202F"}: { $what }

# EN: its fonts are missing: {folder} does not exist
report--figure--no-fonts = ses polices sont absentes{"\u202F"}: { $folder } n’existe pas

# EN: its fonts in {folder} cannot be read
report--figure--unreadable-fonts = ses polices, dans { $folder }, ne peuvent pas être lues

# EN: {n} logical processor
report--system--processors--one = { $n } processeur logique

# EN: {n} logical processors
report--system--processors--many = { $n } processeurs logiques
