// One test's sensitivity or specificity against base R (the table's script
// names the version): the exact powers of pbinom and qbinom over the whole
// support, the first stratum reaching a target power by the engine's
// whole-number scan (exact test) or its continuous search (normal
// approximation), and the first stratum whose exact interval from qbeta is
// narrow enough, each solved through the catalogue as a user's request.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/diagnostic/stratum_power.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::diagnostic {
namespace {

struct PowerCase {
    double n, p0, p1, alpha, sides, power;
};
struct SizeCase {
    double test, p0, p1, alpha, sides, target, n;
};
struct IntervalCase {
    double p, alpha, half_width, n;
};

constexpr PowerCase powers[] = {
#define ONE_SAMPLE_POWERS
#include "methods/diagnostic/one_sample/tests/reference/one_sample_reference.inc"
#undef ONE_SAMPLE_POWERS
};
constexpr SizeCase sizes[] = {
#define ONE_SAMPLE_SIZES
#include "methods/diagnostic/one_sample/tests/reference/one_sample_reference.inc"
#undef ONE_SAMPLE_SIZES
};
constexpr IntervalCase intervals[] = {
#define ONE_SAMPLE_INTERVALS
#include "methods/diagnostic/one_sample/tests/reference/one_sample_reference.inc"
#undef ONE_SAMPLE_INTERVALS
};

// The request a user makes for the stratum: the anticipated value entered
// as such, against the null value.
ComputeRequest request(InferenceTarget target, double p0, double p1, double alpha, bool two_sided) {
    ComputeRequest r;
    r.method_id = "diagnostic-sensitivity";
    r.target = target;
    r.values = RawValues()
                   .set("null_value", p0)
                   .set("alternative_value", p1)
                   .set("alpha", alpha)
                   .select_variant("effect", "alternative_value");
    example::choose(r.values, "tails", two_sided ? "two_sided" : "one_sided");
    return r;
}

TEST(DiagnosticOneSampleReference, ExactPowersAgreeWithPbinomOverTheWholeSupport) {
    ASSERT_GE(std::size(powers), 100u);
    double worst = 0;
    for (const PowerCase& c : powers) {
        const bool two_sided = c.sides == 2;
        const auto n = static_cast<std::uint64_t>(c.n);
        const double got = stratum_power::exact_power_uncached(n, two_sided, c.p0, c.p1, c.alpha);
        // The masses' cancelling logarithms cost about (ln n!)·4e-16.
        const double tolerance = c.n <= 1000 ? 1e-12 : 5e-11;
        EXPECT_NEAR(got, c.power, tolerance) << c.n << " " << c.p0 << " " << c.p1;
        worst = std::max(worst, std::fabs(got - c.power));
    }
    std::printf("[ accuracy ] exact stratum power: worst absolute error %.3g over %zu points\n",
                worst, std::size(powers));
}

TEST(DiagnosticOneSampleReference, SizesAgreeWithAFullScanInR) {
    ASSERT_GE(std::size(sizes), 10u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const SizeCase& c : sizes) {
        ComputeRequest r = request(InferenceTarget::sample_size, c.p0, c.p1, c.alpha, c.sides == 2);
        r.values.set("power_target", c.target);
        example::choose(r.values, "test", c.test == 0 ? "exact" : "normal");
        const auto result = facade.compute(r);
        ASSERT_TRUE(result) << c.p0 << " " << c.p1 << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("diseased"), static_cast<std::int64_t>(c.n))
            << (c.test == 0 ? "exact " : "normal ") << c.p0 << " " << c.p1;
    }
}

TEST(DiagnosticOneSampleReference, ExactIntervalSizesAgreeWithQbeta) {
    ASSERT_GE(std::size(intervals), 12u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const IntervalCase& c : intervals) {
        ComputeRequest r = request(InferenceTarget::precision, 0.5, c.p, c.alpha, true);
        r.values.set("half_width_target", c.half_width);
        const auto result = facade.compute(r);
        ASSERT_TRUE(result) << c.p << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("diseased"), static_cast<std::int64_t>(c.n))
            << c.p << " " << c.alpha << " " << c.half_width;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
