#include "methods/phase2/selection_ambiguity.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/i18n/render.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::selection_ambiguity {

using phase2::binom_row_from_mode;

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
    // difference between them is ambiguous.
    std::int64_t first_outright = 1;
    while (first_outright <= m && !outright(first_outright, dn, delta))
        ++first_outright;
    std::int64_t first_ambiguous = 0;
    while (first_ambiguous > -m && ambiguous(first_ambiguous - 1, dn, delta))
        --first_ambiguous;
    const std::vector<double> poorer = binom_row_from_mode(n, p1);
    const std::vector<double> better = binom_row_from_mode(n, p2);
    // upper[x] = P(X₂ ≥ x) for x = 0 … n + 1, summed from the top.
    std::vector<double> upper(n + 2, 0.0);
    for (std::int64_t x = m; x >= 0; --x)
        upper[static_cast<std::size_t>(x)] =
            upper[static_cast<std::size_t>(x + 1)] + better[static_cast<std::size_t>(x)];
    const auto tail = [&](std::int64_t x) {
        if (x <= 0) return upper[0];
        if (x > m) return 0.0;
        return upper[static_cast<std::size_t>(x)];
    };
    Probabilities out;
    for (std::int64_t x1 = 0; x1 <= m; ++x1) {
        const double mass = poorer[static_cast<std::size_t>(x1)];
        if (mass == 0) continue;
        const double selected = tail(x1 + first_outright);
        out.correct += mass * selected;
        out.ambiguous += mass * (tail(x1 + first_ambiguous) - selected);
    }
    out.correct = std::min(out.correct, 1.0);
    out.ambiguous = std::min(std::max(out.ambiguous, 0.0), 1.0);
    return out;
}

}  // namespace sorvelt::selection_ambiguity
