// Mann–Whitney exceedance probabilities of unit-variance uniform, normal, logistic and double exponential parents; shifts by bisection.
#include "core/numeric/dist/rank_family.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

constexpr double uniform_width = 2 * std::numbers::sqrt3;  // √12, the unit-variance width

// Logistic parents, u the shift in units of the logistic scale: with f = e^(−u),
// 1 − a = (u + f − 1)·f/(1 − f)² = ((u − 1)·e^u + 1)/(e^u − 1)². Below u = 1
// the numerator cancels (at u = 1e-9 the direct form gives 1 instead of ½),
// so it is summed as its series Σ_{n≥2} (n − 1)·uⁿ/n! over expm1(u)².
double logistic_exceed(double u) {
    if (u < 1e-12) return 0.5;
    if (u >= 1) {
        const double f = std::exp(-u);
        return 1 - (u + f - 1) * f / ((1 - f) * (1 - f));
    }
    double term = u;  // uⁿ/n! at n = 1
    double numerator = 0;
    for (int n = 2; n < 40; ++n) {
        term *= u / n;
        const double next = (n - 1) * term;
        numerator += next;
        if (next < numerator * 1e-17) break;
    }
    const double grown = std::expm1(u);
    return 1 - numerator / (grown * grown);
}

double exceed_for_nonnegative(RankFamily family, double e) {
    switch (family) {
        case RankFamily::Normal:
            return norm_cdf(e / std::numbers::sqrt2);
        case RankFamily::Logistic:
            return logistic_exceed(e * std::numbers::pi / std::numbers::sqrt3);
        case RankFamily::DoubleExponential: {
            const double u = e * std::numbers::sqrt2;
            return 1 - (u + 2) * std::exp(-u) / 4;
        }
        case RankFamily::Uniform:
            if (e >= uniform_width) return 1.0;
            return 0.5 + e / uniform_width - e * e / 24;
    }
    return 0.5;
}

}  // namespace

std::optional<RankFamily> RankFamily::from_id(std::string_view id) {
    if (id == "uniform") return RankFamily::Uniform;
    if (id == "normal") return RankFamily::Normal;
    if (id == "logistic") return RankFamily::Logistic;
    if (id == "double_exponential") return RankFamily::DoubleExponential;
    return std::nullopt;
}

double RankFamily::exceed_probability(RankFamily family, double x) {
    const double a = exceed_for_nonnegative(family, std::fabs(x));
    return x >= 0 ? a : 1 - a;
}

double RankFamily::shift_for(RankFamily family, double p) {
    if (!(p > 0 && p < 1)) fail_precondition("shift_for requires 0 < p < 1", p);
    const double shift = bisect(-40.0, 40.0, 100, [&](double mid) { return exceed_probability(family, mid) < p; });
    if (family == RankFamily::Uniform) return std::clamp(shift, -uniform_width, uniform_width);
    return shift;
}

}  // namespace sorvelt::dist
