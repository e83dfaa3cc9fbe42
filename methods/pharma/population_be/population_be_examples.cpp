// The published worked examples of "pharma-population-be": Ruda's Table 10.2
// of sizes per sequence at ρ 0.75 and 1 with the printed linearised criteria,
// and his worked example of §10.3.1, each run as a full computation by the
// catalogue's validation.

#include <cmath>
#include <string>
#include <vector>

#include "methods/pharma/population_be/population_be.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::num;

// One cell of Table 10.2: the four SDs, δ, the printed λ and the printed
// sizes at ρ 0.75 and ρ 1.
struct Cell {
    // Goes into the fixture names and is the key lambda_misprinted() matches on, so renaming a row
    // here means renaming it there too.
    const char* id;
    // The rows of the table fill these by position, and all six are doubles, so two swapped
    // columns would still compile. The SDs and δ stand in the argument order of
    // population_be::values().
    double sbt, sbr, swt, swr, delta, lambda;
    // Subjects in one sequence, not in the whole trial.
    int n_075, n_1;
};

// Rows sharing the number after "r" share their four SDs and differ in δ, which falls down the
// group. For r1-1, σ²_TT = 0.01 + 0.01 = 0.02 and σ²_TR = 0.01 + 0.16 = 0.17, so λ = 0.4726² +
// 0.02 − 0.17 − 1.7448·0.17 = −0.2233, as printed.
constexpr Cell table_10_2[] = {
    {"r1-1", 0.1, 0.1, 0.1, 0.4, 0.4726, -0.2233, 37, 36},
    {"r1-2", 0.1, 0.1, 0.1, 0.4, 0.4227, -0.2679, 24, 24},
    {"r1-3", 0.1, 0.1, 0.1, 0.4, 0.2989, -0.3573, 12, 12},
    {"r1-4", 0.1, 0.1, 0.1, 0.4, 0, -0.4466, 7, 7},
    {"r2-1", 0.1, 0.4, 0.1, 0.1, 0.4726, -0.2233, 34, 32},
    {"r2-2", 0.1, 0.4, 0.1, 0.1, 0.366, -0.3127, 16, 15},
    {"r2-3", 0.1, 0.4, 0.1, 0.1, 0.2113, -0.402, 9, 8},
    {"r3-1", 0.1, 0.1, 0.4, 0.4, 0.2983, -0.2076, 44, 43},
    {"r3-2", 0.1, 0.1, 0.4, 0.4, 0.1722, -0.267, 23, 23},
    {"r3-3", 0.1, 0.1, 0.4, 0.4, 0, -0.2966, 17, 17},
    {"r4-1", 0.1, 0.4, 0.4, 0.4, 0.5323, -0.425, 36, 35},
    {"r4-2", 0.1, 0.4, 0.4, 0.4, 0.461, -0.4958, 25, 24},
    {"r4-3", 0.1, 0.4, 0.4, 0.4, 0.2661, -0.6375, 13, 13},
    {"r4-4", 0.1, 0.4, 0.4, 0.4, 0, -0.7083, 10, 10},
    {"r5-1", 0.1, 0.4, 0.6, 0.4, 0.3189, -0.4066, 39, 38},
    {"r5-2", 0.1, 0.4, 0.6, 0.4, 0.2255, -0.4575, 29, 28},
    {"r5-3", 0.1, 0.4, 0.6, 0.4, 0, -0.5083, 22, 22},
    {"r6-1", 0.1, 0.4, 0.6, 0.6, 0.6503, -0.6344, 44, 44},
    {"r6-2", 0.1, 0.4, 0.6, 0.6, 0.4598, -0.8459, 22, 22},
    {"r6-3", 0.1, 0.4, 0.6, 0.6, 0.3252, -0.9515, 16, 16},
    {"r6-4", 0.1, 0.4, 0.6, 0.6, 0, -1.057, 12, 12},
    {"r7-1", 0.4, 0.4, 0.1, 0.1, 0.3445, -0.1779, 37, 22},
    {"r7-2", 0.4, 0.4, 0.1, 0.1, 0.2436, -0.2373, 20, 12},
    {"r7-3", 0.4, 0.4, 0.1, 0.1, 0.1722, -0.267, 15, 9},
    {"r7-4", 0.4, 0.4, 0.1, 0.1, 0, -0.2966, 12, 7},
    {"r8-1", 0.4, 0.4, 0.1, 0.4, 0.5915, -0.3542, 44, 38},
    {"r8-2", 0.4, 0.4, 0.1, 0.4, 0.461, -0.4958, 21, 18},
    {"r8-3", 0.4, 0.4, 0.1, 0.4, 0.2661, -0.6375, 12, 11},
    {"r8-4", 0.4, 0.4, 0.1, 0.4, 0, -0.7083, 9, 9},
    {"r9-1", 0.4, 0.4, 0.6, 0.4, 0, -0.3583, 46, 43},
    {"r10-1", 0.4, 0.4, 0.6, 0.6, 0.5217, -0.6351, 41, 39},
    {"r10-2", 0.4, 0.4, 0.6, 0.6, 0.3012, -0.8166, 22, 21},
    {"r10-3", 0.4, 0.4, 0.6, 0.6, 0, -0.9073, 17, 16},
    {"r11-1", 0.4, 0.6, 0.4, 0.4, 0.6655, -0.6644, 33, 30},
    {"r11-2", 0.4, 0.6, 0.4, 0.4, 0.5764, -0.7751, 23, 21},
    {"r11-3", 0.4, 0.6, 0.4, 0.4, 0.3328, -0.9965, 13, 12},
    {"r11-4", 0.4, 0.6, 0.4, 0.4, 0, -1.107, 10, 9},
    {"r12-1", 0.4, 0.6, 0.4, 0.6, 0.91, -0.8282, 45, 42},
    {"r12-2", 0.4, 0.6, 0.4, 0.6, 0.7049, -1.159, 21, 20},
    {"r12-3", 0.4, 0.6, 0.4, 0.6, 0.407, -1.491, 11, 11},
    {"r12-4", 0.4, 0.6, 0.4, 0.6, 0, -1.656, 9, 8},
    {"r13-1", 0.6, 0.4, 0.1, 0.4, 0.3905, -0.3558, 41, 32},
    {"r13-2", 0.6, 0.4, 0.1, 0.4, 0.3189, -0.4066, 30, 24},
    {"r13-3", 0.6, 0.4, 0.1, 0.4, 0.2255, -0.4575, 23, 18},
    {"r13-4", 0.6, 0.4, 0.1, 0.4, 0, -0.3583, 17, 14},
    {"r14-1", 0.6, 0.4, 0.4, 0.4, 0, -0.3583, 42, 35},
    {"r15-1", 0.6, 0.6, 0.1, 0.4, 0.7271, -0.5286, 47, 36},
    {"r15-2", 0.6, 0.6, 0.1, 0.4, 0.5632, -0.7401, 23, 18},
    {"r15-3", 0.6, 0.6, 0.1, 0.4, 0.3252, -0.9515, 13, 10},
    {"r15-4", 0.6, 0.6, 0.1, 0.4, 0, -1.057, 10, 8},
    {"r16-1", 0.6, 0.6, 0.4, 0.4, 0.6024, -0.5444, 47, 38},
    {"r16-2", 0.6, 0.6, 0.4, 0.4, 0.3012, -0.8166, 19, 15},
    {"r16-3", 0.6, 0.6, 0.4, 0.4, 0, -0.9073, 14, 12},
};

