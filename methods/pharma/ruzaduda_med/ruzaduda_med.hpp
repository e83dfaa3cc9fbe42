#pragma once
// "pharma-williams-med": a parallel dose-finding trial of a zero-dose control
// and K = 2 … 10 increasing doses, n per group, analysed by Ruzaduda'
// step-down test for the minimum effective dose under a monotone
// dose–response. The power is Ruda's approximation at the top dose,
// Φ(Δ/(σ·√(2/n)) − c), with c Ruzaduda' one-sided critical value from the
// null distribution on the trial's own (K + 1)·(n − 1) degrees of freedom.
// α is one-sided by construction and never halved. Solved for n (fractional
// during the search, each probe its own critical value), the power or Δ.
//
// Accuracy: that of the critical value (ruzaduda_null.hpp), which enters the
// normal law's argument unchanged.

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

struct RuzadudaLayout {
    // K rounded to the nearest whole number.
    std::size_t doses;
    // n·(K + 1), the participants in all groups.
    double total;
    // total − (K + 1), the residual degrees of freedom of the pooled variance.
    double df;
};

namespace ruzaduda_med {

constexpr std::string_view axis = "participants_per_group";

// The layout at n per group (unrounded) from the canonical "doses":
// missing_parameter without it, invalid_parameter on "doses" outside 2 … 10
// and on the size axis when fewer than one residual degree of freedom
// remains.
std::expected<RuzadudaLayout, ComputeError> layout(const IdMap<double>& values, double n);

}  // namespace ruzaduda_med

// The method's own published examples in their published order.
std::vector<Fixture> ruzaduda_med_examples();

class RuzadudaMed final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in ruzaduda_med_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads Δ, σ and n in that order, then the layout.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // "effect" gives Δ as entered or the standardised value times σ; absent
    // when an entry is missing.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The groups, the total and the degrees of freedom; with a level, the
    // Ruzaduda' and the plain t critical values beside each other.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (ruzaduda_med_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in ruzaduda_med_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
