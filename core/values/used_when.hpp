#pragma once
// A setting of a request under which something of the schema holds (a
// parameter is read, a target is offered): a choice parameter set to one of
// some options, a parameterisation group read in one of some variants, one
// of some targets solved for, or another parameter given a value.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt {

struct UsedWhen {
    enum class On : std::uint8_t { choice, variant, target, value };

    On on = On::choice;
    // The choice parameter's id, the group's or the parameter's that must
    // have a value; empty for a target.
    std::string choice;
    // The option ids, the variant ids, or the targets' names; empty for a
    // value.
    std::vector<std::string> options;

    // The setting of this choice to one of these options; copies the texts.
    static UsedWhen of(std::string_view choice, std::initializer_list<std::string_view> options);
    // The group read in one of these variants.
    static UsedWhen in_variants(std::string_view group,
                                std::initializer_list<std::string_view> variants);
    // One of these targets solved for.
    static UsedWhen under(std::initializer_list<InferenceTarget> targets);
    // This parameter given a value, entered or by default (an optional
    // quantity whose presence asks for more).
    static UsedWhen with_value(std::string_view id);

    bool operator==(const UsedWhen&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// A list of {"choice","options"}, {"group","variants"}, {"targets"} or {"value"}.
Value used_when_value(const std::vector<UsedWhen>& settings);

}  // namespace sorvelt::json
