#include "apps/desktop/tests/regression/requests.hpp"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "apps/desktop/tests/regression/reading.hpp"
#include "core/contract/fixture.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell::regression {

namespace {

using T = InferenceTarget;

// The seed of every simulated request of the sweep, given in the request so
// that no build's default decides it.
constexpr std::uint64_t sweep_seed = 20260915;

// A method's requests, gathered under their keys.
class Requests {
public:
    explicit Requests(std::string prefix) : prefix_(std::move(prefix)) {}
    void add(const std::string& what, ComputeRequest request) {
        list_.push_back({prefix_ + what, std::move(request)});
    }
    std::vector<KeyedRequest> take() { return std::move(list_); }

private:
    std::string prefix_;
    std::vector<KeyedRequest> list_;
};

bool has_modifier(const ComputeRequest& request, std::string_view id) {
    return std::ranges::find(request.modifiers, id, &ModifierSpec::id) != request.modifiers.end();
}

// The request with the modifiers switched on, less the values that the
// design they make has no parameter for (the level, which the false-discovery
// rate replaces).
ComputeRequest with_modifiers(ComputeRequest request, std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids)
        if (!has_modifier(request, id)) request.modifiers.push_back(ModifierSpec{std::string(id)});
    const auto schema = catalogue().effective_schema(request.method_id, request.modifiers);
    if (!schema) return request;
    std::erase_if(request.values.values,
                  [&](const auto& entry) { return schema->param(entry.first) == nullptr; });
    std::erase_if(request.values.units,
                  [&](const auto& entry) { return schema->param(entry.first) == nullptr; });
    return request;
}

bool admits(const EffectiveSchema& schema, std::string_view id) {
    return std::ranges::find(schema.admitted_modifiers, id, &ModifierInfo::id) !=
           schema.admitted_modifiers.end();
}

// The number a request gives the parameter, in its canonical unit, or its
// default; nothing for a parameter of another type or without either.
std::optional<double> number_held(const ComputeRequest& request, const ParamSpec& spec) {
    const auto held = request.values.values.find(spec.id);
    const ParamValue* value = held != request.values.values.end() ? &held->second
                              : spec.default_value               ? &*spec.default_value
                                                                 : nullptr;
    if (value == nullptr) return std::nullopt;
    double x;
    if (const double* real = value->if_real())
        x = *real;
    else if (const std::int64_t* whole = value->if_integer())
        x = static_cast<double>(*whole);
    else
        return std::nullopt;
    const auto unit = request.values.units.find(spec.id);
    if (held != request.values.values.end() && unit != request.values.units.end() &&
        unit->second == "percent")
        x /= 100;
    return x;
}

// The value set as a plain number of its canonical unit.
ComputeRequest with_number(ComputeRequest request, const std::string& id, double x) {
    request.values.values.insert_or_assign(id, ParamValue::real(x));
    request.values.units.erase(id);
    return request;
}

// The request with the group read in the variant, each of the variant's
// entries that it lacks given as the form derives it from what it holds.
ComputeRequest in_variant(ComputeRequest request, const EffectiveSchema& schema,
                          const ParameterisationGroup& group, const ParameterisationVariant& variant,
                          const std::vector<AssumptionRow>& derived) {
    request.values.variants.insert_or_assign(group.id, variant.id);
    for (const std::string& id : variant.params) {
        if (request.values.values.contains(id)) continue;
        const auto row = std::ranges::find(derived, id, &AssumptionRow::param_id);
        const ParamSpec* spec = schema.param(id);
        if (row == derived.end() || !row->value || spec == nullptr) continue;
        if (std::holds_alternative<ParamType::Real>(spec->param_type.kind))
            request.values.values.insert_or_assign(id, ParamValue::real(*row->value));
        else if (std::holds_alternative<ParamType::Integer>(spec->param_type.kind))
            request.values.values.insert_or_assign(id, ParamValue::integer(std::llround(*row->value)));
        else
            continue;
        if (row->unit &&
            std::ranges::find(spec->unit_choices, *row->unit, &Unit::id) != spec->unit_choices.end())
            request.values.units.insert_or_assign(id, *row->unit);
    }
    return request;
}

