#pragma once
// "epi-propensity-stratified": a nonrandomised comparison of two treatments
// with a binary outcome, analysed within J propensity-score strata that
// differ in size, in their allocation to control and in the control
// response rate, the treatment's effect a common odds ratio φ. The test is
// the weighted Mantel–Haenszel test (Ruda, Vodi, Vazu and Zodovazozo 2017,
// §20.2) with equal weights or Gart's, which give Nam's (1998) test; beside
// the stratified size the rows show what ignoring the strata would show:
// the pooled rates, their odds ratio and the two-proportion test's size.
// With the control arm for the controls, the treatment arm for the cases
// and the response for the exposure, the same test sizes Nam's (1992)
// stratified case-control studies.
//
// Accuracy: closed forms on the normal law, about 1e-15 in power; powers and
// the pooled rows agree with an R computation by pnorm and qnorm
// (tests/reference/propensity_stratified_reference.inc).

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace propensity_stratified {

inline constexpr std::string_view size_axis = "participants";

// The strata of one computation.
struct Strata {
    // w_j = f_j / Σf.
    std::vector<double> share;
    // c_j, as entered.
    std::vector<double> control;
    // p_c,j, as entered.
    std::vector<double> p_control;
    // p_t,j: the control odds times φ, as a probability.
    std::vector<double> p_treatment;
    // d_j: 1 under Mantel–Haenszel weights; the stratum's expected
    // non-response 1 − c_j p_c,j − (1 − c_j) p_t,j under Gart's.
    std::vector<double> weight;
};

// The strata from the three lists, φ and the weight option, or the first
// failed check: lists of one length, shares non-negative and not all zero,
// control shares and control rates strictly between 0 and 1, φ finite and
// positive, a known weight option.
std::expected<Strata, ComputeError> strata(std::span<const double> shares,
                                           std::span<const double> controls,
                                           std::span<const double> p_control, double odds_ratio,
                                           std::string_view weights);

// Ruda's worked example (five strata, odds ratio 2, two-sided 0.05, 80%
// power) with the control shares given.
RawValues ruda_2017(const std::vector<double>& controls);

// Nam's stratified case-control examples: the controls' exposure as the
// control response, 1 − the cases' share of each stratum as its control
// share, odds ratio 3, one-sided 0.05.
RawValues nam_1992(const std::vector<double>& exposure, const std::vector<double>& shares,
                   const std::vector<double>& cases_shares, double power, std::int64_t strata);
Fixture nam_1992(std::string id, std::string source, std::string description, RawValues values,
                 double expected, double tolerance);

}  // namespace propensity_stratified

// The method's own published examples in their published order.
std::vector<Fixture> propensity_stratified_examples();

class PropensityStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in propensity_stratified_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The pooled rates, their odds ratio and, when it is finite, the size
    // the two-proportion test ignoring the strata would ask for.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (propensity_stratified_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in propensity_stratified_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
