// The published worked examples of "tolerance-interval-normal": PASS's
// two-sided sizes, Howe's factors and exceedance probabilities, Guenther's
// example through PASS, Meeker, Hahn and Escobar's Table J.20 of one-sided
// sizes with their worked probabilities and factor, Krishnamoorthy and
// Mathew's exact two-sided factors, their one-sided air-lead factor and their
// exact size, each run as a full computation by the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

using engine::format_num_en;
using example::choose;
using example::num;

// Turns published tables and worked examples into fixtures, each pairing a set of inputs with the
// printed number the method should reproduce. The three add_ functions append to one vector and
// start every case from inputs(). A case that solves for a size carries a power target, while a
// case that checks a power, a factor or an exceedance has its size set under this axis key and
// runs with InferenceTarget::power. Tolerances on printed decimals are half a unit of the last
// digit, so a match means agreement after rounding.
const std::string axis(tolerance_interval_normal::size_axis);
const std::string pass = "PASS chapter 830, Tolerance Intervals for Normal Data";

// Takes the margin δ, not the bound P + δ, and α, not the confidence, so callers convert what the
// source prints: 95% confidence is passed as 1 - 0.95. Neither a size nor a power target is set
// here; the caller adds what its case needs.
RawValues inputs(double p, double delta, double alpha, std::string_view interval) {
    RawValues v =
        RawValues().set("population_coverage", p).set("coverage_margin", delta).set("alpha", alpha);
    return choose(v, "interval", interval);
}

// Works on its own copy of v, so the caller's values keep the default exact computation and can be
// reused. The result of choose is dropped, which relies on it changing v in place.
RawValues howe(RawValues v, double n) {
    choose(v, "two_sided_computation", "howe_relation");
    v.set(axis, n);
    return v;
}

// The sizes are solved with the default exact computation, but the printed factors and exceedances
// come from Howe's relation, so those cases pass through howe(). Checking them on the exact path
// would compare two different quantities.
void add_pass(std::vector<Fixture>& out) {
    struct Sized {
        double delta, n, tolerance, k;
        const char* note;
    };
    // The first and third notes give the power at the size and at one fewer, which shows the size
    // is the smallest: 0.9500007 at 5910 reaches 0.95 and 0.9499717 at 5909 does not. The field
    // named tolerance is in observations and is 0 unless the printed size and the exact one
    // differ.
    const std::array<Sized, 3> sized = {{
        {0.01, 5910, 0, 1.6703, "exact: 0.9500007, and 0.9499717 at 5909"},
        {0.025, 866, 1, 1.7138,
         "the exact computation gives 865, whose 0.9500001 clears the target by 1e-7 (tolerance "
         "one)"},
        {0.05, 179, 0, 1.8084, "exact: 0.950055, and 0.949026 at 178"},
    }};
    for (const Sized& r : sized) {
        RawValues v = inputs(0.9, r.delta, 1 - 0.95, "two_sided");
        v.set("power_target", 0.95);
        out.push_back(example::expecting({"pass-830-ex1-d" + num(r.delta) + "-size", pass,
                                          "Example 1: two-sided, P 0.9, 95%, δ " + num(r.delta) +
                                              ", α′ 0.05 => " + num(r.n) + "; " + r.note},
                                         InferenceTarget::sample_size, {}, v, axis, r.n,
                                         r.tolerance));
        // The same row is used again at its printed size, now for the factor. A printed 1.6703
        // accepts values from 1.67025 to 1.67035.
        out.push_back(example::expecting(
            {"pass-830-ex1-d" + num(r.delta) + "-k", pass,
             "Example 1: Howe's k at N = " + num(r.n) + " => " + num(r.k)},
            InferenceTarget::power, {}, howe(v, r.n), "tolerance_factor", r.k, 0.00005));
    }
    struct AtSize {
        double n, exceedance, k;
    };
    // Exceedance is α′, the complement of the power: 0.545 at 200 is a power of 0.455. It falls
    // through 0.05 between 800 (0.065) and 1000 (0.029), in keeping with the size 866 of Example 1
    // at the same δ.
    constexpr std::array<AtSize, 8> at_sizes = {{{200, 0.545, 1.7984},
                                                 {400, 0.287, 1.7493},
                                                 {600, 0.14, 1.7287},
                                                 {800, 0.065, 1.7168},
                                                 {1000, 0.029, 1.7088},
                                                 {1200, 0.012, 1.7029},
                                                 {1400, 0.005, 1.6984},
                                                 {1600, 0.002, 1.6948}}};
    for (const AtSize& r : at_sizes) {
        RawValues v = inputs(0.9, 0.025, 1 - 0.95, "two_sided");
        v.set("power_target", 0.95);
        // From here v holds both Howe's computation and the size, and the two fixtures below share
        // it, one reading the exceedance and the other the factor.
        v = howe(v, r.n);
        out.push_back(example::expecting({"pass-830-ex2-n" + num(r.n) + "-alpha-prime", pass,
                                          "Example 2: two-sided, P 0.9, 95%, δ 0.025, N " +
                                              num(r.n) + " => α′ " + num(r.exceedance)},
                                         InferenceTarget::power, {}, v, "coverage_exceedance",
                                         r.exceedance, 0.0005));
        out.push_back(example::expecting({"pass-830-ex2-n" + num(r.n) + "-k", pass,
                                          "Example 2: N " + num(r.n) + " => k " + num(r.k)},
                                         InferenceTarget::power, {}, v, "tolerance_factor", r.k,
                                         0.00005));
    }
    // The source states the bound 0.95, which enters as the margin 0.95 − 0.8 = 0.15. The 0.95 set
    // as power target on the next line is another quantity, 1 − α′ with α′ 0.05.
    RawValues v = inputs(0.8, 0.15, 1 - 0.9, "two_sided");
    v.set("power_target", 0.95);
    out.push_back(example::sized(
        {"pass-830-ex3-guenther-size", pass,
         "Example 3 (Guenther 1977, p. 174): two-sided, P 0.8, 90%, P + δ 0.95, α′ 0.05 => 26; "
         "exact: 0.95388, and 0.94652 at 25"},
        {}, v, 26, axis));
    // The expected value has to be the 1.6124 that PASS prints: Guenther's 1.613 lies 0.0006 away,
    // well outside the tolerance of 0.00005.
    out.push_back(example::expecting(
        {"pass-830-ex3-guenther-k", pass,
         "Example 3: Howe's k at N = 26 => 1.6124 (Guenther prints 1.613)"},
        InferenceTarget::power, {}, howe(v, 26), "tolerance_factor", 1.6124, 0.00005));
}

