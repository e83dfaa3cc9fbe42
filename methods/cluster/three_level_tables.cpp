/*
 * Turns each row of a printed power table into a fixture that expects the tabulated power,
 * appended to the caller's list in row order. The method's TableSpelling supplies the starting
 * values and the effect's wording; the unit counts, and the ratio where needed, are then set on
 * top.
 */
#include "methods/cluster/three_level_tables.hpp"

#include <cmath>

#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster::three_level {

using example::num;

void add_table(std::vector<Fixture>& out, const TableSection& section,
               const TableSpelling& spelling) {
    const std::string number(section.table);
    for (const TableRow& row : section.rows) {
        RawValues v = spelling.values(row, section.level)
                          .set("level1_units", row.m)
                          .set("level3_units", row.c);
        std::vector<std::string> modifiers;
        // The ratio and its modifier go in together or not at all: λ 1.5 adds both, λ 1 neither.
        if (std::fabs(row.lambda - 1) > 1e-12) {
            v.set("allocation_ratio", row.lambda);
            modifiers.push_back("allocation");
        }
        // The id joins the table number with the row's inputs, so two rows of a table must differ
        // in at least one. The tolerance is half a unit in the third printed decimal.
        out.push_back(example::expecting(
            {"zur-ruv-vodir-2015-table-" + number + "-l" + num(row.lambda) + "-" +
                 std::string(spelling.effect_letter) + num(row.effect) + "-r" + num(row.icc2) +
                 "-n" + num(row.m) + "-" + std::to_string(row.k) + "-" + num(row.c),
             "Zur, Ruv & Vodir 2015, Table " + number + " (printed p. " +
                 std::to_string(section.page) + ")",
             std::string(section.level) + " randomisation, λ " + num(row.lambda) + ", " +
                 spelling.effect_words(row) + ", ρ₁ " + num(row.icc2) + ", ρ₂ 0.05, N₁ " +
                 num(row.m) + ", N₂ " + std::to_string(row.k) + ", N₃ " + num(row.c) +
                 ", two-sided 0.05 => power " + num(row.power)},
            InferenceTarget::power, std::move(modifiers), std::move(v), "power", row.power,
            0.0005));
    }
}

}  // namespace sorvelt::cluster::three_level
