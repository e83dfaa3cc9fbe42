// Tukey's all-pairs comparisons through the method contract: the layout and
// its refusals, the frame and the definitions refused, two groups as the
// pooled t test, the sign of the difference, Hsu's power below its ceiling, a
// number of groups too large for the level, the derived rows, the
// conversions, the sentence, the published examples' texts in either
// language, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// Exercises the all-pairs method directly, without the facade, by building small input sets and
// reading powers, refusals, derived rows and sentences. The helpers design, power_of and rows_of
// carry most tests: the first fills the inputs, the others call the method and unpack its answer.
// Power takes its level from the Analysis passed with the context, whereas derived rows and
// sentences take it from an alpha among the numbers, so a test of those must enter it. The method
// object is constant and shared; each test builds its own inputs.
const TukeyAllPairs tukey;

// The four definitions of power the method accepts; other names are refused. The first three are
// probabilities of rejection, the last one of interval coverage and width.
constexpr const char* definitions[] = {"per_comparison", "any_pair", "all_pairs",
                                       "coverage_and_narrowness"};

// The standard deviation is fixed at 1, so the difference is in units of it. Alpha is left out on
// purpose of the numbers: rows_of then gives the rows that need no level until a test adds it.
Inputs design(double groups, double n, double difference,
              const char* definition = "per_comparison") {
    Inputs in;
    in.nums = {{"groups", groups}, {"sd", 1}, {"mean_difference", difference}};
    in.choices = {{"power_definition", definition}};
    in.sizes = {{"participants_per_group", n}};
    return in;
}

double power_of(const Inputs& in, Analysis analysis = {}) {
    const auto power = tukey.power(in.context(analysis));
    EXPECT_TRUE(power.has_value()) << power.error().text();
    // A refusal is reported above and becomes NaN, which fails the caller's comparison too instead
    // of throwing.
    return power.value_or(NAN);
}

std::map<std::string, DerivedExtra> rows_of(const Inputs& in) {
    std::map<std::string, DerivedExtra> rows;
    // Keyed by id so that tests need not know the order of rows. The key is copied from the row
    // before the row itself is moved into the map.
    for (DerivedExtra& row : tukey.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, std::move(row));
    return rows;
}

