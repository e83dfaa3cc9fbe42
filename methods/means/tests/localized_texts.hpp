#pragma once
// A means method's description and schema as a user reads them in the
// thread's language, for the tests that check every one of its texts has a
// French form: the texts are looked up under "kernel.<method id>", as the
// catalogue looks them up, and every key the French catalogue was found to
// lack under the prefix the test names fails it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/i18n/render.hpp"
#include "core/values/localize_schema.hpp"

namespace sorvelt::means::testing {

struct LocalizedTexts {
    MethodMeta meta;
    ParameterSchema schema;
};

// The method's metadata and schema localized; a failure for each key
// recorded as missing so far that starts with `checked` ("kernel.<method id>"
// when empty).
inline LocalizedTexts localized_texts(const Method& method, std::string_view checked = {}) {
    LocalizedTexts out{method.metadata(), method.schema()};
    i18n::localize_meta(out.meta);
    const std::string prefix = "kernel." + std::string(method.id());
    i18n::localize_schema(prefix, out.schema);
    const std::string under = checked.empty() ? prefix : std::string(checked);
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with(under)) << key;
    return out;
}

}  // namespace sorvelt::means::testing
