/*
 * Puts priors on a method's parameters and wraps the method so that its power is averaged over
 * them. The fragment functions offer the fields; wrap() later reads the entered priors, decides
 * which parameter each one sits on, and hands the resulting slots to Assured together with the
 * inner method. The effect's prior is placed first and the two nuisance priors after it, each
 * checked against those already placed. The rules for what may carry a nuisance prior appear
 * twice, in the options offered and in the refusals, and the two must agree.
 */
#include "modifiers/assurance.hpp"

#include <algorithm>

#include "core/i18n/render.hpp"
#include "modifiers/assurance_prior_read.hpp"
#include "modifiers/assured.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;

// The prior slots after the effect's: the choice naming the parameter and
// the prefix of its prior.
struct NuisanceSlot {
    std::string_view choice;
    std::string_view prefix;
};
// Order matters: slots are placed in this sequence, so when both name the same parameter it is
// "nuisance_b" that is refused.
constexpr std::array<NuisanceSlot, 2> nuisance_slots = {{
    {"nuisance_a", "nuisance_a_prior"},
    {"nuisance_b", "nuisance_b_prior"},
}};

// Returns a pointer into the schema's own list, or null when the id is absent. It is valid only
// while that schema lives, so callers keep the schema in a local variable.
const ParamSpec* param_named(const ParameterSchema& schema, std::string_view id) {
    const auto it = std::ranges::find(schema.params, id, &ParamSpec::id);
    return it == schema.params.end() ? nullptr : &*it;
}

bool is_real(const ParamSpec& spec) {
    return std::holds_alternative<ParamType::Real>(spec.param_type.kind);
}

bool lists(const ParameterisationVariant& variant, std::string_view id) {
    return std::ranges::find(variant.params, id) != variant.params.end();
}

// The group whose canonical variant lists the effect parameter first.
const ParameterisationGroup* effect_group(const ParameterSchema& schema, std::string_view effect) {
    // Null means the effect is a plain parameter outside any such group. Callers must treat that
    // as an ordinary case, not an error. An effect listed second or later in a canonical variant
    // does not match.
    for (const ParameterisationGroup& group : schema.groups) {
        const ParameterisationVariant* canonical = group.variant(group.canonical_variant);
        if (canonical != nullptr && !canonical->params.empty() &&
            canonical->params.front() == effect)
            return &group;
    }
    return nullptr;
}

// The variant id chosen for the group, or its default.
std::string_view chosen_variant(const ParameterisationGroup& group,
                                const IdMap<std::string>& variants) {
    // The view returned points into either the group or the variants map, so it must not outlive
    // them. The chosen id is not checked here; an unknown one shows up as a null variant at the
    // caller.
    const auto it = variants.find(group.id);
    return it == variants.end() ? std::string_view(group.default_variant)
                                : std::string_view(it->second);
}

// The parameter as the form labels it in the thread's language, or its id.
std::string label_of(const ParameterSchema& schema, std::string_view kernel,
                     const std::string& id) {
    // Looks the label up under the method's own translation key, with the schema's label as the
    // source text. A parameter not on the schema falls back to its bare id.
    const ParamSpec* spec = param_named(schema, id);
    if (spec == nullptr) return id;
    return i18n::localize("kernel." + std::string(kernel) + ".param." + id + ".label", spec->label);
}

// "none" comes first and is the whole list when there is no method to ask. Otherwise the schema is
// scanned with the same tests nuisance_slot() applies later, except for the chosen spelling, which
// is not known yet.
std::vector<ChoiceOption> nuisance_options(const Method* method) {
    std::vector<ChoiceOption> options{ChoiceOption::make("none", "None", "No second prior.")};
    if (method == nullptr) return options;
    const ParameterSchema schema = method->schema();
    const std::string_view effect = method->effect_param();
    const ParameterisationGroup* group = effect_group(schema, effect);
    for (const ParamSpec& spec : schema.params) {
        if (!is_real(spec) || spec.id == effect) continue;
        // Ungrouped parameters pass. Grouped ones pass only if they belong to the effect's group;
        // with no such group, every grouped parameter is left out.
        if (spec.group && (group == nullptr || *spec.group != group->id)) continue;
        options.push_back(ChoiceOption::make(spec.id, spec.label, spec.help));
    }
    return options;
}

