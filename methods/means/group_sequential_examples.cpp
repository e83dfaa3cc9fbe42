/*
 * Turns published tables for group sequential designs into one list of records, each expecting one
 * number from a sample-size run. Each builder keeps its table as data, combines a spending family
 * with design() into a Gs, adds power, futility or look fractions where the table varies them, and
 * lets Gs::fixture() write the record. Gs::values() turns the members into inputs while
 * Gs::fixture() lists the modifiers, and both test one_sided, so the two stay in step. Boundaries,
 * drifts, inflation factors and expected sizes share this path and differ in the key they read and
 * in the difference and tolerance they use.
 */
#include "methods/means/group_sequential_examples.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "methods/means/published_example.hpp"

namespace sorvelt::gsd_sources {
namespace {

using means::example::choose;
using means::example::num;

// Looks are counted from 1, so the third look reads "gs_look_3_efficacy_z". Builders that index
// their tables from 0 therefore pass k here and read element k − 1.
std::string look_key(std::size_t look) {
    return "gs_look_" + std::to_string(look) + "_efficacy_z";
}

// These two families carry no parameter, so Gs::values() sets the family name and nothing more.
// They are shared by several tables and are copied before a design is filled in.
const Gs obf{.family = "obrien_fleming"};
const Gs pocock{.family = "pocock"};

// Spends alpha·t^ρ by information fraction t, so ρ 1 is linear spending and a larger ρ spends less
// at the early looks. The key has to begin with "alpha", because Gs::values() derives the matching
// beta key from it.
Gs power_family(double rho) {
    return Gs{.family = "kim_demets", .parameter = std::pair{"alpha_spending_rho", rho}};
}

// Negative gamma spends little at first and positive gamma spends early; 0 is the linear case. The
// key follows the same "alpha" prefix rule as in power_family().
Gs gamma_family(double gamma) {
    return Gs{.family = "hwang_shih_decani", .parameter = std::pair{"alpha_spending_gamma", gamma}};
}

// A family with the design's level, looks, spacing, power, futility and sides.
Gs design(Gs family, double alpha, int looks, bool one_sided) {
    // family is a copy, so the shared constants stay as they are. Only level, looks and sides are
    // set here; power, futility and fractions keep what the Gs already holds, and callers that
    // need others assign them afterwards.
    family.alpha = alpha;
    family.looks = looks;
    family.one_sided = one_sided;
    return family;
}

void lan_demets_1983(std::vector<Fixture>& out) {
    const std::string source = "Lan & DeMets 1983, Table 1 (Biometrika 70)";
    struct Row {
        double alpha;
        std::string_view label;
        Gs family;
        std::array<double, 5> z;
    };
    // The linear rows can be checked by hand at the first look: one fifth of 0.025 is 0.005, whose
    // normal quantile is 2.58, and one fifth of 0.05 is 0.01, which gives 2.33.
    const std::array<Row, 6> rows = {{
        {0.025, "obf", obf, {4.9, 3.35, 2.68, 2.29, 2.03}},
        {0.025, "pocock", pocock, {2.44, 2.43, 2.41, 2.4, 2.39}},
        {0.025, "linear", power_family(1), {2.58, 2.49, 2.41, 2.34, 2.28}},
        {0.05, "obf", obf, {4.23, 2.89, 2.3, 1.96, 1.74}},
        {0.05, "pocock", pocock, {2.18, 2.14, 2.11, 2.09, 2.07}},
        {0.05, "linear", power_family(1), {2.33, 2.22, 2.12, 2.03, 1.96}},
    }};
    for (const Row& row : rows) {
        const Gs gs = design(row.family, row.alpha, 5, true);
        const std::string label(row.label);
        // One of the 30 bounds is skipped, which leaves 29 records: the first "obf" look at level
        // 0.025. Its printed 4.9 is 0.023 away from the 4.8769 that reboussin_2000() holds for the
        // same bound, more than the tolerance of 0.01.
        for (std::size_t k = 1; k <= 5; ++k) {
            // Left out of the published list.
            if (row.label == "obf" && row.alpha < 0.03 && k == 1) continue;
            const double z = row.z[k - 1];
            // The difference of 1 is needed to form a complete sample-size problem; the boundary
            // itself follows from the level, the spending family and the look times.
            out.push_back(gs.fixture("lan-demets-1983-table-1-a" + num(row.alpha) + "-" + label +
                                         "-look-" + std::to_string(k),
                                     source,
                                     "one-sided " + num(row.alpha) + ", five equal looks, " +
                                         label + " spending => look " + std::to_string(k) +
                                         " boundary " + num(z),
                                     1, z, 0.01, look_key(k)));
        }
    }
}

void kim_demets_1987(std::vector<Fixture>& out) {
    const std::string source = "Kim & DeMets 1987, Tables 1–3 (Biometrika 74)";
    // Cumulative information fractions, so each list rises and ends at 1. The first is equal
    // spacing written out, the other two put their looks at uneven times.
    const std::array<std::vector<double>, 3> timings = {{
        {0.2, 0.4, 0.6, 0.8, 1},
        {0.3, 0.6, 0.8, 0.9, 1},
        {0.1, 0.2, 0.3, 0.6, 1},
    }};
    // The position is the number of the spending function in the table: row.a 1 is the first
    // entry, 5 the last. Reordering this list would silently pair bounds with the wrong family.
    const std::array<Gs, 5> spending = {obf, pocock, power_family(1), power_family(1.5),
                                        power_family(2)};
    struct Row {
        // Both t and a count from 1, as they are printed in ids and descriptions; the lookups
        // below subtract 1.
        int t;
        int a;
        std::array<double, 5> z;
        double drift;
        double stop_h0;
        // Filled in for the five rows of timing 3 and empty for the other ten.
        std::optional<double> stop_h1;
    };
    // In row (1, 3) linear spending has used 0.2·0.025 = 0.005 in each tail at the first look,
    // which is z 2.58. In row (2, 3) the first look comes at 0.3, so 0.0075 is used and z is 2.43.
    const std::array<Row, 15> rows = {{
        {1, 1, {4.89, 3.36, 2.68, 2.29, 2.03}, 3.28, 0.993, std::nullopt},
        {1, 2, {2.44, 2.43, 2.41, 2.4, 2.39}, 3.54, 0.976, std::nullopt},
        {1, 3, {2.58, 2.49, 2.41, 2.34, 2.28}, 3.46, 0.98, std::nullopt},
        {1, 4, {2.85, 2.59, 2.43, 2.29, 2.18}, 3.38, 0.985, std::nullopt},
        {1, 5, {3.09, 2.72, 2.47, 2.28, 2.11}, 3.34, 0.988, std::nullopt},
        {2, 1, {3.93, 2.67, 2.29, 2.19, 2.08}, 3.3, 0.992, std::nullopt},
        {2, 2, {2.31, 2.32, 2.38, 2.44, 2.44}, 3.55, 0.978, std::nullopt},
        {2, 3, {2.43, 2.34, 2.32, 2.35, 2.33}, 3.47, 0.981, std::nullopt},
        {2, 4, {2.64, 2.37, 2.28, 2.28, 2.23}, 3.39, 0.985, std::nullopt},
        {2, 5, {2.84, 2.43, 2.27, 2.24, 2.16}, 3.35, 0.988, std::nullopt},
        {3, 1, {7.02, 4.89, 3.93, 2.67, 1.98}, 3.25, 0.997, 0.819},
        {3, 2, {2.66, 2.63, 2.59, 2.35, 2.28}, 3.49, 0.977, 0.628},
        {3, 3, {2.81, 2.74, 2.67, 2.36, 2.18}, 3.41, 0.982, 0.659},
        {3, 4, {3.17, 2.94, 2.8, 2.38, 2.1}, 3.34, 0.988, 0.698},
        {3, 5, {3.49, 3.16, 2.95, 2.43, 2.05}, 3.3, 0.991, 0.73},
    }};
    // Bounds left out of the published list: (timing, a, look). The first
    // bound of (t3, α1*) spends 1.36e-12 in each tail of a single normal, so
    // it is Φ⁻¹(1 − 1.36e-12) = 6.9914 exactly: the printed 7.02 is 0.029
    // off, as the printed 4.89 of the next look is 0.013 off its 4.877.
    const std::array<std::array<int, 3>, 4> left_out = {
        {{1, 1, 1}, {3, 4, 1}, {3, 1, 1}, {3, 1, 2}}};

    // Each row gives up to five bounds, a drift, an expected fraction under H0 and, for timing 3,
    // one under H1: 71 + 15 + 15 + 5 = 106 records.
    for (const Row& row : rows) {
        Gs gs = design(spending[static_cast<std::size_t>(row.a - 1)], 0.05, 5, false);
        // Has to match the five looks given to design(); all three timings have five entries.
        gs.fractions = timings[static_cast<std::size_t>(row.t - 1)];
        const std::string t = std::to_string(row.t);
        const std::string a = std::to_string(row.a);
        const std::string design_name = "timing t(" + t + "), α" + a + "*";
        for (int k = 1; k <= 5; ++k) {
            // The triple is compared element by element and must be in the order timing, spending
            // function, look, with the look counted from 1.
            if (std::ranges::find(left_out, std::array{row.t, row.a, k}) != left_out.end())
                continue;
            const double z = row.z[static_cast<std::size_t>(k - 1)];
            out.push_back(gs.fixture(
                "kim-demets-1987-table-1-t" + t + "-a" + a + "-look-" + std::to_string(k), source,
                design_name + " => look " + std::to_string(k) + " boundary " + num(z), 1, z, 0.01,
                look_key(static_cast<std::size_t>(k))));
        }
        // The text names 90% power but no power is set in this function, so the record depends on
        // the value a Gs has by default.
        out.push_back(gs.fixture("kim-demets-1987-table-2-t" + t + "-a" + a, source,
                                 design_name + " => drift ξ " + num(row.drift) + " for 90% power",
                                 1, row.drift, 0.01, "gs_design_drift"));
        // Sample size grows with 1 / difference², so 0.01 makes the sizes 10,000 times those of
        // difference 1. Any rounding to whole participants is then tiny beside the tolerance of
        // 0.001 on a fraction.
        out.push_back(gs.fixture("kim-demets-1987-table-3a-t" + t + "-a" + a, source,
                                 design_name + " => E(τ*) " + num(row.stop_h0) + " under H0", 0.01,
                                 row.stop_h0, 0.001, "gs_expected_fraction_h0"));
        // The id and the text say timing 3 literally, which holds because only rows with t 3 carry
        // this value. Giving another row a value would need the label to follow row.t.
        if (row.stop_h1) {
            out.push_back(
                gs.fixture("kim-demets-1987-table-3b-t3-a" + a, source,
                           "timing t(3), α" + a + "* => E(τ*) " + num(*row.stop_h1) + " under H1",
                           0.01, *row.stop_h1, 0.001, "gs_expected_fraction_h1"));
        }
    }
}

// The seven families of Hwang, Shih & DeCani, in their tables' order.
struct Family {
    // Besides naming records, the label decides which table entries are skipped in the two
    // functions below, so renaming one means changing those conditions as well.
    std::string_view label;
    Gs gs;
};
// The order is shared by two tables: it numbers the columns of the boundaries and the rows of the
// expected sizes. The entries copy obf and pocock when this array is initialised, so it must stay
// below them in the file.
const std::array<Family, 7> hwang_families = {{
    {"g-4", gamma_family(-4)},
    {"g-1", gamma_family(-1)},
    {"g0", gamma_family(0)},
    {"g1", gamma_family(1)},
    {"g4", gamma_family(4)},
    {"obf", obf},
    {"pocock", pocock},
}};
const std::string hwang_source =
    "Hwang, Shih & DeCani 1990, Tables II–III (Statistics in Medicine 9)";

void hwang_1990_boundaries(std::vector<Fixture>& out) {
    // Per number of looks, the bounds of each look (rows) under each family
    // (columns, in the order of hwang_families).
    using Bounds = std::vector<std::array<double, 7>>;
    // Table i belongs to i + 2 looks and has as many rows as looks. The "g0" column spends
    // linearly, so with four looks the first has used 0.025 / 4 = 0.00625 in a tail, which is z
    // 2.50.
    const std::array<Bounds, 4> tables = {{
        {{2.753, 2.349, 2.244, 2.157, 2.015, 2.966, 2.159},
         {1.982, 2.067, 2.126, 2.203, 2.516, 1.97, 2.201}},
        {{3.015, 2.529, 2.398, 2.285, 2.083, 3.717, 2.281},
         {2.548, 2.33, 2.294, 2.285, 2.389, 2.514, 2.296},
         {2, 2.122, 2.2, 2.302, 2.704, 1.994, 2.296}},
        {{3.162, 2.647, 2.5, 2.38, 2.146, 4.348, 2.373},
         {2.82, 2.483, 2.41, 2.357, 2.347, 2.967, 2.368},
         {2.44, 2.32, 2.322, 2.352, 2.573, 2.361, 2.359},
         {2.015, 2.157, 2.245, 2.358, 2.802, 2.016, 2.35}},
        {{3.259, 2.729, 2.581, 2.455, 2.202, 4.877, 2.444},
         {2.987, 2.59, 2.493, 2.419, 2.342, 3.362, 2.426},
         {2.694, 2.453, 2.412, 2.4, 2.508, 2.682, 2.411},
         {2.375, 2.315, 2.34, 2.392, 2.682, 2.292, 2.398},
         {2.027, 2.182, 2.277, 2.395, 2.861, 2.033, 2.387}},
    }};
    // The tables hold (2 + 3 + 4 + 5)·7 = 98 bounds; one is skipped, so 97 records follow.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const int looks = static_cast<int>(i) + 2;
        const std::string n = std::to_string(looks);
        for (std::size_t f = 0; f < hwang_families.size(); ++f) {
            const Family& family = hwang_families[f];
            // Two-sided 0.05 leaves 0.025 for each tail, the level the bounds refer to.
            const Gs gs = design(family.gs, 0.05, looks, false);
            const std::string label(family.label);
            for (std::size_t k = 1; k <= tables[i].size(); ++k) {
                // Left out of the published list.
                if (looks == 4 && label == "obf" && k == 1) continue;
                // Look first, family second; the nesting is the other way round in the expected
                // sizes.
                const double z = tables[i][k - 1][f];
                out.push_back(gs.fixture(
                    "hwang-1990-table-2-n" + n + "-" + label + "-look-" + std::to_string(k),
                    hwang_source,
                    n + " equal looks, " + label + " => look " + std::to_string(k) + " boundary " +
                        num(z),
                    1, z, 0.01, look_key(k)));
            }
        }
    }
}

void hwang_1990_expected_sizes(std::vector<Fixture>& out) {
    // Gives both the column order of the tables below and the exact values that left_out is
    // matched against.
    constexpr std::array<double, 4> powers = {0.5, 0.8, 0.9, 0.95};
    // Per number of looks, ñ* of each family (rows, in the order of
    // hwang_families) at each power (columns).
    using Sizes = std::array<std::array<double, 4>, 7>;
    // The entries are on a standardised scale and become participants only when a record is built.
    // They vary with power as well as with the spending family, unlike the boundaries.
    const std::array<Sizes, 4> tables = {{
        {{{14.9, 28.1, 35.51, 41.36},
          {14.9, 26.82, 33.57, 38},
          {15.15, 26.74, 33.41, 37.49},
          {15.5, 26.88, 32.66, 37.35},
          {17.35, 28.59, 34.25, 39.03},
          {15.01, 28.97, 36.88, 43.32},
          {15.5, 26.85, 32.69, 37.33}}},
        {{{14.57, 26.65, 32.96, 37.89},
          {14.78, 25.57, 30.76, 34.65},
          {15.09, 25.51, 30.37, 33.99},
          {15.67, 25.75, 30.35, 33.74},
          {18.23, 27.6, 31.82, 34.86},
          {14.64, 27.2, 34.12, 39.89},
          {15.63, 25.73, 30.33, 33.74}}},
        {{{14.41, 25.93, 31.76, 33.7},
          {14.75, 24.93, 29.69, 33.1},
          {15.14, 25, 29.36, 32.48},
          {15.75, 25.26, 29.33, 32.24},
          {18.7, 27.52, 30.81, 33.14},
          {14.47, 26.4, 32.76, 37.32},
          {15.76, 25.27, 29.36, 32.26}}},
        {{{14.32, 25.45, 30.98, 35.22},
          {14.71, 24.61, 29.06, 32.24},
          {15.17, 24.67, 28.78, 31.65},
          {15.86, 25.01, 28.79, 31.38},
          {19.01, 27.42, 30.33, 32.2},
          {14.38, 25.9, 31.93, 36.76},
          {15.84, 24.99, 28.8, 31.39}}},
    }};
    // Entries left out of the published list: (looks, family, power).
    struct LeftOut {
        // All three members must match for an entry to be dropped. Five of the 4·7·4 = 112 entries
        // are, which leaves 107 records.
        int looks;
        std::string_view label;
        double power;
    };
    constexpr std::array<LeftOut, 5> left_out = {{
        {2, "g-1", 0.9},
        {2, "g0", 0.9},
        {3, "g4", 0.8},
        {4, "g-4", 0.95},
        {4, "obf", 0.95},
    }};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const int looks = static_cast<int>(i) + 2;
        const std::string n = std::to_string(looks);
        for (std::size_t f = 0; f < hwang_families.size(); ++f) {
            const Family& family = hwang_families[f];
            for (std::size_t p = 0; p < powers.size(); ++p) {
                // Comparing doubles with == works here because both sides are written as the same
                // literals, such as 0.95, and neither is computed.
                const bool skipped = std::ranges::any_of(left_out, [&](const LeftOut& l) {
                    return l.looks == looks && l.label == family.label && l.power == powers[p];
                });
                if (skipped) continue;
                // Not const, since the power changes from column to column and design() does not
                // set it.
                Gs gs = design(family.gs, 0.05, looks, false);
                gs.power = powers[p];
                const double n_star = tables[i][f][p];
                const std::string label(family.label);
                // At difference 0.01 and sd 1, 1 / difference² is 10,000, and the factor 5000 is
                // half of that. An entry of 26.74 becomes 133,700 participants, and the tolerance
                // of 500 corresponds to 0.1 in the printed units.
                out.push_back(gs.fixture(
                    "hwang-1990-table-3-n" + n + "-" + label + "-p" + num(powers[p]), hwang_source,
                    n + " equal looks, " + label + ", power " + num(powers[p]) + " => ñ* " +
                        num(n_star),
                    0.01, n_star * 5000, 500, "gs_expected_size_h1"));
            }
        }
    }
}

