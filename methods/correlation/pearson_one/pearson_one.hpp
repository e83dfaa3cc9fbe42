#pragma once
// "correlation-pearson-one": one group in which two continuous variables are
// observed once per member, testing whether their population correlation ρ₁
// differs from a reference ρ₀ (zero for any association, or a published or
// minimally useful value). The test rests on the exact law of the sample
// correlation under the reference (the default) or on Fisher's z, one- or
// two-sided; the precision target sizes the Fisher-z interval for ρ₁.
//
// Accuracy: the exact power is that of dist::sample_correlation_cdf and its
// quantile, about 1e-13 absolute; against the density integrated in mpmath
// (hyp2f1 under quad) powers agree within 2e-12, and the Fisher routes and
// half-widths with their closed forms within 1e-15
// (tests/reference/pearson_one_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace pearson_one {

inline constexpr std::string_view size_axis = "participants";

// What the power and the half-width read, checked in this order.
struct Inputs {
    double reference;    // ρ₀
    double anticipated;  // ρ₁ = ρ₀ + difference
    double pairs;        // real during a search
    bool exact;          // the exact law of r, else Fisher's z
    bool one_sided;
};

// "correlation_null" (a correlation), "difference" (ρ₀ + d a correlation),
// the pairs (at least 4), the choices "method" ("exact" when absent) and
// "tails" ("two_sided" when absent).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// Half the width of the two-sided Fisher-z interval for ρ at level α from n
// pairs: (tanh(z(ρ) + e) − tanh(z(ρ) − e))/2 with e = z_{1−α/2}/√(n − 3).
double half_width(double rho, double n, double alpha);

}  // namespace pearson_one

// The method's published examples in their published order.
std::vector<Fixture> pearson_one_examples();

class PearsonOne final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pearson_one_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Exact route: the critical correlations under ρ₀ and the law under ρ₁;
    // Fisher route: the normal power of z(ρ₁) − z(ρ₀) with standard error
    // 1/√(n − 3). Not clamped.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The Fisher-z interval around ρ₁ at the frame's level, whatever the
    // method chosen for the test.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Fisher's z of ρ₁, the upper critical correlation (exact route only) and
    // the half-width at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pearson_one_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pearson_one_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
