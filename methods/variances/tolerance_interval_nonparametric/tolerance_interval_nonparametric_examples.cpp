// The published worked examples of "tolerance-interval-nonparametric":
// PASS's sizes with their gaps between order statistics, its exceedance
// probabilities at given sizes, Guenther's example through PASS, Meeker, Hahn
// and Escobar's Table J.21 of sizes, and their worked probabilities, each run
// as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

using engine::format_num_en;
using example::num;

// A std::string copy of the size axis name, used as the key under which a given N is set and as
// the axis of each size fixture. It is initialised at run time, as is the source string below, so
// the examples must not be built from another file's static initialiser.
const std::string axis(tolerance_nonparametric::size_axis);
const std::string pass = "PASS chapter 831, Tolerance Intervals for Any Data (Nonparametric)";

// Puts one example into the form the method reads. Sources quote a confidence, a bound P + δ and
// an exceedance α′, so callers convert first: alpha is 1 − confidence, delta is the bound less P,
// and power_target is 1 − α′. No size is set here; examples at a given N add it afterwards.
RawValues inputs(double p, double delta, double alpha, double power_target) {
    return RawValues()
        .set("population_coverage", p)
        .set("coverage_margin", delta)
        .set("alpha", alpha)
        .set("power_target", power_target);
}

// Appends two fixtures for each published size, two for each given N, and two for the last
// example. Only the gap j − i is checked in the first two groups, because any pair with the same
// gap has the same coverage distribution and the printed i need not be the central one the method
// reports.
void add_pass(std::vector<Fixture>& out) {
    struct Sized {
        double delta, n, i, j;
    };
    // The limits fix the blocks left outside through m = N − (j − i) + 1. For N 9309 the gap is
    // 8867 − 441 = 8426 and m is 884, whose half is 442, while the printed i is 441: comparing
    // lower limits would fail where the gap agrees.
    constexpr std::array<Sized, 3> sized = {
        {{0.01, 9309, 441, 8867}, {0.025, 1387, 60, 1327}, {0.05, 298, 11, 288}}};
    for (const Sized& r : sized) {
        const std::string description = "Example 1: P 0.9, 95%, δ " + num(r.delta) +
                                        ", α′ 0.05 => " + num(r.n) + ", X(" + num(r.i) + ") to X(" +
                                        num(r.j) + ") (gap " + num(r.j - r.i) + ")";
        // Here α′ is 0.05, so the power target is 0.95; it equals the confidence only by
        // coincidence of the example.
        const RawValues v = inputs(0.9, r.delta, 1 - 0.95, 0.95);
        out.push_back(example::sized({"pass-831-ex1-d" + num(r.delta) + "-size", pass, description},
                                     {}, v, r.n, axis));
        // The gap is a derived extra worked out at the size the search finds, so a wrong size can
        // show up here too. Gaps are whole numbers held exactly in a double, which is why the
        // tolerance can be 0.
        out.push_back(example::expecting(
            {"pass-831-ex1-d" + num(r.delta) + "-gap", pass, description},
            InferenceTarget::sample_size, {}, v, "order_statistic_gap", r.j - r.i, 0));
    }
    // Here N is an input and the exceedance is the result; i and j serve the description and their
    // difference the gap check.
    struct AtSize {
        double n, exceedance, i, j;
    };
    constexpr std::array<AtSize, 9> at_sizes = {{{600, 0.342, 23, 576},
                                                 {800, 0.228, 33, 768},
                                                 {1000, 0.128, 42, 958},
                                                 {1200, 0.087, 51, 1149},
                                                 {1400, 0.049, 61, 1340},
                                                 {1600, 0.034, 69, 1530},
                                                 {1800, 0.02, 79, 1721},
                                                 {2000, 0.011, 89, 1912},
                                                 {2200, 0.006, 98, 2102}}};
    for (const AtSize& r : at_sizes) {
        const std::string description = "Example 2: P 0.9, 95%, δ 0.025, N " + num(r.n) +
                                        " => α′ " + num(r.exceedance) + ", X(" + num(r.i) +
                                        ") to X(" + num(r.j) + ")";
        RawValues v = inputs(0.9, 0.025, 1 - 0.95, 0.95);
        // Setting N on its axis is what separates these examples from the ones above, which leave
        // the size to be found.
        v.set(axis, r.n);
        // The exceedances are printed to three decimals, so half a unit of the last one, 0.0005,
        // is the widest difference that rounding alone explains. The value compared is 1 − q, the
        // complement of the power.
        out.push_back(example::expecting(
            {"pass-831-ex2-n" + num(r.n) + "-alpha-prime", pass, description},
            InferenceTarget::power, {}, v, "coverage_exceedance", r.exceedance, 0.0005));
        out.push_back(example::expecting({"pass-831-ex2-n" + num(r.n) + "-gap", pass, description},
                                         InferenceTarget::power, {}, v, "order_statistic_gap",
                                         r.j - r.i, 0));
    }
    const std::string guenther =
        "Example 3 (Guenther 1977, p. 161): P 0.8, 90%, P + δ 0.95, α′ 0.05 => 38, X(2) to X(36)";
    // The margin is 0.95 − 0.8 = 0.15, since the example states the bound and not δ.
    const RawValues v = inputs(0.8, 0.15, 1 - 0.9, 0.95);
    out.push_back(example::sized({"pass-831-ex3-guenther-size", pass, guenther}, {}, v, 38, axis));
    // The lower limit itself can be checked here because the printed pair is the central one: 38
    // observations with a gap of 36 − 2 = 34 leave m = 5 blocks outside, and ⌊5/2⌋ = 2.
    out.push_back(example::expecting({"pass-831-ex3-guenther-lower", pass, guenther},
                                     InferenceTarget::sample_size, {}, v, "lower_order_statistic",
                                     2, 0));
}

