// The published worked examples of "regression-linear-slope": Dupont and
// Plummer's slope in the G*Power manual's §12.3 (the total spread of the
// outcome entered), PASS chapter 740's Example 1 at three slopes and four
// sizes, and its Example 2 after Neter, Wasserman and Kutner.

#include <array>
#include <string>

#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::choose;
using example::num;

// The inputs the published examples share: an effect entered as the slope itself, against a null
// slope of 0. The caller still has to add σ_x, one of the outcome's two spreads and the matching
// "variation" variant. The sidedness is left unset, so an example that doesn't choose one runs on
// the schema's default, two-sided.
RawValues slope_at(double slope, double participants, double alpha) {
    return RawValues()
        .set("slope", slope)
        .set("slope_null", 0)
        .set("alpha", alpha)
        .set("participants", participants)
        .select_variant("effect", "slope");
}

// Fixes the target and the compared output to the power, so an example supplies only its texts,
// inputs, published value and tolerance.
Fixture power_of(example::Texts texts, RawValues values, double expected, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", expected, tolerance);
}

// Appends one fixture per published power, in table order, which the tests rely on when they pick
// examples by position. For n = 10 and slope 0.5 the noncentrality is 0.5·1·√10/0.6 ≈ 2.635 on 8
// degrees of freedom.
void add_pass_740_example_1(std::vector<Fixture>& out) {
    struct Row {
        int n;
        double slope;
        double power;
    };
    // The extent must match the number of rows: a thirteenth would not compile, while one fewer
    // would leave a zero-filled row with n = 0.
    constexpr std::array<Row, 12> rows = {{
        {5, 0.3, 0.1242},
        {5, 0.4, 0.1845},
        {5, 0.5, 0.2585},
        {10, 0.3, 0.2859},
        {10, 0.4, 0.4581},
        {10, 0.5, 0.6378},
        {15, 0.3, 0.4338},
        {15, 0.4, 0.6658},
        {15, 0.5, 0.8466},
        {20, 0.3, 0.5620},
        {20, 0.4, 0.8049},
        {20, 0.5, 0.9408},
    }};
    for (const Row& row : rows) {
        RawValues v = slope_at(row.slope, row.n, 0.025)
                          .set("sd_x", 1)
                          .set("sd_residual", 0.6)
                          .select_variant("variation", "residual");
        choose(v, "tails", "one_sided");
        // The texts are built from row and not from v, so moving v in the same call can't disturb
        // them. The powers are printed to four decimals, hence a tolerance of half a unit in the
        // fourth.
        out.push_back(power_of(
            {"pass-740-example-1-n" + std::to_string(row.n) + "-b" + num(row.slope),
             "PASS 2026 chapter 740, Example 1 (printed p. 740-5)",
             "Slope " + num(row.slope) + ", X at ±1 (SD 1), residual SD 0.6, one-sided 0.025, " +
                 std::to_string(row.n) + " observations => power " + example::fixed(row.power, 4)},
            std::move(v), row.power, 5e-5));
    }
}

}  // namespace

std::vector<Fixture> LinearSlope::fixtures() const {
    std::vector<Fixture> out;
    // The slope explains 0.0667·7.5 = 0.50025 of spread, so the residual is √(16 − 0.25025) ≈
    // 3.9686. This is the one example that goes through the conversion from σ_y, and the one that
    // leaves the sidedness to its default.
    out.push_back(power_of(
        {"gpower-12-dupont-plummer", "G*Power 3.1 manual §12.3, after Dupont & Plummer 1998 p. 593",
         "slope −0.0667 against 0, σ_x 7.5, σ_y 4 (residual σ 3.9686), two-sided 0.05, 100 "
         "observations => power 0.238969 (Dupont & Plummer: 0.24)"},
        slope_at(-0.0667, 100, 0.05)
            .set("sd_x", 7.5)
            .set("sd_y", 4)
            .select_variant("variation", "total"),
        0.238969, 1e-6));
    add_pass_740_example_1(out);
    // The residual spread is √10 to five decimals and so cancels √N at 10 observations: the
    // noncentrality is about 0.25·18.439 ≈ 4.61 on 8 degrees of freedom.
    RawValues neter = slope_at(0.25, 10, 0.05)
                          .set("sd_x", 18.439)
                          .set("sd_residual", 3.16228)
                          .select_variant("variation", "residual");
    choose(neter, "tails", "two_sided");
    out.push_back(power_of(
        {"pass-740-example-2-neter",
         "PASS 2026 chapter 740, Example 2 (printed p. 740-8), validating Neter, Wasserman & "
         "Kutner 1983 pp. 71–72",
         "Slope 0.25, SD of X 18.439, residual SD 3.16228, two-sided 0.05, 10 observations => "
         "power 0.9797"},
        std::move(neter), 0.9797, 5e-5));
    return out;
}

}  // namespace sorvelt::regression
