// The published worked examples of "pharma-gxe-interaction": Gauderman's
// Tables I to V (Statistics in Medicine 2002) in their three designs, and
// Schaid's case-parent sizes of Table III (1999) as his efficiencies state
// them, each run as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {

namespace gxe_interaction {

// Turns a published cell into the raw values a user would enter. The tails choice is left unset,
// which read takes as two_sided; add_schaid sets it afterwards for its one-sided sizes.
RawValues cell(const Cell& c) {
    RawValues values;
    example::choose(values, "design", c.design);
    example::choose(values, "inheritance", c.dominant ? "dominant" : "recessive");
    // Only one of the two frequency fields is filled, and the selected variant has to name that
    // same field, because to_canonical reads the field belonging to the variant.
    if (c.as_allele) {
        values.set("risk_allele_frequency", c.frequency);
        values.select_variant("gene_frequency", "allele");
    } else {
        values.set("susceptible_proportion", c.frequency);
        values.select_variant("gene_frequency", "susceptible");
    }
    values.set("exposure_prevalence", c.exposure_prevalence);
    values.set("genetic_odds_ratio", c.genetic_odds_ratio);
    values.set("exposure_odds_ratio", c.exposure_odds_ratio);
    values.set("interaction_odds_ratio", c.interaction_odds_ratio);
    values.set("sibling_exposure_odds_ratio", c.sibling_odds_ratio);
    values.set("disease_prevalence", c.disease_prevalence);
    // The level and the target power are the same for each published cell, so they are fixed here
    // and are not part of Cell.
    values.set("alpha", 0.05);
    values.set("power_target", 0.8);
    return values;
}

}  // namespace gxe_interaction

