#pragma once
// Alternative ways of entering one quantity (an effect as a difference or as
// a ratio): a parameterisation group and its variants, of which the user
// picks one. The engine converts values entered in any variant to the
// group's canonical one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

struct ParameterisationVariant {
    // Stored in the request's variants under the group's id.
    std::string id;
    std::string label;
    std::string help;
    // The ids of the parameters entered in this variant.
    std::vector<std::string> params;
    // The label that parameters on the group's scale take while this variant
    // is chosen.
    std::optional<std::string> margin_label;

    static ParameterisationVariant make(std::string_view id, std::string_view label,
                                        std::string_view help, std::vector<std::string> params);
    ParameterisationVariant with_margin(std::string_view label) &&;
    ParameterisationVariant with_margin(std::string_view label) const& {
        return ParameterisationVariant(*this).with_margin(label);
    }

    bool operator==(const ParameterisationVariant&) const = default;
};

struct ParameterisationGroup {
    // The key in the request's variants.
    std::string id;
    std::string label;
    std::string help;
    // Chosen when the user has chosen none.
    std::string default_variant;
    // The variant in whose parameters the method reads the quantity.
    std::string canonical_variant;
    // In display order.
    std::vector<ParameterisationVariant> variants;
    // The chosen variant sets the scale of the parameters on this group's scale.
    bool is_outcome_scale = false;

    // The first variant whose id equals variant_id byte for byte, or nullptr.
    const ParameterisationVariant* variant(std::string_view variant_id) const;

    bool operator==(const ParameterisationGroup&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","label","help","params","margin_label"} (null when absent); written only.
template <>
struct Codec<ParameterisationVariant> {
    static Value write(const ParameterisationVariant& variant);
};

// {"id","label","help","default_variant","canonical_variant","variants",
// "is_outcome_scale"}; written only.
template <>
struct Codec<ParameterisationGroup> {
    static Value write(const ParameterisationGroup& group);
};

}  // namespace sorvelt::json
