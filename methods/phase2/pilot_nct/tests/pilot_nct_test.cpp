// The non-central-t pilot method through the method contract: its identity
// and schema, the power's symmetry and its known-SD limit, the derived rows
// (their inputs, the inflation's limit, the stepped rule's bands), the
// sentence in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/phase2/pilot_nct/tests/derived_rows.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const PilotMainTrialNct method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The pilot SD is fixed at 1, so `d` is also the standardised effect. `n` is a double because the
// power is evaluated at fractional sizes too, and the tests pass 31.7 and 1.4. No alpha is set
// here: the level comes from the analysis that `context()` supplies.
Inputs at(double d, double k, double n, double r = 1) {
    Inputs in;
    in.nums = {{"difference", d}, {"pilot_sd", 1}, {"pilot_df", k}, {"allocation_ratio", r}};
    in.sizes = {{"participants_per_arm", n}};
    return in;
}

// A refusal fails the test with its own text and the helper then returns NaN. NaN equals nothing
// and fails every ordering, so the caller's comparison fails as well instead of passing on a
// made-up number.
double power_at(const Inputs& in) {
    const auto p = method.power(in.context());
    EXPECT_TRUE(p) << refusal_of(p);
    return p.value_or(nan);
}

// One valid setting that the tests below copy and change one entry at a time: 22 degrees of
// freedom are those of a two-arm pilot of 24. The allocation ratio is left out on purpose, so the
// rows must fall back to equal arms.
IdMap<double> derived_inputs() {
    return {{"difference", 0.5},
            {"pilot_sd", 1},
            {"pilot_df", 22},
            {"alpha", 0.05},
            {"power_target", 0.9}};
}

std::vector<DerivedExtra> rows_of(const IdMap<double>& nums) {
    return derived_rows::rows_of(method, nums);
}

// Keeps the order of the rows, so a comparison with a list of ids checks which rows are present
// and also the order in which they are reported.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    return ids;
}

TEST(PilotNct, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "pilot-main-trial-nct");
    EXPECT_EQ(method.metadata().module, "M17");
    EXPECT_EQ(method.metadata().synonyms.size(), 10u);
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
    EXPECT_EQ(method.effect_param(), "difference");
    const auto admitted = method.admitted_modifiers();
    // The span is copied into a vector because a span has no equality operator of its own.
    EXPECT_EQ(std::vector<std::string_view>(admitted.begin(), admitted.end()),
              (std::vector<std::string_view>{"allocation", "nonadherence", "dropout"}));
    const ParameterSchema s = method.schema();
    EXPECT_EQ(s.params.size(), 6u);
    // Fatal, unlike the checks around it, since the next line indexes the first axis.
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants_per_arm");
    std::vector<bool> available;
    // Availability is compared by position, so reordering the targets breaks this check just as
    // changing one of them would.
    for (const TargetAvailability& t : s.targets)
        available.push_back(t.available);
    EXPECT_EQ(available, (std::vector<bool>{true, true, true, false, false, false}));
    const std::vector<Reference> refs = method.references();
    ASSERT_EQ(refs.size(), 6u);
    EXPECT_EQ(refs[0].key, "vezazez2006");
    EXPECT_EQ(refs[5].key, "vezazez2005");
}

