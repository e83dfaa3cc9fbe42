#pragma once
// One parameter of a schema: identity and texts, value type with its bounds
// or options, scale and units, default, typical range, origin, membership of
// a parameterisation variant, role and flags. Methods, modifiers and the
// engine write their parameters as one builder chain each:
//
//   ParamSpec::real("alpha", "Significance level (alpha)", help, Dimension::probability,
//                   Bounds{0.0, 1.0, true, true})
//       .with_default(ParamValue::real(0.05))
//       .with_typical("0.05 in most trials; 0.01 for confirmatory claims", 0.01, 0.05)
//       .with_expert_label("α (type I error rate)");
//
// Every builder copies the texts it is given; none checks its arguments.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/bounds.hpp"
#include "core/values/dimension.hpp"
#include "core/values/param_role.hpp"
#include "core/values/param_source.hpp"
#include "core/values/param_type.hpp"
#include "core/values/param_value.hpp"
#include "core/values/scale_ref.hpp"
#include "core/values/used_when.hpp"

namespace sorvelt {

// Shown under the field as a typical range from low to high, with the note.
struct TypicalRange {
    double low = 0.0;
    double high = 0.0;
    std::string note;

    bool operator==(const TypicalRange&) const = default;
};

struct ParamSpec {
    // The key of its entries in the request's values.
    std::string id;
    std::string label;
    std::string help;
    ParamType param_type;
    ScaleRef scale;
    // Empty when the value has no unit choice.
    std::vector<Unit> unit_choices;
    std::optional<std::string> default_unit;
    std::optional<ParamValue> default_value;
    std::optional<TypicalRange> typical;
    ParamSource source = ParamSource::kernel();
    // The parameterisation group and variant in which the parameter is entered.
    std::optional<std::string> group;
    std::optional<std::string> variant;
    ParamRole initial_role = ParamRole::entered;
    // A field that is not required is marked optional.
    bool required = true;
    // Shown only in the expert presentation.
    bool advanced = false;
    // The symbolic label of the expert presentation ("σ (standard deviation)").
    std::optional<std::string> expert_label;
    // Empty for a parameter every setting reads; otherwise it is read only
    // while each of these settings holds. Under any other option, variant or
    // target the computation ignores the parameter, so it has no row and is
    // no input to vary.
    std::vector<UsedWhen> used_when;

    // A required real entered by the user, declared by the method, on the
    // dimension's fixed scale with its units, the canonical one preselected.
    static ParamSpec real(std::string_view id, std::string_view label, std::string_view help,
                          Dimension dimension, Bounds bounds);
    // As real, typed as a whole number within the bounds.
    static ParamSpec integer(std::string_view id, std::string_view label, std::string_view help,
                             Dimension dimension, Bounds bounds);
    // As real, typed as a vector of bounded elements; filled with the constant
    // when one is given, without fill otherwise.
    static ParamSpec vector(std::string_view id, std::string_view label, std::string_view help,
                            Dimension dimension, Bounds element_bounds,
                            std::string_view length_param, std::string_view element_label,
                            std::optional<double> constant_fill);
    // A real measured on the method's own effect scale: no units.
    static ParamSpec on_kernel_scale(std::string_view id, std::string_view label,
                                     std::string_view help, Bounds bounds);

    // Each returns the parameter with one field replaced; they chain in any order.
    ParamSpec with_default(ParamValue value) &&;
    ParamSpec with_default(ParamValue value) const& {
        return ParamSpec(*this).with_default(std::move(value));
    }
    ParamSpec with_typical(std::string_view note, double low, double high) &&;
    ParamSpec with_typical(std::string_view note, double low, double high) const& {
        return ParamSpec(*this).with_typical(note, low, high);
    }
    ParamSpec in_variant(std::string_view group_id, std::string_view variant_id) &&;
    ParamSpec in_variant(std::string_view group_id, std::string_view variant_id) const& {
        return ParamSpec(*this).in_variant(group_id, variant_id);
    }
    ParamSpec with_expert_label(std::string_view label) &&;
    ParamSpec with_expert_label(std::string_view label) const& {
        return ParamSpec(*this).with_expert_label(label);
    }
    // A duration in the method's own time unit, the one its rates and
    // hazards are per: on the time dimension, offering no unit, never
    // converted.
    ParamSpec in_own_time_unit() &&;
    ParamSpec in_own_time_unit() const& { return ParamSpec(*this).in_own_time_unit(); }
    // Adds a setting under which alone the parameter is read.
    ParamSpec used_only_when(std::string_view choice,
                             std::initializer_list<std::string_view> options) &&;
    ParamSpec used_only_when(std::string_view choice,
                             std::initializer_list<std::string_view> options) const& {
        return ParamSpec(*this).used_only_when(choice, options);
    }
    // Adds the group's variants under which alone the parameter is read: an
    // input that some spellings of another quantity need beside their own
    // fields (an SD beside a difference of means).
    ParamSpec used_only_in_variants(std::string_view group,
                                    std::initializer_list<std::string_view> variants) &&;
    ParamSpec used_only_in_variants(std::string_view group,
                                    std::initializer_list<std::string_view> variants) const& {
        return ParamSpec(*this).used_only_in_variants(group, variants);
    }
    // Adds the targets under which alone the parameter is read (a design
    // search's criterion, which the power of a design entered does not read).
    ParamSpec used_only_under(std::initializer_list<InferenceTarget> targets) &&;
    ParamSpec used_only_under(std::initializer_list<InferenceTarget> targets) const& {
        return ParamSpec(*this).used_only_under(targets);
    }
    // Adds another parameter that must have a value for this one to be read
    // (the precision asked of a quantity that is sized only when its
    // optional threshold is given).
    ParamSpec used_only_with(std::string_view id) &&;
    ParamSpec used_only_with(std::string_view id) const& {
        return ParamSpec(*this).used_only_with(id);
    }

    bool operator==(const ParamSpec&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"low","high","note"}; written only.
template <>
struct Codec<TypicalRange> {
    static Value write(const TypicalRange& range);
};

// One flat object: "id", "label", "help", the type's members, the scale's
// members, "unit_choices", "default_unit", "default", "typical", "source"
// (nested, with its own tag), "group", "variant", "initial_role", "required",
// "advanced", "expert_label" only when there is one, and "used_when" (a list
// of {"choice","options"}) only when it is not empty; the other absent
// members are written as null. Written only.
template <>
struct Codec<ParamSpec> {
    static Value write(const ParamSpec& spec);
};

}  // namespace sorvelt::json
