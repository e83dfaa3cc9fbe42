#include <gtest/gtest.h>

#include <limits>

#include "project/migrate.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

using testing::project_of_scenarios;

// A scenario of method with the given values, variants and modifiers, with a result.
Scenario stored(std::string method, std::vector<std::pair<std::string, ParamValue>> values,
                std::vector<std::pair<std::string, std::string>> variants = {},
                std::vector<std::string> modifiers = {}) {
    Scenario s;
    s.id = "s";
    s.name = "S";
    s.is_primary = true;
    s.request.method_id = std::move(method);
    for (auto& [id, v] : values) s.request.values.values.insert_or_assign(id, v);
    for (auto& [group, variant] : variants) s.request.values.variants.insert_or_assign(group, variant);
    for (auto& id : modifiers) s.request.modifiers.push_back(ModifierSpec::make(id));
    s.result = testing::sized_result(20);
    return s;
}

Scenario without_result(Scenario s) {
    s.result.reset();
    return s;
}

const ParamValue real(double v) { return ParamValue::real(v); }
const ParamValue integer(std::int64_t v) { return ParamValue::integer(v); }
const ParamValue choice(std::string v) { return ParamValue::choice(std::move(v)); }

TEST(Migrate, RewritesTheRequestsEachOlderVersionCallsFor) {
    const std::string lognormal = "means-ratio-lognormal";
    const std::string williams = "means-crossover-williams";
    const std::string surveillance = "proportions-post-marketing-surveillance";
    const Scenario margin = stored(lognormal, {{"margin", real(0.8)}, {"cv", real(0.3)}});
    const Scenario margin_gone = without_result(stored(lognormal, {{"cv", real(0.3)}}));
    const auto bonferroni = [&](std::string method, std::int64_t tests, std::vector<std::pair<std::string, ParamValue>> rest = {}) {
        rest.push_back({"procedure", choice("bonferroni")});
        rest.push_back({"tests", integer(tests)});
        return stored(std::move(method), std::move(rest), {}, {"multiplicity"});
    };
    const struct {
        const char* what;
        std::uint32_t version;
        Scenario before;
        Scenario after;
    } cases[] = {
        {"v1: a margin with no effect variant goes, and the result with it", 1, margin, margin_gone},
        {"v1: a margin on the percent scale goes", 1,
         stored(lognormal, {{"margin", integer(1)}}, {{"effect", "percent"}}),
         without_result(stored(lognormal, {}, {{"effect", "percent"}}))},
        {"v1: a margin on the ratio scale goes", 1, stored(lognormal, {{"margin", choice("x")}}, {{"effect", "ratio"}}),
         without_result(stored(lognormal, {}, {{"effect", "ratio"}}))},
        {"v1: another scale keeps its margin", 1, stored(lognormal, {{"margin", real(0.8)}}, {{"effect", "log"}}),
         stored(lognormal, {{"margin", real(0.8)}}, {{"effect", "log"}})},
        {"v1: no margin, nothing changes", 1, stored(lognormal, {{"cv", real(0.3)}}),
         stored(lognormal, {{"cv", real(0.3)}})},
        {"v1: another method keeps its margin", 1, stored("means-one-sample", {{"margin", real(0.8)}}),
         stored("means-one-sample", {{"margin", real(0.8)}})},
        {"v2: the margin rewrite is version 1's alone", 2, margin, margin},
        {"v3: likewise", 3, margin, margin},
        {"v2: an integer divisor of 3 becomes three Bonferroni tests", 2,
         stored(williams, {{"comparisons", integer(3)}}), bonferroni(williams, 3)},
        {"v3: a real divisor of 2.5 rounds half away from zero", 3, stored(williams, {{"comparisons", real(2.5)}}),
         bonferroni(williams, 3)},
        {"v2: a divisor of 1 goes and adds nothing", 2, stored(williams, {{"comparisons", integer(1)}}),
         stored(williams, {})},
        {"v2: a divisor of another kind counts as 1", 2, stored(williams, {{"comparisons", choice("three")}}),
         stored(williams, {})},
        {"v2: a huge divisor stops at the largest integer", 2, stored(williams, {{"comparisons", real(1e30)}}),
         bonferroni(williams, std::numeric_limits<std::int64_t>::max())},
        {"v3: the surveillance divisor replaces an earlier procedure", 3,
         stored(surveillance, {{"reactions_monitored", integer(4)}, {"procedure", choice("holm")}}),
         bonferroni(surveillance, 4)},
        {"v2: a multiplicity modifier already present keeps its own values", 2,
         stored(surveillance, {{"reactions_monitored", integer(4)}, {"procedure", choice("holm")}, {"tests", integer(2)}},
                {}, {"multiplicity"}),
         stored(surveillance, {{"procedure", choice("holm")}, {"tests", integer(2)}}, {}, {"multiplicity"})},
        {"v2: no divisor stored, nothing changes", 2, stored(williams, {{"periods", integer(3)}}),
         stored(williams, {{"periods", integer(3)}})},
        {"v1: the divisor rewrite follows the margin rewrite", 1, stored(williams, {{"comparisons", integer(2)}}),
         bonferroni(williams, 2)},
        {"v4: only the version changes", 4, stored(williams, {{"comparisons", integer(3)}}),
         stored(williams, {{"comparisons", integer(3)}})},
        {"v8: likewise", 8, margin, margin},
        {"v9: unchanged", 9, margin, margin},
    };
    for (const auto& c : cases) {
        Project before = project_of_scenarios({c.before});
        before.manifest.schema_version = c.version;
        auto after = migrate(before, c.version);
        ASSERT_TRUE(after.has_value()) << c.what;
        EXPECT_EQ(after->manifest.schema_version, 9u) << c.what;
        ASSERT_EQ(after->scenarios.size(), 1u);
        EXPECT_EQ(after->scenarios[0], c.after) << c.what;
    }
}

TEST(Migrate, RefusesVersionZeroAsMalformedAndLaterVersionsAsNewer) {
    const Project p = project_of_scenarios({});
    EXPECT_EQ(migrate(p, 0).error(),
              ProjectError::malformed("manifest declares format version 0; the first released version is 1"));
    EXPECT_EQ(migrate(p, 10).error(), ProjectError::newer_format(10, 9));
    EXPECT_EQ(migrate(p, 4294967295u).error(), ProjectError::newer_format(4294967295u, 9));
}

}  // namespace
}  // namespace sorvelt::project
