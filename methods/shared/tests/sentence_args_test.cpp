// The arguments most justification sentences fill the same way, under the
// names their English texts use, in English and in French.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt {
namespace {

// The template holds three placeholders while a single argument is passed, and a placeholder
// without an argument stays in the text as it is. The result therefore shows both the value and
// the name it was filled under: a power argument of 0.9 gives "90.0|{sided}|{alpha}".
std::string rendered(const i18n::NamedArg& arg) {
    return i18n::render("methods.shared.tests.arg", "{power}|{sided}|{alpha}", {arg});
}

TEST(SentenceArgs, PowerAsAPercentageWithOneDecimal) {
    // The name is checked by itself because a sentence finds its argument by that name; a renamed
    // argument would leave {power} standing in the text.
    EXPECT_EQ(sentence::power_arg(0.8077775012792746).name, "power");
    EXPECT_EQ(rendered(sentence::power_arg(0.8077775012792746)), "80.8|{sided}|{alpha}");
    EXPECT_EQ(rendered(sentence::power_arg(0.9)), "90.0|{sided}|{alpha}");
    // A tie goes to the even digit: 0.8025 × 100 is 80.25 exactly.
    EXPECT_EQ(rendered(sentence::power_arg(0.8025)), "80.2|{sided}|{alpha}");
    // A power short of 1 never reads as 100 %.
    EXPECT_EQ(rendered(sentence::power_arg(0.9999999990204498)), "99.9999999|{sided}|{alpha}");
    // Exactly 1 may read as 100.0. The value just below it, in the case above, gets more decimals
    // instead of being rounded up to the same text.
    EXPECT_EQ(rendered(sentence::power_arg(1.0)), "100.0|{sided}|{alpha}");
}

TEST(SentenceArgs, InFrenchTheNumberFormAndTheWordAreFrench) {
    // The scope is held in a named local so that French stays in force to the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(sentence::power_arg(0.8077775012792746).value.render(i18n::Lang::Fr), "80,8");
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(sentence::sided_arg(reported).value.render(i18n::Lang::Fr), "bilatéral");
}

// A frame other than the two-sided equality outranks the tails: superiority_margin with two_sided
// tails still reads one-sided. With neither choice stored the answer is two-sided, so a missing
// key counts as the two-sided default.
TEST(SentenceArgs, TwoSidedOnlyUnderTheTwoSidedEqualityFrameAndTails) {
    struct Case {
        IdMap<std::string> choices;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "two-sided"},
        {{{"frame", "equality_two_sided"}, {"tails", "two_sided"}}, "two-sided"},
        {{{"tails", "one_sided"}}, "one-sided"},
        {{{"frame", "non_inferiority"}}, "one-sided"},
        {{{"frame", "superiority_margin"}, {"tails", "two_sided"}}, "one-sided"},
    };
    const IdMap<std::string> variants;
    for (const Case& c : cases) {
        const Reported reported{Selection{variants, c.choices}, {}, InferenceTarget::sample_size};
        const i18n::NamedArg arg = sentence::sided_arg(reported);
        EXPECT_EQ(arg.name, "sided");
        EXPECT_EQ(rendered(arg), "{power}|" + c.expected + "|{alpha}");
    }
}

// The last row separates the two functions: non_inferiority with two_sided tails is two-sided
// here, whereas sided_arg words a non-inferiority frame as one-sided. No default for the tails is
// passed, and the empty row shows that two-sided then applies.
TEST(SentenceArgs, UnderAMethodsKeysTheTailsAloneDecideTheSidedness) {
    struct Case {
        IdMap<std::string> choices;
        std::string english, french;
    };
    // The frame plays no part here, unlike sided_arg.
    const Case cases[] = {
        {{}, "two-sided", "bilatéral"},
        {{{"tails", "two_sided"}}, "two-sided", "bilatéral"},
        {{{"tails", "one_sided"}}, "one-sided", "unilatéral"},
        {{{"frame", "non_inferiority"}, {"tails", "two_sided"}}, "two-sided", "bilatéral"},
    };
    const IdMap<std::string> variants;
    for (const Case& c : cases) {
        const Reported reported{Selection{variants, c.choices}, {}, InferenceTarget::sample_size};
        const i18n::NamedArg arg = sentence::sided_under("kernel.survival-rmst", reported);
        EXPECT_EQ(arg.name, "sided");
        EXPECT_EQ(rendered(arg), "{power}|" + c.english + "|{alpha}");
        // Opened after the English check and closed at the end of each pass, so that the next row
        // is again rendered in English.
        const auto french = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(
            sentence::sided_under("kernel.survival-rmst", reported).value.render(i18n::Lang::Fr),
            c.french);
    }
}

