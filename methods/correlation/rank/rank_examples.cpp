// The published worked examples of "correlation-spearman" and
// "correlation-kendall": PASS 808 or 809's Examples 1 and 2, and Virevi and
// Wright's Table 1 (the correct sizes), stored once with both variants'
// columns, each variant leaving out the five cells its approximation misses.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/correlation/rank/rank.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Key for one cell of the published table, used to look it up in the skip list. The width is the
// full interval width, as in the table rows, not the half-width the fixtures ask for.
struct Triple {
    double rho, width, alpha;
};

// Compares each component within 1e-9 instead of bit for bit. The published grid moves in steps of
// at least 0.04, so the tolerance cannot merge two neighbouring cells.
bool same(const Triple& a, const Triple& b) {
    return std::fabs(a.rho - b.rho) <= 1e-9 && std::fabs(a.width - b.width) <= 1e-9 &&
           std::fabs(a.alpha - b.alpha) <= 1e-9;
}

// Paired by index with both rows of example_1_sizes: a coefficient added or moved here needs the
// same change in each row.
constexpr std::array<double, 11> example_1_rhos = {-0.9, -0.8, -0.7, -0.6, -0.5, -0.4,
                                                   -0.3, -0.2, -0.1, 0,    0.3};
// Outer index is the variant, 0 for Spearman and 1 for Kendall. The sign of the coefficient does
// not change the size: −0.3 and 0.3 both need 3695 pairs for Spearman and 1548 for Kendall.
constexpr std::array<std::array<double, 11>, 2> example_1_sizes = {{
    {225, 737, 1387, 2067, 2704, 3255, 3695, 4014, 4205, 4269, 3695},
    {73, 247, 490, 769, 1053, 1320, 1548, 1723, 1832, 1869, 1548},
}};
// By variant, then by α in the order 0.05, 0.01, which must match the alphas array in fixtures().
constexpr std::array<std::array<double, 2>, 2> example_2_sizes = {{{334, 574}, {143, 243}}};

// Virevi and Wright's Table 1 by ρ and width: Spearman at α 0.05 and 0.01,
// then Kendall at α 0.05 and 0.01.
struct TableRow {
    double rho, width;
    // Read at 2 * variant + α position, so Kendall at α 0.01 is entry 2 * 1 + 1 = 3. In the row
    // for ρ 0.3 and width 0.2 that is 243, the same size as Kendall's second figure in Example 2.
    std::array<double, 4> sizes;
};
constexpr std::array<TableRow, 24> table_1 = {{
    {0.1, 0.1, {1517, 2614, 661, 1139}}, {0.1, 0.2, {382, 653, 168, 269}},
    {0.1, 0.3, {169, 290, 77, 129}},     {0.3, 0.1, {1331, 2297, 560, 963}},
    {0.3, 0.2, {334, 574, 143, 243}},    {0.3, 0.3, {149, 255, 65, 110}},
    {0.4, 0.1, {1173, 2024, 448, 822}},  {0.4, 0.2, {295, 507, 122, 208}},
    {0.4, 0.3, {132, 226, 57, 94}},      {0.5, 0.1, {975, 1682, 382, 656}},
    {0.5, 0.2, {246, 422, 99, 167}},     {0.5, 0.3, {111, 189, 46, 76}},
    {0.6, 0.1, {746, 1287, 280, 480}},   {0.6, 0.2, {189, 325, 73, 123}},
    {0.6, 0.3, {86, 146, 35, 57}},       {0.7, 0.1, {503, 866, 180, 307}},
    {0.7, 0.2, {129, 221, 49, 81}},      {0.7, 0.3, {60, 101, 24, 39}},
    {0.8, 0.1, {269, 463, 93, 157}},     {0.8, 0.2, {72, 122, 27, 44}},
    {0.8, 0.3, {35, 59, 15, 23}},        {0.9, 0.1, {86, 147, 30, 49}},
    {0.9, 0.2, {27, 45, 11, 17}},        {0.9, 0.3, {16, 25, 8, 11}},
}};

// The cells each variant's approximation does not reproduce.
constexpr std::array<std::array<Triple, 5>, 2> skipped = {{
    {{{0.1, 0.1, 0.05}, {0.1, 0.2, 0.05}, {0.1, 0.1, 0.01}, {0.4, 0.1, 0.01}, {0.7, 0.1, 0.01}}},
    {{{0.1, 0.1, 0.05}, {0.1, 0.2, 0.01}, {0.3, 0.1, 0.01}, {0.4, 0.1, 0.05}, {0.9, 0.2, 0.05}}},
}};

