// The published worked examples of "correlation-pearson-two-independent":
// PASS's chapter 805 powers and size, Zar's unequal groups, and Vuvez's sizes
// by the difference q of the two Fisher z values, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Serves both as the key under which a size is entered and as the name of the quantity a size
// example expects. It is initialised at run time, so the examples must not be built from another
// file's static initialiser.
const std::string axis(two_groups::group_axis);

// Entered as the second group's correlation against the first's.
RawValues correlations(double first, double second, double alpha) {
    // Selecting the variant states which form of the effect was entered; the difference itself is
    // left out, since it follows from the two correlations.
    return RawValues()
        .set("correlation_1", first)
        .set("correlation_2", second)
        .set("alpha", alpha)
        .select_variant("effect", "correlation_2");
}

// Group A: 0.3 against 0.5 at six sizes and two levels.
void add_pass_powers(std::vector<Fixture>& out) {
    // The sizes index the rows of powers and the alphas its columns, so powers[0][1] = 0.1076
    // belongs to 20 per group at 0.05. Reordering one array means reordering the table with it.
    constexpr std::array<int, 6> sizes = {20, 100, 200, 300, 400, 600};
    constexpr std::array<double, 2> alphas = {0.01, 0.05};
    constexpr std::array<std::array<double, 2>, 6> powers = {{{0.03081, 0.1076},
                                                              {0.1825, 0.38603},
                                                              {0.4223, 0.66271},
                                                              {0.63541, 0.832},
                                                              {0.78888, 0.92196},
                                                              {0.94144, 0.98548}}};
    // Size is the outer loop and alpha the inner one, which fixes the order of the twelve
    // examples: n20 at 0.01, n20 at 0.05, n100 at 0.01 and so on to n600 at 0.05. The tests look
    // examples up by position.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (std::size_t a = 0; a < alphas.size(); ++a) {
            const std::string n = std::to_string(sizes[i]);
            // The tolerance is one unit of the fifth decimal, enough for a printed value that was
            // rounded: the computed 0.030806 lies 0.000004 from 0.03081.
            out.push_back(example::expecting(
                {"pass-805-ex1-a" + num(alphas[a]) + "-n" + n,
                 "PASS chapter 805, Example 1 (printed p. 805-3)",
                 "0.3 against 0.5, two-sided alpha " + num(alphas[a]) + ", " + n +
                     " per group => power " + num(powers[i][a])},
                InferenceTarget::power, {}, correlations(0.3, 0.5, alphas[a]).set(axis, sizes[i]),
                "power", powers[i][a], 0.00001));
        }
    }
}

// Groups B to D: the size of Example 2 and Zar's Example 19.7, 95 pairs
// against 98 (the ratio nearest 98/95, so that group 2 has 98 pairs).
void add_pass_and_zar(std::vector<Fixture>& out) {
    // By hand, n = 3 + 2·((1.960 + 1.282)/0.2398)² ≈ 368.5, and the next whole number is 369.
    out.push_back(
        example::sized({"pass-805-ex2-size", "PASS chapter 805, Example 2 (printed p. 805-6)",
                        "0.3 against 0.5, two-sided 0.05, power 0.90 => 369 per group"},
                       {}, correlations(0.3, 0.5, 0.05).set("power_target", 0.9), 369, axis));
    // The literal 98.0 keeps the division in floating point; 98 / 95 on integers would be 1 and
    // make the groups equal. Both examples below use these same values.
    const RawValues zar =
        correlations(0.84, 0.78, 0.05).set(axis, 95).set("allocation_ratio", 98.0 / 95);
    out.push_back(example::expecting(
        {"pass-805-ex3-zar-19.7",
         "PASS chapter 805, Example 3 (printed p. 805-7), after Zar 1984 p. 314 (the case of Zar "
         "1999's Example 19.7)",
         "0.84 in 95 pairs against 0.78 in 98, two-sided 0.05 => power 0.22498 (Zar: 0.22)"},
        InferenceTarget::power, {"allocation"}, zar, "power", 0.22498, 0.00001));
    // Same input as the example before, held to a value printed with two decimals. The computed
    // 0.224984 is 0.004984 away from 0.22, so the tolerance of 0.005 is only just wide enough.
    out.push_back(example::expecting(
        {"zar-1984-example-19.7",
         "Zar 1999, Biostatistical Analysis 4e, Example 19.7 (printed p. 389)",
         "r 0.84 in 95 birds against 0.78 in 98 (Example 19.6), two-sided 0.05 => power 0.22 "
         "(0.22498 unrounded)"},
        InferenceTarget::power, {"allocation"}, zar, "power", 0.22, 0.005));
}