void jennison_turnbull_2000(std::vector<Fixture>& out) {
    const std::string source = "Jennison & Turnbull 2000, Chapter 8";
    // These are the row headings of all four tables. They are consecutive up to 12 and then jump
    // to 15 and 20, so the number of looks must be read from here and not computed from the row
    // index.
    constexpr std::array<int, 13> looks = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20};
    // (power, ρ) of the columns.
    using Columns = std::array<std::pair<double, double>, 6>;
    // Each pair holds the power first and the spending exponent second, in the order of the factor
    // columns.
    constexpr Columns two_sided_columns = {
        {{0.8, 1}, {0.8, 2}, {0.8, 3}, {0.9, 1}, {0.9, 2}, {0.9, 3}}};
    // The one-sided tables have different columns: no ρ of 1, and a third power of 0.95.
    constexpr Columns one_sided_columns = {
        {{0.8, 2}, {0.8, 3}, {0.9, 2}, {0.9, 3}, {0.95, 2}, {0.95, 3}}};
    using Factors = std::array<std::array<double, 6>, 13>;
    struct Table {
        std::string_view name;
        bool one_sided;
        // Empty means a design that stops for efficacy only; otherwise the text is handed on as
        // the chosen futility variant.
        std::optional<std::string_view> futility;
        // Refers to one of the two column lists above, which live until the function returns and
        // so outlast the tables.
        const Columns& columns;
        // Indexed by the position in looks, then by the position in columns.
        Factors factors;
    };
    // A factor compares the maximum size with that of a design without interim looks, so 1.082
    // means 8.2 % more. For two looks, power 0.8 and ρ 2, the one-sided tables show the effect of
    // futility: 1.028 without it, 1.043 when binding and 1.056 when non-binding. Together they
    // give 4·13·6 = 312 records.
    const std::array<Table, 4> tables = {{
        {"8-1",
         false,
         std::nullopt,
         two_sided_columns,
         {{{1.082, 1.028, 1.01, 1.075, 1.025, 1.009},
           {1.117, 1.045, 1.02, 1.107, 1.041, 1.018},
           {1.137, 1.056, 1.027, 1.124, 1.051, 1.025},
           {1.15, 1.063, 1.032, 1.136, 1.058, 1.03},
           {1.159, 1.069, 1.036, 1.144, 1.063, 1.033},
           {1.165, 1.073, 1.039, 1.15, 1.067, 1.036},
           {1.17, 1.076, 1.041, 1.155, 1.07, 1.039},
           {1.174, 1.079, 1.043, 1.159, 1.073, 1.04},
           {1.178, 1.081, 1.045, 1.162, 1.075, 1.042},
           {1.18, 1.083, 1.046, 1.164, 1.077, 1.043},
           {1.183, 1.085, 1.048, 1.166, 1.078, 1.044},
           {1.188, 1.088, 1.05, 1.171, 1.082, 1.047},
           {1.193, 1.092, 1.054, 1.176, 1.085, 1.05}}}},
        {"8-6",
         true,
         "binding",
         one_sided_columns,
         {{{1.043, 1.015, 1.044, 1.016, 1.044, 1.016},
           {1.07, 1.029, 1.072, 1.031, 1.072, 1.032},
           {1.087, 1.039, 1.089, 1.042, 1.089, 1.043},
           {1.098, 1.047, 1.1, 1.049, 1.101, 1.051},
           {1.106, 1.052, 1.108, 1.055, 1.109, 1.057},
           {1.112, 1.056, 1.115, 1.059, 1.115, 1.061},
           {1.117, 1.06, 1.119, 1.063, 1.12, 1.065},
           {1.12, 1.063, 1.123, 1.066, 1.124, 1.068},
           {1.124, 1.065, 1.126, 1.068, 1.127, 1.07},
           {1.126, 1.067, 1.129, 1.07, 1.129, 1.072},
           {1.128, 1.068, 1.131, 1.072, 1.132, 1.074},
           {1.133, 1.072, 1.136, 1.075, 1.136, 1.078},
           {1.138, 1.076, 1.141, 1.079, 1.141, 1.082}}}},
        {"8-10",
         true,
         std::nullopt,
         one_sided_columns,
         {{{1.028, 1.01, 1.025, 1.009, 1.023, 1.009},
           {1.045, 1.02, 1.041, 1.018, 1.038, 1.017},
           {1.056, 1.027, 1.051, 1.025, 1.048, 1.023},
           {1.063, 1.032, 1.058, 1.03, 1.055, 1.028},
           {1.069, 1.036, 1.063, 1.033, 1.06, 1.031},
           {1.073, 1.039, 1.067, 1.036, 1.063, 1.034},
           {1.076, 1.041, 1.07, 1.039, 1.066, 1.036},
           {1.079, 1.043, 1.073, 1.04, 1.069, 1.038},
           {1.081, 1.045, 1.075, 1.042, 1.071, 1.04},
           {1.083, 1.046, 1.077, 1.043, 1.072, 1.041},
           {1.085, 1.048, 1.078, 1.044, 1.074, 1.042},
           {1.088, 1.05, 1.082, 1.047, 1.077, 1.045},
           {1.092, 1.053, 1.085, 1.05, 1.08, 1.048}}}},
        {"8-12",
         true,
         "non_binding",
         one_sided_columns,
         {{{1.056, 1.019, 1.055, 1.02, 1.054, 1.02},
           {1.093, 1.039, 1.093, 1.041, 1.091, 1.041},
           {1.117, 1.054, 1.117, 1.056, 1.114, 1.057},
           {1.133, 1.065, 1.133, 1.068, 1.13, 1.068},
           {1.145, 1.073, 1.144, 1.076, 1.142, 1.077},
           {1.153, 1.08, 1.153, 1.083, 1.15, 1.084},
           {1.16, 1.085, 1.16, 1.088, 1.157, 1.089},
           {1.165, 1.089, 1.165, 1.093, 1.162, 1.094},
           {1.17, 1.093, 1.169, 1.096, 1.166, 1.097},
           {1.173, 1.096, 1.173, 1.099, 1.17, 1.1},
           {1.176, 1.098, 1.176, 1.102, 1.173, 1.103},
           {1.183, 1.104, 1.183, 1.107, 1.18, 1.109},
           {1.189, 1.109, 1.189, 1.113, 1.186, 1.115}}}},
    }};
    for (const Table& table : tables) {
        // The id keeps the hyphen and the description uses a dot, so "8-10" becomes "Table 8.10".
        std::string printed_name(table.name);
        std::ranges::replace(printed_name, '-', '.');
        for (std::size_t r = 0; r < looks.size(); ++r) {
            const std::string k = std::to_string(looks[r]);
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const auto [power, rho] = table.columns[c];
                // One-sided 0.025 and two-sided 0.05 put the same 0.025 into the upper tail, so
                // the tables can be compared with each other.
                Gs gs = design(power_family(rho), table.one_sided ? 0.025 : 0.05, looks[r],
                               table.one_sided);
                gs.power = power;
                // When this is set, Gs::values() also chooses a beta-spending function with the
                // same family and ρ; when it is empty, neither input appears.
                gs.futility = table.futility;
                const double factor = table.factors[r][c];
                out.push_back(gs.fixture("jennison-turnbull-2000-table-" + std::string(table.name) +
                                             "-k" + k + "-rho" + num(rho) + "-p" + num(power),
                                         source,
                                         "Table " + printed_name + ": K " + k + ", ρ " + num(rho) +
                                             ", power " + num(power) + " => inflation factor " +
                                             num(factor),
                                         1, factor, 0.001, "gs_inflation_factor"));
            }
        }
    }
}

