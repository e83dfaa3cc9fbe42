/*
 * Integer results are clamped to ±largest, and each overstep is recorded in the calling thread's
 * innermost Watch. The watches form a linked stack through outer_, so they must end in the reverse
 * order of their making, on the thread that made them.
 */
#include "core/base/exact_count.hpp"

#include "core/base/saturate.hpp"

namespace sorvelt::counts {
namespace {

// The innermost watch of this thread; a computation run on a worker while
// another waits there nests its own watch and restores this one after.
thread_local Watch* innermost = nullptr;

std::int64_t bounded(std::int64_t x) noexcept {
    if (x > largest) {
        note_passed();
        return largest;
    }
    if (x < -largest) {
        note_passed();
        return -largest;
    }
    return x;
}

}  // namespace

Watch::Watch() noexcept : outer_(innermost) {
    innermost = this;
}

Watch::~Watch() {
    innermost = outer_;
}

void note_passed() noexcept {
    if (innermost != nullptr) innermost->passed_ = true;
}

double total(double x) noexcept {
    // Negated so that NaN, for which the comparison is false, is noted too.
    if (!(std::fabs(x) <= largest_value)) note_passed();
    return x;
}

std::int64_t sum(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t s = 0;
    if (__builtin_add_overflow(a, b, &s)) {
        note_passed();
        // Only two numbers of one sign can overflow, so b's sign is that of the true sum.
        return b > 0 ? largest : -largest;
    }
    return bounded(s);
}

std::int64_t product(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p)) {
        note_passed();
        return (a < 0) != (b < 0) ? -largest : largest;
    }
    return bounded(p);
}

std::int64_t whole(double x) noexcept {
    const double up = std::ceil(x - 1e-9);
    // Tested first: NaN would fail both range checks below and reach the cast.
    if (std::isnan(up)) {
        note_passed();
        return 0;
    }
    if (up > largest_value) {
        note_passed();
        return largest;
    }
    if (up < -largest_value) {
        note_passed();
        return -largest;
    }
    return saturate_cast<std::int64_t>(up);
}

}  // namespace sorvelt::counts