// One row of Table J.20: P, the confidence and the sixteen sizes, four
// bounds P₁ in turn at α′ 0.2, 0.1, 0.05 and 0.01.
struct TableRow {
    double p, confidence;
    std::array<std::int32_t, 16> n;
};

// Comparing doubles with == works because the rows spell P with the same literals as these
// branches. The last return is for 0.99 and also catches a P that has no branch, so a table row
// with a new P needs a branch of its own here.
std::array<double, 4> bounds_of(double p) {
    if (p == 0.5) return {0.56, 0.58, 0.6, 0.62};
    if (p == 0.75) return {0.79, 0.81, 0.83, 0.85};
    if (p == 0.9) return {0.93, 0.94, 0.95, 0.96};
    if (p == 0.95) return {0.97, 0.975, 0.98, 0.985};
    return {0.996, 0.997, 0.998, 0.999};
}

void add_meeker(std::vector<Fixture>& out) {
    // Five values of P at four confidences give 20 rows, and 16 sizes in each make 320 fixtures.
    // The order inside a row carries meaning, since the bound and the exceedance of a size are
    // known only from its position.
    constexpr std::array<TableRow, 20> rows = {{
        {0.5, 0.8, {125, 199, 272, 441, 70, 111, 153, 247, 45, 71, 97, 157, 31, 49, 67, 108}},
        {0.5, 0.9, {199, 290, 377, 572, 112, 162, 211, 321, 72, 104, 135, 204, 50, 72, 93, 141}},
        {0.5, 0.95, {273, 378, 477, 694, 154, 212, 267, 389, 98, 135, 170, 248, 68, 94, 118, 171}},
        {0.5,
         0.99,
         {444, 574, 695, 953, 249, 323, 390, 534, 160, 206, 249, 340, 111, 143, 172, 235}},
        {0.75, 0.8, {208, 328, 448, 723, 90, 141, 192, 308, 49, 76, 103, 166, 30, 47, 63, 101}},
        {0.75, 0.9, {333, 482, 625, 944, 144, 207, 268, 404, 79, 113, 145, 217, 49, 69, 89, 133}},
        {0.75,
         0.95,
         {459, 630, 793, 1148, 199, 272, 341, 492, 109, 148, 185, 266, 68, 91, 114, 162}},
        {0.75,
         0.99,
         {748, 964, 1162, 1585, 325, 417, 502, 682, 178, 228, 273, 369, 111, 141, 168, 226}},
        {0.9, 0.8, {148, 231, 315, 506, 77, 120, 163, 261, 46, 70, 95, 151, 29, 44, 59, 93}},
        {0.9, 0.9, {237, 341, 441, 663, 124, 178, 229, 343, 73, 104, 134, 199, 46, 65, 83, 123}},
        {0.9, 0.95, {327, 447, 560, 808, 172, 233, 292, 419, 101, 137, 171, 244, 64, 86, 107, 151}},
        {0.9,
         0.99,
         {534, 685, 824, 1120, 281, 359, 431, 583, 166, 212, 253, 341, 105, 133, 159, 212}},
        {0.95, 0.8, {131, 205, 279, 448, 76, 118, 160, 256, 47, 73, 98, 156, 30, 46, 62, 97}},
        {0.95, 0.9, {211, 303, 391, 587, 123, 175, 225, 337, 76, 108, 138, 205, 49, 68, 87, 129}},
        {0.95,
         0.95,
         {291, 397, 498, 716, 169, 230, 287, 412, 105, 142, 177, 252, 67, 90, 112, 158}},
        {0.95,
         0.99,
         {476, 610, 733, 994, 277, 354, 424, 573, 172, 219, 262, 352, 111, 140, 166, 222}},
        {0.99, 0.8, {111, 173, 235, 376, 69, 106, 144, 229, 42, 65, 87, 138, 24, 36, 48, 76}},
        {0.99, 0.9, {178, 255, 329, 493, 111, 157, 202, 302, 68, 96, 123, 182, 39, 54, 68, 100}},
        {0.99, 0.95, {246, 335, 419, 603, 153, 207, 258, 370, 94, 127, 157, 224, 54, 71, 88, 124}},
        {0.99,
         0.99,
         {402, 515, 618, 837, 250, 319, 382, 515, 154, 195, 233, 313, 88, 110, 131, 174}},
    }};
    // Must stay in the column order of the rows, because the index a selects both the exceedance
    // here and the size in the row.
    constexpr std::array<double, 4> exceedances = {0.2, 0.1, 0.05, 0.01};
    const std::string table = "Meeker, Hahn & Escobar 2017, Table J.20 (printed p. 561)";
    for (const TableRow& row : rows) {
        const std::array<double, 4> bounds = bounds_of(row.p);
        for (std::size_t b = 0; b < 4; ++b) {
            for (std::size_t a = 0; a < 4; ++a) {
                // The bound moves slowest and the exceedance fastest. For P 0.95 at confidence
                // 0.9, bound 0.98 (b = 2) and α′ 0.05 (a = 2) give index 10, which holds 138.
                const double n = row.n[4 * b + a];
                const std::string p = format_num_en(row.p);
                const std::string c = format_num_en(row.confidence);
                const std::string bound = format_num_en(bounds[b]);
                const std::string exceedance = format_num_en(exceedances[a]);
                // The table names the bound itself, so the margin is the difference, as 0.56 − 0.5
                // = 0.06 in the first row.
                RawValues v = inputs(row.p, bounds[b] - row.p, 1 - row.confidence, "one_sided");
                v.set("power_target", 1 - exceedances[a]);
                // The id joins all four coordinates, P, bound, confidence and exceedance, which
                // keeps it distinct for each cell of the table.
                out.push_back(example::sized(
                    {"meeker-2017-table-j20-p" + p + "-to-" + bound + "-c" + c + "-a" + exceedance,
                     table,
                     "one-sided, at least " + p + " with " + c + " confidence, " + bound +
                         " or more with probability at most " + exceedance + " => N " + num(n)},
                    {}, v, n, axis));
            }
        }
    }
    // Pairs of a size and its printed probability. They cross 0.95 between 137 (0.9492642) and 138
    // (0.9504277), which agrees with the 138 of Table J.20 for the same P, confidence, bound and
    // α′.
    constexpr std::array<std::array<double, 2>, 6> demonstrations = {{{135, 0.9468584},
                                                                      {136, 0.9480746},
                                                                      {137, 0.9492642},
                                                                      {138, 0.9504277},
                                                                      {139, 0.9515657},
                                                                      {140, 0.9526787}}};
    // Shared setup of Examples 9.5 and 9.6, where only n varies. The true proportion 0.98 plays
    // the part of P + δ, so the margin is 0.98 − 0.95.
    const auto example_9_6 = [](double n) {
        RawValues v = inputs(0.95, 0.98 - 0.95, 1 - 0.9, "one_sided");
        v.set("power_target", 1 - 0.05).set(axis, n);
        return v;
    };
    for (const auto& [n, p] : demonstrations) {
        out.push_back(example::expecting(
            {"meeker-2017-ex9.6-n" + num(n),
             "Meeker, Hahn & Escobar 2017, Example 9.6 (printed p. 169)",
             "one-sided, P 0.95 with 90% confidence, true proportion 0.98, N " + format_num_en(n) +
                 " => probability of a successful demonstration " + num(p)},
            InferenceTarget::power, {}, example_9_6(n), "power", p, 0.00000005));
    }
    out.push_back(example::expecting(
        {"meeker-2017-ex9.5-factor", "Meeker, Hahn & Escobar 2017, Example 9.5 (printed p. 169)",
         "one-sided, P 0.95 with 90% confidence, N 138 => k 1.826222"},
        InferenceTarget::power, {}, example_9_6(138), "tolerance_factor", 1.826222, 0.0000005));
}

