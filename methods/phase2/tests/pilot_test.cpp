// The pilot module the methods sizing a main trial on a pilot's SD share: the
// pilot and effect spellings both ways, the reading of a power request and
// its refusals in order, the bands of Whitehead's rule of thumb, and the
// optimal-pilot search's tie and stop rules on a power rule of known steps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "methods/phase2/pilot.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pilot {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Converts an entered spelling to the canonical value. Two kinds of absence are kept apart: an
// unknown group or variant is an error and fails the expectation here, while a known spelling
// whose inputs give no value returns nullopt. Since value_or folds the error into nullopt as well,
// that expectation is what tells the two apart in a test expecting nullopt.
std::optional<double> canonical(std::string_view group, std::string_view variant,
                                IdMap<double> nums) {
    Inputs in;
    in.nums = std::move(nums);
    const auto value = to_canonical(group, variant, in.values());
    EXPECT_TRUE(value) << group << " " << variant;
    return value.value_or(std::nullopt);
}

// The way back, from canonical values to the spelling a user enters. from_canonical has no error
// to report, so an unknown group or variant gives nullopt, just as unusable inputs do.
std::optional<std::vector<IdValue>> entered(std::string_view group, std::string_view variant,
                                            IdMap<double> nums) {
    Inputs in;
    in.nums = std::move(nums);
    return from_canonical(group, variant, in.values());
}

// The order of the parameters is part of what is checked, and the index 4 used below relies on it:
// it is the two-arm participant count. The pilot group opens on the two-arm spelling although its
// canonical form is the degrees of freedom, so the default and canonical variants differ.
TEST(Pilot, SchemaListsTheSixParametersAndTwoGroups) {
    const ParameterSchema s = shared_schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"pilot_sd", "difference", "standardised_difference",
                                             "pilot_df", "pilot_participants_two_arm",
                                             "pilot_participants_one_arm"}));
    EXPECT_EQ(s.params[4].default_value, ParamValue::real(24));
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].id, "effect");
    EXPECT_EQ(s.groups[1].default_variant, "two_arm");
    EXPECT_EQ(s.groups[1].canonical_variant, "df");
    EXPECT_FALSE(s.groups[1].is_outcome_scale);
}

// A two-arm pilot loses two degrees of freedom and a one-arm pilot one: 24 participants give 22,
// and 2 give 1. A standardised difference is multiplied by the pilot's SD, 0.5 × 2 = 1, and
// divided by it on the way back, 1 / 2 = 0.5.
TEST(Pilot, SpellingsConvertBothWays) {
    EXPECT_EQ(canonical("pilot", "two_arm", {{"pilot_participants_two_arm", 24}}), 22);
    EXPECT_EQ(canonical("pilot", "one_arm", {{"pilot_participants_one_arm", 2}}), 1);
    EXPECT_EQ(canonical("pilot", "df", {{"pilot_df", 7}}), 7);
    EXPECT_EQ(canonical("pilot", "two_arm", {}), std::nullopt);
    EXPECT_EQ(
        canonical("effect", "standardised", {{"standardised_difference", 0.5}, {"pilot_sd", 2}}),
        1);
    // An SD of 0 gives no value, and neither does an absent one; neither counts as an error.
    EXPECT_EQ(
        canonical("effect", "standardised", {{"standardised_difference", 0.5}, {"pilot_sd", 0}}),
        std::nullopt);
    EXPECT_EQ(canonical("effect", "standardised", {{"standardised_difference", 0.5}}),
              std::nullopt);
    EXPECT_EQ(canonical("effect", "difference", {{"difference", -0.3}}), -0.3);

    EXPECT_EQ(entered("pilot", "two_arm", {{"pilot_df", 22}}),
              (std::vector<IdValue>{{"pilot_participants_two_arm", 24}}));
    EXPECT_EQ(entered("pilot", "one_arm", {{"pilot_df", 22}}),
              (std::vector<IdValue>{{"pilot_participants_one_arm", 23}}));
    EXPECT_EQ(entered("effect", "standardised", {{"difference", 1}, {"pilot_sd", 2}}),
              (std::vector<IdValue>{{"standardised_difference", 0.5}}));
    // Dividing by this SD would give no finite difference, so nothing is offered.
    EXPECT_EQ(entered("effect", "standardised", {{"difference", 1}, {"pilot_sd", 0}}),
              std::nullopt);
    EXPECT_EQ(entered("effect", "standardised", {{"difference", 1}}), std::nullopt);
    EXPECT_EQ(entered("pilot", "total", {{"pilot_df", 22}}), std::nullopt);
    EXPECT_EQ(entered("size", "df", {{"pilot_df", 22}}), std::nullopt);

    Inputs none;
    const auto variant = to_canonical("pilot", "total", none.values());
    ASSERT_FALSE(variant);
    EXPECT_EQ(variant.error().kind_name(), "unknown_parameterisation");
    EXPECT_NE(variant.error().text().find("total"), std::string::npos) << variant.error().text();
    // The variant df exists in the pilot group, so the refusal here can only come from the group's
    // name.
    const auto group = to_canonical("size", "df", none.values());
    ASSERT_FALSE(group);
    EXPECT_EQ(group.error(), ComputeError::unknown_group("size"));
    EXPECT_EQ(to_canonical("", "df", none.values()).error(), ComputeError::unknown_group(""));
}

