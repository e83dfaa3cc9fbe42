/*
 * Finds the size a request operates at and samples power, half-width or assurance on both the
 * request's terms and the curve's. The canonical numbers and the working sizes are two mutable
 * maps shared by the steps: operating_size may write a found design or effect into them, and may
 * move the axis, so the target value is read and the curve sampled after it has run. A precision
 * curve is then rewritten in the field the user entered. Expected failures travel back as
 * ComputeError values, and the public function puts the whole run behind one guard for
 * distribution domains.
 */
#include "core/engine/design_curve.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/canonicalise.hpp"
#include "core/engine/curve_range.hpp"
#include "core/engine/effect_dependents.hpp"
#include "core/engine/effect_search.hpp"
#include "core/engine/law_stops.hpp"
#include "core/engine/preparation.hpp"
#include "core/engine/run.hpp"
#include "core/engine/shown_inputs.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/short_sizes.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/solve_axis.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {
namespace {

constexpr std::string_view failure_name = "design_curve";

// Targets other than precision and assurance, sample size and duration among them, are drawn as
// power.
CurveQuantity quantity_of(InferenceTarget target) {
    if (target == InferenceTarget::precision) return CurveQuantity::half_width;
    if (target == InferenceTarget::assurance) return CurveQuantity::assurance;
    return CurveQuantity::power;
}

// The label of the vertical axis, asked of the bare method and modifiers.
std::string quantity_label(CurveQuantity quantity, const Method& kernel,
                           std::span<const Modifier* const> modifiers,
                           const EffectiveSchema& schema) {
    // The half-width borrows the label of the form's own goal field. A schema without that field
    // falls through to the general label at the end.
    if (quantity == CurveQuantity::half_width) {
        const auto goal = std::ranges::find(schema.params, "half_width_target", &ParamSpec::id);
        if (goal != schema.params.end()) return goal->label;
    }
    if (quantity == CurveQuantity::power) {
        // The first modifier in span order that renames power wins, and it wins over the method's
        // own wording, which is asked only when no modifier answers.
        for (const Modifier* modifier : modifiers) {
            if (const auto relabel = modifier->relabels("power")) {
                return i18n::localize(
                    "modifier." + std::string(modifier->id()) + ".relabel.power.label",
                    relabel->label);
            }
        }
        if (const auto words = kernel.power_words()) return words->label;
    }
    return curve_quantity_label(quantity);
}

// A precision curve whose target the form asks for in another field than
// the half-width (a full width W, a vaccine efficacy's width): its points,
// its design's point and its target written in that field and named by it,
// as the sheet states the precision reached. The curve stays a half-width's
// when the field cannot write one of its points.
void in_entry_terms(DesignCurve& curve, const PrecisionEntry& entry,
                    const Canonicalised& canonical) {
    // The curve is already in half-widths, so there is nothing to convert.
    if (entry.id == "half_width_target") return;
    // Everything is converted into locals first and the curve is assigned at the end. Any early
    // return therefore leaves points, operating point, target and label all in half-widths, never
    // a mixture of two scales.
    std::vector<CurvePoint> points;
    for (const CurvePoint& p : curve.points) {
        const std::optional<double> shown = entry.shown(p.value());
        const auto point = shown ? CurvePoint::make(p.n(), *shown) : std::nullopt;
        if (!point) return;
        points.push_back(*point);
    }
    const std::optional<double> operating = entry.shown(curve.operating.value());
    const auto at_design =
        operating ? CurvePoint::make(curve.operating.n(), *operating) : std::nullopt;
    if (!at_design) return;
    std::optional<double> target;
    if (curve.target_value) {
        // The number recorded as entered is preferred to converting the half-width back, since a
        // round trip through floating point could show a slightly different target from the one
        // typed.
        const auto entered = canonical.as_entered.find(entry.id);
        target = entered != canonical.as_entered.end() ? std::optional(entered->second)
                                                       : entry.shown(*curve.target_value);
        if (!target) return;
    }
    curve.quantity_label = entry.label;
    curve.points = std::move(points);
    curve.operating = *at_design;
    curve.target_value = target;
}

// Gives the reason a route cannot serve a target, or nothing when it can. Targets outside the
// three tested here pass for every kind of search; these three are turned down on the Monte Carlo
// and design-search routes.
std::optional<std::string> route_refusal(SizeSearch kind, InferenceTarget target) {
    using enum InferenceTarget;
    if (target != detectable_effect && target != precision && target != duration)
        return std::nullopt;
    if (kind == SizeSearch::monte_carlo) {
        return i18n::render("core.curve.refusal.monte-carlo",
                            "the power of this route is a Monte Carlo estimate; only the sample "
                            "size and the power can be solved for");
    }
    if (kind == SizeSearch::design) {
        return i18n::render("core.curve.refusal.design-search",
                            "this design is found by a search, not by inverting a power along "
                            "one axis; only the design and its power can be solved for");
    }
    return std::nullopt;
}

// An absent goal becomes an error naming its id, so no search starts from an invented target.
std::expected<double, ComputeError> goal(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    if (it == nums.end()) return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return it->second;
}

// A duration keeps its exact, possibly fractional, value; any other axis takes the whole count.
double operating(const SizeAxis& axis, const SolvedSize& size) {
    return axis.kind == SizeKind::duration ? size.exact : static_cast<double>(size.whole);
}

// Everything the operating size is found with.
struct Operating {
    const Evaluation& at;
    const EffectiveSchema& schema;
    const Canonicalised& canonical;
    // These two maps are writable references to the caller's own, so what the search stores here
    // is still there when the curve is sampled. The struct owns nothing and is meant to live no
    // longer than the call it is built for.
    IdMap<double>& nums;
    IdMap<double>& sizes;
    InferenceTarget target;
    SizeSearch kind;
    sim::Simulation& simulation;
};

// Case f: the size at which the power reaches the target power.
std::expected<double, ComputeError> solved_for_power(const Operating& o, const SizeAxis& axis) {
    // The goal is looked up before the search, so a request that lands here as a fallback, such as
    // a power target with no entered size, also needs a power_target.
    const auto power_target = goal(o.nums, "power_target");
    if (!power_target) return std::unexpected(power_target.error());
    const auto size = solve_size(o.at, *power_target, o.sizes, axis, failure_name,
                                 shown_margin_label(o.schema, o.canonical));
    if (!size) return std::unexpected(size.error());
    return operating(axis, *size);
}

// Cases a to f of the operating size; a design search writes its sizes and
// values, an effect search its effect, the other routes change nothing.
std::expected<double, ComputeError> operating_size(const Operating& o, const SizeAxis*& axis) {
    using enum InferenceTarget;
    // Only a sample-size request runs the design search. A power request on the same route passes
    // on to the entered-size branch below.
    if (o.kind == SizeSearch::design && o.target == sample_size) {
        // The axis is a reference to the caller's pointer, so this also changes which axis the
        // caller samples along and labels. It replaces the choice made by solve_axis.
        axis = &o.schema.size_axes.front();
        const auto power_target = goal(o.nums, "power_target");
        if (!power_target) return std::unexpected(power_target.error());
        auto design = o.at.kernel.design(o.at.context(o.sizes), *power_target);
        if (!design) return std::unexpected(std::move(design).error());
        // Sizes are copied only for ids that are axes of the schema; a size the design returns
        // under another id is not taken over.
        for (const SizeAxis& each : o.schema.size_axes) {
            if (const auto it = design->sizes.find(each.id); it != design->sizes.end())
                o.sizes.insert_or_assign(each.id, it->second);
        }
        // The design's own values replace entries of the same id, so what follows works with the
        // design that was found rather than with the starting entries.
        for (IdValue& value : design->values)
            o.nums.insert_or_assign(std::move(value.id), value.value);
        // The size may come from the design or from an earlier entry. If neither holds one for the
        // first axis, the power search finds it.
        if (const auto it = o.sizes.find(axis->id); it != o.sizes.end()) return it->second;
        return solved_for_power(o, *axis);
    }
    if (o.target == detectable_effect) {
        const auto power_target = goal(o.nums, "power_target");
        if (!power_target) return std::unexpected(power_target.error());
        // The effect is solved at fixed sizes, so every axis needs one beforehand; a default
        // counts, because the caller copied defaults into the map too.
        for (const SizeAxis& each : o.schema.size_axes) {
            if (!o.sizes.contains(each.id))
                return std::unexpected(ComputeError::missing_parameter(each.id));
        }
        const EffectPlan plan =
            effect_search(o.schema.params, o.at.kernel, o.at.analysis.direction, o.at.nums);
        const auto effect = solve_effect(o.at, *power_target, o.sizes, plan,
                                         effect_as_entered(o.schema, o.canonical, o.at.kernel));
        if (!effect) return std::unexpected(effect.error());
        // The effect is stored before anything below uses the numbers: the update of the
        // dependents receives the map with it, and so does a size search reached because the axis
        // size was a default.
        o.nums.insert_or_assign(std::string(o.at.kernel.effect_param()), *effect);
        // The curve is drawn at the effect found, with what its entries work
        // out to there.
        if (o.at.dependents != nullptr) {
            if (auto moved = o.at.dependents->update(o.nums); !moved)
                return std::unexpected(std::move(moved).error());
        }
    }
    if (o.target == power || o.target == detectable_effect) {
        const auto entered = o.sizes.find(axis->id);
        // A size that is merely a default is treated as not entered. Without this test the curve
        // would be centred on a number the user never gave, instead of on the size the power
        // search finds.
        if (entered != o.sizes.end() && !o.canonical.defaulted_ids.contains(axis->id)) {
            if (axis->kind == SizeKind::duration) return entered->second;
            // Sizes are rounded up to a whole count, with a small allowance for floating-point
            // noise: 63.2 becomes 64, while 64.0000000001 stays 64 instead of becoming 65.
            return std::ceil(entered->second - 1e-9);
        }
    }
    const bool on_duration = axis->kind == SizeKind::duration;
    // Precision searches for the size that meets the half-width goal. An entered size on the axis
    // does not short-cut the search, unlike in the power branch above.
    if (o.target == precision) {
        const auto target = goal(o.nums, "half_width_target");
        if (!target) return std::unexpected(target.error());
        AxisObjective width(o.at, o.sizes, axis->id, AxisQuantity::half_width, *target);
        const auto size =
            search_upward_within(width, o.kind, on_duration, &o.simulation, std::nullopt,
                                 failure_name, axis->label, axis->smallest);
        if (!size) return std::unexpected(size.error());
        return operating(*axis, *size);
    }
    if (o.target == assurance) {
        const auto target = goal(o.nums, "assurance_target");
        if (!target) return std::unexpected(target.error());
        AxisObjective assured(o.at, o.sizes, axis->id, AxisQuantity::assurance, *target);
        const auto size = search_upward(assured, o.kind, on_duration, &o.simulation, failure_name,
                                        axis->label, axis->smallest);
        if (!size) return std::unexpected(size.error());
        return operating(*axis, *size);
    }
    // Sample size and duration end here, as do power and detectable effect when the axis has no
    // entered size.
    return solved_for_power(o, *axis);
}

// Names the entry of the numbers that holds the goal of the drawn quantity. Power leaves the
// switch and takes the final return.
std::string_view goal_of(CurveQuantity quantity) {
    switch (quantity) {
        case CurveQuantity::half_width:
            return "half_width_target";
        case CurveQuantity::assurance:
            return "assurance_target";
        case CurveQuantity::power:
            break;
    }
    return "power_target";
}

std::expected<DesignCurve, ComputeError> drawn_curve(
    const Method& kernel, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    InferenceTarget target, const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
    const ProgressHooks& hooks) {
    // An absent specification becomes a default one, and both pass the same validation before any
    // other work is done.
    const SimulationSpec spec = simulation.value_or(SimulationSpec{});
    if (auto valid = spec.validate(); !valid) return std::unexpected(std::move(valid).error());
    sim::Simulation record;
    // The record keeps the addresses of the caller's hooks, so it must not outlive this call.
    // Without a seed it takes default_seed, and the seed used is reported with a simulated curve.
    record.spec = spec;
    record.seed = seed.value_or(default_seed);
    record.progress = &hooks.progress;
    record.cancel = &hooks.cancelled;

    const CurveQuantity quantity = quantity_of(target);
    std::string label = quantity_label(quantity, kernel, modifiers, schema);

    auto canonical = canonicalise(schema, kernel, values, false, target);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    auto prepared = prepare(kernel, modifiers, schema, *canonical);
    if (!prepared) return std::unexpected(std::move(prepared).error());
    // From here the prepared method is the one evaluated; the bare kernel is still used for
    // finding dependents. The reference points into prepared, which must stay alive until the
    // curve is built.
    const Method& running = *prepared->running;

    // The kind of search can depend on the choices, so it is asked after they are canonical, and
    // an unsupported target is refused before any search starts.
    const SizeSearch kind = running.size_search(canonical->values.choices);
    if (auto reason = route_refusal(kind, target)) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(running.id()), std::string(target_name(target)), std::move(*reason)));
    }

    // An alias, not a copy: a value written through it also changes the canonical values handed to
    // later steps.
    IdMap<double>& nums = canonical->values.nums;
    // The sizes are a separate working map. An axis without a number stays absent, which is how
    // operating_size recognises a size that was not supplied, while a default is present and has
    // to be told apart through defaulted_ids.
    IdMap<double> sizes;
    for (const SizeAxis& axis : schema.size_axes) {
        if (const auto it = nums.find(axis.id); it != nums.end())
            sizes.insert_or_assign(axis.id, it->second);
    }
    // A duration request asks for an axis of the duration kind; other targets set no such
    // condition.
    const SizeAxis* axis = solve_axis(
        schema.size_axes, sizes, canonical->defaulted_ids,
        target == InferenceTarget::duration ? std::optional(SizeKind::duration) : std::nullopt);
    if (axis == nullptr) {
        return std::unexpected(ComputeError::no_solution(
            std::string(failure_name),
            i18n::render("core.curve.no-axis", "no solvable size axis to draw the curve along")));
    }

    // Needed only when the effect is solved, because only then do values derived from it have to
    // move. The optional is a named local since the evaluation keeps a pointer into it, or null
    // when it is empty.
    const std::optional<EffectDependents> dependents =
        target == InferenceTarget::detectable_effect
            ? EffectDependents::of(schema, kernel, *canonical)
            : std::nullopt;
    // A curve evaluates the design at each of its points.
    const Evaluation at{running,
                        nums,
                        canonical->values.choices,
                        canonical->values.vectors,
                        prepared->effect_scale,
                        prepared->analysis,
                        &record,
                        &hooks.cancelled,
                        dependents ? &*dependents : nullptr,
                        true};
    // Refused before the operating size is looked for, so no search is spent on such sizes.
    if (auto refused = short_size_refusal(at, schema, *canonical, sizes, kind))
        return std::unexpected(std::move(*refused));
    const auto n_op =
        operating_size({at, schema, *canonical, nums, sizes, target, kind, record}, axis);
    if (!n_op) return std::unexpected(n_op.error());

    // A goal the target does not use gives no target value, even if the numbers still hold one.
    // The lookup follows operating_size because a design search may have rewritten the numbers.
    const Goals unused = unconsumed_goals(schema.groups, target);
    std::optional<double> target_value;
    if (const auto it = nums.find(goal_of(quantity));
        it != nums.end() && !unused.contains(it->first))
        target_value = it->second;

    const auto sampled = sample_curve(
        {at, sizes, *axis, *n_op, quantity, kind, span, target == InferenceTarget::precision});
    if (!sampled) return std::unexpected(sampled.error());

    DesignCurve curve;
    curve.axis_id = axis->id;
    curve.axis_label = axis->label;
    curve.quantity = quantity;
    curve.quantity_label = std::move(label);
    curve.points = std::move(sampled->points);
    curve.operating = sampled->operating;
    curve.target_value = target_value;
    // This comes after the points, operating point and target are in place, since it converts them
    // together and would otherwise miss some of them.
    if (target == InferenceTarget::precision)
        in_entry_terms(curve, precision_entry(schema, *canonical, running), *canonical);
    // The reported replications are a tenth of the full count, at least 1000 but never above the
    // full count: 50000 gives 5000, 10000 gives 1000, and 500 stays 500.
    if (kind == SizeSearch::monte_carlo) {
        const std::uint64_t reps = spec.replications;
        curve.simulation =
            CurveSimulation{std::min(reps, std::max<std::uint64_t>(1000, reps / 10)), record.seed};
    }
    return curve;
}

}  // namespace

std::expected<DesignCurve, ComputeError> design_curve(
    const Method& kernel, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    InferenceTarget target, const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
    const ProgressHooks& hooks) {
    // The whole of drawn_curve runs inside the guard, so a domain stop that first appears midway
    // through a search or at a sampled point is covered as well as one met during preparation.
    return refusing_law_stops(schema, values, failure_name, [&] {
        return drawn_curve(kernel, modifiers, schema, target, values, seed, simulation, span, hooks);
    });
}

}  // namespace sorvelt::engine
