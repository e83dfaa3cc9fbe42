#include "methods/phase2/selection_ambiguity.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::selection_ambiguity {

using phase2::binom_terms_from_mode;

namespace {

using i18n::Arg;

constexpr double slack = 1e-12;
// The bound's threshold t(a) rises with each round, so each excludes more;
// at a zone as wide as most of the difference they shrink the gap to the
// answer slowly, a round costing about a dozen evaluations, and the runs of
// sizes of one threshold are then excluded one by one.
constexpr int max_rounds = 16;

bool outright(std::int64_t j, double n, double delta) {
    return static_cast<double>(j) / n > delta + slack;
}

}  // namespace

std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums) {
    const auto p1 = inputs::required(nums, "p_poorer");
    if (!p1) return std::unexpected(p1.error());
    const auto eps = inputs::required(nums, "difference");
    if (!eps) return std::unexpected(eps.error());
    if (!(*p1 > 0 && *p1 < 1)) {
        return std::unexpected(inputs::refused(
            "p_poorer", i18n::render("kernel.phase2-selection-ambiguity.refusal.p_poorer",
                                     "{p1} is not a proportion strictly between 0 and 1",
                                     {{"p1", Arg::real(*p1)}})));
    }
    const double p2 = *p1 + *eps;
    if (!(*eps > 0 && p2 < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.phase2-selection-ambiguity.refusal.difference",
                         "the better treatment's rate {p2} must exceed the poorer's {p1} and stay "
                         "below 1",
                         {{"p2", Arg::real(p2)}, {"p1", Arg::real(*p1)}})));
    }
    const auto delta = inputs::required(nums, "ambiguity");
    if (!delta) return std::unexpected(delta.error());
    if (!(*delta >= 0 && *delta < 1)) {
        return std::unexpected(inputs::refused(
            "ambiguity", i18n::render("kernel.phase2-selection-ambiguity.refusal.ambiguity",
                                      "the ambiguous zone's half-width must lie in [0, 1)")));
    }
    const auto credit = inputs::required(nums, "ambiguity_credit");
    if (!credit) return std::unexpected(credit.error());
    if (!(*credit >= 0 && *credit <= 1)) {
        return std::unexpected(inputs::refused(
            "ambiguity_credit",
            i18n::render("kernel.phase2-selection-ambiguity.refusal.ambiguity_credit",
                         "the credit for an ambiguous outcome must lie in [0, 1]")));
    }
    return Inputs{*p1, p2, *delta, *credit};
}

namespace {

// The smallest lead x₂ − x₁ selected outright at n per arm, from where δ·n
// puts it (the classes change once along the leads); n + 1 when none is.
// It does not fall as n grows: j/n, rounded, falls with n.
std::int64_t first_outright(std::uint64_t n, double delta) {
    const auto m = static_cast<std::int64_t>(n);
    const double dn = static_cast<double>(n);
    const std::int64_t near = saturate_cast<std::int64_t>(std::floor((delta + slack) * dn));
    std::int64_t first = std::clamp<std::int64_t>(near, 1, m + 1);
    while (first > 1 && outright(first - 1, dn, delta))
        --first;
    while (first <= m && !outright(first, dn, delta))
        ++first;
    return first;
}

// The last size from a up to `last` whose smallest lead selected outright is
// a's: the classes of the leads change at multiples of 1/δ.
std::int64_t last_sharing_lead(std::int64_t a, double delta, std::int64_t last) {
    const std::int64_t lead = first_outright(static_cast<std::uint64_t>(a), delta);
    const auto selects = [&](std::int64_t n) {
        return outright(lead, static_cast<double>(n), delta);
    };
    const double near = std::floor(static_cast<double>(lead) / (delta + slack));
    std::int64_t end = std::clamp(saturate_cast<std::int64_t>(near), a, last);
    while (end > a && !selects(end))
        --end;
    while (end < last && selects(end + 1))
        ++end;
    return end;
}

// Over X₁ ~ Bin(n, p₁) and X₂ ~ Bin(n, p₂): P(X₂ − X₁ ≥ high) and
// P(low ≤ X₂ − X₁ < high), low ≤ high, each a sum over x₁ of the poorer
// arm's mass times tails of the better arm's.
Probabilities leads(std::uint64_t n, double p1, double p2, std::int64_t high, std::int64_t low) {
    const auto m = static_cast<std::int64_t>(n);
    // Only the terms the rows' walks reached: the others add nothing to any
    // sum below above 1e-290, which runs over the rest in the same order as
    // over all.
    // The rows are rebuilt at each call in storage kept by the thread: a
    // search asks for one size after another, and the rows of some 10,000
    // terms each would otherwise go back to the system and come again.
    thread_local std::array<phase2::RowFromMode, 2> rows;
    binom_terms_from_mode(n, {p1, p2}, {&rows[0], &rows[1]});
    const std::span<const double> poorer = rows[0].terms();
    // upper[i] = P(X₂ ≥ first + i), summed from the top in place of the
    // better arm's terms; 0 beyond them.
    const std::span<double> upper = rows[1].terms();
    for (std::size_t i = upper.size() - 1; i-- > 0;)
        upper[i] = upper[i + 1] + upper[i];
    const auto lowest = static_cast<std::int64_t>(rows[1].first());
    const std::size_t terms = upper.size();
    const auto tail = [&](std::int64_t x) {
        if (x > m) return 0.0;
        if (x <= lowest) return upper[0];
        const auto i = static_cast<std::size_t>(x - lowest);
        return i < terms ? upper[i] : 0.0;
    };
    Probabilities out;
    for (std::size_t i = 0; i < poorer.size(); ++i) {
        const double mass = poorer[i];
        if (mass == 0) continue;
        const auto x1 = static_cast<std::int64_t>(rows[0].first() + i);
        const double above = tail(x1 + high);
        out.correct += mass * above;
        out.ambiguous += mass * (tail(x1 + low) - above);
    }
    return out;
}

}  // namespace

