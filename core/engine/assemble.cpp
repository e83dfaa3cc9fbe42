#include "core/engine/assemble.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/engine/shared_params.hpp"
#include "core/engine/size_axis_params.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/engine/vector_defaults.hpp"
#include "core/i18n/render.hpp"
#include "core/values/expert_vocabulary.hpp"
#include "core/values/localize_schema.hpp"
#include "core/values/module.hpp"

namespace sorvelt::engine {
namespace {

// A kernel parameter's identity and texts as the kernel wrote them, before
// localisation: a modifier's option that repeats them stands for that
// parameter and takes its translation.
struct EnglishParam {
    std::string id;
    std::string label;
    std::string help;
};

// The outcome-scale group and the dimension of its canonical parameter, to
// which the half-width and every parameter on the kernel's effect scale are
// bound.
struct Binding {
    std::string group;
    Dimension dimension;
};

const ParamSpec* find_param(const std::vector<ParamSpec>& params, std::string_view id) {
    const auto it = std::ranges::find(params, id, &ParamSpec::id);
    return it == params.end() ? nullptr : &*it;
}

std::string quoted(std::string_view id) {
    return "`" + std::string(id) + "`";
}

// Only the first outcome-scale group is looked at.
std::optional<Binding> outcome_binding(const ParameterSchema& schema) {
    const auto group = std::ranges::find_if(schema.groups, &ParameterisationGroup::is_outcome_scale);
    if (group == schema.groups.end()) return std::nullopt;
    const ParameterisationVariant* canonical = group->variant(group->canonical_variant);
    if (canonical == nullptr || canonical->params.empty()) return std::nullopt;
    const ParamSpec* param = find_param(schema.params, canonical->params.front());
    if (param == nullptr) return std::nullopt;
    const std::optional<Dimension> dimension = param->scale.dimension();
    if (!dimension) return std::nullopt;
    return Binding{group->id, *dimension};
}

ParamSpec shared(ParamSpec spec) {
    spec.source = ParamSource::core();
    i18n::localize_param_except("core", spec, {});
    return spec;
}

// The shared parameters with the kernel's own texts for the level and the
// target power, and the half-width when the kernel offers precision without
// declaring one.
std::expected<std::vector<ParamSpec>, ComputeError> shared_params(
    const Method& kernel, const ParameterSchema& schema, const std::optional<Binding>& binding) {
    ParamSpec alpha = shared(alpha_param());
    ParamSpec power = shared(power_target_param());
    if (const ParamSpec* own = find_param(schema.params, "alpha")) {
        alpha.label = own->label;
        alpha.help = own->help;
    }
    if (const ParamSpec* own = find_param(schema.params, "power_target")) {
        power.label = own->label;
        power.help = own->help;
        power.expert_label = own->expert_label;
        if (power.typical && own->typical) power.typical->note = own->typical->note;
    }
    std::vector<ParamSpec> params;
    if (kernel.reads_alpha()) params.push_back(std::move(alpha));
    params.push_back(std::move(power));

    const bool offers_precision =
        std::ranges::any_of(schema.targets, [](const TargetAvailability& t) {
            return t.target == InferenceTarget::precision && t.available;
        });
    if (offers_precision && find_param(schema.params, "half_width_target") == nullptr) {
        if (!binding) {
            return std::unexpected(ComputeError::invalid_parameter(
                "half_width_target",
                "method " + quoted(kernel.id()) +
                    " declares the precision target available but has no outcome-scale "
                    "parameterisation group for the half-width to be measured on, and does not "
                    "declare " +
                    quoted("half_width_target") + " itself"));
        }
        params.push_back(shared(half_width_target_param(binding->group, binding->dimension)));
    }
    return params;
}

// Gives the options of a modifier's choice that mirror kernel parameters the
// kernel's translated texts; answers their ids, which the modifier's own
// localisation leaves alone.
std::vector<std::string> mirror_kernel_options(ParamSpec& spec, std::string_view kernel_id,
                                               const std::vector<EnglishParam>& english) {
    std::vector<std::string> mirrored;
    auto* choice = std::get_if<ParamType::Choice>(&spec.param_type.kind);
    if (choice == nullptr) return mirrored;
    const std::string prefix = "kernel." + std::string(kernel_id) + ".param.";
    for (ChoiceOption& option : choice->options) {
        const bool mirrors = std::ranges::any_of(english, [&](const EnglishParam& p) {
            return p.id == option.id && p.label == option.label && p.help == option.help;
        });
        if (!mirrors) continue;
        if (!option.label.empty())
            option.label = i18n::localize(prefix + option.id + ".label", option.label);
        if (!option.help.empty())
            option.help = i18n::localize(prefix + option.id + ".help", option.help);
        mirrored.push_back(option.id);
    }
    return mirrored;
}

// Appends the modifier's parameters for the kernel.
std::expected<void, ComputeError> append_modifier_params(
    const Modifier& modifier, const Method& kernel, const std::vector<EnglishParam>& english,
    bool kernel_has_direction, const std::optional<Binding>& binding,
    std::vector<ParamSpec>& params) {
    const std::string modifier_id(modifier.id());
    const std::string prefix = "modifier." + modifier_id;
    ModifierFragment fragment = modifier.fragment_for(kernel);
    for (ParamSpec& spec : fragment.params) {
        const std::vector<std::string> mirrored = mirror_kernel_options(spec, kernel.id(), english);
        i18n::localize_param_except(prefix, spec, mirrored);
        if (spec.id == "direction" && kernel_has_direction) continue;
        if (std::holds_alternative<ScaleRef::KernelScale>(spec.scale.kind)) {
            if (!binding) {
                return std::unexpected(ComputeError::invalid_parameter(
                    spec.id, "modifier " + quoted(modifier_id) +
                                 " contributes a parameter on the method's own scale but method " +
                                 quoted(kernel.id()) +
                                 " declares no outcome-scale parameterisation group to bind it "
                                 "to"));
            }
            spec.scale = ScaleRef::group(binding->group, binding->dimension);
        }
        spec.source = ParamSource::modifier(modifier_id);
        params.push_back(std::move(spec));
    }
    return {};
}

// Shared parameters that a switched-on modifier replaces leave the schema;
// parameters of other sources never do.
void remove_superseded(std::vector<ParamSpec>& params, std::span<const Modifier* const> active) {
    std::erase_if(params, [active](const ParamSpec& spec) {
        return spec.source.is_core() &&
               std::ranges::any_of(active, [&spec](const Modifier* m) {
                   const auto superseded = m->supersedes();
                   return std::ranges::find(superseded, spec.id) != superseded.end();
               });
    });
}

// The first modifier that relabels a shared parameter gives its texts.
void relabel_shared(std::vector<ParamSpec>& params, std::span<const Modifier* const> active) {
    for (ParamSpec& spec : params) {
        if (!spec.source.is_core()) continue;
        for (const Modifier* modifier : active) {
            const std::optional<Relabel> relabel = modifier->relabels(spec.id);
            if (!relabel) continue;
            const std::string key =
                "modifier." + std::string(modifier->id()) + ".relabel." + spec.id;
            spec.label = i18n::localize(key + ".label", relabel->label);
            spec.help = i18n::localize(key + ".help", relabel->help);
            break;
        }
    }
}

// Every margin frame is tested one-sided whatever the kernel's sidedness says
// (Analysis::sidedness), so with the frame modifier on, the kernel's "tails"
// is read only under plain equality.
void read_tails_under_equality(std::vector<ParamSpec>& params,
                               std::span<const Modifier* const> active) {
    if (std::ranges::none_of(active, [](const Modifier* m) { return m->id() == "frame"; }))
        return;
    for (ParamSpec& spec : params) {
        if (spec.id == "tails" && spec.source.is_kernel())
            spec = std::move(spec).used_only_when("frame", {"equality_two_sided"});
    }
}

// The precision target, in whatever form it is entered, is read only when
// the request solves for the precision: every other target sets it aside
// (unconsumed_goals), so a value entered under one is read by nothing and
// named as such.
void read_precision_goals_under_precision(std::vector<ParamSpec>& params,
                                          const ParameterSchema& schema) {
    const bool offered = std::ranges::any_of(schema.targets, [](const TargetAvailability& t) {
        return t.target == InferenceTarget::precision && t.available;
    });
    if (!offered) return;
    const Goals goals = precision_goals(schema.groups);
    for (ParamSpec& spec : params) {
        if (goals.contains(spec.id))
            spec = std::move(spec).used_only_under({InferenceTarget::precision});
    }
}

// The assurance target is available exactly when the kernel admits the
// assurance modifier and it is switched on; the first assurance entry takes
// the decision, or one is appended.
void decide_assurance_target(std::vector<TargetAvailability>& targets, const Method& kernel,
                             std::span<const Modifier* const> active) {
    const auto admitted_ids = kernel.admitted_modifiers();
    const bool admitted = std::ranges::find(admitted_ids, "assurance") != admitted_ids.end();
    const bool on = std::ranges::any_of(
        active, [](const Modifier* m) { return m->id() == "assurance"; });
    TargetAvailability decided{InferenceTarget::assurance, admitted && on, std::nullopt};
    if (!admitted) {
        decided.reason = i18n::localize(
            "core.target.assurance.reason.not-admitted",
            "No source on disk states a prior on this design's effect, so the assurance modifier "
            "is not admitted here.");
    } else if (!on) {
        decided.reason = i18n::localize(
            "core.target.assurance.reason.switch-on",
            "Switch on the assurance modifier: a prior on the effect turns the power into an "
            "expected power over the prior, and the size can then be solved for a target "
            "assurance (O'Hagan, Stevens & Campbell 2005).");
    }
    const auto entry =
        std::ranges::find(targets, InferenceTarget::assurance, &TargetAvailability::target);
    if (entry == targets.end()) {
        targets.push_back(std::move(decided));
    } else {
        *entry = std::move(decided);
    }
}

// The method's references, then those of each modifier on, each text once:
// a report lists every work its sentence cites.
std::vector<Reference> design_references(const Method& kernel,
                                         std::span<const Modifier* const> active) {
    std::vector<Reference> out = kernel.references();
    for (const Modifier* modifier : active) {
        for (Reference& reference : modifier->references()) {
            if (std::ranges::find(out, reference.citation, &Reference::citation) == out.end())
                out.push_back(std::move(reference));
        }
    }
    return out;
}

}  // namespace

std::expected<EffectiveSchema, ComputeError> assemble(const Method& kernel,
                                                      std::vector<ModifierInfo> admitted,
                                                      std::span<const Modifier* const> active) {
    EffectiveSchema out;
    out.meta = kernel.metadata();
    i18n::localize_meta(out.meta);

    ParameterSchema schema = kernel.schema();
    std::vector<EnglishParam> english;
    english.reserve(schema.params.size());
    for (const ParamSpec& spec : schema.params)
        english.push_back({spec.id, spec.label, spec.help});
    out.method_id = kernel.id();
    i18n::localize_schema("kernel." + out.method_id, schema);

    const std::optional<Binding> binding = outcome_binding(schema);
    auto params = shared_params(kernel, schema, binding);
    if (!params) return std::unexpected(std::move(params.error()));
    out.params = std::move(*params);

    const bool kernel_has_direction = find_param(schema.params, "direction") != nullptr;
    out.params.reserve(out.params.size() + schema.params.size() + schema.size_axes.size());
    for (ParamSpec& spec : schema.params) {
        if (spec.id == "alpha" || spec.id == "power_target") continue;
        spec.source = ParamSource::kernel();
        out.params.push_back(std::move(spec));
    }
    for (ParamSpec& spec : size_axis_params(schema.size_axes))
        out.params.push_back(std::move(spec));

    for (const Modifier* modifier : active) {
        out.active_modifiers.emplace_back(modifier->id());
        if (auto appended = append_modifier_params(*modifier, kernel, english,
                                                   kernel_has_direction, binding, out.params);
            !appended)
            return std::unexpected(std::move(appended.error()));
    }
    if (!active.empty()) remove_superseded(out.params, active);
    relabel_shared(out.params, active);
    read_tails_under_equality(out.params, active);
    read_precision_goals_under_precision(out.params, schema);
    materialise_vector_defaults(out.params);
    decide_assurance_target(schema.targets, kernel, active);
    fill_expert_labels(out.params);

    out.maturity_label = maturity_label(out.meta.maturity);
    out.module_title = module::title(out.meta.module);
    out.groups = std::move(schema.groups);
    out.size_axes = std::move(schema.size_axes);
    out.effect_param = kernel.effect_param();
    out.targets = std::move(schema.targets);
    out.admitted_modifiers = std::move(admitted);
    out.references = design_references(kernel, active);
    // The kernel's words, which its results carry and its curve takes, unless
    // a modifier gives the power a name of its own.
    const bool relabelled = std::ranges::any_of(
        active, [](const Modifier* modifier) { return modifier->relabels("power").has_value(); });
    if (const std::optional<PowerWords> words = kernel.power_words(); words && !relabelled)
        out.power_words = PowerNames{words->label, words->phrase};
    return out;
}

}  // namespace sorvelt::engine
