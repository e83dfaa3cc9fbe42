#pragma once
// "diagnostic-two-sensitivities" and "diagnostic-two-specificities": two
// diagnostic tests given to different participants, test 1 in group 1 and
// test 2 in group 2, their sensitivities compared on each group's diseased
// (or their specificities on the non-diseased). The size is group 1's
// stratum; group 2 holds the allocation ratio times it. The test is the
// two-proportion z-test with a pooled or unpooled variance, its power
// enumerated over the two binomials (the exact power of the asymptotic test,
// up to 2,000 per group) or taken from the normal approximation; a
// prevalence turns each group's stratum into the participants to screen. One
// type for the two ids, chosen by its Measure.
//
// Accuracy: the enumeration sums binom_pmf weights over ±9 standard
// deviations of each group, widened where the law is skewed so that each
// end leaves out at most 5e-16 (a geometric bound on the tail past it), so
// the power omits at most 2e-15 of mass, below the weights' own rounding
// ((ln n!)·4e-16 relative); powers agree with a full double sum over dbinom
// in R to 1e-11,
// the normal approximation with power.prop.test (tests/reference/
// two_independent_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/diagnostic/stratum.hpp"

namespace sorvelt::diagnostic {

namespace two_independent {

// The largest group the enumeration runs over.
inline constexpr std::uint64_t max_count = 2000;

// The stratum's size axis: "diseased_per_group" or "non_diseased_per_group".
std::string_view axis_of(Measure measure);

// Test 1's value p₁ strictly between 0 and 1, then p₂ = p₁ + the difference
// likewise.
struct Proportions {
    double p1;
    double p2;
};
std::expected<Proportions, ComputeError> design_from(const IdMap<double>& nums);

// Group 2's whole count for group 1's n₁ at the allocation ratio r: the
// count the derived rows and the sentence report, ⌈r·n₁ − 1e-9⌉.
std::uint64_t group_2_count(std::uint64_t n1, double r);

// The probability that the z-test rejects on whole groups n₁, n₂ ≥ 1 with
// true proportions p₁, p₂: the binomial weights of every pair of counts
// within each group's window (±9 standard deviations, widened until each end
// leaves out at most 5e-16; group-1 weights below 1e-300
// skipped) whose statistic exceeds z strictly, |T| two-sided and sign·T
// one-sided; a pair with no variance does not reject. Capped at 1.
double enumerated(std::uint64_t n1, std::uint64_t n2, bool two_sided, bool pooled, double p1,
                  double p2, double sign, double alpha);

// The normal approximation at real group sizes: both tails when two-sided,
// the tail of |p₂ − p₁| when one-sided.
double normal_power(double n1, double n2, bool two_sided, bool pooled, double p1, double p2,
                    double alpha);

}  // namespace two_independent

class TwoIndependent final : public Method {
public:
    explicit TwoIndependent(Measure measure) : measure_(measure) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_independent_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The continuous search for the normal approximation, whole strata in
    // turn for the enumeration.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The enumeration's 2,000 per group, group 2 included at the allocation
    // ratio, so that a search stops there.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Group 2 and both groups' strata, the participants to screen at a
    // prevalence, and the enumerated test's realised size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_independent_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_independent_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    Measure measure() const { return measure_; }

private:
    Measure measure_;
};

}  // namespace sorvelt::diagnostic
