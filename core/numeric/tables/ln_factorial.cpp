// ln n! table: ln_gamma(i + 1) for i = 0 … 65,536, built once on first use (Lanczos accuracy, about 1e-15 relative).
#include "core/numeric/tables/ln_factorial.hpp"

#include <vector>

#include "core/numeric/dist/ln_gamma.hpp"

namespace sorvelt::dist {

namespace {

std::vector<double> build_ln_factorial_table() {
    std::vector<double> table(ln_factorial_table_last + 1);
    for (std::uint64_t i = 0; i <= ln_factorial_table_last; ++i) table[i] = ln_gamma(static_cast<double>(i + 1));
    return table;
}

}  // namespace

double ln_factorial(std::uint64_t n) {
    if (n > ln_factorial_table_last) return ln_gamma(static_cast<double>(n) + 1.0);
    // A function-local static: the first caller builds it while concurrent
    // first callers wait; later reads take no lock.
    static const std::vector<double> table = build_ln_factorial_table();
    return table[n];
}

}  // namespace sorvelt::dist
