// Equicoordinate normal quantile: 48 halvings over the rectangle probability, remembered per thread.
#include "core/numeric/dist/equicoordinate_quantile.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/tables/equicoordinate_memo.hpp"

namespace sorvelt::dist {

namespace {

std::vector<std::uint64_t> memo_key(std::span<const double> correlation, std::size_t d, bool two_sided,
                                    const std::optional<LinearCut>& cut, double p) {
    using equicoordinate_memo::key_word;
    std::vector<std::uint64_t> key;
    key.reserve(6 + correlation.size());
    key.push_back(key_word(p));
    key.push_back(d);
    key.push_back(two_sided ? 1 : 0);
    key.push_back(cut ? 1 : 0);
    if (cut) {
        key.push_back(key_word(cut->a));
        key.push_back(key_word(cut->b));
    }
    for (double entry : correlation) key.push_back(key_word(entry));
    return key;
}

}  // namespace

double mvn_equicoordinate_quantile(std::span<const double> correlation, std::size_t d, bool two_sided,
                                   std::optional<LinearCut> cut, double p) {
    if (!(p > 0 && p < 1)) fail_precondition("mvn_equicoordinate_quantile needs 0 < p < 1");
    auto key = memo_key(correlation, d, two_sided, cut, p);
    if (const auto remembered = equicoordinate_memo::lookup(key)) return *remembered;
    std::vector<double> lower(d);
    std::vector<double> upper(d);
    const double quantile = bisect(0.0, 12.0, 48, [&](double mid) {
        const double low = two_sided ? -mid : -INFINITY;
        std::fill(lower.begin(), lower.end(), low);
        std::fill(upper.begin(), upper.end(), mid);
        std::optional<LinearCut> bounded = cut;
        if (bounded) {
            bounded->lower = low;
            bounded->upper = mid;
        }
        return mvn_probability(lower, upper, correlation, bounded) < p;
    });
    equicoordinate_memo::store(std::move(key), quantile);
    return quantile;
}

}  // namespace sorvelt::dist
