// Spearman's and Kendall's coefficients through the contract and the
// catalogue: the smallest sizes, the level at no difference, the shape of the
// half-width, the refusals in their order, the derived rows at fractional
// sizes, the conversions, both sentences, the French texts and the published
// examples of each variant.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/rank/rank.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Shared by all the tests below. This is possible because the methods called are const and the
// type's only state is its variant flag.
const Rank spearman(VariantFlag::first);
const Rank kendall(VariantFlag::second);

// The second argument is the difference from the reference, not the anticipated coefficient:
// design(0.5, 0.5, n) describes a coefficient of 1. Neither α nor the sidedness is set, so tests
// that depend on them add them.
Inputs design(double reference, double difference, double n) {
    Inputs in;
    in.nums = {{"correlation_null", reference}, {"difference", difference}};
    in.sizes = {{"participants", n}};
    return in;
}

// Checks both sides of each limit. The fractional sizes 3.9 and 4.9 must be refused even though
// they would round up to an accepted size, while exactly 4 and 5 must no longer give the message
// about pairs.
TEST(Rank, EachVariantHasItsIdAndSmallestSize) {
    EXPECT_EQ(spearman.id(), "correlation-spearman");
    EXPECT_EQ(kendall.id(), "correlation-kendall");
    EXPECT_EQ(refusal_of(spearman.power(design(0, 0.3, 3.9).context())),
              "participants: at least 4 pairs are needed for Virevi and Wright's variance of "
              "Spearman's rank correlation to be defined");
    EXPECT_EQ(refusal_of(spearman.power(design(0, 0.3, 4).context())), "power");
    EXPECT_EQ(refusal_of(kendall.power(design(0, 0.3, 4.9).context())),
              "participants: at least 5 pairs are needed for Virevi and Wright's variance of "
              "Kendall's tau-b to be defined");
    EXPECT_EQ(refusal_of(kendall.half_width(design(0, 0.3, 5).context())), "power");
}

// With no difference the power is just the chance of a false rejection, so it must equal α
// wherever the reference lies. For a two-sided test this holds only if both tails are counted; one
// tail alone would give 0.025.
TEST(Rank, NoDifferenceTestsAtTheLevel) {
    for (const Rank* method : {&spearman, &kendall}) {
        for (const double reference : {-0.4, 0.0, 0.6})
            EXPECT_NEAR(*method->power(design(reference, 0, 80).context()), 0.05, 1e-15)
                << method->id() << " " << reference;
    }
    // Kendall's variance does not depend on the coefficient: only δ matters.
    const double z = 0.5 * std::log(1.5 / 0.5);
    // Moves 0.25 along Fisher's scale from a reference of 0.5: z is about 0.549, and tanh(0.799)
    // is about 0.664. The raw difference is then about 0.164, against 0.245 from a reference of 0,
    // yet both designs must have the same power.
    const double shifted = std::tanh(z + 0.25);
    EXPECT_NEAR(*kendall.power(design(0.5, shifted - 0.5, 80).context()),
                *kendall.power(design(0, std::tanh(0.25), 80).context()), 1e-12);
}

TEST(Rank, TheHalfWidthIsWidestAtZeroAndSymmetric) {
    for (const Rank* method : {&spearman, &kendall}) {
        // Takes the anticipated coefficient and converts it to the difference that design()
        // expects, so the reference can vary while the coefficient stays put.
        const auto width = [&](double rho, double reference = 0,
                               std::string_view tails = "two_sided") {
            // The exact comparisons below rely on this subtraction: 0.3 − 0.5 is exact in binary,
            // so adding 0.5 back gives the same 0.3. Another reference could differ in the last
            // bit and would need a tolerance.
            Inputs in = design(reference, rho - reference, 4269);
            in.choices = {{"tails", std::string(tails)}};
            return *method->half_width(in.context());
        };
        // For Spearman this is not obvious, because the variance grows with the coefficient. At
        // 0.1 the standard error rises by about 0.25%, but the transform back from z narrows the
        // interval by about 1%, so zero stays the widest point.
        EXPECT_GT(width(0), width(0.1));
        EXPECT_GT(width(0), width(-0.1));
        EXPECT_NEAR(width(0.3), width(-0.3), 1e-15);
        // Neither the reference nor the sidedness enters.
        EXPECT_EQ(width(0.3, 0.5), width(0.3));
        EXPECT_EQ(width(0.3, 0, "one_sided"), width(0.3));
    }
    // 4269 is the published size for a half-width of 0.03 at zero, and the pair of checks shows it
    // is the least one. At 4269 the half-width is tanh(1.96/√4266), about 0.029999; at 4268 it is
    // about 0.030002.
    Inputs at_4269 = design(0, 0, 4269);
    EXPECT_LT(*spearman.half_width(at_4269.context()), 0.03);
    at_4269.sizes["participants"] = 4268;
    EXPECT_GT(*spearman.half_width(at_4269.context()), 0.03);
}

