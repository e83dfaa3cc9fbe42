## modifier.posterior_error: the level and power derived from posterior error rates (Viz & Vorid): the form, the refusals and the clause.

# EN: Bayesian error rates (posterior error approach)
modifier--posterior_error--title = Risques d’erreur bayésiens (approche des erreurs a posteriori)

# EN: Prior probability of an effect (θ)
modifier--posterior_error--param--prior_probability_effect--label = Probabilité a priori d’un effet (θ)

# EN: How likely, before the trial, the treatment effect is real. One half when there is no preference; a quarter to be conservative, three quarters when earlier evidence favours the treatment (Viz & Vorid 2000).
modifier--posterior_error--param--prior_probability_effect--help = La probabilité, avant l’essai, que l’effet du traitement soit réel. Un demi en l’absence de préférence{"\u202F"}; un quart par prudence, trois quarts lorsque des données antérieures favorisent le traitement (Viz et Vorid 2000).

# EN: Posterior error of a negative trial (α*)
modifier--posterior_error--param--posterior_alpha--label = Erreur a posteriori d’un essai négatif (α*)

# EN: The probability that a real effect exists although the trial concluded there is none, P(T = + | C = −). The significance level the design runs at is derived from it, θ and β*.
modifier--posterior_error--param--posterior_alpha--help = La probabilité qu’un effet réel existe alors que l’essai a conclu à son absence, P(T = + | C = −). Le seuil de signification du plan en est déduit, avec θ et β*.

# EN: Posterior error of a positive trial (β*)
modifier--posterior_error--param--posterior_beta--label = Erreur a posteriori d’un essai positif (β*)

# EN: The probability that no effect exists although the trial concluded there is one, P(T = − | C = +). The target power the design is sized to is derived from it, θ and α*.
modifier--posterior_error--param--posterior_beta--help = La probabilité qu’aucun effet n’existe alors que l’essai a conclu à sa présence, P(T = − | C = +). La puissance visée par le plan en est déduite, avec θ et α*.

# EN: must lie strictly between 0 and 1
modifier--posterior_error--refusal--range = doit être strictement compris entre 0 et 1

# EN: Viz & Vorid's relation needs 1 − α* > 1 − θ and 1 − β* > θ (a trial more reliable than the prior alone), or both reversed; these values give a negative error rate
modifier--posterior_error--refusal--posterior_alpha = la relation de Viz et Vorid exige 1 − α* > 1 − θ et 1 − β* > θ (un essai plus fiable que le seul a priori), ou les deux inégalités inversées{"\u202F"}; ces valeurs donnent un risque d’erreur négatif

# EN: the frequentist rates these posterior rates imply lie outside (0, 1)
modifier--posterior_error--refusal--posterior_beta = les risques fréquentistes qu’impliquent ces risques a posteriori sortent de l’intervalle ]0, 1[

# EN: The significance level {alpha} and the target power {power} are the frequentist rates that hold the posterior error rates to α* = {alpha_star} (a real effect behind a negative trial) and β* = {beta_star} (no effect behind a positive one) at a prior probability of an effect of {theta} (Viz & Vorid 2000; Ruda et al. 2018, §13.2).
modifier--posterior_error--sentence = Le seuil de signification { $alpha } et la puissance visée { $power } sont les risques fréquentistes qui maintiennent les risques d’erreur a posteriori à α* = { $alpha_star } (un effet réel derrière un essai négatif) et β* = { $beta_star } (aucun effet derrière un essai positif) pour une probabilité a priori d’un effet de { $theta } (Viz et Vorid 2000{"\u202F"}; Ruda et al. 2018, §13.2).
