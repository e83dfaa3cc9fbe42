/*
 * Vets a win, loss and tie triple and computes normal-approximation power from it; formula_power
 * checks nothing itself, so check must pass first.
 */
#include "methods/composite/triple.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::composite::win {

std::expected<void, ComputeError> Triple::check(std::string_view param_id) const {
    // Stated as what must hold, so a NaN fails its comparison and is refused; the 1e-12 slack
    // absorbs rounding in the sum.
    if (win > 0 && loss > 0 && tie >= 0 && tie < 1 && (loss + win) + tie <= 1.000000000001)
        return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.composite.win.refusal.not_probabilities",
                     "with a tie probability of {tie} the effect gives win and loss "
                     "probabilities of {win} and {loss}, which are not probabilities",
                     {{"tie", i18n::Arg::num(tie)},
                      {"win", i18n::Arg::num(win)},
                      {"loss", i18n::Arg::num(loss)}})));
}

double formula_power(WinStatistic statistic, const Triple& triple, const NullDispersion& null,
                     bool two_sided, double k, double total, double alpha) {
    // Only the tail on the effect's side counts: with no effect, a two-sided alpha of 0.05 gives
    // 0.025.
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    if (statistic == WinStatistic::win_probability) {
        const double theta = triple.win + triple.tie / 2;
        // With zeta2 = 1/3 the root holds 12k(1 − k)·total, Noether's formula.
        return dist::norm_cdf(
            std::fabs(theta - 0.5) * std::sqrt(4 * k * (1 - k) * total / null.zeta2) - z);
    }
    // The absolute log gives a ratio and its reciprocal equal power.
    return dist::norm_cdf(std::fabs(std::log(triple.win / triple.loss)) *
                              std::sqrt(k * (1 - k) * null.w0 * null.w0 * total / null.zeta2) -
                          z);
}

}  // namespace sorvelt::composite::win
