// The published worked examples of "regression-multiple-r2-increase": the
// G*Power manual's §14.3 (Vuvez's cases 1 and 2 and a factorial interaction)
// and §17.3.1 (an interaction as an increase), PASS chapter 858's Example 1
// entering R² values and chapter 868's Example 1 entering f², each at two
// powers, and chapter 868's Example 2 after O'Brien.

#include <array>
#include <string>

#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::count;
using example::num;
using example::sized;

// Built from a constexpr view, so its initialisation does not depend on that of another file's
// globals.
const std::string axis(multiple_r2_increase::size_axis);

// Hands on the reference that count returns instead of a new object. The helpers below return by
// value, so they copy from it before their local goes out of scope; the callers that pass the
// result on directly wrap it in std::move.
RawValues& predictors(RawValues& v, std::int64_t q, std::int64_t m) {
    count(v, "tested_predictors", q);
    return count(v, "total_predictors", m);
}

// Vuvez's cases as the G*Power manual enters them: R²_A a rising to R²_AB b,
// alpha 0.01, and in case 2 further covariates bringing R² to 0.2.
RawValues vuvez_case(double a, double b, bool case_2, std::int64_t q, std::int64_t m) {
    // Neither a size nor a target power is set here: the caller adds "participants" to check a
    // power or "power_target" to check a size.
    RawValues v = RawValues()
                      .set("r_squared_reduced", a)
                      .set("r_squared_full", b)
                      .set("alpha", 0.01)
                      .select_variant("effect", "r_squared_full");
    // Leaving the value unset is what selects case 1, since to_canonical then falls back to the
    // full model's R². The fixed 0.2 suits b up to 0.2; a larger b would be refused as exceeding
    // the error R².
    if (case_2) v.set("r_squared_all", 0.2);
    return predictors(v, q, m);
}

// f² entered over no reduced-model R², alpha 0.05.
RawValues entered_f2(double f2, std::int64_t q, std::int64_t m) {
    // The f_squared variant ignores the reduced R² on the way in, but from_canonical needs one to
    // express f² as a full R². With 0 that is f² / (1 + f²).
    RawValues v = RawValues()
                      .set("r_squared_reduced", 0)
                      .set("f_squared", f2)
                      .set("alpha", 0.05)
                      .select_variant("effect", "f_squared");
    return predictors(v, q, m);
}

void add_gpower(std::vector<Fixture>& out) {
    // m counts both sets, 5 + 4 = 9, while q is the 4 added, which leaves 80 residual degrees of
    // freedom at 90 observations.
    out.push_back(example::expecting(
        {"gpower-14-case-1-power", "G*Power 3.1 manual §14.3.1 (Vuvez 1988 example 9.10)",
         "case 1: R² 0.25 with 5 predictors rising to 0.30 with 4 more (f² 0.0714286), alpha "
         "0.01, 90 observations => power 0.241297 (Vuvez: 0.24, from λ 6.1 against the exact "
         "6.429)"},
        InferenceTarget::power, {}, vuvez_case(0.25, 0.3, false, 4, 9).set("participants", 90),
        "power", 0.241297, 0.000001));
    // Same effect, solved for the size: 242 observations raise the noncentrality from 6.43 to
    // 17.29 and the residual degrees of freedom from 80 to 232.
    out.push_back(sized({"gpower-14-case-1-size", "G*Power 3.1 manual §14.3.1",
                         "the same increase at 80% power => 242 observations"},
                        {}, vuvez_case(0.25, 0.3, false, 4, 9).set("power_target", 0.8), 242,
                        axis));
    // m includes the covariates that are not tested: 5 + 3 + 4 = 12. f² is 0.06 / 0.80 = 0.075, so
    // 200 observations give a noncentrality of 15 on 3 and 187 degrees of freedom.
    out.push_back(example::expecting(
        {"gpower-14-case-2-power", "G*Power 3.1 manual §14.3.2 (Vuvez 1988 example 9.13)",
         "case 2: R² 0.10 (5 predictors) rising to 0.16 with 3 more, a further 4 bringing it to "
         "0.20 (f² 0.075), alpha 0.01, 200 observations => power 0.766990 (Vuvez: 0.74, from λ "
         "14.3 against the exact 15)"},
        InferenceTarget::power, {}, vuvez_case(0.1, 0.16, true, 3, 12).set("participants", 200),
        "power", 0.766990, 0.000001));
    // The 24 cells of the design give 23 predictors, and an interaction of the three-level and
    // four-level factors has 2 × 3 = 6 of them. The tolerance is half a unit in the third decimal,
    // as the expected power is quoted to three places.
    out.push_back(example::expecting(
        {"gpower-14-factorial-interaction", "G*Power 3.1 manual §14.3.3",
         "the V × W interaction of a 2 × 3 × 4 design (f² 0.0625, 6 tested of 23 predictors), "
         "alpha 0.05, 120 observations => power 0.470"},
        InferenceTarget::power, {}, entered_f2(0.06251852, 6, 23).set("participants", 120), "power",
        0.47, 0.0005));
    // With one tested predictor the numerator has a single degree of freedom; 418 observations
    // leave 414 for the residual and a noncentrality of about 7.89.
    out.push_back(sized({"gpower-17-interaction-as-increase",
                         "G*Power 3.1 manual §17.3.1, after Dupont & Plummer 1998 p. 597",
                         "the group-by-age interaction of the cadmium example as an increase in "
                         "R² (f² 0.018870, 1 tested of 3 predictors), 80% power => 418 "
                         "observations"},
                        {}, entered_f2(0.01887, 1, 3).set("power_target", 0.8), 418, axis));
}