namespace {

using example::filled;
using example::num;
using gxe_interaction::Cell;

constexpr std::string_view gauderman = "Gauderman 2002, Statistics in Medicine 21:35-50";
// Runs parallel to gxe_interaction::designs: one index d picks the design, its slug and its column
// in the sizes arrays, so the three orders must stay the same.
constexpr std::array<std::string_view, 3> slugs = {"case-control", "case-sibling", "case-parent"};

// The word goes into the fixture ids as well as the descriptions, so changing it renames fixtures.
std::string_view mode_word(bool dominant) {
    return dominant ? "dominant" : "recessive";
}

// Expects the printed size within 1 set below 10000 and within 2 sets from there on: 2347 is held
// to 1 and 16119 to 2.
Fixture gauderman_fixture(std::string id, std::string_view table, std::string description,
                          const Cell& cell, double size) {
    return example::expecting(
        {std::move(id), filled("{}, {}", {gauderman, table}), std::move(description)},
        InferenceTarget::sample_size, {}, gxe_interaction::cell(cell),
        std::string(gxe_interaction::size_axis), size, size < 10000 ? 1 : 2);
}

// The fields are filled by position in the table below, so their order must match its columns. The
// sizes follow the order of gxe_interaction::designs.
struct TableOneRow {
    double pe;
    double pg;
    bool dominant;
    double rge;
    std::array<double, 3> sizes;
};

// For the same p_E, Pr(G=1) and R_ge, the dominant and recessive rows share their case-control
// size, 16119 in the first pair, because the frequency is that of the susceptible genotype itself.
// The other two designs differ between the modes.
constexpr std::array<TableOneRow, 24> table_one = {{
    {0.2, 0.01, true, 2, {16119, 15444, 15950}}, {0.2, 0.01, true, 5, {2347, 2044, 2279}},
    {0.2, 0.01, true, 10, {1030, 804, 982}},     {0.2, 0.01, false, 2, {16119, 15714, 10605}},
    {0.2, 0.01, false, 5, {2347, 2158, 1370}},   {0.2, 0.01, false, 10, {1030, 883, 546}},
    {0.2, 0.2, true, 2, {1078, 1054, 1003}},     {0.2, 0.2, true, 5, {181, 172, 160}},
    {0.2, 0.2, true, 10, {92, 86, 80}},          {0.2, 0.2, false, 2, {1078, 1058, 830}},
    {0.2, 0.2, false, 5, {181, 173, 124}},       {0.2, 0.2, false, 10, {92, 87, 59}},
    {0.5, 0.01, true, 2, {11547, 10432, 11499}}, {0.5, 0.01, true, 5, {1988, 1472, 1976}},
    {0.5, 0.01, true, 10, {985, 598, 981}},      {0.5, 0.01, false, 2, {11547, 10861, 7514}},
    {0.5, 0.01, false, 5, {1988, 1646, 1140}},   {0.5, 0.01, false, 10, {985, 711, 519}},
    {0.5, 0.2, true, 2, {773, 732, 763}},        {0.5, 0.2, true, 5, {157, 138, 166}},
    {0.5, 0.2, true, 10, {94, 79, 109}},         {0.5, 0.2, false, 2, {773, 739, 624}},
    {0.5, 0.2, false, 5, {157, 140, 125}},       {0.5, 0.2, false, 10, {94, 81, 78}},
}};

// R_g comes before R_e here, while the fixture texts name R_e first. Both are plain doubles, so a
// swap would compile unnoticed.
struct TableTwoRow {
    double pe;
    bool dominant;
    double rg;
    double re;
    std::array<double, 3> sizes;
};

// As in the first table, each case-control size appears twice, once per mode: 514 for p_E 0.2 with
// both odds ratios at 1 is one such pair.
constexpr std::array<TableTwoRow, 16> table_two = {{
    {0.2, true, 1, 1, {514, 457, 489}},
    {0.2, true, 1, 2, {517, 464, 416}},
    {0.2, true, 2, 1, {465, 328, 442}},
    {0.2, true, 2, 2, {485, 343, 389}},
    {0.2, false, 1, 1, {514, 473, 324}},
    {0.2, false, 1, 2, {517, 479, 271}},
    {0.2, false, 2, 1, {465, 359, 257}},
    {0.2, false, 2, 2, {485, 376, 223}},
    {0.5, true, 1, 1, {437, 338, 443}},
    {0.5, true, 1, 2, {507, 413, 582}},
    {0.5, true, 2, 1, {406, 243, 429}},
    {0.5, true, 2, 2, {468, 304, 580}},
    {0.5, false, 1, 1, {437, 363, 283}},
    {0.5, false, 1, 2, {507, 438, 367}},
    {0.5, false, 2, 1, {406, 276, 242}},
    {0.5, false, 2, 2, {468, 339, 324}},
}};

// The three sizes here run over values of ψ and not over designs, as the whole table is
// case-sibling. The single r stands for both R_g and R_e.
struct TableThreeRow {
    double r;
    bool dominant;
    // Under ψ 5, ψ "inf" (10⁶) and ψ 0.5.
    std::array<double, 3> sizes;
};

constexpr std::array<TableThreeRow, 4> table_three = {{
    {1, true, {442, 884, 305}},
    {2, true, {418, 1126, 271}},
    {1, false, {441, 677, 336}},
    {2, false, {437, 865, 309}},
}};

// Shared by the next two tables, which vary only R_ge; their other inputs are written in
// add_table_four and add_table_five.
struct RgeRow {
    double rge;
    std::array<double, 3> sizes;
};

// 0 marks the case-sibling cell the table does not print.
constexpr std::array<RgeRow, 8> table_four = {{
    {2, {9242, 0, 8841}},
    {3, {3603, 1701, 3402}},
    {4, {2260, 997, 2116}},
    {5, {1688, 706, 1571}},
    {10, {878, 312, 811}},
    {15, {676, 219, 630}},
    {20, {583, 179, 553}},
    {30, {494, 141, 490}},
}};

// Case-control and case-parent only.
constexpr std::array<RgeRow, 10> table_five = {{
    {2, {766, 0, 583}},
    {3, {333, 0, 266}},
    {4, {227, 0, 191}},
    {5, {180, 0, 160}},
    {10, {114, 0, 126}},
    {15, {98, 0, 128}},
    {20, {92, 0, 136}},
    {30, {86, 0, 155}},
    {50, {85, 0, 197}},
    {100, {89, 0, 296}},
}};

// The expected size is not stored but worked out in add_schaid as n times b over c. p is an allele
// frequency and r the genotype's risk ratio.
struct SchaidRow {
    double p;
    double r;
    bool dominant;
    double n;
    double b;
    double c;
};

// Where b and c are both 1 the expected size is n itself, as in the first four rows; elsewhere it
// is generally fractional.
constexpr std::array<SchaidRow, 12> schaid_table = {{
    {0.01, 2, true, 962, 1, 1},
    {0.01, 4, true, 938, 1, 1},
    {0.1, 2, true, 197, 1, 1},
    {0.1, 4, true, 270, 1, 1},
    {0.5, 2, true, 383, 2.68, 2.95},
    {0.5, 4, true, 625, 6.14, 6.27},
    {0.01, 2, false, 999963, 1, 12.06},
    {0.01, 4, false, 304958, 1, 4.7},
    {0.1, 2, false, 2817, 1, 2.95},
    {0.1, 4, false, 1459, 1.28, 2.36},
    {0.5, 2, false, 334, 1.05, 2.59},
    {0.5, 4, false, 442, 1.26, 3.07},
}};

// Gives 72 fixtures, three designs for each of the 24 rows.
void add_table_one(std::vector<Fixture>& out) {
    for (const TableOneRow& row : table_one) {
        for (std::size_t d = 0; d < 3; ++d) {
            // Cell is filled by position. After the design come the mode, the false that marks the
            // frequency as a susceptible proportion, that proportion, p_E, R_g, R_e, R_ge, ψ and
            // K_p.
            const Cell cell{gxe_interaction::designs[d],
                            row.dominant,
                            false,
                            row.pg,
                            row.pe,
                            1,
                            1,
                            row.rge,
                            1,
                            0.01};
            out.push_back(gauderman_fixture(
                filled("gauderman-sim-table-1-pe{}-pg{}-{}-rge{}-{}",
                       {num(row.pe), num(row.pg), mode_word(row.dominant), num(row.rge), slugs[d]}),
                "Table I (p. 42)",
                filled("{}, Pr(G=1) {} {}, p_E {}, R_g = R_e = 1, R_ge {}, K_p 0.01, two-sided "
                       "0.05, 80% power => {} matched sets (rounded to the nearest)",
                       {slugs[d], num(row.pg), mode_word(row.dominant), num(row.pe), num(row.rge),
                        num(row.sizes[d])}),
                cell, row.sizes[d]));
        }
    }
}

void add_table_two(std::vector<Fixture>& out) {
    for (const TableTwoRow& row : table_two) {
        // Only rows with unequal main effects get the note, since swapping equal ones changes
        // nothing. It deliberately prints the values crossed: the row with R_g 1 and R_e 2 is
        // noted as printed under R_e 1, R_g 2.
        const std::string note =
            row.rg == row.re
                ? std::string()
                : filled(
                      "; printed under R_e {}, R_g {}, the page's columns transposed (Table IV "
                      "fixes the convention)",
                      {num(row.rg), num(row.re)});
        for (std::size_t d = 0; d < 3; ++d) {
            // The proportion susceptible of 0.05 and the interaction of 5 hold for the whole
            // table, so they appear here and not in the rows.
            const Cell cell{gxe_interaction::designs[d],
                            row.dominant,
                            false,
                            0.05,
                            row.pe,
                            row.rg,
                            row.re,
                            5,
                            1,
                            0.01};
            out.push_back(gauderman_fixture(
                filled("gauderman-sim-table-2-pe{}-{}-re{}-rg{}-{}",
                       {num(row.pe), mode_word(row.dominant), num(row.re), num(row.rg), slugs[d]}),
                "Table II (p. 43)",
                filled("{}, Pr(G=1) 0.05 {}, p_E {}, R_e {}, R_g {}, R_ge 5, K_p 0.01, two-sided "
                       "0.05, 80% power => {} matched sets{}",
                       {slugs[d], mode_word(row.dominant), num(row.pe), num(row.re), num(row.rg),
                        num(row.sizes[d]), note}),
                cell, row.sizes[d]));
        }
    }
}

void add_table_three(std::vector<Fixture>& out) {
    constexpr std::array<std::string_view, 3> psi_written = {"5", "inf", "0.5"};
    // Parallel to psi_written, which supplies the text while this supplies the number computed
    // with. The entry shown as "inf" has to be a finite number, because odds_ratio refuses an
    // infinite one.
    constexpr std::array<double, 3> psi = {5, 1e6, 0.5};
    for (const TableThreeRow& row : table_three) {
        for (std::size_t k = 0; k < 3; ++k) {
            // row.r is passed twice, as R_g and as R_e. The index k picks ψ here and the size
            // below, so both arrays must keep the order 5, 10⁶, 0.5.
            const Cell cell{"case_sibling", row.dominant, false, 0.05,   0.5,
                            row.r,          row.r,        5,     psi[k], 0.01};
            const std::string_view note =
                k == 1 ? "; printed as ψ = ∞, which reproduces at ψ = 10⁶ (the limit is up to "
                         "0.6% higher)"
                       : "";
            out.push_back(gauderman_fixture(
                filled("gauderman-sim-table-3-pe0.5-{}-r{}-psi{}-case-sibling",
                       {mode_word(row.dominant), num(row.r), psi_written[k]}),
                "Table III (p. 43)",
                filled(
                    "case-sibling, Pr(G=1) 0.05 {}, p_E 0.5, R_e = R_g = {}, R_ge 5, ψ {}, K_p "
                    "0.01, two-sided 0.05, 80% power => {} matched sets{}",
                    {mode_word(row.dominant), num(row.r), psi_written[k], num(row.sizes[k]), note}),
                cell, row.sizes[k]));
        }
    }
}

void add_table_four(std::vector<Fixture>& out) {
    for (const RgeRow& row : table_four) {
        for (std::size_t d = 0; d < 3; ++d) {
            // A 0 means no printed size, so there is nothing to expect. It drops the case-sibling
            // cell at R_ge 2 and leaves 23 fixtures from the 8 rows.
            if (row.sizes[d] == 0) continue;
            // The second true enters 0.005 as an allele frequency. Under dominance that makes 1 -
            // 0.995² = 0.009975 of people susceptible, which rounds to the 0.01 mentioned in the
            // description.
            const Cell cell{
                gxe_interaction::designs[d], true, true, 0.005, 0.3, 5, 1, row.rge, 2, 0.01};
            out.push_back(gauderman_fixture(
                filled("gauderman-sim-table-4-brca1-rge{}-{}", {num(row.rge), slugs[d]}),
                "Table IV (p. 44), §3.2.1",
                filled("BRCA1 x oral contraceptives, {}: q_A 0.005 dominant (the text; the "
                       "footnote's Pr(G=1) 0.01 is its rounding), p_E 0.3, ψ 2, R_e 1, R_g 5, "
                       "R_ge {}, K_p 0.01, two-sided 0.05, 80% power => {} matched sets",
                       {slugs[d], num(row.rge), num(row.sizes[d])}),
                cell, row.sizes[d]));
        }
    }
}

void add_table_five(std::vector<Fixture>& out) {
    for (const RgeRow& row : table_five) {
        for (std::size_t d = 0; d < 3; ++d) {
            // The case-sibling column is 0 in each row of this table, so the 10 rows give 20
            // fixtures.
            if (row.sizes[d] == 0) continue;
            // Unlike the previous table, the frequency is entered as the susceptible proportion.
            // For a recessive genotype, 0.25 corresponds to an allele frequency of 0.5.
            const Cell cell{
                gxe_interaction::designs[d], false, false, 0.25, 0.4, 2, 2, row.rge, 10, 0.10};
            out.push_back(gauderman_fixture(
                filled("gauderman-sim-table-5-gstm1-rge{}-{}", {num(row.rge), slugs[d]}),
                "Table V (p. 45), §3.2.2",
                filled("GSTM1 x air pollution, {}: Pr(G=1) 0.25 recessive, p_E 0.4, R_e = R_g = "
                       "2, R_ge {}, K_p 0.10, two-sided 0.05, 80% power => {} matched sets",
                       {slugs[d], num(row.rge), num(row.sizes[d])}),
                cell, row.sizes[d]));
        }
    }
}

// The exposure odds ratio with which 30% of the cases are exposed.
double schaid_exposure_odds_ratio(const SchaidRow& row) {
    // The share of people with the susceptible genotype: at p = 0.1 it is 1 - 0.9² = 0.19 if
    // dominant and 0.1² = 0.01 if recessive.
    const double p1 = row.dominant ? 1 - (1 - row.p) * (1 - row.p) : row.p * row.p;
    // With 30% of the population exposed, 30% of cases are exposed when the average risk is equal
    // in both exposure groups. The unexposed average is (1 - p1) + r·p1 and the exposed one is R_e
    // times (1 - p1) + 4·r·p1, which gives this ratio. For p = 0.1, r = 2 and a dominant genotype
    // it is 1.19 / 2.33, about 0.511. The 4 is the interaction and must equal the one in the cell
    // built by add_schaid.
    return ((1 - p1) + row.r * p1) / ((1 - p1) + 4 * row.r * p1);
}

void add_schaid(std::vector<Fixture>& out) {
    for (const SchaidRow& row : schaid_table) {
        const double re = schaid_exposure_odds_ratio(row);
        // For p = 0.5, r = 2 and a dominant genotype this is 383 × 2.68 / 2.95, about 347.9.
        const double expected = row.n * row.b / row.c;
        // An efficiency printed to two decimals may be off by 0.005, so the relative errors of b
        // and c are added and scaled by the size, plus one case. The row with 383 trios gets about
        // 1 + 347.9 × 0.00356, or 2.2.
        const double tolerance = 1 + expected * (0.005 / row.b + 0.005 / row.c);
        // The prevalence 0.3 and the interaction 4 are the values that schaid_exposure_odds_ratio
        // assumes; changing either here alone would break the 30% of exposed cases.
        RawValues values = gxe_interaction::cell(
            {"case_parent", row.dominant, true, row.p, 0.3, row.r, re, 4, 1, 0.01});
        // Has to follow the call to cell, which leaves tails unset; without it the size would be
        // computed two-sided and come out larger than the one expected.
        example::choose(values, "tails", "one_sided");
        out.push_back(example::expecting(
            {filled("schaid-1999-table-3-p{}-r{}-{}",
                    {num(row.p), num(row.r), mode_word(row.dominant)}),
             "Schaid 1999, Table III (printed p. 270)",
             filled("Case-parent trios, {} genotype, allele frequency {}, genotype relative risk "
                    "{}, interaction 4, 30% of cases exposed (R_e = {}, the odds ratio that makes "
                    "it so), one-sided 0.05, 80% power => {}'s size N_CP x {}/{} = {} x {}/{} = {} "
                    "cases (tolerance {}: the efficiencies' printed hundredths and a case)",
                    {mode_word(row.dominant), num(row.p), num(row.r), example::fixed(re, 6),
                     row.dominant ? "LR_Dom" : "LR_Rec", num(row.b), num(row.c), num(row.n),
                     num(row.b), num(row.c), example::fixed(expected, 1),
                     example::fixed(tolerance, 1)})},
            InferenceTarget::sample_size, {}, std::move(values),
            std::string(gxe_interaction::size_axis), expected, tolerance));
    }
}

}  // namespace

// The order of the calls is the order of the returned list, table by table and row by row.
// Together they give 187 fixtures: 72, 48, 12, 23, 20 and 12.
std::vector<Fixture> gxe_interaction_examples() {
    std::vector<Fixture> out;
    add_table_one(out);
    add_table_two(out);
    add_table_three(out);
    add_table_four(out);
    add_table_five(out);
    add_schaid(out);
    return out;
}

std::vector<Fixture> GxeInteraction::fixtures() const {
    return gxe_interaction_examples();
}

}  // namespace sorvelt::pharma
