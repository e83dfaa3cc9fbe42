// The published worked examples of "diagnostic-mrmc": Hillis, Obuchowski &
// Berbaum's worked example and their Table 5 (the Van Dyke pilot), and
// Obuchowski & Hillis's sample-size tables for computer-aided detection
// studies, lesion-level sensitivity (Table 1) and region-of-interest AUC
// (Table 2), each run as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::num;

// Source text shared by the worked-example fixtures and the Table 5 fixtures, so both name the
// paper in the same words.
constexpr std::string_view hillis_2011 = "Hillis, Obuchowski & Berbaum 2011, Acad Radiol 18:129";

// A (readers, published patients) pair of a table; readers 0 is no entry.
struct Published {
    int readers;
    int patients;
};
struct Column {
    // Both pairs default to zero readers, which add_modes reads as an empty cell. A column written
    // {} therefore yields no example, and {{25, 100}} yields one because second stays at 0.
    Published first{};
    Published second{};
};

// Rows are filled by position, and se, d and fd are all doubles, so swapping two of them still
// compiles and gives a wrong variance.
struct TableOneRow {
    // Lesion-level sensitivity without computer-aided detection, a proportion that enters the
    // variance as se(1 − se).
    double se;
    // Improvement in accuracy to detect, passed on unchanged as accuracy_difference.
    double d;
    // Mean number of lesions per patient with lesions; 1 means no clustering, so the correlation
    // term in add_table_1 vanishes.
    double fd;
    Column crossover;
    Column sequential;
};

// Differs from TableOneRow by the subunit count s, which sits between d and fd in the positional
// initialisers.
struct TableTwoRow {
    double auc;
    double d;
    // Subunits (regions of interest) per patient. It must exceed fd / 2, or roi_error_variance
    // would be left with no normal subunits to count.
    double s;
    double fd;
    Column crossover;
    Column sequential;
};

// The rows as printed: for each, the crossover and then the sequential
// reading mode's (readers: patients with lesions).
constexpr TableOneRow table_1[] = {
    {0.5, 0.04, 1, {}, {{21, 100}, {24, 60}}},
    {0.5, 0.04, 1.25, {{25, 100}}, {{21, 90}, {25, 50}}},
    {0.5, 0.04, 1.5, {{25, 90}}, {{20, 100}, {24, 50}}},
    {0.5, 0.06, 1, {{13, 100}, {20, 40}}, {{11, 80}, {16, 30}}},
    {0.5, 0.06, 1.25, {{13, 90}, {18, 40}}, {{11, 70}, {15, 30}}},
    {0.5, 0.06, 1.5, {{12, 100}, {18, 40}}, {{11, 70}, {15, 30}}},
    {0.7, 0.04, 1, {{24, 100}, {25, 90}}, {{20, 100}, {24, 50}}},
    {0.7, 0.04, 1.25, {{25, 80}}, {{20, 90}, {25, 40}}},
    {0.7, 0.04, 1.5, {{24, 90}, {25, 80}}, {{20, 90}, {25, 40}}},
    {0.7, 0.06, 1, {{13, 80}, {18, 40}}, {{11, 70}, {15, 30}}},
    {0.7, 0.06, 1.25, {{12, 90}, {20, 30}}, {{10, 100}, {14, 30}}},
    {0.7, 0.06, 1.5, {{12, 80}, {19, 30}}, {{10, 90}, {14, 30}}},
    {0.9, 0.04, 1, {{20, 90}}, {{18, 80}}},
    {0.9, 0.04, 1.25, {{19, 100}, {20, 80}}, {{20, 40}}},
    {0.9, 0.04, 1.5, {{19, 100}, {20, 70}}, {{18, 70}, {19, 50}}},
    {0.9, 0.06, 1, {{11, 60}, {14, 30}}, {{9, 100}, {11, 30}}},
    {0.9, 0.06, 1.25, {{11, 60}, {12, 40}}, {{9, 90}, {10, 40}}},
    {0.9, 0.06, 1.5, {{11, 50}, {13, 30}}, {{9, 90}, {10, 40}}},
};

