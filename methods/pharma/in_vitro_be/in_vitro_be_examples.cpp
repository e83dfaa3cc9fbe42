// The published worked examples of "pharma-in-vitro-be": Ruda's Table 10.4
// of the canisters Step 2 needs and the replicates Step 2′ needs (or Step 1's
// 30 canisters where those suffice), and his worked example of §10.5.1, each
// run as a full computation by the catalogue's validation.

#include <string>
#include <vector>

#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::num;

// One row of Table 10.4: whether Step 2 is printed and its canisters, the
// five inputs, whether Step 2′ is printed and its replicates. A row without
// them is one where Step 1's 30 canisters already suffice.
struct Row {
    // Each table row sets step2 and step2_prime alike. When they are false the row still carries
    // 30 in m and 0 in n, but those two are not read, because the Step 1 example passes its own
    // literal 30.
    bool step2;
    int m;
    // The order is that of the parameters of values(), which example_of fills by position. Five
    // plain doubles give the compiler nothing to catch if two are swapped.
    double sbt, sbr, swt, swr, delta;
    bool step2_prime;
    int n;
};

// A row's position gives its example number, so inserting a row in the middle renames the examples
// after it. The seven rows with δ 0 have equal total variances and all need 47 canisters, since
// one measurement sees only the totals. Their replicates differ (2 or 3) with the share that lies
// between canisters.
constexpr Row table_10_4[] = {
    {true, 55, 0, 0, 0.25, 0.25, 0.053, true, 2},
    {true, 47, 0, 0, 0.25, 0.25, 0, true, 2},
    {true, 45, 0, 0, 0.25, 0.5, 0.4108, true, 2},
    {false, 30, 0, 0, 0.25, 0.5, 0.2739, false, 0},
    {true, 55, 0, 0, 0.5, 0.5, 0.1061, true, 2},
    {true, 47, 0, 0, 0.5, 0.5, 0, true, 2},
    {true, 55, 0.25, 0.25, 0.25, 0.25, 0.075, true, 3},
    {true, 47, 0.25, 0.25, 0.25, 0.25, 0, true, 2},
    {true, 57, 0.25, 0.25, 0.25, 0.5, 0.4405, true, 3},
    {false, 30, 0.25, 0.25, 0.25, 0.5, 0.2937, false, 0},
    {true, 55, 0.25, 0.25, 0.5, 0.5, 0.1186, true, 2},
    {true, 47, 0.25, 0.25, 0.5, 0.5, 0, true, 2},
    {true, 55, 0.5, 0.25, 0.25, 0.5, 0.1186, true, 4},
    {true, 47, 0.5, 0.25, 0.25, 0.5, 0, true, 3},
    {false, 30, 0.25, 0.5, 0.25, 0.25, 0.2937, false, 0},
    {true, 55, 0.25, 0.5, 0.5, 0.25, 0.1186, true, 4},
    {true, 47, 0.25, 0.5, 0.5, 0.25, 0, true, 3},
    {true, 45, 0.25, 0.5, 0.25, 0.5, 0.5809, true, 2},
    {false, 30, 0.25, 0.5, 0.25, 0.5, 0.3873, false, 0},
    {true, 38, 0.25, 0.5, 0.5, 0.5, 0.3464, true, 2},
    {false, 30, 0.25, 0.5, 0.5, 0.5, 0.1732, false, 0},
    {true, 38, 0.5, 0.5, 0.25, 0.5, 0.3464, true, 2},
    {false, 30, 0.5, 0.5, 0.25, 0.5, 0.1732, false, 0},
    {true, 55, 0.5, 0.5, 0.5, 0.5, 0.15, true, 3},
    {true, 47, 0.5, 0.5, 0.5, 0.5, 0, true, 2},
};

constexpr const char* table_source =
    "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 10.4 (printed p. 252)";

// Turns a row into one example under one procedure and states the expected size on a single axis.
// A Step 2 example thus gives the canisters and a Step 2′ example the measurements, and neither
// states the size on the other axis.
Fixture example_of(std::string id, std::string description, const Row& r,
                   std::string_view procedure, std::string_view axis, int expected) {
    return expecting({std::move(id), table_source, std::move(description)},
                     InferenceTarget::sample_size, {},
                     in_vitro_be::values(r.sbt, r.sbr, r.swt, r.swr, r.delta, procedure),
                     std::string(axis), expected, 0);
}

}  // namespace

