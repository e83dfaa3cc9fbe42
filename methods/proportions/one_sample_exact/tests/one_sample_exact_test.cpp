// The exact one-proportion test through its contract: the powers and
// regions its behaviour is pinned on, the sizes of a full scan in R found by
// the engine's whole-number search, the rounding of a size and its limit,
// the frames, the derived rows, the interval, the refusals in their order,
// the sentences in both languages, and its published examples through the
// catalogue.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/binomial_region.hpp"
#include "methods/shared/clopper_pearson.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// Shared by all the tests; what varies between cases travels in the Inputs and the Analysis handed
// to each call.
const OneProportionExact method;

// One row of the reference table. The rows are read by position, so the order of the fields must
// match the included file. All are doubles, even the flag one_sided, which is tested as > 0, and
// the expected size first, which is cast to an integer before it is compared.
struct SizeCase {
    double p0, delta, alpha, one_sided, target, first;
};

// The rows are pulled in inside the braces, so the included text becomes the initialiser itself.
// The macro is defined only around the include, which keeps it from reaching later code.
constexpr SizeCase sizes[] = {
#define BINOMIAL_EXACT_SIZES
#include "methods/shared/tests/reference/binomial_region_reference.inc"
#undef BINOMIAL_EXACT_SIZES
};

// Builds the inputs of one case. Without n the participants stay unset, as a solve for the size
// needs. The level is put among the values because derived_extras is handed no Analysis and can
// find it only there.
Inputs entered(double p0, double delta, std::optional<double> n, std::string_view tails) {
    Inputs in;
    in.nums = {{"p_reference", p0}, {"difference", delta}, {"alpha", 0.05}};
    if (n) in.sizes = {{"participants", *n}};
    in.choices = {{"tails", std::string(tails)}};
    return in;
}

// Returns −1 on a refusal, which no power can equal. The expectation inside matters as well: a
// test comparing two calls would otherwise pass when both are refused, as −1 equals −1.
double power_at(double p0, double delta, double n, std::string_view tails, Analysis analysis = {}) {
    const auto power = method.power(entered(p0, delta, n, tails).context(analysis));
    EXPECT_TRUE(power) << power.error().text();
    return power.value_or(-1);
}

// Reduces the rows to their ids in order, so one comparison pins which rows appear, which are
// absent and how they are sorted.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    return ids;
}

TEST(OneProportionExact, ThePowersAndRegionsItsBehaviourIsPinnedOn) {
    // G*Power's post-hoc power: reject at 17 of 20.
    EXPECT_NEAR(power_at(0.65, 0.15, 20, "one_sided"), 0.411449, 5e-7);
    Inputs gpower = entered(0.65, 0.15, 20, "one_sided");
    const auto rows = method.derived_extras(gpower.values(), gpower.sizes);
    // An ASSERT and not an EXPECT, since the lines below index the rows. The count is 17 because
    // under 0.65 the chance of 17 or more out of 20 is 0.0444, within 0.05, while that of 16 or
    // more is 0.118.
    ASSERT_EQ(ids_of(rows), (std::vector<std::string>{"critical_count_upper", "actual_alpha"}));
    EXPECT_EQ(rows[0].value, 17);
    EXPECT_EQ(rows[0].label, "Smallest number of responses that rejects (upper tail)");
    EXPECT_NEAR(rows[1].value, 0.044376, 5e-7);

    // p₁ = 1 is accepted: the power is 1 once the region has an upper part.
    EXPECT_EQ(power_at(0.8, 0.2, 13, "one_sided"), 0.0);
    // Even a full count must be unlikely enough under the reference: 0.8^13 is 0.055, above 0.05,
    // so 13 participants can never reject, while 0.8^14 is 0.044 and 14 of 14 does. With p₁ = 1
    // all the probability sits on that count, hence the exact 0 and 1.
    EXPECT_EQ(power_at(0.8, 0.2, 14, "one_sided"), 1.0);
    // p₁ = 0 rejects below in the same way.
    EXPECT_EQ(power_at(0.2, -0.2, 14, "one_sided"), 1.0);

    // The power is saw-toothed: one more participant can lower it (the
    // critical count steps from 14 to 15 at 172).
    EXPECT_NEAR(power_at(0.05, 0.05, 171, "one_sided"), 0.819445, 5e-7);
    EXPECT_NEAR(power_at(0.05, 0.05, 172, "one_sided"), 0.747929, 5e-7);

    // Two-sided, each tail at α/2 on its own: at p₀ 0.5 and 20 the lower
    // tail rejects at 5 or fewer and the upper at 15 or more.
    Inputs two = entered(0.5, 0.2, 20, "two_sided");
    const auto two_rows = method.derived_extras(two.values(), two.sizes);
    ASSERT_EQ(ids_of(two_rows), (std::vector<std::string>{"critical_count_upper",
                                                          "critical_count_lower", "actual_alpha"}));
    EXPECT_EQ(two_rows[0].value, 15);
    EXPECT_EQ(two_rows[1].value, 5);
    // At p₀ 0.5 the tails mirror each other, so the realised size is twice one tail: 21700 / 2^20
    // = 0.0207 for 5 or fewer. Taking in 6 would make it 0.0577, above the 0.025 each tail may
    // spend.
    EXPECT_NEAR(two_rows[2].value, 2 * 0.020694732666015625, 1e-15);
    // A lower tail that rejects nothing leaves the upper one alone.
    Inputs skewed = entered(0.05, 0.2, 10, "two_sided");
    // No responses at all out of 10 has probability 0.95^10 = 0.599 under the reference, far above
    // 0.025, so the lower tail has no count to show and its row is left out.
    EXPECT_EQ(ids_of(method.derived_extras(skewed.values(), skewed.sizes)),
              (std::vector<std::string>{"critical_count_upper", "actual_alpha"}));
}

