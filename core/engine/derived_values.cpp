#include "core/engine/derived_values.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/base/exact_count.hpp"
#include "core/engine/assumption_rows.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/frames.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/law_stops.hpp"
#include "core/engine/shared_params.hpp"
#include "core/engine/transform.hpp"
#include "core/engine/unread_by_target.hpp"
#include "core/engine/wrap_kernel.hpp"
#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::engine {
namespace {

// The analysis of a form: the level entered or 0.05, the direction chosen or
// higher_better, then each modifier's adjustment that succeeds.
Analysis form_analysis(std::span<const Modifier* const> modifiers, const CanonicalSet& values) {
    Analysis analysis;
    const auto alpha = values.nums.find("alpha");
    analysis.alpha = alpha != values.nums.end() ? alpha->second : default_alpha;
    if (const auto direction = values.choices.find("direction"); direction != values.choices.end())
        analysis.direction = direction_from_choice(direction->second).value_or(Direction::higher_better);
    for (const Modifier* modifier : modifiers) {
        Analysis adjusted = analysis;
        if (modifier->analysis(values, adjusted)) analysis = adjusted;
    }
    return analysis;
}

// The rows the canonical values give, group rows first: the pass's own
// copy of the values, which the modifiers' transforms change.
std::vector<AssumptionRow> rows_of(const Method& method, std::span<const Modifier* const> modifiers,
                                   const EffectiveSchema& schema, Canonicalised canonical) {
    CanonicalSet& values = canonical.values;

    // A transform that refuses leaves the values as they were.
    for (const Modifier* modifier : modifiers)
        (void)transform_values(*modifier, values, method.effect_param(), schema.size_axes);

    IdMap<double> sizes;
    for (const SizeAxis& axis : schema.size_axes)
        if (const auto it = values.nums.find(axis.id); it != values.nums.end())
            sizes.emplace(axis.id, it->second);

    const Analysis analysis = form_analysis(modifiers, values);
    const double scale = effect_scale_of(modifiers, values).value_or(1.0);
    const WrapContext context{values, canonical.as_entered, canonical.chosen_variants, analysis,
                              scale};
    // A refused wrap drops the whole chain: the bare method answers.
    auto wrapped = wrap_kernel(modifiers, method, context);
    const Method& running = wrapped ? **wrapped : method;

    IdMap<double> numbers = canonical.as_entered;
    for (const auto& [id, x] : values.nums)
        numbers.insert_or_assign(id, x);
    const Selection selection{canonical.chosen_variants, values.choices};

    // An entry a chosen variant lists is on the form, not derived, even when
    // another group's spelling also writes it (a time both give).
    const auto entered_in_chosen = [&](std::string_view id) {
        return std::ranges::any_of(schema.groups, [&](const ParameterisationGroup& g) {
            const ParameterisationVariant* v = g.variant(canonical.chosen_variants.at(g.id));
            return v != nullptr && std::ranges::find(v->params, id) != v->params.end();
        });
    };
    std::vector<AssumptionRow> rows;
    for (const ParameterisationGroup& g : schema.groups) {
        const auto chosen = canonical.chosen_variants.find(g.id);
        const std::string_view chosen_id =
            chosen != canonical.chosen_variants.end() ? std::string_view(chosen->second) : "";
        for (const ParameterisationVariant& v : g.variants) {
            if (v.id == chosen_id) continue;
            const auto expressed =
                running.from_canonical(g.id, v.id, Values{numbers, values.vectors, selection});
            if (!expressed) continue;
            for (const IdValue& pair : *expressed)
                if (std::isfinite(pair.value) && in_play(schema, pair.id, values.choices) &&
                    !entered_in_chosen(pair.id))
                    rows.push_back(variant_row(schema, pair.id, pair.value, ParamRole::derived));
        }
    }
    // The derived quantities need critical values: a level that leaves none
    // (refused by the computation) derives none while it is being typed.
    std::vector<DerivedExtra> extras;
    if (!usable_alpha(analysis)) {
        // Totals beyond the exact counts are not shown rather than shown rounded.
        const counts::Watch watch;
        extras = running.derived_extras(Values{values.nums, values.vectors, selection}, sizes);
        if (watch.passed()) extras.clear();
    }
    // As in a result's assumption table, an id has one row: a quantity the
    // method derives under the id of a parameter that has a value of its
    // own (entered or defaulted) or a row above keeps that value, so that
    // the form shows no derived value under a field filled in (the width
    // the interval would have at the size the form holds, under the width
    // entered as the target).
    const auto has_value = [&](std::string_view id) {
        return (schema.param(id) != nullptr && values.nums.contains(id)) ||
               std::ranges::find(rows, id, &AssumptionRow::param_id) != rows.end();
    };
    for (DerivedExtra& extra : extras) {
        // The form shows what it can: a value the inputs take past what a
        // double holds is left out while they are typed, and the
        // computation refuses them. A quantity the method works out is
        // shown whatever the settings make of a parameter of the same id,
        // as the result reports it.
        if (!std::isfinite(extra.value) || has_value(extra.id)) continue;
        std::string display = format_num(extra.value);
        rows.push_back(AssumptionRow{std::move(extra.id), std::move(extra.label), extra.value,
                                     std::move(display), std::nullopt, ParamRole::derived,
                                     ParamSource::kernel()});
    }
    return rows;
}

// How far the values the answer does not read are moved to tell what is
// derived from them: the least that moves a quantity they enter smoothly
// (a whole number by one, any other number by a thousandth of its size and
// a little more), and far enough to move one they enter by steps (a size
// rounded up, a critical count), a tenth of its size and a tenth more.
enum class Nudge : std::uint8_t { least, far };

// A value moved up or down, within its parameter's bounds: halfway to an
// end it would pass.
double nudged(double x, const ParamSpec* spec, Nudge nudge, bool up) {
    const bool whole =
        spec != nullptr && std::holds_alternative<ParamType::Integer>(spec->param_type.kind);
    const double step = nudge == Nudge::far ? 0.1 * std::abs(x) + 0.1
                        : whole             ? 1.0
                                            : 1e-3 * std::abs(x) + 1e-9;
    const double y = up ? x + step : x - step;
    const Bounds* bounds = spec != nullptr ? spec->param_type.bounds() : nullptr;
    if (bounds == nullptr || bounds->admits(y)) return y;
    const std::optional<double> end = up ? bounds->max : bounds->min;
    return end ? (x + *end) / 2 : y;
}

Canonicalised with_nudged(const EffectiveSchema& schema, Canonicalised canonical,
                          std::span<const std::string> ids, Nudge nudge, bool up) {
    for (const std::string& id : ids) {
        for (IdMap<double>* numbers : {&canonical.values.nums, &canonical.as_entered})
            if (const auto it = numbers->find(id); it != numbers->end())
                it->second = nudged(it->second, schema.param(id), nudge, up);
    }
    return canonical;
}

Canonicalised without(Canonicalised canonical, std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        canonical.values.nums.erase(id);
        canonical.as_entered.erase(id);
    }
    return canonical;
}

