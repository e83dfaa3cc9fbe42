## methods.sentence: the parenthesis after a per-unit count in a justification,
## with the total and the numbers to recruit after inflation for dropout. Each
## begins with a space, written as a placeable so that it is kept.

# EN:  ({total} in all)
methods--sentence--in_all = {" "}({ $total } au total)

# EN:  ({total} in all; {r} per arm and {r_total} in all recruited after dropout inflation)
methods--sentence--in_all--recruited--arm = {" "}({ $total } au total{"\u202F"}; { $r } par bras et { $r_total } au total à recruter après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} per group and {r_total} in all recruited after dropout inflation)
methods--sentence--in_all--recruited--group = {" "}({ $total } au total{"\u202F"}; { $r } par groupe et { $r_total } au total à recruter après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} per sequence and {r_total} in all recruited after dropout inflation)
methods--sentence--in_all--recruited--sequence = {" "}({ $total } au total{"\u202F"}; { $r } par séquence et { $r_total } au total à recruter après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} per cluster and {r_total} in all recruited after dropout inflation)
methods--sentence--in_all--recruited--cluster = {" "}({ $total } au total{"\u202F"}; { $r } par grappe et { $r_total } au total à recruter après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} per site and {r_total} in all recruited after dropout inflation)
methods--sentence--in_all--recruited--site = {" "}({ $total } au total{"\u202F"}; { $r } par centre et { $r_total } au total à recruter après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} recruited in group 1 after dropout inflation)
methods--sentence--in_all--recruited--group_1 = {" "}({ $total } au total{"\u202F"}; { $r } à recruter dans le groupe 1 après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} recruited in the control arm after dropout inflation)
methods--sentence--in_all--recruited--control--arm = {" "}({ $total } au total{"\u202F"}; { $r } à recruter dans le bras contrôle après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} recruited in the control group after dropout inflation)
methods--sentence--in_all--recruited--control--group = {" "}({ $total } au total{"\u202F"}; { $r } à recruter dans le groupe contrôle après majoration pour les sorties d’étude)

# EN:  ({total} in all; {r} in the control arm and {r_t} in the treatment arm recruited after dropout inflation, {r_total} in all)
methods--sentence--in_all--recruited--arms = {" "}({ $total } au total{"\u202F"}; { $r } dans le bras contrôle et { $r_t } dans le bras traité à recruter après majoration pour les sorties d’étude, { $r_total } au total)

# EN: {n} participant{n||s} on the control arm and {n_t} on the treatment arm{in_all}
methods--sentence--arms--unequal--recruited = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le bras contrôle et { $n_t } dans le bras traité{ $in_all }
