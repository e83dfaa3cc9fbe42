/*
 * Computes the power of a one-sample test of a proportion, exactly from the binomial distribution
 * or by the normal approximation, which also gives a sample size. whole_count turns a real size
 * into the integer the exact functions take. exact_power then looks in a memo shared by all
 * callers and, on a miss, builds the rejection region under p0 and measures it under p1.
 */
#include "methods/diagnostic/stratum_power.hpp"

#include <bit>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/binomial_bound.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic::stratum_power {

ComputeError empty_stratum(std::string_view param_id) {
    return inputs::refused(param_id,
                           i18n::render("methods.diagnostic.one_sample.refusal.stratum.none",
                                        "at least one participant in the stratum is required"));
}

std::expected<std::uint64_t, ComputeError> whole_count(std::string_view param_id, double n) {
    // Written so that a size that is not a number is refused too.
    if (!(n >= 1)) return std::unexpected(empty_stratum(param_id));
    // std::round takes halves away from zero; the cast saturates, as a plain
    // cast of a value beyond the range would be undefined.
    const auto count = saturate_cast<std::uint64_t>(std::round(n));
    // Compared after rounding, so 2.5 counts as 3, and a size less than half above the limit still
    // passes. A huge size has saturated by now and is refused here.
    if (count > max_count) {
        return std::unexpected(inputs::refused(
            param_id,
            i18n::render("methods.diagnostic.one_sample.refusal.stratum.too_large",
                         "the exact test is enumerated up to {n_max} in the stratum; the normal "
                         "approximation sizes designs of that order",
                         {{"n_max", i18n::Arg::integer(static_cast<std::int64_t>(max_count))}})));
    }
    return count;
}

// Unless the test is two-sided, the sign of delta picks the tail, and a zero delta goes to the
// upper one. alpha is passed undivided in either case, unlike in the normal formulas.
binomial::Region exact_region(std::uint64_t n, bool two_sided, double p0, double delta,
                              double alpha) {
    if (two_sided) return binomial::Region::two_sided(n, p0, alpha);
    return delta < 0 ? binomial::Region::lower_only(n, p0, alpha)
                     : binomial::Region::upper_only(n, p0, alpha);
}

double exact_power_uncached(std::uint64_t n, bool two_sided, double p0, double p1, double alpha) {
    return exact_region(n, two_sided, p0, p1 - p0, alpha).probability(n, p1);
}

double exact_power_bound(std::uint64_t a, std::uint64_t s, bool two_sided, double p0, double p1,
                         double alpha) {
    // Must choose tails by the same rule as exact_region, or the bound would describe a different
    // test from the power it bounds.
    const binomial::Tails tails = two_sided      ? binomial::Tails::both
                                  : p1 - p0 < 0 ? binomial::Tails::lower
                                                : binomial::Tails::upper;
    return binomial::region_power_bound(tails, a, s, p0, p1, alpha);
}

// Inverts normal_power for n and leaves the result unrounded; p1 must differ from p0. Two-sided,
// with p0 = 0.8, p1 = 0.9, alpha = 0.05 and target 0.8, root is (0.784 + 0.252) / 0.1 = 10.36,
// giving about 107.4.
double normal_size(bool two_sided, double p0, double p1, double alpha, double target) {
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    const double z_power = dist::norm_quantile(target);
    const double root = (z * std::sqrt(p0 * (1 - p0)) + z_power * std::sqrt(p1 * (1 - p1))) /
                        std::fabs(p1 - p0);
    return root * root;
}

// Bit patterns make the match exact, so nearly equal probabilities get separate entries. Every
// argument that affects the power has to be part of the key.
ExactPowerKey exact_power_key(std::uint64_t n, bool two_sided, double p0, double p1, double alpha) {
    return {n, std::bit_cast<std::uint64_t>(p0), std::bit_cast<std::uint64_t>(p1),
            std::bit_cast<std::uint64_t>(alpha), two_sided};
}

ExactPowerMemo& exact_power_memo() {
    static ExactPowerMemo memo;
    return memo;
}

double exact_power(std::uint64_t n, bool two_sided, double p0, double p1, double alpha) {
    ExactPowerMemo& memo = exact_power_memo();
    const ExactPowerKey key = exact_power_key(n, two_sided, p0, p1, alpha);
    // The power depends on the key's values alone, so a stored result can stand in for a new
    // enumeration.
    if (const auto stored = memo.find(key)) return *stored;
    const double power = exact_power_uncached(n, two_sided, p0, p1, alpha);
    memo.insert(key, power);
    return power;
}

double normal_power(bool two_sided, double n, double p0, double p1, double alpha) {
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    // The critical distance uses the spread under p0, while the estimate varies with the spread
    // under p1.
    const double s0 = std::sqrt(p0 * (1 - p0) / n);
    const double s1 = std::sqrt(p1 * (1 - p1) / n);
    const double d = std::fabs(p1 - p0);
    // At p1 = 0 or 1 the estimate has no spread, so the test either surely rejects or surely does
    // not, and the division below is avoided.
    if (s1 <= 0) return z * s0 < d ? 1.0 : 0.0;
    // Only the tail on the side of p1 is counted, even for a two-sided test. With n = 100 in the
    // example of normal_size, (0.1 − 0.0784) / 0.03 = 0.72, a power of about 0.76.
    return dist::norm_cdf((d - z * s0) / s1);
}

}  // namespace sorvelt::diagnostic::stratum_power
