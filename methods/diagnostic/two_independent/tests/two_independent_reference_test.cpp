// Two diagnostic tests in separate groups against base R (the table's
// script names the version): the pooled normal approximation's powers and
// sizes with equal groups from power.prop.test(strict = TRUE), and the
// enumerated power of the z-test from a double sum over dbinom on the whole
// support, pooled and unpooled, one- and two-sided, equal and unequal groups.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::diagnostic {
namespace {

// Table rows for equal-group power, equal-group size and enumerated power are checked at three
// depths. Power rows go through the method's contract, size rows through a catalogue request and
// its search, and enumerated rows straight to the free function. The loops keep no state between
// rows except the largest error, which is printed at the end.
struct NormalPower {
    double n, p1, p2, alpha, power;
};
struct NormalSize {
    double p1, p2, alpha, target, n;
};
// Counts and flags are doubles like the rest: counts are cast at the call, and a flag is true when
// it equals 1.
struct Enumerated {
    double n1, n2, p1, p2, alpha, two_sided, pooled, power;
};

constexpr NormalPower normal_powers[] = {
#define TWO_INDEPENDENT_NORMAL_POWERS
#include "methods/diagnostic/two_independent/tests/reference/two_independent_reference.inc"
#undef TWO_INDEPENDENT_NORMAL_POWERS
};
constexpr NormalSize normal_sizes[] = {
#define TWO_INDEPENDENT_NORMAL_SIZES
#include "methods/diagnostic/two_independent/tests/reference/two_independent_reference.inc"
#undef TWO_INDEPENDENT_NORMAL_SIZES
};
constexpr Enumerated enumerated[] = {
#define TWO_INDEPENDENT_ENUMERATED
#include "methods/diagnostic/two_independent/tests/reference/two_independent_reference.inc"
#undef TWO_INDEPENDENT_ENUMERATED
};

const TwoIndependent method(Measure::sensitivity);

// The method takes a difference and adds it back to value_1, so test 2's value may differ from p2
// by a rounding. Variance and tails are left out, which power() reads as pooled and two-sided.
contract_inputs::Inputs entered(double n, double p1, double p2, std::string_view how) {
    contract_inputs::Inputs in;
    in.nums = {{"value_1", p1}, {"difference", p2 - p1}};
    in.choices = {{"method", std::string(how)}};
    in.sizes = {{"diseased_per_group", n}};
    return in;
}

TEST(DiagnosticTwoIndependentReference, NormalPowersAgreeWithPowerPropTest) {
    // A minimum row count keeps a shortened table from passing on a loop that checks little or
    // nothing.
    ASSERT_GE(std::size(normal_powers), 9u);
    for (const NormalPower& c : normal_powers) {
        const auto got = method.power(
            entered(c.n, c.p1, c.p2, "normal").context(Analysis{Frame::equality(), c.alpha}));
        ASSERT_TRUE(got);
        // The two-sided approximation adds the tail opposite the difference, as strict = TRUE
        // does; without it small differences would disagree.
        EXPECT_NEAR(*got, c.power, 1e-12) << c.n << " " << c.p1 << " " << c.p2;
    }
}

TEST(DiagnosticTwoIndependentReference, NormalSizesAgreeWithPowerPropTest) {
    ASSERT_GE(std::size(normal_sizes), 6u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const NormalSize& c : normal_sizes) {
        ComputeRequest r;
        r.method_id = "diagnostic-two-sensitivities";
        r.target = InferenceTarget::sample_size;
        r.values = RawValues()
                       .set("value_1", c.p1)
                       .set("difference", c.p2 - c.p1)
                       .set("alpha", c.alpha)
                       .set("power_target", c.target)
                       .select_variant("effect", "difference");
        // The method must be chosen here, since power() falls back to the enumeration.
        example::choose(r.values, "method", "normal");
        const auto result = facade.compute(r);
        ASSERT_TRUE(result) << result.error().text();
        EXPECT_EQ(result->size.analysed("diseased_per_group"), static_cast<std::int64_t>(c.n))
            << c.p1 << " " << c.p2;
    }
}

TEST(DiagnosticTwoIndependentReference, EnumeratedPowersAgreeWithADoubleSumOverDbinom) {
    ASSERT_GE(std::size(enumerated), 13u);
    double worst = 0;
    for (const Enumerated& c : enumerated) {
        // Equal proportions take +1. The sign matters one-sided; two-sided, both tails are counted
        // whatever it is.
        const double sign = c.p2 - c.p1 < 0 ? -1 : 1;
        const double got = two_independent::enumerated(
            static_cast<std::uint64_t>(c.n1), static_cast<std::uint64_t>(c.n2), c.two_sided == 1,
            c.pooled == 1, c.p1, c.p2, sign, c.alpha);
        // Each window omits at most 5e-16 beyond either end, far below this tolerance.
        EXPECT_NEAR(got, c.power, 1e-11) << c.n1 << " " << c.n2 << " " << c.p1 << " " << c.p2;
        worst = std::max(worst, std::fabs(got - c.power));
    }
    std::printf("[ accuracy ] enumerated z-test power: worst absolute error %.3g over %zu points\n",
                worst, std::size(enumerated));
}

}  // namespace
}  // namespace sorvelt::diagnostic
