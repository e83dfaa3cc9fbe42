## kernel.diagnostic-two-specificities: two diagnostic tests' specificities compared in separate groups by the two-proportion z-test, enumerated or approximated: its description and schema.

# EN: Two diagnostic tests' specificities compared in separate groups
kernel--diagnostic-two-specificities--title = Spécificités de deux tests diagnostiques comparées dans des groupes distincts

# EN: Sizes the non-diseased participants per group needed to show that two diagnostic tests given to different participants differ in specificity, by the two-proportion z-test on the strata with its power enumerated over the two binomials (PASS 275 after Li & Fine) or approximated, and turns each group's stratum into the total to screen through the prevalence.
kernel--diagnostic-two-specificities--summary = Dimensionne les participants non malades par groupe nécessaires pour montrer que deux tests diagnostiques appliqués à des participants différents diffèrent par leur spécificité, par le test z de comparaison de deux proportions sur les strates, sa puissance étant énumérée sur les deux lois binomiales (PASS 275 d’après Li et Fine) ou approchée, et convertit la strate de chaque groupe en nombre total de participants à dépister au moyen de la prévalence.

# EN: two independent specificities | two diagnostic tests | parallel groups | two-proportion z-test | Li and Fine
kernel--diagnostic-two-specificities--synonyms = spécificités indépendantes | deux tests diagnostiques | groupes parallèles | test z de deux proportions | Li et Fine

# EN: Specificity of test 1 (group 1)
kernel--diagnostic-two-specificities--param--value_1--label = Spécificité du test 1 (groupe 1)

# EN: The existing or reference test's specificity.
kernel--diagnostic-two-specificities--param--value_1--help = La spécificité du test existant ou de référence.

# EN: Specificity of test 2 (group 2)
kernel--diagnostic-two-specificities--param--value_2--label = Spécificité du test 2 (groupe 2)

# EN: The new test's anticipated specificity.
kernel--diagnostic-two-specificities--param--value_2--help = La spécificité attendue du nouveau test.

# EN: Difference in specificity to detect (test 2 − test 1)
kernel--diagnostic-two-specificities--param--difference--label = Différence de spécificité à détecter (test 2 − test 1)

# EN: Negative when test 2 is the worse.
kernel--diagnostic-two-specificities--param--difference--help = Négative lorsque le test 2 est le moins bon.

# EN: Disease prevalence among those screened (blank: the stratum is sampled directly)
kernel--diagnostic-two-specificities--param--prevalence--label = Prévalence de la maladie parmi les participants dépistés (vide{"\u202F"}: la strate est échantillonnée directement)

# EN: In a prospective study every participant is tested and the diseased are found afterwards, so the stratum the design needs is reached only by screening its count divided by the prevalence — the total is a derived row. Leave blank for a case–control design that recruits the stratum directly.
kernel--diagnostic-two-specificities--param--prevalence--help = Dans une étude prospective, chaque participant passe le test et les malades ne sont identifiés qu’ensuite{"\u202F"}: la strate dont le plan a besoin n’est atteinte qu’en dépistant son effectif divisé par la prévalence — le total figure en ligne dérivée. Laisser vide pour un plan cas–témoins qui recrute directement la strate.

# EN: Power calculation
kernel--diagnostic-two-specificities--param--method--label = Calcul de la puissance

# EN: Enumeration evaluates the z statistic at every pair of counts and sums the binomial mass of those that reject — the exact power of the asymptotic test, and its realised size; the normal approximation is PASS chapter 200's formula.
kernel--diagnostic-two-specificities--param--method--help = L’énumération évalue la statistique z pour chaque couple d’effectifs et additionne la masse binomiale de ceux qui rejettent — la puissance exacte du test asymptotique, et son risque réel{"\u202F"}; l’approximation normale est la formule du chapitre 200 de PASS.

# EN: Binomial enumeration
kernel--diagnostic-two-specificities--param--method--option--enumeration--label = Énumération binomiale

# EN: PASS 275's default; up to 2000 per group.
kernel--diagnostic-two-specificities--param--method--option--enumeration--help = Le choix par défaut de PASS 275{"\u202F"}; jusqu’à 2000 par groupe.

# EN: Normal approximation
kernel--diagnostic-two-specificities--param--method--option--normal--label = Approximation normale

# EN: PASS 274's; Obuchowski 1998 and Machin 2018 print the size formula.
kernel--diagnostic-two-specificities--param--method--option--normal--help = Celle de PASS 274{"\u202F"}; Obuchowski 1998 et Machin 2018 donnent la formule de l’effectif.

# EN: Variance of the z statistic
kernel--diagnostic-two-specificities--param--variance--label = Variance de la statistique z

# EN: Pooled estimates one proportion under the null for the standard error, the chi-square test's arithmetic; unpooled keeps the two.
kernel--diagnostic-two-specificities--param--variance--help = La variance commune estime une seule proportion sous l’hypothèse nulle pour l’erreur type, comme le test du khi-deux{"\u202F"}; la variance séparée garde les deux.

# EN: Pooled
kernel--diagnostic-two-specificities--param--variance--option--pooled--label = Commune

# EN: PASS's default.
kernel--diagnostic-two-specificities--param--variance--option--pooled--help = Le choix par défaut de PASS.

# EN: Unpooled
kernel--diagnostic-two-specificities--param--variance--option--unpooled--label = Séparée

# EN: Each group's own variance.
kernel--diagnostic-two-specificities--param--variance--option--unpooled--help = La variance propre à chaque groupe.

# EN: Sidedness of the test
kernel--diagnostic-two-specificities--param--tails--label = Latéralité du test

# EN: Two-sided counts both tails; one-sided the tail of the anticipated direction.
kernel--diagnostic-two-specificities--param--tails--help = Le test bilatéral compte les deux queues{"\u202F"}; le test unilatéral, la queue du sens attendu.

# EN: Two-sided
kernel--diagnostic-two-specificities--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-two-specificities--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-two-specificities--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-two-specificities--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: The difference to detect
kernel--diagnostic-two-specificities--group--effect--label = La différence à détecter

# EN: Test 2's value, or its difference from test 1's.
kernel--diagnostic-two-specificities--group--effect--help = La valeur du test 2, ou sa différence avec celle du test 1.

# EN: Test 2's value
kernel--diagnostic-two-specificities--group--effect--variant--value_2--label = Valeur du test 2

# EN: PASS's spelling.
kernel--diagnostic-two-specificities--group--effect--variant--value_2--help = La forme de PASS.

# EN: Difference
kernel--diagnostic-two-specificities--group--effect--variant--difference--label = Différence

# EN: Obuchowski's δ.
kernel--diagnostic-two-specificities--group--effect--variant--difference--help = Le δ d’Obuchowski.

# EN: Non-diseased participants per group (group 1 when the allocation is unequal)
kernel--diagnostic-two-specificities--axis--non_diseased_per_group--label = Participants non malades par groupe (groupe 1 lorsque la répartition est inégale)

# EN: No source on disk sizes the interval for a difference of two sensitivities; PASS sizes the test only.
kernel--diagnostic-two-specificities--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’une différence de deux sensibilités{"\u202F"}; PASS ne dimensionne que le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-two-specificities--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is tested once, so calendar time does not enter the power function.
kernel--diagnostic-two-specificities--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant passe le test une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.
