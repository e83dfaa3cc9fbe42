#pragma once
// Upward bracket searches: from a positive start, double until the sign of f
// differs from its sign at the start. The usual caller hands the bracket to
// solver::brent, or takes `lo` as the root when both ends are equal.
//
// bracket_upward makes at most 1 + floor(log2(cap/start)) evaluations (60 for
// 1e-9 to 1e9) and never probes beyond the cap; bracket_upward_within probes
// the cap itself as its last point. Both stop, rather than loop, when the
// next probe would not be a finite number (an infinite or not-a-number cap).

#include <algorithm>
#include <cmath>
#include <expected>
#include <string_view>

#include "core/numeric/solver/objective.hpp"

namespace sorvelt::solver {

// lo < hi with a sign change of f between them, or lo == hi == start when f is
// zero at the start.
struct Bracket {
    double lo;
    double hi;
    bool operator==(const Bracket&) const = default;
};

// Probes start·2, start·4, … up to the largest not above the cap; each bracket
// returned has hi = 2·lo.
template <Objective F>
std::expected<Bracket, ComputeError> bracket_upward(F&& f, std::string_view what, double start,
                                                    double cap) {
    if (!(start > 0 && std::isfinite(start))) return std::unexpected(bad_start(what, start));
    const auto f0_value = evaluate(f, what, start);
    if (!f0_value) return std::unexpected(f0_value.error());
    const double f0 = *f0_value;
    if (f0 == 0) return Bracket{start, start};

    double lo = start;
    for (;;) {
        const double hi = 2 * lo;
        if (!(hi <= cap) || !std::isfinite(hi))
            return std::unexpected(no_sign_change_to_cap(what, cap));
        const auto fh = evaluate(f, what, hi);
        if (!fh) return std::unexpected(fh.error());
        if (*fh == 0 || (*fh > 0) != (f0 > 0)) return Bracket{lo, hi};
        lo = hi;
    }
}

// As bracket_upward, but the last probe is the cap itself: hi = min(2·lo, cap).
// A start equal to the cap is accepted (and the cap then evaluated twice).
template <Objective F>
std::expected<Bracket, ComputeError> bracket_upward_within(F&& f, std::string_view what,
                                                           double start, double cap) {
    if (!(start > 0) || !std::isfinite(start) || start > cap)
        return std::unexpected(bad_start_below_cap(what, start));
    const auto f0_value = evaluate(f, what, start);
    if (!f0_value) return std::unexpected(f0_value.error());
    const double f0 = *f0_value;
    if (f0 == 0) return Bracket{start, start};

    double lo = start;
    for (;;) {
        // std::min keeps 2·lo when the cap is not a number.
        const double hi = std::min(2 * lo, cap);
        if (!std::isfinite(hi)) return std::unexpected(no_sign_change_to_cap(what, cap));
        const auto fh = evaluate(f, what, hi);
        if (!fh) return std::unexpected(fh.error());
        if (*fh == 0 || (*fh > 0) != (f0 > 0)) return Bracket{lo, hi};
        if (hi >= cap) return std::unexpected(no_sign_change_to_cap(what, cap));
        lo = hi;
    }
}

}  // namespace sorvelt::solver
