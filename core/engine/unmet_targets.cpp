/*
 * Turns a size search that ended without a solution into an error saying how far the design gets
 * at the largest size probed. unmet_half_width, unmet_assurance and unmet_entered_precision
 * evaluate their quantity there through at_top and word a new error only if it falls short of the
 * goal. unmet_allowance instead asks the kernel which allowance is missed at that size, and puts
 * the refusal on the field it was entered in. unsettled_entered_precision evaluates no size: it
 * words the case of a search that could not settle between neighbouring sizes.
 */
#include "core/engine/unmet_targets.hpp"

#include <expected>
#include <optional>
#include <string>
#include <variant>

#include "core/engine/power_diagnosis.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

// The quantity at the top, the largest size the search probed, when the
// failure is the search's own and the quantity there can be computed; else
// the error to report: the cancellation that stopped it, or the search's.
template <class At>
std::expected<double, ComputeError> at_top(const UnmetSearch& search,
                                           const ComputeError& search_error, At quantity_at) {
    if (!std::holds_alternative<ComputeError::NoSolution>(search_error.kind))
        return std::unexpected(search_error);
    // The other sizes stay as the search held them; only the searched axis is set to the top,
    // replacing any value it already has.
    IdMap<double> largest = search.sizes;
    largest.insert_or_assign(search.axis.id, search.top);
    auto value = quantity_at(search.at, largest);
    // A failure to compute the quantity at the top says nothing about the target, so the search's
    // own error stands. A cancellation is the exception and is passed on as it is.
    if (!value && !std::holds_alternative<ComputeError::Cancelled>(value.error().kind))
        return std::unexpected(search_error);
    return value;
}

}  // namespace

ComputeError unmet_half_width(const UnmetSearch& search, ComputeError search_error) {
    const auto width = at_top(search, search_error, half_width_at);
    if (!width) return width.error();
    // If the width at the top does meet the goal, the message that it is still too wide would be
    // untrue, so the search's error is returned. Written as a negation, the test also takes this
    // path for a NaN width.
    if (!(*width > search.goal)) return search_error;
    const bool duration = search.axis.kind == SizeKind::duration;
    // One set of arguments serves the four wordings below, which place them differently. The list
    // is named so that its array lasts until the chosen render call has read it.
    const std::initializer_list<i18n::NamedArg> args = {
        {"top", extent_arg(search.top, duration)},
        {"along", Arg::from(along_axis(search.axis.label))},
        {"goal", Arg::num(search.goal)},
        {"width", Arg::num(*width)}};
    std::string detail;
    // The search's own ceiling is no property of the design: it is named as
    // the largest size searched, with its value, and a cap of the method's
    // as the size the method goes up to.
    if (!search.capped) {
        detail = duration ? i18n::render("core.precision.unreached.searched.duration",
                                         "no {along} brings the confidence-interval half-width "
                                         "down to the target {goal}: it is still {width} at the "
                                         "longest searched ({top}). Enter a wider target "
                                         "half-width",
                                         args)
                          : i18n::render("core.precision.unreached.searched",
                                         "no size brings the confidence-interval half-width down "
                                         "to the target {goal}: it is still {width} at the "
                                         "largest size searched ({top} {along}). Enter a wider "
                                         "target half-width",
                                         args);
    } else {
        detail = duration ? i18n::render("core.precision.unreached.duration",
                                         "no {along} up to {top} brings the confidence-interval "
                                         "half-width down to the target {goal}: it is still "
                                         "{width} there. Enter a wider target half-width",
                                         args)
                          : i18n::render("core.precision.unreached",
                                         "no size up to {top} {along} brings the "
                                         "confidence-interval half-width down to the target "
                                         "{goal}: it is still {width} there. Enter a wider target "
                                         "half-width",
                                         args);
    }
    return ComputeError::no_solution("precision", std::move(detail));
}

