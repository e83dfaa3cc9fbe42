#include "methods/phase2/selection_ambiguity.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "core/i18n/render.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::selection_ambiguity {

using phase2::binom_terms_from_mode;

namespace {

using i18n::Arg;

constexpr double slack = 1e-12;

bool outright(std::int64_t j, double n, double delta) {
    return static_cast<double>(j) / n > delta + slack;
}

bool ambiguous(std::int64_t j, double n, double delta) {
    const double h = static_cast<double>(j) / n;
    return h >= -delta - slack && h <= delta + slack;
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

Probabilities probabilities(std::uint64_t n, double p1, double p2, double delta) {
    const auto m = static_cast<std::int64_t>(n);
    const double dn = static_cast<double>(n);
    // The smallest difference selected outright and the smallest ambiguous
    // one, found from a tie (always ambiguous, δ being at least 0); every
    // difference between them is ambiguous. Each class only changes once
    // along the differences, so the search starts where δ·n puts the change.
    const auto near = static_cast<std::int64_t>(std::floor((delta + slack) * dn));
    std::int64_t first_outright = std::clamp<std::int64_t>(near, 1, m + 1);
    while (first_outright > 1 && outright(first_outright - 1, dn, delta))
        --first_outright;
    while (first_outright <= m && !outright(first_outright, dn, delta))
        ++first_outright;
    std::int64_t first_ambiguous = std::clamp<std::int64_t>(-near, -m, 0);
    while (first_ambiguous > -m && ambiguous(first_ambiguous - 1, dn, delta))
        --first_ambiguous;
    while (first_ambiguous < 0 && !ambiguous(first_ambiguous, dn, delta))
        ++first_ambiguous;
    // Only the terms that did not underflow: the others add nothing to any
    // sum below, which runs over the rest in the same order as over all.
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
    const auto low = static_cast<std::int64_t>(rows[1].first());
    const std::size_t terms = upper.size();
    const auto tail = [&](std::int64_t x) {
        if (x > m) return 0.0;
        if (x <= low) return upper[0];
        const auto i = static_cast<std::size_t>(x - low);
        return i < terms ? upper[i] : 0.0;
    };
    Probabilities out;
    for (std::size_t i = 0; i < poorer.size(); ++i) {
        const double mass = poorer[i];
        if (mass == 0) continue;
        const auto x1 = static_cast<std::int64_t>(rows[0].first() + i);
        const double selected = tail(x1 + first_outright);
        out.correct += mass * selected;
        out.ambiguous += mass * (tail(x1 + first_ambiguous) - selected);
    }
    out.correct = std::min(out.correct, 1.0);
    out.ambiguous = std::min(std::max(out.ambiguous, 0.0), 1.0);
    return out;
}

}  // namespace sorvelt::selection_ambiguity
