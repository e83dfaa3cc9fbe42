#include "methods/shared/clopper_pearson.hpp"

#include <bit>

#include "core/numeric/dist/incomplete_beta.hpp"

namespace sorvelt::precision {

HalfWidthMemo::Key HalfWidthMemo::key(double p, double n, double alpha) {
    return {std::bit_cast<std::uint64_t>(p), std::bit_cast<std::uint64_t>(n),
            std::bit_cast<std::uint64_t>(alpha)};
}

std::size_t HalfWidthMemo::Hash::operator()(const Key& key) const {
    // Multiply-and-fold mixing of the three patterns (constants of splitmix64).
    std::uint64_t h = key.p * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 32) ^ (key.n * 0xBF58476D1CE4E5B9ull);
    h ^= (h >> 29) ^ (key.alpha * 0x94D049BB133111EBull);
    return static_cast<std::size_t>(h ^ (h >> 31));
}

std::optional<double> HalfWidthMemo::find(const Key& key) const {
    const std::lock_guard guard(lock_);
    if (map_.empty()) return std::nullopt;
    const auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
}

void HalfWidthMemo::insert(const Key& key, double half_width) {
    const std::lock_guard guard(lock_);
    if (map_.size() >= capacity) map_.clear();
    map_.insert_or_assign(key, half_width);
}

std::size_t HalfWidthMemo::size() const {
    const std::lock_guard guard(lock_);
    return map_.size();
}

HalfWidthMemo& clopper_pearson_memo() {
    static HalfWidthMemo memo;
    return memo;
}

double clopper_pearson_half_width_uncached(double p, double n, double alpha) {
    const double x = p * n;
    const double lower = x <= 0 ? 0.0 : dist::beta_quantile_reg(0.5 * alpha, x, n - x + 1);
    const double upper = x >= n ? 1.0 : dist::beta_quantile_reg(1 - 0.5 * alpha, x + 1, n - x);
    return (upper - lower) * 0.5;
}

double clopper_pearson_half_width(double p, double n, double alpha) {
    HalfWidthMemo& memo = clopper_pearson_memo();
    const HalfWidthMemo::Key key = HalfWidthMemo::key(p, n, alpha);
    if (const auto stored = memo.find(key)) return *stored;
    const double half_width = clopper_pearson_half_width_uncached(p, n, alpha);
    memo.insert(key, half_width);
    return half_width;
}

}  // namespace sorvelt::precision
