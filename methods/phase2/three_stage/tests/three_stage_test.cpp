// The three-stage design through the method contract: its identity and
// schema, the continuation masses, the published designs with Ensign's
// first stage among them, fixed sizes, the long-enumeration guard, the
// refusals of an entered design, its power and rows against every path of
// responses, a cancel inside one size's enumeration, and the sentence in
// English and French.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Exercises the three-stage method from its schema to its printed sentence. Inputs made by
// rates_of hold only the rates and choices, and design() turns them into sizes and critical
// counts; entered_design supplies a complete design for power() and derived_extras(). design_of
// reduces a design or a refusal to one string, so case tables can hold plain expected texts. The
// continuation masses are checked directly on a binomial table, and the sentence tests either
// solve a request through the catalogue's facade or hand justification() a size built by hand.
const ThreeStage method;
// Used both as a fixed maximum size, where the refusal reports it as 0, and as a critical count,
// where it is refused as not a whole number.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Leaves sizes empty, so that design() searches over the maximum size unless a test fixes one
// afterwards. The defaults are the same as the schema's, optimal and chen.
Inputs rates_of(double p0, double p1, std::string criterion = "optimal",
                std::string first_stage = "chen") {
    Inputs in;
    in.nums = {{"p_poor", p0}, {"p_good", p1}};
    in.choices = {{"criterion", std::move(criterion)}, {"first_stage", std::move(first_stage)}};
    return in;
}

// The level reaches the method through this analysis, since rates_of and entered_design put no
// alpha among their numbers.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// "r₁/n₁, r₂/n₂, r₃/n", as the tables print a design.
std::string design_of(const Inputs& in, double alpha, double power) {
    // A refusal is returned as its text, so a caller compares one string whichever way the search
    // ends. The values are read by position as r₁, r₂, r₃ and the sizes by axis name, and all are
    // cumulative: values 0, 1, 2 with sizes 8, 13, 19 print as "0/8, 1/13, 2/19".
    const auto d = method.design(in.context(at_level(alpha)), power);
    if (!d) return refusal_of(d);
    const auto count = [&](std::size_t i) {
        return std::to_string(static_cast<std::int64_t>(d->values.at(i).value));
    };
    const auto size = [&](std::string_view axis) {
        return std::to_string(static_cast<std::int64_t>(d->sizes.find(axis)->second));
    };
    return count(0) + "/" + size("participants_stage_1") + ", " + count(1) + "/" +
           size("participants_stage_2") + ", " + count(2) + "/" + size("participants");
}

TEST(ThreeStage, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "phase2-three-stage");
    EXPECT_EQ(method.metadata().module, "M12");
    EXPECT_EQ(method.metadata().synonyms.size(), 8u);
    EXPECT_EQ(method.size_search({}), SizeSearch::design);
    EXPECT_EQ(method.effect_param(), "p_good");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is checked first because the assertions below reach the parameters by index: 0 is
    // the level, 3 the criterion, 4 the first-stage rule and 5 to 7 the critical counts.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"alpha", "p_poor", "p_good", "criterion", "first_stage",
                                        "critical_count_1", "critical_count_2", "critical_count"}));
    EXPECT_EQ(s.params[0].label, "Significance level (alpha, one-sided)");
    EXPECT_NE(s.params[0].help.find("Enter it as Chen (1997) and PASS chapter 130 print it"),
              std::string::npos);
    EXPECT_EQ(s.params[3].default_value, ParamValue::choice("optimal"));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("chen"));
    // The critical counts are optional in the schema because a search finds them, yet power()
    // refuses a design that lacks one. Zero is the lowest count that can be entered, so a look
    // that never stops, which would need a bound of −1, cannot be described.
    for (std::size_t i = 5; i < 8; ++i) {
        EXPECT_FALSE(s.params[i].required);
        const auto* integer = std::get_if<ParamType::Integer>(&s.params[i].param_type.kind);
        ASSERT_NE(integer, nullptr);
        EXPECT_FALSE(integer->bounds.admits(-1));
        EXPECT_TRUE(integer->bounds.admits(0));
    }
    ASSERT_EQ(s.size_axes.size(), 3u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(s.size_axes[1].id, "participants_stage_1");
    EXPECT_EQ(s.size_axes[2].id, "participants_stage_2");
    EXPECT_TRUE(s.groups.empty());
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[0].available);
    EXPECT_TRUE(s.targets[3].reason->starts_with("a three-stage design is a test"));
}