// One block of Table J.21: a coverage P, its four bounds P + δ and, for each
// confidence 0.8, 0.9, 0.95 and 0.99, the sizes of each bound at α′ 0.2,
// 0.1, 0.05 and 0.01.
struct Block {
    double p;
    // Absolute coverages, not margins: P is subtracted when the inputs are built.
    std::array<double, 4> bounds;
    // Indexed by confidence, then bound, then α′. In the first block n[0][0][0] = 199 belongs to
    // confidence 0.8, bound 0.56 and α′ 0.2, and n[0][0][1] = 314 to α′ 0.1.
    std::array<std::array<std::array<double, 4>, 4>, 4> n;
};

// The cells the table leaves without a size (P, confidence, bound, α′).
constexpr std::array<std::array<double, 4>, 11> no_size = {{{0.5, 0.8, 0.62, 0.01},
                                                            {0.5, 0.95, 0.62, 0.01},
                                                            {0.75, 0.95, 0.79, 0.05},
                                                            {0.75, 0.99, 0.79, 0.05},
                                                            {0.9, 0.8, 0.96, 0.05},
                                                            {0.9, 0.9, 0.93, 0.2},
                                                            {0.9, 0.95, 0.94, 0.2},
                                                            {0.9, 0.99, 0.96, 0.2},
                                                            {0.99, 0.8, 0.999, 0.2},
                                                            {0.99, 0.95, 0.997, 0.1},
                                                            {0.99, 0.99, 0.998, 0.05}}};

// Tells whether a cell is listed above. The cell must come in the list's order, P, confidence,
// bound, α′. An entry that matches no cell has no effect and raises no error, so a mistyped one
// would leave its cell among the fixtures.
bool without_size(const std::array<double, 4>& cell) {
    for (const auto& skipped : no_size) {
        bool same = true;
        // All four coordinates must agree. The tolerance of 1e-9 absorbs rounding and stays far
        // below the closest spacing of the table's coordinates, 0.001 between bounds such as 0.997
        // and 0.998.
        for (std::size_t k = 0; k < 4; ++k)
            same = same && std::fabs(skipped[k] - cell[k]) <= 1e-9;
        if (same) return true;
    }
    return false;
}

