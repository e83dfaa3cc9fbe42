#pragma once
// The win, loss and tie probabilities of a prioritised composite compared
// pair by pair, the check that three numbers are such probabilities, and
// the closed-form power of the two z tests sized on them: the log win ratio
// (Yu & Ganju 2022; Mao et al. 2022) and the win probability (Noether's
// formula with ties). The powers are a few arithmetic operations and two
// normal-law calls, accurate to the normal law's 1e-15.

#include <expected>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::composite::win {

struct Triple {
    // P_win: a treated–control pair is a win for the treated participant.
    double win = 0;
    double loss = 0;
    // No layer decides the pair. The three need not sum to 1.
    double tie = 0;

    // win > 0, loss > 0, 0 ≤ tie < 1 and win + loss + tie ≤ 1 + 1e-12 (NaN
    // fails each); otherwise invalid_parameter on param_id.
    std::expected<void, ComputeError> check(std::string_view param_id) const;
};

// The null variance of the tests: ζ₀², the squared standard rank deviation
// (1/3 for a continuous outcome without ties), and w₀, the probability that
// one control participant beats another (½ without ties).
struct NullDispersion {
    double zeta2 = 1.0 / 3.0;
    double w0 = 0.5;
};

enum class WinStatistic { log_win_ratio, win_probability };

// Power of the z test for k the treated fraction of N participants in all at
// level α; only the tail in the effect's direction counts, also two-sided.
double formula_power(WinStatistic statistic, const Triple& triple, const NullDispersion& null,
                     bool two_sided, double k, double total, double alpha);

}  // namespace sorvelt::composite::win
