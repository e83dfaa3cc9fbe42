#pragma once
// ln n!, from a process-wide table of 65,537 entries up to 65,536! and from
// ln_gamma above; each entry is ln_gamma(i + 1), so the two paths agree. The
// table is built in blocks of 512 entries, each on its first use.

#include <cstdint>

namespace sorvelt::dist {

// The last n whose ln n! the table holds.
inline constexpr std::uint64_t ln_factorial_table_last = 65536;

// ln n!; the first call with an n ≤ 65,536 in a block builds that block,
// larger n compute ln_gamma(n + 1) without touching the table.
double ln_factorial(std::uint64_t n);

}  // namespace sorvelt::dist
