#pragma once
// ln n!, from a process-wide table of 65,537 entries up to 65,536! and from
// ln_gamma above; each entry is ln_gamma(i + 1), so the two paths agree.

#include <cstdint>

namespace sorvelt::dist {

// The last n whose ln n! the table holds.
inline constexpr std::uint64_t ln_factorial_table_last = 65536;

// ln n!; the first call with n ≤ 65,536 builds the table, larger n compute
// ln_gamma(n + 1) without touching it.
double ln_factorial(std::uint64_t n);

}  // namespace sorvelt::dist