TEST(PilotNct, PowerIsSymmetricInTheDifferenceAndTendsToTheKnownSdPower) {
    // Exact equality, not a tolerance: the sign of the difference must not change even the last
    // bit of the power.
    EXPECT_EQ(power_at(at(-0.5, 22, 95)), power_at(at(0.5, 22, 95)));
    // The second pair repeats the check off the easy path, with unequal arms and a fractional
    // size.
    EXPECT_EQ(power_at(at(-0.8, 10, 31.7, 0.5)), power_at(at(0.8, 10, 31.7, 0.5)));
    // With k large the pilot's t tends to a normal of mean τ.
    const double n = 86;
    // The standard error at SD 1 with equal arms: √(2/86) ≈ 0.1525, so the standardised difference
    // 0.5/se is about 3.279.
    const double se = std::sqrt(2 / n);
    // τ is the main trial's own two-sided 5% critical value on 2·86 − 2 = 170 degrees of freedom,
    // about 1.974. It stays a t quantile in the limit because only the pilot is taken as
    // infinitely large, not the main trial.
    const double tau = dist::t_quantile(0.975, 2 * n - 2);
    // Φ(3.279 − 1.974) ≈ 0.904. Only the upper tail is counted, since the lower one is negligible
    // this far from zero.
    const double limit = dist::norm_cdf(0.5 / se - tau);
    EXPECT_NEAR(power_at(at(0.5, 1e6, n)), limit, 1e-3);
    // The counterpart to the limit: at k = 10 the power must still be more than 0.01 away, so a
    // method that ignored the pilot's degrees of freedom would pass the line above and fail here.
    EXPECT_GT(std::fabs(power_at(at(0.5, 10, n)) - limit), 1e-2);
    // A refusal of the main trial's size comes before any probability.
    EXPECT_EQ(refusal_of(method.power(at(0.5, 22, 1.4).context())),
              "participants_per_arm: the main trial needs at least one degree of freedom for its "
              "pooled variance — at least two participants in each arm");
}

TEST(PilotNct, DerivedRowsAtWhiteheadsSetting) {
    const auto rows = rows_of(derived_inputs());
    // The pilot's degrees of freedom are the pilot group's own row.
    EXPECT_EQ(ids_of(rows), (std::vector<std::string>{
                                "inflation_factor", "known_sd_size_per_arm",
                                "optimal_pilot_total_smallest", "optimal_pilot_total_largest",
                                "optimal_overall_total", "stepped_rule_pilot_total"}));
    // z ≈ 1.960 + 1.282 = 3.2415, the sum for a two-sided 5% level and 90% power. The known-SD
    // size is then 2·10.507/0.25 ≈ 84.06 per arm, left unrounded.
    const double z = dist::norm_quantile(0.975) + dist::norm_quantile(0.9);
    EXPECT_NEAR(*derived_rows::value_of(rows, "known_sd_size_per_arm"), 2 * z * z / 0.25, 1e-12);
    // The row's value is an optional compared with a plain number, so a missing row fails the
    // check as a wrong value does.
    EXPECT_EQ(derived_rows::value_of(rows, "stepped_rule_pilot_total"), 30);
    EXPECT_EQ(rows.back().label,
              "Whitehead's stepped rule of thumb for a medium (0.3 ≤ δ < 0.7) effect: two-arm "
              "pilot total");
    // The inflation tends to 1 as the pilot grows.
    IdMap<double> large = derived_inputs();
    // With a million degrees of freedom the pilot's SD is as good as known, so nothing is left to
    // inflate for.
    large["pilot_df"] = 1e6;
    EXPECT_NEAR(*derived_rows::value_of(rows_of(large), "inflation_factor"), 1, 1e-4);
    // Unequal arms: the control arm's share of the known-SD size.
    IdMap<double> unequal = derived_inputs();
    // With r = 2 the factor 1 + 1/r falls from 2 to 1.5, giving about 63.04 for the control arm.
    // The treatment arm is twice that.
    unequal["allocation_ratio"] = 2;
    EXPECT_NEAR(*derived_rows::value_of(rows_of(unequal), "known_sd_size_per_arm"),
                1.5 * z * z / 0.25, 1e-12);
}