// Most inputs here carry more than one fault, so the message that comes back shows which check
// runs first. The order is reference, difference, their sum, size, then sidedness.
TEST(Rank, RefusesInTheOrderItReads) {
    const auto refused = [](Inputs in) { return refusal_of(spearman.half_width(in.context())); };
    // The size of 2 is also too small for Spearman, but the missing reference must be reported
    // first. The next cases keep this size for the same reason.
    Inputs none = design(0, 0.3, 2);
    none.nums.clear();
    EXPECT_EQ(refused(none), "missing correlation_null");
    EXPECT_EQ(refused(design(1, 0.3, 2)),
              "correlation_null: a correlation must lie strictly between −1 and 1; got 1");
    Inputs no_difference = design(0, 0.3, 2);
    no_difference.nums.erase("difference");
    EXPECT_EQ(refused(no_difference), "missing difference");
    EXPECT_EQ(refused(design(0.5, 0.5, 2)),
              "difference: the reference 0.5 plus the difference is 1, which is not a correlation");
    // Both the size and the sidedness are wrong here, and the size has to win. The sidedness gets
    // its own case below with an acceptable size of 20.
    Inputs no_size = design(0, 0.3, 2);
    no_size.sizes.clear();
    no_size.choices = {{"tails", "both"}};
    EXPECT_EQ(refused(no_size), "missing participants");
    Inputs tails = design(0, 0.3, 20);
    tails.choices = {{"tails", "both"}};
    EXPECT_EQ(refused(tails), "tails: `both` is not one of the sidedness options");
}

TEST(Rank, TheDerivedRowsTakeTheWholeSize) {
    // The size of 0 plays no part: derived_extras takes its sizes as a separate argument, which
    // rows_at supplies.
    Inputs in = design(0, 0.3, 0);
    in.nums["alpha"] = 0.05;
    const auto rows_at = [&](double n) {
        return spearman.derived_extras(in.values(), {{"participants", n}});
    };
    const std::vector<DerivedExtra> at_100 = rows_at(100);
    ASSERT_EQ(at_100.size(), 2u);
    EXPECT_EQ(at_100[0].id, "z_standard_error");
    // Spearman at 0.3 and 100 pairs: √(1.045/97), about 0.1038.
    EXPECT_DOUBLE_EQ(at_100[0].value, std::sqrt((1 + 0.09 / 2) / 97));
    EXPECT_EQ(at_100[1].id, "half_width_at_size");
    EXPECT_EQ(at_100[1].label, "Half the width of the 95% confidence interval at this size");
    // A size a hair above a whole number, as a solver may return, must count as 100 and not be
    // pushed up to 101. A real fraction such as 100.1 does go up to 101.
    EXPECT_EQ(rows_at(100.0000000001), at_100);
    EXPECT_EQ(rows_at(100.1)[0].value, rank::z_standard_error(false, 0.3, 101));
    EXPECT_EQ(kendall.derived_extras(in.values(), {{"participants", 100}})[0].label,
              "Standard error of Fisher's z at the anticipated coefficient (Virevi and Wright: "
              "√(0.437/(n − 4)))");
    // Below the smallest size, without a level or with a bad coefficient: no rows.
    EXPECT_TRUE(kendall.derived_extras(in.values(), {{"participants", 4.5}}).empty());
    // Without α both rows go, including the standard error, which does not itself depend on the
    // level.
    in.nums.erase("alpha");
    EXPECT_TRUE(rows_at(100).empty());
}

