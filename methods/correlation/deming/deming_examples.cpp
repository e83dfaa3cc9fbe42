// The published worked examples of "agreement-deming-regression": PASS's
// chapter 837 sizes for both tests over five slopes, the powers of each test
// alone at two of those sizes, and its Example 2 after Linnet, each run as a
// full computation by the catalogue's validation.

#include <string>

#include "methods/correlation/deming/deming.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

const std::string axis(deming::size_axis);
constexpr const char* example_1 = "PASS chapter 837, Example 1 (printed p. 837-5)";

// X from 3 to 6 at a CV of 0.02, two-sided 0.05, entered as the slope and the CV.
RawValues specimens(double intercept, double slope) {
    return RawValues()
        .set("intercept", intercept)
        .set("slope", slope)
        .set("x_min", 3)
        .set("x_max", 6)
        .set("measurement_cv", 0.02)
        .set("alpha", 0.05)
        .select_variant("effect", "slope")
        .select_variant("variation", "cv");
}

void add_sizes(std::vector<Fixture>& out) {
    struct Row {
        double slope;
        double n;
    };
    for (const Row& r :
         {Row{1.02, 286}, Row{1.03, 129}, Row{1.04, 73}, Row{1.05, 62}, Row{1.06, 62}}) {
        out.push_back(example::sized(
            {"pass-837-ex1-b" + num(r.slope), example_1,
             "A 0.2, B " + num(r.slope) +
                 ", X 3 to 6, CV 0.02, two-sided 0.05, 90% power for both tests => " +
                 example::fixed(r.n, 0) + " specimens"},
            {}, specimens(0.2, r.slope).set("power_target", 0.9), r.n, axis));
    }
}

Fixture one_test(std::string id, std::string description, double slope, double n,
                 std::string_view test, double power) {
    RawValues values = specimens(0.2, slope).set(axis, n);
    example::choose(values, "based_on", test);
    return example::expecting({std::move(id), example_1, std::move(description)},
                              InferenceTarget::power, {}, std::move(values), "power", power,
                              0.00001);
}

}  // namespace

std::vector<Fixture> deming_examples() {
    std::vector<Fixture> out;
    add_sizes(out);
    out.push_back(one_test("pass-837-ex1-slope-power-286",
                           "slope's test, B 1.02 at 286 specimens => power 0.90030", 1.02, 286,
                           "slope", 0.9003));
    out.push_back(one_test("pass-837-ex1-intercept-power-62",
                           "intercept's test, A 0.2 at 62 specimens => power 0.90181", 1.05, 62,
                           "intercept", 0.90181));
    out.push_back(example::sized(
        {"pass-837-ex2-linnet",
         "PASS chapter 837, Example 2 (printed p. 837-8), after Linnet 1999 pp. 886–887",
         "A 0.35, B 1.058333, X 3 to 6, CV 0.02, two-sided 0.05, 90% power for both tests => 36 "
         "specimens (slope power 0.90473)"},
        {}, specimens(0.35, 1.058333).set("power_target", 0.9), 36, axis));
    return out;
}

std::vector<Fixture> Deming::fixtures() const {
    return deming_examples();
}

}  // namespace sorvelt::correlation