TEST(OneProportionExact, SizesOfAFullScanInRByTheWholeNumberSearch) {
    // Guards the loop: a table that came out empty or short would otherwise let the test pass with
    // little or nothing checked.
    ASSERT_GE(std::size(sizes), 12u);
    for (const SizeCase& c : sizes) {
        const Inputs in =
            entered(c.p0, c.delta, std::nullopt, c.one_sided > 0 ? "one_sided" : "two_sided");
        // The level of the case is given through the Analysis, while the inputs keep the 0.05 that
        // entered() sets.
        const auto n = in.solve(method, c.target, Analysis{Frame::equality(), c.alpha});
        ASSERT_TRUE(n) << c.p0 << " " << c.delta << ": " << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.first)) << c.p0 << " " << c.delta;
    }
    // Beyond 50,000 participants the search stops there.
    const auto beyond = entered(0.5, 0.001, std::nullopt, "two_sided").solve(method, 0.8);
    // The normal approximation puts this design near 7.85 × 0.25 / 0.001² ≈ 1.96 million
    // participants, so no size within the limit can reach the power and the search must end in a
    // refusal.
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind_name(), "no_solution");
}

TEST(OneProportionExact, ParticipantsAreRoundedHalfAwayFromZeroWithinTheirLimit) {
    EXPECT_EQ(power_at(0.65, 0.15, 1.4, "one_sided"), power_at(0.65, 0.15, 1, "one_sided"));
    // The half is what tells the rounding rules apart: half to even would turn 2.5 into 2. The
    // results are compared exactly because both calls must end up enumerating the same whole size.
    EXPECT_EQ(power_at(0.65, 0.15, 2.5, "one_sided"), power_at(0.65, 0.15, 3, "one_sided"));
    EXPECT_EQ(power_at(0.65, 0.15, 50000.4, "one_sided"), power_at(0.65, 0.15, 50000, "one_sided"));
    // The lower bound applies to the size as entered, before rounding: 0.99 would round to 1 and
    // is still refused. NaN is false in every ordered comparison, so it is caught only by a check
    // that demands at least 1, not by one that looks for less than 1.
    for (const double n : {0.99, 0.0, -3.0, std::nan("")}) {
        const auto few = method.power(entered(0.65, 0.15, n, "one_sided").context());
        EXPECT_EQ(param_of(few.error()), "participants") << n;
        EXPECT_EQ(reason_of(few.error()), "at least one participant is required") << n;
    }
    // The upper limit applies after rounding: 50000.4 is accepted above as 50000, while 50000.5
    // becomes 50001 and is refused. 1e300 fits no integer type, so it has to be turned away before
    // any conversion.
    for (const double n : {50000.5, 50001.0, 1e300}) {
        const auto many = method.power(entered(0.65, 0.15, n, "one_sided").context());
        EXPECT_EQ(reason_of(many.error()),
                  "the exact test is enumerated up to 50000 participants; the asymptotic method "
                  "sizes designs of that order")
            << n;
        // Nor are the regions of such a size shown.
        Inputs out = entered(0.65, 0.15, n, "one_sided");
        // For a size out of range the rows simply stay away; derived_extras returns a plain list
        // and reports no error.
        EXPECT_TRUE(method.derived_extras(out.values(), out.sizes).empty()) << n;
    }
}

