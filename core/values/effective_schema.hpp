#pragma once
// The schema of one method with its switched-on modifiers for one request, as
// the engine assembles it: what the form shows, what a request is checked
// against and what a computation reads.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/method_meta.hpp"
#include "core/values/modifier_info.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/reference.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt {

// The words by which a method names the probability it reports in place of
// power: the label ("Probability of correct selection") that its results
// carry as their power label, and the same quantity inside a sentence ("the
// probability of correct selection").
struct PowerNames {
    std::string label;
    std::string phrase;

    bool operator==(const PowerNames&) const = default;
};

struct EffectiveSchema {
    std::string method_id;
    // Localised title, summary and synonyms.
    MethodMeta meta;
    std::string maturity_label;
    std::string module_title;
    // Every parameter of the request: shared, method, size-axis and modifier
    // parameters, in form order.
    std::vector<ParamSpec> params;
    std::vector<ParameterisationGroup> groups;
    std::vector<SizeAxis> size_axes;
    std::string effect_param;
    std::vector<TargetAvailability> targets;
    std::vector<ModifierInfo> admitted_modifiers;
    // The ids of the switched-on modifiers, in the order given.
    std::vector<std::string> active_modifiers;
    std::vector<Reference> references;
    // The method's own name for its power, absent for a plain power: what a
    // form can call the quantity before a result names it.
    std::optional<PowerNames> power_words;

    // Writes the schema's defaults wherever the raw values hold nothing yet:
    // the default value of each parameter that reads accepts, beside its
    // default unit (in place of a unit given without a value), the default
    // unit of each other value held, then each group's default variant.
    // Entered values and their units, and entries the schema does not
    // mention, stay as they are; nothing is removed, so a second call
    // changes nothing.
    void seed_defaults(RawValues& values,
                       const std::function<bool(const ParamSpec&)>& reads) const;

    // The parameter with this id; null when the schema has none.
    const ParamSpec* param(std::string_view id) const;

    bool operator==(const EffectiveSchema&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// The answer of the effective_schema command: one object with the fields'
// names as keys, in the fields' order, "power_words" ({"label", "phrase"})
// only when the method has them; written only.
template <>
struct Codec<EffectiveSchema> {
    static Value write(const EffectiveSchema& schema);
};

}  // namespace sorvelt::json
