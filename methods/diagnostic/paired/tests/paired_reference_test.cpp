// Two diagnostic tests on the same participants against base R (the table's
// script names the version): McNemar's exact power summed over every number
// of discordant pairs with dbinom and pbinom, the first stratum reaching a
// target power by a full scan, and the smallest stratum under each normal
// approximation, each size solved through the catalogue as a user's request.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "methods/diagnostic/paired/paired.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::diagnostic {
namespace {

struct PowerCase {
    double n, d, q, alpha, two_sided, power;
};
struct SizeCase {
    double test, p1, d, q, alpha, two_sided, target, n;
};

constexpr PowerCase powers[] = {
#define PAIRED_POWERS
#include "methods/diagnostic/paired/tests/reference/paired_reference.inc"
#undef PAIRED_POWERS
};
constexpr SizeCase sizes[] = {
#define PAIRED_SIZES
#include "methods/diagnostic/paired/tests/reference/paired_reference.inc"
#undef PAIRED_SIZES
};

constexpr std::string_view tests[] = {"exact", "connor", "machin", "miettinen"};

TEST(DiagnosticPairedReference, ExactPowersAgreeWithSumsOverDbinom) {
    ASSERT_GE(std::size(powers), 13u);
    const Paired method(Measure::sensitivity);
    double worst = 0;
    for (const PowerCase& c : powers) {
        contract_inputs::Inputs in;
        // Test 1's value only bounds the discordance here.
        in.nums = {{"value_1", 0.5}, {"difference", c.d}, {"proportion_discordant", c.q}};
        in.choices = {{"test", "exact"}, {"tails", c.two_sided == 1 ? "two_sided" : "one_sided"}};
        in.sizes = {{"diseased", c.n}};
        const auto got = method.power(in.context(Analysis{Frame::equality(), c.alpha}));
        ASSERT_TRUE(got) << c.n;
        EXPECT_NEAR(*got, c.power, 1e-11) << c.n << " " << c.d << " " << c.q;
        worst = std::max(worst, std::fabs(*got - c.power));
    }
    std::printf("[ accuracy ] exact paired power: worst absolute error %.3g over %zu points\n",
                worst, std::size(powers));
}

TEST(DiagnosticPairedReference, SizesAgreeWithRUnderEveryMethod) {
    ASSERT_GE(std::size(sizes), 12u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const SizeCase& c : sizes) {
        ComputeRequest r;
        r.method_id = "diagnostic-paired-sensitivities";
        r.target = InferenceTarget::sample_size;
        r.values = RawValues()
                       .set("value_1", c.p1)
                       .set("difference", c.d)
                       .set("proportion_discordant", c.q)
                       .set("alpha", c.alpha)
                       .set("power_target", c.target)
                       .select_variant("effect", "difference");
        const std::string_view test = tests[static_cast<int>(c.test)];
        example::choose(r.values, "test", test);
        example::choose(r.values, "tails", c.two_sided == 1 ? "two_sided" : "one_sided");
        const auto result = facade.compute(r);
        ASSERT_TRUE(result) << test << " " << c.d << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("diseased"), static_cast<std::int64_t>(c.n))
            << test << " " << c.p1 << " " << c.d << " " << c.q;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
