// A distribution function that stops on an argument outside its domain,
// reached from a computation, becomes a refusal of the entered values that
// took the argument there: on the most extreme of them when one stands out,
// naming the next when there are two; otherwise no_solution for what was
// computed. The program's other stops pass on as they are.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/engine/derived_values.hpp"
#include "core/engine/design_curve.hpp"
#include "core/engine/law_stops.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/noncentral_f.hpp"

namespace sorvelt::engine {
namespace {

using testing::RunAnswer;

// A power through the noncentral F whose noncentrality is n·difference²/sd²:
// ∞/∞ with both entered near the largest double.
RunAnswer through_the_law(const PowerContext& ctx) {
    // With difference 1e200 and sd 1e300 the squares would be 1e400 and 1e600, both past the
    // largest double (about 1.8e308). Each becomes infinity and their quotient NaN. Ordinary
    // entries stay finite: 0.5, 1 and n = 20 give 20 * 0.25 / 1 = 5.
    const double d = ctx.nums.at("difference");
    const double sd = ctx.nums.at("sd");
    const double n = ctx.sizes.at("n");
    return 1 - dist::ncf_cdf(4, 1, n, n * (d * d) / (sd * sd));
}

// The same with a noncentrality that only the difference takes out of the
// doubles: ∞ − ∞.
RunAnswer through_a_difference(const PowerContext& ctx) {
    const double d = ctx.nums.at("difference");
    const double n = ctx.sizes.at("n");
    // The sum runs left to right, so d * d must overflow before it is subtracted. At 1e200 this is
    // infinity minus infinity, hence NaN; for a small d it comes back to about n. Reordering the
    // terms could cancel them and lose the stop.
    return 1 - dist::ncf_cdf(4, 1, n, n * (1 + d * d - d * d));
}

TEST(LawStops, AStopInAComputationRefusesTheValuesThatCausedIt) {
    // The expected refusals contain English text compared word for word, so the language is set
    // before the table is built and stays set while the cases run.
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* what;
        testing::RunOperation power;
        RawValues values;
        InferenceTarget target;
        ComputeError refusal;
    };
    // In the first case sd at 1e300 is further out than difference at 1e200, so the refusal is
    // placed on sd and mentions difference second; n = 20 is not named. The second case enters no
    // n, because the search supplies it, and the refusal must still fall on an entered value and
    // not on a size tried.
    const Case cases[] = {
        {"two values stand out", through_the_law,
         RawValues().set("difference", 1e200).set("sd", 1e300).set("n", 20),
         InferenceTarget::power,
         ComputeError::invalid_parameter(
             "sd", "the value 1e300, with `difference` at 1e200, is too extreme for this "
                   "computation: together they lead to a quantity outside the range that the "
                   "method's distributions take")},
        {"one value stands out, in a size search", through_a_difference,
         RawValues().set("difference", 1e200).set("sd", 1),
         InferenceTarget::sample_size,
         ComputeError::invalid_parameter(
             "difference", "the value 1e200 is too extreme for this computation: it leads to a "
                           "quantity outside the range that the method's distributions take")},
    };
    for (const Case& c : cases) {
        // A fresh scenario for each case keeps values from carrying over: the first case's n must
        // not reach the size search.
        testing::Scenario s;
        s.kernel.power_fn = c.power;
        s.target = c.target;
        s.values = c.values;
        const auto answer = s.run();
        ASSERT_FALSE(answer) << c.what;
        EXPECT_EQ(answer.error(), c.refusal) << c.what;
    }
}

TEST(LawStops, WithNoValueStandingOutTheComputationHasNoSolution) {
    const i18n::Scope english(i18n::Lang::En);
    testing::Scenario s;
    // The NaN is passed directly and the context ignored, so the stop occurs whatever was entered.
    // With 0.5, 1 and 20 none is extreme enough to blame, and the refusal names the computed
    // quantity, power, instead.
    s.kernel.power_fn = [](const PowerContext&) -> RunAnswer {
        return dist::beta_inc_reg(2, 3, std::numeric_limits<double>::quiet_NaN());
    };
    s.target = InferenceTarget::power;
    s.values.set("difference", 0.5).set("sd", 1).set("n", 20);
    EXPECT_EQ(s.run().error(),
              ComputeError::no_solution(
                  "power", "the values entered lead to a quantity outside the range that the "
                           "method's distributions take; check them for an impossible combination"));
}

TEST(LawStops, ACurveAndTheDerivedValuesAreRefusedAsARunIs) {
    const i18n::Scope english(i18n::Lang::En);
    testing::Scenario s;
    s.kernel.power_fn = through_a_difference;
    // The call is made only for its stop, and its result is dropped. At 1e200 the quotient is
    // infinity over infinity, so the empty list below is not reached.
    s.kernel.derived_fn = [](const Values& values, const IdMap<double>&) {
        const double d = *values.num("difference");
        dist::ncf_cdf(1, 1, 1, d * d / (d * d));
        return std::vector<DerivedExtra>{};
    };
    s.values.set("difference", 1e200).set("sd", 1).set("n", 20);
    const ComputeError refusal = ComputeError::invalid_parameter(
        "difference", "the value 1e200 is too extreme for this computation: it leads to a "
                      "quantity outside the range that the method's distributions take");
    // The power function stops while the curve is computed, and the curve as a whole is refused
    // with the same error a single run gives.
    const auto curve = design_curve(s.kernel, s.modifiers, s.schema(), InferenceTarget::power,
                                    s.values, std::nullopt, std::nullopt, std::nullopt, {});
    ASSERT_FALSE(curve);
    EXPECT_EQ(curve.error(), refusal);
    // This pass reaches the law through derived_fn, a separate route from the power function, yet
    // must give an equal refusal for the same entered values.
    const auto derived = derived_pass(s.kernel, s.modifiers, s.schema(), s.values);
    ASSERT_FALSE(derived);
    EXPECT_EQ(derived.error(), refusal);
}

TEST(LawStops, TheProgramsOtherStopsPassOn) {
    testing::Scenario s;
    s.kernel.power_fn = [](const PowerContext&) -> RunAnswer {
        throw ProgrammingError("an embedded table failed to parse");
    };
    s.target = InferenceTarget::power;
    // An extreme difference is entered on purpose: even with a value to blame, another kind of
    // exception must not turn into a refusal of it.
    s.values.set("difference", 1e200).set("sd", 1).set("n", 20);
    EXPECT_THROW((void)s.run(), ProgrammingError);
    // The wrapper is called directly here, with a plain std::logic_error, so it must not catch as
    // widely as that base class. The lambda spells out its return type because a body that only
    // throws gives nothing to deduce it from.
    EXPECT_THROW(
        (void)refusing_law_stops(s.schema(), s.values, "power",
                                 [] () -> std::expected<int, ComputeError> {
                                     throw std::logic_error("not a law");
                                 }),
        std::logic_error);
}

}  // namespace
}  // namespace sorvelt::engine
