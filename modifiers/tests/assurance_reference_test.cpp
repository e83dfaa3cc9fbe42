// The assurance of the pooled two-sample t test with a normal prior on the
// difference (truncated or not) and, in two cases, a uniform or gamma prior
// on the standard deviation, requested through the catalogue, against R's
// integrate over the power of power.t.test
// (reference/make_assurance_reference.R, output committed beside it): within
// 1e-8 over one prior (16-point panels; the one-sided cases also carry the
// superiority margin of 1e-9 that R's test lacks) and within 1e-5 over two
// (12-point panels, 6e-6 at worst here).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "methods/shared/priors.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct AssuranceRow {
    double n, sd, alpha;
    int sides;
    double mu, tau, lo, hi;
    const char* sd_prior;
    double a, b;
    double assurance;
};
#include "modifiers/tests/reference/assurance_reference.inc"

TEST(AssuranceReference, ThePooledTAgreesWithRIntegratingPowerTTestOverThePrior) {
    for (const AssuranceRow& row : assurance_rows) {
        RawValues values = RawValues()
                               .set("difference", row.mu)
                               .set("sd", row.sd)
                               .set("alpha", row.alpha)
                               .set("participants_per_arm", row.n);
        std::optional<priors::Truncation> truncation;
        if (std::isfinite(row.lo)) truncation = priors::Truncation{row.lo, row.hi};
        priors::normal(values, priors::Slot::effect(), truncation, row.mu, row.tau);
        const std::string_view sd_prior = row.sd_prior;
        if (sd_prior != "none") {
            testing::choose(values, "nuisance_a", "sd");
            testing::choose(values, "nuisance_a_prior", std::string(sd_prior));
            if (sd_prior == "uniform") {
                values.set("nuisance_a_prior_min", row.a).set("nuisance_a_prior_max", row.b);
            } else {
                values.set("nuisance_a_prior_location", row.a).set("nuisance_a_prior_scale", row.b);
            }
        }
        // One-sided in the favourable direction, as power.t.test's one.sided.
        testing::choose(values, "frame",
                        row.sides == 1 ? "superiority_margin" : "equality_two_sided")
            .set("margin", 1e-9);
        const auto result = testing::catalogue().compute(testing::request(
            testing::pooled, {"frame", "assurance"}, InferenceTarget::power, values));
        const std::string where = "n " + std::to_string(row.n) + " mu " + std::to_string(row.mu) +
                                  " tau " + std::to_string(row.tau) + " sd prior " + row.sd_prior;
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        const double tolerance = sd_prior == "none" ? 1e-8 : 1e-5;
        EXPECT_NEAR(*result->achieved.get("assurance"), row.assurance, tolerance) << where;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
