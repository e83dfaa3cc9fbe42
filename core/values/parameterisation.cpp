/*
 * Builds the variants of a parameterisation group, finds one by its id, and writes groups with
 * their variants nested inside as JSON.
 */
#include "core/values/parameterisation.hpp"

#include "core/json/read.hpp"

namespace sorvelt {

// The initialisers follow the order in which the struct declares its fields; the last one leaves
// the margin label absent until with_margin sets it.
ParameterisationVariant ParameterisationVariant::make(std::string_view id, std::string_view label,
                                                      std::string_view help,
                                                      std::vector<std::string> params) {
    return ParameterisationVariant{std::string(id), std::string(label), std::string(help),
                                   std::move(params), std::nullopt};
}

// Changes the temporary in place and moves it out; the const& overload copies first and then comes
// here.
ParameterisationVariant ParameterisationVariant::with_margin(std::string_view label) && {
    margin_label = std::string(label);
    return std::move(*this);
}

// The pointer leads into `variants` and is invalid once that vector reallocates or the group is
// destroyed.
const ParameterisationVariant* ParameterisationGroup::variant(std::string_view variant_id) const {
    for (const ParameterisationVariant& v : variants) {
        if (v.id == variant_id) return &v;
    }
    return nullptr;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<ParameterisationVariant>::write(const ParameterisationVariant& variant) {
    Object o;
    put(o, "id", Value(variant.id));
    put(o, "label", Value(variant.label));
    put(o, "help", Value(variant.help));
    put(o, "params", strings_value(variant.params));
    put(o, "margin_label", nullable(variant.margin_label));
    return Value(std::move(o));
}

// The default and canonical variants are written as plain ids, without a check that `variants`
// contains them.
Value Codec<ParameterisationGroup>::write(const ParameterisationGroup& group) {
    Object o;
    put(o, "id", Value(group.id));
    put(o, "label", Value(group.label));
    put(o, "help", Value(group.help));
    put(o, "default_variant", Value(group.default_variant));
    put(o, "canonical_variant", Value(group.canonical_variant));
    put(o, "variants", records_value(group.variants));
    put(o, "is_outcome_scale", Value(group.is_outcome_scale));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