// The masses keep one entry for each count from 0 to n₁ and set those up to r₁ to zero without
// rescaling the rest. A bound of −1 therefore keeps the whole row, and a bound of 6 or 9 on six
// participants leaves seven zeros. With no participants the single entry is 1 if the path goes on
// and 0 if it stops. The comparisons are exact because kept entries must equal the table's own.
TEST(ThreeStage, ContinuationMasses) {
    const BinomTable table(6, 0.3);
    const std::vector<double> row(table.pmf(6).begin(), table.pmf(6).end());
    EXPECT_EQ(three_stage::continuation_masses(table, 6, -1), row);
    EXPECT_EQ(three_stage::continuation_masses(table, 6, 6), std::vector<double>(7, 0.0));
    EXPECT_EQ(three_stage::continuation_masses(table, 6, 9), std::vector<double>(7, 0.0));
    std::vector<double> above_two = row;
    above_two[0] = above_two[1] = above_two[2] = 0.0;
    EXPECT_EQ(three_stage::continuation_masses(table, 6, 2), above_two);
    EXPECT_EQ(three_stage::continuation_masses(table, 0, 0), std::vector<double>{0.0});
    EXPECT_EQ(three_stage::continuation_masses(table, 0, -1), std::vector<double>{1.0});

    // Grown participant by participant, the masses are the first stage's
    // counts convolved with the binomial of the participants added.
    three_stage::Continuing c(table, 6, 2);
    // Six participants give seven counts, and each one added lengthens the masses by one, so four
    // more give the counts 0 to 10.
    for (int added = 1; added <= 4; ++added)
        c.add_participant();
    ASSERT_EQ(c.mass().size(), 11u);
    double sum = 0.0;
    for (std::uint64_t s = 0; s <= 10; ++s) {
        double want = 0.0;
        // Only first-stage counts above the bound of 2 go on, so x starts at 3. The test x <= s
        // also keeps the unsigned s - x from wrapping round, and s - x can be at most the 4
        // participants added. For s = 10 only x = 6 contributes, and for s below 3 nothing does.
        for (std::uint64_t x = 3; x <= 6 && x <= s; ++x) {
            if (s - x <= 4) want += dist::binom_pmf(x, 6, 0.3) * dist::binom_pmf(s - x, 4, 0.3);
        }
        EXPECT_NEAR(c.mass()[s], want, 1e-15) << s;
        sum += c.mass()[s];
        // The running sum ends at the probability of passing the first look, here P(X > 2) of
        // about 0.256, and not at 1, because the stopped paths were removed and never put back.
        EXPECT_NEAR(c.cumulative(s), sum, 1e-15) << s;
    }
}

TEST(ThreeStage, PublishedDesignsAndEnsignsFirstStage) {
    struct Case {
        double p0, p1, alpha, power;
        std::string criterion, first_stage, want;
    };
    // The first two rows show what the criterion changes at the same rates. The optimal design
    // needs up to 19 participants but expects about 10.4 under p₀, while the minimax design needs
    // at most 16 but expects about 13.5. An empty want means that only the form of the first stage
    // is checked.
    const std::vector<Case> cases = {
        {0.05, 0.25, 0.05, 0.8, "optimal", "chen", "0/8, 1/13, 2/19"},
        {0.05, 0.25, 0.05, 0.8, "minimax", "chen", "0/12, 1/15, 2/16"},
        {0.1, 0.3, 0.1, 0.9, "optimal", "chen", "0/10, 2/19, 4/26"},
        {0.2, 0.4, 0.05, 0.8, "optimal", "ensign", "0/5, 4/17, 12/43"},
        {0.05, 0.25, 0.05, 0.8, "optimal", "ensign", ""},
        {0.3, 0.5, 0.1, 0.85, "minimax", "ensign", ""},
        {0.7, 0.9, 0.05, 0.8, "optimal", "ensign", ""},
    };
    for (const Case& c : cases) {
        const Inputs in = rates_of(c.p0, c.p1, c.criterion, c.first_stage);
        const std::string got = design_of(in, c.alpha, c.power);
        if (!c.want.empty()) {
            EXPECT_EQ(got, c.want);
        }
        if (c.first_stage != "ensign") continue;
        // Ensign's form: no response at all among at least five.
        const auto d = method.design(in.context(at_level(c.alpha)), c.power);
        // The design is solved again because the string from design_of no longer gives the count
        // and size as numbers.
        ASSERT_TRUE(d) << refusal_of(d);
        EXPECT_EQ(d->values.at(0).value, 0) << got;
        EXPECT_GE(d->sizes.at("participants_stage_1"), 5) << got;
    }
}

