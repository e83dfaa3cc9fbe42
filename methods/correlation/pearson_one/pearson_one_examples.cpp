// The published worked examples of "correlation-pearson-one": PASS's
// chapter 800 powers and size (after Zar and Graybill), Vuvez's Fisher-z
// table and PASS's chapter 801 interval sizes, each run as a full computation
// by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Turns printed worked examples into fixtures, each holding raw inputs, a target and the printed
// answer with a tolerance where one is given. Four helpers append to one vector in a fixed order;
// pearson_one_examples() returns it and fixtures() passes it on. The inputs of all 31 entries come
// from correlations(), so a change there reaches the whole list. Sizes are entered and expected
// under the axis name below, which has to stay the id the schema declares.
const std::string axis(pearson_one::size_axis);

// Entered as the anticipated correlation against the reference.
RawValues correlations(double reference, double anticipated, double alpha,
                       std::string_view method) {
    // The effect is entered as ρ₁ itself with its variant selected, so the conversion to the
    // canonical difference is exercised too: a reference of 0.5 and ρ₁ of 0.2 become −0.3. "tails"
    // is left unset, which puts these examples on the two-sided default.
    RawValues values = RawValues()
                           .set("correlation_null", reference)
                           .set("correlation", anticipated)
                           .set("alpha", alpha)
                           .select_variant("effect", "correlation");
    return example::choose(values, "method", method);
}

// Group A: ρ 0.3 against 0 at three levels and three sizes.
void add_pass_powers(std::vector<Fixture>& out) {
    // The levels index the rows of powers and the sizes its columns, so the three arrays must be
    // reordered together: alpha 0.05 with 60 pairs is powers[1][1], 0.65396.
    constexpr std::array<double, 3> alphas = {0.01, 0.05, 0.1};
    constexpr std::array<int, 3> sizes = {20, 60, 100};
    constexpr std::array<std::array<double, 3>, 3> powers = {
        {{0.09401, 0.40755, 0.68475}, {0.25394, 0.65396, 0.86524}, {0.37052, 0.76282, 0.9223}}};
    for (std::size_t a = 0; a < alphas.size(); ++a) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string n = std::to_string(sizes[i]);
            // The tolerance is two units in the fifth decimal. That absorbs rounding in print but
            // still tells the routes apart: at alpha 0.05 and 20 pairs the exact power is 0.25394,
            // while Fisher's z gives about 0.2477.
            out.push_back(
                example::expecting({"pass-800-ex1-a" + num(alphas[a]) + "-n" + n,
                                    "PASS chapter 800, Example 1 (printed p. 800-3)",
                                    "ρ 0.3 against 0, two-sided alpha " + num(alphas[a]) + ", " +
                                        n + " pairs => power " + num(powers[a][i])},
                                   InferenceTarget::power, {},
                                   correlations(0, 0.3, alphas[a], "exact").set(axis, sizes[i]),
                                   "power", powers[a][i], 0.00002));
        }
    }
}

// Groups B to D: the size of Example 2, Zar's power and Graybill's two.
void add_pass_single_examples(std::vector<Fixture>& out) {
    // The roles are reversed here: power_target is an input and no size is set, so the answer
    // compared is the number of pairs.
    out.push_back(example::sized(
        {"pass-800-ex2-size", "PASS chapter 800, Example 2 (printed p. 800-6)",
         "ρ 0.3 against 0, two-sided 0.05, power 0.90 => 112 pairs"},
        {}, correlations(0, 0.3, 0.05, "exact").set("power_target", 0.9), 112, axis));
    out.push_back(example::expecting(
        {"pass-800-ex3-zar",
         "PASS chapter 800, Example 3 (printed p. 800-7), after Zar 1984 p. 312",
         "ρ 0.866 against 0, two-sided 0.05, 12 pairs => power 0.98398 (Zar: 0.98)"},
        InferenceTarget::power, {}, correlations(0, 0.866, 0.05, "exact").set(axis, 12), "power",
        0.98398, 0.00002));
    // Both rows have ρ₁ below a nonzero reference, so they cover negative differences, −0.3 and
    // −0.2, for which the law of r is not symmetric. The nearer ρ₁ has the lower power.
    struct Graybill {
        double rho;
        double power;
    };
    for (const Graybill& g : {Graybill{0.2, 0.36583}, Graybill{0.3, 0.1995}}) {
        // Graybill prints the power to three decimals, halves away from zero.
        const std::string printed = example::fixed(std::round(g.power * 1000) / 1000, 3);
        // The check runs against the five-decimal power. The three-decimal figure goes into the
        // description alone, where 0.1995 reads as 0.200.
        out.push_back(example::expecting(
            {"pass-800-ex4-graybill-r" + num(g.rho),
             "PASS chapter 800, Example 4 (printed p. 800-8), after Graybill 1961 pp. 211–212",
             "ρ " + num(g.rho) + " against a reference of 0.5, two-sided 0.05, 24 pairs => power " +
                 num(g.power) + " (Graybill: " + printed + ")"},
            InferenceTarget::power, {}, correlations(0.5, g.rho, 0.05, "exact").set(axis, 24),
            "power", g.power, 0.00002));
    }
}

