/*
 * Turns one request into a result or a typed error by converting the entries, wrapping the method
 * in its modifiers, refusing what cannot be served and solving for the unknown. run_steps does
 * this work on one RunState, which the solvers share. A solver returns nothing but success or an
 * error: it writes the sizes, effect or design values it found into that state, and
 * assemble_result builds the answer from there. The state must therefore hold the wrapped method,
 * the analysis, the sizes and the power target before solve_target starts. run surrounds run_steps
 * and rewords its errors in terms of what was entered.
 */
#include "core/engine/run.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/non_finite_count.hpp"
#include "core/engine/asked_target.hpp"
#include "core/engine/blamed_input.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/conversion_refusals.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/effect_search.hpp"
#include "core/engine/finite_shown.hpp"
#include "core/engine/frames.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/law_stops.hpp"
#include "core/engine/preparation.hpp"
#include "core/engine/quoted_entries.hpp"
#include "core/engine/result_assembly.hpp"
#include "core/engine/run_state.hpp"
#include "core/engine/short_sizes.hpp"
#include "core/engine/shown_inputs.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/solve_axis.hpp"
#include "core/engine/starved_power.hpp"
#include "core/engine/unknown_inputs.hpp"
#include "core/engine/unmet_targets.hpp"
#include "core/engine/variant_phases.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using Step = std::expected<void, ComputeError>;

std::string name_of(InferenceTarget target) {
    return std::string(target_name(target));
}

// unsupported_target for the running method.
ComputeError unsupported(const RunState& s, std::string reason) {
    // The id is read through s.running, which is empty until run_steps has stored the prepared
    // method there. Refusals made earlier, such as those of declared_and_available, take the
    // kernel instead.
    return ComputeError::unsupported_target(std::string(s.running->id()), name_of(s.target),
                                            std::move(reason));
}

// Separates two refusals: a target absent from the schema gets a fixed sentence, while one that is
// listed but unavailable gets the schema's own reason, or an empty text when it has none. Success
// also guarantees that a later lookup of the same target in schema.targets finds an entry.
Step declared_and_available(const Method& kernel, const EffectiveSchema& schema,
                            InferenceTarget target) {
    const auto entry = std::ranges::find(schema.targets, target, &TargetAvailability::target);
    if (entry == schema.targets.end()) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(kernel.id()), name_of(target),
            "this method does not declare the target at all"));
    }
    if (!entry->available) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(kernel.id()), name_of(target), entry->reason.value_or("")));
    }
    return {};
}

// A target the schema offers only under some options of a choice is refused
// under the others as a fault of that choice, with the schema's reason. The
// choices are the canonical ones, defaults filled; the target is declared.
Step offered_under(const EffectiveSchema& schema, InferenceTarget target,
                   const IdMap<std::string>& choices) {
    // The result of the lookup is dereferenced without a test against end, so
    // declared_and_available must have passed for the same schema and target. run_steps keeps that
    // order.
    const auto entry = std::ranges::find(schema.targets, target, &TargetAvailability::target);
    // The pointer names the condition that the choices break, and the error is raised on that
    // condition's choice so that it lands on the field to change. A null pointer means there is
    // nothing to refuse.
    if (const UsedWhen* broken = unmet(entry->offered_when, choices)) {
        return std::unexpected(
            ComputeError::invalid_parameter(broken->choice, entry->reason.value_or("")));
    }
    return {};
}

// A design search or a simulated power cannot be inverted for an effect, a
// width or a calendar length.
std::optional<std::string> route_refusal(SizeSearch kind, InferenceTarget target) {
    using enum InferenceTarget;
    // Power and sample_size stay open to a design search: the first evaluates a design that was
    // entered, the second goes to solve_design.
    if (kind == SizeSearch::design &&
        (target == detectable_effect || target == precision || target == duration)) {
        return i18n::render("core.target.refusal.design-search",
                            "this design is found by a search over stage sizes and stopping "
                            "rules under error-rate constraints, not by inverting a power along "
                            "one axis; enter a design and solve for its power, or solve for the "
                            "design");
    }
    // Design searches with a target not refused above leave here too, along with the searches that
    // are neither a design nor a simulation. From this point on the route is a Monte Carlo one.
    if (kind != SizeSearch::monte_carlo) return std::nullopt;
    switch (target) {
    case detectable_effect:
        return i18n::render("core.target.refusal.monte-carlo.detectable-effect",
                            "the power of this route is a Monte Carlo estimate, and the "
                            "detectable effect is found by root-finding on a smooth power; enter "
                            "the effect and solve for the sample size or the power");
    case precision:
        return i18n::render("core.target.refusal.monte-carlo.precision",
                            "a simulated route estimates a power, not an interval width; the "
                            "precision target needs a closed-form interval");
    case duration:
        return i18n::render("core.target.refusal.monte-carlo.duration",
                            "the power of this route is a Monte Carlo estimate, and a calendar "
                            "length is found by root-finding on a smooth power; enter the length "
                            "and solve for the sample size or the power");
    // A simulated route still serves power and sample size, since neither needs a smooth power
    // curve or an interval width.
    default:
        return std::nullopt;
    }
}