// Rates as close as 0.1 and 0.15 need a large maximum size, so an open search is refused before it
// starts. The refusal text carries the estimates it rests on.
TEST(ThreeStage, FixedSizesAndTheLongEnumerationGuard) {
    const Inputs slow = rates_of(0.1, 0.15);
    EXPECT_EQ(design_of(slow, 0.05, 0.8),
              "p_good: a three-stage design for p₀ 0.1 against p₁ 0.15 at these error rates would "
              "have a maximum size near 340, and enumerating every three-stage design of that "
              "size takes minutes (a single-stage test already needs about 252 patients; the "
              "enumeration's cost grows as the fourth power of the size). Simon's two-stage "
              "design sizes this in a moment, or enter a larger difference, or fix the maximum "
              "size to enumerate designs at that size only");
    // A fixed maximum skips the guard and enumerates that size only.
    Inputs fixed = slow;
    fixed.sizes = {{"participants", 30}};
    const auto none = method.design(fixed.context(at_level(0.05)), 0.8);
    ASSERT_FALSE(none);
    // The kind of error is checked as well as its text: a size that was enumerated without success
    // must be reported as no solution, unlike the guard's refusal, which is tied to the input
    // p_good.
    const auto* detail = std::get_if<ComputeError::NoSolution>(&none.error().kind);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail,
              "no three-stage design with a maximum size up to 30 meets a type I error of 0.05 "
              "and a type II error of 0.2 for p₀ 0.1 against p₁ 0.15");

    struct Case {
        double n;
        std::string want;
    };
    const std::string tail =
        " meets a type I error of 0.05 and a type II error of "
        "0.2 for p₀ 0.05 against p₁ 0.25";
    // At a fixed 16 the optimal criterion returns the published minimax design, and at 19 the
    // published optimal one, since both pick the smallest expected size at their own maximum. A
    // maximum of 2 cannot hold three stages of at least one participant each. The last two rows
    // fix the size that the message names: 500 for an entry of 600, and 0 for NaN.
    const std::vector<Case> cases = {
        {16, "0/12, 1/15, 2/16"},
        {19, "0/8, 1/13, 2/19"},
        {2, "no three-stage design with a maximum size up to 2" + tail},
        {600, "no three-stage design with a maximum size up to 500" + tail},
        {nan, "no three-stage design with a maximum size up to 0" + tail},
    };
    for (const Case& c : cases) {
        Inputs in = rates_of(0.05, 0.25);
        in.sizes = {{"participants", c.n}};
        const auto d = method.design(in.context(at_level(0.05)), 0.8);
        // Both branches compare with the same want, so a design returned where a refusal is due
        // fails, and so does a refusal where a design is due.
        if (d) {
            EXPECT_EQ(design_of(in, 0.05, 0.8), c.want);
        } else {
            const auto* no = std::get_if<ComputeError::NoSolution>(&d.error().kind);
            ASSERT_NE(no, nullptr) << c.n;
            EXPECT_EQ(no->detail, c.want);
        }
    }
    // Neither end is a usable goal. With p₁ = 0.25 any finite number of patients may all fail to
    // respond, so power 1 is out of reach for a rule that stops on no responses, and power 0 asks
    // nothing of a design.
    for (const double goal : {1.0, 0.0}) {
        EXPECT_EQ(design_of(rates_of(0.05, 0.25), 0.05, goal),
                  "power_target: the target power must lie strictly between 0 and 1");
    }
}

TEST(ThreeStage, ALevelBelowTheSumsReachIsRefusedAndOneAtItAnswered) {
    // The search compares sums of path probabilities, rounded to about 1e-14,
    // with 1 − α: below 1e-8 that rounding is more than 1e-6 of the level.
    const Inputs wide = rates_of(0.05, 0.6);
    // This level lies just under the limit and the next call uses the limit itself, so together
    // they show that 1e-8 is still accepted.
    EXPECT_EQ(design_of(wide, 0.99e-8, 0.8),
              "alpha: a significance level of 9.9e-9 is below 1e-8, the smallest at which this "
              "method's critical value is computed closely enough to give the power to within "
              "10⁻⁶");
    const auto d = method.design(wide.context(at_level(1e-8)), 0.8);
    ASSERT_TRUE(d.has_value()) << d.error().text();
    Inputs chosen = wide;
    // The solved sizes and counts are copied back because derived_extras() works on a complete
    // design and returns no rows without one.
    chosen.sizes = d->sizes;
    for (const IdValue& v : d->values) chosen.nums[v.id] = v.value;
    const auto rows = method.derived_extras(chosen.values(), chosen.sizes);
    const auto level = std::ranges::find(rows, "actual_alpha", &DerivedExtra::id);
    ASSERT_NE(level, rows.end());
    // The upper check shows that the design keeps its level, and the lower one that so small a
    // probability has not been rounded away to zero.
    EXPECT_LE(level->value, 1e-8);
    EXPECT_GT(level->value, 0);
}

