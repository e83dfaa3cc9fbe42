// The published worked examples of "regression-multiple-r2": the G*Power
// manual's §13.3 (Vuvez's example 9.1, and a one-way ANOVA and a
// point-biserial correlation as regressions) and PASS chapter 858's
// Example 5 after O'Brien, entered as an R².

#include "methods/regression/multiple_r2/multiple_r2.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::count;

// f² entered directly, m predictors, N observations, alpha 0.05.
RawValues entered_f2(double f2, double n, std::int64_t m) {
    // The variant has to be selected explicitly, since the schema's default is r_squared and the
    // value given here is f².
    RawValues v = RawValues()
                      .set("f_squared", f2)
                      .set("alpha", 0.05)
                      .set("participants", n)
                      .select_variant("effect", "f_squared");
    // The predictors go through count because the schema declares them as an integer, unlike the
    // real values set above.
    return count(v, "predictors", m);
}

}  // namespace

// Each example fixes the size and asks for the power. The tolerances follow the digits quoted: one
// unit in the sixth decimal for G*Power, half a unit in the fourth for PASS.
std::vector<Fixture> MultipleR2::fixtures() const {
    // The one example that enters R², so it also exercises the conversion: 0.6 becomes f² = 1.5,
    // which at 15 observations gives a noncentrality of 22.5 on 2 and 12 degrees of freedom.
    RawValues obrien = RawValues()
                           .set("r_squared", 0.6)
                           .set("alpha", 0.05)
                           .set("participants", 15)
                           .select_variant("effect", "r_squared");
    // The returned value is not needed, as count writes into obrien itself.
    count(obrien, "predictors", 2);
    // The tests pick examples by position, the first for its integer predictors and the last for
    // its variant, so a new entry must not shift them. The equivalences are worked by hand:
    // 0.5930904² is 0.351756, and r = 0.5 gives 0.25 / 0.75 = 1/3.
    return {
        example::expecting(
            {"gpower-13-basic", "G*Power 3.1 manual §13.3.1 (Vuvez 1988 example 9.1)",
             "R² 0.10 (f² 0.111111), 5 predictors, 95 observations, alpha 0.05 => "
             "power 0.673586 (Vuvez's tables: 0.67)"},
            InferenceTarget::power, {}, entered_f2(0.1 / 0.9, 95, 5), "power", 0.673586, 0.000001),
        example::expecting({"gpower-13-anova-equivalence", "G*Power 3.1 manual §13.3.2",
                            "a one-way ANOVA of four groups (f 0.5930904) as a regression on 3 "
                            "predictors: f² 0.351756, 22 observations => power 0.536011"},
                           InferenceTarget::power, {}, entered_f2(0.35175622257216, 22, 3), "power",
                           0.536011, 0.000001),
        example::expecting({"gpower-13-point-biserial-equivalence", "G*Power 3.1 manual §13.3.3",
                            "a point-biserial r of 0.5 as a regression on 1 predictor: f² 1/3, 12 "
                            "observations => power 0.439627"},
                           InferenceTarget::power, {}, entered_f2(1.0 / 3.0, 12, 1), "power",
                           0.439627, 0.000001),
        example::expecting({"pass-858-example-5-obrien",
                            "PASS 2026 chapter 858, Example 5 (printed p. 858-14), after O'Brien",
                            "R² 0.6 on 2 predictors, two-sided 0.05, 15 observations => power "
                            "0.9683"},
                           InferenceTarget::power, {}, std::move(obrien), "power", 0.9683, 0.00005),
    };
}

}  // namespace sorvelt::regression
