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
#include <optional>
#include <string_view>
#include <variant>

#include "core/numeric/solver/objective.hpp"

namespace sorvelt::solver {

// lo < hi with a sign change of f between them, or lo == hi == start when f is
// zero at the start.
struct Bracket {
    double lo;
    double hi;
    bool operator==(const Bracket&) const = default;
};

namespace detail {

// Whether f has left the sign it had at the start (a zero counts as left).
inline bool sign_left(double value, double f0) {
    return value == 0 || (value > 0) != (f0 > 0);
}

// The points an upward search probes after its start, in order: 2·p each
// time, or min(2·p, cap) when the cap itself is the last point probed;
// nothing once the next point would pass the cap or not be finite.
class DoublingPoints {
public:
    DoublingPoints(double start, double cap, bool cap_probed)
        : last_(start), cap_(cap), cap_probed_(cap_probed) {}

    std::optional<double> next() {
        if (done_) return std::nullopt;
        // std::min keeps 2·p when the cap is not a number.
        const double hi = cap_probed_ ? std::min(2 * last_, cap_) : 2 * last_;
        if (!std::isfinite(hi) || (!cap_probed_ && !(hi <= cap_))) {
            done_ = true;
            return std::nullopt;
        }
        if (cap_probed_ && hi >= cap_) done_ = true;
        last_ = hi;
        return hi;
    }

private:
    double last_;
    double cap_;
    bool cap_probed_;
    bool done_ = false;
};

// Up the points from lo, where f still has the sign f0, to the first where
// it has left it.
template <Objective F>
std::expected<Bracket, ComputeError> double_upward(F& f, std::string_view what,
                                                   DoublingPoints& points, double lo, double f0,
                                                   double cap) {
    for (;;) {
        const auto hi = points.next();
        if (!hi) return std::unexpected(no_sign_change_to_cap(what, cap));
        const auto fh = evaluate(f, what, *hi);
        if (!fh) return std::unexpected(fh.error());
        if (sign_left(*fh, f0)) return Bracket{lo, *hi};
        lo = *hi;
    }
}

// bracket_upward (cap_probed false) or bracket_upward_within (true) entering
// the points at the entry-th, after the start's checks and value.
template <Objective F>
std::expected<Bracket, ComputeError> bracket_entered(F& f, std::string_view what, double start,
                                                     double f0, double cap, bool cap_probed,
                                                     int entry) {
    const auto plain = [&] {
        DoublingPoints from_start(start, cap, cap_probed);
        return double_upward(f, what, from_start, start, f0, cap);
    };
    DoublingPoints points(start, cap, cap_probed);
    constexpr int most = 64;
    double probed[most + 1] = {start};
    int m = 0;
    while (m < std::min(entry, most)) {
        const auto next = points.next();
        if (!next) break;
        probed[++m] = *next;
    }
    if (m < 2) return plain();
    const auto at_entry = evaluate(f, what, probed[m]);
    if (!at_entry) {
        // An entry beyond the plain search's last point may meet a refusal
        // that search never asks for: it is asked instead, unless the job is
        // cancelled.
        if (std::holds_alternative<ComputeError::Cancelled>(at_entry.error().kind))
            return std::unexpected(at_entry.error());
        return plain();
    }
    if (!sign_left(*at_entry, f0)) return double_upward(f, what, points, probed[m], f0, cap);
    // Down while the point below has left the sign too.
    for (int k = m; k > 1; --k) {
        const auto below = evaluate(f, what, probed[k - 1]);
        if (!below) return std::unexpected(below.error());
        if (!sign_left(*below, f0)) return Bracket{probed[k - 1], probed[k]};
    }
    return Bracket{start, probed[1]};
}

}  // namespace detail

// Probes start·2, start·4, … up to the largest not above the cap; each bracket
// returned has hi = 2·lo.
//
// With an entry above 1 the first probe is start·2^entry (the last point
// before the cap if that is sooner); from there the search goes down the
// same points while f has left its starting sign, else up. For an f whose
// sign changes once along the points, as a power rising with the size does,
// that is the bracket of the plain search, found in fewer evaluations when
// the entry is near it; otherwise it may be another sign change. A failure
// at the entry other than cancellation hands the search to the plain
// doubling, which may never have asked that point.
template <Objective F>
std::expected<Bracket, ComputeError> bracket_upward(F&& f, std::string_view what, double start,
                                                    double cap, int entry = 1) {
    if (!(start > 0 && std::isfinite(start))) return std::unexpected(bad_start(what, start));
    const auto f0 = evaluate(f, what, start);
    if (!f0) return std::unexpected(f0.error());
    if (*f0 == 0) return Bracket{start, start};
    return detail::bracket_entered(f, what, start, *f0, cap, false, entry);
}

// As bracket_upward, but the last probe is the cap itself: hi = min(2·lo, cap).
// A start equal to the cap is accepted (and the cap then evaluated twice).
template <Objective F>
std::expected<Bracket, ComputeError> bracket_upward_within(F&& f, std::string_view what,
                                                           double start, double cap,
                                                           int entry = 1) {
    if (!(start > 0) || !std::isfinite(start) || start > cap)
        return std::unexpected(bad_start_below_cap(what, start));
    const auto f0 = evaluate(f, what, start);
    if (!f0) return std::unexpected(f0.error());
    if (*f0 == 0) return Bracket{start, start};
    return detail::bracket_entered(f, what, start, *f0, cap, true, entry);
}

}  // namespace sorvelt::solver
