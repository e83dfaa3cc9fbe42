// The published worked examples of "correlation-point-biserial": PASS's
// chapter 807 powers of the random design (with Tate's own example), PASS's
// chapter 816 interval sizes (with Tate's interval) and G*Power's fixed
// design, each run as a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Built during static initialisation, so the functions below must not be called from the
// initialiser of a static object in another source file.
const std::string axis(point_biserial::size_axis);

// Entered as the anticipated correlation against a reference of zero, the
// design and the sidedness left at their defaults.
RawValues entered(double correlation, double probability, double alpha) {
    // Neither a size nor a target is set: each caller adds the one that decides what is solved
    // for. A size asks for power, while "half_width_target" or "power_target" asks for the
    // subjects.
    return RawValues()
        .set("correlation_null", 0)
        .set("correlation", correlation)
        .set("probability_x", probability)
        .set("alpha", alpha)
        .select_variant("effect", "correlation");
}

// Chapter 807, Example 1: the random design's power at P 0.5, two-sided 0.05.
void add_pass_powers(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> correlations = {0.2, 0.4, 0.6};
    constexpr std::array<int, 8> sizes = {5, 10, 20, 40, 80, 140, 200, 250};
    // One row for each correlation and one column for each size, in the order of the two arrays
    // above; the loops pair them by index alone. An entry of 1 is a power that rounds to 1 at four
    // decimals.
    constexpr std::array<std::array<double, 8>, 3> powers = {{
        {0.0602, 0.0843, 0.1345, 0.2373, 0.4334, 0.6663, 0.8174, 0.8941},
        {0.0967, 0.2117, 0.4365, 0.7564, 0.9692, 0.9992, 1, 1},
        {0.1868, 0.5052, 0.8687, 0.9952, 1, 1, 1, 1},
    }};
    for (std::size_t r = 0; r < correlations.size(); ++r) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string rho = num(correlations[r]);
            const std::string n = std::to_string(sizes[i]);
            // The tolerance 0.00006 is just over half a unit in the fourth decimal, so a correct
            // power passes whichever way the printed figure was rounded. The correlation and size
            // in the id keep the 24 examples apart.
            out.push_back(example::expecting(
                {"pass-807-ex1-r" + rho + "-n" + n,
                 "PASS chapter 807, Example 1 (printed p. 807-5)",
                 "random design, P 0.5, ρ " + rho + " against 0, two-sided 0.05, " + n +
                     " subjects => power " + num(powers[r][i])},
                InferenceTarget::power, {}, entered(correlations[r], 0.5, 0.05).set(axis, sizes[i]),
                "power", powers[r][i], 0.00006));
        }
    }
    // The expected value is the mixture's 0.83511, not Tate's approximate 0.832, which a tolerance
    // of 0.00001 would reject.
    out.push_back(example::expecting(
        {"pass-807-ex2-tate",
         "PASS chapter 807, Example 2 (printed p. 807-8), after Tate 1955 p. 1083",
         "random design, P 1/3, ρ 0.707 against 0, two-sided 0.10, 10 subjects => power 0.83511 "
         "(Tate: 0.832 by an approximation)"},
        InferenceTarget::power, {}, entered(0.707, 1.0 / 3.0, 0.1).set(axis, 10), "power", 0.83511,
        0.00001));
}

