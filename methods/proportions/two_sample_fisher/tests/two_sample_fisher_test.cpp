// Fisher's exact test of two proportions through its contract and the
// catalogue: the sizes its behaviour is pinned on, the scan's proven start
// against a plain scan, the arms' limit of 1,000 and the size limit it
// declares, the refusals in their order, a search that stops when cancelled,
// the derived rows, the sentence in both languages, and its published
// examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "methods/proportions/fisher_exact.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/two_sample_fisher/two_sample_fisher.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// One const object serves all the tests here; each method they call on it is const, so no test can
// leave a setting behind for the next.
const TwoProportionsFisher method;

using catalogue_checks::facade;

// The level entered here is 0.05. Without a size the map of sizes stays empty, which is the form
// the solver and scan_start are given; with one, the inputs are ready for power.
Inputs entered(double p_c, double delta, std::optional<double> n, std::string_view tails,
               double ratio = 1) {
    Inputs in;
    in.nums = {{"p_control", p_c}, {"difference", delta}, {"alpha", 0.05}};
    // A ratio of 1 is left out rather than entered, so the equal designs also run the path on
    // which the method finds no allocation ratio and takes the arms as equal.
    if (ratio != 1) in.nums["allocation_ratio"] = ratio;
    if (n) in.sizes = {{"participants_per_arm", *n}};
    in.choices = {{"tails", std::string(tails)}};
    return in;
}

// The same kind of design as a catalogue request. Tails are set for a one-sided test only: a
// two-sided request leaves the choice out and depends on the default.
ComputeRequest size_request(double p_c, double delta, double power, bool one_sided) {
    ComputeRequest r;
    r.method_id = "proportions-two-sample-fisher";
    r.target = InferenceTarget::sample_size;
    r.values = RawValues()
                   .set("p_control", p_c)
                   .set("difference", delta)
                   .set("alpha", 0.05)
                   .set("power_target", power);
    if (one_sided) r.values.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    return r;
}

TEST(TwoProportionsFisher, TheSizesItsBehaviourIsPinnedOn) {
    struct Case {
        double p_c, delta, power;
        bool one_sided;
        std::int64_t n;
    };
    // At a level of 0.05, the first row compares 0.05 + 0.25 = 0.3 with 0.05 and the second 0.3 -
    // 0.25 = 0.05 with 0.3: the same two rates with the arms exchanged. The third is two-sided and
    // compares 0.54 with 0.44.
    const Case cases[] = {
        {0.05, 0.25, 0.8, true, 34},
        // The lower tail of the mirrored design: the same size.
        {0.3, -0.25, 0.8, true, 34},
        {0.44, 0.1, 0.9, false, 546},
    };
    for (const Case& c : cases) {
        // The size is left out because it is what solve has to find.
        const Inputs in =
            entered(c.p_c, c.delta, std::nullopt, c.one_sided ? "one_sided" : "two_sided");
        const auto n = in.solve(method, c.power, Analysis{Frame::equality(), 0.05});
        ASSERT_TRUE(n) << c.p_c << " " << c.delta << ": " << n.error().text();
        EXPECT_EQ(*n, c.n) << c.p_c << " " << c.delta;
    }
    // No difference: no size reaches a power above the level.
    const auto none = facade().compute(size_request(0.3, 0, 0.8, false));
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind_name(), "no_solution");
}