// Turns the table into one size fixture per cell: 5 blocks of 4 × 4 × 4 make 320 cells, and the 11
// listed as having no size leave 309.
void add_meeker_table(std::vector<Fixture>& out) {
    constexpr std::array<Block, 5> blocks = {{
        {0.5,
         {0.56, 0.58, 0.6, 0.62},
         {{{{{199, 314, 435, 704}, {112, 183, 249, 392}, {77, 112, 158, 253}, {49, 81, 108, 177}}},
           {{{316, 463, 601, 906},
             {176, 260, 337, 506},
             {115, 168, 214, 322},
             {81, 115, 149, 227}}},
           {{{438, 602, 748, 1098},
             {245, 340, 423, 614},
             {158, 213, 268, 392},
             {106, 147, 188, 275}}},
           {{{701, 903, 1092, 1497},
             {391, 510, 615, 843},
             {252, 325, 391, 535},
             {174, 224, 274, 370}}}}}},
        {0.75,
         {0.79, 0.81, 0.83, 0.85},
         {{{{{325, 503, 689, 1107}, {140, 216, 291, 474}, {75, 118, 161, 258}, {49, 75, 101, 157}}},
           {{{508, 730, 955, 1434},
             {219, 318, 411, 613},
             {118, 171, 223, 335},
             {73, 109, 136, 206}}},
           {{{697, 958, 1205, 1745},
             {299, 416, 514, 752},
             {167, 229, 282, 407},
             {103, 139, 176, 251}}},
           {{{1128, 1450, 1758, 2398},
             {490, 630, 760, 1030},
             {271, 344, 415, 560},
             {164, 211, 253, 344}}}}}},
        {0.9,
         {0.93, 0.94, 0.95, 0.96},
         {{{{{245, 385, 534, 849}, {135, 213, 278, 449}, {78, 124, 169, 267}, {54, 78, 113, 169}}},
           {{{402, 566, 739, 1102},
             {210, 301, 390, 588},
             {128, 187, 233, 346},
             {91, 116, 152, 222}}},
           {{{549, 748, 934, 1344},
             {298, 402, 493, 715},
             {179, 239, 298, 425},
             {116, 154, 191, 275}}},
           {{{887, 1134, 1367, 1860},
             {482, 612, 727, 989},
             {287, 362, 435, 589},
             {197, 236, 287, 374}}}}}},
        {0.95,
         {0.97, 0.975, 0.98, 0.985},
         {{{{{272, 427, 580, 923},
             {180, 249, 339, 536},
             {110, 157, 226, 339},
             {85, 110, 157, 226}}},
           {{{446, 628, 807, 1202},
             {282, 377, 492, 718},
             {184, 258, 306, 446},
             {132, 158, 209, 306}}},
           {{{601, 832, 1036, 1481},
             {361, 506, 624, 877},
             {234, 311, 386, 554},
             {153, 208, 260, 361}}},
           {{{997, 1279, 1511, 2057},
             {606, 755, 901, 1233},
             {398, 504, 580, 779},
             {259, 344, 398, 529}}}}}},
        {0.99,
         {0.996, 0.997, 0.998, 0.999},
         {{{{{551, 906, 1137, 1811},
             {427, 551, 790, 1137},
             {299, 427, 551, 790},
             {132, 299, 299, 427}}},
           {{{926, 1297, 1538, 2358},
             {667, 798, 1051, 1538},
             {388, 531, 667, 1051},
             {388, 388, 531, 667}}},
           {{{1182, 1693, 2064, 2902},
             {913, 1050, 1312, 1941},
             {628, 773, 913, 1312},
             {473, 473, 628, 773}}},
           {{{2010, 2539, 3052, 4047},
             {1453, 1736, 2010, 2669},
             {1001, 1157, 1453, 1736},
             {662, 838, 1001, 1157}}}}}},
    }};
    // These two arrays give the outermost and innermost indices of each block their meaning, so
    // their order must follow that of the sizes; reordering either would pair sizes with the wrong
    // inputs.
    constexpr std::array<double, 4> confidences = {0.8, 0.9, 0.95, 0.99};
    constexpr std::array<double, 4> exceedances = {0.2, 0.1, 0.05, 0.01};
    const std::string source = "Meeker, Hahn & Escobar 2017, Table J.21 (printed p. 562)";
    for (const Block& block : blocks) {
        for (std::size_t c = 0; c < 4; ++c) {
            for (std::size_t b = 0; b < 4; ++b) {
                for (std::size_t a = 0; a < 4; ++a) {
                    const double bound = block.bounds[b];
                    const double exceedance = exceedances[a];
                    // The number standing in a listed cell, such as 177 for P 0.5, confidence 0.8,
                    // bound 0.62 and α′ 0.01, is passed over and never becomes an expected size.
                    if (without_size({block.p, confidences[c], bound, exceedance})) continue;
                    const double n = block.n[c][b][a];
                    const std::string p = format_num_en(block.p);
                    const std::string confidence = format_num_en(confidences[c]);
                    // The identifier carries all four coordinates, which keeps it distinct across
                    // cells. The first cell becomes P 0.5, δ 0.56 − 0.5 = 0.06, α 0.2 and power
                    // 0.8, with 199 as the expected size.
                    out.push_back(example::sized(
                        {"meeker-2017-table-j21-p" + p + "-to-" + format_num_en(bound) + "-c" +
                             confidence + "-a" + format_num_en(exceedance),
                         source,
                         "at least " + p + " covered with " + confidence +
                             " confidence, more than " + format_num_en(bound) +
                             " with probability at most " + format_num_en(exceedance) + " => N " +
                             num(n)},
                        {}, inputs(block.p, bound - block.p, 1 - confidences[c], 1 - exceedance), n,
                        axis));
                }
            }
        }
    }
}