// The 54 rows are 3 AUCs by 2 improvements by 3 subunit counts by 3 lesion counts. One cell is
// empty (AUC 0.9, d 0.04, s 4, fd 1.5, crossover, second pair), so the table gives 54 × 4 − 1 =
// 215 examples.
constexpr TableTwoRow table_2[] = {
    {0.5, 0.04, 2, 1, {{20, 100}, {24, 60}}, {{18, 100}, {21, 50}}},
    {0.5, 0.04, 2, 1.25, {{20, 100}, {24, 50}}, {{19, 70}, {21, 40}}},
    {0.5, 0.04, 2, 1.5, {{20, 100}, {24, 50}}, {{18, 90}, {20, 50}}},
    {0.5, 0.04, 4, 1, {{20, 90}, {24, 50}}, {{18, 90}, {20, 50}}},
    {0.5, 0.04, 4, 1.25, {{20, 90}, {24, 50}}, {{18, 80}, {20, 50}}},
    {0.5, 0.04, 4, 1.5, {{20, 80}, {24, 40}}, {{18, 80}, {20, 40}}},
    {0.5, 0.04, 6, 1, {{20, 90}, {24, 50}}, {{19, 60}, {21, 40}}},
    {0.5, 0.04, 6, 1.25, {{20, 80}, {24, 50}}, {{18, 80}, {20, 40}}},
    {0.5, 0.04, 6, 1.5, {{19, 100}, {24, 40}}, {{18, 70}, {20, 40}}},
    {0.5, 0.06, 2, 1, {{11, 70}, {13, 40}}, {{10, 60}, {11, 40}}},
    {0.5, 0.06, 2, 1.25, {{10, 100}, {12, 50}}, {{10, 50}, {11, 40}}},
    {0.5, 0.06, 2, 1.5, {{10, 100}, {12, 50}}, {{10, 50}, {11, 40}}},
    {0.5, 0.06, 4, 1, {{10, 100}, {12, 50}}, {{10, 50}, {11, 30}}},
    {0.5, 0.06, 4, 1.25, {{10, 90}, {12, 50}}, {{9, 100}, {11, 30}}},
    {0.5, 0.06, 4, 1.5, {{10, 90}, {12, 40}}, {{9, 100}, {11, 30}}},
    {0.5, 0.06, 6, 1, {{10, 90}, {12, 50}}, {{10, 50}, {11, 30}}},
    {0.5, 0.06, 6, 1.25, {{10, 90}, {12, 40}}, {{9, 100}, {11, 30}}},
    {0.5, 0.06, 6, 1.5, {{10, 80}, {12, 40}}, {{9, 90}, {11, 30}}},
    {0.7, 0.04, 2, 1, {{20, 100}, {24, 50}}, {{18, 100}, {22, 40}}},
    {0.7, 0.04, 2, 1.25, {{20, 100}, {24, 50}}, {{18, 90}, {21, 40}}},
    {0.7, 0.04, 2, 1.5, {{20, 90}, {24, 50}}, {{18, 90}, {22, 30}}},
    {0.7, 0.04, 4, 1, {{20, 90}, {24, 50}}, {{18, 90}, {22, 30}}},
    {0.7, 0.04, 4, 1.25, {{20, 80}, {24, 50}}, {{18, 80}, {22, 30}}},
    {0.7, 0.04, 4, 1.5, {{19, 100}, {23, 50}}, {{18, 80}, {22, 30}}},
    {0.7, 0.04, 6, 1, {{20, 90}, {24, 50}}, {{18, 90}, {22, 30}}},
    {0.7, 0.04, 6, 1.25, {{20, 80}, {24, 40}}, {{19, 60}, {22, 30}}},
    {0.7, 0.04, 6, 1.5, {{20, 80}, {24, 40}}, {{18, 70}, {20, 40}}},
    {0.7, 0.06, 2, 1, {{11, 70}, {13, 40}}, {{10, 60}, {11, 40}}},
    {0.7, 0.06, 2, 1.25, {{10, 100}, {12, 50}}, {{10, 50}, {11, 40}}},
    {0.7, 0.06, 2, 1.5, {{10, 100}, {11, 60}}, {{10, 50}, {11, 30}}},
    {0.7, 0.06, 4, 1, {{10, 100}, {11, 60}}, {{10, 50}, {11, 30}}},
    {0.7, 0.06, 4, 1.25, {{10, 90}, {12, 40}}, {{9, 100}, {11, 30}}},
    {0.7, 0.06, 4, 1.5, {{10, 80}, {12, 40}}, {{9, 100}, {10, 40}}},
    {0.7, 0.06, 6, 1, {{10, 90}, {12, 50}}, {{10, 50}, {11, 30}}},
    {0.7, 0.06, 6, 1.25, {{10, 90}, {12, 40}}, {{9, 100}, {11, 30}}},
    {0.7, 0.06, 6, 1.5, {{10, 80}, {12, 40}}, {{9, 90}, {11, 30}}},
    {0.9, 0.04, 2, 1, {{18, 100}, {22, 40}}, {{18, 50}, {20, 30}}},
    {0.9, 0.04, 2, 1.25, {{18, 90}, {20, 50}}, {{17, 80}, {19, 40}}},
    {0.9, 0.04, 2, 1.5, {{18, 90}, {22, 40}}, {{18, 50}, {20, 30}}},
    {0.9, 0.04, 4, 1, {{18, 90}, {20, 50}}, {{18, 50}, {20, 30}}},
    {0.9, 0.04, 4, 1.25, {{18, 90}, {22, 30}}, {{17, 80}, {19, 30}}},
    {0.9, 0.04, 4, 1.5, {{20, 50}}, {{17, 70}, {19, 30}}},
    {0.9, 0.04, 6, 1, {{18, 90}, {22, 40}}, {{17, 80}, {19, 40}}},
    {0.9, 0.04, 6, 1.25, {{18, 90}, {22, 30}}, {{17, 80}, {19, 30}}},
    {0.9, 0.04, 6, 1.5, {{18, 80}, {22, 30}}, {{17, 70}, {19, 30}}},
    {0.9, 0.06, 2, 1, {{10, 60}, {12, 30}}, {{9, 70}, {10, 30}}},
    {0.9, 0.06, 2, 1.25, {{10, 50}, {12, 30}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 2, 1.5, {{10, 50}, {11, 30}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 4, 1, {{10, 50}, {11, 40}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 4, 1.25, {{10, 50}, {11, 30}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 4, 1.5, {{9, 100}, {11, 30}}, {{9, 50}, {10, 30}}},
    {0.9, 0.06, 6, 1, {{10, 50}, {11, 40}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 6, 1.25, {{10, 50}, {11, 30}}, {{9, 60}, {10, 30}}},
    {0.9, 0.06, 6, 1.5, {{9, 100}, {11, 30}}, {{9, 50}, {10, 30}}},
};

// Holds the pilot inputs shared by the worked example and Table 5, and leaves out what the target
// decides: the caller adds "cases" when it asks for power, or "power_target" when it asks for a
// sample size. The error variance and covariances refer to 114 cases, so those numbers and
// pilot_cases have to change together.
RawValues base(int readers, double tau) {
    RawValues v = RawValues()
                      .set("accuracy_difference", 0.05)
                      .set("variance_test_reader", tau)
                      .set("variance_error", 0.001393652)
                      .set("pilot_cases", 114)
                      .set("covariance_1", 0.000351859)
                      .set("covariance_2", 0.000346505)
                      .set("covariance_3", 0.000221453)
                      .set("alpha", 0.05);
    example::count(v, "readers", readers);
    return example::choose(v, "denominator_df", "hillis");
}

// Runs the same design through the power target and checks a different output key per row. With
// σ²_TR 0 the noncentrality is 8 · 0.05² / 2 = 0.01 over (114/240) · (0.001041793 + 7 ·
// 0.000125052) ≈ 0.00091065, which gives the published 10.98.
void add_worked_example(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        std::string_view description;
        double tau;
        std::string_view key;
        double expected;
        double tolerance;
    };
    // Each tolerance is half a unit of the last printed digit: 0.005 for 0.89, 0.86 and 10.98, and
    // 0.05 for 30.6. A tighter one could reject a correct result because the paper rounds.
    constexpr std::array<Row, 4> rows = {{
        {"hillis-2011-example-power-0.89",
         "Van Dyke pilot (c* 114): 8 readers, 240 cases, σ²_TR 0 => df₂ 30.6, Δ 10.98, power 0.89",
         0, "power", 0.89, 0.005},
        {"hillis-2011-example-df2", "The same: denominator degrees of freedom 30.6", 0,
         "df_denominator", 30.6, 0.05},
        {"hillis-2011-example-ncp", "The same: noncentrality 10.98", 0, "noncentrality", 10.98,
         0.005},
        {"hillis-2011-example-power-0.86", "The same at σ²_TR 0.0001 => power 0.86", 0.0001,
         "power", 0.86, 0.005},
    }};
    // The string views are copied into std::string here, and the cases are fixed at 240 for all
    // four rows, so a row with another design would need its own field.
    for (const Row& r : rows) {
        out.push_back(example::expecting(
            {std::string(r.id), std::string(hillis_2011), std::string(r.description)},
            InferenceTarget::power, {}, base(8, r.tau).set("cases", 240), std::string(r.key),
            r.expected, r.tolerance));
    }
}

// Turns the table into 26 sample-size fixtures, 13 reader counts by two test-by-reader variances,
// each asking for 80% power at the difference of 0.05 that base sets.
void add_table_5(std::vector<Fixture>& out) {
    // Row i belongs to i + 3 readers; the first number of a pair is for σ²_TR 0 and the second for
    // 0.0001. More variance needs more cases, and the gap widens with few readers: 559 against
    // 1898 for three.
    constexpr std::array<std::array<int, 2>, 13> cases = {{{559, 1898},
                                                           {343, 491},
                                                           {266, 330},
                                                           {225, 263},
                                                           {200, 227},
                                                           {183, 203},
                                                           {171, 187},
                                                           {162, 174},
                                                           {154, 165},
                                                           {148, 158},
                                                           {143, 151},
                                                           {139, 146},
                                                           {136, 142}}};
    // The bounds are tied to the 13 rows of the array, since r − 3 runs from 0 to 12; a wider
    // range would index past its end.
    for (int r = 3; r <= 15; ++r) {
        for (int k = 0; k < 2; ++k) {
            // The column index picks the variance, so this choice has to follow the order of the
            // pairs in the array.
            const double tau = k == 0 ? 0 : 0.0001;
            // For 8 readers this reads row 5, {183, 203}: 183 cases without test-by-reader
            // variance and 203 with 0.0001. The tolerance passed below is 0, so the solver must
            // hit the printed count exactly.
            const int n = cases[static_cast<std::size_t>(r - 3)][static_cast<std::size_t>(k)];
            out.push_back(example::expecting(
                {"hillis-2011-table-5-r" + std::to_string(r) + "-tr" + format_num_en(tau),
                 std::string(hillis_2011),
                 "Table 5: " + std::to_string(r) + " readers, σ²_TR " + num(tau) +
                     ", 0.80 power for a 0.05 difference => " + std::to_string(n) + " cases"},
                InferenceTarget::sample_size, {}, base(r, tau).set("power_target", 0.8), "cases", n,
                0));
        }
    }
}

// One computer-aided detection example: the readers of a reading mode
// (r₁ 0.6 crossover, 0.8 sequential) and the published patients with
// lesions, on a grid of ten.
struct CadEntry {
    // Arrives without readers or patients; cad_example appends them, which keeps the two pairs of
    // one column from sharing an id.
    std::string id;
    std::string source;
    std::string prefix;
    // Variance of one reader's accuracy at 100 patients with lesions, the count cad_example enters
    // as pilot_cases.
    double variance_error;
    // Correlation between the two tests within a reader. It follows variance_error in the
    // positional initialiser in add_modes, and both are doubles, so their order is not checked by
    // the compiler.
    double r1;
    Published published;
    double d;
};

// Expresses the tables' correlation form in the method's covariances: Cov₁ is r₁ times the error
// variance, and r₂ − r₃ = 0 is met by setting Cov₂ and Cov₃ both to 0. For sensitivity 0.9 with
// one lesion per patient the variance is 0.0009, so crossover reading gets Cov₁ = 0.6 · 0.0009 =
// 0.00054.
Fixture cad_example(const CadEntry& e) {
    const int r = e.published.readers;
    const int h = e.published.patients;
    // The count of 100 must match the 100 patients built into both variance formulas, because the
    // method rescales the variance by pilot_cases over cases. "cases" therefore means patients
    // with lesions here.
    RawValues v = RawValues()
                      .set("accuracy_difference", e.d)
                      .set("variance_test_reader", 0.0014)
                      .set("variance_error", e.variance_error)
                      .set("pilot_cases", 100)
                      .set("covariance_1", e.r1 * e.variance_error)
                      .set("covariance_2", 0)
                      .set("covariance_3", 0)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    example::count(v, "readers", r);
    example::choose(v, "denominator_df", "hillis");
    // The tables step by ten patients, so the least sufficient number may be anywhere from h − 9
    // to h. The midpoint h − 4.5 with tolerance 4.5 accepts just that range: a printed 100 becomes
    // 95.5 ± 4.5, that is 91 to 100.
    return example::expecting(
        {e.id + "-r" + std::to_string(r) + "-n" + format_num_en(h), e.source,
         e.prefix + ", σ²_TR 0.0014, r₂ − r₃ 0, two-sided 0.05, 80% power, " + std::to_string(r) +
             " readers => " + num(h) + " patients with lesions (a grid of ten: the least lies in " +
             num(h - 9) + " to " + num(h) + ")"},
        InferenceTarget::sample_size, {}, std::move(v), "cases", h - 4.5, 4.5);
}

// The examples of one table row, crossover first, then sequential.
template <class Describe>
void add_modes(std::vector<Fixture>& out, const Column& crossover, const Column& sequential,
               double variance_error, double d, Describe describe) {
    // The column is held by reference, which is sound because a Mode lives only inside the loop
    // while add_modes's arguments are still alive.
    struct Mode {
        std::string_view name;
        double r1;
        const Column& column;
    };
    // The names end up in the fixture ids and descriptions, and r₁ differs by mode: the higher 0.8
    // leaves less independent error, so the sequential columns generally need fewer readers or
    // patients.
    for (const Mode& m : {Mode{"crossover", 0.6, crossover}, Mode{"sequential", 0.8, sequential}}) {
        for (const Published& p : {m.column.first, m.column.second}) {
            // An omitted cell stops here; without the skip it would become a fixture with zero
            // readers and zero patients.
            if (p.readers == 0) continue;
            // The binding goes by position, so Described must keep the order id, source, prefix.
            // All three are strings, and a reordering would compile and mix up the texts.
            const auto [id, source, prefix] = describe(m.name, m.r1);
            out.push_back(cad_example({id, source, prefix, variance_error, m.r1, p, d}));
        }
    }
}

// Return type of the describe callbacks. It may stand below add_modes because that template learns
// the type only when it is instantiated.
struct Described {
    std::string id;
    std::string source;
    std::string prefix;
};

// Of the 18 × 4 = 72 cells 8 are empty, so 64 examples result.
void add_table_1(std::vector<Fixture>& out) {
    for (const TableOneRow& row : table_1) {
        // The binomial variance se(1 − se) over 100 · fd lesions, inflated by 1 + 0.5(fd − 1)
        // because lesions of one patient are correlated at 0.5. For se 0.5 it is 0.25 / 100 =
        // 0.0025 with fd 1, and 0.25 · 1.25 / 150 ≈ 0.00208 with fd 1.5.
        const double variance_error =
            row.se * (1 - row.se) * (1 + 0.5 * (row.fd - 1)) / (100 * row.fd);
        add_modes(out, row.crossover, row.sequential, variance_error, row.d,
                  [&row](std::string_view mode, double r1) {
                      return Described{
                          "obuchowski-hillis-2011-table-1-se" + format_num_en(row.se) + "-d" +
                              format_num_en(row.d) + "-fd" + format_num_en(row.fd) + "-" +
                              std::string(mode),
                          "Obuchowski & Hillis 2011, AJR 197:W821, Table 1 (printed p. W823)",
                          "lesion-level sensitivity " + format_num_en(row.se) +
                              " without CAD, improvement " + format_num_en(row.d) + ", " +
                              format_num_en(row.fd) +
                              " lesions per patient with lesions (RHO_DD 0.5), " +
                              std::string(mode) + " reading (r₁ " + num(r1) + ")"};
                  });
    }
}

// The binormal error variance with unit slope of Obuchowski & Hillis's
// Table 2, with their constants (1.414, not √2; 0.0099).
double roi_error_variance(const TableTwoRow& row) {
    // An AUC of 0.5 gives a = 0, so the exponential becomes 1 and the bracket below reduces to 8 +
    // 8 · n_d / n_n.
    const double a = 1.414 * dist::norm_quantile(row.auc);
    // Effective number of independent lesions in 100 patients: with fd 1.5 there are 150 lesions,
    // and dividing by 1.25 for their correlation leaves 120.
    const double n_d = 100 * row.fd / (1 + 0.5 * (row.fd - 1));
    // Normal subunits averaged over the two equal patient groups: s − fd in patients with lesions
    // and s in those without, hence s − fd / 2. With s 4 and fd 1 it is 3.5.
    const double normal = row.s - row.fd / 2;
    // The 200 is 100 patients with lesions plus 100 without. At 3.5 normal subunits each, 700 are
    // deflated by 1 + 0.2 · 2.5 = 1.5 to about 466.7.
    const double n_n = 200 * normal / (1 + 0.2 * (normal - 1));
    // Continuing AUC 0.5, s 4, fd 1: 0.0099 · (8 + 8 · 100 / 466.7) / 100 ≈ 0.000962.
    return 0.0099 * std::exp(-a * a / 2) * ((5 * a * a + 8) + (a * a + 8) * n_d / n_n) / n_d;
}

void add_table_2(std::vector<Fixture>& out) {
    for (const TableTwoRow& row : table_2) {
        // The printed table breaks at AUC 0.9, d 0.04, s 6. The thresholds 0.85, 5 and 0.05 lie
        // between tabulated values, so no exact comparison of doubles is needed.
        const std::string page = row.auc > 0.85 && (row.s > 5 || row.d > 0.05) ? "W825" : "W824";
        add_modes(
            out, row.crossover, row.sequential, roi_error_variance(row), row.d,
            [&row, &page](std::string_view mode, double r1) {
                return Described{
                    "obuchowski-hillis-2011-table-2-auc" + format_num_en(row.auc) + "-d" +
                        format_num_en(row.d) + "-s" + format_num_en(row.s) + "-fd" +
                        format_num_en(row.fd) + "-" + std::string(mode),
                    "Obuchowski & Hillis 2011, AJR 197:W821, Table 2 (printed p. " + page + ")",
                    "ROI-level AUC " + format_num_en(row.auc) + " without CAD, improvement " +
                        format_num_en(row.d) + ", " + format_num_en(row.s) +
                        " subunits per patient, " + format_num_en(row.fd) +
                        " lesions per patient with lesions (RHO_DD 0.5, RHO_NN 0.2), as many "
                        "patients without, " +
                        std::string(mode) + " reading (r₁ " + num(r1) + ")"};
            });
    }
}

}  // namespace

// The four groups give 4 + 26 + 64 + 215 = 309 fixtures. mrmc_test.cpp expects that number, so
// adding or dropping a table cell means changing it there too.
std::vector<Fixture> mrmc_examples() {
    std::vector<Fixture> out;
    add_worked_example(out);
    add_table_5(out);
    add_table_1(out);
    add_table_2(out);
    return out;
}

// Builds the list afresh on every call; nothing is cached.
std::vector<Fixture> Mrmc::fixtures() const {
    return mrmc_examples();
}

}  // namespace sorvelt::diagnostic
