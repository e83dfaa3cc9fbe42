/*
 * Computes the power of a two-group study in a new region by comparing its treatment effect with
 * an earlier study's, and converts effects and margins between the forms a user may enter. Named
 * inputs are read into one struct, SDs are squared into variances, and the two studies' variances
 * add up to a single standard error that goes to the shared bridging functions. The same standard
 * error without the new study's terms gives the limit that power approaches as that study grows.
 * The class keeps no state, so each call depends on its arguments alone. Conversion must come
 * before power, because power reads the effect and the margin only as differences in the outcome's
 * units.
 */
#include "methods/pharma/bridging_means/bridging_means.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

using bridging_means::size_axis;

// The six values power needs, in the order inputs_of reads them. All are doubles, so swapping two
// members would still compile and would silently exchange their meanings.
struct Inputs {
    double theta, margin, sd_bt, sd_bc, sd_ot, sd_oc;
};

std::expected<Inputs, ComputeError> inputs_of(const IdMap<double>& nums) {
    // The position in this list decides which variable a value lands in at the structured binding
    // below. A change of order has to be made in the list, the binding and the struct together.
    constexpr std::array<std::string_view, 6> order = {
        "effect_difference",   "margin_difference",     "bridging_sd_treatment",
        "bridging_sd_control", "original_sd_treatment", "original_sd_control"};
    const auto read = inputs::required_in_order(nums, order);
    if (!read) return std::unexpected(read.error());
    const auto [theta, margin, sd_bt, sd_bc, sd_ot, sd_oc] = *read;
    return Inputs{theta, margin, sd_bt, sd_bc, sd_ot, sd_oc};
}

// The shared function works on variances, so the SDs are squared here. Its error, if any, goes
// back to power unchanged.
std::expected<double, ComputeError> original_variance(const IdMap<double>& nums, const Inputs& in) {
    return bridging_means::original_variance(nums, in.sd_ot * in.sd_ot, in.sd_oc * in.sd_oc);
}

}  // namespace

std::string_view BridgingMeans::id() const {
    return "pharma-bridging-means";
}

MethodMeta BridgingMeans::metadata() const {
    return MethodMeta{
        "pharma-bridging-means",
        "M18",
        "Bridging study against the original region — continuous outcome",
        "Sizes a two-group bridging study in a new region to show that its treatment effect is "
        "not worse than, or equivalent to, the effect the original region's study found, by Zov, "
        "Hsueh and Chen's normal test of the difference between the two effects, which keeps the "
        "original study's own uncertainty.",
        {"bridging study", "bridging evidence", "ethnic factors", "ICH E5", "new region",
         "regional consistency", "multi-regional", "MRCT", "extrapolation between regions"},
        {"pharma", "means", "bridging", "continuous", "non-inferiority", "equivalence"},
        Maturity::validated,
    };
}

std::span<const std::string_view> BridgingMeans::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The id matches the input inputs_of reads as theta and the value the effect group converts to, so
// all three change together.
std::string_view BridgingMeans::effect_param() const {
    return "effect_difference";
}

std::expected<double, ComputeError> BridgingMeans::power(const PowerContext& ctx) const {
    const auto in = inputs_of(ctx.nums);
    if (!in) return std::unexpected(in.error());
    const auto v_o = original_variance(ctx.nums, *in);
    if (!v_o) return std::unexpected(v_o.error());
    const auto groups = bridging_means::bridging_groups(ctx.nums, ctx.sizes);
    if (!groups) return std::unexpected(groups.error());
    const auto [n_bt, n_bc] = *groups;
    // The two studies are independent, so their variances add before the root is taken. With SDs
    // 11.86 and 10.39 and 629 subjects in each group, the new study contributes (140.66 + 107.95)
    // / 629, about 0.395. That part shrinks as the groups grow while *v_o stays fixed, which is
    // why power can level off below its target.
    const double se = std::sqrt(*v_o + in->sd_bt * in->sd_bt / n_bt + in->sd_bc * in->sd_bc / n_bc);
    return bridging_means::zov_power(ctx.choices, ctx.analysis, in->theta, se, in->margin);
}