TEST(ThreeStage, ACancelInsideOneSizeStopsAtOnce) {
    // No three-stage design exists at 168 for these rates although no bound
    // rules the size out (a single stage at 168 would meet both errors with
    // its last count taken in part): every first look is followed through
    // its second looks, hundreds of thousands of them. The cancel is raised
    // at the thousandth poll, well inside that one size, and the search
    // must end there without asking again.
    Inputs in = rates_of(0.3, 0.4);
    in.sizes = {{"participants", 168}};
    int polls = 0;
    constexpr int raised_at = 1000;
    // The check counts its own calls and stays true from the thousandth on, so the final count
    // tells whether the search polled again after being told to stop: one more question would
    // leave polls at 1001.
    const CancelCheck cancel = [&] { return ++polls >= raised_at; };
    PowerContext ctx = in.context(at_level(0.05));
    // The context holds only a pointer, so the check and the counter it captures must outlive the
    // call to design().
    ctx.cancel = &cancel;
    const auto d = method.design(ctx, 0.86);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().kind_name(), "cancelled");
    EXPECT_EQ(polls, raised_at);

    // Without the cancel the same size is searched to its end and refused.
    const auto whole = method.design(in.context(at_level(0.05)), 0.86);
    // Ending in no_solution shows that the cancelled run was stopped by its cancel and not by
    // running out of designs.
    ASSERT_FALSE(whole);
    EXPECT_EQ(whole.error().kind_name(), "no_solution");
}

// The sizes are cumulative and come before the counts, in the order n₁, n₂, n, r₁, r₂, r₃. All are
// doubles so that the refusal cases can enter fractions and NaN.
Inputs entered_design(double n1, double n2, double n, double r1, double r2, double r3) {
    Inputs in = rates_of(0.05, 0.25);
    in.nums["critical_count_1"] = r1;
    in.nums["critical_count_2"] = r2;
    in.nums["critical_count"] = r3;
    in.sizes = {{"participants", n}, {"participants_stage_1", n1}, {"participants_stage_2", n2}};
    return in;
}

TEST(ThreeStage, AnEnteredDesignAgainstEveryPathOfResponses) {
    const Inputs in = entered_design(8, 13, 19, 0, 1, 2);
    // Accept probability by summing over the three stages' counts.
    const auto accept = [](double p) {
        // The cumulative sizes 8, 13 and 19 are walked as separate stages of 8, 5 and 6 patients.
        // Starting x at 1 drops the paths stopped at the first look, and the test on x + y drops
        // the one other path stopped at the second, one response followed by none. With x = 1 and
        // y = 1 the path goes on, and z = 0 ends at 2, where the treatment is rejected, while z =
        // 1 ends at 3 and it is accepted.
        double sum = 0.0;
        for (std::uint64_t x = 1; x <= 8; ++x) {
            for (std::uint64_t y = 0; y <= 5; ++y) {
                if (x + y <= 1) continue;
                for (std::uint64_t z = 0; z <= 6; ++z) {
                    if (x + y + z > 2) {
                        sum += dist::binom_pmf(x, 8, p) * dist::binom_pmf(y, 5, p) *
                               dist::binom_pmf(z, 6, p);
                    }
                }
            }
        }
        return sum;
    };
    const auto power = method.power(in.context(at_level(0.05)));
    ASSERT_TRUE(power) << refusal_of(power);
    // One function serves for both errors: at p₁ = 0.25 the probability of accepting is the power,
    // and at p₀ = 0.05 it is the realised level checked below.
    EXPECT_NEAR(*power, accept(0.25), 1e-14);
    EXPECT_NEAR(*power, 0.805, 0.0005);
    IdMap<double> rows;
    // The ids are also collected in a list, so that the order in which the rows are returned is
    // checked as well as their values.
    std::vector<std::string> ids;
    for (const DerivedExtra& d : method.derived_extras(in.values(), in.sizes)) {
        rows[d.id] = d.value;
        ids.push_back(d.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"stage_2_size", "stage_3_size", "expected_size_null",
                                             "expected_size_alternative", "pet_stage_1_null",
                                             "pet_null", "pet_alternative", "actual_alpha"}));
    EXPECT_EQ(rows["stage_2_size"], 5);
    EXPECT_EQ(rows["stage_3_size"], 6);
    EXPECT_NEAR(rows["actual_alpha"], accept(0.05), 1e-14);
    EXPECT_NEAR(rows["pet_stage_1_null"], dist::binom_pmf(0, 8, 0.05), 1e-15);
    // Everyone is treated in the first stage and the later stages count only if reached: 8 + 5 ×
    // (1 − 0.663) + 6 × (1 − 0.880) is about 10.41. The second stopping probability is cumulative
    // and includes the first.
    EXPECT_NEAR(rows["expected_size_null"], 10.41, 0.005);
    EXPECT_NEAR(rows["pet_null"], 0.88, 0.0005);
}