TEST(PilotNct, DerivedRowsNeedEveryInputInRange) {
    // Each pair spoils one input of an otherwise valid set, so an empty result can be put down to
    // that input. NaN is listed separately because it fails every comparison: a guard written as
    // "reject if x <= 0" would let it through.
    const std::vector<std::pair<std::string, double>> spoiled = {
        {"difference", 0},
        {"difference", nan},
        {"pilot_sd", 0},
        {"pilot_sd", -1},
        {"pilot_df", 0.5},
        {"pilot_df", nan},
        {"alpha", 0},
        {"alpha", 1},
        {"power_target", 0},
        {"power_target", 1},
        {"power_target", nan},
        {"allocation_ratio", 0},
        {"allocation_ratio", -2},
    };
    for (const auto& [id, value] : spoiled) {
        IdMap<double> nums = derived_inputs();
        nums[id] = value;
        EXPECT_TRUE(rows_of(nums).empty()) << id << " " << value;
    }
    // The allocation ratio is not in this list because it may be missing: `derived_inputs` never
    // sets it and still yields rows. It is refused only when present and out of range, as in the
    // cases above.
    for (const char* id : {"difference", "pilot_sd", "pilot_df", "alpha", "power_target"}) {
        IdMap<double> nums = derived_inputs();
        nums.erase(id);
        EXPECT_TRUE(rows_of(nums).empty()) << id;
    }
    // A negative difference reports what its absolute value does.
    IdMap<double> negative = derived_inputs();
    negative["difference"] = -0.5;
    // Whole rows are compared, labels included, so the sign must not show in the wording either.
    EXPECT_EQ(rows_of(negative), rows_of(derived_inputs()));
}

// Pins where each band of the stepped rule begins and ends, and that the rule is quoted for two
// target powers and no others.
TEST(PilotNct, SteppedRuleByBandAtNinetyAndEightyPercentOnly) {
    struct Case {
        double delta, target;
        // Empty when the rule gives no row for that target.
        std::optional<double> total;
    };
    // The edges belong to the band above them: at 90% power 0.2999 still gives 50 while 0.3 gives
    // 30, and 0.1 has already left the 150 band. The effect is taken by absolute value, so −2
    // falls in the top band. The last two cases bracket the tolerance on the target: 5e-10 away
    // from 0.9 still counts as 90%, 2e-9 away does not.
    const std::vector<Case> cases = {
        {0.05, 0.9, 150},       {0.0999, 0.8, 100},
        {0.1, 0.9, 50},         {0.1, 0.8, 40},
        {0.2999, 0.9, 50},      {0.3, 0.9, 30},
        {0.3, 0.8, 20},         {0.6999, 0.8, 20},
        {0.7, 0.9, 20},         {0.7, 0.8, 20},
        {-2, 0.9, 20},          {0.5, 0.85, std::nullopt},
        {0.5, 0.9 + 5e-10, 30}, {0.5, 0.9 + 2e-9, std::nullopt},
    };
    for (const Case& c : cases) {
        IdMap<double> nums = derived_inputs();
        // Doubling both the difference and the SD leaves the standardised effect at `delta`, and
        // exactly so, since scaling by 2 does not round. A rule that read the raw difference would
        // be caught: for the first case it would see 0.1 and answer 50 instead of 150.
        nums["difference"] = c.delta * 2;
        nums["pilot_sd"] = 2;
        nums["power_target"] = c.target;
        const auto rows = rows_of(nums);
        EXPECT_EQ(derived_rows::value_of(rows, "stepped_rule_pilot_total"), c.total)
            << c.delta << " " << c.target;
        // The inflation factor must be there in every case, including those at 85% power, so
        // losing the stepped rule's row does not take the others with it.
        EXPECT_TRUE(derived_rows::value_of(rows, "inflation_factor")) << c.delta << " " << c.target;
    }
}

TEST(PilotNct, AVanishingDifferenceLeavesOutOnlyTheOptimalPilotRows) {
    IdMap<double> nums = derived_inputs();
    // At this effect the known-SD size is about 21 million per arm. The inflation factor and the
    // known-SD size are closed quantities that survive this, while the search for an optimal pilot
    // yields no rows.
    nums["difference"] = 0.001;
    const auto rows = rows_of(nums);
    EXPECT_EQ(ids_of(rows),
              (std::vector<std::string>{"inflation_factor", "known_sd_size_per_arm",
                                        "stepped_rule_pilot_total"}));
    // A standardised effect of 0.001 lies in the lowest band, which has no lower edge above zero.
    EXPECT_EQ(derived_rows::value_of(rows, "stepped_rule_pilot_total"), 150);
}

