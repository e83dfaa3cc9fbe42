// The design search of "phase2-simon-two-stage": the enumeration over
// (n, n₁, r₁) with the final count found by bisection, the frontier it keeps
// and the choice of one design on it.
//
// Two bounds skip what cannot meet the type I error, each exact (what it
// skips could not have become a design; stage_bounds.hpp): no rule at all
// on n responses lets the treatment pass under p₀ less often than the upper
// tail of the total count taken in part, so a maximum size whose bound
// exceeds alpha holds no design; and no design with the first look (n₁, r₁)
// lets it pass less often than its final count taken in part, a bound that
// only rises as r₁ grows (a larger r₁ stops a superset of paths), so once it
// misses, no larger r₁ at that n₁ is examined. The expected sizes behind the
// stopping rule are still formed for every (n₁, r₁), as before. Every type I
// error is summed from the upper tails and compared with alpha itself, so a
// small alpha keeps its digits.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/phase2/largest_within.hpp"
#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/phase2/stage_bounds.hpp"

namespace sorvelt::phase2::simon_two_stage {
namespace {

using i18n::Arg;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tie = 1e-12;

// The level and the rates as entered; β, computed as 1 − power, in the
// engine's number form rather than with the last digits of its subtraction.
ComputeError no_design(std::uint64_t top, Rates rates, double alpha, double beta) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.phase2-simon-two-stage.refusal.no-design",
                     "no two-stage design with a maximum size up to {n_top} meets a type I error "
                     "of {alpha} and a type II error of {beta} for p₀ {p0} against p₁ {p1}",
                     {{"n_top", Arg::integer(static_cast<std::int64_t>(top))},
                      {"alpha", Arg::real(alpha)},
                      {"beta", Arg::num(beta)},
                      {"p0", Arg::real(rates.poor)},
                      {"p1", Arg::real(rates.good)}}));
}

}  // namespace

double reject_probability(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                          std::uint64_t n, std::int64_t r) {
    return two_look_reject(table, n1, r1, n, r);
}

std::expected<std::vector<Entry>, ComputeError> candidates_until(
    std::optional<std::uint64_t> fixed_n, std::optional<std::uint64_t> fixed_n1,
    const CancelHook& cancelled, Rates rates, double alpha, double beta) {
    const std::uint64_t start = fixed_n && *fixed_n >= 3 ? *fixed_n : 2;
    const std::uint64_t end = fixed_n && *fixed_n < enumeration_cap ? *fixed_n : enumeration_cap;
    // A fixed size beyond the cap enumerates nothing: no table is built for it.
    if (start > end) return std::unexpected(no_design(end, rates, alpha, beta));
    BinomTable poor(start, rates.poor);
    BinomTable good(start, rates.good);
    double best = inf;
    std::vector<Entry> frontier;
    for (std::uint64_t n = start; n <= end; ++n) {
        if (cancelled && cancelled()) return std::unexpected(ComputeError::cancelled());
        poor.ensure(n);
        good.ensure(n);
        if (fixed_n1 && n <= *fixed_n1) continue;
        // Before any design, a size that no rule can make meet alpha needs
        // nothing more: its lower bound serves only once the frontier has
        // an entry, and B[n] does not fall as n grows.
        if (frontier.empty() && misses_alpha(least_pass_bound(poor, good, n, beta), alpha))
            continue;
        const std::uint64_t first_n1 = fixed_n1 ? *fixed_n1 : 1;
        const std::uint64_t last_n1 = fixed_n1 ? *fixed_n1 : n - 1;
        const double comparison = fixed_n ? inf : best;
        double lower = inf;
        std::optional<Entry> found;
        for (std::uint64_t n1 = first_n1; n1 <= last_n1; ++n1) {
            // The final count of the previous r₁ bounds the next one's: a
            // larger r₁ only adds rejections.
            std::int64_t top = static_cast<std::int64_t>(n);
            bool may_meet_alpha = true;
            for (std::int64_t r1 = 0; good.cdf_at(n1, r1) <= beta; ++r1) {
                const double pet = poor.cdf_at(n1, r1);
                const double expected =
                    static_cast<double>(n1) + (1.0 - pet) * static_cast<double>(n - n1);
                if (expected < lower) lower = expected;
                const double level = found ? found->expected_size : comparison;
                if (!may_meet_alpha || !(expected < level - tie)) continue;
                const auto reject1 = [&](std::int64_t c) {
                    return reject_probability(good, n1, r1, n, c);
                };
                const auto pass0 = [&](std::int64_t c) {
                    return two_look_pass(poor, n1, r1, n, c);
                };
                const std::int64_t r =
                    largest_within(r1, top, [&](std::int64_t c) { return reject1(c) <= beta; });
                top = r;
                const double type_one = pass0(r);
                if (type_one <= alpha) {
                    found = Entry{{n, n1, r1, r}, expected, pet};
                } else {
                    may_meet_alpha = !misses_alpha(
                        fractional_beyond(r, static_cast<std::int64_t>(n), beta, reject1, pass0,
                                          type_one),
                        alpha);
                }
            }
        }
        if (found) {
            best = std::min(best, found->expected_size);
            frontier.push_back(*found);
        }
        if (!fixed_n && !frontier.empty() && lower >= best - tie && frontier.front().design.n < n)
            return frontier;
    }
    if (frontier.empty()) return std::unexpected(no_design(end, rates, alpha, beta));
    return frontier;
}

const Entry& select(const std::vector<Entry>& frontier, std::string_view criterion, double q) {
    if (criterion == "minimax") return frontier.front();
    const bool admissible = criterion == "admissible";
    const auto score = [&](const Entry& e) {
        return admissible ? q * static_cast<double>(e.design.n) + (1.0 - q) * e.expected_size
                          : e.expected_size;
    };
    const Entry* chosen = &frontier.front();
    for (const Entry& e : frontier) {
        if (score(e) < score(*chosen) - tie) chosen = &e;
    }
    return *chosen;
}

}  // namespace sorvelt::phase2::simon_two_stage
