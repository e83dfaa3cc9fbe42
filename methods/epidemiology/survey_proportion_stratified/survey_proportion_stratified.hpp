#pragma once
// "survey-proportion-stratified": a stratified random sample of L strata,
// each sampled without replacement, sized so that the overall proportion
// P = ΣN_h·P_h/ΣN_h is estimated to within a half-width d, or a relative
// error of P, with confidence 1 − α. The stratified mean design with the
// unit variance P_h(1 − P_h) in place of σ_h², the exact correction
// (N_h − n_h)/(N_h − 1) by default, and conversions through P. Precision
// only: power is refused.
//
// Accuracy: closed forms in double precision with the normal quantile;
// totals and per-stratum numbers agree with an R computation of the
// stratified variance and the largest-remainder rule
// (tests/reference/survey_proportion_stratified_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/epidemiology/survey_strata.hpp"

namespace sorvelt::epidemiology {

namespace survey_proportion_stratified {

// The design from the entered lists: every proportion strictly between 0
// and 1 (checked first, on "stratum_proportion"), then the strata of
// P_h(1 − P_h) under the convention, the allocation and z at 1 − α/2.
std::expected<survey::StratifiedDesign, ComputeError> design_of(std::span<const double> populations,
                                                                std::span<const double> proportions,
                                                                std::string_view convention,
                                                                double alpha,
                                                                std::string_view allocation);

// ΣN_h·P_h (over the pairs both lists hold) / ΣN_h, the proportions checked
// as by design_of.
std::expected<double, ComputeError> overall(std::span<const double> populations,
                                            std::span<const double> proportions);

}  // namespace survey_proportion_stratified

// The method's own published examples in their published order.
std::vector<Fixture> survey_proportion_stratified_examples();

class SurveyProportionStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_proportion_stratified_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole totals under equal allocation.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // The strata asked for more units than they hold.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // Through the overall proportion.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The overall proportion, then the whole number each stratum receives.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (survey_proportion_stratified_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_proportion_stratified_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The design of a run from its lists and choices.
    static std::expected<survey::StratifiedDesign, ComputeError> stratified_design(
        const PowerContext& ctx);
};

}  // namespace sorvelt::epidemiology