TEST(OneProportionExact, TheFramesChooseTheRegion) {
    const double alpha = 0.05;
    // The expected powers are built straight from the region code: p_null places the region and p1
    // gives the probability of landing in it. A wrong tail or a null shifted the wrong way would
    // then show as a different power.
    const auto upper_at = [&](double p_null, std::uint64_t n, double p1) {
        return binomial::Region::upper_only(n, p_null, alpha).probability(n, p1);
    };
    const auto lower_at = [&](double p_null, std::uint64_t n, double p1) {
        return binomial::Region::lower_only(n, p_null, alpha).probability(n, p1);
    };
    const Analysis ni{Frame::non_inferiority(0.1), alpha};
    const Analysis ni_lower{Frame::non_inferiority(0.1), alpha, Direction::lower_better};
    const Analysis sup{Frame::superiority(0.1), alpha};
    const Analysis sup_lower{Frame::superiority(0.1), alpha, Direction::lower_better};
    // The tails and the sign of δ are not read under a margin: a negative δ
    // under non-inferiority with higher better still uses the upper tail at
    // p₀ − m.
    // The null and anticipated rates as the method forms them.
    EXPECT_EQ(power_at(0.6, -0.05, 80, "two_sided", ni), upper_at(0.6 - 0.1, 80, 0.6 + -0.05));
    EXPECT_EQ(power_at(0.6, 0.1, 80, "one_sided", ni), upper_at(0.6 - 0.1, 80, 0.6 + 0.1));
    // Non-inferiority moves the null against the better direction and superiority moves it towards
    // that direction. With a margin of 0.1 the null is 0.5 in each of these cases: 0.6 − 0.1 for
    // non-inferiority with higher better and superiority with lower better, 0.4 + 0.1 for the
    // other two.
    EXPECT_EQ(power_at(0.4, 0.05, 80, "two_sided", ni_lower), lower_at(0.4 + 0.1, 80, 0.4 + 0.05));
    EXPECT_EQ(power_at(0.4, 0.2, 80, "two_sided", sup), upper_at(0.4 + 0.1, 80, 0.4 + 0.2));
    EXPECT_EQ(power_at(0.6, -0.2, 80, "two_sided", sup_lower), lower_at(0.6 - 0.1, 80, 0.6 + -0.2));

    // The rates and the size are valid in themselves, so the refusal can only come from the frame.
    const auto equivalence =
        method.power(entered(0.4, 0.0, 80, "two_sided").context({Frame::equivalence(0.1), alpha}));
    EXPECT_EQ(param_of(equivalence.error()), "frame");
    EXPECT_EQ(reason_of(equivalence.error()),
              "an interval hypothesis does not specify the null distribution, so the exact "
              "binomial test has no equivalence form (Ruda §5.1.2); use the asymptotic method for "
              "an equivalence claim");
    const auto shifted = method.power(
        entered(0.05, 0.1, 80, "two_sided").context({Frame::non_inferiority(0.1), alpha}));
    // The margin is blamed, not the reference: 0.05 is a valid rate on its own and leaves the
    // range only when 0.1 is taken off. The message writes a true minus sign, U+2212, so a plain
    // hyphen would not match.
    EXPECT_EQ(param_of(shifted.error()), "margin");
    EXPECT_EQ(reason_of(shifted.error()),
              "the null value shifted by the margin is \u22120.05, which is not a proportion");

    // The derived rows read the frame from the options and the margin from
    // the values.
    Inputs margin = entered(0.6, -0.05, 80, "two_sided");
    margin.nums["margin"] = 0.1;
    margin.choices["frame"] = "non_inferiority";
    const auto rows = method.derived_extras(margin.values(), margin.sizes);
    ASSERT_EQ(ids_of(rows), (std::vector<std::string>{"critical_count_upper", "actual_alpha"}));
    EXPECT_EQ(rows[0].value, binomial::Region::upper_only(80, 0.5, alpha).upper);
    margin.choices["frame"] = "equivalence";
    // Where the power is refused for the frame, no region may be shown either, though the margin
    // and the size are still set.
    EXPECT_TRUE(method.derived_extras(margin.values(), margin.sizes).empty());
    margin.choices["frame"] = "superiority_margin";
    margin.choices["direction"] = "lower_better";
    // The null is 0.5 once more, as 0.6 − 0.1, but a lower rate is now the better one, so the
    // region lies in the lower tail even though the tails choice still says two-sided.
    EXPECT_EQ(ids_of(method.derived_extras(margin.values(), margin.sizes)),
              (std::vector<std::string>{"critical_count_lower", "actual_alpha"}));
}