ComputeError unmet_assurance(const UnmetSearch& search, ComputeError search_error) {
    const auto assurance = at_top(search, search_error, assurance_at);
    if (!assurance) return assurance.error();
    // Assurance has to rise to its goal where a half-width has to fall, so the comparison is the
    // reverse of the one in unmet_half_width. A NaN again leaves the search's error in place.
    if (!(*assurance < search.goal)) return search_error;
    const bool duration = search.axis.kind == SizeKind::duration;
    const std::initializer_list<i18n::NamedArg> args = {
        {"top", extent_arg(search.top, duration)},
        {"along", Arg::from(along_axis(search.axis.label))},
        {"goal", Arg::num(search.goal)},
        {"assurance", Arg::num(*assurance)}};
    std::string detail;
    // As for the half-width, an uncapped search speaks only of the sizes searched, while a capped
    // one may say that no size up to the top will do.
    if (!search.capped) {
        detail = duration ? i18n::render("core.assurance.unreached.searched.duration",
                                         "no {along} reaches the target assurance {goal}: the "
                                         "assurance is still {assurance} at the longest "
                                         "searched ({top}). Enter a lower target assurance",
                                         args)
                          : i18n::render("core.assurance.unreached.searched",
                                         "no size reaches the target assurance {goal}: the "
                                         "assurance is still {assurance} at the largest size "
                                         "searched ({top} {along}). Enter a lower target "
                                         "assurance",
                                         args);
    } else {
        detail = duration ? i18n::render("core.assurance.unreached.duration",
                                         "no {along} up to {top} reaches the target assurance "
                                         "{goal}: the assurance there is {assurance}. Enter a "
                                         "lower target assurance",
                                         args)
                          : i18n::render("core.assurance.unreached",
                                         "no size up to {top} {along} reaches the target "
                                         "assurance {goal}: the assurance there is {assurance}. "
                                         "Enter a lower target assurance",
                                         args);
    }
    return ComputeError::no_solution("assurance", std::move(detail));
}

namespace {

// No size up to the top meets the target entered in the entry's field, where
// the design reaches `reached`, written in the same field with as many digits
// as keep it off the target (a shrinkage factor of 0.99999999 short of
// 0.9999999999 does not read 1).
ComputeError unmet_in_field(const UnmetSearch& search, const PrecisionEntry& entry,
                            double entered, double reached) {
    const std::string field = field_label(entry.label);
    const std::initializer_list<i18n::NamedArg> field_arg = {{"field", Arg::from(field)}};
    // The field reads the other way from the half-width where a larger entry
    // asks for more (a threshold the interval must clear).
    const std::string remedy =
        reached > entered
            ? i18n::render("core.precision.remedy.larger", "Enter a larger “{field}”", field_arg)
            : i18n::render("core.precision.remedy.smaller", "Enter a smaller “{field}”", field_arg);
    const bool duration = search.axis.kind == SizeKind::duration;
    return ComputeError::no_solution(
        "precision",
        i18n::render("core.precision.unreached.entry",
                     "no size meets the target {goal} entered in “{field}”, not even {beyond}: "
                     "the design reaches {reached} there. {remedy}",
                     {{"goal", Arg::num(entered)},
                      {"field", Arg::from(field)},
                      {"beyond", Arg::from(sized_beyond_words(search.top, search.capped, duration,
                                                              along_axis(search.axis.label)))},
                      {"reached", Arg::apart(reached, entered)},
                      {"remedy", Arg::from(remedy)}}));
}

}  // namespace

ComputeError unmet_entered_precision(const UnmetSearch& search, ComputeError search_error,
                                     const PrecisionEntry& entry, double entered) {
    const auto width = at_top(search, search_error, half_width_at);
    if (!width) return width.error();
    // The test is made on the half-width, not on the entered number, because the field may run the
    // other way and a comparison there would have no fixed direction.
    if (!(*width > search.goal)) return search_error;
    // A half-width the entry's variant cannot write (an efficacy of 1) is
    // told as the half-width it is.
    const std::optional<double> reached = entry.shown(*width);
    // at_top only read search_error, so it is still whole and can be handed on. unmet_half_width
    // then evaluates the width at the top once more.
    if (!reached) return unmet_half_width(search, std::move(search_error));
    return unmet_in_field(search, entry, entered, *reached);
}

