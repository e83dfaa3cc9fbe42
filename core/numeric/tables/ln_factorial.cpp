// ln n! table: ln_gamma(i + 1) for i = 0 … 65,536 (Lanczos accuracy, about 1e-15 relative), built a block of 512 entries at a time on the block's first use.
#include "core/numeric/tables/ln_factorial.hpp"

#include <atomic>
#include <cstddef>

#include "core/numeric/dist/ln_gamma.hpp"

namespace sorvelt::dist {

namespace {

// The whole table cost a process about 4 ms on its first ln n!, most of it
// for entries no computation of that process reads: a block costs 1/128 of it.
constexpr std::size_t block_size = 512;
constexpr std::size_t block_count = ln_factorial_table_last / block_size + 1;

// Each block once published; never freed, so a pointer read stays valid for
// the life of the process.
std::atomic<const double*> blocks[block_count];

const double* block_of(std::size_t index) {
    if (const double* block = blocks[index].load(std::memory_order_acquire)) return block;
    auto* built = new double[block_size];
    for (std::size_t i = 0; i < block_size; ++i)
        built[i] = ln_gamma(static_cast<double>(index * block_size + i + 1));
    // Two first callers may both build it: the first to publish wins, and
    // the other's equal copy is dropped.
    const double* expected = nullptr;
    if (blocks[index].compare_exchange_strong(expected, built, std::memory_order_acq_rel))
        return built;
    delete[] built;
    return expected;
}

}  // namespace

double ln_factorial(std::uint64_t n) {
    if (n > ln_factorial_table_last) return ln_gamma(static_cast<double>(n) + 1.0);
    const auto index = static_cast<std::size_t>(n);
    return block_of(index / block_size)[index % block_size];
}

}  // namespace sorvelt::dist