bool has_modifier(std::span<const Modifier* const> modifiers, std::string_view id) {
    return std::ranges::any_of(modifiers, [id](const Modifier* m) { return m->id() == id; });
}

// The assurance modifier averages a power over a prior on the effect, so it
// serves only the targets that have a power to average.
std::optional<std::string> assurance_refusal(InferenceTarget target) {
    std::string reason;
    switch (target) {
    case InferenceTarget::duration:
        reason = i18n::render("core.assurance.refusal.duration",
                              "no source on disk averages the power of a calendar solve over a "
                              "prior");
        break;
    case InferenceTarget::precision:
        reason = i18n::render("core.assurance.refusal.precision",
                              "a confidence interval's width has no power for a prior to average");
        break;
    case InferenceTarget::detectable_effect:
        reason = i18n::render("core.assurance.refusal.detectable-effect",
                              "the prior sits on the effect, so there is no single effect to "
                              "solve for; solve for the sample size or the assurance instead");
        break;
    default:
        return std::nullopt;
    }
    // The reason is rendered first and then passed as an argument, so the sentence around it and
    // the reason are two separate messages, each under its own key. A new refused target needs
    // just a new case above.
    return i18n::render("core.assurance.refusal.target",
                        "the `{modifier}` modifier cannot be combined with this target: {reason}",
                        {{"modifier", i18n::Arg::from("assurance")},
                         {"reason", i18n::Arg::from(reason)}});
}

// The first modifier, in order, that acts on a test a confidence interval
// does not have.
std::optional<std::string> precision_refusal(std::span<const Modifier* const> modifiers) {
    // The first match ends the loop, so the order of the modifiers decides which one is named:
    // with frame before fdr, the refusal speaks of frame even though fdr would be refused as well.
    for (const Modifier* modifier : modifiers) {
        const std::string_view id = modifier->id();
        std::string reason;
        if (id == "fdr") {
            reason = i18n::render("core.precision.refusal.fdr",
                                  "a false-discovery rate shares a level among many tests, and a "
                                  "confidence interval has no level to share");
        } else if (id == "frame") {
            reason = i18n::render("core.precision.refusal.frame",
                                  "a confidence interval has no null hypothesis, so a "
                                  "superiority, non-inferiority or equivalence margin has nothing "
                                  "to act on");
        } else if (id == "nonadherence") {
            reason = i18n::render("core.precision.refusal.nonadherence",
                                  "non-adherence dilutes the effect, and the width of an interval "
                                  "does not depend on the effect; no source on disk treats the "
                                  "dilution of an interval");
        } else if (id == "group_sequential") {
            reason = i18n::render("core.precision.refusal.group-sequential",
                                  "a group-sequential design spends a type I error across looks, "
                                  "and a confidence interval has no test to spend it on");
        } else {
            // A modifier not listed above does not block the precision target here. Assurance is
            // one of them, because run_steps has already refused it through assurance_refusal.
            continue;
        }
        return i18n::render("core.precision.refusal.modifier",
                            "the `{modifier}` modifier cannot be combined with the precision "
                            "target: {reason}",
                            {{"modifier", i18n::Arg::from(id)},
                             {"reason", i18n::Arg::from(reason)}});
    }
    return std::nullopt;
}

// Every size axis but the solved one must hold a size.
Step other_axes_given(const RunState& s, std::optional<std::string_view> solved) {
    for (const SizeAxis& axis : s.schema.size_axes) {
        // With axes a and b and b being solved, a size for a is enough. When solved is empty
        // nothing is skipped, so both must be present. Presence is all that is tested here, not
        // the value.
        if (solved && axis.id == *solved) continue;
        if (!s.sizes.contains(axis.id))
            return std::unexpected(ComputeError::missing_parameter(axis.id));
    }
    return {};
}

