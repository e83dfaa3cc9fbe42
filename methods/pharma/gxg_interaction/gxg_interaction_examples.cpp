// The published worked examples of "pharma-gxg-interaction": Gauderman's
// Tables 1 to 3 (American Journal of Epidemiology 2002) in the four designs,
// and Saunders, Bishop and Barrett's trio sizes and powers (2003), each run
// as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {

namespace gxg_interaction {

// Builds the input record that the four table functions below share: design, both modes, both
// frequencies and the three odds ratios come from the entries, while prevalence, alpha and target
// power are fixed here. No number of sampling units is set, so the record suits a sample-size run
// as it stands; a power run has to add the units itself, as add_trio_outputs does. Sidedness is
// not set either and is left to the schema.
RawValues cell(const Cell& c) {
    RawValues values;
    example::choose(values, "design", c.design);
    example::choose(values, "first_inheritance", c.first_dominant ? "dominant" : "recessive");
    example::choose(values, "second_inheritance", c.second_dominant ? "dominant" : "recessive");
    values.set("first_susceptible_proportion", c.first_susceptible);
    values.set("second_susceptible_proportion", c.second_susceptible);
    // Each locus can be entered by allele frequency or by proportion susceptible, so the record
    // must also say which entry counts. The two names are the group ids given in
    // gxg_interaction_schema.cpp and have to change together with them.
    values.select_variant("first_frequency", "susceptible");
    values.select_variant("second_frequency", "susceptible");
    values.set("first_odds_ratio", c.first_odds_ratio);
    values.set("second_odds_ratio", c.second_odds_ratio);
    values.set("interaction_odds_ratio", c.interaction_odds_ratio);
    values.set("disease_prevalence", 0.0001);
    values.set("alpha", 0.05);
    values.set("power_target", 0.8);
    return values;
}

}  // namespace gxg_interaction