TEST(ThreeStage, RefusalsOfAnEnteredDesign) {
    struct Case {
        Inputs in;
        std::string want;
    };
    Inputs missing = entered_design(8, 13, 19, 0, 1, 2);
    missing.nums.erase("critical_count_2");
    // Each count is bounded below by the one before it and above by its own cumulative size, as
    // responses never decrease from look to look. With counts 2, 1, 3 the second must lie between
    // 2 and 13, so 1 is refused. The smallest size allowed on an axis is checked ahead of the
    // order of the sizes: a second size of 1.4 after a first of 8 is refused for being under 2,
    // and a maximum of 2 for being under 3.
    const std::vector<Case> cases = {
        {entered_design(13, 13, 19, 0, 1, 2),
         "participants_stage_2: the cumulative sizes must increase: first stage 13, second stage "
         "13, maximum 19"},
        {entered_design(8, 19, 19, 0, 1, 2),
         "participants_stage_2: the cumulative sizes must increase: first stage 8, second stage "
         "19, maximum 19"},
        {entered_design(8, 13, 19, 9, 9, 9),
         "critical_count_1: the critical count 9 must lie between 0 and 8"},
        {entered_design(8, 13, 19, 2, 1, 3),
         "critical_count_2: the critical count 1 must lie between 2 and 13"},
        {entered_design(8, 13, 19, 0, 14, 15),
         "critical_count_2: the critical count 14 must lie between 0 and 13"},
        {entered_design(8, 13, 19, 0, 3, 2),
         "critical_count: the critical count 2 must lie between 3 and 19"},
        {entered_design(8, 13, 19, 0, 1, nan),
         "critical_count: a critical count must be a whole number"},
        {missing, "missing critical_count_2"},
        {entered_design(8, 1.4, 19, 0, 1, 2),
         "participants_stage_2: at least 2 participants are required"},
        {entered_design(8, 13, 2, 0, 1, 2), "participants: at least 3 participants are required"},
        {entered_design(8, 13, 500.6, 0, 1, 2),
         "participants: the exact enumeration is carried to 500 participants; a phase II design "
         "of that order is not what these designs are for"},
    };
    for (const Case& c : cases) {
        // power() explains what is wrong, while derived_extras() has no refusal to give and
        // answers the same inputs with an empty list.
        EXPECT_EQ(refusal_of(method.power(c.in.context(at_level(0.05)))), c.want);
        EXPECT_TRUE(method.derived_extras(c.in.values(), c.in.sizes).empty()) << c.want;
    }
}

TEST(ThreeStage, TheSentenceOfASolvedDesign) {
    ComputeRequest request;
    request.method_id = "phase2-three-stage";
    request.target = InferenceTarget::sample_size;
    // Neither the level nor the criterion is set, so the sentence also shows the default
    // criterion, optimal, at work. The design it describes is the one printed as "0/5, 4/17,
    // 12/43" in the published cases.
    request.values.set("p_poor", 0.2).set("p_good", 0.4).set("power_target", 0.8);
    example::choose(request.values, "first_stage", "ensign");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    // The expected text stops just before the achieved power, so this check does not depend on how
    // its digits are printed.
    EXPECT_TRUE(result->justification.starts_with(
        "A three-stage single-arm phase II design (Chen 1997), the optimal design (the smallest "
        "expected size under p₀) with Ensign et al.'s first stage, which stops only on no "
        "responses, treats 5 participants in the first stage, 17 in all by the second and 43 in "
        "all: the treatment is rejected after the first stage if 0 or fewer respond, after the "
        "second if 4 or fewer of the 17 respond, and at the end if 12 or fewer of the 43 "
        "respond. It accepts a treatment whose true response rate is 0.4 with "))
        << result->justification;
    EXPECT_NE(result->justification.find(", the probability of stopping after the first stage "),
              std::string::npos);
    EXPECT_NE(result->justification.find("; every probability is an exact binomial calculation."),
              std::string::npos);
}

