// The published worked examples of "pharma-individual-be": Ruda's Table 10.3
// of sizes per sequence for the 2×3 extra-reference design and the 2×4
// crossover, with his recommended floor of ten beside the sizes below it,
// each run as a full computation by the catalogue's validation.

#include <string>
#include <vector>

#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::num;

// One row of Table 10.3: σ_D, σ_WT, σ_WR, δ and the sizes of the two
// designs. Row 19 is left out: Equation 10.18 does not give its printed
// sizes at these inputs.
struct Row {
    // The printed row number, kept as data because the omitted row makes positions in the array
    // differ from it; it becomes part of the fixture id.
    int row;
    double sd, swt, swr, delta;
    int n_extra_reference, n_crossover;
};

// Row 3 reads σ_D 0, σ_WT 0.15, σ_WR 0.15 and δ 0.2, with 13 per sequence for the 2×3 design and 9
// for the 2×4. The 2×4 size never exceeds the 2×3 one in any row, which helps to spot swapped
// columns.
constexpr Row table_10_3[] = {
    {1, 0, 0.15, 0.15, 0, 5, 4},        {2, 0, 0.15, 0.15, 0.1, 6, 5},
    {3, 0, 0.15, 0.15, 0.2, 13, 9},     {4, 0, 0.2, 0.15, 0, 9, 7},
    {5, 0, 0.2, 0.15, 0.1, 12, 8},      {6, 0, 0.2, 0.15, 0.2, 35, 23},
    {7, 0, 0.15, 0.2, 0, 9, 8},         {8, 0, 0.15, 0.2, 0.1, 12, 10},
    {9, 0, 0.15, 0.2, 0.2, 26, 23},     {10, 0, 0.2, 0.2, 0, 15, 13},
    {11, 0, 0.2, 0.2, 0.1, 20, 17},     {12, 0, 0.2, 0.2, 0.2, 52, 44},
    {13, 0, 0.3, 0.2, 0, 91, 71},       {14, 0.2, 0.15, 0.15, 0, 20, 17},
    {15, 0.2, 0.15, 0.15, 0.1, 31, 25}, {16, 0.2, 0.15, 0.2, 0, 31, 28},
    {17, 0.2, 0.15, 0.2, 0.1, 43, 39},  {18, 0.2, 0.2, 0.2, 0, 59, 51},
    {20, 0, 0.15, 0.3, 0, 7, 6},        {21, 0, 0.15, 0.3, 0.1, 7, 7},
    {22, 0, 0.15, 0.3, 0.2, 10, 9},     {23, 0, 0.15, 0.3, 0.3, 16, 15},
    {24, 0, 0.15, 0.3, 0.4, 45, 43},    {25, 0, 0.3, 0.3, 0, 15, 13},
    {26, 0, 0.3, 0.3, 0.1, 17, 14},     {27, 0, 0.3, 0.3, 0.2, 25, 21},
    {28, 0, 0.3, 0.3, 0.3, 52, 44},     {29, 0, 0.2, 0.5, 0, 6, 6},
    {30, 0, 0.2, 0.5, 0.1, 6, 6},       {31, 0, 0.2, 0.5, 0.2, 7, 7},
    {32, 0, 0.2, 0.5, 0.3, 8, 8},       {33, 0, 0.2, 0.5, 0.4, 10, 10},
    {34, 0, 0.2, 0.5, 0.5, 14, 14},     {35, 0, 0.2, 0.5, 0.6, 24, 23},
    {36, 0, 0.2, 0.5, 0.7, 51, 49},     {37, 0, 0.5, 0.5, 0, 15, 13},
    {38, 0, 0.5, 0.5, 0.1, 16, 13},     {39, 0, 0.5, 0.5, 0.2, 18, 15},
    {40, 0, 0.5, 0.5, 0.3, 23, 19},     {41, 0, 0.5, 0.5, 0.5, 52, 44},
    {42, 0.2, 0.2, 0.3, 0, 13, 12},     {43, 0.2, 0.2, 0.3, 0.1, 15, 14},
    {44, 0.2, 0.2, 0.3, 0.2, 21, 20},   {45, 0.2, 0.2, 0.3, 0.3, 43, 40},
    {46, 0.2, 0.3, 0.3, 0, 26, 22},     {47, 0.2, 0.3, 0.3, 0.1, 30, 26},
    {48, 0.2, 0.3, 0.5, 0, 9, 8},       {49, 0.2, 0.3, 0.5, 0.1, 9, 9},
    {50, 0.2, 0.3, 0.5, 0.2, 10, 9},    {51, 0.2, 0.3, 0.5, 0.3, 12, 11},
    {52, 0.2, 0.3, 0.5, 0.4, 16, 15},
};

