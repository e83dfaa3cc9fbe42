// The published worked examples of "pharma-qt-crossover": Ruda's Table 20.3
// of sizes per sequence with recording replicates and a random period effect.

#include <array>
#include <string>

#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {

// Flattens the table into one fixture per cell, 6 rows by 2 powers by 5 values of γ, varying γ
// fastest, then power, then the row.
std::vector<Fixture> qt_crossover_examples() {
    using example::fixed;
    // The position of a value here is the second index into a row's sizes, so reordering this list
    // without the columns would pair sizes with the wrong γ.
    constexpr std::array<double, 5> gammas = {0, 0.001, 0.002, 0.003, 0.004};
    // The position here is the first index into a row's sizes, under the same constraint.
    constexpr std::array<double, 2> powers = {0.8, 0.9};
    struct Row {
        std::int64_t k;
        double delta;
        // Indexed by power, then by γ: in the first row, sizes[1][4] is 190, the size for K 3, δ
        // 0.3, power 0.9 and γ 0.004.
        std::array<std::array<int, 5>, 2> sizes;
    };
    // Sizes per sequence at ρ 0.8, powers 0.8 then 0.9.
    constexpr std::array<Row, 6> rows = {{
        {3, 0.3, {{{76, 83, 92, 102, 116}, {101, 115, 132, 156, 190}}}},
        {3, 0.4, {{{43, 45, 47, 50, 53}, {57, 61, 66, 71, 77}}}},
        {3, 0.5, {{{27, 28, 29, 30, 31}, {36, 38, 40, 42, 44}}}},
        {5, 0.3, {{{73, 80, 89, 99, 113}, {98, 111, 128, 151, 184}}}},
        {5, 0.4, {{{41, 43, 46, 48, 51}, {55, 59, 64, 69, 75}}}},
        {5, 0.5, {{{26, 27, 28, 29, 30}, {35, 37, 39, 40, 42}}}},
    }};
    std::vector<Fixture> out;
    // Equals 6 × 2 × 5. It affects allocation alone, but the table test expects the same count.
    out.reserve(60);
    for (const Row& row : rows) {
        for (std::size_t p = 0; p < powers.size(); ++p) {
            for (std::size_t j = 0; j < gammas.size(); ++j) {
                const int n = row.sizes[p][j];
                const std::string k = std::to_string(row.k);
                // The name is built from K, δ, γ and the power, which together identify a cell, so
                // no two fixtures share one. The inputs start from the parallel design's cell at ρ
                // 0.8, and γ is then set on top, as it is the one parameter the crossover adds.
                out.push_back(example::expecting(
                    {"ruda-table-20.3-k" + k + "-delta" + fixed(row.delta, 1) + "-gamma" +
                         fixed(gammas[j], 3) + "-power" + fixed(100 * powers[p], 0),
                     "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.1.2, Table 20.3 (Equation 20.7)",
                     "crossover, K " + k + ", δ " + fixed(row.delta, 1) + ", ρ 0.8, γ " +
                         fixed(gammas[j], 3) + ", two-sided alpha 0.05, power " +
                         fixed(powers[p], 2) + " => " + std::to_string(n) +
                         " per sequence (Ruda rounds to the nearest or up; the engine rounds up)"},
                    InferenceTarget::sample_size, {},
                    qt_parallel::ruda_cell(row.k, row.delta, 0.8, powers[p])
                        .set("period_variance_ratio", gammas[j]),
                    std::string(qt_crossover::size_axis), n, 1));
            }
        }
    }
    return out;
}

// Forwards to the free function, so the examples can also be obtained without a method object.
std::vector<Fixture> QtCrossover::fixtures() const {
    return qt_crossover_examples();
}

}  // namespace sorvelt::pharma