TEST(OneProportionExact, TheIntervalIsClopperAndPearsonsAtTheAnticipatedCount) {
    Inputs none = entered(0.2, -0.2, 30, "two_sided");
    // The anticipated rate is 0.2 − 0.2 = 0, which the interval accepts. With no responses the
    // upper limit u solves (1 − u)^30 = 0.025, so u is about 0.116 and the half-width about 0.058.
    const auto at_zero = method.half_width(none.context());
    ASSERT_TRUE(at_zero);
    // Lower limit 0, upper limit the 97.5% quantile of Beta(1, 30).
    EXPECT_NEAR(*at_zero, (1 - std::pow(0.025, 1.0 / 30)) / 2, 1e-14);
    // The count p·n is not made whole, and the frame and tails are not read.
    Inputs some = entered(0.5, -0.4, 25, "one_sided");
    // The anticipated count here is 0.1 × 25 = 2.5. The expected rate is written as the sum 0.5 +
    // −0.4 because the comparison is exact and the double it gives is not the literal 0.1.
    EXPECT_EQ(*method.half_width(some.context({Frame::non_inferiority(0.1), 0.05})),
              precision::clopper_pearson_half_width(0.5 + -0.4, 25, 0.05));
    // p₀ is not tested on its own; the anticipated rate and the size are.
    Inputs bad = entered(0.9, 0.2, 25, "two_sided");
    // 0.9 is a valid reference, but 0.9 + 0.2 = 1.1 is no rate, and the error names the
    // difference.
    EXPECT_EQ(param_of(method.half_width(bad.context()).error()), "difference");
    Inputs big = entered(0.5, 0.1, 50001, "two_sided");
    EXPECT_EQ(param_of(method.half_width(big.context()).error()), "participants");
}

// Each step repairs just the input refused before it, so the next refusal comes into view. The
// invalid tails value is there from the start and is still reported last, after the rates and the
// size.
TEST(OneProportionExact, RefusalsInTheirOrder) {
    Inputs in;
    in.choices = {{"tails", "both"}};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_reference");
    in.nums["p_reference"] = 1.0;
    // The reference of 1 is already out of range here, yet the missing difference is reported
    // first: both values must be present before either is judged.
    EXPECT_EQ(param_of(method.power(in.context()).error()), "difference");
    in.nums["difference"] = 0.5;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "a proportion must lie strictly between 0 and 1, got 1");
    in.nums["p_reference"] = 0.65;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "the reference 0.65 plus the difference 0.5 is 1.15, which is not a proportion");
    in.nums["difference"] = 0.35;
    // 0.65 + 0.35 is 1, which is allowed as an anticipated rate though not as a reference, so the
    // check moves on to the absent participants.
    EXPECT_EQ(method.power(in.context()).error().kind_name(), "missing_parameter");
    in.sizes["participants"] = 20;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
}