// Looks the goal up among the canonical numbers, so the value has already been converted from the
// form it was entered in. A missing goal is reported under its canonical id, which run may then
// reword to the field as entered.
std::expected<double, ComputeError> goal_named(const RunState& s, std::string_view id) {
    const auto it = s.canonical.values.nums.find(id);
    if (it == s.canonical.values.nums.end())
        return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return it->second;
}

// run_steps leaves power_target empty without complaint, because some targets have no use for it.
// The solvers that do need it ask here, which is where its absence becomes an error.
std::expected<double, ComputeError> required_power_target(const RunState& s) {
    if (!s.power_target) return std::unexpected(ComputeError::missing_parameter("power_target"));
    return *s.power_target;
}

// Hands solve_axis the sizes present and the ids filled by default, along with an optional
// restriction to one kind of axis. A null answer becomes a no_solution error, so callers may
// dereference the pointer after checking the expected.
std::expected<const SizeAxis*, ComputeError> axis_to_solve(const RunState& s,
                                                           std::optional<SizeKind> filter) {
    const SizeAxis* axis =
        solve_axis(s.schema.size_axes, s.sizes, s.canonical.defaulted_ids, filter);
    if (axis == nullptr) {
        return std::unexpected(ComputeError::no_solution(
            name_of(s.target), i18n::render("core.solve.no-axis", "no solvable size axis")));
    }
    return axis;
}

// Replaces whatever size the axis held, entered or default, so that the result is assembled at the
// solved size. The search's exact figure goes into a map of its own under the same axis id and
// does not disturb the size in use.
void record_solved(RunState& s, const SizeAxis& axis, double size, double exact) {
    s.sizes.insert_or_assign(axis.id, size);
    s.exact_sizes.insert_or_assign(axis.id, exact);
}

// Finds the effect that reaches the target power at fixed sizes. Since no axis is being solved,
// every size must be given. The effect found replaces the one in the canonical numbers, and the
// quantities derived from it are updated before the achieved value is recorded.
Step solve_for_effect(RunState& s) {
    if (auto given = other_axes_given(s, std::nullopt); !given) return given;
    const auto goal = required_power_target(s);
    if (!goal) return std::unexpected(goal.error());
    const EffectPlan plan = effect_search(s.schema.params, *s.running, s.analysis.direction,
                                          s.canonical.values.nums);
    const auto effect = solve_effect(s.evaluation(), *goal, s.sizes, plan,
                                     effect_as_entered(s.schema, s.canonical, *s.running));
    if (!effect) return std::unexpected(effect.error());
    const std::string id(s.running->effect_param());
    // This must come before the update of the dependents, which is given the same map and would
    // otherwise work from the effect that was there before the search.
    s.canonical.values.nums.insert_or_assign(id, *effect);
    // What the effect's entries work out to is reported at the effect found.
    if (s.dependents) {
        if (auto moved = s.dependents->update(s.canonical.values.nums); !moved)
            return std::unexpected(std::move(moved).error());
    }
    // The effect is an answer now, whether or not the form offers it in
    // several variants.
    s.canonical.solved_ids.insert(id);
    return record_achieved(s, "detectable_effect", *effect);
}

// Lets the method search for a whole design at once. No axis is required beforehand, because the
// design has to supply a size for each one. Sizes may already have been written when a later axis
// turns out to be missing, but the error then ends the run, so a half-filled state is not
// assembled into a result.
Step solve_design(RunState& s) {
    const auto goal = required_power_target(s);
    if (!goal) return std::unexpected(goal.error());
    auto design = s.running->design(s.context(s.sizes), *goal);
    if (!design) return std::unexpected(std::move(design).error());
    for (const SizeAxis& axis : s.schema.size_axes) {
        const auto size = design->sizes.find(axis.id);
        if (size == design->sizes.end()) {
            return std::unexpected(ComputeError::no_solution(
                "sample_size", "the design search returned no size for axis `" + axis.id + "`"));
        }
        s.sizes.insert_or_assign(axis.id, size->second);
    }
    for (IdValue& value : design->values) {
        // A value the design chose stops counting as a default and becomes an answer. The two set
        // operations must come before the insertion below, which moves the id out of value.
        s.canonical.defaulted_ids.erase(value.id);
        s.canonical.solved_ids.insert(value.id);
        s.canonical.values.nums.insert_or_assign(std::move(value.id), value.value);
    }
    return {};
}

