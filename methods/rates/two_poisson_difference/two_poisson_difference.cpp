/*
 * Computes power and confidence-interval half-width for comparing two Poisson rates by a normal
 * approximation, and converts the effect between its two entry forms. Both computations start from
 * read(), which turns the raw inputs into a checked Design or returns the first refusal, so the
 * arithmetic after it has positive rates and at least one control subject. to_canonical() and
 * from_canonical() move between a treatment rate and the rate difference that read() requires.
 * derived_extras() works from the values directly, without read(), and so guards its own inputs.
 * The methods are const and share no mutable state.
 */
#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/rates/rate_checks.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {

namespace two_poisson_difference {

// The variance of an observed Poisson rate is the rate over its total exposure, and the variances
// of two independent groups add. With rates 10 and 15, exposure 1 and groups of 8 and 6, that is
// √(1.25 + 2.5) ≈ 1.9365. There is no guard against a zero denominator here; the Design must come
// from read().
double Design::large_sample_se() const {
    return std::sqrt(rate_control / (n_control * exposure) +
                     rate_treatment / (n_treatment * exposure));
}

std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto rate = inputs::required(nums, "rate_control");
    if (!rate) return std::unexpected(rate.error());
    if (auto bad = check_rate("rate_control", *rate); !bad) return std::unexpected(bad.error());
    const auto difference = inputs::required(nums, "rate_difference");
    if (!difference) return std::unexpected(difference.error());
    const double treatment = *rate + *difference;
    // Written as a negation so that NaN is refused along with zero, negative and infinite rates. A
    // control rate of 0.2 with a difference of −0.25 gives −0.05 and stops here, before any square
    // root is taken.
    if (!(std::isfinite(treatment) && treatment > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "rate_difference",
            i18n::render("kernel.rates-two-poisson-difference.refusal.difference",
                         "the treatment rate {lambda2} must be positive",
                         {{"lambda2", i18n::Arg::real(treatment)}})));
    }
    // An absent exposure means 1, so the rates are read as events per subject over the whole
    // study. derived_extras() uses the same default and the two must stay equal, or the reported
    // exposure would not match the computed power.
    const double exposure = reads::num_or(nums, "exposure_per_participant", 1.0);
    if (auto bad =
            check_positive("exposure_per_participant",
                           i18n::render("kernel.rates-two-poisson-difference.clause.exposure",
                                        "the exposure per subject"),
                           exposure);
        !bad)
        return std::unexpected(bad.error());
    const auto r = allocation(nums);
    if (!r) return std::unexpected(r.error());
    const auto n1 = inputs::required(sizes, two_groups::group_axis);
    if (!n1) return std::unexpected(n1.error());
    // NaN fails this comparison too and is refused. Fractional sizes of 1 or more pass.
    if (!(*n1 >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(two_groups::group_axis),
            i18n::render("kernel.rates-two-poisson-difference.refusal.subjects_per_group",
                         "at least one subject per group is required")));
    }
    // The treatment size is left unrounded: ratio 0.75 with 9 controls gives 6.75 here, while
    // derived_extras() reports 7 whole subjects.
    return Design{*rate, treatment, exposure, *n1, *r * *n1};
}

}  // namespace two_poisson_difference

namespace {

using i18n::Arg;
using reads::num_or;
using two_poisson_difference::Design;

// The message keys in this namespace spell the same id out by hand, so a change here does not
// carry over to them.
constexpr std::string_view kernel_id = "rates-two-poisson-difference";

}  // namespace

std::string_view TwoPoissonDifference::id() const {
    return kernel_id;
}

MethodMeta TwoPoissonDifference::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M4",
        "Two Poisson rates, difference (large-sample z-test)",
        "Sizes a two-group trial whose outcome is an event count per subject or per unit of "
        "follow-up, compared as a difference of Poisson rates by Mathews's large-sample z-test "
        "or its square-root-transformed form. Machin's person-time formula is the same test "
        "sized as a total exposure.",
        {"Poisson rates", "rate difference", "person-time", "person-years",
         "incidence rate difference", "count outcome", "event rate", "Mathews"},
        {"counts", "rates", "two-group", "parallel"},
        Maturity::validated,
    };
}

// schema() hands this same span to targets(), so the targets it builds and the modifiers reported
// here come from one list.
std::span<const std::string_view> TwoPoissonDifference::admitted_modifiers() const {
    return admitted::all_but_nonadherence;
}

// Must name the parameter that read() takes the effect from and that the schema marks as
// canonical.
std::string_view TwoPoissonDifference::effect_param() const {
    return "rate_difference";
}