// Checks the exceedance at a given N. For N 46, P 0.9 and 95% confidence, two blocks outside reach
// 0.952 and three only 0.852, so m is 2; the coverage then exceeds 0.96 with probability P(Bin(46,
// 0.04) ≥ 2) = 0.554.
void add_meeker_examples(std::vector<Fixture>& out) {
    struct Row {
        const char* id;
        const char* locator;
        // The tolerance varies by row because the printed precision does: 0.0005 for three
        // decimals, 0.00005 for the 0.0995 given to four.
        double p, bound, n, exceedance, tolerance;
    };
    constexpr std::array<Row, 3> rows = {
        {{"meeker-2017-ex9.9-n46-alpha-prime", "pp. 170–171", 0.9, 0.96, 46, 0.554, 0.0005},
         {"meeker-2017-ex9.9-n154-alpha-prime", "p. 171", 0.9, 0.96, 154, 0.091, 0.0005},
         {"meeker-2017-ex9.10-n1050-alpha-prime", "p. 171", 0.99, 0.997, 1050, 0.0995, 0.00005}}};
    for (const Row& r : rows) {
        // The confidence is 95% in all three rows. The power target of 0.9 does not enter the
        // checked value, which follows from P, δ, α and N alone.
        RawValues v = inputs(r.p, r.bound - r.p, 1 - 0.95, 0.9);
        v.set(axis, r.n);
        out.push_back(example::expecting(
            {r.id, "Meeker, Hahn & Escobar 2017, §9.4 (printed " + std::string(r.locator) + ")",
             "at least " + format_num_en(r.p) + " covered with 95% confidence, N " +
                 format_num_en(r.n) + " => probability " + num(r.exceedance) +
                 " of covering more than " + format_num_en(r.bound)},
            InferenceTarget::power, {}, v, "coverage_exceedance", r.exceedance, r.tolerance));
    }
}

}  // namespace

// Each helper appends to the same vector, so the order of these calls is the order of the
// published list; a new source's helper must append as well. The list is built afresh at each
// call.
std::vector<Fixture> tolerance_interval_nonparametric_examples() {
    std::vector<Fixture> out;
    add_pass(out);
    add_meeker_table(out);
    add_meeker_examples(out);
    return out;
}

// Delegates to the free function, so the method and direct callers of that function get the same
// examples.
std::vector<Fixture> ToleranceIntervalNonparametric::fixtures() const {
    return tolerance_interval_nonparametric_examples();
}

}  // namespace sorvelt::variances