// A failed search along the axis whose power stays at the level because of
// an entry other than the effect names that entry (starved_power.hpp); the
// simulated and the exact searches, and a search for a length, keep their
// own refusals.
ComputeError starved_or(RunState& s, const SizeAxis& axis, double goal, ComputeError failure) {
    // Tests whether the failure is worth explaining another way. An error other than NoSolution, a
    // search that is not continuous and a duration axis all return the failure untouched.
    const SizeSearch kind = s.running->size_search(s.canonical.values.choices);
    if (!std::holds_alternative<ComputeError::NoSolution>(failure.kind) ||
        kind != SizeSearch::continuous || axis.kind == SizeKind::duration)
        return failure;
    const auto limit = s.running->size_limit(s.context(s.sizes), axis.id);
    // The largest size the search could try: the method's own limit when it gives one, otherwise
    // what size_cap yields without a limit. Comparing it with size_ceiling further down tells
    // starved_power whether a tighter bound than the general ceiling applied.
    const double top = size_cap(limit ? std::optional(limit->value) : std::nullopt);
    // The other axes keep their sizes and the solved one is set to the top, so the power is
    // examined where the search had the most room. This works on a copy, and s.sizes stays as it
    // was.
    IdMap<double> at_top = s.sizes;
    at_top.insert_or_assign(axis.id, top);
    const Evaluation at = s.evaluation();
    const auto starved =
        starved_power({at, s.schema, *s.running, s.entered, s.target, at_top, top,
                       top < size_ceiling, axis.label, goal, target_name(s.target)});
    return starved ? *starved : failure;
}

// Sample size (by the continuous, exhaustive or Monte Carlo search) and
// duration.
Step solve_along_axis(RunState& s) {
    const auto goal = required_power_target(s);
    if (!goal) return std::unexpected(goal.error());
    const bool duration = s.target == InferenceTarget::duration;
    // The kind filter is set for a duration solve alone. A sample size solve leaves the choice to
    // solve_axis, which goes by the sizes given and the defaults.
    const auto axis = axis_to_solve(s, duration ? std::optional(SizeKind::duration) : std::nullopt);
    if (!axis) return std::unexpected(axis.error());
    const SizeAxis& solved = **axis;
    // The kind is checked again on the axis that came back, so a duration target cannot go on to
    // solve along an axis that is not a calendar one.
    if (duration && solved.kind != SizeKind::duration) {
        return std::unexpected(unsupported(
            s, i18n::render("core.target.refusal.no-calendar-axis",
                            "this design has no calendar axis to solve along; enter the periods "
                            "it does have and read the size instead")));
    }
    if (auto given = other_axes_given(s, solved.id); !given) return given;

    // An effect on the null is refused before a method's ceiling, whose
    // reason speaks of another limit (the clusters a cluster size cannot
    // replace), and before any search.
    if (auto refused =
            refused_on_null(s.evaluation(), *goal, s.sizes, solved, target_name(s.target)))
        return std::unexpected(std::move(*refused));

    // The ceiling is asked of the values the power sees: the effect diluted.
    IdMap<double> diluted;
    // Points at the canonical numbers unless a dilution applies, in which case it points at the
    // local copy. The copy is declared outside the block because the pointer is still used after
    // it, and the canonical effect itself is not scaled here.
    const IdMap<double>* tested = &s.canonical.values.nums;
    if (s.effect_scale < 1.0) {
        diluted = s.canonical.values.nums;
        scale_effect(diluted, *s.running, s.effect_scale);
        tested = &diluted;
    }
    const auto ceiling =
        s.running->power_ceiling(s.context(s.sizes).with_nums(*tested), solved.id);
    // The slack of 1e-12 keeps rounding from refusing a goal that equals the ceiling. A goal of
    // 0.9 against a ceiling of 0.85 is refused, while a ceiling a few units in the last place
    // below 0.9 lets the search go ahead.
    if (ceiling && *goal - 1e-12 > ceiling->value) {
        return std::unexpected(ComputeError::no_solution(
            name_of(s.target),
            i18n::render("core.ceiling.power",
                         "the power along `{axis}` cannot exceed {ceiling} at this design, below "
                         "the target {goal}: {reason}",
                         {{"axis", i18n::Arg::from(solved.id)},
                          {"ceiling", i18n::Arg::num(ceiling->value)},
                          {"goal", i18n::Arg::num(*goal)},
                          {"reason", i18n::Arg::from(ceiling->message)}})));
    }

    const auto found =
        solve_size_with_power(s.evaluation(), *goal, s.sizes, solved, target_name(s.target),
                              shown_margin_label(s.schema, s.canonical));
    // s.sizes still holds the sizes from before the search at this point, and starved_or builds
    // its probe from them. Recording a size has to wait until the search has succeeded.
    if (!found) return std::unexpected(starved_or(s, solved, *goal, found.error()));
    record_solved(s, solved, recorded_size(solved, found->size), found->size.exact);
    // Comes after record_solved so that the sizes stored with the power include the solved one.
    // Taken earlier, the pair would tie the power to sizes it was not computed at.
    if (found->power) s.searched_power = SearchedPower{s.sizes, *found->power};
    s.searched_below = found->size.below;
    return {};
}

