#pragma once
// "means-rate-of-change": two arms compared on their mean slopes over w
// scheduled visits, each participant's slope estimated by least squares
// under a random-intercepts model (compound symmetry ρ, between-participant
// SD σ), by a normal test (Machin, Campbell, Tan and Tan, Equations 10.7 and
// 10.11; Diggle et al.). A participant's slope has the variance
// σ²(1 − ρ)/D, D the spread of the visit times, entered as D, as an even
// spacing or as one time per visit.
//
// Accuracy: that of the normal law, about 1e-15 relative in power; sizes
// agree with the closed normal formula
// (methods/means/tests/reference/mmrm_rate_of_change_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::rate_of_change {

inline constexpr std::string_view size_axis = "participants_total";

// D = Σ(t − t̄)², the spread of the visit times, computed about their mean so
// that times far from 0 keep it; nothing for fewer than two times or no
// spread.
std::optional<double> time_spread_of(std::span<const double> times);

}  // namespace sorvelt::means::rate_of_change

namespace sorvelt::means {

// The method's published examples in their published order.
std::vector<Fixture> rate_of_change_examples();

class RateOfChange final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in rate_of_change_schema.cpp.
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
    // Defined beside the published examples (rate_of_change_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in rate_of_change_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