// Enters the pilot as a two-arm total, not as degrees of freedom, so the conversion is exercised
// on the way: a total of 24 must arrive as 24 − 2 = 22. The selected variant tells the request
// which spelling of the pilot is in use.
ComputeRequest whitehead_request(double pilot_total) {
    ComputeRequest r;
    r.method_id = "pilot-main-trial-nct";
    r.values = RawValues()
                   .set("difference", 0.5)
                   .set("pilot_sd", 1)
                   .set("pilot_participants_two_arm", pilot_total)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9)
                   .select_variant("pilot", "two_arm");
    return r;
}

TEST(PilotNct, SentenceAndRowsThroughTheCatalogue) {
    const auto result = catalogue_checks::facade().compute(whitehead_request(24));
    ASSERT_TRUE(result) << result.error().text();
    // 96 is the size rounded up to whole participants, which is why the sentence reports 90.2%
    // power against a target of 90%.
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 96);
    EXPECT_EQ(result->justification,
              "The main trial requires 96 participants per arm (192 in all) to detect a "
              "difference of 0.5 with 90.2% power at a two-sided significance level of 0.05, "
              "taking the standard deviation of 1 from a pilot whose variance estimate rests on "
              "22 degrees of freedom and allowing for that imprecision by Vezazez and Owen's "
              "non-central t method, so that the power is reached on average over the pilots "
              "that could have been observed (Whitehead et al. 2016). The target power was 90%; "
              "the design reported achieves 90.2%.");

    // Unequal arms, through the canonical ratio.
    CanonicalSet values;
    // These values are already canonical and go straight to `justification`, bypassing the
    // request. The degrees of freedom are fractional here to show that they are printed as they
    // stand and not rounded.
    values.nums = {{"difference", 3},
                   {"pilot_sd", 4},
                   {"pilot_df", 9.5},
                   {"alpha", 0.01},
                   {"allocation_ratio", 2}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // 50 is the analysed size and 56 the recruited one, both for the control arm. The ratio of 2
    // gives 100 and 150 in all, then 112 and 168. The remark on the target power that ends the
    // text above is absent from this direct call.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_arm", 50, 56),
                                   reported, 0.8012),
              "The main trial requires 50 participants in the control arm and 100 in the treatment "
              "arm (150 in all; 56 in the control arm and 112 in the treatment arm recruited after "
              "dropout inflation, 168 in all) to detect a difference of 3 with 80.1% power at "
              "a two-sided significance level of 0.01, taking the standard deviation of 4 from a "
              "pilot whose variance estimate rests on 9.5 degrees of freedom and allowing for "
              "that imprecision by Vezazez and Owen's non-central t method, so that the power is "
              "reached on average over the pilots that could have been observed (Whitehead et "
              "al. 2016).");
}

TEST(PilotNct, EveryTextHasItsFrenchForm) {
    // The language holds for the life of the guard, so it must stay a named variable: an unnamed
    // temporary would end at once and the rest of the test would run in English.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    const auto result = catalogue_checks::facade().compute(whitehead_request(24));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("L’essai principal demande 96 participants"))
        << result->justification;
    (void)rows_of(derived_inputs());
    // The rows were computed just above and their result dropped: the call is there to have their
    // labels rendered in French before the keys are checked, so this check has to stay last.
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.pilot");
}

TEST(PilotNct, PublishedExamplesReproduce) {
    // The expected count also covers the indexes used below, the highest of which is 10.
    catalogue_checks::expect_examples_reproduced("pilot-main-trial-nct", 11);
    const std::vector<Fixture> examples = method.fixtures();
    // The examples are looked up by position, so inserting or moving one means updating these
    // indexes.
    EXPECT_EQ(examples[0].id, "whitehead-4.2.1-nct-pilot-4");
    EXPECT_EQ(examples[0].description,
              "standardised effect 0.5, two-sided 5%, 90% power, two-arm pilot of 4 (k = 2) => "
              "main trial 708 in all, 354 per arm");
    EXPECT_EQ(examples[4].tolerance, 1);
    EXPECT_EQ(examples[6].id, "whitehead-4.2.1-nct-pilot-26");
    EXPECT_EQ(examples[10].id, "pass-682-example-1-pilot10");
    EXPECT_EQ(examples[10].values.variants.at("effect"), "difference");
}

}  // namespace
}  // namespace sorvelt::phase2
