#pragma once
// "means-mmrm-last-visit": a two-arm longitudinal trial compared at the last
// of K visits by a mixed model for repeated measures that uses every visit,
// with monotone dropout entered as the fraction still measured at each visit
// (Lu, Luo and Chen 2008). Each arm's last-visit mean has the variance
// φσ²/n, φ the inflation factor of mmrm_inflation.hpp; the test of the
// standardised difference δ is the noncentral t on N − 2 degrees of freedom
// (the default) or the normal test, on the standard error √(φ/n_t + φ/n_c)
// for the total N split by the allocation ratio. One-sided, either test
// counts the tail of the effect's direction only.
//
// Accuracy: that of φ and of the noncentral t (about 1e-12); sizes agree with
// Lu's formula computed in R (methods/means/tests/reference/mmrm_rate_of_change_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::mmrm {

inline constexpr std::string_view size_axis = "participants_total";

}  // namespace sorvelt::means::mmrm

namespace sorvelt::means {

// The method's published examples in their published order.
std::vector<Fixture> mmrm_examples();

class Mmrm final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in mmrm_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (mmrm_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in mmrm_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
