// Two independent correlations through the method contract: its identity and
// schema, every refusal in its order, the worked powers, the same power with
// the two correlations swapped, the conversions of the effect group, the
// sentence in English and French and the published examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const PearsonTwoIndependent method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Takes the second correlation and stores the difference, as the method expects. Leaving out
// allocation keeps the key out of nums altogether, which exercises the default ratio instead of an
// explicit 1.
Inputs entered(double rho1, double rho2, double n1, std::optional<double> allocation = {},
               std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"correlation_1", rho1}, {"difference", rho2 - rho1}, {"alpha", 0.05}};
    if (allocation) in.nums["allocation_ratio"] = *allocation;
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants_per_group", n1}};
    return in;
}

// The level used is the alpha argument, passed through the Analysis, not the 0.05 that entered
// puts in nums. On a refusal the text is reported and NaN returned, which then fails the caller's
// comparison too, instead of dereferencing an error.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power =
        method.power(in.context(Analysis{Frame::equality(), alpha, Direction::higher_better}));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

TEST(PearsonTwoIndependentMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "correlation-pearson-two-independent");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Two Pearson correlations, independent samples");
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"correlation", "continuous", "two-sample"}));
    // The two iterators come from separate calls, so both spans have to view the same array; a
    // method returning a fresh container each time would break this.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"allocation", "dropout"}));
    EXPECT_EQ(method.effect_param(), "difference");

    const ParameterSchema s = method.schema();
    // The order is checked along with the ids, since the lookups below go by position.
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"correlation_1", "correlation_2", "difference", "tails"}));
    // correlation_1 belongs to no variant because both forms of the effect need it, whereas
    // correlation_2 is tied to the variant of its own name.
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.3));
    EXPECT_FALSE(s.params[0].variant);
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.5));
    EXPECT_EQ(s.params[1].variant, "correlation_2");
    EXPECT_TRUE(s.params[2].advanced);
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "correlation_2");
    EXPECT_EQ(s.size_axes.at(0).id, "participants_per_group");
    EXPECT_EQ(s.size_axes.at(0).label,
              "Pairs in group 1 (group 2 is the allocation ratio times this)");
    // The size check is an ASSERT because the indexing below would run past the end of a shorter
    // list. Three targets are offered; the fourth carries the reason given in the schema.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[3].available);
    EXPECT_TRUE(s.targets[3].reason->starts_with("An interval for the difference of two"));
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
    // Asked directly, the precision is the contract's standard refusal.
    EXPECT_EQ(method.half_width(entered(0.3, 0.5, 20).context()).error().kind_name(),
              "unsupported_target");
}

