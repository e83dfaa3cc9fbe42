/*
 * Computes the power of a two-proportion z-test for participants nested in two levels of units,
 * and gives the method its identity, conversions and references. power and power_ceiling both
 * start from three_level::read_design and lead to power_at, so a change to the standard errors
 * reaches the two together. Both look up p_control and difference by name, which is why
 * to_canonical reduces an entered treatment proportion to a difference. The class holds no fields:
 * what a call needs arrives in its arguments.
 */
#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster {

namespace three_level_proportions {

// Both standard errors grow with the square root of b, so four times the units halves them. For p1
// 0.6, p2 0.5, r 1 and b 0.01, pooled is 0.55, se0 is √0.00495 ≈ 0.0704 and se1 is √0.0049 = 0.07.
// r must be positive and the proportions within [0, 1] for the roots to stay real.
double power_at(double p1, double p2, double r, double b, const Analysis& analysis) {
    const double pooled = (r * p1 + p2) / (r + 1);
    const double se0 = std::sqrt((1 - pooled) * ((1 / r + 1) * pooled) * b);
    const double se1 = std::sqrt(((1 - p1) * p1 / r + (1 - p2) * p2) * b);
    // se0 goes in as a function that ignores its argument, so the null standard error stays the
    // same whatever value it is called with.
    return z_approx::two_se_frame_power([se0](double) { return se0; }, false, analysis, p1 - p2,
                                        se1, 0.0);
}

}  // namespace three_level_proportions

namespace {

constexpr std::string_view kernel_id = "cluster-three-level-proportions";
// Static storage matters: admitted_modifiers returns a span over this array, which has to outlive
// the call.
constexpr std::array<std::string_view, 3> admitted = {"frame", "allocation", "dropout"};

}  // namespace

std::string_view ClusterThreeLevelProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterThreeLevelProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a three-level hierarchical design",
        "Sizes a trial with a binary outcome whose participants sit in units within units, with "
        "the treatment assigned to whole top-level units, to the middle units within each, or to "
        "individuals within each middle unit, by Zur, Ruv & Vodir's variance factors on the "
        "two-proportion z-test. Solves for the top-level units or the participants per middle "
        "unit.",
        {"three-level proportions", "3-level hierarchical binary", "multilevel binary outcome",
         "Zur Ruv Vodir"},
        {"clustered", "proportions", "binary", "multilevel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterThreeLevelProportions::admitted_modifiers() const {
    return admitted;
}

std::string_view ClusterThreeLevelProportions::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ClusterThreeLevelProportions::power(
    const PowerContext& ctx) const {
    const auto design = three_level::read_design(ctx);
    if (!design) return std::unexpected(design.error());
    const auto p2 = ctx.nums.find("p_control");
    const auto d = ctx.nums.find("difference");
    if (p2 == ctx.nums.end() || d == ctx.nums.end()) {
        return std::unexpected(ComputeError::missing_parameter("difference"));
    }
    const double p1 = d->second + p2->second;
    // The schema bounds p_control and difference separately, so only their sum shows whether P₁ is
    // a proportion: 0.4 + 0.7 = 1.1 is refused, 0.4 + 0.1 = 0.5 goes on. The negated form also
    // refuses NaN, which fails both comparisons.
    if (!(p1 > 0 && p1 < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.cluster-three-level-proportions.refusal.difference",
                         "the treatment proportion P₂ + difference = {p1} lies outside (0, 1)",
                         {{"p1", i18n::Arg::real(p1)}})));
    }
    return three_level_proportions::power_at(p1, p2->second, design->allocation_ratio,
                                             design->factor / design->control_units, ctx.analysis);
}

// Incomplete input gives no note here; power is the one that returns the error.
std::optional<SizeNote> ClusterThreeLevelProportions::power_ceiling(const PowerContext& ctx,
                                                                    std::string_view axis) const {
    const auto design = three_level::read_design(ctx);
    if (!design) return std::nullopt;
    const auto p2 = ctx.nums.find("p_control");
    const auto d = ctx.nums.find("difference");
    if (p2 == ctx.nums.end() || d == ctx.nums.end()) return std::nullopt;
    const double p1 = p2->second + d->second;
    const double r = design->allocation_ratio;
    // The callback's v is (1/r + 1) times the b that power_at expects, so the division recovers b:
    // at r 1, b is v/2.
    return three_level::ceiling(ctx, axis, *design, [&](double v) {
        return three_level_proportions::power_at(p1, p2->second, r, v / (1 / r + 1), ctx.analysis);
    });
}

std::expected<std::optional<double>, ComputeError> ClusterThreeLevelProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "proportion") {
        const auto treatment = values.num("p_treatment");
        const auto control = values.num("p_control");
        // A missing number is a successful result without a value, while an unknown group or
        // variant is an error. With both present, 0.6 against 0.5 gives 0.1.
        if (!treatment || !control) return std::nullopt;
        return *treatment - *control;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> ClusterThreeLevelProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto control = values.num("p_control");
    const auto d = values.num("difference");
    if (group != "effect" || !control || !d) return std::nullopt;
    const double p1 = *d + *control;
    // Going through p1 gives the same rounding as entering the proportion and converting it back
    // with to_canonical.
    if (variant == "difference") return std::vector<IdValue>{{"difference", p1 - *control}};
    if (variant == "proportion") return std::vector<IdValue>{{"p_treatment", p1}};
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterThreeLevelProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    return three_level::shared_rows(values, sizes);
}

std::vector<Reference> ClusterThreeLevelProportions::references() const {
    return {
        {"zur2015",
         "Zur C, Ruv M, Vodir S. Sample Size Calculations for Clustered and Longitudinal Outcomes "
         "in Clinical Research. Boca Raton: Chapman & Hall/CRC; 2015. Chapter 6, §6.7."},
        {"pass379",
         "NCSS, LLC. PASS 2026 Documentation, chapters 377, 378 and 379: Mixed Models Tests for "
         "Two Proportions in a 3-Level Hierarchical Design (Level-1, Level-2 and Level-3 "
         "Randomization). Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::cluster