std::optional<ComputeError> unmet_allowance(const UnmetSearch& search,
                                            const ComputeError& search_error,
                                            const EffectiveSchema& schema,
                                            const Canonicalised& canonical) {
    // An empty result means that no allowance can be blamed: the search failed for another reason,
    // the kernel reports none missed at the top, or the reached or entered value cannot be given.
    if (!std::holds_alternative<ComputeError::NoSolution>(search_error.kind)) return std::nullopt;
    IdMap<double> largest = search.sizes;
    largest.insert_or_assign(search.axis.id, search.top);
    const std::optional<IdValue> missed = search.at.kernel.missed_allowance(search.at.context(largest));
    if (!missed) return std::nullopt;
    // The allowance missed need not be the goal the search was run for, so the entry is looked up
    // from the id the kernel names, and search.goal is not used in this function.
    const PrecisionEntry entry = entry_of(schema, canonical, search.at.kernel, missed->id);
    const std::optional<double> reached = entry.shown(missed->value);
    if (!reached) return std::nullopt;
    // The two lookups use different keys: as_entered is searched by the id of the entry, the
    // canonical numbers by the id of the allowance itself.
    const auto entered = canonical.as_entered.find(entry.id);
    const auto value = canonical.values.nums.find(missed->id);
    if (entered == canonical.as_entered.end() && value == canonical.values.nums.end())
        return std::nullopt;
    // The number as entered is preferred, so that the message quotes it back. Otherwise the
    // canonical value is written on the field's scale, or left as it is when the field cannot show
    // it. The check above ensures that value is valid whenever this second branch reads it.
    const double goal = entered != canonical.as_entered.end()
                            ? entered->second
                            : entry.shown(value->second).value_or(value->second);
    ComputeError told = unmet_in_field(search, entry, goal, *reached);
    // unmet_in_field is used for its wording alone: the detail is moved out of its no_solution
    // error and becomes the reason of a refusal tied to the entry's id.
    auto& none = std::get<ComputeError::NoSolution>(told.kind);
    return ComputeError::invalid_parameter(entry.id, std::move(none.detail));
}

std::optional<std::string> unsettled_entered_precision(const PrecisionEntry& entry, double entered,
                                                       double goal, std::int64_t size,
                                                       std::string_view along) {
    // The way the field reads an easier target: a wider half-width written
    // there, or failing that (a width of the log scale past its end), a
    // narrower one the other way.
    bool larger = false;
    // goal is the half-width and entered the same target on the field's scale. For a field that
    // shows the full width, a goal of 0.1 is entered as 0.2; doubling the goal shows 0.4, which is
    // above 0.2, so a larger entry is easier. A shown value equal to the entry gives no direction,
    // and the narrower probe is tried.
    if (const auto wider = entry.shown(2 * goal); wider && *wider != entered) {
        larger = *wider > entered;
    } else if (const auto narrower = entry.shown(goal / 2); narrower && *narrower != entered) {
        // The comparison is turned round because this probe is the harder target: if it reads
        // below the entry, easier targets read above it.
        larger = *narrower < entered;
    } else {
        // Neither probe shows a direction, so no advice can be given and no message is made.
        return std::nullopt;
    }
    const std::initializer_list<i18n::NamedArg> args = {
        {"field", Arg::from(field_label(entry.label))},
        {"size", Arg::integer(size)},
        {"along", Arg::from(along)},
        {"goal", Arg::num(entered)}};
    return larger ? i18n::render("core.solve.integer-refinement.entry.larger",
                                 "the value the design reaches in “{field}” changes too little, or "
                                 "not steadily, from one size to the next near {size} {along} for "
                                 "the search to settle on the smallest size that meets the target "
                                 "{goal} entered there: enter a larger “{field}”, or compute what "
                                 "the design reaches at sizes around {size}",
                                 args)
                  : i18n::render("core.solve.integer-refinement.entry.smaller",
                                 "the value the design reaches in “{field}” changes too little, or "
                                 "not steadily, from one size to the next near {size} {along} for "
                                 "the search to settle on the smallest size that meets the target "
                                 "{goal} entered there: enter a smaller “{field}”, or compute what "
                                 "the design reaches at sizes around {size}",
                                 args);
}

}  // namespace sorvelt::engine