TEST(Tukey, TheLayoutAndItsRefusals) {
    EXPECT_EQ(tukey::layout({}, 5).error(), ComputeError::missing_parameter("groups"));
    EXPECT_EQ(reason_of(tukey::layout({{"groups", 1}}, 5).error()),
              "all-pairs comparison needs at least two groups; with exactly two it is the "
              "two-sample t-test, which the pooled method sizes with more choices on its form");
    // Four groups of one leave 4 − 4 = 0 degrees of freedom, and the refusal names the size, not
    // the groups.
    const auto one = tukey::layout({{"groups", 4}}, 1);
    EXPECT_EQ(param_of(one.error()), "participants_per_group");
    EXPECT_EQ(reason_of(one.error()),
              "4 groups leave no degrees of freedom for the pooled variance at one participant "
              "each: at least two per group are needed");
    // A NaN size must be refused explicitly in effect: it is neither above nor below a limit, so a
    // plain comparison could let it through.
    EXPECT_FALSE(tukey::layout({{"groups", 4}}, NAN).has_value());
    // Fractional sizes are accepted while degrees of freedom remain: 4 × 1.25 = 5 in total, and 5
    // − 4 = 1.
    const auto quarter = tukey::layout({{"groups", 4}}, 1.25);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(quarter->df, 1);
    EXPECT_EQ(quarter->total, 5);
    EXPECT_EQ(quarter->groups, 4u);

    // Adding one value at a time shows the order in which absences are reported: difference,
    // standard deviation, size, then groups. Reordering the lookups would change which error a
    // caller sees.
    Inputs in;
    EXPECT_EQ(tukey.power(in.context()).error(),
              ComputeError::missing_parameter("mean_difference"));
    in.nums["mean_difference"] = 1;
    EXPECT_EQ(tukey.power(in.context()).error(), ComputeError::missing_parameter("sd"));
    in.nums["sd"] = 1;
    EXPECT_EQ(tukey.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    in.sizes["participants_per_group"] = 4;
    EXPECT_EQ(tukey.power(in.context()).error(), ComputeError::missing_parameter("groups"));
}

TEST(Tukey, MarginFramesAndUnknownDefinitionsAreRefused) {
    for (const Frame frame : {Frame::superiority(0.1), Frame::non_inferiority(0.1),
                              Frame::equivalence(0.3)}) {
        // The inputs are otherwise valid, so the frame alone can cause the refusal.
        const auto refused = tukey.power(design(3, 10, 0.5).context({frame}));
        EXPECT_EQ(param_of(refused.error()), "frame");
        EXPECT_EQ(reason_of(refused.error()),
                  "Tukey's all-pairs comparison is two-sided by construction and has no margin "
                  "form");
    }
    // An unrecognised name is an error and does not fall back to the per-comparison definition.
    EXPECT_EQ(reason_of(tukey.power(design(3, 10, 0.5, "most_pairs").context()).error()),
              "unknown definition of power `most_pairs`");
}

// With two groups the studentised range is √2 times |t|, and the one pair is
// the whole family: per comparison, any pair and all pairs are the pooled
// two-sample t test, here computed by that method.
TEST(Tukey, TwoGroupsAreThePooledTTest) {
    const TwoSampleMeansPooled pooled;
    // Two per group is the smallest whole size with two groups, leaving 2 degrees of freedom.
    for (const double n : {2.0, 7.0, 30.0}) {
        for (const double delta : {0.3, 1.2}) {
            for (const double alpha : {0.01, 0.05}) {
                Inputs two_sample;
                two_sample.nums = {{"difference", delta}, {"sd", 1}};
                two_sample.sizes = {{"participants_per_arm", n}};
                const double expected =
                    pooled.power(two_sample.context({Frame::equality(), alpha})).value();
                // The coverage definition is left out: it also asks about interval width, so it
                // does not reduce to the power of the t test.
                for (const char* definition : {"per_comparison", "any_pair", "all_pairs"}) {
                    EXPECT_NEAR(power_of(design(2, n, delta, definition), {Frame::equality(), alpha}),
                                expected, 1e-11)
                        << definition << " n " << n << " delta " << delta << " alpha " << alpha;
                }
            }
        }
    }
}

TEST(Tukey, TheSignOfTheDifferenceIsIgnored) {
    for (const char* definition : definitions) {
        // Compared without a tolerance, so both signs must lead to the same double. Two refusals
        // would not pass, since NaN is unequal to itself.
        EXPECT_EQ(power_of(design(4, 9, -0.8, definition)), power_of(design(4, 9, 0.8, definition)))
            << definition;
    }
}

// At no difference the pairs involving the separate group reject less often
// than the whole family would; Hsu's power climbs to the coverage probability
// 1 − α and never beyond it, which the method states as its ceiling under
// that definition alone.
TEST(Tukey, TheLevelAtNoEffectAndHsusCeiling) {
    for (const double n : {3.0, 12.0}) {
        // Five groups make 10 pairs, of which 4 involve the separate group. Any-pair power counts
        // those 4 alone and so stays under the family's 0.05.
        const double any = power_of(design(5, n, 0, "any_pair"));
        EXPECT_LT(any, 0.05) << n;
        // Rejecting all of the pairs, or one nominated pair, implies rejecting at least one, so
        // both lie below the any-pair value.
        EXPECT_LT(power_of(design(5, n, 0, "all_pairs")), any) << n;
        EXPECT_LT(power_of(design(5, n, 0, "per_comparison")), any) << n;
    }
    // Starting from 0 also requires the first power to be positive.
    double previous = 0;
    for (const double n : {10.0, 20.0, 40.0}) {
        const double hsu = power_of(design(4, n, 2, "coverage_and_narrowness"));
        EXPECT_GT(hsu, previous) << n;
        previous = hsu;
    }
    // At these sizes the intervals are far narrower than the difference of 2, so the width
    // condition is met and coverage alone remains.
    for (const double n : {1e4, 1e7}) {
        const double hsu = power_of(design(4, n, 2, "coverage_and_narrowness"));
        // The margin of 1e-12 allows for rounding in the computed probability, not for a power
        // truly above the ceiling.
        EXPECT_LE(hsu, 0.95 + 1e-12) << n;
        EXPECT_NEAR(hsu, 0.95, 1e-9) << n;
    }

    // A level of 0.01 shows that the ceiling follows the analysis given, 1 − 0.01 = 0.99, and is
    // not fixed at 0.95.
    const Inputs hsu = design(4, 10, 1, "coverage_and_narrowness");
    const auto ceiling = tukey.power_ceiling(hsu.context({Frame::equality(), 0.01}),
                                             "participants_per_group");
    ASSERT_TRUE(ceiling.has_value());
    EXPECT_EQ(ceiling->value, 0.99);
    EXPECT_TRUE(ceiling->message.starts_with("Hsu's power is the probability that every "
                                             "simultaneous interval covers"))
        << ceiling->message;
    for (const char* definition : {"per_comparison", "any_pair", "all_pairs"}) {
        EXPECT_FALSE(tukey.power_ceiling(design(4, 10, 1, definition).context(), "")) << definition;
    }
}

// The Bonferroni level α/(k(k − 1)) that brackets the quantile and gives the
// Bonferroni row is lost against 1 beyond about 3·10⁷ groups at α 0.05: the
// power refuses on the groups, the rows and the sentence leave the critical
// values out.
TEST(Tukey, GroupsBeyondTheLevelsPrecisionAreRefused) {
    // Here α/(k(k − 1)) is about 0.05 / 10¹⁶ = 5·10⁻¹⁸, too small to change 1 when subtracted from
    // it in double precision.
    Inputs in = design(1e8, 5, 1);
    const auto refused = tukey.power(in.context());
    EXPECT_EQ(param_of(refused.error()), "groups");
    EXPECT_TRUE(reason_of(refused.error()).starts_with("100000000 groups make 4999999950000000 "
                                                       "pairwise comparisons, too many to share "
                                                       "a family-wise level of 0.05"))
        << reason_of(refused.error());
    in.nums["alpha"] = 0.05;
    // Three rows remain although alpha is entered, the same number as without a level.
    EXPECT_EQ(rows_of(in).size(), 3u);
    CanonicalSet values;
    values.nums = in.nums;
    const std::string text =
        tukey.justification(values, contract_inputs::solved("participants_per_group", 5),
                            {Selection{{}, {}}, {}, {}}, 0.5);
    // The sentence stops here; at ordinary group counts it goes on to the level at which each pair
    // is tested.
    EXPECT_TRUE(text.ends_with("rather than by a Bonferroni bound.")) << text;
}

TEST(Tukey, DerivedRowsAgainstTheUnadjustedAndBonferroniLevels) {
    // The slight excess over 8 makes the raw total 40.000000002, yet the rows below must show
    // exactly 40 and 35.
    Inputs in = design(5, 8.0000000004, 1);
    EXPECT_EQ(rows_of(in).size(), 3u);
    // Entering the level adds the four rows that depend on it, taking the count from 3 to 7.
    in.nums["alpha"] = 0.05;
    auto rows = rows_of(in);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.at("pairwise_comparisons").value, 10);
    EXPECT_EQ(rows.at("participants_total").value, 40);
    EXPECT_EQ(rows.at("df_residual").value, 35);
    // The studentised range critical value; dividing by √2 puts it on the scale of a t statistic,
    // where it can be set against the other two.
    const double q = rows.at("tukey_critical_value").value;
    EXPECT_EQ(rows.at("tukey_critical_value_t_scale").value, q / std::sqrt(2.0));
    EXPECT_LT(rows.at("alpha_per_comparison_equivalent").value, 0.05);
    // Tukey's value must lie strictly between the unadjusted and the Bonferroni t quantiles: below
    // the first it would not protect the family, above the second it would gain nothing.
    EXPECT_LT(dist::t_upper_quantile(0.025, 35), q / std::sqrt(2.0));
    EXPECT_LT(q / std::sqrt(2.0), rows.at("bonferroni_critical_value").value);
    // Two-sided 0.05 shared among 10 pairs leaves 0.05 / 20 = 0.0025 in each tail.
    EXPECT_EQ(rows.at("bonferroni_critical_value").value, dist::t_upper_quantile(0.05 / 20, 35));
    EXPECT_FALSE(rows.contains("power_ceiling"));

    in.choices["power_definition"] = "coverage_and_narrowness";
    rows = rows_of(in);
    EXPECT_EQ(rows.at("power_ceiling").value, 0.95);
    EXPECT_EQ(rows.at("power_ceiling").label,
              "Ceiling on Hsu's power: the coverage probability 1 − alpha");

    // Two groups make a single pair, so the per-comparison level is the family-wise level itself,
    // up to rounding.
    Inputs two = design(2, 10, 1);
    two.nums["alpha"] = 0.05;
    EXPECT_NEAR(rows_of(two).at("alpha_per_comparison_equivalent").value, 0.05, 1e-12);
    // Five groups of one leave no degrees of freedom; the rows vanish instead of raising an error.
    in.sizes["participants_per_group"] = 1;
    EXPECT_TRUE(rows_of(in).empty());
}

