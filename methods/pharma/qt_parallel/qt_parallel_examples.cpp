// The published worked examples of "pharma-qt-parallel": Ruda's Table 20.2 of
// sizes per group with recording replicates and Table 20.1 of the replicate
// factor.

#include <array>
#include <string>

#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::fixed;

// Ruda's Table 20.2: sizes per group at ρ 0.2 to 1.0, powers 0.8 then 0.9;
// 0 marks the cell (K 3, δ 0.5, ρ 0.6, 90%, printed 64) that Equation 20.5
// does not give, which has no example.
void add_table_20_2(std::vector<Fixture>& out) {
    // These two arrays give the meaning of the positions in Row::sizes: the first index is the
    // power and the second the correlation. Reordering either one without the table would pair
    // sizes with the wrong inputs.
    constexpr std::array<double, 5> rhos = {0.2, 0.4, 0.6, 0.8, 1.0};
    constexpr std::array<double, 2> powers = {0.8, 0.9};
    struct Row {
        std::int64_t k;
        double delta;
        std::array<std::array<int, 5>, 2> sizes;
    };
    // In each row the first group of five sizes is for power 0.8 and the second for 0.9. The
    // doubled braces are the std::array object and the built-in array inside it.
    constexpr std::array<Row, 6> rows = {{
        {3, 0.3, {{{81, 105, 128, 151, 174}, {109, 140, 171, 202, 233}}}},
        {3, 0.4, {{{46, 59, 72, 85, 98}, {61, 79, 96, 114, 131}}}},
        {3, 0.5, {{{29, 38, 46, 54, 63}, {39, 50, 0, 73, 84}}}},
        {5, 0.3, {{{63, 91, 119, 147, 174}, {84, 121, 159, 196, 233}}}},
        {5, 0.4, {{{35, 51, 67, 82, 98}, {47, 68, 89, 110, 131}}}},
        {5, 0.5, {{{23, 33, 43, 53, 63}, {30, 44, 57, 71, 84}}}},
    }};
    for (const Row& row : rows) {
        for (std::size_t p = 0; p < powers.size(); ++p) {
            for (std::size_t j = 0; j < rhos.size(); ++j) {
                const int n = row.sizes[p][j];
                // For the cell left out, 2·(1.960 + 1.282)²·0.7333/0.25 is about 61.6, so rounding
                // up gives 62, two below the printed 64 and outside the allowance of one subject
                // used below.
                if (n == 0) continue;
                const std::string k = std::to_string(row.k);
                // The closing 1 allows for the different rounding. At K 3, δ 0.4, ρ 0.8 and power
                // 0.8 the equation gives about 85.03: the table prints 85, while rounding up gives
                // 86. The identifier is built from all four inputs, which keeps it distinct for
                // each cell.
                out.push_back(expecting(
                    {"ruda-table-20.2-k" + k + "-delta" + fixed(row.delta, 1) + "-rho" +
                         fixed(rhos[j], 1) + "-power" + fixed(100 * powers[p], 0),
                     "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.1.2, Table 20.2 (Equation 20.5)",
                     "parallel groups, K " + k + ", δ " + fixed(row.delta, 1) + ", ρ " +
                         fixed(rhos[j], 1) + ", two-sided alpha 0.05, power " +
                         fixed(powers[p], 2) + " => " + std::to_string(n) +
                         " per group (Ruda rounds to the nearest or up; the engine rounds up)"},
                    InferenceTarget::sample_size, {},
                    qt_parallel::ruda_cell(row.k, row.delta, rhos[j], powers[p]),
                    std::string(qt_parallel::size_axis), n, 1));
            }
        }
    }
}

// Ruda's Table 20.1: the factor ρ + (1 − ρ)/K, printed truncated to two
// decimals, at K 3 and K 5.
void add_table_20_1(std::vector<Fixture>& out) {
    struct Row {
        double rho;
        std::array<double, 2> factors;
    };
    // Each pair holds the factor for K 3 and then K 5, in the order of ks below.
    constexpr std::array<Row, 11> rows = {{{1.0, {1, 1}},
                                           {0.9, {0.93, 0.92}},
                                           {0.8, {0.86, 0.84}},
                                           {0.7, {0.8, 0.76}},
                                           {0.6, {0.73, 0.68}},
                                           {0.5, {0.66, 0.6}},
                                           {0.4, {0.6, 0.52}},
                                           {0.3, {0.53, 0.44}},
                                           {0.2, {0.46, 0.36}},
                                           {0.1, {0.4, 0.28}},
                                           {0.0, {0.33, 0.2}}}};
    constexpr std::array<std::int64_t, 2> ks = {3, 5};
    for (const Row& row : rows) {
        for (std::size_t j = 0; j < ks.size(); ++j) {
            const std::string k = std::to_string(ks[j]);
            // The value compared is the row that replicate_rows emits under the id
            // "replicate_factor", so renaming that row breaks these examples. δ 0.4 and 50
            // subjects complete the request for a power run but do not enter the factor.
            // Truncation loses less than 0.01, hence the tolerance: K 3 with ρ 0.8 gives 0.8667
            // against the printed 0.86.
            out.push_back(expecting(
                {"ruda-table-20.1-rho" + fixed(row.rho, 1) + "-k" + k,
                 "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.1.2, Table 20.1",
                 "the size with K = " + k + " replicates as a fraction of the size with one at ρ " +
                     fixed(row.rho, 1) + ": " + fixed(row.factors[j], 2) +
                     "n as printed, ρ + (1 − ρ)/K truncated to two decimals"},
                InferenceTarget::power, {},
                qt_parallel::ruda_cell(ks[j], 0.4, row.rho, 0.8)
                    .set(std::string(qt_parallel::size_axis), 50),
                "replicate_factor", row.factors[j], 0.01));
        }
    }
}

}  // namespace

std::vector<Fixture> qt_parallel_examples() {
    std::vector<Fixture> out;
    // 6 rows × 2 powers × 5 correlations less the one skipped cell is 59, and 11 correlations × 2
    // replicate counts is 22, which makes 81. It is a capacity and not a limit, so a new row still
    // works if this is left unchanged.
    out.reserve(81);
    add_table_20_2(out);
    add_table_20_1(out);
    return out;
}

std::vector<Fixture> QtParallel::fixtures() const {
    return qt_parallel_examples();
}

}  // namespace sorvelt::pharma