// One predictor tested over four covariates explaining R² 0.3, the tested one
// adding d, two-sided 0.05.
void add_pass_858(std::vector<Fixture>& out) {
    // achieved goes into the description alone and is not compared with a computed power. Being
    // text, it keeps the digits as printed, three places in one row and four in the others.
    struct Row {
        double d, power;
        int n;
        std::string_view achieved;
    };
    // The third R² is not given, so f² is d / (0.7 − d): 0.1 gives 0.1667 and 0.4 gives 1.3333.
    // Small sizes overshoot the target because one observation changes the power a great deal: 11
    // observations reach 0.8605 for a target of 0.8.
    constexpr std::array<Row, 8> rows = {{
        {0.1, 0.8, 50, "0.806"},
        {0.2, 0.8, 23, "0.8155"},
        {0.3, 0.8, 14, "0.8094"},
        {0.4, 0.8, 11, "0.8605"},
        {0.1, 0.9, 66, "0.9037"},
        {0.2, 0.9, 29, "0.9033"},
        {0.3, 0.9, 17, "0.9007"},
        {0.4, 0.9, 12, "0.9118"},
    }};
    for (const Row& row : rows) {
        RawValues v = RawValues()
                          .set("r_squared_reduced", 0.3)
                          .set("r_squared_full", 0.3 + row.d)
                          .set("alpha", 0.05)
                          .set("power_target", row.power)
                          .select_variant("effect", "r_squared_full");
        // The id carries both the target and d, since each d occurs under two targets. m is 5, the
        // tested predictor plus its four covariates. v is made anew for each row, so it can be
        // moved from here.
        out.push_back(sized(
            {"pass-858-example-1-power" + num(row.power) + "-r2tc" + num(row.d),
             "PASS 2026 chapter 858, Example 1 (printed p. 858-7)",
             "One predictor tested over four covariates (R² 0.3), R²(T|C) " + num(row.d) +
                 ", two-sided 0.05, power " + num(row.power) + " => " + std::to_string(row.n) +
                 " observations (power " + std::string(row.achieved) + ")"},
            {}, std::move(predictors(v, 1, 5)), row.n, axis));
    }
}

// One predictor tested over four, f² entered, two-sided 0.05.
void add_pass_868(std::vector<Fixture>& out) {
    struct Row {
        double f2, power;
        int n;
    };
    // The noncentrality needed at 0.8 power rises as the size falls, from 0.02 × 395 = 7.9 to 0.35
    // × 25 = 8.75, because the residual degrees of freedom drop from 389 to 19.
    constexpr std::array<Row, 6> rows = {{
        {0.02, 0.8, 395},
        {0.15, 0.8, 55},
        {0.35, 0.8, 25},
        {0.02, 0.9, 528},
        {0.15, 0.9, 73},
        {0.35, 0.9, 33},
    }};
    for (const Row& row : rows) {
        // No R² is set: in this variant to_canonical returns f² before it looks for one.
        RawValues v = RawValues()
                          .set("f_squared", row.f2)
                          .set("alpha", 0.05)
                          .set("power_target", row.power)
                          .select_variant("effect", "f_squared");
        out.push_back(sized(
            {"pass-868-example-1-power" + num(row.power) + "-f2" + num(row.f2),
             "PASS 2026 chapter 868, Example 1 (printed p. 868-6)",
             "One predictor tested over four, f² " + num(row.f2) + ", two-sided 0.05, power " +
                 num(row.power) + " => " + std::to_string(row.n) + " observations"},
            {}, std::move(predictors(v, 1, 5)), row.n, axis));
    }
}

}  // namespace

std::vector<Fixture> MultipleR2Increase::fixtures() const {
    std::vector<Fixture> out;
    add_gpower(out);
    add_pass_858(out);
    add_pass_868(out);
    // Every predictor is tested (q = m = 2), the boundary that tested_within_model still admits.
    // The reduced model is then empty and the increase is the whole R², 1.5 / 2.5 = 0.6. At 15
    // observations the noncentrality is 22.5 on 2 and 12 degrees of freedom.
    RawValues obrien = RawValues()
                           .set("f_squared", 1.5)
                           .set("alpha", 0.05)
                           .set("participants", 15)
                           .select_variant("effect", "f_squared");
    // The size is given and the power checked, to half a unit in the fourth decimal, the precision
    // of the expected 0.9683.
    out.push_back(example::expecting(
        {"pass-868-example-2-obrien-f2",
         "PASS 2026 chapter 868, Example 2 (printed p. 868-9), after O'Brien",
         "Two predictors tested over none, f² 1.5 (R² 0.6), two-sided 0.05, 15 observations => "
         "power 0.9683"},
        InferenceTarget::power, {}, std::move(predictors(obrien, 2, 2)), "power", 0.9683, 0.00005));
    return out;
}

}  // namespace sorvelt::regression