// The level is not turned into a percentage as the power is: 0.025 stays 0.025 and does not become
// 2.5.
TEST(SentenceArgs, TheLevelAsEnteredInTheEnginesNumberForm) {
    CanonicalSet values;
    values.nums = {{"alpha", 0.025}};
    EXPECT_EQ(sentence::alpha_arg(values).name, "alpha");
    EXPECT_EQ(rendered(sentence::alpha_arg(values)), "{power}|{sided}|0.025");
}

// The default given by the caller counts when no tails are stored, and a stored choice overrides
// it in both directions: one_sided as the default with two_sided stored gives two-sided.
TEST(SentenceArgs, SidednessUnderAMethodsOwnKeysReadsTheTailsAlone) {
    struct Case {
        IdMap<std::string> choices;
        std::string_view default_tails;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "two_sided", "two-sided"},
        {{}, "one_sided", "one-sided"},
        {{{"tails", "two_sided"}}, "one_sided", "two-sided"},
        {{{"tails", "one_sided"}}, "two_sided", "one-sided"},
        // The frame does not enter: these methods word their sidedness from the tails.
        {{{"frame", "non_inferiority"}, {"tails", "two_sided"}}, "two_sided", "two-sided"},
    };
    const IdMap<std::string> variants;
    for (const Case& c : cases) {
        const Reported reported{Selection{variants, c.choices}, {}, InferenceTarget::sample_size};
        const i18n::NamedArg arg = sentence::sided_under("kernel.proportions-two-sample-fisher",
                                                         reported, c.default_tails);
        EXPECT_EQ(arg.name, "sided");
        EXPECT_EQ(rendered(arg), "{power}|" + c.expected + "|{alpha}");
    }
    const auto french = i18n::scope(i18n::Lang::Fr);
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    const Reported reported{Selection{variants, one_sided}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(sentence::sided_under("kernel.proportions-post-marketing-surveillance", reported)
                  .value.render(i18n::Lang::Fr),
              "unilatéral");
}

// A ratio from its logarithm: the table's display when there is a row, e^x
// otherwise, and e^x written out where it overflows, never inf.
TEST(SentenceArgs, ARatioFromItsLogarithmNeverReadsInf) {
    const IdMap<std::string> none;
    // The display "1.50" differs from the plain number form "1.5", so the first expectation below
    // can pass only if the row's display is used and not e^x computed afresh.
    const std::vector<AssumptionRow> rows = {
        {"rate_ratio", "Rate ratio", 1.5, "1.50", std::nullopt, ParamRole::derived, {}}};
    const Reported with_row{Selection{none, none}, rows, InferenceTarget::sample_size};
    const Reported without{Selection{none, none}, {}, InferenceTarget::sample_size};
    const i18n::Scope english(i18n::Lang::En);
    EXPECT_EQ(sentence::ratio_of_log(with_row, "rate_ratio", std::log(1.5)).render(i18n::Lang::En),
              "1.50");
    EXPECT_EQ(sentence::ratio_of_log(without, "rate_ratio", std::log(2.0)).render(i18n::Lang::En),
              "2");
    // The row is present here too, yet its "1.50" is not used: a logarithm whose exponential
    // overflows is written as a power of e first. A double overflows just above e^709, far below
    // 2265.
    EXPECT_EQ(sentence::ratio_of_log(with_row, "rate_ratio", 2265).render(i18n::Lang::En),
              "e^2265");
    // The other end needs no special form: e^-800 is below the smallest positive double, becomes 0
    // and reads "0". This overload takes no table, so there is no row to look up.
    EXPECT_EQ(sentence::ratio_of_log(-800).render(i18n::Lang::En), "0");
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(sentence::ratio_of_log(1961.5).render(i18n::Lang::Fr), "e^1961,5");
}

}  // namespace
}  // namespace sorvelt
