## kernel.rates-andersen-gill: recurrent events in two arms compared by the robust Wald test of the Andersen–Gill event-rate ratio (Tang and Fitzpatrick): its description, schema, refusals, clauses, derived rows and sentence.

# EN: Recurrent events, Andersen–Gill rate ratio (Tang & Fitzpatrick)
kernel--rates-andersen-gill--title = Événements récurrents, rapport de taux d’Andersen–Gill (Tang et Fitzpatrick)

# EN: Sizes a two-arm trial whose subjects can have the event repeatedly — hospitalisations, exacerbations, falls — analysed by the Andersen–Gill extension of the Cox model, for the robust Wald test of the event-rate ratio: a Weibull baseline rate, uniform accrual, exponential loss to follow-up and a between-subject dispersion in each arm.
kernel--rates-andersen-gill--summary = Dimensionne un essai à deux bras dont les sujets peuvent présenter l’événement à plusieurs reprises — hospitalisations, exacerbations, chutes — analysé par l’extension d’Andersen–Gill du modèle de Cox, pour le test de Wald robuste du rapport des taux d’événements{"\u202F"}: un taux de base de Weibull, un recrutement uniforme, des perdus de vue exponentiels et une dispersion entre sujets dans chaque bras.

# EN: Andersen-Gill | recurrent events | repeated events | hospitalisations | exacerbations | counting process | robust Wald | Tang Fitzpatrick | event-rate ratio
kernel--rates-andersen-gill--synonyms = Andersen-Gill | événements récurrents | événements répétés | hospitalisations | exacerbations | processus de comptage | Wald robuste | Tang Fitzpatrick | rapport des taux d’événements

# EN: Event-rate ratio θ (treatment / control)
kernel--rates-andersen-gill--param--rate_ratio--label = Rapport des taux d’événements θ (traité / contrôle)

# EN: The ratio of the treatment arm's recurrent-event rate to the control arm's — exp(β) in the Andersen–Gill model. Below 1 the treatment has fewer events.
kernel--rates-andersen-gill--param--rate_ratio--help = Le rapport du taux d’événements récurrents du bras traité à celui du bras contrôle — exp(β) dans le modèle d’Andersen–Gill. En dessous de 1, le traitement entraîne moins d’événements.

# EN: a halving to a tenth fewer
kernel--rates-andersen-gill--param--rate_ratio--typical = de la moitié à un dixième de moins

# EN: Log event-rate ratio β
kernel--rates-andersen-gill--param--log_rate_ratio--label = Logarithme du rapport des taux d’événements β

# EN: The regression coefficient of the treatment indicator.
kernel--rates-andersen-gill--param--log_rate_ratio--help = Le coefficient de régression de l’indicatrice de traitement.

# EN: Weibull shape k of the control rate
kernel--rates-andersen-gill--param--weibull_shape--label = Paramètre de forme k de Weibull du taux contrôle

# EN: The control arm's event rate is ψ k t^(k−1): 1 is a constant rate, below 1 a rate falling over time, above 1 a rate rising.
kernel--rates-andersen-gill--param--weibull_shape--help = Le taux d’événements du bras contrôle vaut ψ k t^(k−1){"\u202F"}: 1 donne un taux constant, en dessous de 1 un taux qui décroît avec le temps, au-dessus de 1 un taux qui croît.

# EN: 1 is a constant rate
kernel--rates-andersen-gill--param--weibull_shape--typical = 1 donne un taux constant

# EN: Weibull scale ψ of the control rate
kernel--rates-andersen-gill--param--weibull_scale--label = Paramètre d’échelle ψ de Weibull du taux contrôle

# EN: The control arm's expected events per subject over one unit of time, ψ t^k at t = 1.
kernel--rates-andersen-gill--param--weibull_scale--help = Le nombre attendu d’événements par sujet du bras contrôle sur une unité de temps, ψ t^k à t = 1.

# EN: events per unit time
kernel--rates-andersen-gill--param--weibull_scale--typical = événements par unité de temps

# EN: Loss-to-follow-up rate δ
kernel--rates-andersen-gill--param--loss_rate--label = Taux de perdus de vue δ

# EN: The exponential rate at which subjects leave the study; a subject is still followed at time t with probability exp(−δt). Zero is no loss.
kernel--rates-andersen-gill--param--loss_rate--help = Le taux exponentiel auquel les sujets quittent l’étude{"\u202F"}; un sujet est encore suivi au temps t avec la probabilité exp(−δt). Zéro signifie aucun perdu de vue.