// Each other spelling of what the request holds: every variant of every
// group, every option of every choice, each value it leaves out that an
// example gives, every modifier the method admits, and the looks beside the
// dropout.
void sweep_around(Requests& out, const EffectiveSchema& schema, const std::vector<Fixture>& fixtures,
                  const ComputeRequest& base) {
    out.add("as given", base);
    const std::vector<AssumptionRow> derived =
        catalogue()
            .derived_values(base.method_id, base.modifiers, base.values)
            .value_or(std::vector<AssumptionRow>{});
    for (const ParameterisationGroup& group : schema.groups) {
        const auto chosen = base.values.variants.find(group.id);
        const std::string& current =
            chosen != base.values.variants.end() ? chosen->second : group.default_variant;
        for (const ParameterisationVariant& variant : group.variants) {
            if (variant.id == current) continue;
            out.add("variant " + group.id + "=" + variant.id,
                    in_variant(base, schema, group, variant, derived));
        }
    }
    for (const ParamSpec& spec : schema.params) {
        const auto* choice = spec.param_type.if_choice();
        if (choice == nullptr) continue;
        const auto held = base.values.values.find(spec.id);
        const std::string* entered =
            held != base.values.values.end() ? held->second.if_choice() : nullptr;
        const std::string* by_default =
            spec.default_value ? spec.default_value->if_choice() : nullptr;
        const std::string* current = entered != nullptr ? entered : by_default;
        for (const ChoiceOption& option : choice->options) {
            if (current != nullptr && option.id == *current) continue;
            ComputeRequest chosen = base;
            chosen.values.values.insert_or_assign(spec.id, ParamValue::choice(option.id));
            out.add("option " + spec.id + "=" + option.id, std::move(chosen));
        }
    }
    for (const ParamSpec& spec : schema.params) {
        if (spec.source.axis_id() != nullptr || spec.source.modifier_id() != nullptr || spec.group ||
            spec.default_value || base.values.values.contains(spec.id))
            continue;
        for (const Fixture& fixture : fixtures) {
            const auto held = fixture.values.values.find(spec.id);
            if (held == fixture.values.values.end()) continue;
            ComputeRequest given = base;
            given.values.values.insert_or_assign(spec.id, held->second);
            if (const auto unit = fixture.values.units.find(spec.id); unit != fixture.values.units.end())
                given.values.units.insert_or_assign(spec.id, unit->second);
            out.add("given " + spec.id + " of " + fixture.id, std::move(given));
            break;
        }
    }
    for (const ModifierInfo& modifier : schema.admitted_modifiers) {
        if (has_modifier(base, modifier.id)) continue;
        out.add("with " + modifier.id, with_modifiers(base, {modifier.id}));
    }
    if (admits(schema, "group_sequential") && admits(schema, "dropout"))
        out.add("with group_sequential and dropout",
                with_modifiers(base, {"group_sequential", "dropout"}));
}

// A target power at the level and just above it, by 1e-6 and by 1e-12
// (where the looks' drift searches once ran for ever), with and without
// looks: the searches that the level bounds end there.
void powers_at_the_level(Requests& out, const EffectiveSchema& schema, const ComputeRequest& base) {
    const ParamSpec* alpha = schema.param("alpha");
    if (alpha == nullptr || schema.param("power_target") == nullptr) return;
    const std::optional<double> level = number_held(base, *alpha);
    if (!level) return;
    const std::vector<std::pair<std::string, double>> powers = {
        {"power at the level", *level},
        {"power 1e-6 above the level", *level + 1e-6},
        {"power 1e-12 above the level", *level + 1e-12}};
    for (const auto& [what, power] : powers) {
        const ComputeRequest asked =
            with_number(with_number(base, "alpha", *level), "power_target", power);
        out.add(what, asked);
        if (admits(schema, "group_sequential") && !has_modifier(asked, "group_sequential"))
            out.add(what + " with group_sequential", with_modifiers(asked, {"group_sequential"}));
    }
}