namespace {

using example::filled;
using example::num;
using gxg_interaction::Cell;

constexpr std::string_view gauderman =
    "Gauderman 2002, American Journal of Epidemiology 155:478-484";
// Runs parallel to gxg_interaction::designs, with hyphens for the fixture ids. The same index also
// picks the column of every sizes array below, so the three orders must stay in step or a design
// would be checked against another design's size.
constexpr std::array<std::string_view, 4> slugs = {"case-control", "case-sibling", "case-parent",
                                                   "case-only"};

std::string_view mode_word(bool dominant) {
    return dominant ? "dominant" : "recessive";
}

// The pair designs' large sizes are the rare-disease limit of Gauderman's
// program: one unit and 0.05% of the size.
bool rare_disease_limit(std::size_t design, double size) {
    // Indices 0 and 1 are the case-control and case-sibling pairs; trios and cases alone never
    // qualify, whatever their size.
    return design < 2 && size >= 1000;
}

// Allowed distance from the published size, in sampling units. A case-control size of 2008 gives
// 0.0005 × 2008 = 1.004, rounded up to 2, plus 1, so 3; a case-sibling size of 103193 gives 52 + 1
// = 53.
double tolerance(std::size_t design, double size) {
    if (rare_disease_limit(design, size)) return std::ceil(0.0005 * size) + 1;
    // Pairs of 1000 or more have already returned, so the allowance of 2 is reached by trios and
    // cases alone only: 46877 trios get 2, 2557 trios get 1.
    return size >= 10000 ? 2 : 1;
}

// Tests the same predicate as tolerance, so the description mentions the wider allowance exactly
// when it is applied. Both results are string literals, so the returned view stays valid.
std::string_view note(std::size_t design, double size) {
    return rare_disease_limit(design, size)
               ? " (the rare-disease limit; tolerance one unit and 0.05%)"
               : "";
}

// Turns one table entry into a sample-size fixture. The size is the expected answer and is not put
// into the inputs; the design index serves only to choose the tolerance and must agree with the
// design named in the cell.
Fixture gauderman_fixture(std::string id, std::string_view table, std::string description,
                          const Cell& cell, std::size_t design, double size) {
    return example::expecting(
        {std::move(id), filled("{}, {}", {gauderman, table}), std::move(description)},
        InferenceTarget::sample_size, {}, gxg_interaction::cell(cell),
        std::string(gxg_interaction::size_axis), size, tolerance(design, size));
}

// One row of Table 1: the interaction odds ratio and its sizes in the order of the designs array.
// Everything else about the row is constant and is written in add_table_one.
struct TableOneRow {
    double rgh;
    std::array<double, 4> sizes;
};

constexpr std::array<TableOneRow, 8> table_one = {{
    {1.5, {2008, 2428, 1174, 947}},
    {2, {674, 807, 381, 305}},
    {2.5, {385, 458, 213, 169}},
    {3, {270, 319, 146, 116}},
    {3.5, {210, 248, 112, 89}},
    {4, {174, 205, 92, 73}},
    {5, {134, 158, 70, 55}},
    {10, {81, 95, 41, 32}},
}};

struct TableTwoRow {
    double pg;
    double ph;
    bool first_dominant;
    bool second_dominant;
    std::array<double, 4> sizes;
};

// Within one pair of frequencies the case-control and case-only sizes do not move with the modes
// (77914 and 31244 in the first three rows), since unrelated people enter through the proportions
// susceptible alone. The sibling and trio columns do move, because relatives' genotypes depend on
// the allele frequency behind each proportion.
constexpr std::array<TableTwoRow, 10> table_two = {{
    {0.01, 0.01, true, true, {77914, 103193, 46877, 31244}},
    {0.01, 0.01, true, false, {77914, 90932, 39368, 31244}},
    {0.01, 0.01, false, false, {77914, 85026, 35751, 31244}},
    {0.01, 0.25, true, true, {4964, 6093, 2743, 1860}},
    {0.01, 0.25, true, false, {4964, 5811, 2557, 1860}},
    {0.01, 0.25, false, true, {4964, 5572, 2342, 1860}},
    {0.01, 0.25, false, false, {4964, 5430, 2255, 1860}},
    {0.25, 0.25, true, true, {312, 389, 183, 128}},
    {0.25, 0.25, true, false, {312, 374, 171, 128}},
    {0.25, 0.25, false, false, {312, 362, 162, 128}},
}};

// Holds no modes: add_table_three makes the first locus dominant and the second recessive for each
// row, which is why swapping the two frequencies gives a different case.
struct TableThreeRow {
    double pg;
    double ph;
    double rg;
    double rh;
    std::array<double, 4> sizes;
};

// The rows with both main effects at 1 repeat Table 2 and can be used to check a transcription:
// the first equals its 0.25 and 0.25 dominant-recessive row. The ninth, 0.25 and 0.01, equals its
// 0.01 and 0.25 recessive-dominant row with the loci exchanged.
constexpr std::array<TableThreeRow, 12> table_three = {{
    {0.25, 0.25, 1, 1, {312, 374, 171, 128}},
    {0.25, 0.25, 1, 2, {321, 373, 161, 116}},
    {0.25, 0.25, 2, 1, {321, 367, 163, 116}},
    {0.25, 0.25, 2, 2, {341, 381, 161, 109}},
    {0.01, 0.25, 1, 1, {4964, 5811, 2557, 1860}},
    {0.01, 0.25, 1, 2, {4892, 5513, 2249, 1548}},
    {0.01, 0.25, 2, 1, {4061, 3826, 1448, 960}},
    {0.01, 0.25, 2, 2, {4066, 3684, 1296, 802}},
    {0.25, 0.01, 1, 1, {4964, 5572, 2342, 1860}},
    {0.25, 0.01, 1, 2, {4061, 4063, 1352, 960}},
    {0.25, 0.01, 2, 1, {4892, 5166, 2063, 1548}},
    {0.25, 0.01, 2, 2, {4066, 3821, 1227, 802}},
}};

// One model with two published results: the trios needed for the target power, and the power at
// 500 trios as a fraction, not a percentage.
struct TrioRow {
    bool first_dominant;
    bool second_dominant;
    std::string_view label;
    double size;
    double power_at_500;
};

constexpr std::array<TrioRow, 3> trio_outputs = {{
    {true, true, "both dominant", 378, 0.8969},
    {false, false, "both recessive", 320, 0.9381},
    {true, false, "first dominant, second recessive", 348, 0.919},
}};

void add_table_one(std::vector<Fixture>& out) {
    for (const TableOneRow& row : table_one) {
        for (std::size_t d = 0; d < 4; ++d) {
            const double size = row.sizes[d];
            // The cell is filled by position, in the order of the fields of Cell: design, two
            // modes, three odds ratios, two proportions. Several neighbours share a type, so
            // reordering those fields would still compile and silently exchange inputs.
            out.push_back(gauderman_fixture(
                filled("gauderman-aje-table-1-gstm1-gstt1-rgh{}-{}", {num(row.rgh), slugs[d]}),
                "Table 1 (p. 480)",
                filled("GSTM1 x GSTT1, {}: both recessive, Pr(G=1) 0.40, Pr(H=1) 0.25, R_g = R_h "
                       "= 1, R_gh {}, K_p 1/10,000, two-sided 0.05, 80% power => {} units{}",
                       {slugs[d], num(row.rgh), num(size), note(d, size)}),
                {gxg_interaction::designs[d], false, false, 1, 1, row.rgh, 0.4, 0.25}, d, size));
        }
    }
}

// The modes are part of the id because rows here can share both frequencies and differ in nothing
// else but mode; without them several fixtures would have the same id.
void add_table_two(std::vector<Fixture>& out) {
    for (const TableTwoRow& row : table_two) {
        for (std::size_t d = 0; d < 4; ++d) {
            const double size = row.sizes[d];
            out.push_back(gauderman_fixture(
                filled("gauderman-aje-table-2-pg{}-ph{}-{}-{}-{}",
                       {num(row.pg), num(row.ph), mode_word(row.first_dominant),
                        mode_word(row.second_dominant), slugs[d]}),
                "Table 2 (p. 481)",
                filled("{}: Pr(G=1) {} {}, Pr(H=1) {} {}, R_g = R_h = 1, R_gh 3, K_p 1/10,000, "
                       "two-sided 0.05, 80% power => {} units{}",
                       {slugs[d], num(row.pg), mode_word(row.first_dominant), num(row.ph),
                        mode_word(row.second_dominant), num(size), note(d, size)}),
                {gxg_interaction::designs[d], row.first_dominant, row.second_dominant, 1, 1, 3,
                 row.pg, row.ph},
                d, size));
        }
    }
}

// The odds ratios take the place of the modes in the id, as they are what separates rows of equal
// frequencies in this table.
void add_table_three(std::vector<Fixture>& out) {
    for (const TableThreeRow& row : table_three) {
        for (std::size_t d = 0; d < 4; ++d) {
            const double size = row.sizes[d];
            out.push_back(gauderman_fixture(
                filled("gauderman-aje-table-3-pg{}-ph{}-rg{}-rh{}-{}",
                       {num(row.pg), num(row.ph), num(row.rg), num(row.rh), slugs[d]}),
                "Table 3 (p. 482)",
                filled("{}: Pr(G=1) {} dominant, Pr(H=1) {} recessive, R_g {}, R_h {}, R_gh 3, "
                       "K_p 1/10,000, two-sided 0.05, 80% power => {} units{}",
                       {slugs[d], num(row.pg), num(row.ph), num(row.rg), num(row.rh), num(size),
                        note(d, size)}),
                {gxg_interaction::designs[d], true, false, row.rg, row.rh, 3, row.pg, row.ph}, d,
                size));
        }
    }
}

void add_trio_outputs(std::vector<Fixture>& out) {
    constexpr std::string_view source =
        "Saunders, Bishop & Barrett 2003, tdt_ggipower output (printed p. 53)";
    for (const TrioRow& row : trio_outputs) {
        RawValues values = gxg_interaction::cell(
            {"case_parent", row.first_dominant, row.second_dominant, 1, 1, 3, 0.1, 0.2});
        values.set("disease_prevalence", 0.0001);
        const std::string modes =
            filled("{}-{}", {mode_word(row.first_dominant), mode_word(row.second_dominant)});
        // The record is passed without a move because the power fixture below reuses it.
        out.push_back(example::expecting(
            {filled("saunders-2003-p53-{}-size", {modes}), std::string(source),
             filled("Case-parent trios, {}: susceptible proportions 0.1 and 0.2, R_g = R_h = 1, "
                    "R_gh 3, prevalence 0.0001, two-sided 0.05, 80% power => {} trios (Stata's "
                    "round; tolerance one trio)",
                    {row.label, num(row.size)})},
            InferenceTarget::sample_size, {}, values, std::string(gxg_interaction::size_axis),
            row.size, 1));
        // Set only after the size fixture is built, so that fixture does not carry the number of
        // units as an input. The key is the text of gxg_interaction::size_axis.
        values.set("sampling_units", 500);
        // The expected power is a fraction held to half a unit in its fourth decimal, 0.8969 ±
        // 0.00005, while the description prints it as a percentage, 89.69.
        out.push_back(example::expecting(
            {filled("saunders-2003-p53-{}-power-500", {modes}), std::string(source),
             filled("Case-parent trios, {}: the same at 500 trios => power {}%",
                    {row.label, num(100 * row.power_at_500)})},
            InferenceTarget::power, {}, std::move(values), "power", row.power_at_500, 0.00005));
    }
}

}  // namespace

// Yields 126 fixtures: 8, 10 and 12 table rows in four designs each make 32, 40 and 48, and three
// trio rows with two results each make 6.
std::vector<Fixture> gxg_interaction_examples() {
    std::vector<Fixture> out;
    add_table_one(out);
    add_table_two(out);
    add_table_three(out);
    add_trio_outputs(out);
    return out;
}

std::vector<Fixture> GxgInteraction::fixtures() const {
    return gxg_interaction_examples();
}

}  // namespace sorvelt::pharma
