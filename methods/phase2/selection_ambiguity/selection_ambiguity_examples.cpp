// The published worked examples of "phase2-selection-ambiguity": Ruda et
// al.'s Table 5.16 (the probabilities at three sizes) and Table 5.17 (sizes
// for an advantage of 0.15), then Dehbi and Hackshaw's Table 1 (sizes for an
// advantage of 0.1 with half credit for ambiguity) and the two powers of
// their text. Every example chooses the raw difference and a level of 0.05,
// which the design does not use.

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::expecting;
using example::num;
using example::sized;

const std::string ruda_source =
    "Ruda, Vodi, Vazu & Zodovazozo 2017, §5.5, Tables 5.16–5.17 (Sargent & Goldberg's design)";

// The inputs common to all the examples. Callers add either "participants_per_arm", to check a
// probability at a given size, or "power_target", to check the size found.
RawValues selection_values(double p1, double difference, double delta, double credit) {
    RawValues v = RawValues()
                      .set("p_poorer", p1)
                      .set("difference", difference)
                      .set("ambiguity", delta)
                      .set("ambiguity_credit", credit)
                      .set("alpha", 0.05);
    // The advantage is what is entered, so "p_better" stays unset.
    v.select_variant("effect", "difference");
    return v;
}

// A rate a table prints, as sums of printed rates give it to nine decimals.
std::string rate_text(double rate) {
    // A binary sum such as 0.3 + 0.15 can miss 0.45 in its last digits. Rounding to a whole number
    // of 1e-9 and dividing back gives the double nearest the decimal, which keeps stray digits out
    // of the description.
    return num(std::round(rate * 1e9) / 1e9);
}

struct ProbabilityRow {
    double n, p1, correct, ambiguous, combined;
};
// The combined column is kept as printed, not recomputed from the rounded cells: for n 100 and p₁
// 0.25 these give 0.76 + 0.5 × 0.23 = 0.875, where the table has 0.87.
constexpr std::array<ProbabilityRow, 6> table_5_16 = {{
    {50, 0.25, 0.71, 0.24, 0.83},
    {50, 0.2, 0.87, 0.12, 0.93},
    {75, 0.25, 0.76, 0.21, 0.87},
    {75, 0.2, 0.92, 0.07, 0.96},
    {100, 0.25, 0.76, 0.23, 0.87},
    {100, 0.2, 0.94, 0.06, 0.97},
}};

// p₁, then the sizes at (ρ 0, λ 0.9), (ρ 0, λ 0.8) and (ρ 0.5, λ 0.9).
constexpr std::array<std::array<double, 4>, 8> table_5_17 = {{
    {0.05, 32, 13, 16},
    {0.1, 38, 15, 27},
    {0.15, 53, 17, 31},
    {0.2, 57, 19, 34},
    {0.25, 71, 31, 36},
    {0.3, 73, 32, 38},
    {0.35, 75, 32, 46},
    {0.4, 76, 33, 47},
}};

// Drug A, drug B, then the sizes at (d 0.025, P 0.8), (0.025, 0.85), (0.05,
// 0.8) and (0.05, 0.85); 0 where the table has no cell to reproduce.
constexpr std::array<std::array<double, 6>, 7> dehbi_table_1 = {{
    {0.2, 0.1, 19, 28, 19, 35},
    {0.3, 0.2, 27, 46, 32, 54},
    {0.4, 0.3, 33, 53, 37, 0},
    {0.5, 0.4, 36, 57, 39, 73},
    {0.6, 0.5, 36, 57, 39, 73},
    {0.7, 0.6, 33, 53, 37, 70},
    {0.8, 0.7, 27, 46, 32, 54},
}};

void add_table_5_16(std::vector<Fixture>& out) {
    for (const ProbabilityRow& row : table_5_16) {
        const std::string id = "ruda-5.16-n" + num(row.n) + "-p" + num(row.p1);
        const std::string description = "Table 5.16: n " + num(row.n) + ", p₁ " + num(row.p1) +
                                        ", p₂ 0.35, δ 0.05: P_Corr " + num(row.correct) +
                                        ", P_Amb " + num(row.ambiguous) + ", P_Corr + 0.5 P_Amb " +
                                        num(row.combined);
        // The table fixes p₂ at 0.35, so the difference follows from p₁: 0.1 for p₁ 0.25 and 0.15
        // for p₁ 0.2.
        RawValues v = selection_values(row.p1, 0.35 - row.p1, 0.05, 0.5);
        v.set("participants_per_arm", row.n);
        // One run of the design yields three figures to check. "p_correct" and "p_ambiguous" are
        // row ids from derived_extras and have to change with them; the suffixes keep the three
        // fixture ids apart.
        const std::array<std::pair<const char*, std::pair<const char*, double>>, 3> cells = {{
            {"-correct", {"p_correct", row.correct}},
            {"-ambiguous", {"p_ambiguous", row.ambiguous}},
            {"-power", {"power", row.combined}},
        }};
        // v serves all three cells, so it is not moved from. The figures are printed to two
        // decimals, and 0.005 is half a unit of the last one.
        for (const auto& [suffix, cell] : cells) {
            out.push_back(expecting({id + suffix, ruda_source, description}, InferenceTarget::power,
                                    {}, v, cell.first, cell.second, 0.005));
        }
    }
}

