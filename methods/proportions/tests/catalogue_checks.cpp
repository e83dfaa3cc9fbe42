#include "methods/proportions/tests/catalogue_checks.hpp"

#include <gtest/gtest.h>

#include "core/i18n/render.hpp"
#include "core/values/localize_schema.hpp"
#include "methods/registration.hpp"

namespace sorvelt::proportions::catalogue_checks {

const Ulvarn& facade() {
    static const Ulvarn registered = methods::ulvarn({});
    return registered;
}

std::vector<std::string> expect_passed(const std::vector<FixtureReport>& reports, Examples which) {
    std::vector<std::string> checked;
    for (const FixtureReport& r : reports) {
        if (which == Examples::unmodified && !r.modifiers.empty()) continue;
        checked.push_back(r.fixture_id);
        EXPECT_TRUE(r.passed) << r.fixture_id << ": "
                              << r.error.value_or(std::to_string(*r.actual));
    }
    return checked;
}

Localized localized(const Method& method) {
    Localized texts{method.metadata(), method.schema()};
    i18n::localize_meta(texts.meta);
    i18n::localize_schema("kernel." + std::string(method.id()), texts.schema);
    return texts;
}

void expect_no_missing_keys(const Method& method) {
    const std::string prefix = "kernel." + std::string(method.id());
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with(prefix)) << key;
}

}  // namespace sorvelt::proportions::catalogue_checks