Probabilities probabilities(std::uint64_t n, double p1, double p2, double delta) {
    // The ambiguous leads run from the mirror of the first outright one: a
    // lead −j compares −j/n with −δ − 1e-12 as j/n with δ + 1e-12, and a tie
    // is always ambiguous (δ ≥ 0).
    const std::int64_t first = first_outright(n, delta);
    Probabilities out = leads(n, p1, p2, first, 1 - first);
    out.correct = std::min(out.correct, 1.0);
    out.ambiguous = std::min(std::max(out.ambiguous, 0.0), 1.0);
    return out;
}

std::int64_t scan_start(const Inputs& in, double target, std::int64_t last) {
    const double rho = in.credit;
    const double u = in.p2 * (1 - in.p1);
    const double v = in.p1 * (1 - in.p2);
    const double ln_r = 0.5 * std::log(v / u);
    // Σ r^j for j = 0 … J.
    const auto geometric = [ln_r](std::int64_t j) {
        const double count = static_cast<double>(j + 1);
        return ln_r < 0 ? std::expm1(count * ln_r) / std::expm1(ln_r) : count;
    };
    // The rounds of the search ask for the same starts again: each start's
    // probability of a tie is computed once.
    std::unordered_map<std::int64_t, double> ties;
    const auto tie = [&](std::int64_t a) {
        auto known = ties.find(a);
        if (known == ties.end()) {
            const auto n = static_cast<std::uint64_t>(a);
            known = ties.emplace(a, leads(n, in.p1, in.p2, 1, 0).ambiguous).first;
        }
        return known->second;
    };
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        const auto size = static_cast<std::uint64_t>(s);
        const std::int64_t lead = first_outright(static_cast<std::uint64_t>(a), in.delta);
        const Probabilities at_s = leads(size, in.p1, in.p2, lead, 1);
        const double ahead = at_s.correct + at_s.ambiguous;
        const double below = rho > 0 ? tie(a) * geometric(first_outright(size, in.delta) - 1) : 0;
        return (1 - rho) * at_s.correct + rho * std::min(1.0, ahead + below);
    };
    // The normal approximation's size, where the search for the excluded
    // sizes begins: the smallest whose approximate power reaches the target.
    const double sd = std::sqrt(in.p1 * (1 - in.p1) + in.p2 * (1 - in.p2));
    const double epsilon = in.p2 - in.p1;
    const auto approximate = [&](std::int64_t n) {
        const double root = std::sqrt(static_cast<double>(n)) / sd;
        return (1 - rho) * dist::norm_cdf((epsilon - in.delta) * root) +
               rho * dist::norm_cdf((epsilon + in.delta) * root);
    };
    std::int64_t lo = 1;
    std::int64_t hi = last;
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (approximate(mid) >= target ? hi : lo) = mid;
    }
    std::int64_t a = scan_start::proven(1, last, hi, target, bound, max_rounds);
    // Then run by run: the sizes sharing t(a) go together at the cost of one
    // bound, which covers them at their last.
    const double goal = target - scan_start::bound_margin;
    while (a <= last) {
        const std::int64_t run_end = last_sharing_lead(a, in.delta, last);
        if (!(bound(a, run_end) < goal)) break;
        a = run_end + 1;
    }
    return a;
}

}  // namespace sorvelt::selection_ambiguity
