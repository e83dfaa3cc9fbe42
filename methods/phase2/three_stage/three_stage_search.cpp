// The design search of "phase2-three-stage": the enumeration over
// (n, n₁, r₁, n₂, r₂) with the final count found by bisection, pruned by the
// expected size through each look and by the power, and stopped once a
// lower bound on every larger design's expected size cannot beat the best.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/phase2/largest_within.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"

namespace sorvelt::phase2::three_stage {
namespace {

using i18n::Arg;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tie = 1e-12;

ComputeError no_design(std::uint64_t top, Rates rates, double alpha, double beta) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.phase2-three-stage.refusal.no-design",
                     "no three-stage design with a maximum size up to {n_top} meets a type I "
                     "error of {alpha} and a type II error of {beta} for p₀ {p0} against p₁ {p1}",
                     {{"n_top", Arg::integer(static_cast<std::int64_t>(top))},
                      {"alpha", Arg::real(alpha)},
                      {"beta", Arg::real(beta)},
                      {"p0", Arg::real(rates.poor)},
                      {"p1", Arg::real(rates.good)}}));
}

// B[m]: the largest probability under p₀ of a lower-tail rule on Bin(m) whose
// probability under p₁ is at most beta, its last count taken in part. No
// rule through the second look can stop more often under p₀ within the power.
double stopping_bound(const BinomTable& poor, const BinomTable& good, std::uint64_t m,
                      double beta) {
    std::int64_t k = -1;
    while (k + 1 <= static_cast<std::int64_t>(m) && good.cdf_at(m, k + 1) <= beta)
        ++k;
    double bound = poor.cdf_at(m, k);
    const double next = good.pmf_at(m, k + 1);
    if (next != 0.0) {
        const double g = std::clamp((beta - good.cdf_at(m, k)) / next, 0.0, 1.0);
        bound += g * poor.pmf_at(m, k + 1);
    }
    return std::min(bound, 1.0);
}

// The largest r₁ whose first-stage stop under p₁ stays within beta (only 0
// under Ensign's form), or nothing.
std::optional<std::int64_t> largest_first_count(const BinomTable& good, std::uint64_t n1,
                                                bool ensign, double beta) {
    if (good.cdf_at(n1, 0) > beta) return std::nullopt;
    if (ensign) return 0;
    std::int64_t r1 = 0;
    while (good.cdf_at(n1, r1 + 1) <= beta)
        ++r1;
    return r1;
}

// The probability of rejecting the treatment with final count r₃, given the
// paths that go on past the second look at its count r₂ and the probability
// of having stopped by then.
double reject_at(const Continuing& c, const BinomTable& table, double stopped, std::uint64_t n2,
                 std::uint64_t rest, std::int64_t r2, std::int64_t r3) {
    double sum = stopped;
    const std::int64_t last = std::min(static_cast<std::int64_t>(n2), r3);
    for (std::int64_t s = r2 + 1; s <= last; ++s)
        sum += c.mass[static_cast<std::size_t>(s)] * table.cdf_at(rest, r3 - s);
    return std::min(sum, 1.0);
}

struct Search {
    bool fixed;
    bool ensign;
    const CancelHook& cancelled;
    double alpha;
    double beta;
    BinomTable poor;
    BinomTable good;
    std::vector<double> bound;

    bool cancel() const { return cancelled && cancelled(); }

    void grow(std::uint64_t n) {
        poor.ensure(n);
        good.ensure(n);
        while (bound.size() <= n)
            bound.push_back(stopping_bound(poor, good, bound.size(), beta));
    }

    std::uint64_t smallest_first() const { return ensign ? 5 : 1; }

    // The best design at n whose expected size is below level, or nothing;
    // cancelled when the hook answers true.
    std::expected<std::optional<Candidate>, ComputeError> best_at(std::uint64_t n, double level);

    // A lower bound on the expected size under p₀ of every design at n.
    double lower_bound(std::uint64_t n) const;
};

