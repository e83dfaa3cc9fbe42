// The published worked examples of "categorical-chi-square-goodness-of-fit":
// Ruda's blood-pressure categories from two distributions, and PASS's test
// of normality over five intervals with two parameters estimated, sized and
// then powered at that size.

#include <vector>

#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {
namespace {

// Enters the effect as two distributions, so it exercises the conversion to w as well as the
// sizing. At 2 degrees of freedom, 80% power at 0.05 needs a noncentrality of about 9.635, and
// 9.635 / 0.0933 = 103.23, hence 104.
Fixture ruda_blood_pressure() {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set_vector("null_probability", std::vector{0.25, 0.45, 0.30})
                      .set_vector("alternative_probability", std::vector{0.20, 0.60, 0.20})
                      .select_variant("effect", "distributions");
    // Has to equal the length of both lists above.
    example::count(v, "categories", 3);
    return example::sized(
        {"ruda-6-1-2-blood-pressure", "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.1.2 (printed p. 133)",
         "Three categories, anticipated 0.20/0.60/0.20 against a reference "
         "0.25/0.45/0.30 (w² 0.0933), two-sided 0.05, 80% power => 104 "
         "subjects (103.23)"},
        {}, std::move(v), 104, "participants");
}

// Inputs common to both normality examples, returned as a new object on each call, so that one
// example can add a size without touching the other. Degrees of freedom are 5 − 1 − 2 = 2.
RawValues normality() {
    RawValues v = RawValues()
                      .set("effect_size_w", 0.2)
                      .set("alpha", 0.1)
                      .set("power_target", 0.8)
                      .select_variant("effect", "w");
    example::count(v, "categories", 5);
    example::count(v, "parameters_estimated", 2);
    return v;
}

}  // namespace

std::vector<Fixture> ChiSquareGoodnessOfFit::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(ruda_blood_pressure());
    out.push_back(example::sized(
        {"pass-250-ex4-normality-size", "PASS chapter 250, Example 4 (printed p. 250-10)",
         "Five intervals, mean and variance estimated (2 df), w 0.20, "
         "alpha 0.10, power 0.80 => 193"},
        {}, normality(), 193, "participants"));
    // Runs the sizing example backwards: the size goes in and power comes out, with a
    // noncentrality of 193 · 0.2² = 7.72. The tolerance is half a unit in the fifth decimal, the
    // precision to which the power is quoted.
    out.push_back(example::expecting(
        {"pass-250-ex4-normality-power", "PASS chapter 250, Example 4 (printed p. 250-10)",
         "The same at 193 => power 0.80046"},
        InferenceTarget::power, {}, normality().set("participants", 193), "power", 0.80046,
        0.000005));
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
