/*
 * Computes the power of a two-group bridging study on response proportions and translates between
 * the ways its effect and margin can be entered. The proportions become Bernoulli variances here,
 * and the `bridging_means` helpers do the work that does not depend on the outcome type: group
 * sizes, the original study's variance, the margin and the test itself. `power` reads canonical
 * values, θ and an absolute margin, which `to_canonical` derives from the user's entries and
 * `from_canonical` turns back. `power_ceiling` repeats the calculation of `power` without the new
 * study's variance. The methods keep no state between calls; they work from their arguments.
 */
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"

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

double bernoulli(double p) {
    // For example 0.732 gives 0.196176. The value is the same for p and 1 − p, so swapping
    // responders for non-responders changes no variance.
    return p * (1 - p);
}

// D_O = P_OT − P_OC, when both are known.
std::optional<double> original_difference(const Values& values) {
    // The sign is kept, so a treatment that did worse gives a negative difference. With 0.732 and
    // 0.508 the result is 0.224. Either proportion may still be unset while values are being
    // converted, hence the empty result in place of an error.
    const auto p_ot = values.num("original_proportion_treatment");
    const auto p_oc = values.num("original_proportion_control");
    if (!p_ot || !p_oc) return std::nullopt;
    return *p_ot - *p_oc;
}

}  // namespace

std::string_view BridgingProportions::id() const {
    return "pharma-bridging-proportions";
}

MethodMeta BridgingProportions::metadata() const {
    return MethodMeta{
        "pharma-bridging-proportions",
        "M18",
        "Bridging study against the original region — binary outcome",
        "Sizes a two-group bridging study in a new region to show that its treatment effect on a "
        "response rate is not worse than, or equivalent to, the difference in proportions the "
        "original region's study found, by Zov, Hsueh and Chen's normal test of the difference "
        "between the two effects with Bernoulli variances.",
        {"bridging study", "bridging evidence", "ethnic factors", "ICH E5", "new region",
         "regional consistency", "multi-regional", "MRCT", "response rate"},
        {"pharma", "proportions", "bridging", "binary", "non-inferiority", "equivalence"},
        Maturity::beta,
    };
}

std::span<const std::string_view> BridgingProportions::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view BridgingProportions::effect_param() const {
    return "effect_difference";
}

std::expected<double, ComputeError> BridgingProportions::power(const PowerContext& ctx) const {
    // The structured binding below unpacks these by position and all five are doubles, so a change
    // of order here without the same change there would compile and swap values silently.
    constexpr std::array<std::string_view, 5> order = {
        "effect_difference", "margin_difference", "original_proportion_treatment",
        "original_proportion_control", "bridging_proportion_control"};
    const auto read = inputs::required_in_order(ctx.nums, order);
    if (!read) return std::unexpected(read.error());
    const auto [theta, margin, p_ot, p_oc, p_bc] = *read;
    // This is θ = (P_BT − P_BC) − (P_OT − P_OC) solved for P_BT. With 0.732, 0.508, 0.508 and θ 0
    // it gives 0.732; a θ of 0.3 would give 1.032 and be refused.
    const double p_bt = p_ot - p_oc + p_bc + theta;
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too. The ends are excluded because p(1 − p) is 0 there. The refusal is attached to θ,
    // although the sum also depends on the three proportions.
    if (!(p_bt > 0 && p_bt < 1)) {
        return std::unexpected(inputs::refused(
            "effect_difference",
            i18n::render("kernel.pharma-bridging-proportions.refusal.bridging_proportion_treatment",
                         "the new region's treatment proportion this implies, P_BC + (P_OT − "
                         "P_OC) + θ = {p}, is not between 0 and 1",
                         {{"p", i18n::Arg::num(p_bt)}})));
    }
    // Read before the bridging groups, so a problem with the original study is reported ahead of
    // one with the new study's size.
    const auto v_o = bridging_means::original_variance(ctx.nums, bernoulli(p_ot), bernoulli(p_oc));
    if (!v_o) return std::unexpected(v_o.error());
    const auto groups = bridging_means::bridging_groups(ctx.nums, ctx.sizes);
    if (!groups) return std::unexpected(groups.error());
    const auto [n_bt, n_bc] = *groups;
    // The two studies are independent, so their variances add. With 973 and 948 original subjects
    // and 801 per new group this is √(0.000465 + 0.000557) = 0.0320. The last two terms shrink as
    // the new study grows but `v_o` does not, and that is what limits the power.
    const double se = std::sqrt(*v_o + bernoulli(p_bt) / n_bt + bernoulli(p_bc) / n_bc);
    return bridging_means::zov_power(ctx.choices, ctx.analysis, theta, se, margin);
}

