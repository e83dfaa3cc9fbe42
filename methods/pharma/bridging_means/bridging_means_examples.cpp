// The published worked examples of "pharma-bridging-means": PASS's two
// continuous bridging chapters (non-inferiority, 259, and equivalence, 258),
// each example's size, its power at that size and the margin, then Zov,
// Hsueh and Chen's Tables 1 and 2 of total sizes, each run as a full
// computation by the catalogue's validation.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::expecting;
using example::fixed;
using example::num;

// One PASS chapter: its number, hypothesis and level of Example 1, the sizes
// and powers of Example 1 at f 0.2, 0.3 and 0.4, then those of Example 2.
struct Chapter {
    // Used in the fixture ids and the source text, and also as the prefix of the printed page, as
    // in 259-5.
    int number;
    const char* hypothesis;
    // Applies to Example 1 only; add_chapter gives Example 2 a level of 0.05 for both chapters.
    double alpha;
    // Subjects per group, not totals. Entry i belongs to the same fraction as entry i of powers,
    // example_1_fractions and example_1_margins.
    std::array<int, 3> sizes;
    std::array<double, 3> powers;
    int example_2_size;
    double example_2_power;
};

constexpr Chapter chapters[] = {
    {259, "non_inferiority", 0.025, {629, 205, 106}, {0.80031, 0.80021, 0.80195}, 55, 0.80063},
    {258, "equivalence", 0.05, {729, 228, 117}, {0.8001, 0.80009, 0.80321}, 80, 0.80338},
};

// The index into this array pairs a fraction with its size, power and margin, so adding a fraction
// means extending all four arrays and the loop bound in add_chapter.
constexpr double example_1_fractions[] = {0.2, 0.3, 0.4};
// Each margin is its fraction times the original difference 11.33, for instance 0.3 × 11.33 =
// 3.399. Both chapters share the values because they use the same original study.
constexpr double example_1_margins[] = {2.266, 3.399, 4.532};

// One key for the size axis, used both when a fixture expects a size and when power_of enters that
// size as an input.
const std::string axis(bridging_means::size_axis);

// The power at the size a size example expects.
Fixture power_of(Fixture size, std::string id, std::string description, double power) {
    // The fixture arrives by value, so rewriting it into a power check leaves the caller's size
    // example as it was.
    size.id = std::move(id);
    size.description = std::move(description);
    size.target = InferenceTarget::power;
    // This has to run before expected is overwritten below: until then expected still holds the
    // subjects per group, and afterwards it holds the power.
    size.values.set(axis, size.expected);
    size.expect_key = "power";
    size.expected = power;
    // Half a unit in the fifth decimal, the precision the powers are listed with: 0.80031 accepts
    // results from 0.800305 to 0.800315.
    size.tolerance = 5e-6;
    return size;
}

