/*
 * Turns the pair π_D and d into the two discordant cells, and builds from them what a McNemar
 * method needs: schema, conversions, display rows and sentence arguments. The difference d is the
 * canonical effect, and a ratio is converted to it before any cell is computed. cells is the one
 * gate on range: cell_rows and sentence_args call it and turn its refusal into no rows or
 * not-a-number, while the two conversions make narrower checks of their own. The functions keep no
 * state, but the strings "difference", "ratio", "discordant_ratio" and "p_discordant" link them
 * and must match throughout.
 */
#include "methods/proportions/paired.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions::paired {

using i18n::Arg;

std::expected<Cells, ComputeError> cells(double pi_d, double d) {
    // Written as a negated range test so that not-a-number, for which every comparison is false,
    // is refused as well. It runs before the test on d, so an impossible π_D is reported as such
    // and not as a bad difference.
    if (!(pi_d > 0 && pi_d < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "p_discordant",
            i18n::render("methods.proportions.cells.refusal.discordant",
                         "the proportion of discordant pairs must lie strictly between 0 and 1, "
                         "got {pi_d}",
                         {{"pi_d", Arg::real(pi_d)}})));
    }
    // Strict, so both cells come out above 0 and a later ratio or share of them has no zero in it.
    // With π_D = 0.4, d = 0.4 is refused because p₁₀ would be 0.
    if (!(std::fabs(d) < pi_d)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "difference",
            i18n::render("methods.proportions.cells.refusal.difference",
                         "a difference of {d} between the discordant proportions is not possible "
                         "when only {pi_d} of pairs are discordant; |p₀₁ − p₁₀| must be below "
                         "p₀₁ + p₁₀",
                         {{"d", Arg::real(d)}, {"pi_d", Arg::real(pi_d)}})));
    }
    // Solves p₀₁ + p₁₀ = π_D and p₀₁ − p₁₀ = d. For π_D = 0.4 and d = −0.24 this gives p₀₁ = 0.08
    // and p₁₀ = 0.32.
    return Cells{(pi_d + d) * 0.5, (pi_d - d) * 0.5};
}

