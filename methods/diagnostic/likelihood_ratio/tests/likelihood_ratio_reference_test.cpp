// The likelihood-ratio design against base R (the table's script names the
// version): the smallest whole number of diseased whose log-scale half-width
// from qnorm does not exceed the target, the target entered as a threshold or
// as the half-width itself, at several levels and ratios of non-diseased,
// each solved through the catalogue as a user's request.

#include <gtest/gtest.h>

#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::diagnostic {
namespace {

struct SizeCase {
    double positive, sensitivity, specificity, k, alpha, threshold, half_width, n;
};

constexpr SizeCase sizes[] = {
#define LIKELIHOOD_RATIO_SIZES
#include "methods/diagnostic/likelihood_ratio/tests/reference/likelihood_ratio_reference.inc"
#undef LIKELIHOOD_RATIO_SIZES
};

TEST(DiagnosticLikelihoodRatioReference, SizesAgreeWithQnormInR) {
    ASSERT_GE(std::size(sizes), 13u);
    const Ulvarn& facade = catalogue_checks::facade();
    for (const SizeCase& c : sizes) {
        ComputeRequest r;
        r.method_id = "diagnostic-likelihood-ratio";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("sensitivity", c.sensitivity)
                       .set("specificity", c.specificity)
                       .set("non_diseased_ratio", c.k)
                       .set("alpha", c.alpha);
        if (c.threshold > 0)
            r.values.set("threshold", c.threshold).select_variant("precision", "threshold");
        else
            r.values.set("half_width_target", c.half_width)
                .select_variant("precision", "log_half_width");
        example::choose(r.values, "ratio", c.positive == 1 ? "positive" : "negative");
        const auto result = facade.compute(r);
        ASSERT_TRUE(result) << c.sensitivity << " " << c.specificity << ": "
                            << result.error().text();
        EXPECT_EQ(result->size.analysed("diseased"), static_cast<std::int64_t>(c.n))
            << c.sensitivity << " " << c.specificity << " " << c.k << " " << c.alpha;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
