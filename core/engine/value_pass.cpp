#include "core/engine/value_pass.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/engine/entry_reading.hpp"
#include "core/engine/excluded_end.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/unit_factor.hpp"
#include "core/engine/unknown_inputs.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

ComputeError refusal(const ParamSpec& spec, std::string reason) {
    return ComputeError::invalid_parameter(spec.id, std::move(reason));
}

bool refused_when_missing(const ParamSpec& spec, bool form_mode) {
    return spec.required && !spec.group && spec.source.axis_id() == nullptr && !form_mode;
}

// A size axis (its values reported as whole numbers) and an integer
// parameter hold at most the largest exact count; the refusal names it.
ComputeError beyond_counts(const ParamSpec& spec, i18n::Arg x) {
    const i18n::Arg max = i18n::Arg::integer(counts::largest);
    if (spec.source.axis_id() != nullptr) {
        return refusal(spec, i18n::render("core.value.refusal.size-too-large",
                                          "value {x} is more than the largest size an axis can "
                                          "hold ({max})",
                                          {{"x", std::move(x)}, {"max", max}}));
    }
    return refusal(spec, i18n::render("core.value.refusal.count-too-large",
                                      "value {x} is beyond the whole numbers held exactly: its "
                                      "magnitude must be at most {max}",
                                      {{"x", std::move(x)}, {"max", max}}));
}

// An integer parameter takes only whole numbers within the exact counts,
// whichever kind of JSON number carries them: 3.0 is 3, while 2.5 arms or
// 1e20 patients between looks are refused. A size axis takes sizes within
// the exact counts.
std::expected<double, ComputeError> checked_number(const ParamSpec& spec, const Bounds& bounds,
                                                   const ParamValue& value,
                                                   const std::string* unit) {
    const bool count = std::holds_alternative<ParamType::Integer>(spec.param_type.kind);
    double x = 0.0;
    if (const double* real = value.if_real()) {
        x = *real;
    } else if (const std::int64_t* integer = value.if_integer()) {
        // Refused before the conversion would round it (2^53 + 1 to 2^53).
        if (count && (*integer > counts::largest || *integer < -counts::largest))
            return std::unexpected(beyond_counts(spec, i18n::Arg::integer(*integer)));
        x = static_cast<double>(*integer);
    } else {
        return std::unexpected(refusal(
            spec, i18n::render("core.value.refusal.numeric", "a numeric value is required")));
    }
    const auto factor = unit_factor(spec, unit);
    if (!factor) return std::unexpected(factor.error());
    x *= *factor;
    if (!std::isfinite(x)) {
        return std::unexpected(refusal(
            spec, i18n::render("core.value.refusal.not-finite", "value must be a finite number")));
    }
    if (auto reason = unusable_magnitude(x)) return std::unexpected(refusal(spec, std::move(*reason)));
    if (!bounds.admits(x)) {
        return std::unexpected(refusal(
            spec, i18n::render("core.value.refusal.out-of-range",
                               "value {x} is outside the legal range ({range})",
                               {{"x", i18n::Arg::real(x)},
                                {"range", i18n::Arg::from(bounds.describe())}})));
    }
    if (auto reason = near_excluded_end(spec, bounds, x))
        return std::unexpected(refusal(spec, std::move(*reason)));
    // A whole size axis keeps a size that is not whole: published examples
    // evaluate the power at a paper's continuous size (see warn_if_not_whole).
    if (count && spec.source.axis_id() == nullptr && x != std::trunc(x)) {
        return std::unexpected(refusal(
            spec, i18n::render("core.value.refusal.not-whole", "value {x} is not a whole number",
                               {{"x", i18n::Arg::real(x)}})));
    }
    // Every size is reported as a whole number too, so a size of any axis
    // stays within the exact counts.
    if ((count || spec.source.axis_id() != nullptr) && std::fabs(x) > counts::largest_value)
        return std::unexpected(beyond_counts(spec, i18n::Arg::num(x)));
    return x;
}

void warn_if_atypical(const ParamSpec& spec, double x, Canonicalised& out) {
    if (!spec.typical || (x >= spec.typical->low && x <= spec.typical->high)) return;
    out.warnings.push_back(Warning::about(
        "atypical_value", spec.id,
        i18n::render("core.value.warning.atypical",
                     "{label} of {x} is outside the typical range {low}\u2013{high} ({note})",
                     {{"label", i18n::Arg::from(spec.label)},
                      {"x", i18n::Arg::real(x)},
                      {"low", i18n::Arg::real(spec.typical->low)},
                      {"high", i18n::Arg::real(spec.typical->high)},
                      {"note", i18n::Arg::from(spec.typical->note)}})));
}