// Each row starts from a full, valid set and spoils it. Rows with two faults fix the order: the
// difference's presence, the SD's presence and then its value, the degrees of freedom likewise,
// the allocation ratio, and last the size. For instance an SD of 0 with 0 degrees of freedom is
// refused for the SD, and a ratio of 0 with a size of 1 for the ratio.
TEST(Pilot, ReadRefusesInOrderBeforeAnyProbability) {
    const IdMap<double> full = {{"difference", 0.5}, {"pilot_sd", 1}, {"pilot_df", 22}};
    struct Case {
        IdMap<double> changed;
        std::vector<std::string> removed;
        double n;
        std::string expected;
    };
    const std::string df_reason =
        "pilot_df: the pilot's variance needs at least one degree of freedom — a two-arm pilot of "
        "at least three participants, or a one-arm pilot of at least two; got ";
    const std::string n_reason =
        "participants_per_arm: the main trial needs at least one degree of freedom for its "
        "pooled variance — at least two participants in each arm";
    // The size rows agree with n·(1 + r) − 2 ≥ 1. At r = 1, 1.4 leaves 0.8 and is refused while
    // 1.5 leaves exactly 1 and is read; at r = 0.5, 1.9 leaves 0.85 and is refused. A negative
    // difference is accepted, as is a pilot with a single degree of freedom.
    const std::vector<Case> cases = {
        {{}, {"difference", "pilot_sd"}, 10, "missing difference"},
        {{}, {"pilot_sd", "pilot_df"}, 10, "missing pilot_sd"},
        {{{"pilot_sd", 0}, {"pilot_df", 0}},
         {},
         10,
         "pilot_sd: the pilot's standard deviation must be positive"},
        {{{"pilot_sd", -1}}, {}, 10, "pilot_sd: the pilot's standard deviation must be positive"},
        {{{"pilot_sd", inf}}, {}, 10, "pilot_sd: the pilot's standard deviation must be positive"},
        {{{"pilot_sd", nan}}, {}, 10, "pilot_sd: the pilot's standard deviation must be positive"},
        {{}, {"pilot_df"}, 10, "missing pilot_df"},
        {{{"pilot_df", 0.5}, {"allocation_ratio", 0}}, {}, 10, df_reason + "0.5"},
        {{{"pilot_df", inf}}, {}, 10, df_reason + "inf"},
        {{{"pilot_df", nan}}, {}, 10, df_reason + "NaN"},
        {{{"allocation_ratio", 0}},
         {},
         1,
         "allocation_ratio: the allocation ratio must be positive"},
        {{{"allocation_ratio", nan}},
         {},
         10,
         "allocation_ratio: the allocation ratio must be positive"},
        {{{"allocation_ratio", inf}},
         {},
         10,
         "allocation_ratio: the allocation ratio must be positive"},
        {{}, {}, 1.4, n_reason},
        {{{"allocation_ratio", 0.5}}, {}, 1.9, n_reason},
        {{}, {}, nan, n_reason},
        {{}, {}, 1.5, "read"},
        {{{"difference", -0.5}, {"pilot_df", 1}}, {}, 2, "read"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = full;
        // Changes may also add an entry: full has no allocation_ratio, so the rows naming one put
        // it in.
        for (const auto& [id, value] : c.changed)
            in.nums[id] = value;
        for (const std::string& id : c.removed)
            in.nums.erase(id);
        in.sizes = {{"participants_per_arm", c.n}};
        EXPECT_EQ(refusal_of(read(in.context()), "read"), c.expected) << c.expected;
    }
    // The loop gives a size in every row, so its absence needs a case of its own.
    Inputs no_size;
    no_size.nums = full;
    EXPECT_EQ(refusal_of(read(no_size.context()), "read"), "missing participants_per_arm");

    Inputs defaults;
    defaults.nums = full;
    defaults.sizes = {{"participants_per_arm", 12.5}};
    const auto in = read(defaults.context());
    ASSERT_TRUE(in);
    // Not entered above, so this is the default. The size of 12.5 comes through unrounded.
    EXPECT_EQ(in->allocation_ratio, 1);
    EXPECT_EQ(in->participants_per_arm, 12.5);
    EXPECT_EQ(in->pilot_df, 22);
}

// The sign is ignored and each band includes its lower edge, so 0.1, 0.3 and 0.7 open the band
// above. NaN compares false with any edge and is expected in the last band.
TEST(Pilot, BandsOfTheStandardisedDifference) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0999, "extra small (δ < 0.1)"},  {0.1, "small (0.1 ≤ δ < 0.3)"},
        {-0.2999, "small (0.1 ≤ δ < 0.3)"}, {0.3, "medium (0.3 ≤ δ < 0.7)"},
        {0.6999, "medium (0.3 ≤ δ < 0.7)"}, {0.7, "large (δ ≥ 0.7)"},
        {-0.75, "large (δ ≥ 0.7)"},         {nan, "large (δ ≥ 0.7)"},
        {0, "extra small (δ < 0.1)"},
    };
    for (const auto& [delta, expected] : cases)
        EXPECT_EQ(band(delta), expected) << delta;
}

