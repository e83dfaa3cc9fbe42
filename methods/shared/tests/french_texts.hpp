#pragma once
// For the tests that check every text of a method has a French form: the
// method's metadata and schema localized in the thread's language, as the
// catalogue localizes them (the method's texts under "kernel.<method id>"),
// and the check that fails for each key the French catalogue was found to
// lack under a prefix. Missing keys are recorded as texts are looked up, so a
// test that renders sentences after localizing checks after rendering them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/i18n/render.hpp"
#include "core/values/localize_schema.hpp"

namespace sorvelt::french_texts {

struct Localized {
    MethodMeta meta;
    ParameterSchema schema;
};

// The prefix of the method's own keys.
inline std::string own_prefix(const Method& method) {
    return "kernel." + std::string(method.id());
}

inline Localized localized(const Method& method) {
    Localized texts{method.metadata(), method.schema()};
    i18n::localize_meta(texts.meta);
    i18n::localize_schema(own_prefix(method), texts.schema);
    return texts;
}

// A failure for each key recorded as missing so far that starts with `prefix`.
inline void expect_no_missing_keys(std::string_view prefix) {
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with(prefix)) << key;
}

// The same under the method's own prefix.
inline void expect_no_missing_keys(const Method& method) {
    expect_no_missing_keys(own_prefix(method));
}

// The method's texts localized, then checked under `prefix` (the method's own
// when empty).
inline Localized localized_and_checked(const Method& method, std::string_view prefix = {}) {
    Localized texts = localized(method);
    if (prefix.empty())
        expect_no_missing_keys(method);
    else
        expect_no_missing_keys(prefix);
    return texts;
}

}  // namespace sorvelt::french_texts
