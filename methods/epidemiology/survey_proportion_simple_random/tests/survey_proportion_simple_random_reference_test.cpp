// Sizes of the survey proportion from a simple random sample, computed by
// the whole engine from entered values (a half-width, or a relative error of
// P; either convention; with or without a population), against the closed
// forms of R's qnorm
// (reference/make_survey_proportion_simple_random_reference.R, output
// committed beside it): to the unit.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct SizeRow {
    double p, relative_error, half_width;
    int relative;
    double population, alpha;
    int n_minus_one;
    int n;
};
#include "methods/epidemiology/survey_proportion_simple_random/tests/reference/survey_proportion_simple_random_reference.inc"

TEST(SurveyProportionSimpleRandomReference, SizesAgreeWithTheClosedForms) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = "survey-proportion-simple-random";
        r.target = InferenceTarget::precision;
        r.values = RawValues().set("p_anticipated", row.p).set("alpha", row.alpha);
        if (row.relative == 1) {
            r.values.set("relative_error", row.relative_error)
                .select_variant("precision", "relative_error");
        } else {
            r.values.set("half_width_target", row.half_width);
        }
        if (row.population != infinity) r.values.set("population_size", row.population);
        example::choose(r.values, "finite_population_correction",
                        row.n_minus_one == 1 ? "n_minus_one" : "n");
        const auto result = facade.compute(r);
        const std::string where =
            "P " + std::to_string(row.p) + " d " + std::to_string(row.half_width) + " N " +
            std::to_string(row.population) + " alpha " + std::to_string(row.alpha) + " exact " +
            std::to_string(row.n_minus_one);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("sample_size"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