std::expected<double, ComputeError> TwoPoissonDifference::power(const PowerContext& ctx) const {
    const auto design = two_poisson_difference::read(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The sign is kept: rates 0.23 and 0.1725 give −0.0575, so a treatment that lowers the rate
    // has a negative effect.
    double effect = design->rate_treatment - design->rate_control;
    double se = design->large_sample_se();
    if (ctx.choice("test_statistic", "large_sample") == "square_root") {
        // Checked before the transform, because a margin in rate units cannot be set against a
        // difference of roots.
        if (ctx.analysis.frame.has_margin()) {
            return std::unexpected(ComputeError::invalid_parameter(
                "test_statistic",
                i18n::render("kernel.rates-two-poisson-difference.refusal.statistic",
                             "a margin is stated on the rate scale and the square-root form "
                             "tests the root scale; margin frames use the large-sample "
                             "statistic")));
        }
        // Effect and standard error change scale together, since their ratio is what matters. The
        // root of a rate has variance of about 1/(4nt) whatever the rate, which is why neither
        // rate appears in the standard error. Rates 10 and 15 with groups of 8 and 6 give 0.7107
        // over 0.2700, a ratio of about 2.632 against 2.582 for the untransformed form.
        effect = std::sqrt(design->rate_treatment) - std::sqrt(design->rate_control);
        se = 0.5 * std::sqrt(1 / (design->n_control * design->exposure) +
                             1 / (design->n_treatment * design->exposure));
    }
    // The lambda ignores its argument, so the standard error is the same wherever it is evaluated.
    // It copies se, so it has to be built after the square-root branch has replaced it.
    return z_approx::two_se_frame_power([se](double) { return se; }, *one_sided, ctx.analysis,
                                        effect, se, 0.0);
}

std::expected<double, ComputeError> TwoPoissonDifference::half_width(
    const PowerContext& ctx) const {
    const auto design = two_poisson_difference::read(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    // Alpha is halved whatever the tails choice, because the interval is two-sided: alpha 0.05
    // gives a multiplier of about 1.96.
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) * design->large_sample_se();
}

// Two kinds of failure are kept apart: an unknown group or variant is an error, while a known
// variant whose inputs are not yet given yields an empty optional. The difference is not
// range-checked here; read() does that.
std::expected<std::optional<double>, ComputeError> TwoPoissonDifference::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "rate_difference") return values.num("rate_difference");
    if (variant == "rate_treatment") {
        const auto treatment = values.num("rate_treatment");
        const auto control = values.num("rate_control");
        if (!treatment || !control) return std::nullopt;
        return *treatment - *control;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The inverse of to_canonical(), but an unknown name and a missing value both come back as an
// empty optional. The treatment rate also needs the control rate: 0.23 + (−0.0575) = 0.1725.
std::optional<std::vector<IdValue>> TwoPoissonDifference::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto d = values.num("rate_difference");
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "rate_difference") return std::vector<IdValue>{{"rate_difference", *d}};
    const auto control = values.num("rate_control");
    if (variant == "rate_treatment" && control)
        return std::vector<IdValue>{{"rate_treatment", *control + *d}};
    return std::nullopt;
}

std::vector<DerivedExtra> TwoPoissonDifference::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto rate = values.num("rate_control");
    const auto d = values.num("rate_difference");
    if (!rate || !d) return {};
    const double l1 = *rate;
    const double l2 = l1 + *d;
    std::vector<DerivedExtra> rows;
    // Drops infinite or NaN results, so an overflow removes one row and leaves the others.
    const auto keep = [&rows](DerivedExtra row) {
        if (std::isfinite(row.value)) rows.push_back(std::move(row));
    };
    // The ratio needs both rates positive. When they are not, only this row is skipped and the
    // size rows below still follow.
    if (l1 > 0 && l2 > 0) {
        keep({"rate_ratio",
              i18n::render("kernel.rates-two-poisson-difference.derived.rate_ratio",
                           "The rate ratio the difference implies, λ₂/λ₁"),
              l2 / l1});
    }
    const auto size = sizes.find(two_groups::group_axis);
    if (size == sizes.end()) return rows;
    // Rounds up to whole subjects, with a slack of 1e-9 so that floating-point noise does not add
    // one: 426.39 becomes 427, but 427.0000000001 stays 427.
    const double n1 = std::ceil(size->second - 1e-9);
    const double t = num_or(values.nums, "exposure_per_participant", 1.0);
    // Starts from the rounded control size, so the ratio applies to subjects actually enrolled:
    // 0.75 × 8 gives 6, and 0.75 × 9 = 6.75 gives 7.
    const double n2 = std::ceil(reads::allocation_ratio(values.nums) * n1 - 1e-9);
    keep({"participants_group_2",
          i18n::render("kernel.rates-two-poisson-difference.derived.participants_group_2",
                       "Subjects in group 2 (treatment) at this allocation"),
          n2});
    // Uses whole subjects, so it can exceed a total worked from unrounded sizes: 427 per group at
    // exposure 3 gives 2562.
    keep({"total_exposure",
          i18n::render("kernel.rates-two-poisson-difference.derived.total_exposure",
                       "Total exposure of both groups, (n₁ + n₂) × exposure per subject "
                       "(Machin's PU)"),
          (n1 + n2) * t});
    // Each group's rate times its own exposure: rates 10 and 15 with 8 and 6 subjects at exposure
    // 1 give 80 + 90 = 170.
    keep({"expected_events",
          i18n::render("kernel.rates-two-poisson-difference.derived.expected_events",
                       "Expected events in both groups at the anticipated rates"),
          l2 * n2 * t + l1 * n1 * t});
    return rows;
}

std::vector<Reference> TwoPoissonDifference::references() const {
    return {
        {"pass436",
         "NCSS. PASS 2026 documentation, chapter 436: Tests for the Difference Between Two "
         "Poisson Rates."},
        {"mathews2010",
         "Mathews P. Sample Size Calculations: Practical Methods for Engineers and Scientists. "
         "Fairport Harbor: Mathews Malnar and Bailey; 2010."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §6.2, Equation 6.2."},
    };
}

}  // namespace sorvelt::rates
