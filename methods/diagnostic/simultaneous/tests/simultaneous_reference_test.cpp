// One test's sensitivity and specificity sized together against base R (the
// table's script names the version): joint powers from pbinom over the whole
// support (or pnorm) on both floored strata, the first total reaching a
// target power by a full scan, and the first total at which both exact
// (qbeta) or Wilson intervals are narrow enough, each solved through the
// catalogue as a user's request.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::diagnostic {
namespace {

// Compares the method with tables computed in R, held in one include file that is read three
// times, a macro choosing the table each time. Joint powers are checked by calling the method
// directly, while sample sizes and precision totals go through the catalogue as complete requests.
// All columns are doubles, flags included: two_sided is 1 for a two-sided test, test is 0 for
// exact and 1 for normal, and interval is 0 for Clopper–Pearson, with the other value read as
// Wilson.
struct PowerCase {
    double total, prevalence, se0, se1, sp0, sp1, alpha, two_sided, test, power;
};
// The total is a whole number held as a double, so it is cast before it is compared with the
// solved size.
struct SizeCase {
    double prevalence, se0, se1, sp0, sp1, alpha, two_sided, test, target, total;
};
// There are no columns for null values or sidedness, since an interval's width does not depend on
// them.
struct WidthCase {
    double prevalence, se1, sp1, alpha, interval, half_width, total;
};

// The macro is defined just around the include and undefined straight after, so that the next
// array selects its own table alone.
constexpr PowerCase powers[] = {
#define SIMULTANEOUS_POWERS
#include "methods/diagnostic/simultaneous/tests/reference/simultaneous_reference.inc"
#undef SIMULTANEOUS_POWERS
};
constexpr SizeCase sizes[] = {
#define SIMULTANEOUS_SIZES
#include "methods/diagnostic/simultaneous/tests/reference/simultaneous_reference.inc"
#undef SIMULTANEOUS_SIZES
};
constexpr WidthCase widths[] = {
#define SIMULTANEOUS_WIDTHS
#include "methods/diagnostic/simultaneous/tests/reference/simultaneous_reference.inc"
#undef SIMULTANEOUS_WIDTHS
};

// Turns one row into the raw entries a user would submit, without a target; each test adds its own
// before solving.
RawValues design(double prevalence, double se0, double se1, double sp0, double sp1, double alpha,
                 bool two_sided, bool normal) {
    RawValues v = RawValues()
                      .set("sensitivity_null", se0)
                      .set("sensitivity", se1)
                      .set("specificity_null", sp0)
                      .set("specificity", sp1)
                      .set("prevalence", prevalence)
                      .set("alpha", alpha);
    example::choose(v, "test", normal ? "normal" : "exact");
    return example::choose(v, "tails", two_sided ? "two_sided" : "one_sided");
}

ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-sensitivity-and-specificity";
    r.target = target;
    r.values = std::move(values);
    return r;
}

TEST(DiagnosticSimultaneousReference, JointPowersAgreeWithPbinomOnBothFlooredStrata) {
    // A minimum row count keeps the test from passing on an empty or cut-down table, where the
    // loop would check little or nothing.
    ASSERT_GE(std::size(powers), 20u);
    const Simultaneous method;
    double worst = 0;
    for (const PowerCase& c : powers) {
        contract_inputs::Inputs in;
        in.nums = {{"sensitivity_null", c.se0},
                   {"sensitivity", c.se1},
                   {"specificity_null", c.sp0},
                   {"specificity", c.sp1},
                   {"prevalence", c.prevalence}};
        in.choices = {{"test", c.test == 0 ? "exact" : "normal"},
                      {"tails", c.two_sided == 1 ? "two_sided" : "one_sided"}};
        in.sizes = {{"participants", c.total}};
        // The level travels in the analysis context here and not among the numbers, because the
        // method is called without the catalogue.
        const auto got = method.power(in.context(Analysis{Frame::equality(), c.alpha}));
        ASSERT_TRUE(got) << c.total;
        // The bound is the accuracy promised for the exact powers, applied to the normal rows as
        // well.
        EXPECT_NEAR(*got, c.power, 5e-11) << c.total << " " << c.prevalence;
        // Kept for the printed summary; the verdict rests on the expectation above.
        worst = std::max(worst, std::fabs(*got - c.power));
    }
    std::printf("[ accuracy ] joint power: worst absolute error %.3g over %zu points\n", worst,
                std::size(powers));
}

TEST(DiagnosticSimultaneousReference, TotalsAgreeWithAFullScanInR) {
    ASSERT_GE(std::size(sizes), 15u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const SizeCase& c : sizes) {
        RawValues v = design(c.prevalence, c.se0, c.se1, c.sp0, c.sp1, c.alpha, c.two_sided == 1,
                             c.test == 1);
        v.set("power_target", c.target);
        const auto result = facade.compute(request(InferenceTarget::sample_size, std::move(v)));
        ASSERT_TRUE(result) << c.prevalence << " " << c.se1 << ": " << result.error().text();
        // Equality to the participant is required: since power can fall as the total grows, a
        // solver that skipped ahead could settle on a later total than the first that reaches the
        // target.
        EXPECT_EQ(result->size.analysed("participants"), static_cast<std::int64_t>(c.total))
            << c.prevalence << " " << c.se1 << " " << c.sp1;
    }
}

TEST(DiagnosticSimultaneousReference, PrecisionTotalsAgreeWithQbetaAndWilsonInR) {
    ASSERT_GE(std::size(widths), 6u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const WidthCase& c : widths) {
        // The nulls of 0.5, the two-sided tails and the exact test complete the design but do not
        // affect the half-widths.
        RawValues v = design(c.prevalence, 0.5, c.se1, 0.5, c.sp1, c.alpha, true, false);
        v.set("half_width_target", c.half_width);
        example::choose(v, "interval", c.interval == 0 ? "clopper_pearson" : "wilson");
        const auto result = facade.compute(request(InferenceTarget::precision, std::move(v)));
        ASSERT_TRUE(result) << c.prevalence << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), static_cast<std::int64_t>(c.total))
            << c.prevalence << " " << c.se1 << " " << c.sp1;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
