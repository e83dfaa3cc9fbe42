## validation-report: the record of one run of every published example.
## These texts go into Typst markup as they stand: they keep the emphasis
## marks of the English (*bold*, _italic_) and use no other markup character.

# EN: Validation Report
validation-report--title = Rapport de validation

# EN: Results digest
validation-report--results-digest = Empreinte des résultats

# EN: Generated {when}
validation-report--footer--generated = Produit le { $when }

# EN: Page
validation-report--footer--page = Page

# EN: 1 of 1
validation-report--footer--page-pattern = 1 sur 1

# EN: {failed} of {total} published examples did not reproduce.
validation-report--headline--some-failed = { $failed } des { $total } exemples publiés n’ont pas été reproduits.

# EN: Section 5 lists them. The others reproduced within their tolerances.
validation-report--headline--see-deviations = La section 5 les énumère. Les autres ont été reproduits dans leurs tolérances.

# EN: All {total} published examples reproduced within their tolerances.
validation-report--headline--all-reproduced = Les { $total } exemples publiés ont tous été reproduits dans leurs tolérances.

# EN: {methods} methods in {modules} modules, run on this computer by the installed engine.
validation-report--headline--scope = { $methods } méthodes dans { $modules } modules, exécutées sur cet ordinateur par le moteur installé.

# EN: Identification
validation-report--identification = Identification

# EN: Software
validation-report--identification--software = Logiciel

# EN: Version
validation-report--identification--version = Version

# EN: Engine
validation-report--identification--engine = Moteur

# EN: Build
validation-report--identification--build = Compilation

# EN: not recorded in this build
validation-report--identification--build--unrecorded = non enregistrée dans cette compilation

# EN: Computer
validation-report--identification--computer = Ordinateur

# EN: Run finished
validation-report--identification--finished = Fin de l’exécution

# EN: Run time
validation-report--identification--run-time = Durée de l’exécution

# EN: {seconds} s
validation-report--identification--seconds = { $seconds } s

# EN: Purpose and scope
validation-report--purpose = Objet et portée

# EN: This report records one run, on the computer named above, of every published worked example that Sorvelt Ulvarn {version} carries: {total} examples for {methods} methods. Each example is a result printed in a textbook or a paper, with the inputs that produce it. The run shows whether this installation reproduces them.
validation-report--purpose--run = Ce rapport consigne une exécution, sur l’ordinateur désigné ci-dessus, de chacun des exemples publiés que comporte Sorvelt Ulvarn { $version }{"\u202F"}: { $total } exemples pour { $methods } méthodes. Chaque exemple est un résultat imprimé dans un manuel ou un article, avec les données qui le produisent. L’exécution montre si cette installation les reproduit.

# EN: It is evidence for the installation and operational qualification of this copy of the software, as a computerised-system-validation file asks for. It does not establish that a method suits a particular study, which remains the user's judgement. Ulvarn informs the design of studies. It is not a medical device, and it does not inform the care of an identified patient.
validation-report--purpose--scope = Il sert de preuve pour la qualification d’installation et la qualification opérationnelle de cette copie du logiciel, comme l’exige un dossier de validation de système informatisé. Il n’établit pas qu’une méthode convient à une étude donnée, ce qui reste du ressort de l’utilisateur. Ulvarn éclaire la conception des études. Ce n’est pas un dispositif médical, et il n’éclaire pas la prise en charge d’un patient identifié.

# EN: Method
validation-report--method = Méthode

# EN: *An example* (a "fixture") holds the inputs of a published worked example, the value the source prints, and a tolerance in the units of that value. The tolerance reflects the precision the source prints, for instance one participant for a sample size, or 0.001 for a power the source rounds to three decimals.
validation-report--method--example = *Un exemple* (une «{"\u202F"}fixture{"\u202F"}») contient les données d’un exemple publié, la valeur que la source imprime et une tolérance dans l’unité de cette valeur. La tolérance reflète la précision imprimée par la source, par exemple un participant pour une taille d’échantillon, ou 0,001 pour une puissance que la source arrondit à trois décimales.

# EN: *The run* computes every example with the engine that computes the user's own results, as a user would enter it, through the same calculation. Nothing is read from a stored result.
validation-report--method--run = *L’exécution* calcule chaque exemple avec le moteur qui calcule les résultats de l’utilisateur, tel qu’un utilisateur le saisirait, par le même calcul. Rien n’est lu dans un résultat enregistré.

# EN: *An example passes* when the engine's value differs from the published value by no more than the tolerance. An example the engine refuses to compute fails.
validation-report--method--pass = *Un exemple est validé* lorsque la valeur du moteur ne s’écarte pas de la valeur publiée de plus que la tolérance. Un exemple que le moteur refuse de calculer échoue.

# EN: *The maturity label* of a method is _Validated_ when at least two independent sources reproduce and every example passes, and _Beta_ when one source does. During development each method was also cross-checked against independent implementations in R and Python. That harness is not part of the product and is not re-run here.
validation-report--method--maturity = *Le niveau de maturité* d’une méthode est _Validée_ lorsqu’au moins deux sources indépendantes sont reproduites et que chaque exemple est validé, et _Bêta_ lorsqu’une seule l’est. Pendant le développement, chaque méthode a aussi été comparée à des implémentations indépendantes en R et en Python. Ce banc d’essai ne fait pas partie du produit et n’est pas réexécuté ici.