// A power rule that is 1 from a set control-arm size on: the overall total
// of a pilot of M is then M + 2·need, so the table below is a list of overall
// totals by pilot size.
PowerRule stepped(std::map<int, int> overall_by_pilot) {
    // The rule is handed the pilot's degrees of freedom k, so k + 2 recovers the two-arm pilot
    // size. For {6, 90}, k = 4 gives m = 6 and power 1 from n = (90 − 6) / 2 = 42, and 6 + 42 + 42
    // is 90 again. A size not in the table needs 1000 per arm, far above any listed total. The
    // table is moved into the lambda, which outlives this call.
    return [table = std::move(overall_by_pilot)](double k, double n) {
        const int m = static_cast<int>(k) + 2;
        const auto found = table.find(m);
        const double overall = found == table.end() ? m + 2000.0 : found->second;
        return n >= (overall - m) / 2 ? 1.0 : 0.0;
    };
}

TEST(Pilot, OptimalPilotKeepsTiesAndStopsAfterEightSizesBeyondTheMinimum) {
    // 4 → 100, 6 → 90 (minimum), 8 → 92 (within 2: nothing changes), 10 → 90
    // (a tie: the largest moves), 12 to 26 more than 2 above: the search
    // stops at 26, so the lower total at 28 is never seen.
    std::map<int, int> stops = {{4, 100}, {6, 90}, {8, 92}, {10, 90}, {28, 40}};
    for (int m = 12; m <= 26; m += 2)
        stops[m] = 100;
    // The stepped rule returns only 0 or 1, so any target strictly between them picks out the same
    // sizes; 0.5 has no further meaning here.
    const auto stopped = optimal_pilot(stepped(stops), 0.5, 1);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->smallest_pilot_total, 6);
    EXPECT_EQ(stopped->largest_pilot_total, 10);
    EXPECT_EQ(stopped->overall_total, 90);

    // A size within 2 of the minimum neither advances the count (six beyond,
    // three within, a seventh beyond, and a new minimum is still found)...
    std::map<int, int> alive = {{4, 100}, {6, 90},   {20, 92}, {22, 92},
                                {24, 92}, {26, 100}, {28, 60}};
    // Were the sizes at 20 and 22 counted, they would be the seventh and eighth beyond and end the
    // search before 28.
    for (int m = 8; m <= 18; m += 2)
        alive[m] = 100;
    const auto found = optimal_pilot(stepped(alive), 0.5, 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->smallest_pilot_total, 28);
    EXPECT_EQ(found->overall_total, 60);
    // ... nor resets it (six beyond, one within, two beyond: stopped).
    std::map<int, int> no_reset = {{4, 100}, {6, 90}, {20, 92}, {22, 100}, {24, 100}, {26, 60}};
    // The sizes 22 and 24 make the count eight, so 26 is not reached. A reset at 20 would leave
    // the count at two and let the 60 be found.
    for (int m = 8; m <= 18; m += 2)
        no_reset[m] = 100;
    const auto kept = optimal_pilot(stepped(no_reset), 0.5, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->smallest_pilot_total, 6);
    EXPECT_EQ(kept->overall_total, 90);

    // The treatment arm is rounded up from r·n: 2.5 × 10 = 25.
    const auto first =
        optimal_pilot([](double, double n) { return n >= 10 ? 1.0 : 0.0; }, 0.5, 2.5);
    ASSERT_TRUE(first);
    // The smallest pilot of 4, a control arm of 10 and a treatment arm of 25 make 39.
    EXPECT_EQ(first->overall_total, 4 + 10 + 25);
    EXPECT_EQ(first->smallest_pilot_total, 4);
    // This rule ignores the pilot's size, so a pilot of 6 totals 41. That is within 2 of the
    // minimum but no tie, and the largest size stays at 4.
    EXPECT_EQ(first->largest_pilot_total, 4);

    // A treatment arm beyond every count a double holds (r = 1.07e301): the
    // total stops at the bound, and the computation watching hears of it.
    const counts::Watch watch;
    const auto beyond =
        optimal_pilot([](double, double n) { return n >= 10 ? 1.0 : 0.0; }, 0.5, 1.07e301);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->overall_total, counts::largest);
    // The watch is declared ahead of the call so that it is in place while the total is computed.
    EXPECT_TRUE(watch.passed());
}

