#pragma once
// "correlation-spearman" and "correlation-kendall": one type with a variant
// byte (first Spearman's rank correlation, second Kendall's tau-b) sizing a
// single group of n pairs to estimate the coefficient to a half-width of its
// Fisher-z interval (PASS 808 and 809), or testing it against a reference by
// the same approximation, with Virevi and Wright's (2000) variances of
// Fisher's z: (1 + r²/2)/(n − 3) for Spearman, 0.437/(n − 4) for Kendall.
// Solved for n, the power, the difference or the precision.
//
// Accuracy: that of the normal law, about 1e-15; sizes and powers agree with
// the closed forms written out in R (tests/reference/rank_reference.inc).

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace rank {

// What the power and the half-width read, checked: the reference ρ0, the
// anticipated ρ1 = ρ0 + d, the pairs n and the sidedness.
struct Inputs {
    double reference;
    double anticipated;
    double pairs;
    bool one_sided;
};

// Virevi and Wright's standard error of Fisher's z at r and n pairs.
double z_standard_error(bool kendall, double r, double n);

// Half the width of the two-sided 1 − α Fisher-z interval at ρ1 and n.
double half_width(bool kendall, double rho, double n, double alpha);

}  // namespace rank

class Rank final : public Method {
public:
    // First: Spearman; second: Kendall.
    explicit Rank(VariantFlag flag) : flag_(flag) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in rank_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The standard error of Fisher's z and the half-width at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in rank_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in rank_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    bool kendall() const { return flag_ == VariantFlag::second; }
    // "Spearman's rank correlation" or "Kendall's tau-b", in English.
    std::string_view name() const;
    // The name through its message key.
    std::string rendered_name() const;
    // The smallest number of pairs the variance is defined at: 4 or 5.
    double smallest_n() const { return kendall() ? 5 : 4; }

private:
    std::expected<rank::Inputs, ComputeError> read(const PowerContext& ctx) const;

    VariantFlag flag_;
};

}  // namespace sorvelt::correlation