// Shared by both fragment functions; the method affects only the options of the two nuisance
// choices. The prefixes given to slot_params must equal those in nuisance_slots and those read in
// wrap(), or an entered prior would not be found.
ModifierFragment fragment_over(const Method* method) {
    std::vector<ParamSpec> params;
    params.push_back(
        ParamSpec::real("assurance_target", "Target assurance",
                        "The expected power over the prior the design is sized to, when solving "
                        "for the assurance; not read under the other targets.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.8)));
    const auto add = [&params](std::vector<ParamSpec> more) {
        for (ParamSpec& spec : more)
            params.push_back(std::move(spec));
    };
    add(assurance::slot_params("effect_prior", "the effect as entered"));
    params.push_back(assurance::choice(
        "nuisance_a", "Second parameter with a prior",
        "One of the design's other parameters — the standard deviation, the control proportion, "
        "the control rate — to give a prior of its own, independent of the effect's (Ciarleglio, "
        "Arendt & Peduzzi 2016).",
        nuisance_options(method)));
    add(assurance::slot_params("nuisance_a_prior", "the second parameter"));
    params.push_back(assurance::choice("nuisance_b", "Third parameter with a prior",
                                       "A further parameter to give an independent prior.",
                                       nuisance_options(method)));
    add(assurance::slot_params("nuisance_b_prior", "the third parameter"));
    return ModifierFragment{"Assurance (prior on the design)", std::move(params)};
}

ComputeError slot_refusal(std::string_view param, std::string reason) {
    return assurance::bad(param, std::move(reason));
}

// Places the prior of a nuisance slot, or says why it cannot sit there.
std::expected<std::optional<Slot>, ComputeError> nuisance_slot(
    const NuisanceSlot& nuisance, const WrapContext& context, const ParameterSchema& schema,
    std::string_view kernel, std::string_view effect, const ParameterisationGroup* group,
    const std::vector<Slot>& earlier) {
    // Three outcomes are possible: an error, an empty optional for an unused slot, or a placed
    // Slot. An absent choice counts as "none".
    const std::string named(choice(context.canonical, nuisance.choice, "none"));
    // The result has two layers: an error if the prior cannot be read, and an empty optional if no
    // family is chosen. Both have to be unwrapped before the prior is used.
    auto prior = assurance::read_prior(context.canonical, nuisance.prefix);
    if (!prior) return std::unexpected(std::move(prior).error());
    const Arg id = Arg::from(named);
    // The name and the family must be given together. Neither means the slot is unused, while one
    // without the other is refused, so a half-filled slot is not silently ignored.
    if (named == "none") {
        if (!*prior) return std::nullopt;
        return std::unexpected(slot_refusal(
            nuisance.choice, i18n::render("modifier.assurance.refusal.slot.unnamed",
                                          "a prior family is chosen for this slot but no "
                                          "parameter is named")));
    }
    if (!*prior) {
        return std::unexpected(slot_refusal(
            nuisance.prefix,
            i18n::render("modifier.assurance.refusal.slot.no_family",
                         "`{id}` is named for a prior but the family is none", {{"id", id}})));
    }
    // The choice is checked again against the wrapped method's schema, because the plain
    // fragment() knows no method and a request may carry any id.
    const ParamSpec* spec = param_named(schema, named);
    if (spec == nullptr || !is_real(*spec)) {
        return std::unexpected(slot_refusal(
            nuisance.choice,
            i18n::render("modifier.assurance.refusal.slot.not_real",
                         "`{id}` is not a real parameter of this design", {{"id", id}})));
    }
    if (named == effect) {
        return std::unexpected(
            slot_refusal(nuisance.choice, i18n::render("modifier.assurance.refusal.slot.effect",
                                                       "the effect has its own prior slot")));
    }
    bool on_spelling_field = false;
    // A grouped parameter is usable only if the chosen spelling of the effect lists it. A field of
    // another spelling is not an input of this request, so a prior on it would have nothing to
    // vary.
    if (spec->group) {
        if (group == nullptr || *spec->group != group->id) {
            return std::unexpected(slot_refusal(
                nuisance.choice,
                i18n::render("modifier.assurance.refusal.slot.other_group",
                             "`{id}` belongs to another parameterisation group; a prior may sit "
                             "only on a plain parameter or on a field of the effect's spelling",
                             {{"id", id}})));
        }
        const ParameterisationVariant* variant =
            group->variant(chosen_variant(*group, context.variants));
        if (variant == nullptr || !lists(*variant, named)) {
            return std::unexpected(slot_refusal(
                nuisance.choice,
                i18n::render("modifier.assurance.refusal.slot.spelling",
                             "`{id}` is not a field of the spelling of the effect in use; choose "
                             "that spelling, or a parameter of it",
                             {{"id", id}})));
        }
        on_spelling_field = true;
    }
    // The pair of flag and id identifies a parameter. If the effect's prior already sits on a
    // spelling field, naming that field again matches on both and is refused; a plain effect
    // parameter was already turned away by the check against effect above.
    const bool taken = std::ranges::any_of(earlier, [&](const Slot& s) {
        return s.on_spelling_field == on_spelling_field && s.param_id == named;
    });
    if (taken) {
        return std::unexpected(slot_refusal(
            nuisance.choice, i18n::render("modifier.assurance.refusal.slot.taken",
                                          "`{id}` already has a prior", {{"id", id}})));
    }
    // The doubled dereference goes through the error layer and then the optional; both were
    // checked above. The prefix is kept so the slot can be traced back to its input fields.
    return Slot{on_spelling_field, named, std::move(**prior), label_of(schema, kernel, named),
                std::string(nuisance.prefix)};
}

}  // namespace

std::string_view AssuranceModifier::id() const {
    return "assurance";
}

ModifierFragment AssuranceModifier::fragment() const {
    return fragment_over(nullptr);
}

// Takes the options from the method's own schema, so two methods can offer different nuisance
// parameters under the same two choice ids.
ModifierFragment AssuranceModifier::fragment_for(const Method& method) const {
    return fragment_over(&method);
}

// Returns the reason a method cannot take the modifier, or nothing if it can. The tests look at
// the schema alone, without any request; the size search, which depends on the choices made, is
// left to wrap().
std::optional<std::string> AssuranceModifier::admission_problem(const Method& method) const {
    const ParameterSchema schema = method.schema();
    const std::string effect(method.effect_param());
    const ParamSpec* spec = param_named(schema, effect);
    if (spec == nullptr) return "its effect parameter `" + effect + "` is not on its schema";
    if (!is_real(*spec)) {
        return "its effect parameter `" + effect +
               "` is not a real number, and a prior is placed on a real number";
    }
    // Power must be both listed and marked available; a target that is listed but unavailable does
    // not count.
    const bool has_power = std::ranges::any_of(schema.targets, [](const TargetAvailability& t) {
        return t.target == InferenceTarget::power && t.available;
    });
    if (!has_power) return "it has no power to average over a prior";
    return std::nullopt;
}

// Consumes the inner method. On a refusal it is destroyed with the parameter, so the caller gets
// back either the wrapped method or an error, never the original.
std::expected<std::unique_ptr<Method>, ComputeError> AssuranceModifier::wrap(
    std::unique_ptr<Method> inner, const WrapContext& context) const {
    // The search kind is asked for with the request's choices, since the same method may answer
    // differently under different ones. It comes first so that an unsuitable route is refused
    // before any prior is read.
    const SizeSearch search = inner->size_search(context.canonical.choices);
    if (search == SizeSearch::monte_carlo || search == SizeSearch::design) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(inner->id()), "assurance",
            i18n::render("modifier.assurance.refusal.route",
                         "the assurance integrates a power formula over the prior; a simulated "
                         "power or a design search has none to integrate")));
    }
    // The group and variant pointers below point into this local schema, and kernel is a view
    // obtained from inner. They are used only before inner is moved away at the end.
    const ParameterSchema schema = inner->schema();
    const std::string_view kernel = inner->id();
    const std::string effect(inner->effect_param());
    const ParameterisationGroup* group = effect_group(schema, effect);
    const ParameterisationVariant* variant =
        group ? group->variant(chosen_variant(*group, context.variants)) : nullptr;

    std::vector<Slot> slots;
    auto effect_prior = assurance::read_prior(context.canonical, "effect_prior");
    if (!effect_prior) return std::unexpected(std::move(effect_prior).error());
    // Without a prior on the effect no slot is added, and the nuisance slots are still processed,
    // so a design may have a prior on a nuisance parameter alone.
    if (*effect_prior) {
        Slot slot{false, effect, std::move(**effect_prior), {}, "effect_prior"};
        // Moves the prior to the last field of the chosen spelling when that is not the effect
        // itself. For an effect of CV reduction entered through the variant that lists only
        // "cv_treatment", the prior sits on "cv_treatment" and the flag is set. In the canonical
        // spelling the last field is the effect, and the slot stays as built.
        if (variant != nullptr && !variant->params.empty() && variant->params.back() != effect) {
            slot.on_spelling_field = true;
            slot.param_id = variant->params.back();
        }
        slot.label = label_of(schema, kernel, slot.param_id);
        slots.push_back(std::move(slot));
    }
    // Each call sees the slots placed so far, which is what makes the duplicate check work. The
    // first refusal ends the whole wrap.
    for (const NuisanceSlot& nuisance : nuisance_slots) {
        auto slot = nuisance_slot(nuisance, context, schema, kernel, effect, group, slots);
        if (!slot) return std::unexpected(std::move(slot).error());
        if (*slot) slots.push_back(std::move(**slot));
    }

    Assured::Setup setup{context.analysis, std::move(slots), std::nullopt,
                         context.entered,  context.variants, context.effect_scale};
    // The spelling is recorded only when the chosen variant does not list the effect parameter, or
    // is unknown to the group. Where the effect is listed directly, or has no group, it stays
    // unset.
    if (group != nullptr && (variant == nullptr || !lists(*variant, effect)))
        setup.spelling.emplace(group->id, chosen_variant(*group, context.variants));
    return std::make_unique<Assured>(std::move(setup), std::move(inner));
}

std::vector<Reference> AssuranceModifier::references() const {
    return assurance_references();
}

}  // namespace sorvelt::modifiers