# EN: Accrual time τ_a
kernel--rates-andersen-gill--param--accrual_time--label = Durée de recrutement τ_a

# EN: How long subjects are recruited, uniformly; each is followed to the end of the study, so the earliest recruits are observed for the accrual time plus the follow-up. Zero is everyone recruited at once.
kernel--rates-andersen-gill--param--accrual_time--help = La durée pendant laquelle les sujets sont recrutés, uniformément{"\u202F"}; chacun est suivi jusqu’à la fin de l’étude, si bien que les premiers recrutés sont observés pendant la durée de recrutement plus le suivi. Zéro signifie que tous sont recrutés d’un coup.

# EN: Follow-up time τ_f
kernel--rates-andersen-gill--param--follow_up_time--label = Durée de suivi τ_f

# EN: The time from the last recruitment to the end of the study — the shortest follow-up any subject can have.
kernel--rates-andersen-gill--param--follow_up_time--help = Le temps écoulé entre le dernier recrutement et la fin de l’étude — le suivi le plus court qu’un sujet puisse avoir.

# EN: Dispersion φ, control arm
kernel--rates-andersen-gill--param--dispersion_control--label = Dispersion φ, bras contrôle

# EN: The between-subject variability of the control arm's event rate — the variance of a subject-level frailty multiplying the rate. Zero is the Poisson process; Tang & Fitzpatrick's examples use 0.4 to 0.83.
kernel--rates-andersen-gill--param--dispersion_control--help = La variabilité entre sujets du taux d’événements du bras contrôle — la variance d’une fragilité individuelle qui multiplie le taux. Zéro correspond au processus de Poisson{"\u202F"}; les exemples de Tang et Fitzpatrick vont de 0,4 à 0,83.

# EN: 0 is the Poisson process
kernel--rates-andersen-gill--param--dispersion_control--typical = 0 correspond au processus de Poisson

# EN: Dispersion φ, treatment arm
kernel--rates-andersen-gill--param--dispersion_treatment--label = Dispersion φ, bras traité

# EN: The between-subject variability of the treatment arm's event rate — the variance of a subject-level frailty multiplying the rate. Zero is the Poisson process; Tang & Fitzpatrick's examples use 0.4 to 0.83.
kernel--rates-andersen-gill--param--dispersion_treatment--help = La variabilité entre sujets du taux d’événements du bras traité — la variance d’une fragilité individuelle qui multiplie le taux. Zéro correspond au processus de Poisson{"\u202F"}; les exemples de Tang et Fitzpatrick vont de 0,4 à 0,83.

# EN: 0 is the Poisson process
kernel--rates-andersen-gill--param--dispersion_treatment--typical = 0 correspond au processus de Poisson

# EN: Sidedness of the equality test
kernel--rates-andersen-gill--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided is PASS's default; a one-sided test spends alpha on the anticipated direction.
kernel--rates-andersen-gill--param--tails--help = Le bilatéral est le choix par défaut de PASS{"\u202F"}; un test unilatéral place tout l’alpha sur le sens attendu.

# EN: Two-sided
kernel--rates-andersen-gill--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--rates-andersen-gill--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--rates-andersen-gill--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--rates-andersen-gill--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--rates-andersen-gill--group--effect--label = Taille d’effet

# EN: The event-rate ratio or its logarithm.
kernel--rates-andersen-gill--group--effect--help = Le rapport des taux d’événements ou son logarithme.

# EN: Event-rate ratio
kernel--rates-andersen-gill--group--effect--variant--rate_ratio--label = Rapport des taux d’événements

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--rates-andersen-gill--group--effect--variant--rate_ratio--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as an event-rate ratio (1.25 for a quarter more events; the other limit is its reciprocal, 0.8, and either spelling names the pair)
kernel--rates-andersen-gill--group--effect--variant--rate_ratio--margin = Marge, en rapport des taux d’événements (1,25 pour un quart d’événements en plus{"\u202F"}; l’autre limite est son inverse, 0,8, et l’une ou l’autre écriture désigne la paire)

# EN: Log event-rate ratio
kernel--rates-andersen-gill--group--effect--variant--log_rate_ratio--label = Logarithme du rapport des taux d’événements

# EN: The canonical scale.
kernel--rates-andersen-gill--group--effect--variant--log_rate_ratio--help = L’échelle canonique.