TEST(TwoProportionsFisher, TheScanStartNeverPassesTheSmallestSizeThatMeetsTheTarget) {
    // The start is proven from a bound on the power: no smaller size can
    // reach the target. Against a plain scan from one participant up, over
    // rates near 0, 1/2 and 1, both directions, both sides, three levels,
    // two targets and unequal allocation, and the PASS design of 546.
    struct Design {
        double p_c, delta, ratio;
        std::string_view tails;
    };
    // The grid has 4 × 3 = 12 pairs of rate and difference. Three leave the open interval from 0
    // to 1 (0.05 - 0.25, 0.8 + 0.3 and 0.8 + 0.45), so 9 pairs stay; with two ratios and two
    // choices of tails they give 36 designs, and 37 with the one listed here.
    std::vector<Design> designs = {{0.44, 0.1, 1, "two_sided"}};
    for (const double p_c : {0.05, 0.3, 0.5, 0.8})
        for (const double delta : {0.3, -0.25, 0.45})
            for (const double ratio : {1.0, 2.0})
                for (const std::string_view tails : {"two_sided", "one_sided"})
                    if (p_c + delta > 0 && p_c + delta < 1)
                        designs.push_back({p_c, delta, ratio, tails});
    int tried = 0;
    for (const Design& d : designs) {
        for (const double alpha : {0.01, 0.05, 0.1}) {
            for (const double target : {0.8, 0.9}) {
                // The level under test travels in the analysis, which is where power and
                // scan_start read it. The 0.05 that entered puts among the numbers does not change
                // with the loop.
                const Analysis analysis{Frame::equality(), alpha};
                Inputs in = entered(d.p_c, d.delta, std::nullopt, d.tails, d.ratio);
                const auto start =
                    method.scan_start(in.context(analysis), "participants_per_arm", target);
                ASSERT_TRUE(start) << d.p_c << " " << d.delta;
                std::int64_t smallest = 1;
                // The loop needs no upper end: once an arm passes 1000, power returns a refusal
                // and the assertion ends the test. It goes up one by one because power can dip as
                // the size grows, so only a full scan finds the first size that meets the target.
                for (;; ++smallest) {
                    in.sizes["participants_per_arm"] = static_cast<double>(smallest);
                    const auto power = method.power(in.context(analysis));
                    ASSERT_TRUE(power) << smallest;
                    if (*power >= target) break;
                }
                // A start below the smallest size only costs time. A start above it would make the
                // search step over the right answer and report a larger trial, so the comparison
                // is one-sided.
                EXPECT_LE(*start, smallest) << d.p_c << " " << d.delta << " " << d.ratio << " "
                                            << d.tails << " " << alpha << " " << target;
                ++tried;
            }
        }
    }
    // Three levels times two targets make 6 runs a design, 222 in all for 37 designs. The count
    // shows that the loops above did run.
    EXPECT_EQ(tried, 6 * static_cast<int>(designs.size()));
    // Where the scan is long, the start spares most of it: PASS's 546 starts
    // above 500.
    const auto pass = method.scan_start(entered(0.44, 0.1, std::nullopt, "two_sided").context(),
                                        "participants_per_arm", 0.9);
    ASSERT_TRUE(pass);
    EXPECT_GE(*pass, 500);
}

TEST(TwoProportionsFisher, EitherArmIsLimitedToAThousand) {
    const auto power = [](double n, double ratio) {
        return method.power(entered(0.44, 0.1, n, "two_sided", ratio).context());
    };
    const std::string limit =
        "Fisher's exact test is enumerated up to 1000 participants per arm; the z-test method "
        "with Yates's correction sizes designs of that order";
    EXPECT_TRUE(power(1000, 1));
    // 1000.5 is refused because the control arm rounds to 1001. 1e300 checks that the limit is
    // applied to the floating-point size, before it becomes an integer.
    for (const double n : {1000.5, 1001.0, 1e300})
        EXPECT_EQ(reason_of(power(n, 1).error()), limit) << n;
    // The treatment arm counts too: 600 on control and 1,200 on treatment.
    EXPECT_EQ(reason_of(power(600, 2).error()), limit);
    // With a ratio of 0.5 the treatment arm is 500, so control may use the whole 1000.
    EXPECT_TRUE(power(1000, 0.5));
    // 0.99 would round to one participant, yet it is refused: the check looks at the size as
    // entered, before rounding. The last value is not a number and must fail the same check.
    for (const double n : {0.99, 0.0, std::nan("")}) {
        EXPECT_EQ(reason_of(power(n, 1).error()), "at least one participant per arm is required")
            << n;
    }

    // The size limit keeps the larger arm within 1,000.
    const auto limit_at = [](double ratio) {
        // The limit counts control participants. It is 1000 / 2 = 500 at a ratio of 2 and 333 at a
        // ratio of 3, where 334 would need 1002 on treatment; at 0.5 control is the larger arm and
        // keeps 1000.
        const Inputs in = entered(0.44, 0.1, std::nullopt, "two_sided", ratio);
        return method.size_limit(in.context(), "participants_per_arm");
    };
    ASSERT_TRUE(limit_at(2));
    EXPECT_EQ(limit_at(2)->value, 500);
    EXPECT_EQ(limit_at(2)->message, limit);
    EXPECT_EQ(limit_at(0.5)->value, 1000);
    EXPECT_EQ(limit_at(3)->value, 333);
    // An axis the method does not know gets no limit at all.
    EXPECT_FALSE(method.size_limit(entered(0.44, 0.1, 10, "two_sided").context(), "participants"));

    // A design that needs more than the limit allows is refused at the limit,
    // with the treatment arm at twice the control's.
    const auto refused = entered(0.44, 0.05, std::nullopt, "two_sided", 2).solve(method, 0.9);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind_name(), "no_solution");
}

