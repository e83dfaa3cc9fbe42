#include "core/engine/assumption_rows.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/canonical_param.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/conversion_probes.hpp"
#include "core/engine/entry_side.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/engine/variant_phases.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

template <class T>
const T* find_in(const IdMap<T>& map, std::string_view id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

std::optional<std::string> unit_of(const ParamSpec& spec) {
    return canonical_unit_label(spec);
}

// A size the search moved: the schema has an axis with this id and the size
// used differs from the number the request held.
std::optional<double> resolved_size(const EffectiveSchema& schema, std::string_view id,
                                    const IdMap<double>& nums, const IdMap<double>& sizes) {
    if (std::ranges::find(schema.size_axes, id, &SizeAxis::id) == schema.size_axes.end())
        return std::nullopt;
    const double* size = find_in(sizes, id);
    const double* held = find_in(nums, id);
    if (size == nullptr || held == nullptr || !(std::abs(*size - *held) > 1e-12))
        return std::nullopt;
    return *size;
}

// The label a margin on an outcome-scale group takes from the chosen
// variant, when the margin was entered on that variant's scale.
const std::string* margin_label(const EffectiveSchema& schema, const ParamSpec& p,
                                const Canonicalised& canonical) {
    if (p.group || p.id == "half_width_target") return nullptr;
    const auto* scale = std::get_if<ScaleRef::Group>(&p.scale.kind);
    if (scale == nullptr) return nullptr;
    const auto group = std::ranges::find(schema.groups, scale->scale_group,
                                         &ParameterisationGroup::id);
    if (group == schema.groups.end() || !group->is_outcome_scale) return nullptr;
    const std::string* chosen = find_in(canonical.chosen_variants, group->id);
    if (chosen == nullptr) return nullptr;
    const ParameterisationVariant* variant = group->variant(*chosen);
    if (variant == nullptr || !variant->margin_label) return nullptr;
    if (!canonical.as_entered.contains(p.id)) return nullptr;
    return &*variant->margin_label;
}

}  // namespace

const std::string& row_label(const EffectiveSchema& schema, const ParamSpec& p,
                             const Canonicalised& canonical) {
    const std::string* margin = margin_label(schema, p, canonical);
    return margin ? *margin : p.label;
}

