// Sizes of the survey mean from a simple random sample, computed by the
// whole engine from entered values (a half-width, or a relative error of the
// anticipated mean; either convention; with or without a population),
// against the closed forms of R's qnorm
// (reference/make_survey_mean_simple_random_reference.R, output committed
// beside it): to the unit.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct SizeRow {
    double sd, mean, relative_error, half_width;
    int relative;
    double population, alpha;
    int n_minus_one;
    int n;
};
#include "methods/epidemiology/survey_mean_simple_random/tests/reference/survey_mean_simple_random_reference.inc"

TEST(SurveyMeanSimpleRandomReference, SizesAgreeWithTheClosedForms) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = "survey-mean-simple-random";
        r.target = InferenceTarget::precision;
        r.values = RawValues().set("sd", row.sd).set("alpha", row.alpha);
        if (row.relative == 1) {
            r.values.set("relative_error", row.relative_error)
                .set("mean_anticipated", row.mean)
                .select_variant("precision", "relative_error");
        } else {
            r.values.set("half_width_target", row.half_width);
        }
        if (row.population != infinity) r.values.set("population_size", row.population);
        example::choose(r.values, "finite_population_correction",
                        row.n_minus_one == 1 ? "n_minus_one" : "n");
        const auto result = facade.compute(r);
        const std::string where =
            "sd " + std::to_string(row.sd) + " d " + std::to_string(row.half_width) + " N " +
            std::to_string(row.population) + " alpha " + std::to_string(row.alpha) + " exact " +
            std::to_string(row.n_minus_one);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("sample_size"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