TEST(OneProportionExact, TheSentencesQuoteTheRowsAsShown) {
    CanonicalSet values;
    values.nums = {{"p_reference", 0.65}, {"difference", 0.15}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // Rows made by hand, with an empty label: the sentence finds them by id and quotes the shown
    // text, so the wording is tested apart from the computation of the counts.
    const auto row = [](std::string id, double value, std::string shown) {
        return AssumptionRow{std::move(id),      "", value, std::move(shown), std::nullopt,
                             ParamRole::derived, {}};
    };
    const std::vector<AssumptionRow> upper = {row("critical_count_upper", 17, "17"),
                                              row("actual_alpha", 0.044376, "0.044376")};
    const Reported with_upper{Selection{none, one_sided}, upper, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, solved("participants", 20, 23), with_upper, 0.411449),
              "A single-group design requires 20 participants (23 recruited after dropout "
              "inflation) to detect a response rate of 0.8 against a reference of 0.65 (a "
              "difference of 0.15) with 41.1% power at a one-sided significance level of 0.05 "
              "(realised size 0.044376), by the exact binomial test, rejecting at 17 or more "
              "responses; the sample size is the first at which the enumerated power reaches "
              "the target.");
    const std::vector<AssumptionRow> both = {row("critical_count_upper", 15, "15"),
                                             row("critical_count_lower", 5, "5")};
    // No tails choice is given at all, and the sentence then says two-sided. The rows also lack a
    // realised size, so the text must run from the level straight to "by the exact binomial test".
    const Reported two_sided{Selection{none, none}, both, InferenceTarget::power};
    const std::string two =
        method.justification(values, solved("participants", 20), two_sided, 0.5);
    EXPECT_NE(two.find("at a two-sided significance level of 0.05, by the exact binomial test, "
                       "rejecting at 15 or more responses or at 5 or fewer;"),
              std::string::npos)
        << two;
    const std::vector<AssumptionRow> lower = {row("critical_count_lower", 3, "3")};
    const Reported below{Selection{none, one_sided}, lower, InferenceTarget::power};
    EXPECT_NE(method.justification(values, solved("participants", 20), below, 0.5)
                  .find(", rejecting at 3 or fewer responses;"),
              std::string::npos);
    // Without rows, neither a realised size nor a region.
    const Reported bare{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_NE(method.justification(values, solved("participants", 20), bare, 0.5)
                  .find("of 0.05, by the exact binomial test; the sample size"),
              std::string::npos);

    CanonicalSet interval;
    interval.nums = {{"p_reference", 0.5}, {"difference", -0.4}, {"alpha", 0.05}};
    const std::vector<AssumptionRow> goal = {row("half_width_target", 0.02, "0.02")};
    // The rate 0.5 + −0.4 is slightly below 0.1 as a double, and the sentence must still print
    // 0.1. The achieved power is passed as 0, as the precision sentence has no place for it.
    const Reported precise{Selection{none, none}, goal, InferenceTarget::precision};
    EXPECT_EQ(method.justification(interval, solved("participants", 914), precise, 0),
              "A single-group study requires 914 participants to estimate a proportion of about "
              "0.1 to within ±0.02 — half the width of the two-sided 95% exact (Clopper–Pearson) "
              "interval, taken at that anticipated proportion (PASS chapter 115).");

    // The language holds for as long as this object lives, so it needs a name and must come after
    // the English checks. A temporary would end its scope at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title,
              "Une proportion comparée à une valeur de référence (test binomial exact)");
    EXPECT_NE(method.justification(values, solved("participants", 20, 23), with_upper, 0.411449)
                  .find("(taille réelle 0.044376), par le test binomial exact, avec rejet à "
                        "partir de 17 réponses"),
              std::string::npos);
    (void)method.justification(interval, solved("participants", 914), precise, 0);
    (void)method.power(entered(0.65, 0.5, 20, "one_sided").context());
    // This has to come last. The two calls above with discarded results are made for the texts
    // they render in French, the precision sentence and the refusal of 0.65 + 0.5 = 1.15, so that
    // their keys are looked up too.
    french_texts::expect_no_missing_keys(method);
}

TEST(OneProportionExact, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-one-sample-exact");
    ASSERT_TRUE(reports);
    // The count is asserted before the reports are picked by position. The positions below pin the
    // order of the catalogue, so adding or moving an example means updating the count and the
    // indices together.
    ASSERT_EQ(reports->size(), 60u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->at(0).fixture_id, "ruda-table-5.1-p0-0.10-80");
    EXPECT_EQ(reports->at(8).fixture_id, "gpower-4.3-post-hoc-power");
    EXPECT_EQ(reports->at(9).fixture_id, "pass-120-ex1-p1-0.1-participants");
    EXPECT_EQ(reports->at(10).fixture_id, "pass-120-ex1-p1-0.1-critical_count_upper");
    EXPECT_EQ(reports->at(37).fixture_id, "machin-17.1-0.50-0.65-90-participants");
    EXPECT_EQ(reports->at(45).fixture_id, "pass-115-ex1-w0.04-p0.1");
    EXPECT_EQ(reports->at(59).fixture_id, "pass-115-ex1-w0.1-p0.5");
    EXPECT_EQ(reports->at(59).expected, 402);

    // The description writes a sum as the double it is.
    const std::vector<Fixture> fixtures = method.fixtures();
    // 0.3 + 0.15 in doubles is 0.44999999999999996, and the description keeps every digit.
    // Rounding it to 0.45 would break this exact comparison.
    EXPECT_EQ(fixtures.at(2).description,
              "p₀ 0.3 against p₁ 0.44999999999999996, one-sided alpha 0.05, power 0.8 => 67");
}

}  // namespace
}  // namespace sorvelt::proportions
