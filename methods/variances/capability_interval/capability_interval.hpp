#pragma once
// "capability-cp-interval" and "capability-cpk-interval": a capability study
// of n measurements sized so that the two-sided confidence interval for the
// process capability index is no wider than a stated width. Cp from the
// chi-square interval for the variance, c·√(χ²_q(n − 1)/(n − 1)) at q = α/2
// and 1 − α/2; Cpk by Mathews's normal approximation,
// c ± z·√(1/(9n) + c²/(2n)). Precision only: power is refused.
//
// Accuracy: closed forms in double precision with the chi-square and normal
// quantiles.

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace capability_interval {

inline constexpr std::string_view size_axis = "participants";

struct Limits {
    double lower;
    double upper;
};

// The two-sided 1 − α interval at the index c and the size n.
Limits limits(bool cpk, double c, double n, double alpha);

}  // namespace capability_interval

class CapabilityInterval final : public Method {
public:
    // First: Cp; second: Cpk.
    explicit CapabilityInterval(VariantFlag flag) : flag_(flag) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in capability_interval_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two limits and the width at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in capability_interval_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in capability_interval_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // Whether the index is Cpk (the second id).
    bool cpk() const { return flag_ == VariantFlag::second; }
    // "Cp" or "Cpk", in English.
    std::string_view name() const { return cpk() ? "Cpk" : "Cp"; }
    // The name through its message key.
    std::string rendered_name() const;

private:
    VariantFlag flag_;
};

}  // namespace sorvelt::variances
