// The published worked examples of "regression-linear-coefficient": Dupont
// and Plummer's slope as a one-predictor model (G*Power manual §12.3), and
// PASS chapter 858's Examples 1 (the size and the power at it of one
// variable added to four covariates, at four added R² and two powers) and 3
// (the power of a small added R² over eight sizes).

#include <array>
#include <cmath>
#include <string>

#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {

namespace linear_coefficient {

// With unit spreads and R² = 0 on the covariates, the partial f² is simply β₁², which is why the
// root of b/(1 − a − b) serves as the coefficient. For a = 0.3 and b = 0.1 that is √(0.1/0.6),
// about 0.408. b must not be negative and a + b must stay below 1, or the root has no finite
// value.
RawValues pass_858(double a, double b) {
    RawValues v = RawValues()
                      .set("coefficient", std::sqrt(b / (1 - a - b)))
                      .set("sd_x", 1)
                      .set("sd_residual", 1)
                      .set("r_squared_covariates", 0)
                      .set("alpha", 0.05);
    // Four covariates plus the tested predictor; the count is fixed here, so an example with
    // another number of covariates cannot use this helper unchanged.
    return example::count(v, "total_predictors", 5);
}

}  // namespace linear_coefficient

namespace {

using example::num;

// Built from a constexpr view, so it does not depend on the order in which other files' globals
// are initialised.
const std::string axis(linear_coefficient::size_axis);

// Each row yields two fixtures, one solving for N from the target power and one computing the
// power at that N, so eight rows add sixteen. The published power is at or above the target in
// every row, as 0.806 is for 0.8, because N is a whole number.
void add_pass_858_example_1(std::vector<Fixture>& out) {
    struct Row {
        double target;
        double added;
        int n;
        double power;
    };
    constexpr std::array<Row, 8> rows = {{
        {0.8, 0.1, 50, 0.806},
        {0.8, 0.2, 23, 0.8155},
        {0.8, 0.3, 14, 0.8094},
        {0.8, 0.4, 11, 0.8605},
        {0.9, 0.1, 66, 0.9037},
        {0.9, 0.2, 29, 0.9033},
        {0.9, 0.3, 17, 0.9007},
        {0.9, 0.4, 12, 0.9118},
    }};
    const std::string source = "PASS chapter 858, Example 1 (printed p. 858-7)";
    for (const Row& row : rows) {
        RawValues sized = linear_coefficient::pass_858(0.3, row.added);
        sized.set("power_target", row.target);
        // The id combines added R² and target power, a pair that no two rows share.
        out.push_back(example::sized(
            {"pass-858-ex1-r2t" + num(row.added) + "-power" + num(row.target), source,
             "one variable tested adding R² " + num(row.added) +
                 " over four covariates of R² 0.3, two-sided 0.05, power " + num(row.target) +
                 " => N = " + num(row.n)},
            {}, std::move(sized), row.n, axis));
        // A fresh set is built because the first one has been moved from, and because this request
        // fixes the size where the other fixed a target power.
        RawValues at = linear_coefficient::pass_858(0.3, row.added);
        at.set("participants", row.n);
        // The tolerance is half a unit in the fourth decimal, the precision to which the powers
        // are printed.
        out.push_back(example::expecting(
            {"pass-858-ex1-r2t" + num(row.added) + "-n" + num(row.n), source,
             "the same at N = " + num(row.n) + " => power " + num(row.power)},
            InferenceTarget::power, {}, std::move(at), "power", row.power, 0.00005));
    }
}

// The effect is the same in every row, √(0.05/0.45) = 1/3, and only N changes: the noncentrality
// √N/3 runs from about 1.05 at N = 10 to about 4.08 at N = 150, with N − 6 degrees of freedom.
void add_pass_858_example_3(std::vector<Fixture>& out) {
    struct Row {
        int n;
        double power;
    };
    constexpr std::array<Row, 8> rows = {{{10, 0.1304},
                                          {30, 0.418},
                                          {50, 0.6351},
                                          {70, 0.7843},
                                          {90, 0.8782},
                                          {110, 0.9337},
                                          {130, 0.9649},
                                          {150, 0.9819}}};
    for (const Row& row : rows) {
        RawValues at = linear_coefficient::pass_858(0.5, 0.05);
        at.set("participants", row.n);
        out.push_back(example::expecting(
            {"pass-858-ex3-n" + num(row.n), "PASS chapter 858, Example 3 (printed p. 858-12)",
             "one variable adding R² 0.05 over four covariates of R² 0.5, N = " + num(row.n) +
                 ", two-sided 0.05 => power " + num(row.power)},
            InferenceTarget::power, {}, std::move(at), "power", row.power, 0.00005));
    }
}

}  // namespace

// The single-predictor case comes first, followed by the sixteen fixtures of Example 1 and the
// eight of Example 3.
std::vector<Fixture> LinearCoefficient::fixtures() const {
    std::vector<Fixture> out;
    // The one case here with a negative coefficient and a spread other than 1: the noncentrality
    // is −0.0667 · 7.5 · 10 / 3.9686, about −1.26.
    RawValues single = RawValues()
                           .set("coefficient", -0.0667)
                           .set("sd_x", 7.5)
                           .set("sd_residual", 3.968595461558157)
                           .set("r_squared_covariates", 0)
                           .set("alpha", 0.05)
                           .set("participants", 100);
    // With one predictor there are no covariates to adjust for, which matches the R² of 0 above
    // and leaves 100 − 1 − 1 = 98 degrees of freedom.
    example::count(single, "total_predictors", 1);
    out.push_back(example::expecting(
        {"gpower-12-as-single-coefficient",
         "G*Power 3.1 manual §12.3 (Dupont & Plummer's slope as a one-predictor model)",
         "β −0.0667, σ_x 7.5, residual σ 3.9686, one predictor, two-sided 0.05, 100 observations "
         "=> power 0.238969"},
        InferenceTarget::power, {}, std::move(single), "power", 0.238969, 0.000001));
    add_pass_858_example_1(out);
    add_pass_858_example_3(out);
    return out;
}

}  // namespace sorvelt::regression
