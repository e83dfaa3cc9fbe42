// Totals and per-stratum numbers of the survey mean from a stratified
// sample, computed by the whole engine from entered values (three
// allocations, both corrections, two levels) against an R computation of the
// stratified variance and the largest-remainder rule
// (reference/make_survey_mean_stratified_reference.R, output committed
// beside it): to the unit.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

// Must be declared before the include that follows, whose rows are of this type. The arrays have
// room for four strata; in a row with fewer, just the first `strata` entries count. `values` holds
// the standard deviations.
struct StratifiedRow {
    int strata;
    std::array<double, 4> populations, values;
    const char* allocation;
    int n_minus_one;
    double alpha, half_width;
    int total;
    std::array<int, 4> units;
};
#include "methods/epidemiology/survey_mean_stratified/tests/reference/survey_mean_stratified_reference.inc"

TEST(SurveyMeanStratifiedReference, TotalsAndStrataAgreeWithR) {
    const Ulvarn facade = methods::ulvarn({});
    for (const StratifiedRow& row : stratified_rows) {
        // Cuts each fixed array down to the strata in use, so unused trailing slots never reach
        // the engine as strata with a population of 0.
        const auto l = static_cast<std::size_t>(row.strata);
        ComputeRequest r;
        r.method_id = "survey-mean-stratified";
        r.target = InferenceTarget::precision;
        r.values = RawValues().set("half_width_target", row.half_width).set("alpha", row.alpha);
        example::count(r.values, "strata", row.strata);
        r.values
            .set_vector("stratum_population",
                        std::vector<double>(row.populations.begin(), row.populations.begin() + l))
            .set_vector("stratum_sd",
                        std::vector<double>(row.values.begin(), row.values.begin() + l));
        example::choose(r.values, "allocation", row.allocation);
        // The table stores the correction as a number: 1 selects "n_minus_one" and anything else
        // "n".
        example::choose(r.values, "finite_population_correction",
                        row.n_minus_one == 1 ? "n_minus_one" : "n");
        const auto result = facade.compute(r);
        // Identifies the failing row in each message, since the loop runs through the table within
        // a single test. The number after "exact" is the n_minus_one flag.
        const std::string where = "N1 " + std::to_string(row.populations[0]) + " " +
                                  row.allocation + " exact " + std::to_string(row.n_minus_one) +
                                  " alpha " + std::to_string(row.alpha) + " d " +
                                  std::to_string(row.half_width);
        // An ASSERT, because the lines below dereference the result; a refused row ends the test
        // with its error text.
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("sample_size"), row.total) << where;
        for (std::size_t h = 0; h < l; ++h) {
            const AssumptionRow* stratum = nullptr;
            for (const AssumptionRow& a : result->assumptions) {
                // Row ids count strata from 1, while the arrays count from 0.
                if (a.param_id == "stratum_" + std::to_string(h + 1) + "_size") stratum = &a;
            }
            // A stratum without a row leaves the pointer null, and the next line would dereference
            // it.
            ASSERT_NE(stratum, nullptr) << where << " stratum " << h + 1;
            // Exact comparison of doubles is sound here because both sides hold small whole
            // numbers.
            EXPECT_EQ(stratum->value, static_cast<double>(row.units[h]))
                << where << " stratum " << h + 1;
        }
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