// The same quantity: a method may derive one under the id of a group's
// row, which a pass without that row then shows.
const AssumptionRow* same_quantity(const std::vector<AssumptionRow>& rows,
                                   const AssumptionRow& row) {
    const auto found = std::ranges::find_if(rows, [&](const AssumptionRow& r) {
        return r.param_id == row.param_id && r.label == row.label;
    });
    return found != rows.end() ? &*found : nullptr;
}

// The rows the values the answer under the target reads give alone. The
// others are nudged the least and far, up and down: a row that moves is
// theirs. Of the rest, a row is shown when the method derives it as well
// without them, or when it stays as they are nudged the least: a method
// that derives nothing short of all its inputs, or nothing from inputs
// nudged out of their range, shows no row in such a pass, and one that
// stands in for a value it lacks with one of its own may stand in with the
// form's very value, which only a nudge tells apart. A pass that takes a
// distribution out of its domain shows nothing.
void keep_what_the_answer_reads(std::vector<AssumptionRow>& rows, const Method& method,
                                std::span<const Modifier* const> modifiers,
                                const EffectiveSchema& schema, const Canonicalised& canonical,
                                InferenceTarget target) {
    const std::vector<std::string> unread = unread_by_target(schema, method, canonical, target);
    const bool held = std::ranges::any_of(unread, [&](const std::string& id) {
        return canonical.values.nums.contains(id) || canonical.as_entered.contains(id);
    });
    if (!held) return;
    using Rows = std::optional<std::vector<AssumptionRow>>;
    const auto pass = [&](const Canonicalised& values) -> Rows {
        try {
            return rows_of(method, modifiers, schema, values);
        } catch (const dist::DomainStop&) {
            return std::nullopt;
        }
    };
    const Rows alone = pass(without(canonical, unread));
    const Rows least[] = {pass(with_nudged(schema, canonical, unread, Nudge::least, true)),
                          pass(with_nudged(schema, canonical, unread, Nudge::least, false))};
    const Rows far[] = {pass(with_nudged(schema, canonical, unread, Nudge::far, true)),
                        pass(with_nudged(schema, canonical, unread, Nudge::far, false))};
    // The row of the same quantity in another pass, when it has one.
    const auto in = [](const Rows& other, const AssumptionRow& row) -> const AssumptionRow* {
        return other ? same_quantity(*other, row) : nullptr;
    };
    const auto moves = [&](const Rows& other, const AssumptionRow& row) {
        const AssumptionRow* same = in(other, row);
        return same != nullptr && same->value != row.value;
    };
    const auto stays = [&](const Rows& other, const AssumptionRow& row) {
        const AssumptionRow* same = in(other, row);
        return same != nullptr && same->value == row.value;
    };
    std::erase_if(rows, [&](const AssumptionRow& row) {
        const auto moved = [&](const Rows& other) { return moves(other, row); };
        if (std::ranges::any_of(least, moved) || std::ranges::any_of(far, moved)) return true;
        return !stays(alone, row) &&
               !std::ranges::all_of(least, [&](const Rows& other) { return stays(other, row); });
    });
}

std::expected<std::vector<AssumptionRow>, ComputeError> derived_rows(
    const Method& method, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    const RawValues& raw, std::optional<InferenceTarget> target) {
    // Every group converted, the effect a target solves for included: a
    // method may derive nothing short of all its inputs, and what the
    // answer does not read is told apart afterwards.
    auto canonical = canonicalise(schema, method, raw, true, std::nullopt);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    std::vector<AssumptionRow> rows = rows_of(method, modifiers, schema, *canonical);
    if (target) keep_what_the_answer_reads(rows, method, modifiers, schema, *canonical, *target);
    return rows;
}

}  // namespace

std::expected<std::vector<AssumptionRow>, ComputeError> derived_pass(
    const Method& method, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    const RawValues& raw, std::optional<InferenceTarget> target) {
    return refusing_law_stops(schema, raw, "derived_values",
                              [&] { return derived_rows(method, modifiers, schema, raw, target); });
}

}  // namespace sorvelt::engine
