// The published worked examples of "means-co-primary-endpoints": sizes per
// group from two tables of Sozu, Sugimoto & Hamasaki (2011) and the grid of
// Dmitrienko, Tamhane & Bretz (2009, Table 1.1), each run as a full
// computation by the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::num;

// Puts the separator between elements, with none at either end; an empty vector gives an empty
// string. It serves both the readable list, with ", ", and the record ids, with "-".
std::string joined(const std::vector<double>& effects, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (i > 0) out += separator;
        out += num(effects[i]);
    }
    return out;
}

// "2; co-primary continuous endpoints with standardised effects [0.2, 0.2]
// correlated at 0, each tested one-sided at 0.025, power 0.80 => 516 per group".
std::string description(const std::vector<double>& effects, double rho, int n) {
    // The leading count is the length of the vector, so it cannot disagree with the list printed
    // after it.
    return std::to_string(effects.size()) +
           "; co-primary continuous endpoints with standardised effects [" + joined(effects, ", ") +
           "] correlated at " + num(rho) + ", each tested one-sided at 0.025, power 0.80 => " +
           std::to_string(n) + " per group";
}

// Each endpoint one-sided at 0.025, power 0.8.
Fixture record(sorvelt::example::Texts texts, const std::vector<double>& effects, double rho, int n,
               double tolerance) {
    // Alpha, target power and tails are the same for both sources, so they are set here once; a
    // table row supplies the effects, correlation and size.
    RawValues values = RawValues()
                           .set("alpha", 0.025)
                           .set("power_target", 0.8)
                           .set("endpoint_correlation", rho)
                           .set_vector("standardised_effect", effects);
    // Derived from the vector, so the declared number of endpoints and the number of effects agree
    // in every record.
    values.values.insert_or_assign("endpoints",
                                   ParamValue::integer(static_cast<std::int64_t>(effects.size())));
    // Needed beside alpha = 0.025: power falls back to two-sided when no tails are chosen, which
    // would halve alpha and give larger sizes than the tables print.
    choose(values, "tails", "one_sided");
    // The target is the sample size: the run must reproduce n per group within the tolerance,
    // where 0 asks for the printed integer itself.
    return expecting(std::move(texts), InferenceTarget::sample_size, {}, std::move(values),
                     "participants_per_group", n, tolerance);
}

// One printed cell. The table number goes into the id and also selects the page cited; rows of
// table 1 have two effects, rows of table 2 three.
struct SozuRow {
    int table;
    std::vector<double> effects;
    double rho;
    int n;
};

void add_sozu_2011(std::vector<Fixture>& out) {
    const std::vector<SozuRow> rows = {
        {1, {0.2, 0.2}, 0, 516},        {1, {0.2, 0.2}, 0.3, 503},
        {1, {0.2, 0.2}, 0.5, 490},      {1, {0.2, 0.2}, 0.8, 458},
        {1, {0.2, 0.3}, 0, 402},        {1, {0.2, 0.4}, 0.8, 393},
        {1, {0.3, 0.3}, 0.5, 218},      {1, {0.4, 0.4}, 0.8, 115},
        {2, {0.2, 0.2, 0.2}, 0, 586},   {2, {0.2, 0.2, 0.2}, 0.3, 566},
        {2, {0.2, 0.2, 0.2}, 0.5, 545}, {2, {0.2, 0.2, 0.2}, 0.8, 494},
        {2, {0.2, 0.2, 0.3}, 0.3, 504}, {2, {0.2, 0.3, 0.4}, 0.5, 397},
        {2, {0.3, 0.3, 0.3}, 0, 261},   {2, {0.4, 0.4, 0.4}, 0.8, 124},
    };
    for (const SozuRow& row : rows) {
        const std::string table = std::to_string(row.table);
        // The id joins table, effects and correlation, as in "sozu-2011-table-1-0.2-0.3-rho-0". No
        // two rows share all three, so the ids stay distinct; a new row must keep it so.
        out.push_back(record(
            {"sozu-2011-table-" + table + "-" + joined(row.effects, "-") + "-rho-" + num(row.rho),
             "Sozu, Sugimoto & Hamasaki 2011, Table " + table + " (printed p. " +
                 (row.table == 1 ? "656" : "657") + ")",
             description(row.effects, row.rho, row.n)},
            row.effects, row.rho, row.n, 0));
    }
}