// Power stays at 0, so no arm size can satisfy the search and it must end by itself with no
// result. The rule records the largest size it was asked about, which pins the last step tried:
// 8,388,608 is 2 to the 23rd, as doubling reaches it.
TEST(Pilot, OptimalPilotGivesUpPastTheDoublingCap) {
    int largest_tried = 0;
    const auto never = optimal_pilot(
        [&largest_tried](double, double n) {
            largest_tried = std::max(largest_tried, static_cast<int>(n));
            return 0.0;
        },
        0.9, 1);
    EXPECT_FALSE(never);
    EXPECT_EQ(largest_tried, 8'388'608);
    const auto rows = optimal_rows({20, 30, 216});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "optimal_pilot_total_smallest");
    EXPECT_EQ(rows[1].value, 30);
    EXPECT_EQ(rows[2].label, "Pilot and main trial together at those pilot sizes, all arms");
}

TEST(Pilot, EveryTextHasItsFrenchForm) {
    const auto guard = i18n::scope(i18n::Lang::Fr);
    // One difference from each of the four bands, so that every band's text is looked up in
    // French.
    for (double delta : {0.05, 0.2, 0.5, 0.9})
        (void)band(delta);
    (void)optimal_rows({4, 6, 100});
    Inputs in;
    // All of these but the difference are refused at first. Each pass of the loop reads up to the
    // first fault left and then mends it with 1, so the refusals come up one after another; the
    // order of the names must follow the order in which read tests them.
    in.nums = {{"difference", 0.5}, {"pilot_sd", -1}, {"pilot_df", 0}, {"allocation_ratio", -1}};
    in.sizes = {{"participants_per_arm", 1}};
    for (const char* fixed : {"pilot_sd", "pilot_df", "allocation_ratio"}) {
        (void)read(in.context());
        in.nums[fixed] = 1;
    }
    // What is left is the size: 1 per arm at a ratio of 1 leaves 1 + 1 − 2 = 0 degrees of freedom.
    EXPECT_EQ(refusal_of(read(in.context()), "read"),
              "participants_per_arm: l’essai principal demande au moins un degré de liberté pour "
              "sa variance commune — au moins deux participants par bras");
    EXPECT_EQ(band(0.2), "petit (0,1 ≤ δ < 0,3)");
    // Comes last because it judges the lookups made by the calls above, whose results were mostly
    // discarded.
    french_texts::expect_no_missing_keys("methods.pilot");
}

}  // namespace
}  // namespace sorvelt::pilot
