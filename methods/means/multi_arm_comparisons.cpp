/*
 * Supplies the pieces that designs comparing several group means have in common: the effect's
 * parameters and conversions, the shared refusals, the power formulas and the derived rows. A
 * method first brings the entered effect to "mean_difference", has its residual degrees of freedom
 * checked by `pooled_df_under`, and passes them with a critical value and a shift to the power
 * function. The functions hold no state; those that render text build their keys from the caller's
 * prefix, so each method keeps its own translations.
 */
#include "methods/means/multi_arm_comparisons.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::means::multi_arm {

using i18n::Arg;

ParamSpec mean_difference_param(std::string_view label, std::string_view help) {
    return ParamSpec::real("mean_difference", label, help, Dimension::outcome_scale, Bounds{})
        .in_variant("effect", "difference")
        .with_default(ParamValue::real(0.5));
}

ParamSpec power_definition_param(std::string_view help, std::vector<ChoiceOption> options) {
    return params::choice("power_definition", "Power to size against", help, std::move(options),
                          "per_comparison");
}

ParameterisationGroup effect_group(std::string_view help, std::string_view difference_label,
                                   std::vector<ParameterisationVariant> more) {
    // The id "effect" and the variant "difference" are the names `mean_difference_param` attaches
    // to, and the two conversion functions compare against them literally.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = help;
    effect.default_variant = "difference";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("difference", difference_label,
                                      "The clinical quantity, in the units of the outcome.",
                                      {"mean_difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "The difference over the within-group SD.",
                                      {"standardised_difference"}),
    };
    // The method's own variants follow the two shared ones. `difference_to_canonical` does not
    // know them, so a method that passes some must convert them before falling back to it.
    for (ParameterisationVariant& variant : more)
        effect.variants.push_back(std::move(variant));
    return effect;
}

std::expected<std::optional<double>, ComputeError> difference_to_canonical(std::string_view group,
                                                                           std::string_view variant,
                                                                           const Values& values) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // An absent entry is returned as a success holding nothing, not as an error; only a wrong
    // group or variant is an error here.
    if (variant == "difference") return values.num("mean_difference");
    if (variant == "standardised") return mean_difference::difference_from_standardised(values);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> difference_from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values) {
    // The canonical value is read before the group is checked, but it is dereferenced only after
    // both conditions have passed.
    const auto delta = values.num("mean_difference");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"mean_difference", *delta}};
    if (variant == "standardised") {
        const auto standardised = mean_difference::standardised_from_difference(values, *delta);
        // Without a usable standard deviation there is no standardised value, so the whole variant
        // yields nothing rather than a partial entry.
        if (!standardised) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *standardised}};
    }
    return std::nullopt;
}

// With one participant in each of k groups the pooled variance has k · (1 − 1) = 0 degrees of
// freedom, which is the case the message describes. The refusal is attached to the per-group size,
// the input that can be raised to cure it.
std::expected<double, ComputeError> pooled_df_under(const std::string& prefix, double groups,
                                                    double df) {
    // Written so that a size that is not a number is refused too.
    if (df >= 1) return df;
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(per_group_axis),
        i18n::render(
            prefix + ".refusal.participants_per_group",
            "{groups} group{groups||s} leave no degrees of freedom for the pooled variance at "
            "one participant each: at least two per group are needed",
            {{"groups", Arg::num(groups)}})));
}

ComputeError unknown_definition_under(const std::string& prefix, std::string_view definition) {
    return ComputeError::invalid_parameter(
        "power_definition",
        i18n::render(prefix + ".refusal.power_definition", "unknown definition of power `{other}`",
                     {{"other", Arg::from(definition)}}));
}

double per_comparison_power(double c, double df, double shift, bool two_sided) {
    // The difference between two means of n each has variance 2σ²/n, hence the √2. With n = 16 and
    // δ/σ = 0.5 the shift is 2 and the noncentrality about 1.41.
    const double ncp = shift / std::numbers::sqrt2;
    // Two-sided, rejections in the direction opposite to the effect count as well. One-sided, only
    // the upper tail counts, so a negative shift gives a power below the one at no effect.
    return two_sided ? dist::nct_outside(c, df, ncp) : 1 - dist::nct_cdf(c, df, ncp);
}

double many_to_one_power(const dist::Dunnett& law, bool any_pair, double c, double shift,
                         bool two_sided) {
    // The law gives the two extreme events, no comparison exceeding c and all of them exceeding
    // it. "At least one" is the complement of the first, so it is never smaller than the
    // probability of "all".
    const dist::Dunnett::RejectionProbs probs = law.rejection_probs(two_sided, c, shift);
    return any_pair ? 1 - probs.none_exceed : probs.all_exceed;
}

// The ids are the same for every method, while the labels are rendered under the caller's prefix.
std::vector<DerivedExtra> pooled_rows_under(const std::string& prefix, double total, double df) {
    return {
        {"participants_total",
         i18n::render(prefix + ".derived.participants_total",
                      "Total participants analysed (all groups)"),
         counts::total(total)},
        {"df_residual",
         i18n::render(prefix + ".derived.df_residual", "Degrees of freedom of the pooled variance"),
         df},
    };
}

}  // namespace sorvelt::means::multi_arm