// Table 1.1: sizes for K = 2, 3, 4 equal effects e at correlation ρ.
struct GridRow {
    double e;
    double rho;
    std::array<int, 3> n;
};
// Sizes grow along a row, as endpoints are added, and shrink as ρ rises at a fixed effect: 516,
// 497, 458 for two effects of 0.2. A mistyped cell often breaks one of these orders. Cells that
// also appear in the Sozu rows carry the same sizes there.
constexpr std::array<GridRow, 12> dmitrienko_table_1_1 = {{
    {0.2, 0, {516, 586, 636}},
    {0.2, 0.4, {497, 556, 597}},
    {0.2, 0.8, {458, 494, 518}},
    {0.25, 0, {330, 375, 407}},
    {0.25, 0.4, {318, 356, 382}},
    {0.25, 0.8, {293, 316, 332}},
    {0.3, 0, {230, 261, 283}},
    {0.3, 0.4, {221, 247, 266}},
    {0.3, 0.8, {204, 220, 230}},
    {0.4, 0, {129, 147, 159}},
    {0.4, 0.4, {124, 139, 150}},
    {0.4, 0.8, {115, 124, 130}},
}};

// The four cells whose continuous root lies just above the printed integer.
bool just_above(double e, double rho, int k) {
    // Comparing doubles with == works because the arguments are copied from the same literals in
    // the table and never computed. Changing how a value is written in one place must keep it
    // equal in the other.
    return (e == 0.25 && rho == 0 && k == 3) || (e == 0.25 && rho == 0.8 && k == 2) ||
           (e == 0.3 && rho == 0.8 && k == 4) || (e == 0.4 && rho == 0.4 && k == 2);
}

void add_dmitrienko_2009(std::vector<Fixture>& out) {
    for (const GridRow& row : dmitrienko_table_1_1) {
        for (int k = 2; k <= 4; ++k) {
            // k copies of the row's effect; the vector's length is what tells record how many
            // endpoints there are.
            const std::vector<double> effects(static_cast<std::size_t>(k), row.e);
            // The array starts at two endpoints, so k = 2 reads element 0 and k = 4 element 2. The
            // loop bounds and the array length must change together.
            const int n = row.n[static_cast<std::size_t>(k - 2)];
            // Rounding up a root just above the printed integer gives one more than the table, so
            // these cells get a tolerance of one and say so in their text. The others must match
            // exactly.
            const bool tolerant = just_above(row.e, row.rho, k);
            std::string text = description(effects, row.rho, n);
            if (tolerant) {
                text += " (the continuous root is within 0.1 above this integer; tolerance one)";
            }
            out.push_back(record(
                {"dmitrienko-2009-table-1.1-d" + num(row.e) + "-rho" + num(row.rho) + "-m" +
                     std::to_string(k),
                 "Dmitrienko, Tamhane & Bretz 2009, Table 1.1 (printed p. 10)", std::move(text)},
                effects, row.rho, n, tolerant ? 1 : 0));
        }
    }
}

}  // namespace

std::vector<Fixture> co_primary_endpoints_examples() {
    std::vector<Fixture> out;
    // 16 Sozu rows plus 12 grid rows times 3 sizes make 52. This just avoids reallocation, so a
    // stale number would cost time but not correctness.
    out.reserve(52);
    add_sozu_2011(out);
    add_dmitrienko_2009(out);
    return out;
}

// The free function returns the whole list; the method passes that list through examples::runnable
// first.
std::vector<Fixture> CoPrimaryEndpoints::fixtures() const {
    return examples::runnable(co_primary_endpoints_examples());
}

}  // namespace sorvelt::means