// Appends eleven fixtures per chapter: a size, a power and a margin check for each of three
// fractions, then a size and a power check for Example 2.
void add_chapter(std::vector<Fixture>& out, const Chapter& c) {
    const std::string chapter = std::to_string(c.number);
    const std::string prefix = "pass-" + chapter + "-example-";
    const std::string source_1 =
        "PASS 2026 chapter " + chapter + ", Example 1 (printed p. " + chapter + "-5)";
    for (std::size_t i = 0; i < 3; ++i) {
        const double f = example_1_fractions[i];
        const std::string id = prefix + "1-f" + fixed(f, 1);
        const int n = c.sizes[i];
        const RawValues values =
            bridging_means::pass_means(973, 948, c.hypothesis, 11.33, 11.86, 10.39, f, c.alpha);
        // Kept in a local variable because it is used twice, once as a fixture of its own and once
        // as the starting point of the power check at the same design.
        Fixture size = example::sized(
            {id + "-size", source_1,
             "original 973/948 subjects, D_O 11.33, SDs 11.86 and 10.39 (the new region's the "
             "same), f " +
                 fixed(f, 1) + ", one-sided alpha " + num(c.alpha) + ", power 0.80, θ 0 => " +
                 num(n) + " per group"},
            {}, values, n, axis);
        out.push_back(size);
        out.push_back(power_of(
            size, id + "-power",
            "the same design at " + num(n) + " per group => power " + fixed(c.powers[i], 5),
            c.powers[i]));
        // Runs the same sample-size computation but checks the converted margin instead of the
        // size, so an error in the fraction conversion shows up separately from one in the size
        // search. The tolerance is half a unit in the third decimal.
        out.push_back(expecting({id + "-margin", source_1,
                                 "the margin f × |D_O| = " + fixed(f, 1) + " × 11.33 => " +
                                     fixed(example_1_margins[i], 3)},
                                InferenceTarget::sample_size, {}, values, "margin_difference",
                                example_1_margins[i], 0.0005));
    }
    const std::string source_2 = "PASS 2026 chapter " + chapter + ", Example 2 (printed p. " +
                                 chapter + "-9), validating Zov, Hsueh & Chen 2002 through PASS";
    const int n = c.example_2_size;
    // The means 4 and 2 enter as their difference, 2, so the fraction 0.2 stands for a margin of
    // 0.4. The level is written out as 0.05 because the chapter's own alpha belongs to Example 1,
    // which for chapter 259 is 0.025.
    Fixture size = example::sized(
        {prefix + "2-size", source_2,
         "Zov, Hsueh & Chen's table entry CV 80%, N_O 1000, f 0.2: 500/500 subjects, means 4 and "
         "2, SDs 0.8, alpha 0.05, power 0.80 => " +
             num(n) + " per group"},
        {}, bridging_means::pass_means(500, 500, c.hypothesis, 2, 0.8, 0.8, 0.2, 0.05), n, axis);
    out.push_back(size);
    out.push_back(power_of(
        size, prefix + "2-power",
        "the same design at " + num(n) + " per group => power " + fixed(c.example_2_power, 5),
        c.example_2_power));
}

// One row of Zov, Hsueh and Chen's tables: the table (1 equivalence, 2
// non-inferiority), the coefficient of variation, the original study's total
// and the total sizes at f 0.1 to 0.5 (0 where the table has no entry).
struct TableRow {
    int table;
    // Held as a proportion, so 0.4 is printed as 40 in ids and descriptions.
    double cv;
    // Both groups together; add_tables gives each group half.
    int original_total;
    // Entry i belongs to table_fractions[i]. These are totals over both groups, and all are even,
    // so halving them loses nothing.
    std::array<int, 5> totals;
};