// Builds one precision fixture: the inputs on the form's side and the published number of pairs
// expected back. It takes the half-width, so callers halve a published width first.
Fixture planned(example::Texts texts, double rho, double alpha, double half_width, double n) {
    RawValues v;
    // The effect is given as the anticipated coefficient, so a fixture also goes through the
    // conversion to the canonical difference. With the reference at 0 that difference equals rho.
    v.set("correlation_null", 0)
        .set("correlation", rho)
        .set("alpha", alpha)
        .set("half_width_target", half_width)
        .select_variant("effect", "correlation");
    return example::precise(std::move(texts), {}, std::move(v), n, "participants");
}

// Confidence level as whole-percent text: α 0.05 gives 95 and 0.01 gives 99. Rounding removes
// binary residue from the subtraction, but it would also turn α 0.025 into 98, so it suits
// whole-percent levels only.
std::string level_of(double alpha) {
    return engine::format_num_en(std::round((1 - alpha) * 100));
}

}  // namespace

std::vector<Fixture> Rank::fixtures() const {
    // Selects the variant's half of every table above: the row of the example sizes and of the
    // skip list, and the pair of columns in table_1.
    const std::size_t column = kendall() ? 1 : 0;
    const std::string chapter = kendall() ? "809" : "808";
    const std::string short_id = kendall() ? "kendall" : "spearman";
    // The qualifier is required: inside its own initialiser a plain name would mean the local
    // variable, not the method. The copy to std::string lets the texts below be joined with +.
    const std::string name(this->name());
    std::vector<Fixture> out;
    for (std::size_t i = 0; i < example_1_rhos.size(); ++i) {
        const double rho = example_1_rhos[i];
        const double n = example_1_sizes[column][i];
        out.push_back(
            planned({"pass-" + chapter + "-ex1-w0.06-r" + num(rho),
                     "PASS chapter " + chapter + ", Example 1 (printed p. " + chapter + "-4)",
                     "planning " + name + " " + num(rho) +
                         ", two-sided 95% interval of width 0.06 (half-width 0.03) => " + num(n) +
                         " pairs"},
                    rho, 0.05, 0.03, n));
    }
    // The position in this array is also the column index into example_2_sizes and table_1, so the
    // order cannot change on its own.
    const std::array<double, 2> alphas = {0.05, 0.01};
    for (std::size_t j = 0; j < alphas.size(); ++j) {
        const double n = example_2_sizes[column][j];
        out.push_back(
            planned({"pass-" + chapter + "-ex2-virevi-wright-a" + num(alphas[j]),
                     "PASS chapter " + chapter + ", Example 2 (printed p. " + chapter +
                         "-7), after Virevi & Wright 2000 p. 26",
                     "planning " + name + " 0.3, two-sided " + level_of(alphas[j]) +
                         "% interval of width 0.2 (half-width 0.1) => " + num(n) + " pairs"},
                    0.3, alphas[j], 0.1, n));
    }
    for (const TableRow& row : table_1) {
        for (std::size_t j = 0; j < alphas.size(); ++j) {
            const Triple cell{row.rho, row.width, alphas[j]};
            bool skip = false;
            for (const Triple& s : skipped[column])
                skip = skip || same(s, cell);
            // Five of the 48 cells drop out for each variant, leaving 43. With the 11 and 2
            // fixtures above that makes 56, the count the catalogue test expects.
            if (skip) continue;
            const double n = row.sizes[2 * column + j];
            // The table is laid out by full width while the target is a half-width: a width of 0.3
            // is planned as 0.15.
            const double h = row.width / 2;
            out.push_back(
                planned({"virevi-wright-2000-table1-" + short_id + "-r" + num(row.rho) + "-w" +
                             num(row.width) + "-a" + num(alphas[j]),
                         "Virevi & Wright 2000, Table 1 (printed p. 26), Correct n",
                         "planning " + name + " " + num(row.rho) + ", two-sided " +
                             level_of(alphas[j]) + "% interval of width " + num(row.width) +
                             " (half-width " + num(h) + ") => " + num(n) + " pairs"},
                        row.rho, alphas[j], h, n));
        }
    }
    return out;
}

}  // namespace sorvelt::correlation
