// The published worked examples of "phase2-selection-binary": PASS chapter
// 357's Example 1 (three treatments at p₀ 0.2 and three differences) and its
// Example 2 (Simon et al.'s Table 3 over p₀), each row a size and its
// achieved P_CS, then Machin et al.'s Examples 18.4 and 18.5. Every example
// solves at a target of 0.9 with the raw difference and a level of 0.05,
// which the design does not use.

#include <array>
#include <string>

#include "methods/phase2/selection_binary/selection_binary.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2::selection {
namespace {

using example::count;
using example::expecting;
using example::num;
using example::sized;

const std::string pass_source =
    "PASS chapter 357, Randomized Phase II Selection Designs for Binary Data (Simon)";
const std::string machin_source =
    "Machin, Campbell, Tan & Tan 2018, Examples 18.4–18.5 and Table 18.4";
constexpr std::string_view axis = "participants_per_group";

// Builds the inputs of one example with the effect always in its "difference" variant, so p_best
// is never set here. An example stated as two rates must be turned into a base rate and a
// difference by the caller: 0.65 v 0.80 comes in as p0 0.65 and difference 0.15.
RawValues selection_values(std::int64_t groups, double p0, double difference) {
    RawValues v = RawValues()
                      .set("p_worst", p0)
                      .set("difference", difference)
                      .set("power_target", 0.9)
                      .set("alpha", 0.05);
    count(v, "groups", groups);
    v.select_variant("effect", "difference");
    return v;
}

// max_over_rates is read only for rows with example 1; the Example 2 rows hold 0 there, which
// means nothing is quoted and is never printed.
struct PassRow {
    int example;
    double p0, difference, n, pcs, max_over_rates;
};
// The order of the rows is relied on by the tests, which look fixtures up by position. Row i gives
// fixtures 2i and 2i + 1, so the first Example 2 row, at index 3, starts at fixture 6. New rows
// belong at the end unless those positions are updated too.
constexpr std::array<PassRow, 11> pass_rows = {{
    {1, 0.2, 0.1, 93, 0.90142, 124},
    {1, 0.2, 0.15, 44, 0.90278, 55},
    {1, 0.2, 0.2, 26, 0.90369, 31},
    {2, 0.1, 0.15, 31, 0.90256, 0},
    {2, 0.2, 0.15, 44, 0.90278, 0},
    {2, 0.3, 0.15, 52, 0.90228, 0},
    {2, 0.4, 0.15, 55, 0.90079, 0},
    {2, 0.5, 0.15, 54, 0.90078, 0},
    {2, 0.6, 0.15, 49, 0.90235, 0},
    {2, 0.7, 0.15, 39, 0.90318, 0},
    {2, 0.8, 0.15, 24, 0.90493, 0},
}};

void add_pass(std::vector<Fixture>& out) {
    for (const PassRow& row : pass_rows) {
        std::string stem;
        std::string description;
        // The id carries the quantity that varies within its example, the difference in Example 1
        // and p₀ in Example 2, which keeps the ids distinct: the row with p₀ 0.2 and difference
        // 0.15 stands in both.
        if (row.example == 1) {
            stem = "pass-357-ex1-d" + num(row.difference);
            description = "Example 1: G 3, P0 0.2, D " + num(row.difference) +
                          ", Pr(Best) 0.9 => " + num(row.n) + " per group (actual " + num(row.pcs) +
                          "), maximum over rates " + num(row.max_over_rates);
        } else {
            stem = "pass-357-ex2-p" + num(row.p0);
            description = "Example 2 (Simon et al. 1985 Table 3): G 3, P0 " + num(row.p0) +
                          ", D 0.15, Pr(Best) 0.9 => " + num(row.n) + " per group (actual " +
                          num(row.pcs) + ")";
        }
        out.push_back(sized({stem + "-size", pass_source, description}, {},
                            selection_values(3, row.p0, row.difference), row.n, std::string(axis)));
        // The same inputs are solved for the size again, but here the achieved P_CS is what is
        // compared, under "power". The published figures have five decimals, so 5e-6 is half a
        // unit in the last one.
        out.push_back(
            expecting({stem + "-pcs", pass_source, description}, InferenceTarget::sample_size, {},
                      selection_values(3, row.p0, row.difference), "power", row.pcs, 5e-6));
    }
}

void add_machin(std::vector<Fixture>& out) {
    out.push_back(sized({"machin-18.4-lung", machin_source,
                         "Example 18.4: three single agents, baseline 0.20, superiority 0.15, "
                         "P_CS 0.90 => 44 per treatment"},
                        {}, selection_values(3, 0.2, 0.15), 44, std::string(axis)));
    out.push_back(sized({"machin-18.5-lymphoma", machin_source,
                         "Example 18.5: two arms, complete response 0.65 v 0.80, P_CS 0.90 => 29 "
                         "per arm (the authors' 'at least 30')"},
                        {}, selection_values(2, 0.65, 0.15), 29, std::string(axis)));
}

}  // namespace

// PASS's 22 fixtures come first and Machin's two follow at positions 22 and 23; the tests count on
// this order.
std::vector<Fixture> selection_examples() {
    std::vector<Fixture> out;
    add_pass(out);
    add_machin(out);
    return out;
}

std::vector<Fixture> Selection::fixtures() const {
    return selection_examples();
}

}  // namespace sorvelt::phase2::selection
