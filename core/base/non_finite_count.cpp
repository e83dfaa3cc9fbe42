#include "core/base/non_finite_count.hpp"

#include <atomic>

namespace sorvelt {
namespace {

// Process-wide: a text may be rendered on a worker of the computation.
std::atomic<std::uint64_t> written{0};

}  // namespace

std::uint64_t non_finite_numbers_written() { return written.load(std::memory_order_relaxed); }

void count_non_finite_number_written() { written.fetch_add(1, std::memory_order_relaxed); }

}  // namespace sorvelt
