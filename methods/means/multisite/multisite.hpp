#pragma once
// "means-multisite": two treatments randomised within each of several sites
// and compared by a mixed model with site as a random effect (Vierron and
// Giraudeau). Adjusting for site removes the between-site share ρ of the
// total variance σ², so the standard error of the difference is
// σ·√((1 + 1/r)(1 − ρ)/n) for n participants on the control arm and r·n on
// the treatment arm, and the number of sites does not enter. The test is
// normal, under the request's analysis frame.
//
// Accuracy: that of the normal law, about 1e-15 relative in power; powers
// agree with R's pwr::pwr.norm.test at the matching standardised difference
// (methods/means/tests/reference/qol_multisite_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/means/mean_difference.hpp"

namespace sorvelt::means::multisite {

// The difference is treatment minus control.
inline constexpr mean_difference::TwoMeans arms{"mean_control", "mean_treatment"};

inline constexpr std::string_view size_axis = "participants_per_arm";

// Vierron and Giraudeau's Table 2: five centre ICCs at a standardised
// difference of 0.25, 80% power.
std::vector<Fixture> vierron_giraudeau_table_2();

}  // namespace sorvelt::means::multisite

namespace sorvelt::means {

// The method's published examples in their published order, the generated
// table last.
std::vector<Fixture> multisite_examples();

class MultisiteMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multisite_schema.cpp.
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
    // Defined beside the published examples (multisite_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multisite_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