namespace {

// Appends the row of p, when p has a value to show.
void push_parameter_row(std::vector<AssumptionRow>& rows, const EffectiveSchema& schema,
                        const ParamSpec& p, const Canonicalised& canonical,
                        const IdMap<double>& sizes) {
    const std::optional<double> resolved =
        resolved_size(schema, p.id, canonical.values.nums, sizes);

    // The row is built in place; its role, id, label and source are worked
    // out and copied only for a parameter that keeps it.
    AssumptionRow& row = rows.emplace_back();
    const std::string* label = &p.label;
    struct Visitor {
        const EffectiveSchema& schema;
        const ParamSpec& p;
        const Canonicalised& canonical;
        const std::optional<double>& resolved;
        AssumptionRow& row;
        const std::string*& label;

        bool number() const {
            const double* x = nullptr;
            if (const std::string* margin = margin_label(schema, p, canonical)) {
                label = margin;
                x = find_in(canonical.as_entered, p.id);
            } else if (resolved) {
                x = &*resolved;
            } else {
                x = find_in(canonical.values.nums, p.id);
            }
            if (x == nullptr) return false;
            row.value = *x;
            row.display = i18n::quoted_number(*x);
            row.unit = unit_of(p);
            return true;
        }
        bool operator()(const ParamType::Real&) const { return number(); }
        bool operator()(const ParamType::Integer&) const { return number(); }
        bool operator()(const ParamType::Vector&) const {
            const auto* list = find_in(canonical.values.vectors, p.id);
            if (list == nullptr) return false;
            row.display = vector_display(*list);
            row.unit = unit_of(p);
            return true;
        }
        bool operator()(const ParamType::Choice& choice) const {
            const std::string* chosen = find_in(canonical.values.choices, p.id);
            if (chosen == nullptr) return false;
            const auto option = std::ranges::find(choice.options, *chosen, &ChoiceOption::id);
            row.display = option == choice.options.end() ? *chosen : option->label;
            return true;
        }
        bool operator()(const ParamType::Bool&) const {
            const bool* on = find_in(canonical.values.bools, p.id);
            if (on == nullptr) return false;
            row.display = *on ? i18n::render("core.value.yes", "yes")
                              : i18n::render("core.value.no", "no");
            return true;
        }
    };
    if (!std::visit(Visitor{schema, p, canonical, resolved, row, label}, p.param_type.kind)) {
        rows.pop_back();
        return;
    }
    row.role = canonical.defaulted_ids.contains(p.id) ? ParamRole::default_value
                                                      : ParamRole::entered;
    if (resolved || canonical.derived_ids.contains(p.id)) row.role = ParamRole::derived;
    if (canonical.solved_ids.contains(p.id)) row.role = ParamRole::solved;
    row.param_id = p.id;
    row.label = *label;
    row.source = p.source;
}

// Pass 1.
void push_parameters(std::vector<AssumptionRow>& rows, const EffectiveSchema& schema,
                     const Canonicalised& canonical, const IdMap<double>& sizes,
                     const Goals& goals, const Settings& held) {
    for (const ParamSpec& p : schema.params) {
        if (p.group) {
            // Grouped numbers are shown in every variant by pass 2; only the
            // lists of the chosen variant are shown here.
            const std::string* chosen = find_in(canonical.chosen_variants, *p.group);
            if (chosen == nullptr || !p.variant || *p.variant != *chosen) continue;
            if (p.param_type.if_vector() == nullptr) continue;
        }
        if (goals.contains(p.id) || !in_play(p, held)) continue;
        push_parameter_row(rows, schema, p, canonical, sizes);
    }
}

// A number of the chosen variant as the row shows it: the entry where the
// value the computation used is the one the entries give, else worked back
// on the entry's side of a fold (entry_side.hpp). A number the run solved is
// shown as solved. chosen is the conversion of the chosen variant, null for
// another variant, whose numbers are shown as the method works them back.
double as_entered_in_variant(const Canonicalised& canonical, const Conversion* chosen,
                             std::string_view canon, const Values& at, const IdValue& pair) {
    if (chosen == nullptr || canonical.solved_ids.contains(pair.id)) return pair.value;
    return on_entry_side(*chosen, canon, at, pair.id, pair.value);
}

bool has_row(const std::vector<AssumptionRow>& rows, std::string_view id) {
    return std::ranges::find(rows, id, &AssumptionRow::param_id) != rows.end();
}

ParamRole entered_role(const Canonicalised& canonical, std::string_view id) {
    return canonical.defaulted_ids.contains(id) ? ParamRole::default_value : ParamRole::entered;
}

// The numbers of the chosen variant that no variant's conversion expressed
// (three entries that make one canonical value, which cannot be had back from
// it), each as it was entered or defaulted: every value a computation reads
// has its row.
void push_unexpressed(std::vector<AssumptionRow>& rows, const EffectiveSchema& schema,
                      const ParameterisationGroup& g, std::string_view chosen,
                      const Canonicalised& canonical, const Goals& goals, const Settings& held) {
    const ParameterisationVariant* variant = g.variant(chosen);
    if (variant == nullptr) return;
    for (const std::string& id : variant->params) {
        const double* x = find_in(canonical.as_entered, id);
        if (x == nullptr || goals.contains(id) || has_row(rows, id) ||
            !in_play(schema, id, held))
            continue;
        rows.push_back(variant_row(schema, id, *x, entered_role(canonical, id)));
    }
}

// Pass 2.
std::expected<void, ComputeError> push_variants(std::vector<AssumptionRow>& rows,
                                                const EffectiveSchema& schema, const Method& method,
                                                const Canonicalised& canonical,
                                                const IdMap<double>& sizes, InferenceTarget target,
                                                const Goals& goals, const Settings& held) {
    // The canonical numbers over the entered ones, the sizes over both.
    IdMap<double> numbers = canonical.values.nums;
    // try_emplace builds no node for an id that is already there.
    for (const auto& [id, x] : canonical.as_entered)
        numbers.try_emplace(id, x);
    for (const auto& [id, x] : sizes)
        numbers.insert_or_assign(id, x);
    const Selection selection{canonical.chosen_variants, canonical.values.choices};
    const Values values{numbers, canonical.values.vectors, selection};

    // Only the group whose canonical value is the effect is solved for.
    const std::optional<std::string_view> solved_group =
        target == InferenceTarget::detectable_effect ? effect_group_of(schema) : std::nullopt;
    // What the conversions read, as canonicalisation gave it to them.
    const Values entries{canonical.as_entered, canonical.values.vectors, selection, solved_group,
                         solved_axis_of(schema, canonical, target)};
    for (const ParameterisationGroup& g : schema.groups) {
        const std::string* chosen_entry = find_in(canonical.chosen_variants, g.id);
        const std::string_view chosen = chosen_entry ? std::string_view(*chosen_entry) : "";
        const auto canon = canonical_param_of(schema.groups, g.id);
        if (!canon) return std::unexpected(canon.error());
        const bool solved = solved_group == g.id;
        for (const ParameterisationVariant& v : g.variants) {
            const auto expressed = method.from_canonical(g.id, v.id, values);
            if (!expressed) continue;
            const Conversion conversion{method, g.id, v.id, entries};
            for (const IdValue& pair : *expressed) {
                // A conversion that overflows (a standardised effect of a
                // huge difference over a small spread) has no value to show.
                if (goals.contains(pair.id) || !std::isfinite(pair.value)) continue;
                // A quantity is shown once, and one the settings leave
                // unused not at all.
                if (has_row(rows, pair.id) || !in_play(schema, pair.id, held)) continue;
                ParamRole role;
                if (solved) {
                    role = pair.id == *canon ? ParamRole::solved : ParamRole::derived;
                } else if (v.id == chosen) {
                    role = entered_role(canonical, pair.id);
                } else {
                    role = ParamRole::derived;
                }
                const Conversion* own = v.id == chosen ? &conversion : nullptr;
                rows.push_back(
                    variant_row(schema, pair.id,
                                as_entered_in_variant(canonical, own, *canon, values, pair), role));
            }
        }
        if (!solved) push_unexpressed(rows, schema, g, chosen, canonical, goals, held);
    }
    return {};
}

// Per-test levels far below 0.0001 keep three significant digits, where the
// engine's six decimals would keep one or two: 0.0000123, not 0.000012.
// Any other quantity as numbers are quoted: one that reads back as an entry
// (an upper ratio limit that is the limit entered) as that entry.
std::string derived_display(std::string_view id, double x) {
    if (id.ends_with("_level_per_test") && std::isfinite(x) && x != 0 && std::abs(x) < 0.0001) {
        const int decimals = 2 - saturate_cast<int>(std::floor(std::log10(std::abs(x))));
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed,
                                       decimals);
        return std::string(text, end.ptr);
    }
    return i18n::quoted_number(x);
}

