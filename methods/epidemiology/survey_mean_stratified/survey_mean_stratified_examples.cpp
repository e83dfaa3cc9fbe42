// The published worked examples of "survey-mean-stratified": Levy and
// Lemeshow's HMO members by age (totals and strata, proportional and Neyman
// allocation, z = 3), PASS's four strata under the three allocations, and
// PASS's validation of Yamane's three strata, each run as a full computation
// by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

// The lists, the level, the number of strata, the allocation and the
// correction "n", as every example enters them.
RawValues strata_values(const std::vector<double>& populations, const std::vector<double>& sds,
                        double alpha, std::string_view allocation) {
    // The stratum count is taken from the populations, so "strata" cannot disagree with that list;
    // the caller must still pass as many standard deviations. The correction is entered
    // explicitly, so these examples do not shift if the schema's default changes.
    RawValues v = RawValues().set("alpha", alpha);
    v.set_vector("stratum_population", populations).set_vector("stratum_sd", sds);
    example::count(v, "strata", static_cast<std::int64_t>(populations.size()));
    example::choose(v, "allocation", allocation);
    example::choose(v, "finite_population_correction", "n");
    return v;
}

// The closing 0 is the tolerance: an example passes only if the computed total or stratum size
// equals the printed number exactly. The key names which of the results is compared, "sample_size"
// or a "stratum_1_size" style row.
Fixture expect(example::Texts texts, RawValues values, const std::string& key, double expected) {
    return example::expecting(std::move(texts), InferenceTarget::precision, {}, std::move(values),
                              key, expected, 0);
}

// Two designs are spread over eight fixtures, each checking one number: the total and the three
// strata under proportional, then under Neyman allocation.
void add_hmo(std::vector<Fixture>& out) {
    const std::vector<double> populations{600, 500, 400};
    // The source gives variances, while the method takes standard deviations, hence the roots;
    // design_of squares them again.
    const std::vector<double> sds{std::sqrt(0.245), std::sqrt(0.296), std::sqrt(0.436)};
    struct Row {
        const char* allocation;
        const char* key;
        double expected;
    };
    // Shares follow the largest remainder. Proportionally, 872 splits into 348.8, 290.67 and
    // 232.53; rounding down gives 870, and the two spare units go to the remainders .8 and .67,
    // making 349, 291 and 232. Under Neyman, 860 splits into about 306.56, 280.80 and 272.64, so
    // the last two strata gain a unit: 306, 281 and 273.
    constexpr std::array<Row, 8> rows = {{
        {"proportional", "sample_size", 872},
        {"proportional", "stratum_1_size", 349},
        {"proportional", "stratum_2_size", 291},
        {"proportional", "stratum_3_size", 232},
        {"neyman", "sample_size", 860},
        {"neyman", "stratum_1_size", 306},
        {"neyman", "stratum_2_size", 281},
        {"neyman", "stratum_3_size", 273},
    }};
    for (const Row& r : rows) {
        // Alpha is built backwards from z: design_of takes the upper quantile at alpha / 2, which
        // is the normal tail beyond 3, and so recovers z = 3. A rounded 0.0027 would give a
        // slightly different z.
        RawValues v = strata_values(populations, sds, 2 * dist::norm_cdf(-3), r.allocation);
        // The mean is the strata's means weighted by population: (600·0.164 + 500·0.166 +
        // 400·0.236) / 1500 = 0.183867. With the error of 0.2 the target half-width is about
        // 0.03677. The variant must be selected, since the half-width is the default way to state
        // precision.
        v.set("relative_error", 0.2)
            .set("mean_anticipated", 0.18386666666666668)
            .select_variant("precision", "relative_error");
        out.push_back(
            expect({"levy-lemeshow-6.7-hmo-" + std::string(r.allocation) + "-" + r.key,
                    "Levy & Lemeshow 2008, §6.7 (printed pp. 176–179), relations (6.22) and (6.25)",
                    "HMO members 600/500/400 by age, episode variances 0.245/0.296/0.436, means "
                    "0.164/0.166/0.236, within 20% with virtual certainty, " +
                        std::string(r.allocation) + " allocation => " + r.key + " " +
                        format_num_en(r.expected)},
                   std::move(v), r.key, r.expected));
    }
}