namespace in_vitro_be {

// The minimum and maximum of canisters and σ₀ are left unset, so the schema decides them: 30
// canisters, no limit and 0.1. The expected sizes of the examples rest on those defaults, and
// changing one of them changes what the examples compute.
RawValues values(double sd_between_test, double sd_between_reference, double sd_within_test,
                 double sd_within_reference, double mean_difference, std::string_view procedure) {
    RawValues v;
    v.set("sd_between_test", sd_between_test);
    v.set("sd_between_reference", sd_between_reference);
    v.set("sd_within_test", sd_within_test);
    v.set("sd_within_reference", sd_within_reference);
    v.set("mean_difference", mean_difference);
    // Set here because the schema's default is 2.0891, while the table was computed at a limit
    // near 1.125.
    v.set("theta_be", 1.125);
    v.set("alpha", 0.05);
    v.set("power_target", 0.8);
    example::choose(v, "procedure", procedure);
    return v;
}

}  // namespace in_vitro_be

// The 19 rows with both steps give two examples each, the other 6 give one, and the worked example
// closes the list: 38 + 6 + 1 = 45, the count the catalogue test expects.
std::vector<Fixture> in_vitro_be_examples() {
    std::vector<Fixture> out;
    int number = 0;
    for (const Row& r : table_10_4) {
        // The increment comes first, so the numbering starts at r1. Both examples of a row share
        // its number and differ only in the suffix added below.
        const std::string id = "ruda-table-10.4-r" + std::to_string(++number);
        const std::string inputs = "σ_BT " + num(r.sbt) + ", σ_BR " + num(r.sbr) + ", σ_WT " +
                                   num(r.swt) + ", σ_WR " + num(r.swr) + ", δ " + num(r.delta) +
                                   ", θ_BE 1.125, one-sided 5%, 80% power";
        if (r.step2 && r.step2_prime) {
            out.push_back(example_of(id + "-step2",
                                     inputs +
                                         ": 30 canisters with one measurement each do not "
                                         "suffice (Step 1), and Step 2 needs " +
                                         std::to_string(r.m) +
                                         " canisters with one measurement each",
                                     r, "more_canisters", in_vitro_be::canisters_axis, r.m));
            // The expected value is the number per canister, not the total: row 1 needs 2 from
            // each of 30 canisters, 60 measurements for each product, against 55 in its Step 2
            // example.
            out.push_back(example_of(id + "-step2prime",
                                     inputs + ": Step 2′ keeps 30 canisters and needs " +
                                         std::to_string(r.n) + " measurements from each",
                                     r, "more_replicates", in_vitro_be::replicates_axis, r.n));
        } else {
            // One example is enough here because Step 1 comes before the procedures part ways.
            // Either choice would stop at the minimum, and "more_canisters" merely fills the
            // entry.
            out.push_back(example_of(id + "-step1",
                                     inputs + ": the table's dashes — 30 canisters with one "
                                              "measurement each already suffice (Step 1)",
                                     r, "more_canisters", in_vitro_be::canisters_axis, 30));
        }
    }
    // The inputs equal those of the table's last row, so this repeats the r25 Step 2 computation
    // under the worked example's own id and citation.
    out.push_back(expecting(
        {"ruda-example-10.5.1", "Ruda, Vodi, Vazu & Zodovazozo 2017, §10.5.1 (printed pp. 252-253)",
         "A generic and a brand-name product, parallel design with no replicates: δ = 0.00, "
         "within SDs 0.50 and 0.50, between SDs 0.50 and 0.50, one-sided 5%, 80% power => 47 "
         "canisters of each product (the table's last row; θ_BE 1.125 entered)"},
        InferenceTarget::sample_size, {},
        in_vitro_be::values(0.5, 0.5, 0.5, 0.5, 0, "more_canisters"),
        std::string(in_vitro_be::canisters_axis), 47, 0));
    return out;
}

std::vector<Fixture> InVitroBioequivalence::fixtures() const {
    return in_vitro_be_examples();
}

}  // namespace sorvelt::pharma