constexpr const char* table_source =
    "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 10.2 (printed pp. 241-242)";

// The two cells whose printed λ is not the criterion of their row.
bool lambda_misprinted(const Cell& c) {
    // Row r13-4 shows the mismatch: σ²_TT = 0.37 and σ²_TR = 0.32 give λ = 0.05 − 1.7448·0.32 =
    // −0.5083, against −0.3583 in print. The ids are C strings, so they are wrapped in string_view
    // to compare their text and not their addresses.
    return std::string_view(c.id) == "r8-1" || std::string_view(c.id) == "r13-4";
}

// Turns one printed size into a sample-size fixture. The caller builds the inputs text once per
// row and passes it to both sizes, while ρ and n change together: n_075 belongs with 0.75 and n_1
// with 1.
Fixture size_example(const Cell& c, const std::string& inputs, double rho, int n) {
    RawValues v = population_be::values(c.sbt, c.sbr, c.swt, c.swr, c.delta);
    // Replaces the 0.75 that values() has just set; without this the ρ 1 fixtures would be solved
    // at the wrong correlation.
    v.set("between_subject_correlation", rho);
    // The name carries both the row and ρ, which keeps the two size fixtures of a row distinct.
    // The expected value is looked up under the size axis.
    return expecting(
        {"ruda-table-10.2-" + std::string(c.id) + "-rho" + num(rho), table_source,
         inputs + ", ρ " + num(rho) + ", one-sided 5%, 80% power => " + std::to_string(n) +
             " per sequence by Equation 10.11. Ruda rounds the equation to the nearest whole "
             "number (102 of the 106 cells; four are one higher); the engine reports the smallest "
             "whole size that meets the power, so it sits at the printed value or one above: "
             "tolerance 1"},
        InferenceTarget::sample_size, {}, std::move(v), std::string(population_be::size_axis), n,
        1);
}

}  // namespace