// Besides each refusal on its own, some cases hold two faults at once, and the message that wins
// shows which check runs first.
TEST(PearsonTwoIndependentMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string ratio = "allocation_ratio: the allocation ratio must be positive";
    const std::string too_few =
        "participants_per_group: each group needs more than three pairs for Fisher's z to have a "
        "variance";
    // Each of these starts from a valid input and loses one entry, so that the missing entry is
    // the only possible cause of the answer.
    Inputs no_first = entered(0.3, 0.5, 20);
    no_first.nums.erase("correlation_1");
    Inputs no_difference = entered(0.3, 0.5, 20);
    no_difference.nums.erase("difference");
    Inputs no_size = entered(0.3, 0.5, 20);
    no_size.sizes.clear();
    Inputs no_tails = entered(0.3, 0.5, 20);
    no_tails.choices.clear();
    // The answer "power" stands for an input that is accepted; other answers are the text of the
    // refusal.
    struct Case {
        Inputs in;
        std::string answer;
    };
    // The double faults fix the order: ratio 0 with 2 pairs answers with the ratio, a second
    // correlation of 1 with ratio 0 answers with the difference, and 3 pairs with the tails "both"
    // answers with the size. The accepted 3.5 pairs show that a size need not be whole, and 6
    // pairs at ratios 0.5 and 0.51 sit on either side of the limit, at 3 and 3.06 pairs in group
    // 2.
    const std::vector<Case> cases = {
        {no_tails, "power"},
        {entered(0.3, 0.5, 3.5), "power"},
        {entered(0.3, 0.5, 3), too_few},
        {entered(0.3, 0.5, nan), too_few},
        // Group 2 would have 3 pairs.
        {entered(0.3, 0.5, 6, 0.5), too_few},
        {entered(0.3, 0.5, 6, 0.51), "power"},
        {entered(0.3, 0.5, 20, 1e-9), too_few},
        {no_size, "missing participants_per_group"},
        {entered(0.3, 0.5, 20, 0), ratio},
        {entered(0.3, 0.5, 20, -1), ratio},
        {entered(0.3, 0.5, 20, inf), ratio},
        {entered(0.3, 0.5, 20, nan), ratio},
        {entered(0.3, 0.5, 2, 0), ratio},
        {entered(0.6, 1, 20),
         "difference: the first correlation 0.6 plus the difference is 1, which is not a "
         "correlation"},
        {entered(0.6, 1, 20, 0),
         "difference: the first correlation 0.6 plus the difference is "
         "1, which is not a correlation"},
        {no_difference, "missing difference"},
        {entered(1, 0.5, 20),
         "correlation_1: a correlation must lie strictly between −1 and 1; "
         "got 1"},
        {no_first, "missing correlation_1"},
        {entered(0.3, 0.5, 20, 1, "both"), "tails: `both` is not one of the sidedness options"},
        {entered(0.3, 0.5, 3, 1, "both"), too_few},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
}

TEST(PearsonTwoIndependentMethod, TheWorkedPowers) {
    struct Case {
        Inputs in;
        double alpha;
        double power;
    };
    // The last case has 100 and 200 pairs: the standard error is √(1/97 + 1/197) = 0.1240, the
    // shift over it 1.933, and the power just under one half because 1.933 falls short of the
    // critical 1.960.
    const std::vector<Case> cases = {
        {entered(0.3, 0.5, 20), 0.01, 0.030806},
        {entered(0.84, 0.78, 95, 98.0 / 95), 0.05, 0.224984},
        {entered(0.3, 0.5, 100, 2), 0.05, 0.48936},
    };
    // The tolerance is half a unit of the fifth decimal. Each case passes its own alpha, as the
    // first is at 0.01 and not at the 0.05 stored by entered.
    for (const Case& c : cases)
        EXPECT_NEAR(power_at(c.in, c.alpha), c.power, 5e-6);
    // Without the allocation modifier the groups are equal.
    EXPECT_EQ(power_at(entered(0.3, 0.5, 100)), power_at(entered(0.3, 0.5, 100, 1)));
}

// Swapping the correlations only flips the sign of the shift, since the standard error depends on
// the sizes alone. That it holds one-sided as well shows that the one-sided test follows the
// direction of the difference.
TEST(PearsonTwoIndependentMethod, SwappingTheCorrelationsKeepsThePower) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        // 57.5 is there to cover fractional sizes: at ratio 0.5 group 2 has 28.75 pairs. The
        // smallest group 2 in the grid, 20·0.5 = 10, stays clear of the refusal.
        for (double n1 : {20.0, 57.5, 400.0}) {
            for (double k : {0.5, 1.0, 3.0}) {
                // Only the correlations trade places; n1 and k stay put, so the group sizes are
                // the same on both sides. The powers must be equal exactly, not merely close.
                EXPECT_EQ(power_at(entered(0.3, 0.5, n1, k, tails)),
                          power_at(entered(0.5, 0.3, n1, k, tails)))
                    << tails << " n1 " << n1 << " k " << k;
            }
        }
    }
}

// With equal correlations the shift is zero and the power is the chance of a false rejection, so
// it must come back as alpha: two tails of alpha/2 each, or one tail of alpha. Groups of 30 and 45
// pairs show that this does not need equal sizes.
TEST(PearsonTwoIndependentMethod, NoDifferenceRejectsAtTheLevel) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        for (double alpha : {0.01, 0.05}) {
            EXPECT_NEAR(power_at(entered(0.4, 0.4, 30, 1.5, tails), alpha), alpha, 1e-15) << tails;
        }
    }
}

TEST(PearsonTwoIndependentMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"correlation_2", 0.5}, {"correlation_1", 0.3}};
    // Dereferenced twice, first the expected and then the optional inside it. The tolerance is
    // needed because 0.5 − 0.3 is not exactly 0.2 in double precision.
    EXPECT_NEAR(**method.to_canonical("effect", "correlation_2", in.values()), 0.2, 1e-15);
    // Without correlation_1 the conversion succeeds but holds no value, which differs from the two
    // errors below: an incomplete entry is not a wrong id.
    in.nums = {{"correlation_2", 0.5}};
    EXPECT_EQ(*method.to_canonical("effect", "correlation_2", in.values()), std::nullopt);
    EXPECT_EQ(method.to_canonical("effect", "correlation", in.values()).error(),
              ComputeError::unknown_variant("effect", "correlation"));
    // The variant id is a real one here, so the answer shows that the unknown group is what gets
    // reported.
    EXPECT_EQ(method.to_canonical("pairs", "difference", in.values()).error(),
              ComputeError::unknown_group("pairs"));
    // The difference is already canonical and passes through unchanged, hence the exact
    // comparison.
    in.nums = {{"difference", 0.2}, {"correlation_1", 0.3}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), 0.2);
    EXPECT_EQ(method.from_canonical("effect", "correlation_2", in.values()),
              (std::vector<IdValue>{{"correlation_2", 0.5}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.2}}));
    // Only the correlation_2 variant needs the first correlation to convert back, so that is the
    // one expected to come back empty.
    in.nums.erase("correlation_1");
    EXPECT_FALSE(method.from_canonical("effect", "correlation_2", in.values()));
}

