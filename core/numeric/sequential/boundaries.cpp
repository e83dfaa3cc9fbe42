// The walks and nominal levels of a design's boundaries.
#include "core/numeric/sequential/boundaries.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::sequential {
namespace {

void require_look(const char* function, std::size_t look, std::size_t looks) {
    // Looks count from 0, so in a design of 3 looks index 2 passes and 3 throws; the callers index
    // their vectors unchecked after this.
    if (look >= looks) {
        throw ProgrammingError(std::string(function) + " requires a look index below " +
                               std::to_string(looks) + ", got " + std::to_string(look));
    }
}

}  // namespace

LookBounds Boundaries::look_bounds() const {
    LookBounds out{fractions, efficacy, std::nullopt, two_sided};
    if (futility) out.futility = *futility;
    return out;
}

Operating Boundaries::under_null() const {
    const std::vector<double> zero(looks(), 0.0);
    return walk(look_bounds(), zero, true);
}

double Boundaries::type_i_error() const {
    const std::vector<double> zero(looks(), 0.0);
    // With non-binding futility this can exceed the reject of under_null, whose walk also loses
    // the paths that futility stops.
    return walk_reject(look_bounds(), zero, futility_rule == FutilityRule::binding);
}

double Boundaries::power(std::span<const double> drifts) const {
    return walk_reject(look_bounds(), drifts, true);
}

Operating Boundaries::operating(std::span<const double> drifts) const {
    return walk(look_bounds(), drifts, true);
}

double Boundaries::nominal_alpha(std::size_t look) const {
    require_look("Boundaries::nominal_alpha", look, looks());
    const double e = efficacy[look];
    if (!std::isfinite(e)) return 0.0;
    // The lower tail at −e keeps digits that 1 − Φ(e) would lose to rounding when e is large.
    const double one_tail = dist::norm_cdf(-e);
    // For e = 1.96 one tail is about 0.025, so a two-sided design gives about 0.05.
    return two_sided ? 2 * one_tail : one_tail;
}

std::optional<double> Boundaries::nominal_futility_p(std::size_t look) const {
    require_look("Boundaries::nominal_futility_p", look, looks());
    if (!futility) return std::nullopt;
    const double f = (*futility)[look];
    // Construction sets the last look's futility bound equal to its efficacy bound, so +∞ can
    // occur here as well as −∞.
    if (!std::isfinite(f)) return std::nullopt;
    return dist::norm_cdf(-f);
}

std::vector<double> look_drifts(std::span<const double> fractions, double theta) {
    std::vector<double> out;
    out.reserve(fractions.size());
    // With theta = 3, fractions 0.25 and 1 give drifts 1.5 and 3.
    for (const double t : fractions)
        out.push_back(theta * std::sqrt(t));
    return out;
}

}  // namespace sorvelt::sequential
