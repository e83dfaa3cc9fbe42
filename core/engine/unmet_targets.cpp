#include "core/engine/unmet_targets.hpp"

#include <string>
#include <variant>

#include "core/engine/power_diagnosis.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

// The quantity at the top, when the failure is the search's own and the
// quantity there can be computed.
template <class At>
std::optional<double> at_top(const UnmetSearch& search, const ComputeError& search_error,
                             At quantity_at) {
    if (!std::holds_alternative<ComputeError::NoSolution>(search_error.kind)) return std::nullopt;
    IdMap<double> largest = search.sizes;
    largest.insert_or_assign(search.axis.id, search.top);
    const auto value = quantity_at(search.at, largest);
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace

ComputeError unmet_half_width(const UnmetSearch& search, ComputeError search_error) {
    const auto width = at_top(search, search_error, half_width_at);
    if (!width || !(*width > search.goal)) return search_error;
    const std::initializer_list<i18n::NamedArg> args = {
        {"top", Arg::num(search.top)},
        {"along", Arg::from(along_axis(search.axis.label))},
        {"goal", Arg::num(search.goal)},
        {"width", Arg::num(*width)}};
    return ComputeError::no_solution(
        "precision",
        search.axis.kind == SizeKind::duration
            ? i18n::render("core.precision.unreached.duration",
                           "no {along} up to {top} brings the confidence-interval half-width down "
                           "to the target {goal}: it is still {width} there. Enter a wider target "
                           "half-width",
                           args)
            : i18n::render("core.precision.unreached",
                           "no size up to {top} {along} brings the confidence-interval half-width "
                           "down to the target {goal}: it is still {width} there. Enter a wider "
                           "target half-width",
                           args));
}

ComputeError unmet_assurance(const UnmetSearch& search, ComputeError search_error) {
    const auto assurance = at_top(search, search_error, assurance_at);
    if (!assurance || !(*assurance < search.goal)) return search_error;
    const std::initializer_list<i18n::NamedArg> args = {
        {"top", Arg::num(search.top)},
        {"along", Arg::from(along_axis(search.axis.label))},
        {"goal", Arg::num(search.goal)},
        {"assurance", Arg::num(*assurance)}};
    return ComputeError::no_solution(
        "assurance",
        search.axis.kind == SizeKind::duration
            ? i18n::render("core.assurance.unreached.duration",
                           "no {along} up to {top} reaches the target assurance {goal}: the "
                           "assurance there is {assurance}. Enter a lower target assurance",
                           args)
            : i18n::render("core.assurance.unreached",
                           "no size up to {top} {along} reaches the target assurance {goal}: the "
                           "assurance there is {assurance}. Enter a lower target assurance",
                           args));
}

}  // namespace sorvelt::engine
