// The low-incidence two-group trial through the method contract: the
// refusals in order, the power's symmetry in ±δ and its missing far tail,
// the size of 1, the worked case of Ruda's §17.3.3 with its derived rows,
// the shift rows, a vanishing difference whose significance size is left
// out, the conversions, the sentence, the French texts, the published
// examples, and the powers, half-widths and sizes against R's pnorm and
// qnorm (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/low_incidence/low_incidence.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2::low_incidence {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One instance serves all the tests in the file; it is const, so no test can leave state behind
// for the next.
const LowIncidence method;
// Stands for "not given" in both directions: at() leaves the size out when n is NaN, and
// value_of() returns it when a row is absent.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One reference row: the two rates, the level and the size per group go in, and the expected power
// and half-width come out. The field order has to match the braces in the included table.
struct PowerCase {
    double p_r, p_t, alpha, n, power, half_width;
};
// The same .inc is included three times, each time under a different macro that picks the block to
// expand. The #undef straight after keeps this block from expanding again inside the next array.
constexpr PowerCase reference_powers[] = {
#define LOW_INCIDENCE_POWERS
#include "methods/phase2/low_incidence/tests/reference/low_incidence_reference.inc"
#undef LOW_INCIDENCE_POWERS
};

// Serves two tables, and target changes meaning between them: in reference_sizes it is the power
// handed to solve(), in reference_precision the half-width set as half_width_target. In both, n is
// the expected whole size per group.
struct SizeCase {
    double p_r, p_t, alpha, target, n;
};
constexpr SizeCase reference_sizes[] = {
#define LOW_INCIDENCE_SIZES
#include "methods/phase2/low_incidence/tests/reference/low_incidence_reference.inc"
#undef LOW_INCIDENCE_SIZES
};
constexpr SizeCase reference_precision[] = {
#define LOW_INCIDENCE_PRECISION
#include "methods/phase2/low_incidence/tests/reference/low_incidence_reference.inc"
#undef LOW_INCIDENCE_PRECISION
};

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Builds inputs in the canonical spelling. The difference is the reference rate less the test
// rate, so a positive delta means a lower rate under test: at(0.019, 0.0095, n) has a test rate of
// 0.0095. Pass nan as n to leave the size out, either to provoke its refusal or to let solve()
// find it.
Inputs at(double p_r, double delta, double n, double alpha = 0.05) {
    Inputs in;
    in.nums = {{"p_reference", p_r}, {"difference", delta}, {"alpha", alpha}};
    if (!std::isnan(n)) in.sizes = {{std::string(axis), n}};
    return in;
}

// Returns NaN for an absent row instead of failing, so a test can assert absence. EXPECT_NEAR
// against that NaN fails, so a missing row still shows up where a value is expected.
double value_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& row : rows)
        if (row.id == id) return row.value;
    return nan;
}

// A row whose own value was NaN would count as absent here, which is why the tiny-difference test
// also checks that the rows it does get are finite.
bool has(const std::vector<DerivedExtra>& rows, std::string_view id) {
    return !std::isnan(value_of(rows, id));
}