# EN: Subjects in the control arm; the treatment arm follows the allocation
kernel--rates-andersen-gill--axis--participants_per_group--label = Sujets du bras contrôle{"\u202F"}; le bras traité suit le rapport d’allocation

# EN: A confidence-interval width for the Andersen–Gill rate ratio is not sized here: PASS chapter 660 gives the test only.
kernel--rates-andersen-gill--target--precision--reason = La largeur d’un intervalle de confiance du rapport de taux d’Andersen–Gill n’est pas dimensionnée ici{"\u202F"}: le chapitre 660 de PASS ne donne que le test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--rates-andersen-gill--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The accrual and follow-up times are inputs here rather than a quantity to solve for; lengthen the follow-up and read the size.
kernel--rates-andersen-gill--target--duration--reason = Les durées de recrutement et de suivi sont ici des données et non une grandeur à résoudre{"\u202F"}; allongez le suivi et lisez l’effectif.

# EN: the Weibull shape
kernel--rates-andersen-gill--clause--shape = le paramètre de forme de Weibull

# EN: the Weibull scale
kernel--rates-andersen-gill--clause--scale = le paramètre d’échelle de Weibull

# EN: the follow-up time
kernel--rates-andersen-gill--clause--follow_up = la durée de suivi

# EN: the accrual time
kernel--rates-andersen-gill--clause--accrual = la durée de recrutement

# EN: the loss rate
kernel--rates-andersen-gill--clause--loss = le taux de perdus de vue

# EN: the log rate ratio must be finite
kernel--rates-andersen-gill--refusal--log_rate_ratio = le logarithme du rapport des taux doit être fini

# EN: {what} must be zero or positive, got {x}
kernel--rates-andersen-gill--refusal--nonnegative = { $what } doit être nul ou positif{"\u202F"}; valeur fournie{"\u202F"}: { $x }

# EN: a dispersion must be zero or positive, got {x}
kernel--rates-andersen-gill--refusal--dispersion = une dispersion doit être nulle ou positive{"\u202F"}; valeur fournie{"\u202F"}: { $x }

# EN: at least one subject per arm is required
kernel--rates-andersen-gill--refusal--subjects_per_arm = il faut au moins un sujet par bras

# EN: no events are expected under these inputs
kernel--rates-andersen-gill--refusal--weibull_scale = aucun événement n’est attendu avec ces données

# EN: a rate ratio must be positive
kernel--rates-andersen-gill--refusal--rate_ratio = un rapport de taux doit être strictement positif

# EN: Expected events per control subject over the observed follow-up
kernel--rates-andersen-gill--derived--events_per_control_subject = Nombre attendu d’événements par sujet contrôle sur le suivi observé

# EN: Expected events per treatment subject, θ times the control's
kernel--rates-andersen-gill--derived--events_per_treatment_subject = Nombre attendu d’événements par sujet traité, θ fois celui d’un contrôle

# EN: Subjects in the treatment arm at this allocation
kernel--rates-andersen-gill--derived--participants_group_2 = Sujets du bras traité à ce rapport d’allocation

# EN: Expected events in both arms
kernel--rates-andersen-gill--derived--expected_events = Nombre attendu d’événements dans les deux bras

# EN: A two-arm trial with recurrent events requires {n1} control and {n2} treatment subject{n2||s}{recruited}, recruited over {accrual} and followed for at least {follow_up} further unit{follow_up||s} of time, for the robust Wald test of the Andersen–Gill event-rate ratio to have {power}% power at a {sided} significance level of {alpha} to detect a rate ratio of {rr}, given a control rate of Weibull shape {shape} and scale {scale}, loss to follow-up at rate {loss} and dispersions of {phi0} and {phi1} in the control and treatment arms (Tang and Fitzpatrick 2019; PASS chapter 660).
kernel--rates-andersen-gill--sentence = Un essai à deux bras à événements récurrents requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited }, recrutés sur { $accrual } et suivis pendant au moins { $follow_up } { $follow_up ->
        [one] unité de temps supplémentaire
       *[other] unités de temps supplémentaires
    }, pour que le test de Wald robuste du rapport des taux d’événements d’Andersen–Gill ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un rapport de taux de { $rr }, pour un taux contrôle de Weibull de forme { $shape } et d’échelle { $scale }, des perdus de vue au taux { $loss } et des dispersions de { $phi0 } et { $phi1 } dans les bras contrôle et traité (Tang et Fitzpatrick 2019{"\u202F"}; PASS, chapitre 660).
