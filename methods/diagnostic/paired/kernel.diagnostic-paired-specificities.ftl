## kernel.diagnostic-paired-specificities: two diagnostic tests' specificities compared on the same participants by McNemar's test, exact or by a normal approximation: its description and schema.

# EN: Two diagnostic tests' specificities compared in the same participants (paired)
kernel--diagnostic-paired-specificities--title = Spécificités de deux tests diagnostiques comparées chez les mêmes participants (plan apparié)

# EN: Sizes the non-diseased participants needed to show that two diagnostic tests given to the same participants differ in specificity, by McNemar's test on the stratum with the power enumerated over the discordant pairs (PASS 276 after Li & Fine) or by Connor's or Miettinen's normal approximation, and turns the stratum into the total to screen through the prevalence.
kernel--diagnostic-paired-specificities--summary = Dimensionne les participants non malades nécessaires pour montrer que deux tests diagnostiques appliqués aux mêmes participants diffèrent par leur spécificité, par le test de McNemar sur la strate avec la puissance énumérée sur les paires discordantes (PASS 276 d’après Li et Fine) ou par l’approximation normale de Connor ou de Miettinen, et convertit la strate en nombre total de participants à dépister au moyen de la prévalence.

# EN: paired specificities | McNemar | discordant pairs | two diagnostic tests | same patients | Li and Fine | Schork and Ruzaduda | Miettinen
kernel--diagnostic-paired-specificities--synonyms = spécificités appariées | McNemar | paires discordantes | deux tests diagnostiques | mêmes patients | Li et Fine | Schork et Ruzaduda | Miettinen

# EN: Specificity of test 1
kernel--diagnostic-paired-specificities--param--value_1--label = Spécificité du test 1

# EN: The existing or reference test's specificity.
kernel--diagnostic-paired-specificities--param--value_1--help = La spécificité du test existant ou de référence.

# EN: Specificity of test 2
kernel--diagnostic-paired-specificities--param--value_2--label = Spécificité du test 2

# EN: The new test's anticipated specificity.
kernel--diagnostic-paired-specificities--param--value_2--help = La spécificité attendue du nouveau test.

# EN: Difference in specificity to detect (test 2 − test 1)
kernel--diagnostic-paired-specificities--param--difference--label = Différence de spécificité à détecter (test 2 − test 1)

# EN: Negative when test 2 is the worse.
kernel--diagnostic-paired-specificities--param--difference--help = Négative lorsque le test 2 est le moins bon.

# EN: Proportion of the stratum on which the two tests disagree
kernel--diagnostic-paired-specificities--param--proportion_discordant--label = Proportion de la strate sur laquelle les deux tests sont discordants

# EN: P(b) + P(c): the share of the stratum positive on one test and negative on the other. It can be no smaller than the difference and no larger than p₁(1 − p₂) + p₂(1 − p₁), its value with the tests independent; a larger value asks for more participants and is the safer guess (Obuchowski 1998).
kernel--diagnostic-paired-specificities--param--proportion_discordant--help = P(b) + P(c){"\u202F"}: la part de la strate positive à un test et négative à l’autre. Elle ne peut être inférieure à la différence ni supérieure à p₁(1 − p₂) + p₂(1 − p₁), sa valeur lorsque les tests sont indépendants{"\u202F"}; une valeur plus grande demande davantage de participants et constitue l’hypothèse la plus prudente (Obuchowski 1998).

# EN: Disease prevalence among those screened (blank: the stratum is sampled directly)
kernel--diagnostic-paired-specificities--param--prevalence--label = Prévalence de la maladie parmi les participants dépistés (vide{"\u202F"}: la strate est échantillonnée directement)

# EN: In a prospective study every participant is tested and the diseased are found afterwards, so the stratum the design needs is reached only by screening its count divided by the prevalence — the total is a derived row. Leave blank for a case–control design that recruits the stratum directly.
kernel--diagnostic-paired-specificities--param--prevalence--help = Dans une étude prospective, chaque participant passe le test et les malades ne sont identifiés qu’ensuite{"\u202F"}: la strate dont le plan a besoin n’est atteinte qu’en dépistant son effectif divisé par la prévalence — le total figure en ligne dérivée. Laisser vide pour un plan cas–témoins qui recrute directement la strate.

# EN: Method
kernel--diagnostic-paired-specificities--param--test--label = Méthode

