// The published worked examples of "regression-linear-two-slopes": Dupont
// and Plummer's two slopes in the G*Power manual's §17.3 (size and power,
// unequal groups), PASS chapter 854's Example 1 at three residual spreads
// (equal groups) and its Example 2 from Dupont and Plummer's printed inputs
// at two target powers.

#include <array>
#include <string>

#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::num;

// Built from a constexpr view, so this file-level string does not depend on the initialisation
// order of other source files.
const std::string axis(linear_two_slopes::size_axis);

// The G*Power manual's slopes of the two groups, unequal groups.
RawValues gpower_17() {
    // Holds neither a size nor a target power: fixtures() adds one or the other, which lets a
    // single set of inputs serve both the size and the power example. With "slope_2" selected, the
    // difference of 0.01592 has to be derived from the two slopes.
    return RawValues()
        .set("slope_1", -0.04653)
        .set("slope_2", -0.03061)
        .set("sd_x_1", 9.02914)
        .set("sd_x_2", 11.86779)
        .set("sd_residual", 0.5578413)
        .set("allocation_ratio", 1.571428)
        .set("alpha", 0.05)
        .select_variant("effect", "slope_2");
}

// Dupont and Plummer's printed inputs as PASS enters them, at a target power.
RawValues pass_854(double power_target) {
    // The difference is entered directly, and its negative sign is kept. With slope_1 at 0, group
    // 2's slope equals the difference, −0.0159.
    return RawValues()
        .set("slope_difference", -0.0159)
        .set("slope_1", 0)
        .set("sd_x_1", 12)
        .set("sd_x_2", 9.19)
        .set("sd_residual", 0.574)
        .set("allocation_ratio", 0.636)
        .set("alpha", 0.05)
        .set("power_target", power_target)
        .select_variant("effect", "slope_difference");
}

void add_pass_854_example_1(std::vector<Fixture>& out) {
    struct Row {
        double sigma;
        int n1;
    };
    // Sizes grow a little more slowly than σ²: doubling σ from 2 to 4 takes 23 to 86, not 92. The
    // t test needs a smaller noncentrality as the degrees of freedom rise, about 3.39 on 42
    // against 3.28 on 168.
    constexpr std::array<Row, 3> rows = {{{2, 23}, {3, 49}, {4, 86}}};
    for (const Row& row : rows) {
        // No allocation ratio is set, so it reads as 1 and the groups are equal; the modifier list
        // passed below is empty to match.
        RawValues v = RawValues()
                          .set("slope_difference", 1)
                          .set("slope_1", 0)
                          .set("sd_x_1", 2)
                          .set("sd_x_2", 2)
                          .set("sd_residual", row.sigma)
                          .set("alpha", 0.05)
                          .set("power_target", 0.9)
                          .select_variant("effect", "slope_difference");
        // The residual spread is part of the id, which keeps the ids of the rows distinct.
        out.push_back(example::sized(
            {"pass-854-ex1-sigma" + num(row.sigma),
             "PASS chapter 854, Example 1 (printed p. 854-5)",
             "equal groups, slope difference 1, σ_x 2 in both groups, residual σ " +
                 num(row.sigma) + ", two-sided 0.05, power 0.90 => " + num(row.n1) + " a group"},
            {}, std::move(v), row.n1, axis));
    }
}

}  // namespace

std::vector<Fixture> LinearTwoSlopes::fixtures() const {
    std::vector<Fixture> out;
    // Each call to gpower_17() returns a fresh set, so the target power added here does not reach
    // the power example further down.
    RawValues sized = gpower_17();
    sized.set("power_target", 0.8);
    out.push_back(example::sized(
        {"gpower-17-dupont-plummer-size",
         "G*Power 3.1 manual §17.3, after Dupont & Plummer 1998 p. 594 and Armitage et al. 2002 "
         "p. 325",
         "slopes −0.04653 and −0.03061 (a difference of 0.01592), σ_x 9.029 and 11.868, residual "
         "σ 0.5578, allocation 1.571428, two-sided 0.05, power 0.80 => 163 in group 1 (G*Power: "
         "163 and 256; Dupont & Plummer's shifted t: 166 and 261)"},
        {"allocation"}, std::move(sized), 163, axis));
    RawValues at_163 = gpower_17();
    at_163.set("participants_per_group", 163);
    // power() uses 163 × 1.571428 ≈ 256.14 for group 2 where the printed figure uses 256, so the
    // two powers need not agree to the last digit. By the formula in power(), the noncentrality is
    // about 2.81 on 415.14 degrees of freedom.
    out.push_back(example::expecting(
        {"gpower-17-dupont-plummer-power", "G*Power 3.1 manual §17.3",
         "the same design at 163 in group 1 => power 0.800980 (G*Power, with group 2 rounded to "
         "256; the engine carries 256.14)"},
        InferenceTarget::power, {"allocation"}, std::move(at_163), "power", 0.80098, 0.0003));
    add_pass_854_example_1(out);
    const std::string source =
        "PASS chapter 854, Example 2 (printed p. 854-8), after Dupont & Plummer 1998 pp. 594–595";
    // At 263 in group 1, group 2 counts as 263 × 0.636 ≈ 167.27, which gives a noncentrality of
    // about −2.81 on 426.27 degrees of freedom.
    out.push_back(example::sized(
        {"pass-854-ex2-dupont-plummer-size", source,
         "Dupont & Plummer's printed inputs: σ_x 12.0 (unexposed, group 1) and 9.19 (exposed), "
         "residual σ 0.574, slope difference −0.0159, allocation 0.636, two-sided 0.05, power "
         "0.80 => 263 unexposed (PASS: 263 and 167; the paper's PS: 261 and 166)"},
        {"allocation"}, pass_854(0.8), 263, axis));
    // Only the target differs from the example above: lowering it by 0.003 takes two observations
    // off group 1, so this pair pins the size search closely.
    out.push_back(example::sized(
        {"pass-854-ex2-dupont-plummer-power-0.797", source,
         "the same with a target power of 0.797, PASS's remark => 261 unexposed, the paper's "
         "size"},
        {"allocation"}, pass_854(0.797), 261, axis));
    return out;
}

}  // namespace sorvelt::regression
