#pragma once
// "survey-mean-stratified": a stratified random sample of L strata, each
// sampled without replacement, sized so that the overall mean (the strata's
// means weighted by their populations) — or a total — is estimated to within
// a half-width d, or a relative error of the anticipated overall mean, with
// confidence 1 − α. The total is shared proportionally, by Neyman's optimum
// or equally; the half-width is z·√(Σ W_h²·max(0, 1/n_h − 1/N_h)·S_h²). The
// engine solves it along the total, over whole totals under equal
// allocation. Precision only: power is refused.
//
// Accuracy: closed forms in double precision with the normal quantile;
// totals and per-stratum numbers agree with an R computation of the
// stratified variance and the largest-remainder rule
// (tests/reference/survey_mean_stratified_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/epidemiology/survey_strata.hpp"

namespace sorvelt::epidemiology {

namespace survey_mean_stratified {

// The design from the entered lists: every standard deviation finite and
// above 0 (checked first, on "stratum_sd"), then the strata of σ_h² under
// the convention, the allocation and z at 1 − α/2.
std::expected<survey::StratifiedDesign, ComputeError> design_of(std::span<const double> populations,
                                                                std::span<const double> sds,
                                                                std::string_view convention,
                                                                double alpha,
                                                                std::string_view allocation);

}  // namespace survey_mean_stratified

// The method's own published examples in their published order.
std::vector<Fixture> survey_mean_stratified_examples();

class SurveyMeanStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_mean_stratified_schema.cpp.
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
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The whole number each stratum receives.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (survey_mean_stratified_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_mean_stratified_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The design of a run from its lists and choices.
    static std::expected<survey::StratifiedDesign, ComputeError> stratified_design(
        const PowerContext& ctx);
};

}  // namespace sorvelt::epidemiology
