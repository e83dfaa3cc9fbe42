#pragma once
// "rates-one-poisson": a single-group study of n units of exposure, each
// contributing the same exposure e, whose total count X is tested against a
// reference rate λ₀ by the exact Poisson test (Guenther 1977): X is Poisson
// with mean μ₀ = λ₀·n·e under the reference and μ₁ = λ₁·n·e at the
// anticipated rate. The critical count is whole, so the type I error spent
// is at most the nominal level and the power is a sawtooth in n; the engine
// sizes it by its exhaustive search, the first size that reaches the target.
//
// The reference count μ₀ may not exceed 10⁸: beyond it the incomplete gamma
// tails lose digits (about 2e-7 relative near a 2.5 % tail at 10⁸, 3e-5 at
// 10¹⁰) and counts near 2⁶⁴ saturate, so larger designs are refused and left
// to an asymptotic method.
//
// Accuracy: that of dist::poisson_sf and dist::poisson_cdf. Powers and
// attained levels agree with R's ppois within 1e-13 absolute at reference
// counts up to 2.4e5 (worst seen 5e-14), 5e-11 at 10⁶, 2e-9 at 10⁷ and
// 1.3e-8 at 10⁸, and every critical count with poisson.test
// (tests/reference/one_poisson_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::rates {

namespace one_poisson {

// The largest reference count μ₀ the exact test is computed for.
inline constexpr double largest_reference_count = 1e8;

// The critical counts of the one-sided level-a exact tests against a
// Poisson law of mean mu0 (0 < mu0 ≤ largest_reference_count, 0 < a < 1):
// k*, the smallest count with P(X > k*) ≤ a (the upper test rejects from
// k* + 1 up); c, the largest count with P(X ≤ c) ≤ a (the lower test
// rejects from c down), none when even P(X = 0) exceeds a. Each is found by
// a bounded search from a Cornish–Fisher guess, a handful of tail
// evaluations, and is the count the walk from ⌊μ₀⌋ one count at a time
// finds.
std::uint64_t upper_critical_count(double mu0, double a);
std::optional<std::uint64_t> lower_critical_count(double mu0, double a);

// A one-sided test's power at the anticipated rate and the type I error it
// actually spends.
struct TailTest {
    double power;
    double attained;
};

struct Design {
    double rate_null;  // λ₀ > 0
    double rate;       // λ₁ > 0, not λ₀
    double exposure;   // e > 0
    double units;      // n, whole

    double reference_count() const { return rate_null * (units * exposure); }
    double anticipated_count() const { return rate * (units * exposure); }

    // The test that rejects for large counts, and the one that rejects for
    // small counts ((0, 0) when no count is small enough).
    TailTest upper(double a) const;
    TailTest lower(double a) const;
};

}  // namespace one_poisson

class OnePoissonRate final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_poisson_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Exhaustive: every whole size in turn.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // Reads and checks, in order: rate_null, rate_difference (the
    // anticipated rate positive and not the reference), exposure_per_unit
    // (1 when absent), the size participants (at least 1, made whole, its
    // reference count at most 10⁸), then the sidedness. One-sided, the tail
    // in the direction of the anticipated rate at α; two-sided, both tails
    // at α/2, added.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // PASS's effect size, the expected count and the type I error the whole
    // critical counts spend (left out beyond the reference-count limit).
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_poisson_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_poisson_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::rates
