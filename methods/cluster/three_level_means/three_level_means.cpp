/*
 * Computes the power of a two-group comparison of means in a three-level design and converts its
 * effect between two spellings. The shared three-level reader first turns the context into a
 * variance factor and a control-group count; power then adds the difference and the standard
 * deviation and hands the effect with its standard error to the normal frame. The ceiling follows
 * the same path with a limiting variance supplied by the shared code. Both conversions pivot on
 * "difference", the one effect that power reads. The class keeps no data members, so the calls may
 * come in any order.
 */
#include "methods/cluster/three_level_means/three_level_means.hpp"

#include <array>
#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace {

// The message keys in this method's files spell this id out literally, so changing it here leaves
// them under the old name.
constexpr std::string_view kernel_id = "cluster-three-level-means";
// Static storage matters here: admitted_modifiers returns a span over this array, which has to
// outlive the call.
constexpr std::array<std::string_view, 4> admitted = {"frame", "allocation", "dropout",
                                                      "nonadherence"};

}  // namespace

std::string_view ClusterThreeLevelMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterThreeLevelMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a three-level hierarchical design",
        "Sizes a trial whose participants sit in units within units — students in classrooms in "
        "schools, measurements in patients in clinics — with the treatment assigned to whole "
        "top-level units, to the middle units within each top-level unit, or to individuals "
        "within each middle unit, by Zur, Ruv & Vodir's mixed-model variance factors on two "
        "intraclass correlations. Solves for the top-level units or the participants per middle "
        "unit.",
        {"three-level design", "3-level hierarchical", "multilevel",
         "students in classrooms in schools", "Zur Ruv Vodir", "nested design"},
        {"clustered", "means", "continuous", "multilevel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterThreeLevelMeans::admitted_modifiers() const {
    return admitted;
}

std::string_view ClusterThreeLevelMeans::effect_param() const {
    return "difference";
}

// Inputs are checked in a fixed order and the first failure is returned: the design, then the
// difference, then the standard deviation.
std::expected<double, ComputeError> ClusterThreeLevelMeans::power(const PowerContext& ctx) const {
    const auto design = three_level::read_design(ctx);
    if (!design) return std::unexpected(design.error());
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(*sd > 0)) {
        return std::unexpected(
            inputs::refused("sd", i18n::render("kernel.cluster-three-level-means.refusal.sd",
                                               "the standard deviation must be positive")));
    }
    // The ratio is treatment over control, so 1/n₁ + 1/n₂ becomes (1/r + 1)/n₂ with n₂ the control
    // count. With factor 1.15, r = 1 and 240 control units, v = 1.15 · 2 / 240 ≈ 0.00958; for σ =
    // 1 the standard error is about 0.0979, and a difference of 0.3 then has power 0.8653 at
    // two-sided 0.05.
    const double v = design->factor * (1 / design->allocation_ratio + 1) / design->control_units;
    return engine::normal_frame_power(ctx.analysis, *delta, std::sqrt(v) * *sd);
}

std::optional<SizeNote> ClusterThreeLevelMeans::power_ceiling(const PowerContext& ctx,
                                                              std::string_view axis) const {
    const auto design = three_level::read_design(ctx);
    if (!design) return std::nullopt;
    const auto delta = ctx.nums.find("difference");
    const auto sd = ctx.nums.find("sd");
    // A ceiling is only an extra note, so a missing input yields no note here, while power reports
    // it as an error.
    if (delta == ctx.nums.end() || sd == ctx.nums.end()) return std::nullopt;
    // The callback must turn v into power exactly as power does, or the ceiling would not be the
    // limit of the powers.
    return three_level::ceiling(ctx, axis, *design, [&](double v) {
        return engine::normal_frame_power(ctx.analysis, delta->second, std::sqrt(v) * sd->second);
    });
}

std::expected<std::optional<double>, ComputeError> ClusterThreeLevelMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") {
        const auto standardised = values.num("standardised_effect");
        const auto sd = values.num("sd");
        // An incomplete entry is an empty value, not an error; errors are kept for unknown names.
        // A standardised effect of 0.5 with σ = 2.6 gives a difference of 1.3.
        if (!standardised || !sd) return std::nullopt;
        return *standardised * *sd;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> ClusterThreeLevelMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto delta = values.num("difference");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    const auto sd = values.num("sd");
    // The check on σ guards the division. Unlike to_canonical, an unknown group or variant ends in
    // an empty result here.
    if (variant == "standardised" && sd && *sd > 0) {
        return std::vector<IdValue>{{"standardised_effect", *delta / *sd}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterThreeLevelMeans::derived_extras(const Values& values,
                                                                 const IdMap<double>& sizes) const {
    return three_level::shared_rows(values, sizes);
}

std::vector<Reference> ClusterThreeLevelMeans::references() const {
    return {
        {"zur2015",
         "Zur C, Ruv M, Vodir S. Sample Size Calculations for Clustered and Longitudinal Outcomes "
         "in Clinical Research. Boca Raton: Chapman & Hall/CRC; 2015. Chapter 6."},
        {"pass382",
         "NCSS, LLC. PASS 2026 Documentation, chapters 380, 381 and 382: Mixed Models Tests for "
         "Two Means in a 3-Level Hierarchical Design (Level-1, Level-2 and Level-3 "
         "Randomization). Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::cluster