// A count that is not whole is computed with as entered. On a whole size axis
// the result states whole counts, rounded up; any other count is stated as
// entered. The warning says which.
void warn_if_not_whole(const ParamSpec& spec, const EffectiveSchema& schema, double x,
                       Canonicalised& out) {
    if (x == std::trunc(x) || !counts_units(spec, schema.size_axes)) return;
    const bool whole_axis = spec.source.axis_id() != nullptr &&
                            std::holds_alternative<ParamType::Integer>(spec.param_type.kind);
    const i18n::Arg label = i18n::Arg::from(spec.label);
    std::string message =
        whole_axis
            ? i18n::render("core.value.warning.size-not-whole",
                           "{label} of {x} is not a whole number: the computation uses {x} as "
                           "entered, while the counts the result states are rounded up to {n}",
                           {{"label", label},
                            {"x", i18n::Arg::real(x)},
                            {"n", i18n::Arg::integer(counts::whole(x))}})
            : i18n::render("core.value.warning.count-not-whole",
                           "{label} of {x} is not a whole number, although it counts whole "
                           "units: the computation and the result use {x} as entered",
                           {{"label", label}, {"x", i18n::Arg::real(x)}});
    out.warnings.push_back(Warning::about("size_not_whole", spec.id, std::move(message)));
}

// A whole size axis admits its smallest size and up; a computation takes a
// size from 1 up and records one below the smallest, whose refusal then
// gives the method's reason (short_sizes.hpp). A form pass keeps the bound.
Bounds admitted_bounds(const ParamSpec& spec, bool form_mode) {
    const Bounds& bounds = *spec.param_type.bounds();
    if (form_mode || spec.source.axis_id() == nullptr ||
        !std::holds_alternative<ParamType::Integer>(spec.param_type.kind) || !bounds.min ||
        !(*bounds.min > 1))
        return bounds;
    Bounds relaxed = bounds;
    relaxed.min = 1.0;
    relaxed.exclusive_min = false;
    return relaxed;
}

// Checks one value, in the unit given with it (null for a default), against
// its parameter's type and stores it, or holds a list for the vector pass.
std::expected<void, ComputeError> accept(const ParamSpec& spec, const EffectiveSchema& schema,
                                         const ParamValue& value, const std::string* unit,
                                         bool form_mode, Canonicalised& out,
                                         std::vector<HeldVector>& held) {
    if (const auto* choice = spec.param_type.if_choice()) {
        const std::string* id = value.if_choice();
        if (id == nullptr) {
            return std::unexpected(refusal(
                spec, i18n::render("core.value.refusal.choice", "a choice id is required")));
        }
        if (std::ranges::find(choice->options, *id, &ChoiceOption::id) == choice->options.end()) {
            std::vector<std::string_view> ids;
            for (const ChoiceOption& option : choice->options)
                ids.push_back(option.id);
            if (const auto near = nearest_id(*id, ids)) {
                return std::unexpected(
                    refusal(spec, i18n::render("core.value.refusal.not-an-option-near",
                                               "`{choice}` is not one of the options; did you mean "
                                               "`{near}`?",
                                               {{"choice", i18n::Arg::from(*id)},
                                                {"near", i18n::Arg::from(*near)}})));
            }
            return std::unexpected(
                refusal(spec, i18n::render("core.value.refusal.not-an-option",
                                           "`{choice}` is not one of the options",
                                           {{"choice", i18n::Arg::from(*id)}})));
        }
        out.values.choices.insert_or_assign(spec.id, *id);
        return {};
    }
    if (std::holds_alternative<ParamType::Bool>(spec.param_type.kind)) {
        const bool* flag = value.if_bool();
        if (flag == nullptr) {
            return std::unexpected(refusal(
                spec, i18n::render("core.value.refusal.boolean", "a boolean is required")));
        }
        out.values.bools.insert_or_assign(spec.id, *flag);
        return {};
    }
    if (spec.param_type.if_vector() != nullptr) {
        const std::vector<double>* list = value.if_vector();
        if (list == nullptr) {
            return std::unexpected(refusal(
                spec, i18n::render("core.vector.refusal.list", "a list of numbers is required")));
        }
        held.push_back({&spec, list, unit});
        return {};
    }
    const auto x = checked_number(spec, admitted_bounds(spec, form_mode), value, unit);
    if (!x) return std::unexpected(x.error());
    if (!spec.param_type.bounds()->admits(*x)) out.below_smallest.insert(spec.id);
    warn_if_atypical(spec, *x, out);
    warn_if_not_whole(spec, schema, *x, out);
    out.as_entered.insert_or_assign(spec.id, *x);
    return {};
}

