#pragma once
// The registered catalogue without modifiers, the requests the cluster
// designs' catalogue tests send it, and the check of a method's texts in
// French.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "methods/registration.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::cluster::testing {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

inline ComputeRequest request(std::string_view method, InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    return r;
}

inline RawValues& choose(RawValues& values, const std::string& id, std::string option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::move(option)));
    return values;
}

// Every text of the method's description and schema has a French message
// under the keys derived from its id (the caller sets the language).
inline void expect_schema_in_french(const Method& method) {
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace sorvelt::cluster::testing
