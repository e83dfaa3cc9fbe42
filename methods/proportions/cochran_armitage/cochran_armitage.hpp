#pragma once
// "proportions-cochran-armitage-trend": a dose–response trial with a binary
// outcome sized for the Cochran–Armitage test that the response rate rises
// or falls linearly across ordered dose groups, by Nam's normal
// approximation to the trend statistic (Ruda §11.5), optionally with Nam's
// continuity correction of half the score spacing. The axis counts group 1,
// the reference; group i has s_i / s_1 times as many. There are no
// parameterisation groups, so the contract's to_canonical refuses every one.
//
// Accuracy: closed forms over the normal law; against the same normal
// approximation computed in R for random designs
// (methods/proportions/tests/reference/cmh_trend_reference.inc) powers
// agree within 1e-12 absolute and sizes to the participant.

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace cochran_armitage {

// Scores, rates and relative sizes as entered, one of each per group.
struct Inputs {
    std::span<const double> scores;
    std::span<const double> rates;
    std::span<const double> shares;
};

// At least two groups and three lists of one length, then every rate a
// proportion, then every relative size positive and finite; the first
// refusal otherwise.
std::expected<Inputs, ComputeError> inputs(std::span<const double> scores,
                                           std::span<const double> rates,
                                           std::span<const double> shares);

// The trend statistic per participant of the reference group: Nam's A, its
// null variance term V0 = p̄(1 − p̄)·S and alternative term V1, with the
// weights s_i / s_1; the spacing Δ = x₂ − x₁ and whether every spacing is Δ
// within |Δ|·1e-9.
struct Terms {
    bool equally_spaced;
    double spacing;
    double trend;
    double null_variance;
    double alternative_variance;
    double mean_response;
};

// Refused on dose_score when every score is equal, on response_rate when
// the profile has no linear trend (|A| ≤ 1e-12·Σ w|x − x̄|).
std::expected<Terms, ComputeError> terms(const Inputs& in);

// "nam" -> true, "none" -> false, anything else refused.
std::expected<bool, ComputeError> corrected(std::string_view option);

// The whole size of each group for n in the reference group:
// round(s_i·⌈n − 1e-9⌉ / s_1), half away from zero.
std::vector<std::int64_t> group_sizes(std::span<const double> shares, double n);

}  // namespace cochran_armitage

class CochranArmitageTrend final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The mean response, Nam's A, the total and, for equal groups, the
    // number per group.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (cochran_armitage_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
