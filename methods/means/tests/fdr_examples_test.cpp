// The published examples of the false-discovery-rate modifier as the three
// means methods carry them: the four lists in their published order, their
// ids and descriptions as generated, the frames and allocations they apply,
// the counts they derive and their tolerances. Whether each one reproduces is
// the catalogue's validation's concern.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "methods/means/fdr_examples.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/means/tests/example_lookup.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

namespace sorvelt::means {
namespace {

using testing::find;

// Comparing the optional with a ParamValue fails for a missing id as well as for a different
// value, so the tests below need no separate presence check.
std::optional<ParamValue> value(const Fixture& f, std::string_view id) {
    const auto it = f.values.values.find(id);
    if (it == f.values.values.end()) return std::nullopt;
    return it->second;
}

// The full modifier list of an example that applies neither a frame nor an allocation.
const std::vector<std::string> fdr_only = {"fdr"};

TEST(FdrExamples, FourListsInTheirPublishedOrder) {
    const std::vector<Fixture> vare = fdr_sources::vare_2005_z();
    const std::vector<Fixture> pass_615 = fdr_sources::pass_615_pooled();
    const std::vector<Fixture> zov_hwang = fdr_sources::zov_hwang_2007_pooled();
    const std::vector<Fixture> pass_610 = fdr_sources::pass_610_one_sample();
    // 75 + 170 + 6 + 170 = 421.
    EXPECT_EQ(vare.size() + pass_615.size() + zov_hwang.size() + pass_610.size(), 421u);
    // The size checks are ASSERTs because the fixed indices after them would read past a shorter
    // list.
    ASSERT_EQ(vare.size(), 75u);
    EXPECT_EQ(vare[0].id, "pass-615-ex6-vare-2005");
    EXPECT_EQ(vare[1].id, "ruda-2017-example-12.1");
    EXPECT_EQ(vare[2].id, "vare-2005-table-3-a0.5-m40-d0.5-r12-fdr1");
    EXPECT_EQ(vare[3].id, "vare-2005-table-3-a0.5-m40-d0.5-r12-fdr5");
    EXPECT_EQ(vare[73].id, "vare-2005-table-3-a0.7-m200-d1-r180-fdr10");
    EXPECT_EQ(vare[74].id, "vare-2005-example-3");

    ASSERT_EQ(pass_615.size(), 170u);
    EXPECT_EQ(pass_615[0].id, "pass-615-ex1-s0.2-k10-power");
    EXPECT_EQ(pass_615[1].id, "pass-615-ex1-s0.2-k10-alpha");
    EXPECT_EQ(pass_615[2].id, "pass-615-ex1-s0.2-k10-all");
    EXPECT_EQ(pass_615[3].id, "pass-615-ex1-s0.2-k50-power");
    // The indices sample the joins between the example sets. Three records a design (power, alpha,
    // all) for 30 designs fill 0 to 89, single records fill 90 to 119, and two a design (delta,
    // alpha) for 25 designs fill 120 to 169.
    EXPECT_EQ(pass_615[90].id, "pass-615-ex2-s0.2-k10");
    EXPECT_EQ(pass_615[120].id, "pass-615-ex3-s0.2-k10-delta");
    EXPECT_EQ(pass_615[121].id, "pass-615-ex3-s0.2-k10-alpha");
    EXPECT_EQ(pass_615[169].id, "pass-615-ex3-s1.8-k50-alpha");

    ASSERT_EQ(zov_hwang.size(), 6u);
    EXPECT_EQ(zov_hwang[0].id, "zov-hwang-2007-table-3-d2-pi0.5");
    ASSERT_EQ(pass_610.size(), 170u);
    EXPECT_EQ(pass_610[0].id, "pass-610-ex1-s0.2-k10-power");
    EXPECT_EQ(pass_610[169].id, "pass-610-ex3-s1.8-k50-alpha");

    std::set<std::string> ids;
    // Ids must be unique across all four lists, not just within one: find returns the first match,
    // so a repeated id would hide the later record. insert reports false in second for a repeat.
    for (const auto* list : {&vare, &pass_615, &zov_hwang, &pass_610})
        for (const Fixture& f : *list)
            EXPECT_TRUE(ids.insert(f.id).second) << "repeated " << f.id;
}

TEST(FdrExamples, EachMethodCarriesItsListsAfterItsOwn) {
    const auto ids = [](const std::vector<Fixture>& list) {
        std::vector<std::string> out;
        for (const Fixture& f : list)
            out.push_back(f.id);
        return out;
    };
    // Takes the last n ids; n must not exceed the length of the list, or the start iterator would
    // lie before its beginning.
    const auto tail = [&ids](const std::vector<Fixture>& list, std::size_t n) {
        const std::vector<std::string> all = ids(list);
        return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(n), all.end());
    };
    // Comparing just the end lets a method's own examples in front change freely, while the shared
    // list must stay last and in order.
    EXPECT_EQ(tail(TwoSampleMeansKnownVariance().fixtures(), 75),
              ids(fdr_sources::vare_2005_z()));
    std::vector<std::string> pooled = ids(fdr_sources::pass_615_pooled());
    // The pooled method carries two lists, so the expected tail joins them in this order: 170 + 6
    // = 176. The ids are a temporary copy that lives through the loop, so moving out of them
    // leaves the fixtures untouched.
    for (std::string& id : ids(fdr_sources::zov_hwang_2007_pooled()))
        pooled.push_back(std::move(id));
    EXPECT_EQ(tail(TwoSampleMeansPooled().fixtures(), 176), pooled);
    const std::vector<Fixture> one_sample = OneSampleMean().fixtures();
    // 14 examples of the method's own come before the 170 shared ones; adding or removing one of
    // its own means changing this count.
    ASSERT_EQ(one_sample.size(), 14u + 170);
    EXPECT_EQ(tail(one_sample, 170), ids(fdr_sources::pass_610_one_sample()));
}

TEST(FdrExamples, VaresDesignsAreOneSidedAndUnequalArmsAllocated) {
    const std::vector<Fixture> vare = fdr_sources::vare_2005_z();
    // find returns a reference into the list, so the list is kept in a named variable; a reference
    // into a temporary would dangle.
    const Fixture& equal = find(vare, "vare-2005-table-3-a0.5-m40-d1-r24-fdr5");
    EXPECT_EQ(equal.modifiers, (std::vector<std::string>{"frame", "fdr"}));
    // Equal arms carry no ratio at all, not a ratio of 1.
    EXPECT_FALSE(value(equal, "allocation_ratio"));
    EXPECT_EQ(equal.tolerance, 1);
    EXPECT_EQ(equal.expected, 54);
    EXPECT_EQ(equal.expect_key, "participants_total");
    // The power target is the share of true effects to be found: 24 of 40 is 0.6, matching r24 and
    // m40 in the id.
    EXPECT_EQ(value(equal, "power_target"), ParamValue::real(0.6));
    EXPECT_EQ(value(equal, "false_discovery_rate"), ParamValue::real(0.05));
    EXPECT_EQ(value(equal, "features_tested"), ParamValue::integer(4000));
    EXPECT_EQ(value(equal, "features_with_effect"), ParamValue::integer(40));
    EXPECT_EQ(equal.description,
              "One-sided z, a₁ 0.5, δ 1, 24 of 40 prognostic genes among 4,000 at FDR 5 % => n = "
              "54 in all (Vare's arms are fractional; the engine makes each arm whole, at most 1 "
              "more)");

    const Fixture& unequal = find(vare, "vare-2005-table-3-a0.7-m200-d0.5-r180-fdr10");
    EXPECT_EQ(unequal.modifiers, (std::vector<std::string>{"frame", "fdr", "allocation"}));
    // The ratio is one arm's share over the other's, about 2.33 for a0.7. It is written as a
    // quotient because 1 − 0.7 in doubles is not exactly 0.3, so a rounded literal could differ.
    EXPECT_EQ(value(unequal, "allocation_ratio"), ParamValue::real(0.7 / (1 - 0.7)));
    EXPECT_EQ(unequal.tolerance, 4);
    EXPECT_EQ(unequal.expected, 281);
    // 180 of 200 effects, so 0.9.
    EXPECT_EQ(value(unequal, "power_target"), ParamValue::real(180.0 / 200));

    // Writing the bound as i + 1 < size leaves out the last record and avoids the unsigned
    // wrap-around that size − 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < vare.size(); ++i) {
        EXPECT_EQ(value(vare[i], "frame"), ParamValue::choice("superiority_margin")) << vare[i].id;
        // The margin is practically zero beside effects of 0.5 or 1; the frame is there to make
        // the test one-sided, not to shift it.
        EXPECT_EQ(value(vare[i], "margin"), ParamValue::real(1e-9)) << vare[i].id;
    }
    // The last is two-sided: no frame at all.
    EXPECT_EQ(vare.back().modifiers, fdr_only);
    EXPECT_FALSE(value(vare.back(), "frame"));
    EXPECT_EQ(vare.back().tolerance, 1);
}