std::expected<std::optional<Candidate>, ComputeError> Search::best_at(std::uint64_t n,
                                                                      double level) {
    std::optional<Candidate> found;
    const auto size = [](std::uint64_t m) { return static_cast<double>(m); };
    for (std::uint64_t n1 = smallest_first(); n1 + 2 <= n; ++n1) {
        const std::optional<std::int64_t> r1_max = largest_first_count(good, n1, ensign, beta);
        if (!r1_max) continue;
        for (std::int64_t r1 = 0; r1 <= *r1_max; ++r1) {
            const double u = poor.cdf_at(n1, r1);
            if (!(size(n1) + (1.0 - u) < level - tie)) continue;
            const double s1 = good.cdf_at(n1, r1);
            Continuing c0(poor, n1, r1);
            Continuing c1(good, n1, r1);
            for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2) {
                // Polled here, not only once per maximum size: one n at a
                // few hundred participants takes minutes when no design
                // exists, and a cancel must stop it at once.
                if (cancel()) return std::unexpected(ComputeError::cancelled());
                const double base = size(n1) + (1.0 - u) * size(n2 - n1);
                if (base >= level - tie) break;
                c0.add_participant();
                c1.add_participant();
                const std::uint64_t rest = n - n2;
                // The final count of the previous r₂ bounds the next one's:
                // a larger r₂ only adds rejections.
                std::int64_t top = static_cast<std::int64_t>(n);
                for (std::int64_t r2 = r1; r2 <= static_cast<std::int64_t>(n2); ++r2) {
                    const double stop1 = s1 + c1.cumulative[static_cast<std::size_t>(r2)];
                    if (stop1 > beta) break;
                    const double stop0 = u + c0.cumulative[static_cast<std::size_t>(r2)];
                    const double expected = base + (1.0 - stop0) * size(rest);
                    if (!(expected < level - tie)) continue;
                    const std::int64_t r3 = largest_within(r2, top, [&](std::int64_t r) {
                        return reject_at(c1, good, stop1, n2, rest, r2, r) <= beta;
                    });
                    top = r3;
                    if (reject_at(c0, poor, stop0, n2, rest, r2, r3) >= 1.0 - alpha) {
                        found = Candidate{n, n1, n2, r1, r2, r3, expected};
                        level = expected;
                    }
                }
            }
        }
    }
    return found;
}

double Search::lower_bound(std::uint64_t n) const {
    double lowest = inf;
    const auto size = [](std::uint64_t m) { return static_cast<double>(m); };
    for (std::uint64_t n1 = smallest_first(); n1 + 2 <= n; ++n1) {
        const std::optional<std::int64_t> r1_max = largest_first_count(good, n1, ensign, beta);
        if (!r1_max) continue;
        const double u = poor.cdf_at(n1, *r1_max);
        for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2) {
            lowest = std::min(
                lowest, size(n1) + (1.0 - u) * size(n2 - n1) + (1.0 - bound[n2]) * size(n - n2));
        }
    }
    return lowest;
}

}  // namespace

std::vector<double> continuation_masses(const BinomTable& table, std::uint64_t n1,
                                        std::int64_t r1) {
    std::vector<double> masses(n1 + 1, 0.0);
    const std::span<const double> row = table.pmf(n1);
    for (std::uint64_t x = 0; x <= n1; ++x) {
        if (static_cast<std::int64_t>(x) > r1) masses[x] = row[x];
    }
    return masses;
}

Continuing::Continuing(const BinomTable& table, std::uint64_t n1, std::int64_t r1)
    : p(table.p()), mass(continuation_masses(table, n1, r1)) {
    cumulative.resize(mass.size());
    double sum = 0.0;
    for (std::size_t s = 0; s < mass.size(); ++s)
        cumulative[s] = sum += mass[s];
}

void Continuing::add_participant() {
    mass.push_back(0.0);
    for (std::size_t s = mass.size() - 1; s >= 1; --s)
        mass[s] = p * mass[s - 1] + (1.0 - p) * mass[s];
    mass[0] *= 1.0 - p;
    cumulative.resize(mass.size());
    double sum = 0.0;
    for (std::size_t s = 0; s < mass.size(); ++s)
        cumulative[s] = sum += mass[s];
}

std::expected<std::vector<Candidate>, ComputeError> candidates_until(
    std::optional<std::uint64_t> fixed_n, bool ensign, const CancelHook& cancelled, Rates rates,
    double alpha, double beta) {
    const std::uint64_t start = fixed_n && *fixed_n >= 4 ? *fixed_n : 3;
    const std::uint64_t end = fixed_n && *fixed_n < enumeration_cap ? *fixed_n : enumeration_cap;
    if (start > end) return std::unexpected(no_design(end, rates, alpha, beta));
    Search search{fixed_n.has_value(),
                  ensign,
                  cancelled,
                  alpha,
                  beta,
                  BinomTable(start, rates.poor),
                  BinomTable(start, rates.good),
                  {}};
    double best = inf;
    std::vector<Candidate> found;
    for (std::uint64_t n = start; n <= end; ++n) {
        if (search.cancel()) return std::unexpected(ComputeError::cancelled());
        search.grow(n);
        const auto at_n = search.best_at(n, search.fixed ? inf : best);
        if (!at_n) return std::unexpected(at_n.error());
        if (*at_n) {
            best = std::min(best, (*at_n)->expected_size);
            found.push_back(**at_n);
        }
        if (!search.fixed && !found.empty() && found.front().n < n &&
            search.lower_bound(n) >= best - tie)
            return found;
    }
    if (found.empty()) return std::unexpected(no_design(end, rates, alpha, beta));
    return found;
}

}  // namespace sorvelt::phase2::three_stage