TEST(TwoProportionsFisher, RefusalsInTheirOrder) {
    // Each step repairs just the input refused last and leaves the later ones missing or wrong, so
    // the next refusal shows which check follows. The bad tails word is there from the start and
    // surfaces only when everything before it is in order.
    Inputs in;
    in.choices = {{"tails", "both"}};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_control");
    // 0.75 serves both halves of the check on the treatment rate: adding 0.3 gives 1.05, which is
    // refused, and adding 0.25 gives exactly 1 in binary, with no rounding to blur the boundary.
    in.nums["p_control"] = 0.75;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "difference");
    in.nums["difference"] = 0.3;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "the control rate 0.75 plus the difference 0.3 is 1.05, which is not a proportion");
    // A treatment rate of exactly 1 is a proportion here.
    in.nums["difference"] = 0.25;
    EXPECT_EQ(method.power(in.context()).error().kind_name(), "missing_parameter");
    in.sizes["participants_per_arm"] = 20;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
    in.choices["tails"] = "two_sided";
    EXPECT_TRUE(method.power(in.context()));
    // The treatment rate would be a valid 0.25 here, so the refusal comes from the control rate
    // alone, whose range leaves out both ends.
    in.nums["p_control"] = 0;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "a proportion must lie strictly between 0 and 1, got 0");
}

TEST(TwoProportionsFisher, TheSearchStopsWhenCancelled) {
    std::atomic<int> polls = 0;
    ProgressHooks hooks;
    // The hook answers yes from the 41st poll on, so the search is already under way when it is
    // told to stop. The counter is atomic, which lets any thread poll it.
    hooks.cancelled = [&polls] { return ++polls > 40; };
    const double start = processor_seconds();
    const auto result = facade().compute_with(size_request(0.44, 0.1, 0.9, false), hooks);
    const double took = processor_seconds() - start;
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind_name(), "cancelled");
    // The bound on time catches a search that polls too seldom, or that notices the cancellation
    // only after finishing its scan.
    EXPECT_LT(took, 0.2);
}

