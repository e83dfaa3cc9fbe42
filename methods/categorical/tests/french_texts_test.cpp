// Every text of the categorical methods' descriptions and schemas has its
// French, and the French lists of synonyms are as long as the English ones.

#include <gtest/gtest.h>

#include <string>

#include "core/i18n/lang.hpp"
#include "methods/categorical/tests/catalogue.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::categorical {
namespace {

TEST(CategoricalFrench, EveryTextOfDescriptionAndSchemaIsInFrench) {
    int checked = 0;
    for (const auto& method : testing::facade().methods()) {
        const std::string id(method->id());
        if (!id.starts_with("categorical-") && !id.starts_with("ordinal-")) continue;
        ++checked;
        const auto french = i18n::scope(i18n::Lang::Fr);
        const MethodMeta meta =
            french_texts::localized_and_checked(*method, "kernel." + id + ".").meta;
        EXPECT_EQ(meta.synonyms.size(), method->metadata().synonyms.size()) << id;
        EXPECT_NE(meta.title, method->metadata().title) << id;
    }
    EXPECT_GE(checked, 4);
}

}  // namespace
}  // namespace sorvelt::categorical