TEST(PearsonTwoIndependentMethod, TheSentenceInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"correlation_1", 0.84},
                   {"difference", -0.06},
                   {"alpha", 0.05},
                   {"allocation_ratio", 98.0 / 95}};
    // No tails choice is given, so this also checks that the sentence falls back to the two-sided
    // wording.
    const Reported two_sided{Selection{none, none}, {}, InferenceTarget::power};
    // 95·98/95 is a hair above 98 in double precision.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 95),
                                   two_sided, 0.224984),
              "A two-group design requires 95 pairs in group 1 and 98 in group 2 (193 in all) to "
              "detect a correlation of 0.78 in group 2 against 0.84 in group 1 (a difference of "
              "\u22120.06) with 22.5% power at a two-sided significance level of 0.05, by the Fisher-z "
              "transformation Z-test.");

    // The allocation ratio is left out, and the sentence gives both groups 300 pairs. The second
    // count passed to solved, 334, is the number recruited, which adds the dropout clause; the
    // power 0.90012 is written as 90.0%.
    values.nums = {{"correlation_1", 0.3}, {"difference", 0.2}, {"alpha", 0.05}};
    const IdMap<std::string> one = {{"tails", "one_sided"}};
    const Reported one_sided{Selection{none, one}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 300, 334),
                             one_sided, 0.90012),
        "A two-group design requires 300 pairs in group 1 and 300 in group 2 (600 in all; "
        "334 recruited in group 1 after dropout inflation) to detect a correlation of 0.5 "
        "in group 2 against 0.3 in group 1 (a difference of 0.2) with 90.0% power at a "
        "one-sided significance level of 0.05, by the Fisher-z transformation Z-test.");

    // Stays in force until the end of the test, so the English sentences have to be checked before
    // it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // A size above a thousand is used so that the thousands separator shows, a narrow no-break
    // space, in 1079 as well as in the total 2158. The decimal commas are checked by the same
    // text.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 1079),
                                   one_sided, 0.75),
              "Un plan à deux groupes requiert 1\u202F079 paires dans le groupe 1 et 1\u202F079 "
              "dans le groupe 2 (2\u202F158 au total) pour détecter une corrélation de 0,5 dans le "
              "groupe 2 face à 0,3 dans le groupe 1 (une différence de 0,2) avec une puissance de "
              "75,0\u202F% à un seuil de signification unilatéral de 0,05, par le test Z après "
              "transformation z de Fisher.");
    french_texts::expect_no_missing_keys(method);
}

// Pins selected positions: 0 to 11 are the powers, 12 to 14 the size and the two unequal-group
// cases, 15 and 16 the two-sided sizes, 17 to 25 the one-sided ones. Adding an example anywhere
// but at the end shifts the indices below.
TEST(PearsonTwoIndependentMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = pearson_two_independent_examples();
    ASSERT_EQ(own.size(), 26u);
    EXPECT_EQ(own[0].id, "pass-805-ex1-a0.01-n20");
    EXPECT_EQ(own[0].description,
              "0.3 against 0.5, two-sided alpha 0.01, 20 per group => power 0.03081");
    EXPECT_EQ(own[11].id, "pass-805-ex1-a0.05-n600");
    EXPECT_EQ(own[12].id, "pass-805-ex2-size");
    EXPECT_EQ(own[13].id, "pass-805-ex3-zar-19.7");
    EXPECT_EQ(own[13].modifiers, std::vector<std::string>{"allocation"});
    // Compared with the full double value of 98/95, so a ratio rounded for display would not pass.
    EXPECT_EQ(own[13].values.values.at("allocation_ratio"), ParamValue::real(1.0315789473684212));
    EXPECT_EQ(own[14].id, "zar-1984-example-19.7");
    // The wider tolerance is what sets this example apart from the one before it, which has the
    // same input.
    EXPECT_EQ(own[14].tolerance, 0.005);
    EXPECT_EQ(own[15].id, "vuvez-1988-example-4.5-q0.3");
    EXPECT_EQ(own[15].description,
              "q = 0.3 in Fisher's z, two_sided alpha 0.05, power 0.8 => 177 per group (Vuvez's "
              "tables print the nearest integer; the engine rounds up)");
    // The entered correlation is tanh(q) at full precision; a rounded one would move the
    // difference on the z scale away from q.
    EXPECT_EQ(own[15].values.values.at("correlation_2"), ParamValue::real(std::tanh(0.3)));
    EXPECT_EQ(own[17].id, "vuvez-1988-example-4.6-a0.01-q0.1");
    EXPECT_EQ(own[17].values.values.at("tails"), ParamValue::choice("one_sided"));
    EXPECT_EQ(own.back().id, "vuvez-1988-example-4.6-a0.1-q0.5");
    EXPECT_EQ(own.back().expected, 34);
    // Holds for the whole list, because each example builds its values through the same helper,
    // which selects this variant.
    for (const Fixture& f : own)
        EXPECT_EQ(f.values.variants.at("effect"), "correlation_2") << f.id;
}

TEST(PearsonTwoIndependentMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // Has to come before the texts are requested, since they are rendered in the language in force
    // at the time of the call.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Deux corrélations de Pearson, échantillons indépendants");
    // A refusal is rendered inside power, by a path separate from the metadata, so one of them is
    // checked in French as well.
    EXPECT_EQ(refusal_of(method.power(entered(0.3, 0.5, 20, 0).context())),
              "allocation_ratio: le rapport d’allocation doit être strictement positif");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