void reboussin_2000(std::vector<Fixture>& out) {
    const std::string source = "Reboussin, DeMets, Kim & Lan 2000 (Controlled Clinical Trials 21)";
    struct Row {
        std::string_view name;
        Gs family;
        bool one_sided;
        int looks;
        // A vector, because its length differs from row to row and may be zero. When filled, it
        // must not hold more bounds than the row has looks.
        std::vector<double> z;
        double drift;
        // Half a unit in the last printed decimal: 0.005 for 3.28 and 0.0005 for 3.261.
        double drift_tolerance;
    };
    const std::array<Row, 4> rows = {{
        {"obf-two-sided", obf, false, 5, {4.8769, 3.3569, 2.6803, 2.2898, 2.031}, 3.28, 0.005},
        {"pocock-two-sided",
         pocock,
         false,
         5,
         {2.438, 2.4268, 2.4101, 2.3966, 2.3859},
         3.54,
         0.005},
        {"pocock-one-sided",
         pocock,
         true,
         5,
         {2.1762, 2.1437, 2.1132, 2.0895, 2.0709},
         3.21,
         0.005},
        {"obf-three-looks", obf, false, 3, {}, 3.261, 0.0005},
    }};
    for (const Row& row : rows) {
        const Gs gs = design(row.family, 0.05, row.looks, row.one_sided);
        const std::string name(row.name);
        const std::string looks = std::to_string(row.looks);
        // Runs zero times for the three-look row, which then contributes its drift alone. The list
        // comes to 5 + 5 + 5 bounds and 4 drifts, 19 records.
        for (std::size_t k = 1; k <= row.z.size(); ++k) {
            const double z = row.z[k - 1];
            // These bounds are printed to four decimals, so the tolerance is far tighter than the
            // 0.01 used for the two-decimal tables.
            out.push_back(gs.fixture("reboussin-2000-" + name + "-look-" + std::to_string(k),
                                     source,
                                     name + ", " + looks + " equal looks => look " +
                                         std::to_string(k) + " boundary " + num(z),
                                     1, z, 0.00015, look_key(k)));
        }
        out.push_back(gs.fixture(
            "reboussin-2000-" + name + "-drift", source,
            name + ", " + looks + " equal looks => drift " + num(row.drift) + " for 90% power", 1,
            row.drift, row.drift_tolerance, "gs_design_drift"));
    }
}

}  // namespace

