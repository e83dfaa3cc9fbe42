/*
 * Finds the interval's two limits as beta quantiles and halves their distance, asking a shared
 * memo first and storing there what it had to compute.
 */
#include "methods/shared/clopper_pearson.hpp"

#include <bit>

#include "core/numeric/dist/incomplete_beta.hpp"

namespace sorvelt::precision {

HalfWidthKey half_width_key(double p, double n, double alpha) {
    // The bits are taken unrounded, so inputs that differ in the last bit get separate entries.
    return {std::bit_cast<std::uint64_t>(p), std::bit_cast<std::uint64_t>(n),
            std::bit_cast<std::uint64_t>(alpha)};
}

HalfWidthMemo& clopper_pearson_memo() {
    static HalfWidthMemo memo;
    return memo;
}

double clopper_pearson_half_width_uncached(double p, double n, double alpha) {
    const double x = p * n;
    // At x = 0 or x = n one beta shape would be 0, so that limit is set directly: p = 0 and n = 10
    // give L = 0 and U from Beta(1, 10).
    const double lower = x <= 0 ? 0.0 : dist::beta_quantile_reg(0.5 * alpha, x, n - x + 1);
    const double upper = x >= n ? 1.0 : dist::beta_upper_quantile_reg(0.5 * alpha, x + 1, n - x);
    return (upper - lower) * 0.5;
}

double clopper_pearson_half_width(double p, double n, double alpha) {
    HalfWidthMemo& memo = clopper_pearson_memo();
    const HalfWidthKey key = half_width_key(p, n, alpha);
    if (const auto stored = memo.find(key)) return *stored;
    const double half_width = clopper_pearson_half_width_uncached(p, n, alpha);
    memo.insert(key, half_width);
    return half_width;
}

}  // namespace sorvelt::precision