// Each entry of a precision target at 1e-4, which some sizes within the
// search reach and others not, and at 1e-9, which none reaches.
void precisions_out_of_reach(Requests& out, const EffectiveSchema& schema,
                             const ComputeRequest& base) {
    for (const ParamSpec& spec : schema.params) {
        if (!std::holds_alternative<ParamType::Real>(spec.param_type.kind)) continue;
        const bool of_precision = spec.id == "half_width_target" ||
                                  (spec.group && (*spec.group == "precision" ||
                                                  spec.group->ends_with("_precision")));
        if (!of_precision) continue;
        ComputeRequest spelt = base;
        if (spec.group && spec.variant) spelt.values.variants.insert_or_assign(*spec.group, *spec.variant);
        for (const double width : {1e-4, 1e-9})
            out.add("precision " + spec.id + "=" + rounded(width), with_number(spelt, spec.id, width));
    }
}

// Three and five looks at the smallest sizes of the one axis they split.
void few_looks_at_small_sizes(Requests& out, const EffectiveSchema& schema,
                              const ComputeRequest& base) {
    if (!admits(schema, "group_sequential") || schema.size_axes.size() != 1) return;
    const std::string& axis = schema.size_axes.front().id;
    for (const int looks : {3, 5}) {
        for (const int n : {1, 2, 3, 5}) {
            ComputeRequest asked = with_modifiers(base, {"group_sequential"});
            asked.values.values.insert_or_assign("looks", ParamValue::integer(looks));
            asked.values.values.insert_or_assign(axis, ParamValue::integer(n));
            out.add("looks=" + std::to_string(looks) + " " + axis + "=" + std::to_string(n),
                    std::move(asked));
        }
    }
}

std::vector<KeyedRequest> of_method(const Method& method) {
    const std::string id(method.id());
    Requests examples("example " + id + " ");
    const std::vector<Fixture> fixtures = method.fixtures();
    for (const Fixture& fixture : fixtures)
        examples.add(fixture.id, request_for(id, fixture));
    std::vector<KeyedRequest> all = examples.take();
    const auto plain = catalogue().effective_schema(id, {});
    if (!plain) return all;
    for (const TargetAvailability& offered : plain->targets) {
        if (!offered.available) continue;
        const T target = offered.target;
        const std::string name(target_name(target));
        std::optional<ComputeRequest> example = example_requests::base_request(method, target);
        ComputeRequest base =
            example ? std::move(*example) : example_requests::sized_defaults(method, target);
        base.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
        base.seed = sweep_seed;
        // An example may switch modifiers on: their parameters are the
        // request's too.
        const auto schema = catalogue().effective_schema(id, base.modifiers);
        if (!schema) continue;
        Requests sweep("sweep " + id + " " + name + " ");
        sweep_around(sweep, *schema, fixtures, base);
        Requests edges("edge " + id + " " + name + " ");
        if (target == T::sample_size || target == T::detectable_effect)
            powers_at_the_level(edges, *schema, base);
        if (target == T::precision) precisions_out_of_reach(edges, *schema, base);
        if (target == T::power) few_looks_at_small_sizes(edges, *schema, base);
        for (Requests* part : {&sweep, &edges})
            for (KeyedRequest& keyed : part->take()) all.push_back(std::move(keyed));
    }
    return all;
}

}  // namespace

std::vector<KeyedRequest> reading_requests() {
    const auto methods = catalogue().methods();
    std::vector<std::vector<KeyedRequest>> per_method(methods.size());
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t i) {
        // The examples' texts and the schemas' labels are built in English;
        // no key depends on them.
        const auto english = i18n::scope(i18n::Lang::En);
        per_method[i] = of_method(*methods[i]);
    });
    std::map<std::string, ComputeRequest> keyed;
    for (std::vector<KeyedRequest>& list : per_method)
        for (KeyedRequest& request : list) keyed.emplace(std::move(request.key), std::move(request.request));
    std::vector<KeyedRequest> all;
    all.reserve(keyed.size());
    for (auto& [key, request] : keyed) all.push_back({key, std::move(request)});
    return all;
}

}  // namespace sorvelt::shell::regression
