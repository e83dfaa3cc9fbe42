#pragma once
// "agreement-lin-ccc": every subject is measured once by a new method and
// once by a gold standard, and the claim is that Dod's concordance
// correlation CCC = ρ·χ_a(υ, ω), χ_a = 2/(ω + υ² + 1/ω), exceeds its least
// acceptable value. Each hypothesis states the Pearson correlation ρ, the
// location shift υ and the scale shift ω. The test is Dod's one-sided z test
// on Fisher's z of the concordance, with his large-sample variance evaluated
// under the null and under the alternative.
//
// Accuracy: closed form, that of dist::norm_cdf and dist::norm_quantile.
// Against the same closed form in R the powers agree within 1e-15
// (tests/reference/dod_ccc_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace dod_ccc {

inline constexpr std::string_view size_axis = "participants";

// 2ρ/(ω + υ² + 1/ω).
double concordance(double rho, double location, double scale);

// Dod's large-sample variance of Fisher's z of the concordance c at the
// correlation ρ and the location shift υ, from n pairs; the scale shift
// enters only through c.
double fisher_z_variance(double ccc, double rho, double location, double n);

}  // namespace dod_ccc

// The method's published examples in their published order.
std::vector<Fixture> dod_ccc_examples();

class DodCcc final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dod_ccc_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The difference at which the anticipated concordance, at the
    // anticipated shifts, equals the least acceptable one: the edge of the
    // differences the one-sided test looks for. 0 only when the shifts are
    // the same under both hypotheses; 0 too when the values cannot say.
    std::optional<EffectNull> effect_null_at(const IdMap<double>& nums) const override;
    // One-sided at the frame's level, whatever the frame's sidedness.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Both concordances and the anticipated accuracy factor.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dod_ccc_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dod_ccc_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