TEST(Tukey, TheEffectEnteredTwoWays) {
    Inputs in;
    // Both spellings are present at once and disagree, so each result shows which field its
    // variant reads.
    in.nums = {{"mean_difference", 0.5}, {"standardised_difference", 0.4}, {"sd", 2}};
    const Values v = in.values();
    EXPECT_EQ(**tukey.to_canonical("effect", "difference", v), 0.5);
    // The standardised effect is scaled by the standard deviation: 0.4 × 2 = 0.8.
    EXPECT_EQ(**tukey.to_canonical("effect", "standardised", v), 0.8);
    EXPECT_EQ(tukey.to_canonical("effect", "means", v).error(),
              ComputeError::unknown_variant("effect", "means"));
    EXPECT_EQ(tukey.to_canonical("sd", "difference", v).error(), ComputeError::unknown_group("sd"));
    // The way back starts from the canonical difference, 0.5 / 2 = 0.25, and ignores the 0.4
    // entered.
    EXPECT_EQ(tukey.from_canonical("effect", "standardised", v),
              (std::vector<IdValue>{{"standardised_difference", 0.25}}));
    // Dividing by a zero standard deviation has no answer, so no value is offered.
    in.nums["sd"] = 0;
    EXPECT_EQ(tukey.from_canonical("effect", "standardised", in.values()), std::nullopt);
    in.nums.erase("sd");
    // A missing standard deviation is a success holding no value, unlike the unknown names above,
    // which are errors.
    EXPECT_EQ(*tukey.to_canonical("effect", "standardised", in.values()), std::nullopt);
}