// Most cases carry more than one fault, so the expected text proves which check comes first. at(0,
// 2, 0), for example, has a bad reference rate, a bad difference and a bad size, and the reference
// rate is the one reported.
TEST(LowIncidence, RefusesInputsInOrderBeforeTheSize) {
    // Both inputs are removed, yet the expected text names p_reference, which fixes the order of
    // the two presence checks.
    Inputs no_reference = at(0.019, 0.0095, 100);
    no_reference.nums.erase("p_reference");
    no_reference.nums.erase("difference");
    // The reference rate of 0 would be refused as well, but a missing difference has to be
    // reported before any range is looked at.
    Inputs no_difference = at(0, 0.0095, 100);
    no_difference.nums.erase("difference");
    const std::vector<std::pair<Inputs, std::string>> cases = {
        {no_reference, "missing p_reference"},
        {no_difference, "missing difference"},
        {at(0, 2, 0), "p_reference: 0 is not a proportion strictly between 0 and 1"},
        {at(1, 0.5, 10), "p_reference: 1 is not a proportion strictly between 0 and 1"},
        {at(0.019, 0.02, 10),
         "difference: the reference rate 0.019 less the difference 0.02 is "
         "\u22120.0010000000000000009, which is not a proportion"},
        {at(0.5, -0.5, 10),
         "difference: the reference rate 0.5 less the difference \u22120.5 is 1, which is not a "
         "proportion"},
        {at(0.019, 0.0095, nan), "missing participants_per_group"},
        {at(0.019, 0.0095, 0.999),
         "participants_per_group: at least one participant per group is required"},
        {at(0.019, 0.0095, std::numeric_limits<double>::infinity()),
         "participants_per_group: at least one participant per group is required"},
        {at(0.019, 0.0095, 1), "power"},
    };
    // Power and half-width must refuse with the same text in the same order. The last case is the
    // smallest size accepted: "power" there marks a result, not a refusal.
    for (const auto& [in, expected] : cases) {
        EXPECT_EQ(refusal_of(method.power(in.context())), expected) << expected;
        EXPECT_EQ(refusal_of(method.half_width(in.context())), expected) << expected;
    }
    // The derived rows have no refusal to give: for a reference rate that power() turns down they
    // come back empty.
    EXPECT_TRUE(method.derived_extras(at(1, 0.5, 10).values(), at(1, 0.5, 10).sizes).empty());
}

TEST(LowIncidence, ThePowerIsSymmetricInTheDifferenceAndHasNoFarTail) {
    // 10.5 is in the list because power is evaluated at fractional sizes too, not just at whole
    // ones.
    for (const double n : {1.0, 10.5, 100.0, 1000.0}) {
        const double down = *method.power(at(0.5, 0.1, n).context());
        const double up = *method.power(at(0.5, -0.1, n).context());
        EXPECT_EQ(down, up) << n;
    }
    // δ = 0: Φ(−z) at every size, and no size reaches a target power.
    for (const double n : {1.0, 50.0, 1e6})
        EXPECT_NEAR(*method.power(at(0.3, 0, n).context()), 0.025, 1e-15) << n;
    // Power stays at 0.025 however large the groups are, so the search for 0.8 has to end with no
    // size instead of running on.
    EXPECT_FALSE(at(0.3, 0, nan).solve(method, 0.8));
    EXPECT_FALSE(has(method.derived_extras(at(0.3, 0, 10).values(), at(0.3, 0, 10).sizes),
                     "size_significance"));
    // A difference so small that z²v/δ² is not a double: the row is left out.
    const auto tiny =
        method.derived_extras(at(0.3, 1e-300, 10).values(), at(0.3, 1e-300, 10).sizes);
    // Squaring 1e-300 underflows to zero, so the quotient cannot be a finite number and must not
    // be turned into a count.
    EXPECT_FALSE(has(tiny, "size_significance"));
    for (const DerivedExtra& row : tiny)
        EXPECT_TRUE(std::isfinite(row.value)) << row.id;
}

// The size is solved first and then fed back as an input, so the power, interval and rows are all
// checked at the size the method itself arrives at.
TEST(LowIncidence, RudasWorkedCaseAndItsRows) {
    const Inputs in = at(0.019, 0.0095, nan);
    // The sum of variances is 0.0095·0.9905 + 0.019·0.981 = 0.02804875. With z values of about
    // 1.960 and 1.2816, (3.2415)² · 0.02804875 / 0.0095² is about 3265.6, which rounds up to 3266.
    EXPECT_EQ(*in.solve(method, 0.9, at_level(0.05)), 3266);
    const Inputs sized = at(0.019, 0.0095, 3266);
    // Slightly above the 0.9 asked for, because the size was rounded up to a whole participant.
    EXPECT_NEAR(*method.power(sized.context()), 0.900035, 5e-7);
    EXPECT_NEAR(*method.half_width(sized.context()), 0.0057438, 5e-8);
    const auto rows = method.derived_extras(sized.values(), sized.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // The comparison is on the whole list, so it fixes the order of the rows as well as their
    // presence. No sensitivity_ratio appears because no rate_shift was given.
    EXPECT_EQ(ids, (std::vector<std::string>{"relative_improvement_percent",
                                             "sd_difference_per_root_n", "size_significance",
                                             "ci_lower", "ci_upper", "participants_total"}));
    // 100 · 0.0095 / 0.019: the difference as a share of the reference rate.
    EXPECT_NEAR(value_of(rows, "relative_improvement_percent"), 50, 1e-12);
    // The square root of the two variances added together, before any division by n.
    EXPECT_NEAR(value_of(rows, "sd_difference_per_root_n"), std::sqrt(0.02804875), 1e-15);
    // 1.960² · 0.02804875 / 0.0095² is about 1193.9, rounded up. It is smaller than 3266 because
    // it asks for an interval that excludes zero at the planned difference and leaves out the
    // power term.
    EXPECT_EQ(value_of(rows, "size_significance"), 1194);
    EXPECT_NEAR(value_of(rows, "ci_lower"), 0.0095 - 0.0057438, 5e-8);
    EXPECT_EQ(value_of(rows, "participants_total"), 6532);
    // Without the size, no interval and no total; without alpha, nothing.
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), 3u);
    // Copied from the sized inputs, so the missing level is the sole reason for the empty result.
    Inputs no_alpha = sized;
    no_alpha.nums.erase("alpha");
    EXPECT_TRUE(method.derived_extras(no_alpha.values(), no_alpha.sizes).empty());
}

