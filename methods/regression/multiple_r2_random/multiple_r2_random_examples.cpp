// The published worked examples of "regression-multiple-r2-random": the
// G*Power manual's §7.3.1 (a power against a reference of 0, and Shieh and
// Kung's power and size against a non-zero reference) and PASS chapter 858's
// Example 2, the same size entered as a difference.

#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::choose;
using example::count;

// Taken from the constant the schema and the sentence also use, so both sized examples name the
// axis the method declares.
const std::string axis(multiple_r2_random::size_axis);

// ρ₀² and ρ₁² entered as R² values, five predictors, one-sided 0.05 by
// default.
RawValues base(double rho0, double rho1) {
    // The R² variant is selected, so the method works from the difference derived from these two
    // values: 0.05 against 0.2 becomes −0.15. The sidedness is left unset on purpose, which puts
    // the schema's one-sided default under test.
    RawValues v = RawValues()
                      .set("r_squared_null", rho0)
                      .set("r_squared", rho1)
                      .set("alpha", 0.05)
                      .select_variant("effect", "r_squared");
    // The predictors go through count so that they are held as an integer, where set above takes
    // reals.
    return count(v, "predictors", 5);
}

}  // namespace

// The order matters to the unit test, which looks up the first and the last example by index and
// expects four in all.
std::vector<Fixture> MultipleR2Random::fixtures() const {
    // This example enters the canonical difference directly, so it reaches 153 without the R²
    // conversion that the third example goes through. It is a named value because count and choose
    // below add to it in place before it is moved into the list.
    RawValues pass = RawValues()
                         .set("r_squared_null", 0.2)
                         .set("r_squared_difference", -0.15)
                         .set("alpha", 0.05)
                         .set("power_target", 0.9)
                         .select_variant("effect", "difference");
    count(pass, "predictors", 5);
    // Spelled out although it equals the default, so one example covers a sidedness that is
    // entered.
    choose(pass, "tails", "one_sided");
    // The power examples are held to 1e-06, the last digit quoted, while the sized ones must give
    // the whole number 153.
    return {
        example::expecting({"gpower-7-example-1", "G*Power 3.1 manual §7.3.1, Example 1",
                            "ρ² 0.10 against 0 with 5 random predictors, one-sided 0.05, 95 "
                            "observations => power 0.662627 (fixed model: 0.673586)"},
                           InferenceTarget::power, {}, base(0, 0.1).set("participants", 95),
                           "power", 0.662627, 1e-06),
        example::expecting(
            {"gpower-7-shieh-kung-power",
             "G*Power 3.1 manual §7.3.1, Example 2, after Shieh & Kung 2007 p. 733",
             "ρ² 0.4 against a reference of 0.3, 5 predictors, one-sided 0.05, 100 observations "
             "=> power 0.346482 (critical R² 0.456625)"},
            InferenceTarget::power, {}, base(0.3, 0.4).set("participants", 100), "power", 0.346482,
            1e-06),
        example::sized({"gpower-7-shieh-kung-size",
                        "G*Power 3.1 manual §7.3.1, Example 3, after Shieh & Kung 2007",
                        "H₀: ρ² ≥ 0.2 against ρ² 0.05, 5 predictors, one-sided 0.05, power 0.9 "
                        "=> 153 observations (power 0.901051)"},
                       {}, base(0.2, 0.05).set("power_target", 0.9), 153, axis),
        example::sized({"pass-858-example-2-shieh-kung",
                        "PASS 2026 chapter 858, Example 2 (printed p. 858-10), validating Shieh & "
                        "Kung 2007",
                        "Five predictors, population R² 0.05 against a reference 0.2, one-sided "
                        "0.05, power 0.90 => 153 observations (power 0.9011)"},
                       {}, std::move(pass), 153, axis),
    };
}

}  // namespace sorvelt::regression