// A precision target no size of the design meets is a refusal of the value
// entered for it: the refusal points at the field the form asks for it in.
ComputeError refused_at_entry(const PrecisionEntry& entry, ComputeError error) {
    // The detail text is moved out of the error, which is a by-value parameter and is not used
    // again on this path. Other kinds of error are returned unchanged, without being tied to the
    // field.
    if (auto* none = std::get_if<ComputeError::NoSolution>(&error.kind))
        return ComputeError::invalid_parameter(entry.id, std::move(none->detail));
    return error;
}

// Finds the smallest size whose interval is narrow enough. The goal is handled in two forms: the
// canonical half-width drives the search, and the figure as the field reads it goes into the
// messages. Swapping the two would search for the wrong width or quote a number nobody entered.
Step solve_precision(RunState& s) {
    const auto goal = goal_named(s, "half_width_target");
    if (!goal) return std::unexpected(goal.error());
    const PrecisionEntry entry = precision_entry(s.schema, s.canonical, *s.running);
    // Written as a negated comparison so that a NaN is refused together with zero and negative
    // values.
    if (!(*goal > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            entry.id, i18n::render("core.precision.refusal.half-width",
                                   "a confidence interval's half-width must be positive")));
    }
    // The target as the field holds it, and a half-width written there.
    const auto entered = s.canonical.as_entered.find(entry.id);
    // Takes the figure as it was entered when there is one. Otherwise the canonical goal is
    // converted to the field's terms, and if that conversion gives nothing the half-width is shown
    // as it is.
    const double goal_entered = entered != s.canonical.as_entered.end()
                                    ? entered->second
                                    : entry.shown(*goal).value_or(*goal);
    const auto shown = [&entry](double h) { return entry.shown(h).value_or(h); };
    const auto axis = axis_to_solve(s, std::nullopt);
    if (!axis) return std::unexpected(axis.error());
    const SizeAxis& solved = **axis;
    if (auto given = other_axes_given(s, solved.id); !given) return given;

    const Evaluation at = s.evaluation();
    const auto limit = s.running->size_limit(s.context(s.sizes), solved.id);
    if (limit) {
        // Evaluates the width at the largest size allowed before any search, so that a target out
        // of reach is refused with the precision the design can attain.
        IdMap<double> largest = s.sizes;
        largest.insert_or_assign(solved.id, limit->value);
        const auto reached = half_width_at(at, largest);
        if (!reached) return std::unexpected(reached.error());
        // The design's own limit (a population sampled whole) falls short
        // as much as the target does: the refusal names both, as the
        // target's field reads them, and blames neither field.
        if (*reached > 1.000000000001 * *goal) {
            // The test above uses a relative slack because a half-width has the scale of the data,
            // unlike a probability. For a goal of 0.05, a width of 0.051 is refused and one that
            // exceeds 0.05 by rounding alone goes on to the search.
            return std::unexpected(ComputeError::no_solution(
                "precision",
                i18n::render("core.precision.limit",
                             "at the largest `{axis}` the design admits, {size}, the precision "
                             "reached is {reached}, short of the target {goal}: {reason}",
                             {{"axis", i18n::Arg::from(solved.id)},
                              {"size", i18n::Arg::num(limit->value)},
                              {"reached", i18n::Arg::num(shown(*reached))},
                              {"goal", i18n::Arg::num(goal_entered)},
                              {"reason", i18n::Arg::from(limit->message)}})));
        }
    }

    AxisObjective width(at, s.sizes, solved.id, AxisQuantity::half_width, *goal);
    // The limit is cut to a whole size, as the size recorded is a whole one. Adding 1e-9 first
    // protects a limit that rounding left just under an integer: 99.9999999999 gives 100, while
    // 99.5 gives 99.
    const std::optional<double> cap =
        limit ? std::optional(std::floor(limit->value + 1e-9)) : std::nullopt;
    // A walk to a whole size that does not settle is told in the field the
    // target was entered in, and is the entry's: moving it is the remedy.
    bool unsettled = false;
    // Stays empty for a shared entry, so the search keeps its own wording and unsettled stays
    // false. Otherwise the callback supplies the wording and notes through the captured flag that
    // it did so. It captures locals by reference, so it must not be kept beyond this function.
    UnsettledWords unsettled_words;
    if (!entry.shared) {
        unsettled_words = [&](std::int64_t z, std::string_view along) {
            auto words = unsettled_entered_precision(entry, goal_entered, *goal, z, along);
            unsettled = words.has_value();
            return words;
        };
    }
    const auto size =
        search_upward_within(width, s.running->size_search(s.canonical.values.choices),
                             solved.kind == SizeKind::duration, &s.simulation, cap, "precision",
                             solved.label, solved.smallest, unsettled_words);
    // Tested before the general failure below, because this message is already in the field's
    // terms and must not pass through the unmet-target wording as well.
    if (!size && unsettled) return std::unexpected(refused_at_entry(entry, size.error()));
    if (!size) {
        // Carries the cap twice, as the size reached and as a flag saying whether the design set
        // it, so that the message can tell a limit of the design from the general ceiling.
        const UnmetSearch unmet{at, s.sizes, solved, *goal, size_cap(cap), cap.has_value()};
        const ComputeError& failed = size.error();
        ComputeError told = entry.shared
                                ? unmet_half_width(unmet, failed)
                                : unmet_entered_precision(unmet, failed, entry, goal_entered);
        // Only a target the design falls short of is the entry's; another
        // failure of the search keeps its own kind.
        if (told == failed) return std::unexpected(std::move(told));
        // Reached when the wording step returned something other than the search's own error. Even
        // then, refused_at_entry turns a NoSolution alone into a fault of the field.
        return std::unexpected(refused_at_entry(entry, std::move(told)));
    }
    record_solved(s, solved, static_cast<double>(size->whole), size->exact);
    return {};
}