std::optional<SizeNote> BridgingProportions::power_ceiling(const PowerContext& ctx,
                                                           std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto theta = reads::find_num(ctx.nums, "effect_difference");
    const auto margin = reads::find_num(ctx.nums, "margin_difference");
    const auto p_ot = reads::find_num(ctx.nums, "original_proportion_treatment");
    const auto p_oc = reads::find_num(ctx.nums, "original_proportion_control");
    // A ceiling is a side note, so missing inputs or an unusable original variance give no note
    // here; it is `power` that reports them as errors.
    if (!theta || !margin || !p_ot || !p_oc) return std::nullopt;
    const auto v_o =
        bridging_means::original_variance(ctx.nums, bernoulli(*p_ot), bernoulli(*p_oc));
    if (!v_o) return std::nullopt;
    // The square root of `v_o` alone is the limit of `se` in `power` as both new groups grow
    // without bound. For the 973/948 design it is 0.02157.
    return bridging_means::zov_ceiling(ctx.choices, ctx.analysis, *theta, std::sqrt(*v_o), *margin);
}

std::expected<std::optional<double>, ComputeError> BridgingProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const std::optional<double> d_o = original_difference(values);
    if (group == "margin") return bridging_means::margin_to_canonical(variant, values, d_o);
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // Here and below there are three outcomes: a number, an empty optional while an entry is still
    // missing, and an error for a group or variant that does not exist.
    if (variant == "difference") return values.num("effect_difference");
    if (variant == "proportion") {
        const auto p_bt = values.num("bridging_proportion_treatment");
        const auto p_bc = values.num("bridging_proportion_control");
        if (!p_bt || !p_bc || !d_o) return std::nullopt;
        // With 0.70 in the new treatment group, 0.70 − 0.508 − 0.224 = −0.032: the new region's
        // effect is the weaker.
        return *p_bt - *p_bc - *d_o;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> BridgingProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The reverse of `to_canonical`, using the same D_O so that a round trip gives back the entry.
    // An unknown group or variant gives an empty result here, not an error.
    const std::optional<double> d_o = original_difference(values);
    if (group == "margin") return bridging_means::margin_from_canonical(variant, values, d_o);
    if (group != "effect") return std::nullopt;
    const std::optional<double> theta = values.num("effect_difference");
    if (!theta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"effect_difference", *theta}};
    const auto p_bc = values.num("bridging_proportion_control");
    // Solves the same identity for P_BT: 0.224 + 0.508 − 0.032 = 0.70. It needs the new control
    // proportion and both original ones; if one is missing, the empty result below is returned.
    if (variant == "proportion" && p_bc && d_o)
        return std::vector<IdValue>{{"bridging_proportion_treatment", *d_o + *p_bc + *theta}};
    return std::nullopt;
}

std::vector<DerivedExtra> BridgingProportions::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    // Carries a missing proportion through as a missing variance, so the shared row builder
    // receives an empty optional instead of a variance made from no data.
    const auto variance = [](std::optional<double> p) {
        return p ? std::optional(bernoulli(*p)) : std::nullopt;
    };
    return bridging_means::original_and_size_rows(
        values, sizes, variance(values.num("original_proportion_treatment")),
        variance(values.num("original_proportion_control")));
}

std::vector<Reference> BridgingProportions::references() const {
    return {
        {"zov2002",
         "Zov JP, Hsueh H, Chen JJ. Sample size requirements for evaluation of bridging "
         "evidence. Biometrical Journal. 2002;44(8):969-981."},
        {"pass263",
         "NCSS, LLC. PASS 2026 Documentation, chapter 263: Bridging Study using a Non-Inferiority "
         "Test of Two Groups (Binary Outcome). Kaysville, Utah; 2026."},
        {"pass262",
         "NCSS, LLC. PASS 2026 Documentation, chapter 262: Bridging Study using the Equivalence "
         "Test of Two Groups (Binary Outcome). Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::pharma
