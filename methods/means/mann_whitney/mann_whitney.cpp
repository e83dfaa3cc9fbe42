/*
 * Computes the power of a two-arm rank test from a difference, a standard deviation, a control-arm
 * size and an allocation ratio, under an assumed population shape. Power checks its inputs, then
 * follows one of two routes: a t-test at sizes divided by the shape's efficiency factor, or a
 * normal approximation on the exceedance probability. Effects entered in another form are
 * converted through the shared rank helpers, so power sees only the difference. The derived rows
 * reuse the same factor and distance as power, which keeps the displayed figures in step with it.
 * No state is kept between calls.
 */
#include "methods/means/mann_whitney/mann_whitney.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/rank_effect.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;

using mann_whitney::size_axis;
// Both conversions receive this one descriptor, so a probability is read and shown back on the
// same terms.
constexpr rank::Exceedance exceedance{"p_exceed", 1.0};

using reads::allocation_ratio;

// √(12·N·c·(1 − c))·|P − ½| for the control-arm size n and the treatment arm
// m, in the order Noether's formula is written.
double noether_distance(double p, double n, double m) {
    // For P = 0.58 and 274 in each arm, N = 548 and c = ½, so the distance is 0.08 · √1644 ≈
    // 3.244; less 1.960 that leaves 1.284, a power of about 0.900. The absolute value makes P =
    // 0.42 give the same distance.
    const double total = n + m;
    const double c = m / total;
    return std::fabs(p - 0.5) * std::sqrt((1 - c) * (total * 12 * c));
}

}  // namespace

// The same id is repeated in the metadata and as the middle part of the text keys in this file, so
// they have to change together.
std::string_view MannWhitney::id() const {
    return "means-mann-whitney";
}

MethodMeta MannWhitney::metadata() const {
    return MethodMeta{
        "means-mann-whitney",
        "M1",
        "Mann–Whitney U / Wilcoxon rank-sum test",
        "Sizes a two-arm parallel trial analysed by the Mann–Whitney U (Wilcoxon rank-sum) test, "
        "by the efficiency adjustment of the two-sample t-test (what PASS computes) or by "
        "Noether's formula on the probability that a treated observation exceeds a control one. "
        "The effect can be entered as a difference, a standardised difference, or that "
        "probability, under an assumed shape of the population; unequal allocation is admitted.",
        {"Mann-Whitney", "Wilcoxon rank-sum", "WMW", "rank-sum test",
         "nonparametric two-sample test", "probability of superiority", "Noether",
         "asymptotic relative efficiency", "skewed outcome"},
        {"means", "parallel", "nonparametric", "rank"},
        Maturity::validated,
    };
}

// The span only views the shared list, which must therefore outlive every caller's use of it.
std::span<const std::string_view> MannWhitney::admitted_modifiers() const {
    return admitted::parallel_rank;
}

// This names the canonical parameter, the one power requires, even when the user enters a
// probability.
std::string_view MannWhitney::effect_param() const {
    return "difference";
}

// The first failing input is the one reported, in the order difference, standard deviation, size,
// then shape and route. The frame is looked at last because only one route restricts it.
std::expected<double, ComputeError> MannWhitney::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const double r = allocation_ratio(ctx.nums);
    const auto n1 = inputs::required(ctx.sizes, size_axis);
    if (!n1) return std::unexpected(n1.error());
    const auto shape_route = rank::shape_and_route(ctx);
    if (!shape_route) return std::unexpected(shape_route.error());
    const auto [shape, route] = *shape_route;
    // The treatment arm stays fractional here: 43 controls at a ratio of 2/3 give 28.67, not 29.
    // Rounding would make the power jump as the size varies.
    const double n2 = r * *n1;

    if (route == rank::Route::efficiency) {
        // Fractional adjusted sizes: truncating n/W would overstate the size.
        const double w = rank::efficiency_factor(shape);
        // Under the normal W is π/3, so 67 per arm act like 63.98 in the t-test, with 125.96
        // degrees of freedom.
        const double a1 = *n1 / w;
        const double a2 = n2 / w;
        const double df = a1 + a2 - 2;
        // Written as a negation so that a NaN is refused too. One participant per arm under the
        // normal gives 0.955 + 0.955 − 2, below zero, and is refused.
        if (!(df >= 1)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(size_axis),
                i18n::render("kernel.means-mann-whitney.refusal.participants_per_arm",
                             "the efficiency-adjusted sizes {n1} and {n2} leave no degrees of "
                             "freedom for the t-test the route evaluates",
                             {{"n1", Arg::num(a1)}, {"n2", Arg::num(a2)}})));
        }
        // The efficiency loss enters only through the sizes; the standard deviation is used as
        // given. For SD 0.1 and 63.98 per arm the error is 0.01768, so a difference of 0.05 lies
        // 2.83 errors from zero.
        const double se = *sd * std::sqrt(1 / a2 + 1 / a1);
        return engine::t_frame_power(ctx.analysis, *difference, se, df);
    }

    // Reached only on Noether's route, since the efficiency route has already returned and takes
    // margin frames.
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.means-mann-whitney.refusal.frame",
                                  "Noether's formula sizes a test of no difference; it has no "
                                  "margin form. Use the efficiency route for a superiority or "
                                  "non-inferiority margin")));
    }
    // Only the ratio of difference to SD matters. Under the normal a ratio of 0.85 gives
    // Φ(0.85/√2) ≈ 0.726.
    const double p = dist::RankFamily::exceed_probability(shape, *difference / *sd);
    return rank::two_sided_normal_power(noether_distance(p, *n1, n2), ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> MannWhitney::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return rank::to_canonical(group, variant, values, exceedance);
}

