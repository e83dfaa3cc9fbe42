#pragma once
// Counts held exactly. Every value of a computation is a double, which holds
// each whole number up to 2^53 and only some beyond, so a count (an integer
// parameter, a whole size, a total derived from them) is at most 2^53 − 1 in
// size: it and its neighbours are then all exact, and 2^53 + 1 rounded to
// 2^53 on reading cannot pass for a count.
//
// The totals a result states (per arm × arms, n + ⌈r·n⌉, a second group,
// the number to recruit) go through the functions below. Within the bound a
// total is exact; beyond it (or not finite) the innermost Watch of the
// calling thread notes it, and the computation that set the watch refuses
// the result, naming the bound, instead of stating a rounded or saturated
// number. Outside any watch the functions only compute.

#include <cmath>
#include <cstdint>

namespace sorvelt::counts {

// 2^53 − 1.
inline constexpr std::int64_t largest = 9007199254740991;
inline constexpr double largest_value = 9007199254740991.0;

// Whether x is a whole number of at most the bound in size (NaN is not).
inline bool holds(double x) noexcept {
    return x >= -largest_value && x <= largest_value && x == std::trunc(x);
}

// A total computed in doubles from counts, returned as it is: exact when it is
// at most the bound, the sums and products of whole doubles being exact while
// they stay there; beyond it the watch is told.
double total(double x) noexcept;
// a + b and a · b, exact; beyond the bound the watch is told and the bound
// (with the total's sign) is returned.
std::int64_t sum(std::int64_t a, std::int64_t b) noexcept;
std::int64_t product(std::int64_t a, std::int64_t b) noexcept;
// The whole count a real total stands for, ⌈x − 1e-9⌉ (so that 1.1·50 stays
// 55 and 12.0000000004 stays 12); beyond the bound, or not a number, the
// watch is told and the bound returned (0 for not a number).
std::int64_t whole(double x) noexcept;

// Tells the innermost watch of the calling thread that a total passed the
// bound.
void note_passed() noexcept;

// While it lives, the totals of the calling thread are watched by it; watches
// nest, the innermost one seeing the totals until it ends.
class Watch {
public:
    Watch() noexcept;
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Whether a total passed the bound while this watch was the innermost.
    bool passed() const noexcept { return passed_; }

private:
    friend void note_passed() noexcept;
    Watch* outer_;
    bool passed_ = false;
};

}  // namespace sorvelt::counts
