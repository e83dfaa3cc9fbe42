#pragma once
// "pharma-biosimilar-analytical": the Tier 1 equivalence test of one quality
// attribute, nT lots of a proposed biosimilar against nR = k·nT lots of the
// reference product, by two one-sided t tests on the difference in means
// within ±δ, the equivalence acceptance criterion (by default 1.5 σR). The
// test product is taken as variable as the reference, so the difference has
// standard error σR·√(1/nT + 1/nR) on nT + nR − 2 degrees of freedom; nR need
// not be whole. Solved for the test lots, the power, or the narrowest
// criterion δ the lots can meet.
//
// Accuracy: that of dist::tost_t_power; powers agree with an integral over the
// χ² law of the pooled variance (scipy.integrate.quad, its t quantile
// polished by Newton steps) within 1e-12 absolute, sizes exactly
// (tests/reference/biosimilar_analytical_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

namespace biosimilar_analytical {

inline constexpr std::string_view size_axis = "test_lots";

}  // namespace biosimilar_analytical

// The method's own published examples in their published order.
std::vector<Fixture> biosimilar_analytical_examples();

class BiosimilarAnalytical final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in biosimilar_analytical_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads the difference, the criterion, σR, k, then the test lots; fewer
    // than one degree of freedom for the pooled variance is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // α on the test lots when |difference| ≥ δ: similarity is then false.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The reference lots, the lots in all, the degrees of freedom and the
    // critical t value at the solved test lots.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (biosimilar_analytical_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in biosimilar_analytical_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