// Chapter 816: the subjects for Tate's interval, Example 1 at a 95% interval
// of width 0.08, then Tate's own example.
void add_pass_intervals(std::vector<Fixture>& out) {
    constexpr std::array<double, 7> correlations = {0, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95};
    constexpr std::array<double, 3> probabilities = {0.2, 0.5, 0.8};
    // Rows follow the correlations and columns the probabilities. The outer columns agree because
    // 0.2 and 0.8 share the same P(1 − P). At a correlation of 0 that product cancels and the
    // half-width is z/√n, so every column needs (1.96 / 0.04)², which comes to 2401.
    constexpr std::array<std::array<int, 3>, 7> subjects = {{{2401, 2401, 2401},
                                                             {2355, 2342, 2355},
                                                             {2000, 1899, 2000},
                                                             {1372, 1182, 1372},
                                                             {644, 472, 644},
                                                             {92, 52, 92},
                                                             {25, 13, 25}}};
    for (std::size_t r = 0; r < correlations.size(); ++r) {
        for (std::size_t p = 0; p < probabilities.size(); ++p) {
            const std::string rho = num(correlations[r]);
            const std::string share = num(probabilities[p]);
            // The target is a half-width, so the published width of 0.08 is entered as 0.04. A
            // size is a whole number, and this form takes no tolerance.
            out.push_back(example::precise(
                {"pass-816-ex1-r" + rho + "-p" + share,
                 "PASS chapter 816, Example 1 (printed p. 816-4)",
                 "planning correlation " + rho + ", P " + share +
                     ", two-sided 95% interval of width 0.08 (half-width 0.04) => " +
                     std::to_string(subjects[r][p]) + " subjects"},
                {}, entered(correlations[r], probabilities[p], 0.05).set("half_width_target", 0.04),
                subjects[r][p], axis));
        }
    }
    // The half-width is about 0.2093 at 100 subjects and 0.2104 at 99, so 100 is the smallest size
    // that meets 0.21.
    out.push_back(example::precise(
        {"pass-816-ex2-tate",
         "PASS chapter 816, Example 2 (printed p. 816-7), after Tate 1955 p. 1085",
         "planning correlation 0.40, P 0.65, two-sided 99% interval of width 0.42 (half-width "
         "0.21) => 100 subjects (Tate's interval 0.19 to 0.61)"},
        {}, entered(0.4, 0.65, 0.01).set("half_width_target", 0.21), 100, axis));
}

// G*Power's point-biserial model: the split fixed by design.
RawValues fixed_split(double correlation, std::string_view tails) {
    // P is set although the fixed design's power does not depend on it, because read requires it
    // under either design.
    RawValues values = entered(correlation, 0.5, 0.05);
    example::choose(values, "design", "fixed");
    return example::choose(values, "tails", tails);
}

void add_gpower(std::vector<Fixture>& out) {
    // This example and the next check one design from both sides: a target of 0.95 leads to 164
    // subjects, and 164 subjects give 0.950308, just over the target.
    out.push_back(
        example::sized({"gpower-16.3-a-priori-size", "G*Power 3.1 manual, §16.3 (printed p. 40)",
                        "fixed design, ρ 0.25 against 0, one-tailed 0.05, power 0.95 => "
                        "164 subjects"},
                       {}, fixed_split(0.25, "one_sided").set("power_target", 0.95), 164, axis));
    out.push_back(example::expecting(
        {"gpower-16.3-actual-power", "G*Power 3.1 manual, §16.3 (printed p. 40)",
         "fixed design, ρ 0.25 against 0, one-tailed 0.05, 164 "
         "subjects => actual power 0.950308"},
        InferenceTarget::power, {}, fixed_split(0.25, "one_sided").set(axis, 164), "power",
        0.950308, 0.0000005));
    // The noncentrality here is √12 × 0.5 / √0.75 = 2 on 10 degrees of freedom, which makes this
    // the easiest example to follow by hand through fixed_power.
    out.push_back(example::expecting(
        {"gpower-13.3.3-two-sided-power", "G*Power 3.1 manual, §13.3.3 (printed pp. 34-35)",
         "fixed design, r 0.5 against 0, two-sided 0.05, 12 subjects "
         "=> power 0.439627"},
        InferenceTarget::power, {}, fixed_split(0.5, "two_sided").set(axis, 12), "power", 0.439627,
        0.0000005));
}

}  // namespace

std::vector<Fixture> point_biserial_examples() {
    std::vector<Fixture> out;
    // Room for 24 + 1 powers, 21 + 1 interval sizes and 3 fixed-design examples. Adding more is
    // harmless, since reserve affects allocation and not the contents.
    out.reserve(50);
    add_pass_powers(out);
    add_pass_intervals(out);
    add_gpower(out);
    return out;
}

// Hands on the free function's list, so the examples can also be had without a PointBiserial
// object and there is one list to maintain.
std::vector<Fixture> PointBiserial::fixtures() const {
    return point_biserial_examples();
}

}  // namespace sorvelt::correlation