std::optional<std::vector<IdValue>> MannWhitney::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    return rank::from_canonical(group, variant, values, exceedance);
}

// The rows build up as far as the values allow: none without a shape, only W without a size, and
// no Noether distance without a difference and a positive SD. The route is not consulted, so the
// figures of both appear whichever one was chosen.
std::vector<DerivedExtra> MannWhitney::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto shape = rank::family(values.selection);
    if (!shape) return {};
    const double r = values.num("allocation_ratio").value_or(1.0);
    const double w = rank::efficiency_factor(*shape);
    std::vector<DerivedExtra> rows;
    rows.push_back({"wilcoxon_efficiency_factor",
                    i18n::render("kernel.means-mann-whitney.derived.wilcoxon_efficiency_factor",
                                 "Efficiency factor W of the assumed population (rank-test size "
                                 "over t-test size)"),
                    w});
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    // The small allowance keeps a size such as 67.0000000001 at 67; a bare ceiling would add a
    // participant for rounding noise.
    const double n = std::ceil(size->second - 1e-9);
    const double m = r * n;
    // The rounded arm is for counting people, while m itself stays fractional for the distance
    // below.
    const double treatment = std::ceil(m - 1e-9);
    rows.push_back({"participants_treatment_arm",
                    i18n::render("kernel.means-mann-whitney.derived.participants_treatment_arm",
                                 "Participants in the treatment arm"),
                    treatment});
    // The total adds whole arms: 29 controls at a ratio of 1.5 need 43.5, hence 44, and 73 in all
    // rather than 72.5.
    rows.push_back({"participants_total",
                    i18n::render("kernel.means-mann-whitney.derived.participants_total",
                                 "Total participants analysed (both arms)"),
                    counts::total(treatment + n)});
    rows.push_back(
        {"t_equivalent_sample_size_control",
         i18n::render("kernel.means-mann-whitney.derived.t_equivalent_sample_size_control",
                      "Adjusted control-arm size n/W the efficiency route evaluates the t-test at"),
         n / w});
    const auto difference = values.num("difference");
    const auto sd = values.num("sd");
    // The test on the SD comes first because the next line divides by it.
    if (difference && sd && *sd > 0) {
        const double p = dist::RankFamily::exceed_probability(*shape, *difference / *sd);
        rows.push_back(
            {"noether_noncentrality",
             i18n::render("kernel.means-mann-whitney.derived.noether_noncentrality",
                          "Noether's standardised distance, sqrt(12 N c (1 − c)) |P − 1/2|"),
             noether_distance(p, n, m)});
    }
    return rows;
}

std::vector<Reference> MannWhitney::references() const {
    return {
        {"noether1987",
         "Noether GE. Sample size determination for some common nonparametric tests. J Am Stat "
         "Assoc. 1987;82(398):645-647."},
        {"alsunduqchi1990",
         "Al-Sunduqchi MS. Determining the appropriate sample size for inferences based on the "
         "Wilcoxon statistics [PhD dissertation]. Laramie (WY): University of Wyoming; 1990."},
        {"zhao2008",
         "Zhao YD, Rahardja D, Qu Y. Sample size calculation for the Wilcoxon-Mann-Whitney test "
         "adjusting for ties. Stat Med. 2008;27(3):462-468."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §5.5, pp. 70-75."},
    };
}

}  // namespace sorvelt::means