constexpr const char* table_source =
    "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 10.3 (printed pp. 247-248)";

// The id serves both as the design choice and as the end of the fixture id, so it must be spelled
// as in the schema; the label appears only in the description.
struct DesignLabel {
    const char* id;
    const char* label;
};

// Appends one fixture for the size and, when that size is below ten, a second for the recommended
// size.
void add_design(std::vector<Fixture>& out, const Row& r, DesignLabel design, int n) {
    const std::string prefix = "ruda-table-10.3-r" + std::to_string(r.row) + "-" + design.id;
    const std::string inputs = std::string(design.label) + ": σ_D " + num(r.sd) + ", σ_WT " +
                               num(r.swt) + ", σ_WR " + num(r.swr) + ", δ " + num(r.delta);
    // Both fixtures of a row need the same entries, so each call builds a fresh set from the one
    // place.
    const auto values = [&] {
        return individual_be::values(r.sd, r.swt, r.swr, r.delta, design.id);
    };
    out.push_back(expecting({prefix, table_source,
                             inputs + ", one-sided 5%, 80% power => " + std::to_string(n) +
                                 " per sequence, the smallest whole n satisfying Equation 10.18"},
                            InferenceTarget::sample_size, {}, values(),
                            std::string(individual_be::size_axis), n, 0));
    // From ten upwards max(n, 10) is n itself, so a second fixture would only repeat the first: a
    // size of 10 stops here, a size of 9 goes on.
    if (n >= 10) return;
    // The same computation, but the expected number is looked up under the id of a row that
    // derived_extras() adds, so the two spellings must agree. The suffix keeps the fixture ids
    // distinct.
    out.push_back(expecting({prefix + "-nstar", table_source,
                             inputs + ": Equation 10.18 gives " + std::to_string(n) +
                                 " per sequence, and Ruda's recommended size n* = max(n, 10) is "
                                 "10"},
                            InferenceTarget::sample_size, {}, values(), "recommended_per_sequence",
                            10, 0));
}

}  // namespace

namespace individual_be {

// θ_IBE and σ₀ are not set here although Ibe::read requires them, so these examples rest on the
// schema's defaults of 2.4948 and 0.2; changing either default can move the expected sizes. The
// four doubles share one type, so swapped arguments would compile unnoticed.
RawValues values(double sd_interaction, double sd_within_test, double sd_within_reference,
                 double mean_difference, std::string_view design) {
    RawValues v;
    v.set("mean_difference", mean_difference);
    v.set("sd_interaction", sd_interaction);
    v.set("sd_within_test", sd_within_test);
    v.set("sd_within_reference", sd_within_reference);
    v.set("alpha", 0.05);
    // design() turns this into β = 0.2, inside the range below one half that it accepts.
    v.set("power_target", 0.8);
    example::choose(v, "design", design);
    return v;
}

}  // namespace individual_be

std::vector<Fixture> individual_be_examples() {
    std::vector<Fixture> out;
    // Each row yields its 2×3 fixtures first, then its 2×4 ones. Row 1, with sizes 5 and 4, gives
    // four fixtures; row 3, with 13 and 9, gives three; row 10, with 15 and 13, gives two.
    for (const Row& r : table_10_3) {
        add_design(out, r, {"extra_reference_2x3", "2x3 extra-reference"}, r.n_extra_reference);
        add_design(out, r, {"crossover_2x4", "2x4 crossover"}, r.n_crossover);
    }
    return out;
}

std::vector<Fixture> IndividualBioequivalence::fixtures() const {
    return individual_be_examples();
}

}  // namespace sorvelt::pharma
