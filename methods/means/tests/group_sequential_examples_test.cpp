// The published tables of the group-sequential modifier as the known-variance
// means method carries them: the sources in their order and counts, the
// requests each design makes, and the ids and descriptions written from the
// printed numbers. That they reproduce is the catalogue's validation.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "methods/means/group_sequential_examples.hpp"
#include "methods/means/tests/example_lookup.hpp"

namespace sorvelt::gsd_sources {
namespace {

using means::testing::find;

// The reference points into the fixture, so the fixture has to outlive it. An id expected to be
// absent is tested with contains() on the same map, because at() is for ids that must be there.
const ParamValue& value(const Fixture& f, std::string_view id) {
    return f.values.values.at(std::string(id));
}

TEST(GroupSequentialExamples, TheSourcesInTheirOrderAndCounts) {
    const std::vector<Fixture> all = fixtures();
    // The six counts below add up to this total: 29 + 106 + 97 + 107 + 312 + 19 = 670. It is
    // asserted first because the loop indexes all[at] up to 669 without a check of its own.
    ASSERT_EQ(all.size(), 670u);
    struct Source {
        std::string_view prefix;
        std::size_t count;
    };
    std::size_t at = 0;
    for (const Source& s :
         {Source{"lan-demets-1983-", 29}, Source{"kim-demets-1987-", 106},
          Source{"hwang-1990-table-2-", 97}, Source{"hwang-1990-table-3-", 107},
          Source{"jennison-turnbull-2000-", 312}, Source{"reboussin-2000-", 19}}) {
        // The index runs on from one source to the next, so the Kim & DeMets rows start at 29,
        // table 2 of Hwang at 135 and the last source at 651. A row gained in one source and lost
        // in another keeps the total but shifts a boundary and fails here.
        for (std::size_t i = 0; i < s.count; ++i, ++at)
            EXPECT_TRUE(all[at].id.starts_with(s.prefix)) << at << " " << all[at].id;
    }
    std::set<std::string> ids;
    for (const Fixture& f : all) {
        // insert() reports false in second when the id is already in the set, which the lookups by
        // id elsewhere in these tests could not show.
        EXPECT_TRUE(ids.insert(f.id).second) << "repeated " << f.id;
        EXPECT_EQ(f.target, InferenceTarget::sample_size) << f.id;
        EXPECT_EQ(value(f, "sd"), ParamValue::real(1)) << f.id;
    }
}

TEST(GroupSequentialExamples, EachDesignAsARequest) {
    const std::vector<Fixture> all = fixtures();
    struct Case {
        std::string id;
        std::vector<std::string> modifiers;
        std::string description;
        std::string key;
        double expected;
        double tolerance;
    };
    // Expected values are in the unit of their key, which need not be the printed one: ñ* 31.39
    // becomes 31.39 × 5000 = 156950 participants, and its tolerance of 500 is 0.1 on the printed
    // scale. The modifiers are compared as ordered lists, so "frame" has to come before
    // "group_sequential".
    const std::vector<Case> cases = {
        {"lan-demets-1983-table-1-a0.025-obf-look-2",
         {"frame", "group_sequential"},
         "one-sided 0.025, five equal looks, obf spending => look 2 boundary 3.35",
         "gs_look_2_efficacy_z",
         3.35,
         0.01},
        {"kim-demets-1987-table-1-t3-a4-look-2",
         {"group_sequential"},
         "timing t(3), α4* => look 2 boundary 2.94",
         "gs_look_2_efficacy_z",
         2.94,
         0.01},
        {"kim-demets-1987-table-2-t2-a2",
         {"group_sequential"},
         "timing t(2), α2* => drift ξ 3.55 for 90% power",
         "gs_design_drift",
         3.55,
         0.01},
        {"kim-demets-1987-table-3b-t3-a5",
         {"group_sequential"},
         "timing t(3), α5* => E(τ*) 0.73 under H1",
         "gs_expected_fraction_h1",
         0.73,
         0.001},
        {"hwang-1990-table-2-n3-g-4-look-3",
         {"group_sequential"},
         "3 equal looks, g-4 => look 3 boundary 2",
         "gs_look_3_efficacy_z",
         2,
         0.01},
        {"hwang-1990-table-3-n5-pocock-p0.95",
         {"group_sequential"},
         "5 equal looks, pocock, power 0.95 => ñ* 31.39",
         "gs_expected_size_h1",
         31.39 * 5000,
         500},
        {"jennison-turnbull-2000-table-8-12-k15-rho3-p0.95",
         {"frame", "group_sequential"},
         "Table 8.12: K 15, ρ 3, power 0.95 => inflation factor 1.109",
         "gs_inflation_factor",
         1.109,
         0.001},
        {"reboussin-2000-pocock-one-sided-look-1",
         {"frame", "group_sequential"},
         "pocock-one-sided, 5 equal looks => look 1 boundary 2.1762",
         "gs_look_1_efficacy_z",
         2.1762,
         0.00015},
        {"reboussin-2000-obf-three-looks-drift",
         {"group_sequential"},
         "obf-three-looks, 3 equal looks => drift 3.261 for 90% power",
         "gs_design_drift",
         3.261,
         0.0005},
    };
    const std::vector<Fixture> list = fixtures();
    for (const Case& c : cases) {
        const Fixture& f = find(list, c.id);
        EXPECT_EQ(f.modifiers, c.modifiers) << c.id;
        EXPECT_EQ(f.description, c.description) << c.id;
        EXPECT_EQ(f.expect_key, c.key) << c.id;
        // Both doubles are compared exactly, so a scaled entry has to come from the same
        // arithmetic as the case above; a product rounded differently in its last bit would fail.
        EXPECT_EQ(f.expected, c.expected) << c.id;
        EXPECT_EQ(f.tolerance, c.tolerance) << c.id;
    }

    // One-sided: superiority by a margin of 1e-9 at the table's level.
    const Fixture& one_sided = find(list, "lan-demets-1983-table-1-a0.05-linear-look-5");
    EXPECT_EQ(value(one_sided, "frame"), ParamValue::choice("superiority_margin"));
    EXPECT_EQ(value(one_sided, "margin"), ParamValue::real(1e-9));
    EXPECT_EQ(value(one_sided, "alpha"), ParamValue::real(0.05));
    EXPECT_EQ(value(one_sided, "looks"), ParamValue::integer(5));
    // Linear spending has no family of its own here: it is the power family α·t^ρ at ρ = 1. At the
    // second of five equal looks it has spent 0.05 × 0.4 = 0.02.
    EXPECT_EQ(value(one_sided, "alpha_spending"), ParamValue::choice("kim_demets"));
    EXPECT_EQ(value(one_sided, "alpha_spending_rho"), ParamValue::real(1));
    // Equal looks are given by their number alone, so the fractions stay out of the request.
    EXPECT_FALSE(one_sided.values.values.contains("information_fractions"));
    EXPECT_FALSE(one_sided.values.values.contains("futility"));

    // A timing of Kim & DeMets enters its fractions; two-sided has no frame.
    const Fixture& timed = find(list, "kim-demets-1987-table-3a-t3-a1");
    // One fraction for each of the five looks, rising to 1 at the final analysis.
    EXPECT_EQ(value(timed, "information_fractions"), ParamValue::vector({0.1, 0.2, 0.3, 0.6, 1}));
    EXPECT_EQ(value(timed, "difference"), ParamValue::real(0.01));
    EXPECT_FALSE(timed.values.values.contains("frame"));

    // Futility spends β by the α family, its parameter renamed.
    const Fixture& binding = find(list, "jennison-turnbull-2000-table-8-6-k4-rho3-p0.9");
    EXPECT_EQ(value(binding, "futility"), ParamValue::choice("binding"));
    EXPECT_EQ(value(binding, "beta_spending"), ParamValue::choice("kim_demets"));
    EXPECT_EQ(value(binding, "beta_spending_rho"), ParamValue::real(3));
    EXPECT_EQ(value(binding, "alpha_spending_rho"), ParamValue::real(3));
    // The id names the power and ρ but not the level, so the one-sided 0.025 is pinned here.
    EXPECT_EQ(value(binding, "alpha"), ParamValue::real(0.025));
    EXPECT_EQ(value(binding, "power_target"), ParamValue::real(0.9));
    EXPECT_EQ(value(find(list, "jennison-turnbull-2000-table-8-10-k4-rho3-p0.9"), "alpha"),
              ParamValue::real(0.025));
    // This id differs from the binding one above only in its table number, so the table decides
    // whether a futility boundary enters: none for 8.10, binding for 8.6 and non-binding for 8.12.
    EXPECT_FALSE(find(list, "jennison-turnbull-2000-table-8-10-k4-rho3-p0.9")
                     .values.values.contains("futility"));
    EXPECT_EQ(value(find(list, "jennison-turnbull-2000-table-8-12-k2-rho2-p0.8"), "futility"),
              ParamValue::choice("non_binding"));
}

TEST(GroupSequentialExamples, TheExamplesLeftOutOfThePublishedList) {
    const std::vector<Fixture> list = fixtures();
    // A check for absence also passes for an id that no fixture could ever have, so these
    // spellings have to follow any change in how ids are written.
    for (std::string_view id : {
             "lan-demets-1983-table-1-a0.025-obf-look-1",
             "kim-demets-1987-table-1-t1-a1-look-1",
             "kim-demets-1987-table-1-t3-a4-look-1",
             "kim-demets-1987-table-1-t3-a1-look-1",
             "kim-demets-1987-table-1-t3-a1-look-2",
             "hwang-1990-table-2-n4-obf-look-1",
             "hwang-1990-table-3-n2-g-1-p0.9",
             "hwang-1990-table-3-n2-g0-p0.9",
             "hwang-1990-table-3-n3-g4-p0.8",
             "hwang-1990-table-3-n4-g-4-p0.95",
             "hwang-1990-table-3-n4-obf-p0.95",
         }) {
        EXPECT_EQ(std::ranges::find(list, id, &Fixture::id), list.end()) << id;
    }
    // The counterpart at level 0.05 is present, which shows that the first look is left out for
    // the one level and not for the whole obf column.
    EXPECT_NE(std::ranges::find(list, "lan-demets-1983-table-1-a0.05-obf-look-1", &Fixture::id),
              list.end());
}

}  // namespace
}  // namespace sorvelt::gsd_sources