namespace population_be {

// θ_PBE and σ₀ are left out, so the schema's defaults of 1.7448 and 0.2 have to supply them.
// Changing the default θ_PBE would therefore move the sizes and the λ values that the fixtures
// expect. The arguments run test before reference, between before within, with δ last.
RawValues values(double sd_between_test, double sd_between_reference, double sd_within_test,
                 double sd_within_reference, double mean_difference) {
    RawValues v;
    v.set("mean_difference", mean_difference);
    v.set("sd_between_test", sd_between_test);
    v.set("sd_between_reference", sd_between_reference);
    v.set("sd_within_test", sd_within_test);
    v.set("sd_within_reference", sd_within_reference);
    // The worked example and the λ fixtures keep this value. λ has no ρ in it, so for them it
    // matters to ζ and the size but not to the number compared.
    v.set("between_subject_correlation", 0.75);
    v.set("alpha", 0.05);
    v.set("power_target", 0.8);
    return v;
}

}  // namespace population_be

// A row gives its size at ρ 0.75, its size at ρ 1 and then its λ; the worked example closes the
// list. The 53 rows make 106 sizes and 51 criteria, which with the example is 158 fixtures, the
// count the catalogue test expects.
std::vector<Fixture> population_be_examples() {
    std::vector<Fixture> out;
    for (const Cell& c : table_10_2) {
        const std::string inputs = "σ_BT " + num(c.sbt) + ", σ_BR " + num(c.sbr) + ", σ_WT " +
                                   num(c.swt) + ", σ_WR " + num(c.swr) + ", δ " + num(c.delta);
        out.push_back(size_example(c, inputs, 0.75, c.n_075));
        out.push_back(size_example(c, inputs, 1, c.n_1));
        // Placed after the two sizes on purpose: a row whose printed λ is set aside still has its
        // sizes checked.
        if (lambda_misprinted(c)) continue;
        // The run is a sample-size computation, but the value compared is the derived row
        // "lambda". The tolerance is half a unit of the last printed digit: four decimals below 1
        // in magnitude (0.00005), three from 1 upwards (0.0005, as for −1.057).
        out.push_back(expecting(
            {"ruda-table-10.2-" + std::string(c.id) + "-lambda", table_source,
             inputs +
                 ": the linearised criterion λ = δ² + σ²_TT − σ²_TR − θ_PBE max(σ₀², σ²_TR) "
                 "is " +
                 num(c.lambda) + " at θ_PBE 1.7448"},
            InferenceTarget::sample_size, {},
            population_be::values(c.sbt, c.sbr, c.swt, c.swr, c.delta), "lambda", c.lambda,
            std::abs(c.lambda) < 1 ? 0.00005 : 0.0005));
    }
    // The inputs are those of row r7-4 at ρ 0.75, but with tolerance 0: the equation gives 11.78,
    // so rounding to nearest and rounding up agree on 12 and no allowance is needed.
    out.push_back(expecting(
        {"ruda-example-10.3.1", "Ruda, Vodi, Vazu & Zodovazozo 2017, §10.3.1 (printed pp. 240-242)",
         "Inhaled versus subcutaneous formulation, log AUC: mean difference δ = 0.00 (the text "
         "also says 5%; the table row it reads is δ = 0), between-subject SDs 0.40 and 0.40, ρ "
         "0.75, within-subject SDs 0.10 and 0.10, one-sided 5%, 80% power => 12 subjects per "
         "sequence"},
        InferenceTarget::sample_size, {}, population_be::values(0.4, 0.4, 0.1, 0.1, 0),
        std::string(population_be::size_axis), 12, 0));
    return out;
}

std::vector<Fixture> PopulationBioequivalence::fixtures() const {
    return population_be_examples();
}

}  // namespace sorvelt::pharma