TEST(ThreeStage, TheSentenceWithoutRowsAndWithRecruitment) {
    CanonicalSet values;
    // No critical counts are given, so the sentence must put a question mark in place of each one
    // and still be complete.
    values.nums = {{"p_poor", 0.05}, {"p_good", 0.25}, {"alpha", 0.05}};
    DesignSize size = contract_inputs::solved("participants", 16, 18);
    for (const auto& [axis, n, r] :
         {std::tuple{"participants_stage_1", 12, 14}, std::tuple{"participants_stage_2", 15, 17}}) {
        // Each axis needs an analysed and a recruited component. The sentence takes 12, 15 and 16
        // from the first kind and adds 14, 17 and 18 in brackets from the second.
        size.components.push_back({axis, SizeStage::analysed, n, static_cast<double>(n), true});
        size.components.push_back({axis, SizeStage::recruited, r, static_cast<double>(r), true});
    }
    const IdMap<std::string> choices{{"criterion", "minimax"}};
    const IdMap<std::string> variants;
    // The criterion found the design solved for.
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, size, reported, 0.801),
              "A three-stage single-arm phase II design (Chen 1997), the minimax design (the "
              "smallest maximum size), treats 12 participants in the first stage, 15 in all by "
              "the second and 16 in all (14, 17 and 18 recruited after dropout inflation): the "
              "treatment is rejected after the first stage if ? or fewer respond, after the "
              "second if ? or fewer of the 15 respond, and at the end if ? or fewer of the 16 "
              "respond. It accepts a treatment whose true response rate is 0.25 with 80.1% power "
              "and one whose rate is 0.05 with probability at most 0.05, the one-sided type I "
              "error; every probability is an exact binomial calculation.");
    // A design entered for its power was found by no criterion and no
    // first-stage rule.
    const IdMap<std::string> ensign{{"criterion", "minimax"}, {"first_stage", "ensign"}};
    // The choices still name a criterion and Ensign's rule, but the target is power, so the
    // sentence must ignore them and say that the design was entered.
    const Reported entered{Selection{variants, ensign}, {}, InferenceTarget::power};
    EXPECT_TRUE(method.justification(values, size, entered, 0.801)
                    .starts_with("A three-stage single-arm phase II design (Chen 1997), as "
                                 "entered, treats 12 "));
}

TEST(ThreeStage, EveryTextHasItsFrenchForm) {
    // Kept in a named variable so that French stays in force until the end of the test, including
    // the final check.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = "phase2-three-stage";
    request.target = InferenceTarget::sample_size;
    request.values.set("p_poor", 0.2).set("p_good", 0.4).set("power_target", 0.8);
    example::choose(request.values, "first_stage", "ensign");
    example::choose(request.values, "criterion", "minimax");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Un plan de phase II à un bras en trois étapes"))
        << result->justification;
    (void)method.design(rates_of(0.1, 0.15).context(at_level(0.05)), 0.8);
    (void)method.design(rates_of(0.1, 0.15).context(at_level(0.05)), 1.0);
    // This call and its neighbours discard their results, as they are made only to have refusals
    // worded in French: the long enumeration, a power of 1, a size without a design, and entered
    // sizes or counts out of order.
    Inputs none = rates_of(0.05, 0.25);
    none.sizes = {{"participants", 2}};
    (void)method.design(none.context(at_level(0.05)), 0.8);
    for (const Inputs& in :
         {entered_design(13, 13, 19, 0, 1, 2), entered_design(8, 13, 19, 2, 1, 3)})
        (void)method.power(in.context(at_level(0.05)));
    // Comes last so that it covers the texts produced by all the calls above.
    french_texts::expect_no_missing_keys(method);
}

TEST(ThreeStage, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("phase2-three-stage", 88);
}

}  // namespace
}  // namespace sorvelt::phase2
