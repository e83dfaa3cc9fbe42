/*
 * Computes the power of the test and the half-width of the interval for one proportion from a
 * context of named numbers, choices and sizes. Both operations read the same sample and the same
 * two form choices through the helpers below, refuse bad input as an error value, and then apply
 * closed normal formulas. Power hands its standard errors to the shared frame calculation, while
 * the half-width is worked out here or taken from the corrected Wilson limits. The order of the
 * checks is part of the behaviour, since the first failing one decides which error the caller
 * sees.
 */
#include "methods/proportions/one_sample_z/one_sample_z.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/wilson.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;

// `p` is the sum of the first two fields, formed once in read_sample so that the checks, the
// formulas and the refusal texts all use the same rounded value: 0.3 and 0.2 give 0.5. `n` is a
// double because a continuous size search evaluates fractional counts.
struct Sample {
    double p_reference;
    double difference;
    double p;
    double n;
};

// p_reference, difference, then the size, each missing_parameter when absent.
std::expected<Sample, ComputeError> read_sample(const PowerContext& ctx) {
    const auto p0 = inputs::required(ctx.nums, "p_reference");
    if (!p0) return std::unexpected(p0.error());
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto n = inputs::required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    return Sample{*p0, *delta, *p0 + *delta, *n};
}

// Both ends are excluded because p(1 − p) is 0 there and the standard error would vanish. A NaN
// fails both comparisons and so counts as outside.
bool inside_unit(double p) {
    return p > 0 && p < 1;
}

// The arguments of the two refusals of a p₀ + δ that is not a proportion.
std::array<i18n::NamedArg, 3> sum_args(const Sample& s) {
    return {{{"p0", Arg::real(s.p_reference)},
             {"delta", Arg::real(s.difference)},
             {"p", Arg::real(s.p)}}};
}

// Written so that a size that is not a number is refused too.
std::expected<void, ComputeError> check_participants(const Sample& s) {
    // Exactly 1 is accepted, and so is a fractional size above it such as 49.06.
    if (s.n >= 1) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        "participants", i18n::render("kernel.proportions-one-sample-z.refusal.participants",
                                     "at least one participant is required")));
}

// The two choices both operations read: the null variance ("null", the score
// form, or "alternative", the Wald form), then the continuity correction.
struct Forms {
    bool score;
    bool corrected;
};

// An absent choice falls back to the score form without correction. Variance is read before
// continuity, so with two unknown options the variance one is reported.
std::expected<Forms, ComputeError> read_forms(const PowerContext& ctx) {
    const auto score = z_approx::variance_of(ctx.choice("variance", "null"));
    if (!score) return std::unexpected(score.error());
    const auto corrected = z_approx::corrected(ctx.choice("continuity_correction", "none"));
    if (!corrected) return std::unexpected(corrected.error());
    return Forms{*score, *corrected};
}

// Under the score form every null proportion the frame tests against must be
// a proportion: p₀ shifted by the margin on the side the frame names, both
// sides under equivalence, lower first.
std::expected<void, ComputeError> check_null_proportions(double p0, const Analysis& analysis) {
    // `s` points towards benefit: +1 when higher is better, −1 when lower is better. Superiority
    // shifts the null by s·m and non-inferiority by −s·m, so p₀ 0.95 with a non-inferiority margin
    // of 0.1 gives 0.85 when higher is better but 1.05, a refusal, when lower is.
    const double s = analysis.direction == Direction::lower_better ? -1.0 : 1.0;
    const double m = analysis.frame.margin;
    std::array<double, 2> shifts{};
    std::size_t count = 0;
    switch (analysis.frame.kind) {
        // Equality tests against p₀ itself, which power has already checked before calling this.
        case FrameKind::equality:
            return {};
        case FrameKind::superiority_margin:
            shifts[count++] = s * m;
            break;
        case FrameKind::non_inferiority:
            shifts[count++] = -s * m;
            break;
        case FrameKind::equivalence:
            shifts[count++] = -m;
            shifts[count++] = m;
            break;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The first failing shift is the one reported. For equivalence around 0.5 with margin 0.75
        // that is 0.5 − 0.75 = −0.25; the upper value 1.25 is not reached.
        const double null = p0 + shifts[i];
        if (inside_unit(null)) continue;
        const std::string shift =
            shifts[i] >= 0 ? i18n::render("kernel.proportions-one-sample-z.clause.plus", "plus")
                           : i18n::render("kernel.proportions-one-sample-z.clause.minus", "minus");
        return std::unexpected(ComputeError::invalid_parameter(
            "margin", i18n::render("kernel.proportions-one-sample-z.refusal.margin",
                                   "the null value p₀ {shift} the margin is {value}, which is not "
                                   "a proportion",
                                   {{"shift", Arg::from(shift)}, {"value", Arg::real(null)}})));
    }
    return {};
}

}  // namespace

// The same text stands in metadata() and inside the message keys of this method, so a change here
// has to be carried through to them.
std::string_view OneProportionZ::id() const {
    return "proportions-one-sample-z";
}