void add_pass_118(std::vector<Fixture>& out) {
    struct Row {
        const char* allocation;
        int example;
        const char* page;
        double d;
        double expected;
    };
    // Equal totals are multiples of 4, one whole number per stratum. At a half-width of 5, equal
    // allocation needs about 52.5 units and moves up to 56, ending above the proportional 54,
    // although at 1 and 3 it is the smaller of the two.
    constexpr std::array<Row, 9> rows = {{
        {"proportional", 1, "118-6", 1, 1312},
        {"proportional", 1, "118-6", 3, 150},
        {"proportional", 1, "118-6", 5, 54},
        {"neyman", 3, "118-12", 1, 1118},
        {"neyman", 3, "118-12", 3, 128},
        {"neyman", 3, "118-12", 5, 46},
        {"equal", 4, "118-14", 1, 1280},
        {"equal", 4, "118-14", 3, 148},
        {"equal", 4, "118-14", 5, 56},
    }};
    for (const Row& r : rows) {
        RawValues v =
            strata_values({14000, 18000, 6000, 10000}, {10, 15, 20, 30}, 0.05, r.allocation);
        v.set("half_width_target", r.d);
        const std::string example = std::to_string(r.example);
        // Allocation and half-width both enter the id, which keeps the nine ids distinct; they
        // vary together with the example number across the rows.
        out.push_back(
            expect({"pass-118-ex" + example + "-" + r.allocation + "-d" + format_num_en(r.d),
                    "PASS chapter 118, Example " + example + " (printed p. " + r.page + ")",
                    "four strata, standard deviations 10/15/20/30, " + std::string(r.allocation) +
                        " allocation, half-width " + format_num_en(r.d) + ", 95% => " +
                        format_num_en(r.expected)},
                   std::move(v), "sample_size", r.expected));
    }
}

void add_yamane(std::vector<Fixture>& out) {
    struct Row {
        const char* key;
        double expected;
    };
    // The total can be traced by hand: with z close to 3 and a half-width of 3, 1/n is about 1/760
    // + 1/1000, so n is about 431.8 and rounds up to 432. Its shares are 259.2, 129.6 and 43.2,
    // and the one spare unit goes to the second stratum.
    constexpr std::array<Row, 4> rows = {{
        {"sample_size", 432},
        {"stratum_1_size", 259},
        {"stratum_2_size", 130},
        {"stratum_3_size", 43},
    }};
    for (const Row& r : rows) {
        RawValues v = strata_values({600, 300, 100}, {20, 30, 50}, 0.0027, "proportional");
        v.set("half_width_target", 3);
        out.push_back(
            expect({"pass-118-ex2-yamane-" + std::string(r.key),
                    "PASS chapter 118, Example 2 (printed p. 118-10), validating Yamane 1967",
                    "strata of 600/300/100, standard deviations 20/30/50, half-width 3, confidence "
                    "0.9973, proportional => " +
                        std::string(r.key) + " " + format_num_en(r.expected)},
                   std::move(v), r.key, r.expected));
    }
}

}  // namespace

// The order is a contract: the tests address fixtures by index, with 0–7 from the first group,
// 8–16 from the second and 17–20 from the third. A new example placed anywhere but the end shifts
// those positions.
std::vector<Fixture> survey_mean_stratified_examples() {
    std::vector<Fixture> out;
    add_hmo(out);
    add_pass_118(out);
    add_yamane(out);
    return out;
}

std::vector<Fixture> SurveyMeanStratified::fixtures() const {
    return survey_mean_stratified_examples();
}

}  // namespace sorvelt::epidemiology