TEST(Rank, ConvertsTheEffect) {
    Inputs in;
    in.nums = {{"correlation_null", 0.1}, {"correlation", 0.4}};
    // Two dereferences because the result is an expected holding an optional. The tolerance is
    // needed since 0.4 − 0.1 is not exactly 0.3 in binary.
    EXPECT_NEAR(**spearman.to_canonical("effect", "correlation", in.values()), 0.3, 1e-15);
    EXPECT_EQ(refusal_of(spearman.to_canonical("effect", "tau", in.values())),
              "unknown_parameterisation");
    Inputs back;
    back.nums = {{"correlation_null", 0.1}, {"difference", 0.3}};
    EXPECT_NEAR(kendall.from_canonical("effect", "correlation", back.values())->front().value, 0.4,
                1e-15);
}

TEST(Rank, BothSentences) {
    CanonicalSet values;
    values.nums = {
        {"correlation_null", 0}, {"difference", 0.3}, {"alpha", 0.05}, {"half_width_target", 0.1}};
    const IdMap<std::string> none;
    // The precision sentence quotes the half-width as the result's row shows it.
    ComputeRequest r;
    // Goes through the whole facade instead of calling justification directly, so the size of 334
    // and the quoted half-width come from a real computation. Only the start of the text is
    // compared, which leaves room for anything appended to it.
    r.method_id = "correlation-spearman";
    r.target = InferenceTarget::precision;
    r.values.set("correlation_null", 0)
        .set("correlation", 0.3)
        .set("alpha", 0.05)
        .set("half_width_target", 0.1)
        .select_variant("effect", "correlation");
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "A single-group study requires 334 pairs to estimate a Spearman's rank correlation of "
        "about 0.3 to within ±0.1 — half the width of the two-sided 95% confidence interval by "
        "Virevi and Wright's Fisher-z approximation."))
        << result->justification;
    // Only the recruited clause is looked for, so this check does not depend on the rest of the
    // wording.
    const IdMap<std::string> one{{"tails", "one_sided"}};
    EXPECT_NE(spearman
                  .justification(values, contract_inputs::solved("participants", 334, 371),
                                 Reported{Selection{none, one}, {}}, 0.8)
                  .find("334 pairs (371 recruited after dropout inflation)"),
              std::string::npos);
    // Leaves the choices and quoted values empty to exercise the fallbacks: the sidedness reads as
    // two-sided and the reference as the canonical 0.
    const Reported power{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        kendall.justification(values, contract_inputs::solved("participants", 40), power, 0.8123),
        "A single-group study requires 40 pairs to detect a Kendall's tau-b of 0.3 against a "
        "reference of 0 with 81.2% power at a two-sided significance level of 0.05, by a "
        "z-test on Fisher's z with Virevi and Wright's variance — an approximation whose "
        "power is otherwise found by simulation.");
}

TEST(Rank, EveryTextHasItsFrenchForm) {
    // Must stay in scope for the whole test, since every text below is rendered in the language it
    // sets.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Rank* method : {&spearman, &kendall}) {
        french_texts::localized_and_checked(*method);
        CanonicalSet values;
        const IdMap<std::string> none;
        const IdMap<std::string> one{{"tails", "one_sided"}};
        // These calls are made for the texts they render and their results are dropped. Together
        // they cover both sentences, the recruited clause, both sidedness words and two refusals;
        // a new branch with its own text needs a call here too.
        for (const InferenceTarget target : {InferenceTarget::precision, InferenceTarget::power})
            method->justification(values, contract_inputs::solved("participants", 10, 12),
                                  Reported{Selection{none, none}, {}, target}, 0.8);
        method->justification(values, DesignSize{}, Reported{Selection{none, one}, {}}, 0.8);
        (void)method->power(design(0.5, 0.5, 10).context());
        (void)method->power(design(0, 0.3, 2).context());
        Inputs rows = design(0, 0.3, 0);
        rows.nums["alpha"] = 0.05;
        method->derived_extras(rows.values(), {{"participants", 100}});
        french_texts::expect_no_missing_keys(*method);
    }
    // Widens the check from the two methods to every key under the shared correlation prefix.
    french_texts::expect_no_missing_keys("methods.correlation");
}

TEST(Rank, PublishedExamplesReproduce) {
    // The count guards against examples being lost silently: 11 from Example 1, 2 from Example 2
    // and 43 table cells. Changing the tables or the skip list means changing it too.
    catalogue_checks::expect_examples_reproduced("correlation-spearman", 56);
    catalogue_checks::expect_examples_reproduced("correlation-kendall", 56);
}

}  // namespace
}  // namespace sorvelt::correlation