// Group E: Vuvez's Table 3.4.1, sizes by Fisher's z.
void add_vuvez_table(std::vector<Fixture>& out) {
    struct Row {
        double alpha;
        double rho;
        double power;
        int pairs;
    };
    // The sizes follow ((z_{1−α/2} + z_{power})/z(ρ))² + 3 closely: for ρ 0.1, alpha 0.05 and
    // power 0.8 this is 7.849/0.010067 + 3, about 782.7, so 783 pairs.
    constexpr std::array<Row, 8> rows = {{{0.05, 0.1, 0.8, 783},
                                          {0.05, 0.1, 0.9, 1047},
                                          {0.05, 0.3, 0.8, 85},
                                          {0.05, 0.3, 0.9, 113},
                                          {0.05, 0.5, 0.8, 28},
                                          {0.05, 0.5, 0.9, 37},
                                          {0.01, 0.3, 0.8, 125},
                                          {0.01, 0.3, 0.9, 158}}};
    for (const Row& r : rows) {
        // The last argument allows two pairs either way, and the table needs it. For ρ 0.5 at
        // power 0.8 the formula gives about 29.01, which is 30 when rounded up, against 28 in the
        // table.
        out.push_back(example::expecting(
            {"vuvez-3.4.1-a" + num(r.alpha) + "-r" + num(r.rho) + "-p" + num(r.power),
             "Vuvez 1988, Table 3.4.1 (printed pp. 101–102)",
             "r " + num(r.rho) + " against 0, two-sided alpha " + num(r.alpha) + ", power " +
                 num(r.power) + ", Fisher's z => " + std::to_string(r.pairs) + " pairs"},
            InferenceTarget::sample_size, {},
            correlations(0, r.rho, r.alpha, "fisher_z").set("power_target", r.power), axis, r.pairs,
            2));
    }
}

// Group F: PASS chapter 801, the pairs for a 95% interval of width 0.06.
void add_pass_intervals(std::vector<Fixture>& out) {
    // planned and pairs are matched by index. The size grows as ρ nears 0, where tanh is steepest:
    // at ρ 0 the half-width is tanh(e), so e = atanh(0.03) ≈ 0.03001 and n ≈ (1.95996/0.03001)² +
    // 3, which rounds up to 4269.
    constexpr std::array<double, 10> planned = {-0.9, -0.8, -0.7, -0.6, -0.5,
                                                -0.4, -0.3, -0.2, -0.1, 0};
    constexpr std::array<int, 10> pairs = {161,  559,  1115, 1752, 2404,
                                           3014, 3536, 3935, 4184, 4269};
    for (std::size_t i = 0; i < planned.size(); ++i) {
        // The target is half the printed width, 0.03 for 0.06. The reference of 0 and the "exact"
        // route are placeholders in effect, since the interval depends on neither.
        out.push_back(example::precise(
            {"pass-801-ex1-w0.06-r" + num(planned[i]),
             "PASS chapter 801, Example 1 (printed p. 801-4)",
             "planning correlation " + num(planned[i]) +
                 ", two-sided 95% Fisher-z interval of width 0.06 (half-width 0.03) => " +
                 std::to_string(pairs[i]) + " pairs"},
            {}, correlations(0, planned[i], 0.05, "exact").set("half_width_target", 0.03), pairs[i],
            axis));
    }
}

}  // namespace

// The order is part of the contract: the tests read entries by index, so a new example shifts
// those after it.
std::vector<Fixture> pearson_one_examples() {
    std::vector<Fixture> out;
    // 9 powers, 4 single examples, 8 table sizes and 10 interval sizes.
    out.reserve(31);
    add_pass_powers(out);
    add_pass_single_examples(out);
    add_vuvez_table(out);
    add_pass_intervals(out);
    return out;
}

std::vector<Fixture> PearsonOne::fixtures() const {
    return pearson_one_examples();
}

}  // namespace sorvelt::correlation