// The value a computation reads for a parameter, and the unit entered with
// it (null for a default, which is stated in the default unit).
struct Taken {
    const ParamValue* value = nullptr;
    const std::string* unit = nullptr;
};

// The entered value where the request reads it, else the default (its id
// then in defaulted_ids), else none; what became of the entry and of its unit
// goes into out.entries. A unit with no entered value to apply to is not
// used (unless it is the default unit, in which the default is stated), but
// must still be one the parameter offers when the parameter is read.
std::expected<Taken, ComputeError> taken_value(const ParamSpec& spec, const EntryReading& reading,
                                               const RawValues& raw, bool goal_unused,
                                               bool form_mode, Canonicalised& out) {
    const auto entered = raw.values.find(spec.id);
    const auto unit = raw.units.find(spec.id);
    const bool with_unit = unit != raw.units.end();
    Taken taken;
    if (entered != raw.values.end()) {
        out.entries.values.insert_or_assign(spec.id, reading.reading);
        if (with_unit)
            out.entries.units.insert_or_assign(spec.id, reading.kept ? Reading::used : reading.reading);
        if (reading.kept) taken = {&entered->second, with_unit ? &unit->second : nullptr};
    } else if (with_unit) {
        // The default unit describes the default as it is stated.
        const bool stated = unit->second == spec.default_unit && spec.default_value &&
                            reading.reading == Reading::used;
        out.entries.units.insert_or_assign(spec.id, stated ? Reading::used : Reading::unread);
        if (reading.reading == Reading::used && !form_mode) {
            if (auto factor = unit_factor(spec, &unit->second); !factor)
                return std::unexpected(std::move(factor.error()));
        }
    }
    if (taken.value == nullptr && spec.default_value) {
        // What is not read counts as not entered: the default stands in.
        taken.value = &*spec.default_value;
        out.defaulted_ids.insert(spec.id);
        if (entered == raw.values.end() && reading.reading == Reading::used && !goal_unused)
            out.entries.values.insert_or_assign(spec.id, Reading::defaulted);
    }
    return taken;
}

}  // namespace

bool counts_units(const ParamSpec& spec, std::span<const SizeAxis> axes) {
    if (spec.scale.dimension() != Dimension::count) return false;
    const std::string* axis_id = spec.source.axis_id();
    if (axis_id == nullptr) return true;
    const auto axis = std::ranges::find(axes, *axis_id, &SizeAxis::id);
    return axis == axes.end() || axis->kind != SizeKind::duration;
}

std::optional<std::string> unusable_magnitude(double x) {
    constexpr double least = std::numeric_limits<double>::min();
    if (x == 0 || std::fabs(x) >= least) return std::nullopt;
    return i18n::render("core.value.refusal.subnormal",
                        "value {x} is too close to zero to compute with: its magnitude must be 0 "
                        "or at least {least}",
                        {{"x", i18n::Arg::num(x)}, {"least", i18n::Arg::num(least)}});
}

std::expected<std::vector<HeldVector>, ComputeError> value_pass(const EffectiveSchema& schema,
                                                                const RawValues& raw,
                                                                bool form_mode,
                                                                const SolvingContext& solving,
                                                                Canonicalised& out) {
    std::vector<HeldVector> held;
    const IdMap<std::string> choices = settings_of(schema, raw);
    const IdMap<std::string> variants = read_variants_of(schema, raw);
    out.valued_ids = valued_of(schema, raw, Settings{choices, &variants, solving.target},
                               solving.effect_group);
    const Settings settings{choices, &variants, solving.target, &out.valued_ids};
    for (const ParamSpec& spec : schema.params) {
        const EntryReading reading = reading_of(spec, schema, raw, settings, solving.effect_group);
        const bool goal_unused = solving.unused_goals && solving.unused_goals->contains(spec.id);
        const auto taken = taken_value(spec, reading, raw, goal_unused, form_mode, out);
        if (!taken) return std::unexpected(taken.error());
        const ParamValue* value = taken->value;
        if (value == nullptr) {
            // A parameter the settings do not read is not missing.
            if (refused_when_missing(spec, form_mode) && in_play(spec, settings))
                return std::unexpected(ComputeError::missing_parameter(spec.id));
            continue;
        }
        if (auto accepted = accept(spec, schema, *value, taken->unit, form_mode, out, held);
            !accepted && !form_mode)
            return std::unexpected(std::move(accepted.error()));
    }
    return held;
}

}  // namespace sorvelt::engine