MethodMeta OneProportionZ::metadata() const {
    return MethodMeta{
        "proportions-one-sample-z",
        "M2",
        "One proportion against a reference value (z-test)",
        "Tests whether the response rate of a single group differs from a fixed reference value, "
        "by the normal approximation to the binomial. The standard error can be set at the null "
        "value (the score form) or at the anticipated rate (the Wald form), with or without a "
        "continuity correction.",
        {"single proportion", "one-sample proportion", "response rate", "binomial z-test",
         "score test", "Wald test", "historical control rate", "single-arm"},
        {"proportions", "binary", "one-sample"},
        Maturity::validated,
    };
}

// The span does not own its elements, so the list it views must outlive the callers.
std::span<const std::string_view> OneProportionZ::admitted_modifiers() const {
    return admitted::one_sample;
}

// Names the canonical effect, the number that power and half_width read; the anticipated rate has
// to be converted to it first.
std::string_view OneProportionZ::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> OneProportionZ::power(const PowerContext& ctx) const {
    const auto s = read_sample(ctx);
    if (!s) return std::unexpected(s.error());
    // Tested before the sum, so a bad reference is blamed on "p_reference" even when p₀ + δ is out
    // of range too, as with 1 and −1.
    if (auto checked = z_approx::check_proportion("p_reference", s->p_reference); !checked)
        return std::unexpected(checked.error());
    if (!inside_unit(s->p)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "difference",
            i18n::render("kernel.proportions-one-sample-z.refusal.difference",
                         "the reference {p0} plus the difference {delta} is {p}, which is not a "
                         "proportion",
                         sum_args(*s))));
    }
    if (auto checked = check_participants(*s); !checked) return std::unexpected(checked.error());
    const auto forms = read_forms(ctx);
    if (!forms) return std::unexpected(forms.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());

    // The correction in proportion units: 0.01 at 50 participants.
    const double shift = forms->corrected ? 1 / (2 * s->n) : 0.0;
    const double se_alt = std::sqrt(s->p * (1 - s->p) / s->n);
    // The Wald form uses one standard error under both hypotheses, so the callback ignores the
    // null it is given. No null proportion enters a square root, which is why a margin that takes
    // the null outside (0, 1) is not refused on this path.
    if (!forms->score) {
        return z_approx::two_se_frame_power([se_alt](double) { return se_alt; }, *one_sided,
                                            ctx.analysis, s->difference, se_alt, shift);
    }
    // Must come before the callback below is used: a null of −0.05 would put −0.05 × 1.05 under
    // the square root and yield NaN instead of a refusal.
    if (auto checked = check_null_proportions(s->p_reference, ctx.analysis); !checked)
        return std::unexpected(checked.error());
    const double p0 = s->p_reference;
    const double n = s->n;
    return z_approx::two_se_frame_power(
        [p0, n](double null_shift) {
            // The standard error is taken at the shifted null, not at p₀. With p₀ 0.5, a shift of
            // −0.1 and 50 participants it is √(0.4 × 0.6 / 50) ≈ 0.069.
            const double x = p0 + null_shift;
            return std::sqrt(x * (1 - x) / n);
        },
        *one_sided, ctx.analysis, s->difference, se_alt, shift);
}

// Works from the estimated rate alone, so the reference has no range check of its own: 1.5 with a
// difference of −0.7 is accepted as 0.8.
std::expected<double, ComputeError> OneProportionZ::half_width(const PowerContext& ctx) const {
    const auto s = read_sample(ctx);
    if (!s) return std::unexpected(s.error());
    if (!inside_unit(s->p)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "difference",
            i18n::render("kernel.proportions-one-sample-z.refusal.difference.estimate",
                         "the reference {p0} plus the difference {delta} is {p}, which is not a "
                         "proportion to estimate",
                         sum_args(*s))));
    }
    if (auto checked = check_participants(*s); !checked) return std::unexpected(checked.error());
    const auto forms = read_forms(ctx);
    if (!forms) return std::unexpected(forms.error());

    // Always the two-sided interval, whatever the frame and the tails.
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha / 2);
    const double p = s->p;
    const double n = s->n;
    const double q = 1 - p;
    // For p 0.7 and 25 participants at α 0.05 the uncorrected value is 1.96 × √(0.21 / 25) ≈
    // 0.1796. The correction adds 1/(2n) to the half-width, not to the whole width.
    if (!forms->score) return z * std::sqrt(p * q / n) + (forms->corrected ? 1 / (2 * n) : 0.0);
    // Half the distance between Wilson's two limits in closed form. For p 0.5 and n 50 at α 0.05
    // it is about 0.1336, against 0.1386 for the Wald form.
    if (!forms->corrected) return z * std::sqrt(4 * n * p * q + z * z) / (2 * (n + z * z));
    // The corrected limits need not lie symmetrically about p, so the half-width is half their
    // distance and not the gap from p to one of them.
    const Limits limits = wilson_corrected_limits(p, n, z);
    return (limits.upper - limits.lower) / 2;
}

}  // namespace sorvelt::proportions