# EN: The exact power enumerates the discordant count and the conditional binomial test on it (PASS's multinomial enumeration). Connor's approximation is the normal one Obuchowski (1998) recommends; Machin 1997's, the one PASS offers as its normal approximation, is the same formula written in the odds of the discordant cells — about 10% below the exact size, PASS notes. Miettinen's is the one Machin, Campbell, Tan & Tan (2009, eq. 13.18) print, at the discordance of independent tests.
kernel--diagnostic-paired-specificities--param--test--help = La puissance exacte énumère le nombre de paires discordantes et le test binomial conditionnel qui porte sur lui (l’énumération multinomiale de PASS). L’approximation de Connor est l’approximation normale que recommande Obuchowski (1998){"\u202F"}; celle de Machin (1997), que PASS propose comme approximation normale, est la même formule écrite dans la cote des cellules discordantes — environ 10{"\u202F"}% en dessous de l’effectif exact, selon PASS. Celle de Miettinen est la formule que donnent Machin, Campbell, Tan et Tan (2009, éq. 13.18), à la discordance de tests indépendants.

# EN: Exact (enumerated)
kernel--diagnostic-paired-specificities--param--test--option--exact--label = Exacte (énumérée)

# EN: PASS 276 after Schork & Ruzaduda 1980.
kernel--diagnostic-paired-specificities--param--test--option--exact--help = PASS 276, d’après Schork et Ruzaduda 1980.

# EN: Normal approximation (Connor)
kernel--diagnostic-paired-specificities--param--test--option--connor--label = Approximation normale (Connor)

# EN: Obuchowski 1998, eq. 4.4.
kernel--diagnostic-paired-specificities--param--test--option--connor--help = Obuchowski 1998, éq. 4.4.

# EN: Normal approximation (Machin 1997, PASS's)
kernel--diagnostic-paired-specificities--param--test--option--machin--label = Approximation normale (Machin 1997, celle de PASS)

# EN: Conditional, in the odds of the discordant cells.
kernel--diagnostic-paired-specificities--param--test--option--machin--help = Conditionnelle, dans la cote des cellules discordantes.

# EN: Normal approximation (Miettinen)
kernel--diagnostic-paired-specificities--param--test--option--miettinen--label = Approximation normale (Miettinen)

# EN: Machin, Campbell, Tan & Tan 2009, eq. 13.18.
kernel--diagnostic-paired-specificities--param--test--option--miettinen--help = Machin, Campbell, Tan et Tan 2009, éq. 13.18.

# EN: Sidedness of the test
kernel--diagnostic-paired-specificities--param--tails--label = Latéralité du test

# EN: Two-sided splits alpha over both tails (PASS's default); one-sided puts it in the tail of the anticipated direction.
kernel--diagnostic-paired-specificities--param--tails--help = Le test bilatéral répartit alpha entre les deux queues (le choix par défaut de PASS){"\u202F"}; le test unilatéral le place dans la queue du sens attendu.

# EN: Two-sided
kernel--diagnostic-paired-specificities--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-paired-specificities--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-paired-specificities--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-paired-specificities--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: The difference to detect
kernel--diagnostic-paired-specificities--group--effect--label = La différence à détecter

# EN: Test 2's value, or its difference from test 1's.
kernel--diagnostic-paired-specificities--group--effect--help = La valeur du test 2, ou sa différence avec celle du test 1.

# EN: Test 2's value
kernel--diagnostic-paired-specificities--group--effect--variant--value_2--label = Valeur du test 2

# EN: PASS's spelling.
kernel--diagnostic-paired-specificities--group--effect--variant--value_2--help = La forme de PASS.

# EN: Difference
kernel--diagnostic-paired-specificities--group--effect--variant--difference--label = Différence

# EN: Obuchowski's δ.
kernel--diagnostic-paired-specificities--group--effect--variant--difference--help = Le δ d’Obuchowski.

# EN: Non-diseased participants (each given both tests)
kernel--diagnostic-paired-specificities--axis--non_diseased--label = Participants non malades (chacun passant les deux tests)

# EN: No source on disk sizes the interval for a paired difference of sensitivities; PASS sizes the test only.
kernel--diagnostic-paired-specificities--target--precision--reason = Aucune source disponible ne dimensionne l’intervalle d’une différence appariée de sensibilités{"\u202F"}; PASS ne dimensionne que le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-paired-specificities--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is tested once with both tests, so calendar time does not enter the power function.
kernel--diagnostic-paired-specificities--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant passe une seule fois les deux tests, si bien que le temps calendaire n’entre pas dans la fonction de puissance.
