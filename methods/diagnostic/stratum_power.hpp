#pragma once
// The two tests of a stratum's accuracy (its sensitivity or specificity, a
// proportion p₁ among n participants) against a fixed value p₀, which every
// diagnostic method that tests a stratum shares: the exact binomial test,
// its rejection region enumerated and its power memoised for the whole
// process, and the normal approximation with the binomial variance under
// each hypothesis (Obuchowski 1998). The exact test is enumerated for at most
// 50,000 participants in the stratum.
//
// Accuracy: the exact power is binomial::Region's probability under p₁
// (critical counts exact, probabilities within 5e-11 of pbinom up to
// 50,000); the normal power is a closed form of norm_cdf and norm_quantile
// (about 1e-15).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string_view>

#include "core/values/compute_error.hpp"
#include "methods/shared/binomial_region.hpp"
#include "methods/shared/bounded_memo.hpp"

namespace sorvelt::diagnostic::stratum_power {

// The largest stratum the exact test enumerates.
inline constexpr std::uint64_t max_count = 50000;

// The refusal of a stratum of fewer than one participant, naming param_id.
ComputeError empty_stratum(std::string_view param_id);

// The size n of a stratum as the whole count the exact test uses, its
// refusals naming param_id: below 1 (not-a-number included) refused, then
// rounded half away from zero (saturating beyond the unsigned range), then
// above max_count refused.
std::expected<std::uint64_t, ComputeError> whole_count(std::string_view param_id, double n);

// The rejection region of the exact test of p₀ on n participants: α/2 in
// each tail when two-sided; one-sided, the lower tail alone when δ = p₁ − p₀
// is negative, else the upper tail alone (δ = 0 included).
binomial::Region exact_region(std::uint64_t n, bool two_sided, double p0, double delta,
                              double alpha);

// The probability of that region when the true proportion is p₁, capped at
// 1; answered from the process-wide memo when it holds the five arguments.
double exact_power(std::uint64_t n, bool two_sided, double p0, double p1, double alpha);

// The computation itself, without the memo.
double exact_power_uncached(std::uint64_t n, bool two_sided, double p0, double p1, double alpha);

// At least the exact power on every stratum of a to s participants (1 ≤ a ≤
// s), and not falling as s grows (binomial_bound.hpp): what proves where an
// exhaustive search may start.
double exact_power_bound(std::uint64_t a, std::uint64_t s, bool two_sided, double p0, double p1,
                         double alpha);

// The stratum at which normal_power reaches the target power, unrounded:
// ((z·σ₀ + z_β·σ₁)/|p₁ − p₀|)² per participant; infinite when p₁ = p₀. Where
// the search for an exact search's start begins.
double normal_size(bool two_sided, double p0, double p1, double alpha, double target);

// Φ((|p₁ − p₀| − z·σ₀) / σ₁) with σᵢ = √(pᵢ(1 − pᵢ)/n) and z at α/2 when
// two-sided, α when one-sided: only the tail in the direction of the effect
// counts. With σ₁ = 0, 1 when z·σ₀ < |p₁ − p₀| and 0 otherwise. n is not
// rounded.
double normal_power(bool two_sided, double n, double p0, double p1, double alpha);

// Exact powers keyed by the count, the bit patterns of p₀, p₁ and α (so 0.0
// and −0.0 are different keys) and the sidedness, in a memo emptied before an
// insertion once it holds 262,144 entries.
struct ExactPowerKey {
    std::uint64_t n;
    std::uint64_t p0, p1, alpha;
    bool two_sided;
    bool operator==(const ExactPowerKey&) const = default;
};
struct ExactPowerKeyHash {
    std::size_t operator()(const ExactPowerKey& key) const noexcept {
        return memo::mix(memo::mix(key.p0, key.p1, key.alpha), key.n, key.two_sided ? 1u : 0u);
    }
};
ExactPowerKey exact_power_key(std::uint64_t n, bool two_sided, double p0, double p1, double alpha);

using ExactPowerMemo = memo::BoundedMemo<ExactPowerKey, ExactPowerKeyHash, std::size_t{1} << 18>;

// The process-wide memo: created empty on first use and kept until the
// process ends.
ExactPowerMemo& exact_power_memo();

}  // namespace sorvelt::diagnostic::stratum_power