TEST(FdrExamples, ThePassChaptersAndZovHwangRunUnderTheTwoSidedDefault) {
    for (const std::vector<Fixture>& list :
         {fdr_sources::pass_615_pooled(), fdr_sources::zov_hwang_2007_pooled(),
          fdr_sources::pass_610_one_sample()}) {
        // An empty list would pass this loop unnoticed; the sizes are pinned in the first test.
        for (const Fixture& f : list) {
            EXPECT_EQ(f.modifiers, fdr_only) << f.id;
            EXPECT_FALSE(value(f, "frame")) << f.id;
        }
    }

    const std::vector<Fixture> pass_615 = fdr_sources::pass_615_pooled();
    const Fixture& alpha = find(pass_615, "pass-615-ex1-s0.6-k10-alpha");
    EXPECT_EQ(alpha.description,
              "16 per group, δ 1, σ 0.6, K 10 of 5,000, FDR 0.05 => single-test alpha 0.0000549");
    // The target is power because the size, 16 per group, is entered; the key then picks the
    // per-test level out of the result instead of the power.
    EXPECT_EQ(alpha.target, InferenceTarget::power);
    EXPECT_EQ(alpha.expect_key, "fdr_level_per_test");
    // Half a unit in the seventh decimal, the last place shown in 0.0000549.
    EXPECT_EQ(alpha.tolerance, 0.00000005);
    EXPECT_EQ(value(alpha, "participants_per_arm"), ParamValue::real(16));
    // A printed 0 still makes its example.
    const Fixture& none = find(pass_615, "pass-615-ex1-s2-k100-all");
    EXPECT_EQ(none.expected, 0);
    EXPECT_EQ(none.expect_key, "fdr_probability_all_detected");
    EXPECT_EQ(find(pass_615, "pass-615-ex2-s1-k10").description,
              "δ 1, σ 1, K 10 of 22,452, FDR 0.05, average power 0.8 => 58 per group");
    const Fixture& delta = find(pass_615, "pass-615-ex3-s1.4-k20-delta");
    // The effect is the unknown here, so its variant is named while no value for the difference is
    // entered.
    EXPECT_EQ(delta.target, InferenceTarget::detectable_effect);
    EXPECT_EQ(delta.expected, 4.377);
    // Half a unit in the fourth decimal, although 4.377 shows three: a trailing zero is lost in a
    // numeric literal, so the tolerance cannot be read off the expected value.
    EXPECT_EQ(delta.tolerance, 0.00005);
    EXPECT_EQ(delta.values.variants.at("effect"), "difference");
    EXPECT_FALSE(value(delta, "difference"));

    const std::vector<Fixture> pass_610 = fdr_sources::pass_610_one_sample();
    EXPECT_EQ(find(pass_610, "pass-610-ex1-s0.8-k50-all").description,
              "22 pairs, δ 1, σ 0.8, K 50 of 10,000, FDR 0.05 => probability to detect all K "
              "0.0031");
    EXPECT_EQ(find(pass_610, "pass-610-ex2-s2-k100").description,
              "δ 1, σ 2, K 100 of 12,682, FDR 0.05, average power 0.8 => 85 pairs");
    // A pair counts as one participant in the one-sample design, so the 85 pairs are reported
    // under the plain participants key.
    EXPECT_EQ(find(pass_610, "pass-610-ex2-s2-k100").expect_key, "participants");
    // Within one design the tolerance depends on the quantity: this is half a unit in the fifth
    // decimal for the difference, while the alpha below is given to seven decimals.
    EXPECT_EQ(find(pass_610, "pass-610-ex3-s1-k30-delta").tolerance, 0.000005);
    EXPECT_EQ(find(pass_610, "pass-610-ex3-s1-k30-alpha").expected, 0.0002628);

    const std::vector<Fixture> zov_hwang = fdr_sources::zov_hwang_2007_pooled();
    // (1 − 0.9)·1000 falls just below 100 and (1 − 0.95)·1000 just above 50.
    EXPECT_EQ(value(find(zov_hwang, "zov-hwang-2007-table-3-d2-pi0.9"), "features_with_effect"),
              ParamValue::integer(100));
    EXPECT_EQ(value(find(zov_hwang, "zov-hwang-2007-table-3-d1-pi0.95"), "features_with_effect"),
              ParamValue::integer(50));
    EXPECT_EQ(find(zov_hwang, "zov-hwang-2007-table-3-d1-pi0.95").description,
              "Two-sample t, Δ/σ 1, π₀ 0.95, FDR 5 %, power 80 % => 33 per group");
}

}  // namespace
}  // namespace sorvelt::means