// The ratio is the sum of variances with both rates moved by the shift, over the sum without it.
// The size is proportional to that sum, so the ratio is also the factor on the size.
TEST(LowIncidence, TheShiftRows) {
    const auto ratio = [](double shift) {
        Inputs in = at(0.019, 0.0095, 100);
        in.nums["rate_shift"] = shift;
        return value_of(method.derived_extras(in.values(), in.sizes), "sensitivity_ratio");
    };
    // The unshifted sum, 0.02804875, is the denominator for both directions.
    const double v = 0.0095 * 0.9905 + 0.019 * 0.981;
    // The rates become 0.0145 and 0.024, so the ratio is 0.03771375 / 0.02804875, about 1.34.
    EXPECT_NEAR(ratio(0.005), (0.0145 * 0.9855 + 0.024 * 0.976) / v, 1e-14);
    // Shifting down gives rates of 0.0045 and 0.014 and a ratio of about 0.65, so the row can fall
    // below 1.
    EXPECT_NEAR(ratio(-0.005), (0.0045 * 0.9955 + 0.014 * 0.986) / v, 1e-14);
    // No shift, or one that pushes a rate to 0 or 1: no row.
    EXPECT_TRUE(std::isnan(ratio(0)));
    // The smaller rate meets 0 first, here the test rate at 0.0095 − 0.0095. In the next line the
    // larger one meets 1 first, the reference rate at 0.019 + 0.981.
    EXPECT_TRUE(std::isnan(ratio(-0.0095)));
    EXPECT_TRUE(std::isnan(ratio(0.981)));
}

// Three outcomes are kept apart: a value, an empty optional when an input is missing, and an error
// when the group or variant name is unknown.
TEST(LowIncidence, ConversionsBothWays) {
    Inputs in;
    in.nums = {{"p_reference", 0.02}, {"p_test", 0.011}, {"relative_improvement", 0.25}};
    EXPECT_NEAR(**method.to_canonical("effect", "p_test", in.values()), 0.009, 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "relative_improvement", in.values()), 0.005, 1e-15);
    in.nums = {{"p_reference", 0.02}, {"difference", 0.005}};
    // Compared exactly, so the expected value is written as the expression 0.02 − 0.005 and not as
    // 0.015, which could differ in the last bit.
    EXPECT_EQ(method.from_canonical("effect", "p_test", in.values()),
              (std::vector<IdValue>{{"p_test", 0.02 - 0.005}}));
    EXPECT_EQ(method.from_canonical("effect", "relative_improvement", in.values()),
              (std::vector<IdValue>{{"relative_improvement", 0.005 / 0.02}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.005}}));
    in.nums.erase("p_reference");
    // Without the reference rate neither spelling can be worked out in either direction. That is
    // reported as no value, not as an error, since the names are valid.
    EXPECT_EQ(method.from_canonical("effect", "p_test", in.values()), std::nullopt);
    EXPECT_EQ(*method.to_canonical("effect", "relative_improvement", in.values()), std::nullopt);
    // "p_test" is a real variant, so the error can come from the group name alone.
    EXPECT_EQ(method.to_canonical("size", "p_test", in.values()).error(),
              ComputeError::unknown_group("size"));
    EXPECT_EQ(method.to_canonical("effect", "rate", in.values()).error(),
              ComputeError::unknown_variant("effect", "rate"));
}

