/*
 * Finds values that double arithmetic cannot tell from an excluded 0 or 1, and words their
 * refusal. indistinct_excluded_end makes the decision for both message functions, so a single
 * value and a list element are refused at the same distance. The two differ only in their text:
 * the one for an element leaves out the value.
 */
#include "core/engine/excluded_end.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

// Without the probability dimension both bounds must be present: a range of 0 to 0.5 qualifies,
// one with only a minimum of 0 does not.
bool probability_like(const ParamSpec& spec, const Bounds& bounds) {
    if (spec.scale.dimension() == Dimension::probability) return true;
    return bounds.min && bounds.max && *bounds.min >= 0 && *bounds.max <= 1;
}

// Whether a distance from an end is lost where a quantile's argument is
// formed from it: 1 − d/2 rounds to 1 exactly when d ≤ 2⁻⁵³.
bool lost(double distance) {
    // At d = 2⁻⁵³ the difference falls halfway between two doubles and rounds to 1; at 2⁻⁵² it
    // stays below 1. The negated comparison also makes a NaN distance count as lost.
    return !(1 - distance / 2 < 1);
}

}  // namespace

std::optional<double> indistinct_excluded_end(const ParamSpec& spec, const Bounds& bounds,
                                              double x) {
    if (!probability_like(spec, bounds)) return std::nullopt;
    // An absent bound never equals 0.0, and an excluded end elsewhere, such as 0.05, is not
    // tested.
    if (bounds.exclusive_min && bounds.min == 0.0 && lost(x)) return 0.0;
    // 1 − x is exact wherever it can be small (x ≥ 0.5).
    if (bounds.exclusive_max && bounds.max == 1.0 && lost(1 - x)) return 1.0;
    return std::nullopt;
}

std::optional<std::string> near_excluded_end(const ParamSpec& spec, const Bounds& bounds,
                                             double x) {
    const auto end = indistinct_excluded_end(spec, bounds, x);
    if (!end) return std::nullopt;
    return i18n::render("core.value.refusal.near-excluded-end",
                        "value {x} is too close to {end}, which the legal range ({range}) "
                        "excludes, to compute with: the critical values and limits computed from "
                        "it cannot tell it from {end}; it must lie more than 2⁻⁵³ (about "
                        "1.1 × 10⁻¹⁶) from {end}",
                        {{"x", i18n::Arg::real(x)},
                         {"end", i18n::Arg::num(*end)},
                         {"range", i18n::Arg::from(bounds.describe())}});
}

std::optional<std::string> element_near_excluded_end(const ParamSpec& spec, const Bounds& bounds,
                                                     double x) {
    const auto end = indistinct_excluded_end(spec, bounds, x);
    if (!end) return std::nullopt;
    return i18n::render(
        "core.vector.refusal.near-excluded-end",
        "value is too close to {end}, which the legal range ({range}) excludes, "
        "to compute with: the critical values and limits computed from it cannot "
        "tell it from {end}; it must lie more than 2⁻⁵³ (about 1.1 × 10⁻¹⁶) from "
        "{end}",
        {{"end", i18n::Arg::num(*end)}, {"range", i18n::Arg::from(bounds.describe())}});
}

}  // namespace sorvelt::engine