// Finds the size at which the power averaged over the prior reaches the target. It has the same
// shape as solve_precision, but its upper bound is an assurance evaluated at a huge size, not a
// limit given by the method.
Step solve_assurance(RunState& s) {
    const auto goal = goal_named(s, "assurance_target");
    if (!goal) return std::unexpected(goal.error());
    // Both ends are excluded, and the negation makes a NaN fail too.
    if (!(*goal > 0 && *goal < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "assurance_target", i18n::render("core.assurance.refusal.goal",
                                             "a target assurance is a probability strictly "
                                             "between 0 and 1")));
    }
    const auto axis = axis_to_solve(s, std::nullopt);
    if (!axis) return std::unexpected(axis.error());
    const SizeAxis& solved = **axis;
    if (auto given = other_axes_given(s, solved.id); !given) return given;

    const Evaluation at = s.evaluation();
    IdMap<double> huge = s.sizes;
    // The assurance at size_ceiling stands for the best that any size can reach. The copy keeps
    // this extreme size out of s.sizes, from which the search below starts.
    huge.insert_or_assign(solved.id, size_ceiling);
    const auto ceiling = assurance_at(at, huge);
    if (!ceiling) return std::unexpected(ceiling.error());
    // With a ceiling of 0.82 and a goal of 0.9 the run stops here, and the message gives the
    // remaining mass as 1 - 0.82 = 0.18. The slack of 1e-12 lets a goal equal to the ceiling
    // through despite rounding.
    if (*goal - 1e-12 > *ceiling) {
        return std::unexpected(ComputeError::no_solution(
            "assurance",
            i18n::render("core.assurance.ceiling",
                         "the assurance cannot exceed {ceiling} at this prior, below the target "
                         "{goal}: the prior puts {mass} of its probability on effects the test "
                         "does not reject however large the trial; tighten the prior or lower "
                         "the target",
                         {{"ceiling", i18n::Arg::num(*ceiling)},
                          {"goal", i18n::Arg::num(*goal)},
                          {"mass", i18n::Arg::num(1 - *ceiling)}})));
    }

    AxisObjective assurance(at, s.sizes, solved.id, AxisQuantity::assurance, *goal);
    const auto size = search_upward(assurance, s.running->size_search(s.canonical.values.choices),
                                    solved.kind == SizeKind::duration, &s.simulation, "assurance",
                                    solved.label, solved.smallest);
    if (!size) {
        const UnmetSearch unmet{at, s.sizes, solved, *goal, size_ceiling};
        return std::unexpected(unmet_assurance(unmet, size.error()));
    }
    record_solved(s, solved, static_cast<double>(size->whole), size->exact);
    return {};
}