TEST(TwoProportionsFisher, DerivedRowsAndTheSentence) {
    // Equal arms give a single row, the total of 2 × 34 = 68. A ratio of 1.5 adds the treatment
    // arm in front: 1.5 × 40 = 60, and 100 in all.
    Inputs equal = entered(0.05, 0.25, 34, "one_sided");
    const auto rows = method.derived_extras(equal.values(), equal.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "participants_total");
    EXPECT_EQ(rows[0].value, 68);
    Inputs unequal = entered(0.05, 0.25, 40, "one_sided", 1.5);
    const auto two = method.derived_extras(unequal.values(), unequal.sizes);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].id, "participants_treatment");
    EXPECT_EQ(two[0].label, "Treatment-arm participants (implied by the allocation ratio)");
    EXPECT_EQ(two[0].value, 60);
    EXPECT_EQ(two[1].value, 100);
    Inputs no_size = entered(0.05, 0.25, std::nullopt, "one_sided");
    EXPECT_TRUE(method.derived_extras(no_size.values(), no_size.sizes).empty());

    CanonicalSet values;
    values.nums = {{"p_control", 0.05}, {"difference", 0.25}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    const Reported reported{Selection{none, one_sided}, {}, InferenceTarget::sample_size};
    // The sentence is built from the values passed in: the rate of 0.3 is 0.05 + 0.25, and a power
    // of 0.80539 is printed as 80.5%.
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 34), reported, 0.80539),
              "A two-arm design requires 34 participants per arm (68 in all) to detect a response "
              "rate of 0.3 against 0.05 in the control group (a risk difference of 0.25) with "
              "80.5% power at a one-sided significance level of 0.05, by Fisher's exact test with "
              "the power enumerated over every possible table; the sample size is the first at "
              "which that power reaches the target.");
    // The second number of the size is the one recruited per arm, and both totals are doubled: 68
    // analysed and 76 recruited.
    EXPECT_NE(method.justification(values, solved("participants_per_arm", 34, 38), reported, 0.8)
                  .find("34 participants per arm (68 in all; 38 per arm and 76 in all recruited "
                        "after dropout inflation)"),
              std::string::npos);
    CanonicalSet allocated = values;
    allocated.nums["allocation_ratio"] = 1.5;
    // No tails choice is passed here, and the sentence must then call the level two-sided, the
    // same default that power uses.
    const Reported two_sided{Selection{none, none}, {}, InferenceTarget::power};
    const std::string sentence =
        method.justification(allocated, solved("participants_per_arm", 40), two_sided, 0.8);
    EXPECT_NE(sentence.find("requires 40 participants on the control arm and 60 on the treatment "
                            "arm (100 in all) to detect"),
              std::string::npos)
        << sentence;
    EXPECT_NE(sentence.find("at a two-sided significance level"), std::string::npos);
    // An empty size is written as 0 participants; the sentence is still produced.
    EXPECT_NE(method.justification(values, DesignSize{}, reported, 0.8)
                  .find("requires 0 participants per arm"),
              std::string::npos);

    // French stays in force as long as this object lives, so it needs a name and has to stand
    // before the first text that is rendered in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title, "Deux proportions, test exact de Fisher");
    EXPECT_NE(
        method.justification(allocated, solved("participants_per_arm", 40, 44), two_sided, 0.8)
            .find("40 participants dans le bras contrôle et 60 dans le bras traité (100 au total\u202F; "
                  "44 dans le bras contrôle et 66 dans le bras traité à recruter"),
        std::string::npos);
    (void)method.derived_extras(unequal.values(), unequal.sizes);
    (void)method.justification(values, solved("participants_per_arm", 34, 38), reported, 0.8);
    (void)method.power(entered(0.75, 0.3, 20, "two_sided").context());
    (void)method.power(entered(0.44, 0.1, 2000, "two_sided").context());
    // This comes last because the four calls above, whose results are dropped, first render more
    // texts in French: the derived rows, the sentence with recruitment, the refusal of 0.75 + 0.3
    // and the limit passed by 2000.
    french_texts::expect_no_missing_keys(method);
}

TEST(TwoProportionsFisher, PublishedExamplesReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-two-sample-fisher");
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 22u);
    catalogue_checks::expect_passed(*reports);
    // Positions are pinned together with identifiers, so a fixture that is added, removed or moved
    // shows up here even when every fixture passes.
    EXPECT_EQ(reports->at(0).fixture_id, "ruda-table-5.3-0.05-0.30-a05-80");
    EXPECT_EQ(reports->at(6).fixture_id, "pass-194-ex1-p0.65-n50");
    EXPECT_EQ(reports->at(19).fixture_id, "pass-194-ex1-p0.7-n650");
    EXPECT_EQ(reports->at(20).fixture_id, "pass-194-ex2-546");
    EXPECT_EQ(reports->at(20).actual, 546);
    EXPECT_EQ(reports->at(21).fixture_id, "pass-194-ex3-bennett-hsu");
    EXPECT_EQ(method.fixtures().at(6).description,
              "0.65 against 0.6, 50 a group, two-sided 0.05 => power 0.05398");
}

}  // namespace
}  // namespace sorvelt::proportions