void add_krishnamoorthy(std::vector<Fixture>& out) {
    struct Row {
        double confidence, p;
        // k at n = 3 to 10; 0 where the table gives no factor.
        std::array<double, 8> k;
    };
    // Column i belongs to n = 3 + i, so a gap has to stay in place as a 0; removing it would shift
    // the later factors to the wrong n. The gaps are at n 7 in the third row and n 3 in the last.
    constexpr std::array<Row, 6> rows = {{
        {0.9, 0.9, {5.79, 4.16, 3.5, 3.14, 2.91, 2.75, 2.64, 2.55}},
        {0.9, 0.95, {6.82, 4.91, 4.14, 3.72, 3.46, 3.27, 3.13, 3.03}},
        {0.9, 0.99, {8.82, 6.37, 5.39, 4.85, 0, 4.27, 4.09, 3.96}},
        {0.95, 0.9, {8.31, 5.37, 4.29, 3.73, 3.39, 3.16, 2.99, 2.86}},
        {0.95, 0.95, {9.79, 6.34, 5.08, 4.42, 4.02, 3.75, 3.55, 3.39}},
        {0.95, 0.99, {0, 8.22, 6.6, 5.76, 5.24, 4.89, 4.63, 4.44}},
    }};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.k.size(); ++i) {
            const double k = row.k[i];
            if (k == 0) continue;
            const double n = 3 + static_cast<double>(i);
            // A tolerance factor depends on n, P and α but not on δ, and the table gives none.
            // Half the room above P keeps P + δ below 1 in every row: P 0.99 gets δ 0.005 and a
            // bound of 0.995.
            RawValues v = inputs(row.p, (1 - row.p) * 0.5, 1 - row.confidence, "two_sided");
            v.set(axis, n);
            // The factors are printed to two decimals, so 5.79 accepts values from 5.785 to 5.795.
            out.push_back(example::expecting(
                {"krishnamoorthy-mathew-2009-table-2.2-c" + num(row.confidence) + "-p" +
                     num(row.p) + "-n" + num(n),
                 "Krishnamoorthy & Mathew 2009, Table 2.2 (printed p. 32)",
                 "the exact two-sided factor, n " + num(n) + ", P " + num(row.p) + ", confidence " +
                     num(row.confidence) + " => " + num(k)},
                InferenceTarget::power, {}, v, "tolerance_factor", k, k < 10 ? 0.005 : 0.05));
        }
    }
    // Only the factor is checked, so δ is again a filler, here 0.025.
    RawValues air = inputs(0.95, (1 - 0.95) * 0.5, 1 - 0.9, "one_sided");
    air.set(axis, 15);
    out.push_back(example::expecting(
        {"krishnamoorthy-mathew-2009-2.2-air-lead-k1",
         "Krishnamoorthy & Mathew 2009, §2.2, the air-lead example (printed p. 29)",
         "the one-sided factor, n 15, P 0.95, confidence 0.90 => 2.329"},
        InferenceTarget::power, {}, air, "tolerance_factor", 2.329, 0.0005));
    // Here δ belongs to the published case, and α′ 0.10 becomes the power target 0.9.
    RawValues sized = inputs(0.9, 0.05, 1 - 0.95, "two_sided");
    sized.set("power_target", 0.9);
    out.push_back(example::sized(
        {"krishnamoorthy-mathew-2009-12.4.1-size",
         "Krishnamoorthy & Mathew 2009, §12.4.1 (printed p. 313)",
         "two-sided, P 0.90, 95%, δ 0.05, α′ 0.10 => 145 (exact: 0.90165, and 0.89973 at 144)"},
        {}, sized, 145, axis));
}

}  // namespace

// The order of these calls is the order of the returned list.
std::vector<Fixture> tolerance_interval_normal_examples() {
    std::vector<Fixture> out;
    add_pass(out);
    add_meeker(out);
    add_krishnamoorthy(out);
    return out;
}

// Forwards to the free function, which gives the same list without a method object.
std::vector<Fixture> ToleranceIntervalNormal::fixtures() const {
    return tolerance_interval_normal_examples();
}

}  // namespace sorvelt::variances
