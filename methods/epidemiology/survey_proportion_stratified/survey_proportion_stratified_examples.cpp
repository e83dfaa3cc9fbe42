// The published worked examples of "survey-proportion-stratified": PASS's
// four age strata under the three allocations, the strata of two of those
// totals, and PASS's validation of Yamane's three cities, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

// Paired by position with age_proportions: 48,000 people and an overall proportion of 0.1875. Both
// vectors are filled during start-up, so the examples must not be requested from a static
// initialiser in another source file, which might run first.
const std::vector<double> age_strata{14000, 18000, 6000, 10000};
const std::vector<double> age_proportions{0.25, 0.20, 0.15, 0.10};

// The half-width, the level, the number of strata, the lists, the allocation
// and the correction "n_minus_one", as every example enters them.
RawValues strata_values(double d, double alpha, const std::vector<double>& populations,
                        const std::vector<double>& proportions, std::string_view allocation) {
    RawValues v = RawValues().set("half_width_target", d).set("alpha", alpha);
    // The count is taken from the list itself, so it cannot disagree with it: 4 for the age
    // strata, 3 for the cities.
    example::count(v, "strata", static_cast<std::int64_t>(populations.size()));
    v.set_vector("stratum_population", populations).set_vector("stratum_proportion", proportions);
    example::choose(v, "allocation", allocation);
    example::choose(v, "finite_population_correction", "n_minus_one");
    return v;
}

// The key names the output to compare, "sample_size" for the total or "stratum_1_size" and its
// like for one stratum. Texts and values arrive by value and are moved on, so callers can build
// them in place.
Fixture expect(example::Texts texts, RawValues values, const std::string& key, double expected) {
    return example::expecting(std::move(texts), InferenceTarget::precision, {}, std::move(values),
                              key, expected, 0);
}

void add_totals(std::vector<Fixture>& out) {
    struct Row {
        const char* allocation;
        int example;
        const char* page;
        double d;
        double expected;
    };
    // The array size must match the number of rows. One row too few would leave a zeroed entry
    // whose null strings cannot be concatenated, while one too many does not compile. Row order
    // decides the order of the fixtures, which the tests check by position.
    constexpr std::array<Row, 9> rows = {{
        {"proportional", 1, "117-5", 0.01, 5126},
        {"proportional", 1, "117-5", 0.03, 630},
        {"proportional", 1, "117-5", 0.05, 229},
        {"neyman", 3, "117-11", 0.01, 5045},
        {"neyman", 3, "117-11", 0.03, 620},
        {"neyman", 3, "117-11", 0.05, 225},
        {"equal", 4, "117-14", 0.01, 6088},
        {"equal", 4, "117-14", 0.03, 748},
        {"equal", 4, "117-14", 0.05, 272},
    }};
    for (const Row& r : rows) {
        const std::string example = std::to_string(r.example);
        // The id joins example, allocation and half-width, which keeps the nine apart: the first
        // is "pass-117-ex1-proportional-d0.01". The allocation is wrapped in std::string where it
        // follows a literal, because two character pointers cannot be added.
        out.push_back(
            expect({"pass-117-ex" + example + "-" + r.allocation + "-d" + format_num_en(r.d),
                    "PASS chapter 117, Example " + example + " (printed p. " + r.page + ")",
                    "four age strata of 14,000/18,000/6,000/10,000 with proportions "
                    "0.25/0.20/0.15/0.10, " +
                        std::string(r.allocation) + " allocation, half-width " +
                        format_num_en(r.d) + ", 95% => " + format_num_en(r.expected)},
                   strata_values(r.d, 0.05, age_strata, age_proportions, r.allocation),
                   "sample_size", r.expected));
    }
}

// The strata of one of those totals, from PASS's strata-detail report.
void add_strata(std::vector<Fixture>& out, double d, std::string_view allocation,
                const std::string& example, const std::string& source, const std::string& lead,
                const std::array<double, 4>& expected) {
    for (std::size_t h = 0; h < expected.size(); ++h) {
        // The index starts at 0 but strata are numbered from 1, in the id, in the description and
        // in the result key alike.
        const std::string stratum = std::to_string(h + 1);
        out.push_back(
            expect({"pass-117-" + example + "-d" + format_num_en(d) + "-stratum-" + stratum, source,
                    lead + stratum + " receives " + format_num_en(expected[h])},
                   strata_values(d, 0.05, age_strata, age_proportions, allocation),
                   "stratum_" + stratum + "_size", expected[h]));
    }
}

// Enters one design four times, once for each result compared. The alpha of 0.0027 is 1 − 0.9973,
// a normal quantile of about 3. The cities hold 20, 30 and 50% of 10,000 families, so 1,200 splits
// into 240, 360 and 600.
void add_yamane(std::vector<Fixture>& out) {
    struct Row {
        const char* key;
        double expected;
    };
    constexpr std::array<Row, 4> rows = {{
        {"sample_size", 1200},
        {"stratum_1_size", 240},
        {"stratum_2_size", 360},
        {"stratum_3_size", 600},
    }};
    for (const Row& r : rows) {
        out.push_back(expect(
            {"pass-117-ex2-yamane-" + std::string(r.key),
             "PASS chapter 117, Example 2 (printed p. 117-9), validating Yamane 1967 p. 155",
             "families with two or more television sets in three cities of 2,000/3,000/5,000, "
             "proportions 0.10/0.15/0.20, half-width 0.03, confidence 0.9973, proportional => " +
                 std::string(r.key) + " " + format_num_en(r.expected) +
                 " (PASS's correction: Yamane's page prints 1,220 and strata of 260/390/650)"},
            strata_values(0.03, 0.0027, {2000, 3000, 5000}, {0.10, 0.15, 0.20}, "proportional"),
            r.key, r.expected));
    }
}

}  // namespace

// The order of these calls is fixed by the tests: totals at 0 to 8, the proportional strata from
// 9, the Neyman strata from 13 and the three cities from 17, 21 in all.
std::vector<Fixture> survey_proportion_stratified_examples() {
    std::vector<Fixture> out;
    add_totals(out);
    // The exact shares of 229 are 66.79, 85.88, 28.63 and 47.71. Rounding down gives 226, and the
    // three units left go to the largest remainders, strata 2, 1 and 4.
    add_strata(out, 0.05, "proportional", "ex1",
               "PASS chapter 117, Example 1, strata-detail report for row 3 (printed p. 117-6)",
               "229 in all, proportionally: stratum ", {67, 86, 28, 48});
    // Shares follow N_h·√(P_h(1 − P_h)), roughly 6062, 7200, 2142 and 3000. Stratum 1 is due 5045
    // · 6062 / 18405 ≈ 1661.7 and receives 1662.
    add_strata(out, 0.01, "neyman", "ex3",
               "PASS chapter 117, Example 3, strata-detail report for row 1 (printed p. 117-11)",
               "5,045 in all, optimally: stratum ", {1662, 1974, 587, 822});
    add_yamane(out);
    return out;
}

std::vector<Fixture> SurveyProportionStratified::fixtures() const {
    return survey_proportion_stratified_examples();
}

}  // namespace sorvelt::epidemiology