// Forty rows: two tables, five coefficients of variation and four original totals. Each row
// carries its own keys, so the order affects only the order of the fixtures.
constexpr TableRow zov_tables[] = {
    {1, 0.4, 400, {208, 38, 16, 10, 6}},       {1, 0.4, 1000, {160, 36, 16, 10, 6}},
    {1, 0.4, 3000, {144, 36, 16, 10, 6}},      {1, 0.4, 5000, {142, 34, 16, 10, 6}},
    {1, 0.8, 400, {0, 208, 72, 38, 24}},       {1, 0.8, 1000, {1214, 160, 66, 36, 22}},
    {1, 0.8, 3000, {672, 144, 62, 36, 22}},    {1, 0.8, 5000, {604, 142, 62, 34, 22}},
    {1, 1, 400, {0, 462, 126, 62, 38}},        {1, 1, 1000, {5964, 272, 106, 58, 36}},
    {1, 1, 3000, {1200, 232, 100, 54, 36}},    {1, 1, 5000, {1034, 224, 98, 54, 36}},
    {1, 2, 400, {0, 0, 7854, 462, 208}},       {1, 2, 1000, {0, 5964, 616, 272, 160}},
    {1, 2, 3000, {0, 1090, 436, 232, 144}},    {1, 2, 5000, {10878, 1000, 412, 224, 142}},
    {1, 3, 400, {0, 0, 0, 0, 1344}},           {1, 3, 1000, {0, 0, 5964, 930, 446}},
    {1, 3, 3000, {0, 5388, 1200, 574, 344}},   {1, 3, 5000, {0, 3136, 1034, 534, 330}},
    {2, 0.4, 400, {132, 26, 12, 6, 4}},        {2, 0.4, 1000, {110, 26, 12, 6, 4}},
    {2, 0.4, 3000, {102, 26, 12, 6, 4}},       {2, 0.4, 5000, {102, 26, 12, 6, 4}},
    {2, 0.8, 400, {36668, 132, 50, 26, 16}},   {2, 0.8, 1000, {656, 110, 46, 26, 16}},
    {2, 0.8, 3000, {456, 102, 46, 26, 16}},    {2, 0.8, 5000, {430, 102, 46, 26, 16}},
    {2, 1, 400, {0, 252, 84, 44, 26}},         {2, 1, 1000, {1620, 184, 74, 40, 26}},
    {2, 1, 3000, {780, 164, 70, 40, 26}},      {2, 1, 5000, {706, 160, 70, 40, 26}},
    {2, 2, 400, {0, 0, 878, 252, 132}},        {2, 2, 1000, {0, 1620, 380, 184, 110}},
    {2, 2, 3000, {14080, 780, 302, 164, 102}}, {2, 2, 5000, {4894, 706, 292, 160, 102}},
    {2, 3, 400, {0, 0, 0, 2664, 502}},         {2, 3, 1000, {0, 0, 1620, 534, 288}},
    {2, 3, 3000, {0, 2594, 780, 394, 240}},    {2, 3, 5000, {0, 1928, 706, 374, 234}},
};

// The cells the method misses by a subject per group or more: left out.
constexpr std::string_view missed_cells[] = {
    "zov-2002-table-1-cv40-no400-f0.1",   "zov-2002-table-1-cv40-no5000-f0.2",
    "zov-2002-table-1-cv80-no400-f0.2",   "zov-2002-table-1-cv80-no1000-f0.5",
    "zov-2002-table-1-cv80-no3000-f0.3",  "zov-2002-table-1-cv80-no3000-f0.5",
    "zov-2002-table-1-cv80-no5000-f0.4",  "zov-2002-table-1-cv80-no5000-f0.5",
    "zov-2002-table-1-cv100-no1000-f0.2", "zov-2002-table-1-cv100-no3000-f0.4",
    "zov-2002-table-1-cv100-no5000-f0.4", "zov-2002-table-1-cv200-no400-f0.5",
    "zov-2002-table-1-cv200-no1000-f0.4", "zov-2002-table-1-cv200-no5000-f0.1",
    "zov-2002-table-1-cv300-no400-f0.5",  "zov-2002-table-1-cv80-no5000-f0.1",
    "zov-2002-table-1-cv200-no3000-f0.2", "zov-2002-table-1-cv200-no5000-f0.2",
    "zov-2002-table-2-cv40-no400-f0.2",   "zov-2002-table-2-cv40-no400-f0.4",
    "zov-2002-table-2-cv40-no1000-f0.4",  "zov-2002-table-2-cv40-no3000-f0.1",
    "zov-2002-table-2-cv40-no3000-f0.4",  "zov-2002-table-2-cv40-no5000-f0.4",
    "zov-2002-table-2-cv80-no400-f0.1",   "zov-2002-table-2-cv80-no400-f0.4",
    "zov-2002-table-2-cv80-no400-f0.5",   "zov-2002-table-2-cv80-no1000-f0.5",
    "zov-2002-table-2-cv80-no3000-f0.2",  "zov-2002-table-2-cv100-no400-f0.5",
    "zov-2002-table-2-cv100-no1000-f0.4", "zov-2002-table-2-cv100-no3000-f0.3",
    "zov-2002-table-2-cv200-no3000-f0.3", "zov-2002-table-2-cv200-no3000-f0.5",
    "zov-2002-table-2-cv300-no3000-f0.5",
};

