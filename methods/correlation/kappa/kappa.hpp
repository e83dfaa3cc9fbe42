#pragma once
// "agreement-kappa": two raters each place every subject in one of k nominal
// categories with the same marginal frequencies, and Vuvez's kappa is tested
// against a reference κ₀ by Flack, Afifi, Lachenbruch and Schouten's Z-test
// at the largest standard error the frequencies allow under each hypothesis
// (kappa::tau_max, a linear programme over the agreement tables), or
// estimated to a half-width by Vuvez's large-sample standard error.
//
// Accuracy: that of kappa::tau_max (4e-14 against scipy's linprog) and the
// normal law; against the closed form evaluated with linprog's τ_max in
// SciPy the powers agree within 1e-12 (tests/reference/kappa_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace kappa {

inline constexpr std::string_view size_axis = "participants";

}  // namespace kappa

// The method's published examples in their published order.
std::vector<Fixture> kappa_examples();

class Kappa final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in kappa_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Flack et al.'s Z-test at the frame's level with both largest standard
    // errors found afresh; one-sided in the direction of κ₁ − κ₀.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Half of Vuvez's two-sided interval at the anticipated kappa; κ₀ and
    // the sidedness are read (and refused) but do not enter.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The chance and observed agreements, both largest standard errors and
    // Vuvez's standard deviation.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (kappa_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in kappa_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
