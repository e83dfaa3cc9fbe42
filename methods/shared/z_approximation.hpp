#pragma once
// What the normal-approximation tests of many methods share, whatever their
// outcome: the choices of sidedness, null variance and continuity correction
// with their readers, the check of a proportion, the sidedness word of a
// justification, and the power of a z-test whose standard error under the
// null differs from the one under the anticipated effect, in each analysis
// frame. Nothing here keeps state between calls: method objects are shared by
// every thread at once.

#include <cmath>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/contract/analysis.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::z_approx {

// "tails" ("Sidedness of the equality test"): "two_sided" (the default), then
// "one_sided"; the help says which sidedness the method's sources use.
ParamSpec tails_spec(std::string_view help);

// "variance" ("Variance under the null hypothesis"): "null" (the score form,
// the default), then "alternative" (the Wald form), each with the help given.
ParamSpec variance_spec(std::string_view null_help, std::string_view alternative_help);

// "continuity_correction": "none" (the default), then "yates".
ParamSpec continuity_spec(std::string_view help);

// The readers of those choices, comparing option ids exactly; any other id is
// an invalid_parameter naming the parameter and quoting the id.
// "one_sided" -> true, "two_sided" -> false.
std::expected<bool, ComputeError> one_sided(std::string_view option);
// "null" -> true (critical value set against the null variance), "alternative" -> false.
std::expected<bool, ComputeError> variance_of(std::string_view option);
// "yates" -> true, "none" -> false.
std::expected<bool, ComputeError> corrected(std::string_view option);

// Nothing when 0 < p < 1; otherwise invalid_parameter naming param_id, with
// p in its shortest decimal form.
std::expected<void, ComputeError> check_proportion(std::string_view param_id, double p);

// The treated proportion p_c + δ of a design entered as the control
// proportion p_c and the difference δ: p_c checked first on "p_control" as
// check_proportion checks it, then p_c + δ refused on "difference" under the
// method's own key "<prefix>.refusal.difference" (prefix "kernel.<method
// id>") unless it lies strictly between 0 and 1.
std::expected<double, ComputeError> treated_proportion_under(const std::string& prefix,
                                                             double p_control, double difference);

// "two-sided" under the equality frame with "tails" two-sided (or absent),
// "one-sided" otherwise, rendered in the thread's language.
std::string sidedness(const Reported& reported);

// Power of a z-test on the effect (difference or log ratio, as the method
// defines it) with standard error se_alt under the anticipated effect and
// null_se(δ₀) under the null hypothesis that the effect is δ₀, less the
// continuity shift. With d = s·effect (s = −1 when lower is better) and m the
// margin:
//   equality, one-sided   Φ((|effect| − shift − z(α)·σ₀(0)) / se_alt)
//   equality, two-sided   Φ((d − shift − z(α/2)·σ₀(0)) / se_alt)
//                         + Φ((−d − shift − z(α/2)·σ₀(0)) / se_alt)
//   superiority margin    Φ((d − m − shift − z(α)·σ₀(s·m)) / se_alt)
//   non-inferiority       Φ((d + m − shift − z(α)·σ₀(−s·m)) / se_alt)
//   equivalence           Φ((d + m − shift − z(α)·σ₀(−s·m)) / se_alt)
//                         + Φ((m − d − shift − z(α)·σ₀(s·m)) / se_alt) − 1, at least 0
// where z(q) = Φ⁻¹(1 − q). one_sided is read under equality only; null_se is
// called once (twice under equivalence, lower bound first). No allocation.
template <class NullSe>
double two_se_frame_power(NullSe&& null_se, bool one_sided, const Analysis& analysis, double effect,
                          double se_alt, double shift) {
    using dist::norm_cdf;
    const double alpha = analysis.alpha;
    const double s = analysis.direction == Direction::lower_better ? -1.0 : 1.0;
    const double d = s * effect;
    const double m = analysis.frame.margin;
    switch (analysis.frame.kind) {
        case FrameKind::equality: {
            const double se0 = null_se(0.0);
            if (one_sided) {
                const double z1 = dist::norm_upper_quantile(alpha);
                return norm_cdf((std::fabs(effect) - shift - z1 * se0) / se_alt);
            }
            const double z2 = dist::norm_upper_quantile(alpha / 2);
            return norm_cdf((d - shift - z2 * se0) / se_alt) +
                   norm_cdf((-d - shift - z2 * se0) / se_alt);
        }
        case FrameKind::superiority_margin: {
            const double se0 = null_se(s * m);
            const double z1 = dist::norm_upper_quantile(alpha);
            return norm_cdf((d - m - shift - z1 * se0) / se_alt);
        }
        case FrameKind::non_inferiority: {
            const double se0 = null_se(-s * m);
            const double z1 = dist::norm_upper_quantile(alpha);
            return norm_cdf((d + m - shift - z1 * se0) / se_alt);
        }
        case FrameKind::equivalence: {
            const double se_lower = null_se(-s * m);
            const double se_upper = null_se(s * m);
            const double z1 = dist::norm_upper_quantile(alpha);
            const double p = norm_cdf((d + m - shift - z1 * se_lower) / se_alt) +
                             norm_cdf((m - d - shift - z1 * se_upper) / se_alt) - 1;
            return p > 0 ? p : 0.0;
        }
    }
    return 0.0;
}

// The same for a null standard error that can fail (null_se answers
// std::expected<double, ComputeError>): a failed evaluation stands in se_alt
// for the rest of the call, and the first failure is answered instead of the
// power. The failure lives in this call only.
template <class FallibleNullSe>
std::expected<double, ComputeError> two_se_frame_power_checked(FallibleNullSe&& null_se,
                                                               bool one_sided,
                                                               const Analysis& analysis,
                                                               double effect, double se_alt,
                                                               double shift) {
    std::optional<ComputeError> failure;
    const double power = two_se_frame_power(
        [&](double null_effect) {
            auto se = null_se(null_effect);
            if (se) return *se;
            if (!failure) failure = std::move(se.error());
            return se_alt;
        },
        one_sided, analysis, effect, se_alt, shift);
    if (failure) return std::unexpected(std::move(*failure));
    return power;
}

}  // namespace sorvelt::z_approx
