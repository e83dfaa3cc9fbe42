#include "methods/phase2/binom_table.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/binomial.hpp"

namespace sorvelt::phase2 {

std::vector<double> binom_row(std::uint64_t m, double p) {
    std::vector<double> row(m + 1);
    const double first = std::pow(1.0 - p, static_cast<double>(m));
    if (p > 0.0 && p < 1.0 && first > 1e-280) {
        const double odds = p / (1.0 - p);
        row[0] = first;
        for (std::uint64_t x = 0; x < m; ++x)
            row[x + 1] = row[x] * (static_cast<double>(m - x) / static_cast<double>(x + 1) * odds);
        return row;
    }
    for (std::uint64_t x = 0; x <= m; ++x)
        row[x] = dist::binom_pmf(x, m, p);
    return row;
}

std::vector<double> binom_row_from_mode(std::uint64_t n, double p) {
    std::vector<double> f(n + 1, 0.0);
    const auto mode = std::min<std::uint64_t>(
        n, static_cast<std::uint64_t>(std::floor(static_cast<double>(n + 1) * p)));
    const double odds = p / (1 - p);
    const double dn = static_cast<double>(n);
    f[mode] = 1;
    for (std::uint64_t x = mode; x < n && f[x] > 0; ++x)
        f[x + 1] = f[x] * (dn - static_cast<double>(x)) / static_cast<double>(x + 1) * odds;
    for (std::uint64_t x = mode; x > 0 && f[x] > 0; --x)
        f[x - 1] = f[x] * static_cast<double>(x) / (dn - static_cast<double>(x) + 1) / odds;
    double total = 0;
    for (double mass : f)
        total += mass;
    for (double& mass : f)
        mass /= total;
    return f;
}

BinomTable::BinomTable(std::uint64_t max_m, double p) : p_(p) {
    pmf_.reserve(start(max_m + 1));
    cdf_.reserve(start(max_m + 1));
    ensure(max_m);
}

void BinomTable::ensure(std::uint64_t max_m) {
    while (rows_ <= max_m) {
        const std::vector<double> row = binom_row(rows_, p_);
        double sum = 0.0;
        for (const double mass : row) {
            pmf_.push_back(mass);
            sum += mass;
            cdf_.push_back(std::min(sum, 1.0));
        }
        ++rows_;
    }
}

}  // namespace sorvelt::phase2