// Writes only what the design uses: optional parts leave no key behind when they are absent. With
// sd 1, the difference is in units of the standard deviation.
RawValues Gs::values(double difference) const {
    RawValues v = RawValues()
                      .set("difference", difference)
                      .set("sd", 1)
                      .set("alpha", alpha)
                      .set("power_target", power);
    // Stored through ParamValue::integer because the number of looks is a count; set() is used for
    // the real-valued inputs.
    v.values.insert_or_assign("looks", ParamValue::integer(looks));
    choose(v, "alpha_spending", family);
    if (parameter) v.set(std::string(parameter->first), parameter->second);
    // An empty list means the design names no look times, and the key is left out instead of being
    // sent as an empty vector.
    if (!fractions.empty())
        v.values.insert_or_assign("information_fractions", ParamValue::vector(fractions));
    // One-sided testing is expressed as superiority by a margin of 1e-9, negligible beside the
    // differences of 1 and 0.01 used above. Gs::fixture() adds the "frame" modifier under the same
    // condition.
    if (one_sided) choose(v, "frame", "superiority_margin").set("margin", 1e-9);
    if (futility) {
        choose(v, "futility", *futility);
        choose(v, "beta_spending", family);
        if (parameter) {
            std::string beta_id(parameter->first);
            // Replaces the five letters of "alpha", turning "alpha_spending_rho" into
            // "beta_spending_rho". A parameter key with another beginning would be mangled here.
            beta_id.replace(0, 5, "beta");
            v.set(beta_id, parameter->second);
        }
    }
    return v;
}