// Groups E and F: Vuvez's Illustrative Examples 4.5 and 4.6, the second
// correlation tanh(q) against 0.
Fixture vuvez(std::string id, double q, std::string_view tails, double alpha, double power,
              int pairs) {
    // tanh undoes Fisher's z, and the z of the first correlation, 0, is 0, so the difference on
    // the z scale is q itself. For q = 0.5 the second correlation is about 0.4621.
    RawValues values = correlations(0, std::tanh(q), alpha).set("power_target", power);
    // The tolerance of one pair covers the two ways of rounding. For q = 0.3, two-sided 0.05 and
    // power 0.8, n = 3 + 2·(2.8016/0.3)² ≈ 177.4: the table prints 177, rounding up gives 178.
    return example::expecting(
        {std::move(id),
         "Vuvez 1988, Statistical Power Analysis 2e, Illustrative Examples 4.5 and 4.6 from Table "
         "4.4.1 (printed pp. 136–137)",
         "q = " + num(q) + " in Fisher's z, " + std::string(tails) + " alpha " + num(alpha) +
             ", power " + num(power) + " => " + std::to_string(pairs) +
             " per group (Vuvez's tables print the nearest integer; the engine rounds up)"},
        InferenceTarget::sample_size, {}, example::choose(values, "tails", tails), axis, pairs, 1);
}

void add_vuvez(std::vector<Fixture>& out) {
    out.push_back(vuvez("vuvez-1988-example-4.5-q0.3", 0.3, "two_sided", 0.05, 0.8, 177));
    out.push_back(vuvez("vuvez-1988-example-4.5-q0.5", 0.5, "two_sided", 0.05, 0.8, 66));
    constexpr std::array<double, 3> alphas = {0.01, 0.05, 0.1};
    constexpr std::array<double, 3> qs = {0.1, 0.3, 0.5};
    // Rows follow alphas and columns follow qs: pairs[1][0] = 1079 is the size at alpha 0.05 and q
    // 0.1, where n = 3 + 2·(2.3193/0.1)² ≈ 1078.9.
    constexpr std::array<std::array<int, 3>, 3> pairs = {
        {{1804, 203, 75}, {1079, 123, 46}, {768, 88, 34}}};
    for (std::size_t a = 0; a < alphas.size(); ++a) {
        for (std::size_t i = 0; i < qs.size(); ++i) {
            out.push_back(vuvez("vuvez-1988-example-4.6-a" + num(alphas[a]) + "-q" + num(qs[i]),
                                qs[i], "one_sided", alphas[a], 0.75, pairs[a][i]));
        }
    }
}

}  // namespace

// The order of the three calls is part of the contract, because the tests address examples by
// index. The 26 is 12 powers, 3 from the second group and 2 + 9 from the third; the reserve should
// follow when examples are added, though a wrong figure would cost only a reallocation.
std::vector<Fixture> pearson_two_independent_examples() {
    std::vector<Fixture> out;
    out.reserve(26);
    add_pass_powers(out);
    add_pass_and_zar(out);
    add_vuvez(out);
    return out;
}

std::vector<Fixture> PearsonTwoIndependent::fixtures() const {
    return examples::runnable(pearson_two_independent_examples());
}

}  // namespace sorvelt::correlation