// Three sentences are built from the same values, with the target, the reported rows and the
// recruited size changing between them, so each optional clause is seen both present and absent.
TEST(LowIncidence, SentenceWithAndWithoutItsClauses) {
    CanonicalSet values;
    values.nums = {{"p_reference", 0.019},
                   {"difference", 0.0095},
                   {"alpha", 0.05},
                   {"rate_shift", 0.005},
                   {"half_width_target", 0.005}};
    const IdMap<std::string> none;
    // Each row carries its value and the text to print for it. The sentence quotes the text, so
    // 0.00376 appears as written here.
    const AssumptionRow rows[] = {reported_rows::row("p_reference", 0.019, "0.019"),
                                  reported_rows::row("half_width_target", 0.005, "0.005"),
                                  reported_rows::row("rate_shift", 0.005, "0.005"),
                                  reported_rows::row("relative_improvement_percent", 50, "50"),
                                  reported_rows::row("size_significance", 1194, "1194"),
                                  reported_rows::row("sensitivity_ratio", 1.34, "1.34"),
                                  reported_rows::row("ci_lower", 0.00376, "0.00376"),
                                  reported_rows::row("ci_upper", 0.0152, "0.0152")};
    const Reported full{sorvelt::Selection{none, none}, rows, InferenceTarget::precision};
    // Totals are twice the per-group figures: 8620 from 4310 analysed and 9580 from 4790
    // recruited. The 95% comes from the level of 0.05.
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 4310, 4790), full, 0.97),
              "A two-group trial with an extremely low incidence rate — 0.019 in the reference "
              "group against 0.0095 in the test group (a relative improvement of 50%) — requires "
              "4310 participants per group (8620 in all; 4790 per group and 9580 in all "
              "recruited after dropout inflation) for a maximum error margin of 0.005 on the "
              "difference in incidence, giving 97.0% power for the two-sided unpooled z-test of "
              "the difference at a significance level of 0.05 (Ruda's equation 17.1, no far "
              "tail); the 95% confidence interval for the difference runs from 0.00376 to "
              "0.0152, and 1194 per group is the smallest size at which that interval excludes "
              "zero (Ruda & Doda's third step); shifting both rates by 0.005 multiplies the "
              "precision size by 1.34.");
    // The rows still hold half_width_target, so the target alone has to keep the error margin out
    // of the sentence.
    const Reported sized{sorvelt::Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 3266), sized, 0.9)
                  .find("error margin"),
              std::string::npos);
    // With no rows the improvement, interval, significance size and shift clauses drop out, while
    // both rates and the level still print because they come from the values. With no second size
    // there is no dropout clause either.
    const Reported bare{sorvelt::Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 3266), bare, 0.9),
              "A two-group trial with an extremely low incidence rate — 0.019 in the reference "
              "group against 0.0095 in the test group — requires 3266 participants per group "
              "(6532 in all) giving 90.0% power for the two-sided unpooled z-test of the "
              "difference at a significance level of 0.05 (Ruda's equation 17.1, no far tail).");
}

