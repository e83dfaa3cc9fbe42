#pragma once
// "tolerance-interval-nonparametric": the size of a sample for a two-sided,
// distribution-free tolerance interval between two order statistics of a
// continuous variable, covering at least P of the population with confidence
// 1 − α, by Guenther's pair of binomial inequalities: the achieved coverage
// exceeds P + δ with probability at most α′, and the power reported is
// 1 − α′. With m observations left outside the interval its coverage follows
// Beta(N − m + 1, m); the interval leaves out the most blocks that still
// reach the confidence. Below the size at which the widest interval reaches
// it the power is 0. Sizes are searched whole size by whole size, the power
// being saw-toothed, from a size below which a bound proves every one short.
//
// Accuracy: that of beta_inc_reg, about 1e-14; probabilities agree with
// scipy.special.betainc to 1e-12 and sizes to the observation
// (tests/reference/tolerance_interval_nonparametric_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace tolerance_nonparametric {

inline constexpr std::string_view size_axis = "participants";

// The largest size whose binomial tails are evaluated.
inline constexpr std::uint64_t size_cap = 1000000;

// The probability q that the achieved coverage stays below P + δ, with the
// m blocks the interval leaves outside (at least 2).
struct BelowMargin {
    double q;
    std::uint64_t m;
};

// The validated inputs of one evaluation.
struct Design {
    double coverage;
    double margin;
    double alpha;

    // population_coverage then coverage_margin (missing_parameter when
    // absent), then P in (0, 1), δ > 0 with P + δ < 1 and α in (0, 1).
    static std::expected<Design, ComputeError> read(const IdMap<double>& nums, double alpha);

    // The confidence 1 − I_P(N − 1, 2) of the widest interval, from the
    // smallest to the largest of N observations, for the sentences.
    double widest_confidence(std::uint64_t n) const;

    // Nothing when no interval of N observations reaches the confidence;
    // otherwise the largest m in [2, N] with I_P(N + 1 − m, m) ≤ α (the
    // confidence I_{1−P}(m, N + 1 − m) ≥ 1 − α, compared on α's own tail),
    // by bisection over whole numbers, and q = I_{P+δ}(N − m + 1, m).
    // A thread that has just found the m of N − 1 for the same P and α takes
    // it or the one above, whichever two incomplete betas show: the m the
    // bisection finds, in the scan of whole sizes a size search makes.
    std::optional<BelowMargin> below_margin(std::uint64_t n) const;
};

// The observations on "participants": missing_parameter when absent; below 2
// (tested before rounding), NaN or infinite refused; rounded half away from
// zero; above the cap refused.
std::expected<std::uint64_t, ComputeError> size_of(const IdMap<double>& sizes);

}  // namespace tolerance_nonparametric

// The method's own published examples in their published order.
std::vector<Fixture> tolerance_interval_nonparametric_examples();

class ToleranceIntervalNonparametric final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in tolerance_interval_nonparametric_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole sizes in turn: the power is saw-toothed.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // q at the whole size, 0 when no interval reaches the confidence.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the search may start. With m blocks outside, the confidence
    // reaches 1 − α when P(Bin(N, 1 − P) ≤ m − 1) ≤ α, and q is
    // P(Bin(N, 1 − P − δ) ≤ m − 1): the power of a one-sided exact binomial
    // test of 1 − P against 1 − P − δ at level α (0 where no interval
    // reaches the confidence), which the most powerful test at that level
    // bounds at every size up to N (binomial_bound.hpp).
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    TargetStatement target_statement() const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // The blocks outside, the gap j − i, one central pair of order
    // statistics and the exceedance probability α′; none when no interval
    // reaches the confidence.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples
    // (tolerance_interval_nonparametric_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in tolerance_interval_nonparametric_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