// Pass 3.
void push_extras(std::vector<AssumptionRow>& rows, const Method& method,
                 const Canonicalised& canonical, const IdMap<double>& sizes, const Goals& goals) {
    IdMap<double> filtered;
    const Values values{without_goals(canonical.values.nums, goals, filtered),
                        canonical.values.vectors,
                        Selection{canonical.chosen_variants, canonical.values.choices}};
    for (DerivedExtra& extra : method.derived_extras(values, sizes)) {
        // A quantity a variant already expresses keeps that row. A quantity
        // the method works out is reported whatever the settings make of a
        // parameter of the same id (a sensitivity at the threshold derived
        // from the linear predictor, beside one that only an entered
        // classification reads).
        if (has_row(rows, extra.id)) continue;
        std::string display = derived_display(extra.id, extra.value);
        rows.push_back(AssumptionRow{std::move(extra.id), std::move(extra.label), extra.value,
                                     std::move(display), std::nullopt, ParamRole::derived,
                                     ParamSource::kernel()});
    }
}

}  // namespace

AssumptionRow variant_row(const EffectiveSchema& schema, std::string_view id, double value,
                          ParamRole role) {
    const ParamSpec* q = schema.param(id);
    return AssumptionRow{std::string(id),
                         q ? q->label : std::string(id),
                         value,
                         i18n::quoted_number(value),
                         q ? unit_of(*q) : std::nullopt,
                         role,
                         q ? q->source : ParamSource::kernel()};
}

std::string vector_display(const std::vector<double>& elements) {
    const std::string_view separator = i18n::current() == i18n::Lang::Fr ? "\u202F; " : ", ";
    std::string out;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out += separator;
        out += i18n::quoted_number(elements[i]);
    }
    return out;
}

std::expected<std::vector<AssumptionRow>, ComputeError> build_assumptions(
    const EffectiveSchema& schema, const Method& method, const Canonicalised& canonical,
    const IdMap<double>& sizes, InferenceTarget target) {
    const Goals goals = unconsumed_goals(schema.groups, target);
    const Settings held{canonical.values.choices, &canonical.chosen_variants, target,
                        &canonical.valued_ids};
    std::vector<AssumptionRow> rows;
    rows.reserve(schema.params.size() + 8);
    push_parameters(rows, schema, canonical, sizes, goals, held);
    if (auto grouped =
            push_variants(rows, schema, method, canonical, sizes, target, goals, held);
        !grouped)
        return std::unexpected(std::move(grouped).error());
    push_extras(rows, method, canonical, sizes, goals);
    return rows;
}

}  // namespace sorvelt::engine
