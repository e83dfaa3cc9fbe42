#include "core/engine/derived_values.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/engine/assumption_rows.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/frames.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/law_stops.hpp"
#include "core/engine/shared_params.hpp"
#include "core/engine/transform.hpp"
#include "core/engine/wrap_kernel.hpp"
#include "core/i18n/format_num.hpp"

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

std::expected<std::vector<AssumptionRow>, ComputeError> derived_rows(
    const Method& method, std::span<const Modifier* const> modifiers,
    const EffectiveSchema& schema, const RawValues& raw) {
    auto canonical = canonicalise(schema, method, raw, true, std::nullopt);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    CanonicalSet& values = canonical->values;

    // A transform that refuses leaves the values as they were.
    for (const Modifier* modifier : modifiers)
        (void)transform_values(*modifier, values, method.effect_param(), schema.size_axes);

    IdMap<double> sizes;
    for (const SizeAxis& axis : schema.size_axes)
        if (const auto it = values.nums.find(axis.id); it != values.nums.end())
            sizes.emplace(axis.id, it->second);

    const Analysis analysis = form_analysis(modifiers, values);
    const double scale = effect_scale_of(modifiers, values).value_or(1.0);
    const WrapContext context{values, canonical->as_entered, canonical->chosen_variants, analysis,
                              scale};
    // A refused wrap drops the whole chain: the bare method answers.
    auto wrapped = wrap_kernel(modifiers, method, context);
    const Method& running = wrapped ? **wrapped : method;

    IdMap<double> numbers = canonical->as_entered;
    for (const auto& [id, x] : values.nums)
        numbers.insert_or_assign(id, x);
    const Selection selection{canonical->chosen_variants, values.choices};

    // An entry a chosen variant lists is on the form, not derived, even when
    // another group's spelling also writes it (a time both give).
    const auto entered_in_chosen = [&](std::string_view id) {
        return std::ranges::any_of(schema.groups, [&](const ParameterisationGroup& g) {
            const ParameterisationVariant* v = g.variant(canonical->chosen_variants.at(g.id));
            return v != nullptr && std::ranges::find(v->params, id) != v->params.end();
        });
    };
    std::vector<AssumptionRow> rows;
    for (const ParameterisationGroup& g : schema.groups) {
        const auto chosen = canonical->chosen_variants.find(g.id);
        const std::string_view chosen_id =
            chosen != canonical->chosen_variants.end() ? std::string_view(chosen->second) : "";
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
        // computation refuses them; a quantity of an input the settings
        // leave unused is no help.
        if (!std::isfinite(extra.value) || !in_play(schema, extra.id, values.choices) ||
            has_value(extra.id))
            continue;
        std::string display = format_num(extra.value);
        rows.push_back(AssumptionRow{std::move(extra.id), std::move(extra.label), extra.value,
                                     std::move(display), std::nullopt, ParamRole::derived,
                                     ParamSource::kernel()});
    }
    return rows;
}

}  // namespace

std::expected<std::vector<AssumptionRow>, ComputeError> derived_pass(
    const Method& method, std::span<const Modifier* const> modifiers,
    const EffectiveSchema& schema, const RawValues& raw) {
    return refusing_law_stops(schema, raw, "derived_values",
                              [&] { return derived_rows(method, modifiers, schema, raw); });
}

}  // namespace sorvelt::engine
