/*
 * Builds the refusal that refusing_law_stops returns once it has caught a distribution's stop.
 * Nothing from the stop itself is passed in: the entered values are searched afresh, and whether
 * none, one or several stand out decides the kind of error and its text.
 */
#include "core/engine/law_stops.hpp"

#include <string>

#include "core/engine/extreme_entries.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {

ComputeError law_stop_refusal(const EffectiveSchema& schema, const RawValues& entered,
                              std::string_view computed) {
    using i18n::Arg;
    const auto entries = extreme_entries(schema, entered);
    if (entries.empty()) {
        return ComputeError::no_solution(
            std::string(computed),
            i18n::render("core.result.outside-domain",
                         "the values entered lead to a quantity outside the range that the "
                         "method's distributions take; check them for an impossible combination"));
    }
    const ExtremeEntry& first = entries.front();
    // This test guards the access to entries[1] below, which needs at least two entries.
    if (entries.size() == 1) {
        return ComputeError::invalid_parameter(
            first.id, i18n::render("core.result.too-extreme-domain",
                                   "the value {value} is too extreme for this computation: it "
                                   "leads to a quantity outside the range that the method's "
                                   "distributions take",
                                   {{"value", Arg::real(first.value)}}));
    }
    // With three or more entries only the first two are quoted. For an effect of 1e200 and a
    // variance of 1e308 the refusal is on the variance, and the effect appears in its text alone.
    const ExtremeEntry& second = entries[1];
    return ComputeError::invalid_parameter(
        first.id,
        i18n::render("core.result.too-extreme-domain.with",
                     "the value {value}, with `{other}` at {other_value}, is too extreme for this "
                     "computation: together they lead to a quantity outside the range that the "
                     "method's distributions take",
                     {{"value", Arg::real(first.value)},
                      {"other", Arg::from(second.id)},
                      {"other_value", Arg::real(second.value)}}));
}

}  // namespace sorvelt::engine
