#include "methods/means/two_sample_parallel.hpp"

#include <cmath>
#include <limits>

#include "methods/shared/arms_clause.hpp"

namespace sorvelt::means::two_sample {
namespace {

constexpr std::string_view group_id = "effect";

// ⌈x − 1e-9⌉: the whole count a real size implies.
double whole_count(double x) {
    return std::ceil(x - 1e-9);
}

double num_or_nan(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    return it == nums.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

ParamSpec on_effect_variant(ParamSpec spec, std::string_view variant) {
    return std::move(spec).in_variant(group_id, variant);
}

}  // namespace

ParameterSchema schema(std::string_view sd_label, std::string_view sd_help) {
    ParameterSchema s;
    s.params.push_back(ParamSpec::real("sd", sd_label, sd_help, Dimension::outcome_scale,
                                       Bounds{0.0, std::nullopt, true, false})
                           .with_default(ParamValue::real(0.1)));
    s.params.push_back(on_effect_variant(
        ParamSpec::real("difference", "Difference to detect",
                        "The anticipated true difference between the group means (treatment "
                        "minus control; positive favours treatment), in the units of the "
                        "outcome. Under a margin frame this is the assumed true difference, "
                        "which is often zero.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0.05)),
        "difference"));
    ParamSpec standardised = on_effect_variant(
        ParamSpec::real("standardised_difference", "Standardised difference (Vuvez's d)",
                        "The difference expressed in standard-deviation units. Shown for "
                        "reference; enter the clinical difference instead where possible.",
                        Dimension::dimensionless, Bounds{}),
        "standardised");
    standardised.advanced = true;
    s.params.push_back(std::move(standardised));
    s.params.push_back(on_effect_variant(
        ParamSpec::real("mean_control", "Control-group mean",
                        "The anticipated mean of the outcome in the control group.",
                        Dimension::outcome_scale, Bounds{}),
        "means"));
    s.params.push_back(on_effect_variant(
        ParamSpec::real("mean_treatment", "Treatment-group mean",
                        "The anticipated mean of the outcome in the treatment group.",
                        Dimension::outcome_scale, Bounds{}),
        "means"));

    ParameterisationGroup effect;
    effect.id = group_id;
    effect.label = "Effect size";
    effect.help =
        "The difference the study should be able to detect, expressed whichever way is most "
        "natural.";
    effect.default_variant = "difference";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("difference", "Raw difference",
                                      "The difference in outcome units — the clinical quantity.",
                                      {"difference"}),
        ParameterisationVariant::make(
            "standardised", "Standardised difference",
            "Vuvez's d; useful when only a standardised effect is published.",
            {"standardised_difference"}),
        ParameterisationVariant::make("means", "Two group means",
                                      "Enter both anticipated means; the difference is derived.",
                                      {"mean_control", "mean_treatment"}),
    };
    s.groups.push_back(std::move(effect));

    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per arm (control arm when allocation is unequal)"));

    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        // The engine decides this entry from the assurance modifier.
        {InferenceTarget::assurance, false, std::nullopt},
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

double allocation_ratio(const IdMap<double>& nums) {
    const auto it = nums.find("allocation_ratio");
    return it == nums.end() ? 1.0 : it->second;
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    if (group != group_id) return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") {
        const auto d = values.num("standardised_difference");
        const auto sd = values.num("sd");
        if (!d || !sd) return std::nullopt;
        return *d * *sd;
    }
    if (variant == "means") {
        const auto control = values.num("mean_control");
        const auto treatment = values.num("mean_treatment");
        if (!control || !treatment) return std::nullopt;
        return *treatment - *control;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values) {
    if (group != group_id) return std::nullopt;
    const auto d = values.num("difference");
    if (!d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    if (variant == "standardised") {
        const auto sd = values.num("sd");
        if (!sd || !(*sd > 0)) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *d / *sd}};
    }
    if (variant == "means") {
        const auto control = values.num("mean_control");
        if (!control) return std::nullopt;
        return std::vector<IdValue>{{"mean_control", *control}, {"mean_treatment", *control + *d}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> derived_rows(const Values& values, const IdMap<double>& sizes,
                                       std::string treatment_label, std::string total_label) {
    const auto it = sizes.find(size_axis);
    if (it == sizes.end()) return {};
    const double n = it->second;
    const double r = values.num("allocation_ratio").value_or(1.0);
    const double treatment = whole_count(r * n);
    std::vector<DerivedExtra> rows;
    if (std::fabs(r - 1) > 1e-12) {
        rows.push_back({"participants_treatment", std::move(treatment_label), treatment});
    }
    rows.push_back({"participants_total", std::move(total_label), whole_count(n) + treatment});
    return rows;
}

SentenceInputs sentence_inputs(const CanonicalSet& values, const DesignSize& size) {
    const double ratio = allocation_ratio(values.nums);
    return {num_or_nan(values.nums, "difference"), num_or_nan(values.nums, "sd"),
            num_or_nan(values.nums, "alpha"),
            sentence::arms_clause(size.analysed(size_axis).value_or(0), size.recruited(size_axis),
                                  ratio)};
}

}  // namespace sorvelt::means::two_sample
