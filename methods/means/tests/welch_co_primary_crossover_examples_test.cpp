// The published worked examples of the Welch test, the co-primary endpoints
// and the ratio crossover: every one the frame and allocation modifiers allow
// is reproduced at its tolerance, and the lists hold their sources' records in
// order with their generated ids and descriptions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"
#include "methods/means/tests/example_lookup.hpp"
#include "methods/means/tests/example_runner.hpp"
#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/shared/built_modifiers.hpp"

namespace sorvelt::means {
namespace {

using testing::find;

// Recomputes the published examples of three methods and then pins the content and order of their
// lists. The free example functions give the complete lists, while a method's fixtures() may hold
// back records whose modifier is not built, as the Welch assurance record shows. The first test
// pairs each method with its list, reproduces the records one by one and compares them with the
// expected value. The remaining tests index the lists by position, so inserting or moving a record
// breaks them even when its numbers are right.
struct Listed {
    const Method& method;
    std::vector<Fixture> own;
};

TEST(MeansExamples, EveryExampleWithinReachReproducesAtItsTolerance) {
    // Listed keeps a reference to its method, so these objects must outlive the loop.
    const TwoSampleMeansWelch welch;
    const CoPrimaryEndpoints co_primary;
    const Crossover2x2Ratio crossover;
    for (const Listed& listed : {Listed{welch, two_sample_welch_examples()},
                                 Listed{co_primary, co_primary_endpoints_examples()},
                                 Listed{crossover, crossover_2x2_ratio_examples()}}) {
        for (const Fixture& example : listed.own) {
            // Only the Welch assurance record needs another modifier.
            if (example.id == "pass-269-example-2-assurance") continue;
            // An example that needs a modifier unavailable here fails the test instead of being
            // passed over, so the skip above must name each exception.
            ASSERT_TRUE(testing::reproducible_here(example)) << example.id;
            const auto actual = testing::reproduce(listed.method, example);
            ASSERT_TRUE(actual.has_value()) << example.id << ": " << actual.error().text();
            // The bound is inclusive, so a tolerance of 0 demands the exact size.
            EXPECT_LE(std::fabs(*actual - example.expected), example.tolerance)
                << listed.method.id() << " " << example.id << " gave " << *actual;
            // The four co-primary records with tolerance one land just above
            // the printed size, where their continuous root lies.
            if (example.tolerance == 1) {
                // Stricter than the tolerance, which would also admit the printed size itself:
                // where 293 is printed, the result must be 294.
                EXPECT_EQ(*actual, example.expected + 1) << example.id;
            }
        }
    }
}

TEST(MeansExamples, TheWelchListInItsPublishedOrder) {
    const std::vector<Fixture> own = two_sample_welch_examples();
    // Guards the indexing below, which would read past the end of a shorter list.
    ASSERT_EQ(own.size(), 20u);
    EXPECT_EQ(own[0].id, "pass-471-ex1-conf0.95-d6");
    EXPECT_EQ(own[0].description,
              "two-sided 0.95 interval for the difference of two means, sds 32 and 38, "
              "half-width at most 6 => 265 per group");
    EXPECT_EQ(own[0].target, InferenceTarget::precision);
    // Positions 13 and 14 straddle the change from the interval records to those of the next
    // source.
    EXPECT_EQ(own[13].id, "pass-471-ex1-conf0.99-d11");
    // A confidence of 0.99 is stored as its complement, alpha 0.01.
    EXPECT_EQ(own[13].values.values.at("alpha"), ParamValue::real(0.01));
    EXPECT_EQ(own[14].id, "pass-424-ex1-sd1-alpha05");
    EXPECT_EQ(own[18].modifiers, std::vector<std::string>{"allocation"});
    const Fixture& assured = own.back();
    EXPECT_EQ(assured.id, "pass-269-example-2-assurance");
    EXPECT_EQ(assured.expect_key, "assurance");
    // The two nuisance parameters are given as choices whose values are the ids of the method's
    // own standard deviations.
    EXPECT_EQ(assured.values.values.at("nuisance_a"), ParamValue::choice("sd_treatment"));
    EXPECT_EQ(assured.values.values.at("nuisance_b"), ParamValue::choice("sd_control"));
    EXPECT_EQ(assured.values.values.at("nuisance_b_prior_points"), ParamValue::integer(3));
    // Until the assurance modifier is built its record waits.
    const bool assurance_built = std::ranges::find(examples::built_modifiers, "assurance") !=
                                 examples::built_modifiers.end();
    // The expected count follows the list of built modifiers, so this holds before and after
    // assurance joins it: 20 records, or 19 without the last one.
    EXPECT_EQ(TwoSampleMeansWelch().fixtures().size(), assurance_built ? 20u : 19u);
}

TEST(MeansExamples, TheCoPrimaryListFromItsTwoTables) {
    const std::vector<Fixture> own = co_primary_endpoints_examples();
    ASSERT_EQ(own.size(), 52u);
    const Fixture& first = own.front();
    EXPECT_EQ(first.id, "sozu-2011-table-1-0.2-0.2-rho-0");
    EXPECT_EQ(first.source, "Sozu, Sugimoto & Hamasaki 2011, Table 1 (printed p. 656)");
    EXPECT_EQ(first.description,
              "2; co-primary continuous endpoints with standardised effects [0.2, 0.2] "
              "correlated at 0, each tested one-sided at 0.025, power 0.80 => 516 per group");
    // The count agrees with the two effects in the description, as the method requires of its
    // inputs.
    EXPECT_EQ(first.values.values.at("endpoints"), ParamValue::integer(2));
    EXPECT_EQ(first.values.values.at("tails"), ParamValue::choice("one_sided"));
    EXPECT_EQ(first.expect_key, "participants_per_group");
    EXPECT_EQ(find(own, "sozu-2011-table-2-0.2-0.3-0.4-rho-0.5").source,
              "Sozu, Sugimoto & Hamasaki 2011, Table 2 (printed p. 657)");
    // The first 16 places, 0 to 15, come before this source's first record, and the list of 52
    // also ends with one of its records.
    EXPECT_EQ(own[16].id, "dmitrienko-2009-table-1.1-d0.2-rho0-m2");
    EXPECT_EQ(own.back().id, "dmitrienko-2009-table-1.1-d0.4-rho0.8-m4");

    // Collects the ids with tolerance one in list order and requires 0 of the rest, so a tolerance
    // loosened on another record is caught either way.
    std::vector<std::string> tolerant;
    for (const Fixture& f : own) {
        if (f.tolerance == 1)
            tolerant.push_back(f.id);
        else
            EXPECT_EQ(f.tolerance, 0) << f.id;
    }
    EXPECT_EQ(tolerant, (std::vector<std::string>{"dmitrienko-2009-table-1.1-d0.25-rho0-m3",
                                                  "dmitrienko-2009-table-1.1-d0.25-rho0.8-m2",
                                                  "dmitrienko-2009-table-1.1-d0.3-rho0.8-m4",
                                                  "dmitrienko-2009-table-1.1-d0.4-rho0.4-m2"}));
    EXPECT_EQ(find(own, "dmitrienko-2009-table-1.1-d0.25-rho0.8-m2").description,
              "2; co-primary continuous endpoints with standardised effects [0.25, 0.25] "
              "correlated at 0.8, each tested one-sided at 0.025, power 0.80 => 293 per group "
              "(the continuous root is within 0.1 above this integer; tolerance one)");
    // Nothing is held back here: the method offers the complete list in the same order.
    EXPECT_EQ(CoPrimaryEndpoints().fixtures(), own);
}

TEST(MeansExamples, TheRatioCrossoverTextsInTheEnginesNumberForm) {
    const std::vector<Fixture> own = crossover_2x2_ratio_examples();
    ASSERT_EQ(own.size(), 5u);
    // The order is the one the list gives, 8000, 9000, 7500, and not a sorted one.
    EXPECT_EQ(own[0].id, "vezazez-2004-p1963-rl-8000");
    EXPECT_EQ(own[1].id, "vezazez-2004-p1963-rl-9000");
    EXPECT_EQ(own[2].id, "vezazez-2004-p1963-rl-7500");
    EXPECT_EQ(own[1].description,
              "Bioequivalence with a true ratio of 1.00 and a within-subject CV of 0.25, alpha "
              "0.05, 90% power, limits 1.111111 and its reciprocal => 60 subjects per sequence "
              "(120 in total)");
    // The equivalence setting belongs to the frame modifier, so the record names that modifier and
    // carries its choice among the values.
    EXPECT_EQ(own[0].modifiers, std::vector<std::string>{"frame"});
    EXPECT_EQ(own[0].values.values.at("frame"), ParamValue::choice("equivalence"));
    // The spread is entered as a coefficient of variation, and the log-scale deviation is derived
    // from it.
    EXPECT_EQ(own[0].values.variants.at("spread"), "cv");
    // 100 × 1.1 is 110.00000000000001, written 110.
    EXPECT_EQ(own[3].id, "pass-505-example-1-r120-n100");
    EXPECT_EQ(own[4].id, "pass-505-example-1-r110-n220");
    // Numbers in these texts are cut to six decimals, so √ln(1.25) = 0.47238072… appears as
    // 0.472381.
    EXPECT_EQ(own[4].description,
              "Equality frame: a true ratio of 1.1, a coefficient of variation of 0.50 (so a "
              "log-scale SD of 0.472381), a total of 220 => power 0.5584");
    EXPECT_EQ(own[4].expect_key, "power");
    // Half a unit in the fifth decimal, finer than the four decimals the description shows.
    EXPECT_EQ(own[4].tolerance, 0.000005);
    // Equality with the full list means the records that need the frame modifier are offered too.
    EXPECT_EQ(Crossover2x2Ratio().fixtures(), own);
}

}  // namespace
}  // namespace sorvelt::means