# EN: *The results digest* is a SHA-256 over every example's identifier, published value, tolerance, engine value and verdict, each number as its exact binary value. Dates, text and the computer are left out. Section 6 says how to use it.
validation-report--method--digest = *L’empreinte des résultats* est un SHA-256 calculé sur l’identifiant, la valeur publiée, la tolérance, la valeur du moteur et le verdict de chaque exemple, chaque nombre sous sa valeur binaire exacte. Les dates, les textes et l’ordinateur n’y entrent pas. La section 6 explique comment l’utiliser.

# EN: Results
validation-report--results = Résultats

# EN: {passed} of {total} examples reproduced, in {methods} methods.
validation-report--results--summary = { $passed } exemples reproduits sur { $total }, dans { $methods } méthodes.

# EN: Module
validation-report--column--module = Module

# EN: Methods
validation-report--column--methods = Méthodes

# EN: Examples
validation-report--column--examples = Exemples

# EN: Reproduced
validation-report--column--reproduced = Reproduits

# EN: Not reproduced
validation-report--column--not-reproduced = Non reproduits

# EN: All modules
validation-report--results--all-modules = Tous les modules

# EN: By maturity label: {labels}.
validation-report--results--by-maturity = Par niveau de maturité{"\u202F"}: { $labels }.

# EN: {n} {label}
validation-report--results--by-maturity--item = { $n } { $label }

# EN: Deviations
validation-report--deviations = Écarts

# EN: None. Every example reproduced within its tolerance.
validation-report--deviations--none = Aucun. Chaque exemple a été reproduit dans sa tolérance.

# EN: Each example below did not reproduce. It must be investigated before the methods it belongs to are relied on.
validation-report--deviations--some = Aucun des exemples ci-dessous n’a été reproduit. Chacun doit être examiné avant de se fier aux méthodes dont il relève.

# EN: Method
validation-report--column--method = Méthode

# EN: Example
validation-report--column--example = Exemple

# EN: Published
validation-report--column--published = Publié

# EN: Tolerance
validation-report--column--tolerance = Tolérance

# EN: Engine
validation-report--column--engine = Moteur

# EN: The results digest
validation-report--digest = L’empreinte des résultats

# EN: This run's digest is:
validation-report--digest--this-run = L’empreinte de cette exécution est{"\u202F"}:

# EN: The engine gives the same numbers, bit for bit, on every supported computer. So every installation of the same version that reproduces the same examples prints the same digest, and the digest Sorvelt publishes for this version can be compared with this one character by character. A different digest means that some number differs; the appendix shows which examples, and section 5 which of them failed. A later version that changed no number keeps the same digest.
validation-report--digest--explained = Le moteur donne les mêmes nombres, bit pour bit, sur chaque ordinateur pris en charge. Toute installation de la même version qui reproduit les mêmes exemples imprime donc la même empreinte, et l’empreinte que Sorvelt publie pour cette version peut être comparée à celle-ci caractère par caractère. Une empreinte différente signifie qu’un nombre diffère{"\u202F"}; l’annexe montre quels exemples, et la section 5 lesquels ont échoué. Une version ultérieure qui ne change aucun nombre garde la même empreinte.

# EN: Approval
validation-report--approval = Approbation

# EN: Role
validation-report--approval--role = Rôle

# EN: Name
validation-report--approval--name = Nom

# EN: Signature
validation-report--approval--signature = Signature

# EN: Date
validation-report--approval--date = Date

# EN: Executed by
validation-report--approval--executed = Exécuté par

# EN: Reviewed by
validation-report--approval--reviewed = Vérifié par

# EN: Approved by
validation-report--approval--approved = Approuvé par

# EN: Appendix: every example
validation-report--appendix = Annexe{"\u202F"}: tous les exemples

# EN: Methods in catalogue order, within their modules. For each example: its identifier, its source and what it demonstrates; the quantity solved for; the published value, as the fixture holds it, and its tolerance; the engine's value on this computer, to one decimal more than the tolerance; and the verdict.
validation-report--appendix--explained = Les méthodes suivent l’ordre du catalogue, au sein de leurs modules. Pour chaque exemple{"\u202F"}: son identifiant, sa source et ce qu’il illustre{"\u202F"}; la grandeur calculée{"\u202F"}; la valeur publiée, telle que l’exemple la contient, et sa tolérance{"\u202F"}; la valeur du moteur sur cet ordinateur, avec une décimale de plus que la tolérance{"\u202F"}; et le verdict.

# EN: {examples} examples, {reproduced} reproduced
validation-report--appendix--counts = { $examples } exemples, { $reproduced } reproduits

# EN: Example and source
validation-report--column--example-and-source = Exemple et source

# EN: Solves for
validation-report--column--solves-for = Quantité calculée

# EN: Result
validation-report--column--result = Résultat

# EN: with {modifiers}
validation-report--appendix--with-modifiers = avec { $modifiers }

# EN: Pass
validation-report--verdict--pass = Validé

# EN: Fail
validation-report--verdict--fail = Échec

# EN: exact
validation-report--tolerance--exact = exacte

# EN: ± {t}
validation-report--tolerance--plus-minus = ± { $t }

# EN: refused
validation-report--engine--refused = refusé