// Powers and half-widths are compared within a tolerance because the table holds both rates and
// the difference is recomputed as p_r − p_t, which can round. Sizes are whole numbers and have to
// match exactly.
TEST(LowIncidence, AgreesWithPnormAndQnormInR) {
    for (const PowerCase& c : reference_powers) {
        const Inputs in = at(c.p_r, c.p_r - c.p_t, c.n, c.alpha);
        EXPECT_NEAR(*method.power(in.context(at_level(c.alpha))), c.power, 1e-13) << c.p_r;
        EXPECT_NEAR(*method.half_width(in.context(at_level(c.alpha))), c.half_width, 1e-15)
            << c.p_r;
    }
    for (const SizeCase& c : reference_sizes) {
        const auto n =
            at(c.p_r, c.p_r - c.p_t, nan, c.alpha).solve(method, c.target, at_level(c.alpha));
        // An assertion, not an expectation, because the next line dereferences the result.
        ASSERT_TRUE(n) << c.p_r;
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.n)) << c.p_r;
    }
    // The precision sizes go through the facade as a full request, unlike the rows above, so that
    // the half-width target is solved along the route a caller takes.
    for (const SizeCase& c : reference_precision) {
        ComputeRequest r;
        r.method_id = "proportions-low-incidence";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("p_reference", c.p_r)
                       .set("difference", c.p_r - c.p_t)
                       .set("alpha", c.alpha)
                       .set("half_width_target", c.target);
        // The values give the effect as a raw difference, so that variant is selected to match.
        r.values.select_variant("effect", "difference");
        const auto result = catalogue_checks::facade().compute(r);
        ASSERT_TRUE(result) << result.error().text();
        EXPECT_EQ(result->size.analysed(std::string(axis)), static_cast<std::int64_t>(c.n))
            << c.p_r;
    }
}

// Power results and derived rows are thrown away on purpose: those calls are there so that their
// texts are looked up in French, and the check at the end looks for missing keys.
TEST(LowIncidence, EveryTextHasItsFrenchForm) {
    // Has to stay a named variable: the language holds while the guard is in scope, and a
    // temporary would give it up at the end of the line.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // One input for each out-of-range refusal: the reference rate, the difference and a size below
    // one.
    for (const Inputs& in : {at(0, 0.1, 10), at(0.019, 0.02, 10), at(0.019, 0.0095, 0.5)})
        (void)method.power(in.context());
    Inputs shifted = at(0.019, 0.0095, 10);
    // Without a shift the sensitivity row is not produced, and its French label would go
    // unvisited.
    shifted.nums["rate_shift"] = 0.005;
    (void)method.derived_extras(shifted.values(), shifted.sizes);
    CanonicalSet values;
    values.nums = shifted.nums;
    values.nums["half_width_target"] = 0.005;
    const IdMap<std::string> none;
    // The printed texts use the decimal comma, as French output would.
    const AssumptionRow rows[] = {reported_rows::row("half_width_target", 0.005, "0,005"),
                                  reported_rows::row("relative_improvement_percent", 50, "50"),
                                  reported_rows::row("size_significance", 1194, "1194"),
                                  reported_rows::row("sensitivity_ratio", 1.34, "1,34"),
                                  reported_rows::row("ci_lower", 0.00376, "0,00376"),
                                  reported_rows::row("ci_upper", 0.0152, "0,0152")};
    // The precision target brings in the error-margin clause, and the sizes 10 and 12 below bring
    // in the dropout clause, so the optional wording is rendered too.
    const Reported reported{sorvelt::Selection{none, none}, rows, InferenceTarget::precision};
    EXPECT_TRUE(method.justification(values, contract_inputs::solved(axis, 10, 12), reported, 0.5)
                    .starts_with("Un essai à deux groupes à incidence extrêmement faible"));
    // Stays last, after the calls above have asked for their texts.
    french_texts::expect_no_missing_keys(method);
}

// Positions in the list are pinned as well as the count, so adding or reordering an example means
// updating the indices here.
TEST(LowIncidence, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("proportions-low-incidence", 19);
    const std::vector<Fixture> examples = method.fixtures();
    EXPECT_EQ(examples[0].id, "ruda-17.3.3-power-analysis");
    EXPECT_EQ(examples[1].id, "ruda-17.2-0.019-0.009-n1100-lower");
    // The upper limit prints as 1.9800000000000002 because the description shows the computed
    // double in full, without rounding.
    EXPECT_EQ(examples[1].description,
              "Table 17.2: p_R 0.019, p_T 0.009, n 1100: 95% CI (0.02%, 1.9800000000000002%), "
              "power 51.51%");
    // Entry 1 is the lower limit and entry 3 the power of the same table row, so one published row
    // yields several examples.
    EXPECT_EQ(examples[3].id, "ruda-17.2-0.019-0.009-n1100-power");
    EXPECT_EQ(examples[13].description.substr(0, 10), "Table 17.3");
}

}  // namespace
}  // namespace sorvelt::phase2::low_incidence
