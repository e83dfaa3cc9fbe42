#pragma once
// Dunnett's many-to-one statistics: k treatment-versus-control t statistics
// with equal allocation (pairwise correlation ½) and a common s.

#include <array>
#include <cstdint>

namespace sorvelt::dist {

struct Dunnett {
    // Builds the 64 chi nodes of df. Stops unless comparisons ≥ 1 and df > 0.
    Dunnett(std::uint32_t comparisons, double df);

    struct RejectionProbs {
        double none_exceed;  // P(no statistic exceeds c)
        double all_exceed;   // P(every statistic exceeds c)
    };

    // With T_i = (Y_i − Y_0 + shift)/(√2·s), Y standard normal: the
    // probabilities that no T_i and that every T_i exceeds c (two-sided: |T_i|
    // against c), by the 64 chi nodes times the 64-point normal rule for Y_0.
    // About 1e-14 absolute against nested adaptive quadrature.
    RejectionProbs rejection_probs(bool two_sided, double c, double shift) const;

    // c with P(no statistic exceeds c) = 1 − alpha at shift 0: the t quantile
    // for one comparison, otherwise safeguarded Halley steps between it and
    // the Bonferroni bound t_quantile(1 − a/k, df) (a = alpha, or alpha/2
    // two-sided), to about 1e-13 of the computed law: about 2e-11 relative. Each
    // thread remembers the values it found last, the same doubles. Stops
    // unless 0 < alpha < 1.
    double critical_value(bool two_sided, double alpha) const;

    // The smallest level whose critical value keeps the power within 1e-6:
    // the rejection probabilities are known to about 1e-14 absolute
    // (engine::level_within_reach).
    static constexpr double smallest_level = 1e-8;

    std::array<double, 64> chi_nodes;
    std::array<double, 64> chi_weights;
    double df;
    std::uint32_t comparisons;

private:
    double halley_root(bool two_sided, double level, double lo, double hi) const;
};

}  // namespace sorvelt::dist