// The kind matters for sample_size alone, where it chooses between a joint design search and a
// search along one axis. For power nothing is unknown, so it is enough that every size is present.
Step solve_target(RunState& s, SizeSearch kind) {
    switch (s.target) {
    case InferenceTarget::power:
        return other_axes_given(s, std::nullopt);
    case InferenceTarget::detectable_effect:
        return solve_for_effect(s);
    case InferenceTarget::sample_size:
        return kind == SizeSearch::design ? solve_design(s) : solve_along_axis(s);
    case InferenceTarget::duration:
        return solve_along_axis(s);
    case InferenceTarget::precision:
        return solve_precision(s);
    case InferenceTarget::assurance:
        return solve_assurance(s);
    }
    // Getting here is undefined behaviour, so a new target must be given its own case above.
    std::unreachable();
}

// Runs the checks from cheap to costly and stops at the first error. canonicalised is an output
// that tells run whether the conversion succeeded, and it keeps its value when a later step fails.
std::expected<ComputeResult, ComputeError> run_steps(
    const Method& kernel, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    InferenceTarget target, const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const ProgressHooks& hooks,
    bool& canonicalised, DefaultReads default_reads) {
    const SimulationSpec spec = simulation.value_or(SimulationSpec{});
    if (auto valid = spec.validate(); !valid) return std::unexpected(std::move(valid).error());
    if (auto offered = declared_and_available(kernel, schema, target); !offered)
        return std::unexpected(std::move(offered).error());

    auto canonical = canonicalise(schema, kernel, values, false, target);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    // Set at once after the conversion, so that every refusal from here on can be traced back to
    // the entered field, while an error of the conversion itself is left alone.
    canonicalised = true;
    const std::optional<std::string_view> solved_group =
        target == InferenceTarget::detectable_effect ? effect_group_of(schema) : std::nullopt;
    if (auto lost = lost_in_conversion(schema, kernel, *canonical, target, solved_group,
                                       solved_axis_of(schema, *canonical, target)))
        return std::unexpected(std::move(*lost));
    const i18n::EnteredNumbers entered = quoting_entries(schema, *canonical, values);
    if (auto offered = offered_under(schema, target, canonical->values.choices); !offered)
        return std::unexpected(std::move(offered).error());

    // The fields not named here are filled in below, running among them. The canonical set is
    // moved in, so later code must read s.canonical and not the local variable.
    RunState s{.kernel = kernel,
               .modifiers = modifiers,
               .schema = schema,
               .target = target,
               .seed = seed,
               .requested_simulation = simulation,
               .hooks = hooks,
               .entered = values,
               .canonical = std::move(*canonical)};
    if (default_reads == DefaultReads::sought && target == InferenceTarget::precision) {
        // Only cancellation reaches the computations of the probe.
        s.recompute = [&, cancel = ProgressHooks{{}, hooks.cancelled}](const RawValues& moved) {
            // The nested run needs a flag of its own so that it cannot alter the caller's. Passing
            // not_sought keeps it from setting up a recompute in turn, which bounds the nesting at
            // one level. The closure refers to this call's arguments, so it is usable only while
            // this call is running.
            bool inner = false;
            return run_steps(kernel, modifiers, schema, target, moved, seed, simulation, cancel,
                             inner, DefaultReads::not_sought);
        };
    }
    if (target == InferenceTarget::detectable_effect)
        s.dependents = EffectDependents::of(schema, kernel, s.canonical);
    // s.seed keeps the request's seed, possibly empty, while the simulation gets a definite one.
    // The progress and cancel members are pointers into hooks, which therefore has to outlive the
    // state.
    s.simulation.spec = spec;
    s.simulation.seed = seed.value_or(default_seed);
    s.simulation.progress = &hooks.progress;
    s.simulation.cancel = &hooks.cancelled;
    CanonicalSet& v = s.canonical.values;

    // Supplies the analysis, the effect scale and the wrapped method together. Nothing above this
    // point may use s.running, and the refusals and solvers below depend on it.
    auto prepared = prepare(kernel, modifiers, schema, s.canonical);
    if (!prepared) return std::unexpected(std::move(prepared).error());
    s.analysis = prepared->analysis;
    s.effect_scale = prepared->effect_scale;
    s.running = std::move(prepared->running);

    // Asked of the wrapped method and not of the bare kernel, so the route takes the modifiers
    // into account.
    const SizeSearch kind = s.running->size_search(v.choices);
    if (auto reason = route_refusal(kind, target)) return std::unexpected(unsupported(s, *reason));

    // An axis without a number gets no entry at all, and other_axes_given relies on that absence
    // to report a missing size. The solved axis may hold a default here, which the solver
    // overwrites.
    for (const SizeAxis& axis : schema.size_axes)
        if (const auto it = v.nums.find(axis.id); it != v.nums.end())
            s.sizes.insert_or_assign(axis.id, it->second);

    // Comes before the precision check, so a precision request that carries assurance together
    // with fdr is refused in the words of assurance.
    if (has_modifier(modifiers, "assurance")) {
        if (auto reason = assurance_refusal(target))
            return std::unexpected(unsupported(s, *reason));
    }
    if (target == InferenceTarget::precision) {
        if (auto reason = precision_refusal(modifiers))
            return std::unexpected(unsupported(s, *reason));
    }
    if (const auto it = v.nums.find("power_target"); it != v.nums.end())
        s.power_target = it->second;

    // Refused here as well as before each evaluation: a method's own ceilings
    // and warnings compute critical values outside the evaluations.
    if (auto refused = usable_alpha(s.analysis)) return std::unexpected(std::move(*refused));
    // Comes before solve_target, so sizes too short for the method are refused before any search
    // spends time on them.
    if (auto refused = short_size_refusal(s.evaluation(), schema, s.canonical, s.sizes, kind))
        return std::unexpected(std::move(*refused));
    if (auto solved = solve_target(s, kind); !solved)
        return std::unexpected(std::move(solved).error());
    return assemble_result(s);
}

}  // namespace