EffectGroup effect_group() {
    EffectGroup out;
    // The order of the two pushes matters: mcnemar_schema takes element 0 as the difference and
    // gives it the default. The bounds here are only the widest possible ones; the tighter limit
    // |d| < π_D depends on another parameter and is left to cells.
    out.params.push_back(
        ParamSpec::real("difference", "Difference between the discordant proportions (p₀₁ − p₁₀)",
                        "The proportion shifting from negative to positive minus the proportion "
                        "shifting from positive to negative — equivalently the change in the "
                        "overall proportion positive after treatment. Positive means more "
                        "positives after. Its size cannot exceed the proportion of discordant "
                        "pairs.",
                        Dimension::probability, Bounds{-1.0, 1.0, true, true})
            .in_variant("effect", "difference"));
    out.params.push_back(
        ParamSpec::real("discordant_ratio", "Ratio of the discordant proportions (ψ = p₀₁ / p₁₀)",
                        "Ruda's ψ, G*Power's odds ratio: how many times more pairs shift up than "
                        "down. 1 is no effect.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .in_variant("effect", "ratio"));
    ParameterisationGroup& g = out.group;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The shift between the two discordant cells, as their difference or their ratio; the two "
        "are one quantity given the proportion of discordant pairs.";
    // The difference is both what is shown first and what the ratio is converted to. It is also
    // the effect parameter that mcnemar_schema gives a default, so the variant selected at the
    // start has a value.
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    // The ids here are the ones named by in_variant above and compared in to_canonical and
    // from_canonical. Renaming one means renaming it in all of those places.
    g.variants = {
        ParameterisationVariant::make("difference", "Difference p₀₁ − p₁₀",
                                      "The change in the marginal proportion — the clinical "
                                      "quantity.",
                                      {"difference"}),
        ParameterisationVariant::make("ratio", "Ratio p₀₁ / p₁₀",
                                      "Ruda's ψ and G*Power's odds ratio; converted through π_D.",
                                      {"discordant_ratio"}),
    };
    return out;
}

ParameterSchema mcnemar_schema(double p_discordant_default, double difference_default,
                               std::string_view tails_help,
                               std::optional<std::string_view> precision_refusal) {
    EffectGroup effect = effect_group();
    ParameterSchema s;
    s.params.push_back(
        ParamSpec::real("p_discordant", "Proportion of discordant pairs (π_D)",
                        "The proportion of pairs whose two responses differ — normal then "
                        "abnormal, or abnormal then normal — which is all the pairs McNemar's "
                        "test uses. The rest are concordant and contribute nothing.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(p_discordant_default)));
    // Each element of the local effect is moved from once and not read again. The ratio goes in
    // without a default, so it has no preset value that could disagree with the one for the
    // difference.
    s.params.push_back(
        std::move(effect.params[0]).with_default(ParamValue::real(difference_default)));
    s.params.push_back(std::move(effect.params[1]));
    s.params.push_back(z_approx::tails_spec(tails_help));
    s.groups.push_back(std::move(effect.group));
    s.size_axes.push_back(SizeAxis::participants("pairs", "Pairs"));
    // A missing precision_refusal means the precision target is offered, and a given one both
    // turns it off and supplies the reason, so the flag and the text cannot disagree.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, !precision_refusal,
         precision_refusal ? std::optional(std::string(*precision_refusal)) : std::nullopt},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each pair is assessed once, so calendar time does not "
         "enter the power function."},
    };
    return s;
}

std::vector<DerivedExtra> cell_rows(const Values& values) {
    const auto pi_d = values.num("p_discordant");
    const auto d = values.num("difference");
    // Absent inputs and refused ones both end in an empty list, since these rows are for display
    // and have no way to carry an error.
    if (!pi_d || !d) return {};
    const auto c = cells(*pi_d, *d);
    if (!c) return {};
    return {
        {"p_shift_up",
         i18n::render("methods.proportions.cell_rows.p_shift_up",
                      "Proportion shifting negative → positive (p₀₁)"),
         c->p01},
        {"p_shift_down",
         i18n::render("methods.proportions.cell_rows.p_shift_down",
                      "Proportion shifting positive → negative (p₁₀)"),
         c->p10},
    };
}

std::vector<i18n::NamedArg> sentence_args(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) {
    // A missing value becomes not-a-number, which cells refuses, so one check on c covers absent
    // and out-of-range inputs alike. The sentence arguments are then still complete, with p01 and
    // p10 as not-a-number.
    const double pi_d = reads::num_or_nan(values.nums, "p_discordant");
    const double d = reads::num_or_nan(values.nums, "difference");
    const auto c = cells(pi_d, d);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {{"n", Arg::integer(size.analysed("pairs").value_or(0))},
            {"d", Arg::from(reported.quote("difference", d))},
            {"p01", Arg::num(c ? c->p01 : nan)},
            {"p10", Arg::num(c ? c->p10 : nan)},
            {"pi_d", Arg::from(reported.quote("p_discordant", pi_d))},
            sentence::power_arg(achieved),
            sentence::alpha_arg(values)};
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "ratio") {
        const auto psi = values.num("discordant_ratio");
        const auto pi_d = values.num("p_discordant");
        // An input that is still missing, or a ratio that is not above 0, gives an empty value
        // rather than an error. Errors are kept for a group or variant that does not exist.
        if (!psi || !pi_d || !(*psi > 0)) return std::nullopt;
        // With ψ above 0 the divisor is above 1, so it cannot vanish. ψ = 0.25 and π_D = 0.4 give
        // −0.75 · 0.4 / 1.25 = −0.24, and ψ = 1 gives 0. The range of π_D is not checked here;
        // cells does that when the difference is used.
        return (*psi - 1) * *pi_d / (*psi + 1);
    }
    if (variant == "difference") return values.num("difference");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values) {
    const auto d = values.num("difference");
    // Unlike to_canonical, an unknown group or variant is answered with nothing here, as the
    // return type has no error to carry.
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    if (variant != "ratio") return std::nullopt;
    const auto pi_d = values.num("p_discordant");
    // The first test keeps the divisor above 0 and the second keeps the ratio above 0, which is
    // the range the ratio parameter accepts. Both are negated so that not-a-number yields nothing.
    if (!pi_d || !(*pi_d - *d > 0) || !(*d + *pi_d > 0)) return std::nullopt;
    // Inverse of the formula in to_canonical: π_D = 0.4 and d = −0.24 give 0.16 / 0.64 = 0.25.
    return std::vector<IdValue>{{"discordant_ratio", (*pi_d + *d) / (*pi_d - *d)}};
}

}  // namespace sorvelt::proportions::paired
