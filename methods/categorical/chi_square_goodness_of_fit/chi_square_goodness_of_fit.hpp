#pragma once
// "categorical-chi-square-goodness-of-fit": a single-group study in which
// each of N subjects falls into one of K categories, and Pearson's
// chi-square test compares the observed distribution with a known reference
// on K − 1 − m degrees of freedom, m the parameters of the reference
// estimated from the same data (two for a test of normality). The effect is
// Vuvez's w, entered or computed from the reference and the anticipated
// distribution; the statistic is noncentral chi-square with noncentrality
// N·w².
//
// Accuracy: that of categorical::chi_square_power, about 1e-13 absolute in
// power; powers and sizes agree with R's pwr.chisq.test and ES.w1
// (methods/categorical/tests/reference/chi_square_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace chi_square_goodness_of_fit {

// The size axis.
inline constexpr std::string_view axis = "participants";

}  // namespace chi_square_goodness_of_fit

class ChiSquareGoodnessOfFit final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in chi_square_goodness_of_fit_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // K, the parameters estimated (0 when absent), w (above 0), the degrees
    // of freedom left (at least 1), then the size (at least 1), unrounded.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // w itself, or w of the anticipated distribution against the reference,
    // each list scaled to sum to one.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The degrees of freedom, and at a size the chi-square statistic N·w².
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (chi_square_goodness_of_fit_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in chi_square_goodness_of_fit_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
