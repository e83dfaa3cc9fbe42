// The published worked examples of the pooled-variance t test and the
// known-variance z test: every one the frame and allocation modifiers allow
// is reproduced at its tolerance (sizes exactly), and the two lists hold the
// records of their sources in their published order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "methods/means/tests/example_lookup.hpp"
#include "methods/means/tests/example_runner.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

namespace sorvelt::means {
namespace {

using testing::find;

// Gives nullopt both when the id is absent and when its entry is not a real number, so an empty
// result means "no real value" and not necessarily "no entry". The pointer from if_real is tested
// before it is read.
std::optional<double> number(const Fixture& f, std::string_view id) {
    const auto it = f.values.values.find(id);
    if (it == f.values.values.end() || it->second.if_real() == nullptr) return std::nullopt;
    return *it->second.if_real();
}

// Pairs a method with its own records, so that a record is never run against the other test. The
// method is held by reference and must outlive the pair; the records are held by value.
struct Listed {
    const Method& method;
    std::vector<Fixture> own;
};

TEST(TwoSampleExamples, EveryExampleWithinReachReproducesAtItsTolerance) {
    const TwoSampleMeansPooled pooled;
    const TwoSampleMeansKnownVariance known;
    int reproduced = 0;
    for (const Listed& listed : {Listed{pooled, two_sample_pooled_examples()},
                                 Listed{known, two_sample_known_variance_examples()}}) {
        for (const Fixture& example : listed.own) {
            // Skipped records do not count as reproduced, which is why the total is checked after
            // the loop.
            if (!testing::reproducible_here(example)) continue;
            const auto actual = testing::reproduce(listed.method, example);
            // Fatal because the next check reads the value; the message carries the record's id
            // and the error text.
            ASSERT_TRUE(actual.has_value()) << example.id << ": " << actual.error().text();
            // The bound is inclusive, so a tolerance of 0 demands the exact number, and a NaN
            // fails because its comparison is false.
            EXPECT_LE(std::fabs(*actual - example.expected), example.tolerance)
                << listed.method.id() << " " << example.id << " gave " << *actual;
            ++reproduced;
        }
    }
    // So that no filter skips what it should run: the pooled list less its
    // four assurance records, and the six fixed-design and interval records
    // of the known-variance list.
    EXPECT_EQ(reproduced, 191 + 6);
}

TEST(TwoSampleExamples, ThePooledListInItsPublishedOrder) {
    const std::vector<Fixture> own = two_sample_pooled_examples();
    // Fatal, because the fixed indices below, up to 132, would read past the end of a shorter
    // list.
    ASSERT_EQ(own.size(), 195u);
    EXPECT_EQ(own.front().id, "ruda-table-3.2-equality");
    // Twelve records come first, then a table of 120 from index 12, a table of 60 from index 132,
    // and three last ones: 12 + 120 + 60 + 3 = 195.
    const Fixture& first_generated = own[12];
    EXPECT_EQ(first_generated.id, "vezazez-2004-table-ix-d0.05-r1");
    EXPECT_EQ(first_generated.target, InferenceTarget::precision);
    EXPECT_TRUE(first_generated.modifiers.empty());
    EXPECT_EQ(first_generated.expected, 3075);
    // Four places after the first d0.05 record, so the records for one d stand together before the
    // next d begins.
    EXPECT_EQ(own[16].id, "vezazez-2004-table-ix-d0.1-r1");
    EXPECT_EQ(own[132].id, "machin-2018-table-9.5b-l0.05-conf90");
    EXPECT_EQ(own.back().id, "pass-471-ex3-zar");

    const Fixture& r2 = find(own, "vezazez-2004-table-ix-d0.5-r2");
    EXPECT_EQ(r2.modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(number(r2, "allocation_ratio"), 2.0);
    // The expected size counts the control arm; the treatment arm has 48. The half-width is then
    // 1.994 × √(1.5 / 24) = 0.499, within 0.5, while 23 would give 0.510.
    EXPECT_EQ(r2.expected, 24);
    EXPECT_EQ(r2.description,
              "two-sided 95% interval for a difference in means, half-width 0.5 SDs, allocation "
              "2:1 => 24 in the control arm");
    for (const Fixture& f : own) {
        // Equal allocation is expressed by leaving out both the modifier and the ratio, not by a
        // ratio of 1; records with other ratios are passed over here.
        if (!f.id.starts_with("vezazez-2004-table-ix-") || !f.id.ends_with("-r1")) continue;
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_FALSE(number(f, "allocation_ratio")) << f.id;
    }

    const Fixture& widest = find(own, "machin-2018-table-9.5b-l2-conf95");
    // The id and the description give the total width, 2, while the input is half of it. At 9 per
    // group the half-width is 2.120 × √(2 / 9) = 0.9993, just within 1.
    EXPECT_EQ(number(widest, "half_width_target"), 1.0);
    EXPECT_EQ(widest.expected, 9);
    EXPECT_EQ(widest.description,
              "two-sided 95% interval of total width 2 SDs for a difference in means, equal "
              "groups => N = 18, 9 a group");
    EXPECT_EQ(find(own, "pass-471-ex3-zar").description,
              "6 and 7 participants, SD 0.7206, two-sided 95% pooled t interval => half-width "
              "0.882");

    std::set<std::string> ids;
    // insert reports false in second for an id already present. Lookups by id, as used above, are
    // unambiguous only while the ids are distinct.
    for (const Fixture& f : own)
        EXPECT_TRUE(ids.insert(f.id).second) << "repeated " << f.id;
}

TEST(TwoSampleExamples, TheKnownVarianceListInItsPublishedOrder) {
    const std::vector<Fixture> own = two_sample_known_variance_examples();
    ASSERT_EQ(own.size(), 26u);
    EXPECT_EQ(own.front().id, "ruda-3.2.4.1-equality-z");
    EXPECT_EQ(own.back().id, "machin-2018-example-9.9");
    EXPECT_EQ(own[4].id, "pass-475-example-1-difference-10");
    EXPECT_EQ(find(own, "pass-475-reboussin-pocock-power").description,
              "the power PASS prints at 57 per arm, 0.90326");
    EXPECT_EQ(find(own, "ciarleglio-2015-normal-cep").description,
              "80% at θ_A 0.56, two-sided 5%, normal prior given θ > 0: CEP at the naive "
              "design's continuous size 100.11 => 0.7");
    // This record enters its effect as two means and carries a number of looks; at() throws when a
    // key is missing, which fails the test.
    const Fixture& reboussin = find(own, "pass-475-reboussin-obrien_fleming-size");
    EXPECT_EQ(reboussin.values.variants.at("effect"), "means");
    EXPECT_EQ(reboussin.values.values.at("looks"), ParamValue::integer(5));
}

TEST(TwoSampleExamples, TheCatalogueRunsOnlyThoseWhoseModifiersAreBuilt) {
    // Every example runs now that every modifier is built: the frame,
    // allocation, false-discovery-rate, group-sequential and assurance ones,
    // the assurance builder's records among them. The false-discovery-rate
    // records follow each method's own; the known-variance method carries the
    // group-sequential modifier's published tables between its own and
    // Vare's.
    const auto without = [](const std::vector<Fixture>& list, std::string_view modifier) {
        // True when no record names the modifier, and so true for an empty list as well. A false
        // result below therefore means that at least one record carries it.
        return std::ranges::none_of(list, [modifier](const Fixture& f) {
            return std::ranges::find(f.modifiers, modifier) != f.modifiers.end();
        });
    };
    const std::vector<Fixture> pooled = TwoSampleMeansPooled().fixtures();
    // The sum mirrors the order of the blocks: 195 own records, 8 from index 195, 170 from index
    // 203 and 6 from index 373, 379 in all. Changing the length of one block moves the indices of
    // those after it.
    EXPECT_EQ(pooled.size(), 12u + 120 + 60 + 3 + 8 + 170 + 6);
    EXPECT_EQ(pooled[0].id, "ruda-table-3.2-equality");
    EXPECT_EQ(pooled[1].id, "ruda-table-3.2-noninferiority");
    EXPECT_EQ(pooled[7].id, "vezazez-3.4.3-equivalence-shifted");
    EXPECT_EQ(pooled[8].id, "pass-267-example-2-assurance");
    EXPECT_EQ(pooled[12].id, "vezazez-2004-table-ix-d0.05-r1");
    EXPECT_EQ(pooled[194].id, "pass-471-ex3-zar");
    EXPECT_EQ(pooled[195].id, "ciarleglio-2016-table-4-row-0-cep");
    EXPECT_EQ(pooled[203].id, "pass-615-ex1-s0.2-k10-power");
    EXPECT_EQ(pooled[373].id, "zov-hwang-2007-table-3-d2-pi0.5");
    EXPECT_EQ(pooled.back().id, "zov-hwang-2007-table-3-d1-pi0.95");
    const std::vector<Fixture> known = TwoSampleMeansKnownVariance().fixtures();
    // Three blocks: 34 records, 670 from index 34 and 75 from index 704, 779 in all. The total is
    // fatal because the indices below depend on it.
    ASSERT_EQ(known.size(), 34u + 670 + 75);
    EXPECT_EQ(known[0].id, "ruda-3.2.4.1-equality-z");
    EXPECT_EQ(known[1].id, "ruda-3.2.4.2-noninferiority-z");
    EXPECT_EQ(known[3].id, "vezazez-2.1.1-allocation-2to1-z");
    EXPECT_EQ(known[4].id, "pass-475-example-1-difference-10");
    EXPECT_EQ(known[15].id, "pass-475-reboussin-pocock-power");
    EXPECT_EQ(known[16].id, "pass-123-example-1-assurance-sd1.5");
    EXPECT_EQ(known[22].id, "ciarleglio-2016-table-4-row-8-cep");
    EXPECT_EQ(known[31].id, "ciarleglio-2015-gamma-mode-cep");
    // The last record of the method's own list, at index 25 there, stands at 33 here because eight
    // further records come before it.
    EXPECT_EQ(known[33].id, "machin-2018-example-9.9");
    EXPECT_EQ(known[34].id, "lan-demets-1983-table-1-a0.025-obf-look-2");
    // Written as sums to show the boundary: offset 669 is the last record of the group-sequential
    // block, and 670 the first of the block after it.
    EXPECT_EQ(known[34 + 669].id, "reboussin-2000-obf-three-looks-drift");
    EXPECT_EQ(known[34 + 670].id, "pass-615-ex6-vare-2005");
    EXPECT_EQ(known.back().id, "vare-2005-example-3");
    for (const auto& list : {pooled, known}) {
        EXPECT_FALSE(without(list, "assurance"));
        EXPECT_FALSE(without(list, "frame"));
        EXPECT_FALSE(without(list, "allocation"));
        EXPECT_FALSE(without(list, "fdr"));
    }
    // Only the known-variance catalogue carries group-sequential records; the four modifiers
    // checked in the loop occur in both.
    EXPECT_TRUE(without(pooled, "group_sequential"));
    EXPECT_FALSE(without(known, "group_sequential"));
}

}  // namespace
}  // namespace sorvelt::means