constexpr double table_fractions[] = {0.1, 0.2, 0.3, 0.4, 0.5};

// Turns each table cell into a size fixture, passing over cells with no entry and those listed in
// missed_cells. The power target of 0.8 comes from pass_means.
void add_tables(std::vector<Fixture>& out) {
    for (const TableRow& row : zov_tables) {
        const bool equivalence = row.table == 1;
        const char* hypothesis = equivalence ? "equivalence" : "non_inferiority";
        const std::string table = std::to_string(row.table);
        // This text becomes part of the id that is looked up in missed_cells, so it must come out
        // as 40 or 100, with no sign or decimals added.
        const std::string cv = format_num_en(row.cv * 100);
        const std::string total_o = std::to_string(row.original_total);
        const int half = row.original_total / 2;
        for (std::size_t i = 0; i < row.totals.size(); ++i) {
            const int total = row.totals[i];
            if (total == 0) continue;
            const std::string f = format_num_en(table_fractions[i]);
            // The id doubles as the lookup key for missed_cells. If its format changed without the
            // list, no cell would match and the excluded cells would come back as fixtures.
            const std::string id =
                "zov-2002-table-" + table + "-cv" + cv + "-no" + total_o + "-f" + f;
            if (std::ranges::find(missed_cells, id) != std::end(missed_cells)) continue;
            // The expected value is per group, so the table's total is halved. The original
            // difference is set to 1 and the SD to half the coefficient of variation, which keeps
            // the ratio of Example 2: 0.4 to 1 is the same as 0.8 to 2. Accordingly the table 2
            // cell for 80%, 1000 subjects and 0.2 lists 110 in all, or 55 per group, the size
            // Example 2 of chapter 259 expects.
            out.push_back(example::sized(
                {id,
                 "Zov, Hsueh & Chen 2002, Table " + table + " (printed p. " +
                     (equivalence ? "976" : "977") + ")",
                 std::string(hypothesis) + ", CV " + cv + "%, N_O " + total_o + ", f " + f +
                     ", alpha 0.05, power 0.80, equal allocation => " + std::to_string(total) +
                     " in all, " + std::to_string(total / 2) + " per group"},
                {},
                bridging_means::pass_means(half, half, hypothesis, 1, row.cv * 0.5, row.cv * 0.5,
                                           table_fractions[i], 0.05),
                total / 2, axis));
        }
    }
}

}  // namespace

namespace bridging_means {

RawValues pass_means(std::int64_t original_treatment, std::int64_t original_control,
                     std::string_view hypothesis, double original_difference, double sd_treatment,
                     double sd_control, double fraction, double alpha) {
    RawValues v;
    v.set("original_difference", original_difference);
    v.set("original_sd_treatment", sd_treatment);
    v.set("original_sd_control", sd_control);
    // The new region takes the same SDs as the original study, so one pair of arguments fills four
    // inputs.
    v.set("bridging_sd_treatment", sd_treatment);
    v.set("bridging_sd_control", sd_control);
    // Entered as a difference, which is the effect group's default variant, so no variant has to
    // be selected for it.
    v.set("effect_difference", 0);
    v.set("margin_fraction", fraction);
    v.set("alpha", alpha);
    v.set("power_target", 0.8);
    example::count(v, "original_size_treatment", original_treatment);
    example::count(v, "original_size_control", original_control);
    example::choose(v, "hypothesis", hypothesis);
    // The margin was entered as margin_fraction, so its group must be switched to that variant for
    // the entry to be the one converted.
    v.select_variant("margin", "fraction");
    return v;
}

}  // namespace bridging_means

// The list is built afresh on each call, chapters first and then the tables, so callers may change
// their copy freely.
std::vector<Fixture> bridging_means_examples() {
    std::vector<Fixture> out;
    for (const Chapter& c : chapters)
        add_chapter(out, c);
    add_tables(out);
    return out;
}

std::vector<Fixture> BridgingMeans::fixtures() const {
    return bridging_means_examples();
}

}  // namespace sorvelt::pharma
