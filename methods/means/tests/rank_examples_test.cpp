// The published worked examples of the three rank-test methods: every one is
// reproduced at its tolerance (those applying the allocation modifier through
// the stand-in), and the lists hold their sources' records in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/tests/example_runner.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"

namespace sorvelt::means {
namespace {

// Keeps the list's order, so one comparison catches a missing, added, renamed or moved example.
std::vector<std::string> ids_of(const std::vector<Fixture>& list) {
    std::vector<std::string> ids;
    for (const Fixture& f : list)
        ids.push_back(f.id);
    return ids;
}

// The method is held by reference and must outlive the loop that uses it, which is why the three
// methods are named locals declared first; the example list is owned by value.
struct Listed {
    const Method& method;
    std::vector<Fixture> own;
};

TEST(RankExamples, EveryExampleReproducesAtItsTolerance) {
    const MannWhitney mann_whitney;
    const WilcoxonSignedRank signed_rank;
    const VanElteren van_elteren;
    for (const Listed& listed : {Listed{mann_whitney, mann_whitney_examples()},
                                 Listed{signed_rank, wilcoxon_signed_rank_examples()},
                                 Listed{van_elteren, van_elteren_examples()}}) {
        for (const Fixture& example : listed.own) {
            // An example that cannot be run here fails the test instead of being skipped, so the
            // loop cannot pass by leaving examples out.
            ASSERT_TRUE(testing::reproducible_here(example)) << example.id;
            const auto actual = testing::reproduce(listed.method, example);
            ASSERT_TRUE(actual.has_value()) << example.id << ": " << actual.error().text();
            // The tolerance is inclusive: an expected 50.5 with tolerance 0.5 accepts both 50 and
            // 51.
            EXPECT_LE(std::fabs(*actual - example.expected), example.tolerance)
                << listed.method.id() << " " << example.id << " gave " << *actual;
        }
    }
}

TEST(RankExamples, TheListsInTheirPublishedOrder) {
    const std::vector<Fixture> mw = mann_whitney_examples();
    // The ids are compared before anything is read by position. The checks on mw[2] and mw[5]
    // below depend on this order, so a new example in the middle means moving those indices too.
    EXPECT_EQ(
        ids_of(mw),
        (std::vector<std::string>{
            "pass-257-example-1-p058", "pass-257-example-1-p064", "pass-257-example-2-machin-2018",
            "pass-503-example-1-logistic-sd1-alpha05", "pass-503-example-1-logistic-sd2-alpha01",
            "pass-503-example-1-logistic-sd4-alpha01", "pass-503-example-3-ruda-normal",
            "machin-2018-example-5-6"}));
    const Fixture& machin = mw[2];
    EXPECT_EQ(machin.modifiers, std::vector<std::string>{"allocation"});
    // Two thirds written out as the nearest double, since the stored value is compared exactly.
    // Rounding it to 0.667 in the example list would fail here.
    EXPECT_EQ(machin.values.values.at("allocation_ratio"), ParamValue::real(0.6666666666666666));
    EXPECT_EQ(machin.values.variants.at("effect"), "exceedance");
    EXPECT_EQ(machin.values.values.at("method"), ParamValue::choice("noether"));
    EXPECT_EQ(machin.expect_key, "participants_per_arm");
    // A centre of 50.5 with half a unit either side lets the whole sizes 50 and 51 pass and no
    // other.
    EXPECT_EQ(mw[5].tolerance, 0.5);
    EXPECT_EQ(mw[5].expected, 50.5);
    for (const Fixture& f : mw)
        EXPECT_EQ(f.target, InferenceTarget::sample_size) << f.id;

    const std::vector<Fixture> wsr = wilcoxon_signed_rank_examples();
    // Fatal on a wrong count, because front(), back() and wsr[3] below would be undefined on a
    // list that is too short.
    ASSERT_EQ(wsr.size(), 8u);
    EXPECT_EQ(wsr.front().id, "pass-411-example-4a-ruda-uniform");
    EXPECT_EQ(wsr.back().id, "zar-1984-example-7.9");
    EXPECT_EQ(wsr.back().values.values.at("sd"), ParamValue::real(1.252277924424127));
    EXPECT_EQ(wsr.back().expect_key, "power");
    EXPECT_EQ(wsr[3].values.values.at("family"), ParamValue::choice("double_exponential"));
    // The signed-rank examples all take the efficiency route and select no variant, so their
    // effect is in the group's canonical form, the difference.
    for (const Fixture& f : wsr) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.values.at("method"), ParamValue::choice("efficiency")) << f.id;
        EXPECT_TRUE(f.values.variants.empty()) << f.id;
    }

    const std::vector<Fixture> ve = van_elteren_examples();
    EXPECT_EQ(ids_of(ve), (std::vector<std::string>{
                              "zhao-2006-table-iii-method-b", "pass-257-example-1-p058-one-stratum",
                              "pass-254-example-1-p0.60-power", "pass-254-example-2-zhao-2006-size",
                              "pass-254-example-2-zhao-2006-power"}));
    // Compared as an integer value, the type the strata parameter has in the schema.
    EXPECT_EQ(ve[2].values.values.at("strata"), ParamValue::integer(3));
    // Half a unit in the fourth decimal, the rounding of a power given to four places.
    EXPECT_EQ(ve[4].tolerance, 0.00005);
}

TEST(RankExamples, TheCatalogueRunsEveryOne) {
    // The allocation modifier, the only one they apply, is built.
    EXPECT_EQ(MannWhitney().fixtures(), mann_whitney_examples());
    // Whole lists are compared, so an example dropped or altered between its list and fixtures()
    // shows up here.
    EXPECT_EQ(WilcoxonSignedRank().fixtures(), wilcoxon_signed_rank_examples());
    EXPECT_EQ(VanElteren().fixtures(), van_elteren_examples());
}

}  // namespace
}  // namespace sorvelt::means
