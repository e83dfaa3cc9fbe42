#include "methods/variances/f_ratio_power.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::variances {

double f_ratio_frame_power(bool one_sided, const Analysis& analysis, double delta, double df1,
                           double df2) {
    const double d = analysis.direction == Direction::lower_better ? -delta : delta;
    const double rho = std::exp(-d);
    const double alpha = analysis.alpha;
    const double m = std::fabs(analysis.frame.margin);
    // The F law at the critical value q times e^s over ρ; where that product
    // reads ∞/∞ (a margin and an effect both at the ends of what a double
    // holds) it is taken in log space, the same value in exact arithmetic.
    const auto at = [&](double q, double s) {
        double x = q * std::exp(s) / rho;
        if (std::isnan(x)) x = std::exp(std::log(q) + s + d);
        return dist::f_cdf(x, df1, df2);
    };
    // The critical values of a lower and of an upper tail, each from its
    // own tail probability.
    const auto lower = [&](double tail) { return dist::f_quantile(tail, df1, df2); };
    const auto upper = [&](double tail) { return dist::f_upper_quantile(tail, df1, df2); };
    switch (analysis.frame.kind) {
        case FrameKind::equality:
            if (one_sided) return d >= 0 ? at(lower(alpha), 0) : 1 - at(upper(alpha), 0);
            return at(lower(alpha / 2), 0) + 1 - at(upper(alpha / 2), 0);
        case FrameKind::superiority_margin:
            return at(lower(alpha), -m);
        case FrameKind::non_inferiority:
            return at(lower(alpha), m);
        case FrameKind::equivalence:
            return std::max(0.0, at(lower(alpha), m) - at(upper(alpha), -m));
    }
    return 0.0;
}

std::expected<void, ComputeError> direction_check(const PowerContext& ctx) {
    if (ctx.analysis.direction == Direction::lower_better) {
        return std::unexpected(inputs::refused(
            "direction",
            i18n::render("methods.variances.direction_check.refusal.direction",
                         "the effect here is the variance reduction, which already treats a "
                         "smaller variability as the better one; with the direction set to "
                         "'lower is better' the frame would test the opposite tail. Choose "
                         "'higher is better'")));
    }
    if (ctx.analysis.frame.kind == FrameKind::equivalence &&
        std::fabs(ctx.analysis.frame.margin) < 1e-12) {
        return std::unexpected(inputs::refused(
            "margin", i18n::render("methods.variances.direction_check.refusal.margin",
                                   "an equivalence margin of one (no difference in variability "
                                   "allowed) cannot be met at any size; enter the upper limit "
                                   "PASS calls RU, above one")));
    }
    return {};
}

std::expected<bool, ComputeError> one_tail(const PowerContext& ctx) {
    if (ctx.analysis.frame.kind != FrameKind::equality) return true;
    return z_approx::one_sided(ctx.choice("tails", "two_sided"));
}

}  // namespace sorvelt::variances