// Wraps the computation in two guards and then translates its error. The finite check can itself
// turn a result into an error, so the error handling has to come after it.
std::expected<ComputeResult, ComputeError> run(
    const Method& kernel, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    InferenceTarget target, const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const ProgressHooks& hooks,
    DefaultReads default_reads) {
    // Taken before the computation starts, because any difference afterwards is what triggers the
    // scan of the result.
    const std::uint64_t written = non_finite_numbers_written();
    // Declared outside the lambda so that the error handling below can still read it after the
    // computation has ended.
    bool canonicalised = false;
    auto result = refusing_law_stops(schema, values, target_name(target), [&] {
        return run_steps(kernel, modifiers, schema, target, values, seed, simulation, hooks,
                         canonicalised, default_reads);
    });
    // Only an answer made while a number that is not finite was written as
    // text can show one: the others are not scanned.
    if (non_finite_numbers_written() != written)
        result = shown_finite(std::move(result), schema, values, target);
    // A value missing under a group's canonical name is asked for as the
    // chosen variant enters it; a refusal made under another quantity's name
    // is the target's, or the extreme entry's; the method's refusals of a
    // canonical value name the field it was entered in, while the
    // conversion's own refusals name what they name; a required value
    // missing under its own id may have been entered under a misspelt one,
    // whose warning the refusal would otherwise lose.
    if (!result) {
        // Each step takes the error left by the one before. The missing value is renamed first,
        // then the target's wording is applied, then the entered field, and the hint about a
        // misspelt id is added last to whatever error results.
        ComputeError error = missing_as_entered(std::move(result).error(), schema, values);
        error = for_target_asked(std::move(error), schema, values, target);
        if (canonicalised) error = blamed_as_entered(std::move(error), schema, values);
        return std::unexpected(with_misspelt_entry(std::move(error), schema, values));
    }
    return result;
}

}  // namespace sorvelt::engine