Fixture Gs::fixture(std::string id, std::string source, std::string description, double difference,
                    double expected, double tolerance, std::string key) const {
    // The order is kept: "frame" comes before "group_sequential" when both apply.
    std::vector<std::string> modifiers;
    if (one_sided) modifiers.emplace_back("frame");
    modifiers.emplace_back("group_sequential");
    // The target is always the sample size, even when the expected number is a boundary or a
    // drift, because expect_key picks that number out of the same run.
    return Fixture{.id = std::move(id),
                   .source = std::move(source),
                   .description = std::move(description),
                   .target = InferenceTarget::sample_size,
                   .modifiers = std::move(modifiers),
                   .values = values(difference),
                   .expect_key = std::move(key),
                   .expected = expected,
                   .tolerance = tolerance};
}

std::vector<Fixture> fixtures() {
    std::vector<Fixture> out;
    // The sum of the six builders: 29 + 106 + 97 + 107 + 312 + 19 = 670. It only avoids
    // reallocation, so a table that grows does not break it, and the call order below sets the
    // order of the list.
    out.reserve(670);
    lan_demets_1983(out);
    kim_demets_1987(out);
    hwang_1990_boundaries(out);
    hwang_1990_expected_sizes(out);
    jennison_turnbull_2000(out);
    reboussin_2000(out);
    return out;
}

}  // namespace sorvelt::gsd_sources