std::optional<SizeNote> BridgingMeans::power_ceiling(const PowerContext& ctx,
                                                     std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    // Unlike power, a missing input here gives no note instead of an error. The new region's SDs
    // are not read, because their terms vanish as the groups grow without limit.
    const auto theta = reads::find_num(ctx.nums, "effect_difference");
    const auto margin = reads::find_num(ctx.nums, "margin_difference");
    const auto sd_ot = reads::find_num(ctx.nums, "original_sd_treatment");
    const auto sd_oc = reads::find_num(ctx.nums, "original_sd_control");
    if (!theta || !margin || !sd_ot || !sd_oc) return std::nullopt;
    const auto v_o = bridging_means::original_variance(ctx.nums, *sd_ot * *sd_ot, *sd_oc * *sd_oc);
    if (!v_o) return std::nullopt;
    return bridging_means::zov_ceiling(ctx.choices, ctx.analysis, *theta, std::sqrt(*v_o), *margin);
}

std::expected<std::optional<double>, ComputeError> BridgingMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Read once for both groups, since a fraction of either kind is taken of this value. It may be
    // empty: the plain difference of the effect group does not use it.
    const std::optional<double> d_o = values.num("original_difference");
    if (group == "margin") return bridging_means::margin_to_canonical(variant, values, d_o);
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("effect_difference");
    if (variant == "fraction") {
        const std::optional<double> fraction = values.num("effect_fraction");
        // This returns a successful result holding no value, so an incomplete entry stays distinct
        // from the unknown-group and unknown-variant errors.
        if (!fraction || !d_o) return std::nullopt;
        // The absolute value lets the fraction alone decide the sign of the result: −0.1 gives
        // −1.133 for an original difference of 11.33 and of −11.33 alike.
        return std::abs(*d_o) * *fraction;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> BridgingMeans::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    const std::optional<double> d_o = values.num("original_difference");
    if (group == "margin") return bridging_means::margin_from_canonical(variant, values, d_o);
    if (group != "effect") return std::nullopt;
    const std::optional<double> theta = values.num("effect_difference");
    if (!theta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"effect_difference", *theta}};
    // The inverse of the fraction branch in to_canonical. A zero original difference is excluded
    // because it would divide by zero, and because every fraction then converts to 0 and cannot be
    // recovered.
    if (variant == "fraction" && d_o && *d_o != 0)
        return std::vector<IdValue>{{"effect_fraction", *theta / std::abs(*d_o)}};
    return std::nullopt;
}

std::vector<DerivedExtra> BridgingMeans::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    // An SD that has not been entered stays empty rather than becoming 0, so the shared function
    // can tell a missing variance from a real one.
    const auto squared = [](std::optional<double> sd) {
        return sd ? std::optional(*sd * *sd) : std::nullopt;
    };
    return bridging_means::original_and_size_rows(values, sizes,
                                                  squared(values.num("original_sd_treatment")),
                                                  squared(values.num("original_sd_control")));
}

std::vector<Reference> BridgingMeans::references() const {
    return {
        {"zov2002",
         "Zov JP, Hsueh H, Chen JJ. Sample size requirements for evaluation of bridging "
         "evidence. Biometrical Journal. 2002;44(8):969-981."},
        {"pass259",
         "NCSS, LLC. PASS 2026 Documentation, chapter 259: Bridging Study using a Non-Inferiority "
         "Test of Two Groups (Continuous Outcome). Kaysville, Utah; 2026."},
        {"pass258",
         "NCSS, LLC. PASS 2026 Documentation, chapter 258: Bridging Study using the Equivalence "
         "Test of Two Groups (Continuous Outcome). Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::pharma