TEST(Tukey, TheSentenceForEachDefinitionOfPower) {
    CanonicalSet values;
    // The difference is negative here, while the sentences speak of its size, 3.
    values.nums = {{"groups", 5}, {"mean_difference", -3}, {"sd", 3}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> any{{"power_definition", "any_pair"}};
    // 20 are analysed and 23 recruited per group. The total in the sentence counts those analysed,
    // 5 × 20 = 100.
    const DesignSize size = contract_inputs::solved("participants_per_group", 20, 23);
    // The expected text breaks off at 0.00, leaving the later digits of the per-pair level
    // unpinned.
    const std::string text = tukey.justification(
        values, size, {Selection{none, any}, {}, InferenceTarget::power}, 0.897);
    EXPECT_TRUE(text.starts_with(
        "A parallel trial of 5 groups requires 20 participants per group (23 recruited per group "
        "after dropout inflation) — 100 in total — to give a probability of 89.7% that at least "
        "one of the 4 pairs involving it is declared different, with one group at a true "
        "difference of 3 from the other 4, which are assumed equal, assuming a within-group "
        "standard deviation of 3. All 10 pairwise comparisons are made by Tukey's procedure, "
        "two-sided, which holds the family-wise type I error rate at 0.05 exactly through the "
        "studentised range rather than by a Bonferroni bound, so that each pair is tested at "
        "what a single t test would call 0.00"))
        << text;
    const IdMap<std::string> hsu{{"power_definition", "coverage_and_narrowness"}};
    EXPECT_NE(tukey.justification(values, size, {Selection{none, hsu}, {}, {}}, 0.9)
                  .find("a probability of 90.0% that the simultaneous confidence intervals cover "
                        "every true difference and are each narrower than 3, so that every pair "
                        "of groups differing by at least 3 is declared different (Hsu 1996) — a "
                        "bound that holds for every configuration of true means and cannot exceed "
                        "0.95,"),
              std::string::npos);
    // With no definition chosen the sentence is the per-comparison one.
    EXPECT_NE(tukey.justification(values, size, {Selection{none, none}, {}, {}}, 0.8)
                  .find("to give 80.0% power for the comparison between any two nominated groups "
                        "whose true means differ by 3,"),
              std::string::npos);
}

TEST(Tukey, ThePublishedExamplesKeepTheirTextsInFrench) {
    // Taken before the language changes, so that the comparison below sets English records against
    // those built under French.
    const std::vector<Fixture> english = tukey.fixtures();
    // The scope must be held in a named variable: a discarded temporary would end before the next
    // statement.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(tukey.fixtures(), english);
    ASSERT_EQ(english.size(), 6u);
    EXPECT_EQ(english[2].id, "pass-575-example-1-n10");
    EXPECT_EQ(english[2].description,
              "Four groups, within-group SD 5.3, minimum detectable difference 15.85, family-wise "
              "alpha 0.05, 10 per group => Hsu's coverage-and-narrowness power 0.9301");
    EXPECT_EQ(english[3].id, "hsu-1996-p241-tukey");
    EXPECT_EQ(english[5].id, "pass-580-example-1-all_pairs-n20");
    EXPECT_EQ(english[5].description,
              "Five groups, four means at 0 and one at 3, SD 3, family-wise alpha 0.05, 20 per "
              "group => simulated all-pairs power 0.338, 95% interval half-width 0.021");
    // The published power is simulated, so its interval half-width serves as the tolerance: 0.317
    // to 0.359 is accepted around 0.338.
    EXPECT_EQ(english[5].tolerance, 0.021);
}

TEST(Tukey, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const ParameterSchema schema = french_texts::localized_and_checked(tukey).schema;
    // Found by position, the third parameter and its fourth option, so reordering either list
    // breaks this line.
    EXPECT_EQ(schema.params[2].param_type.if_choice()->options[3].label,
              "Couverture et étroitesse (Hsu)");
    // The message is built while French is in force, so it is checked apart from the schema.
    const auto ceiling =
        tukey.power_ceiling(design(4, 10, 1, "coverage_and_narrowness").context(), "");
    EXPECT_TRUE(ceiling->message.starts_with("la puissance de Hsu")) << ceiling->message;
}

}  // namespace
}  // namespace sorvelt::means