void add_table_5_17(std::vector<Fixture>& out) {
    // The pairs are (ρ, λ), in the order of the table's size columns. A row holds p₁ first, hence
    // row[c + 1]: for p₁ 0.25 and c = 2, ρ is 0.5, λ is 0.9 and the size is 36.
    constexpr std::array<std::pair<double, double>, 3> columns = {{{0, 0.9}, {0, 0.8}, {0.5, 0.9}}};
    for (const auto& row : table_5_17) {
        const double p1 = row[0];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto [rho, lambda] = columns[c];
            const double n = row[c + 1];
            // The difference is taken from the computed p₂, so it may differ from 0.15 in its last
            // digits; writing 0.15 instead could change the inputs by a rounding.
            RawValues v = selection_values(p1, (p1 + 0.15) - p1, 0.05, rho);
            v.set("power_target", lambda);
            out.push_back(sized(
                {"ruda-5.17-p" + num(p1) + "-rho" + num(rho) + "-lambda" + num(lambda), ruda_source,
                 "Table 5.17: p₁ " + num(p1) + ", p₂ " + rate_text(p1 + 0.15) + ", δ 0.05, ρ " +
                     num(rho) + ", λ " + num(lambda) + " => " + num(n) + " per arm"},
                {}, std::move(v), n));
        }
    }
}

void add_dehbi(std::vector<Fixture>& out) {
    // The pairs are (margin d, P_most), in the order of the size columns, which start at row[2]
    // after the two rates. Drugs 0.3 and 0.2 with c = 1 give d 0.025, P_most 0.85 and size 46.
    constexpr std::array<std::pair<double, double>, 4> columns = {
        {{0.025, 0.8}, {0.025, 0.85}, {0.05, 0.8}, {0.05, 0.85}}};
    for (const auto& row : dehbi_table_1) {
        const double a = row[0];
        const double b = row[1];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double n = row[c + 2];
            // A 0 marks a cell to leave out, not a size. It is stored as a literal, so the exact
            // comparison holds; the row for 0.4 and 0.3 gives three examples instead of four.
            if (n == 0) continue;
            const auto [d, p_most] = columns[c];
            // The table lists the better drug first, so the poorer rate is b. The advantage is the
            // literal 0.1 because a − b can miss it in binary, as 0.3 − 0.2 does.
            RawValues v = selection_values(b, 0.1, d, 0.5);
            v.set("power_target", p_most);
            out.push_back(
                sized({"dehbi-2020-t1-a" + num(a) + "-b" + num(b) + "-d" + num(d) + "-pmost" +
                           num(p_most),
                       "Dehbi & Hackshaw 2020, Table 1 (printed p. 3)",
                       "Table 1: drug A " + num(a) + ", drug B " + num(b) + ", margin d " + num(d) +
                           ", ρ 0.5, P_most " + num(p_most) + " => " + num(n) + " per arm"},
                      {}, std::move(v), n));
        }
    }
    // These two fix the size and check the power. The superior rate of 0.15 is the poorer 0.05
    // plus the difference 0.1.
    for (const auto& [n, p_most] :
         std::array<std::pair<double, double>, 2>{{{35, 0.89}, {54, 0.91}}}) {
        RawValues v = selection_values(0.05, 0.1, 0.05, 0.5);
        v.set("participants_per_arm", n);
        out.push_back(expecting(
            {"dehbi-2020-p5-n" + num(n) + "-pmost", "Dehbi & Hackshaw 2020, text (printed p. 5)",
             "Printed p. 5: superior rate 0.15, delta 0.10, d 0.05, ρ 0.5, " + num(n) +
                 " per arm => P_most " + num(p_most)},
            InferenceTarget::power, {}, std::move(v), "power", p_most, 0.005));
    }
}

}  // namespace

// Each call appends, so the order of the calls is the order of the list: 18 examples, then 24,
// then 27 table cells and the 2 powers from the text.
std::vector<Fixture> selection_ambiguity_examples() {
    std::vector<Fixture> out;
    add_table_5_16(out);
    add_table_5_17(out);
    add_dehbi(out);
    return out;
}

std::vector<Fixture> SelectionAmbiguity::fixtures() const {
    return selection_ambiguity_examples();
}

}  // namespace sorvelt::phase2
