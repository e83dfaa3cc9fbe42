// The two rate-ratio methods side by side: sizes against SciPy's closed-form
// inversions for both, and every text of both in French. Each method's own
// contract is tested in its folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::rates {
namespace {

using call_inputs::Inputs;

const TwoPoissonRatio poisson;
const NegativeBinomialRatio negative_binomial;

// Filled by position from the included table, so the order of the fields must match the order of
// its columns.
struct Reference {
    // 0 selects the Poisson method, any other value the negative binomial.
    int method;
    const char* statistic;
    const char* null_variance;
    // Index into kinds below: 0 equality, 1 superiority by a margin, 2 non-inferiority.
    int frame;
    int lower_better;
    double margin, alpha, power, rate_control, log_ratio, exposure, exposure_treatment, allocation,
        dispersion, root;
    std::int64_t n;
};

constexpr Reference reference[] = {
#include "methods/rates/tests/reference/rate_ratio_sizes.inc"
};

TEST(RateRatioMethods, SizesAgreeWithSciPysClosedFormInversions) {
    // Fails when rows are lost from or added to the table, which the loop alone would not notice.
    ASSERT_EQ(std::size(reference), 480u);
    const SizeAxis axis = SizeAxis::participants("participants_per_group", "Subjects");
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"rate_control", r.rate_control},
                   {"log_rate_ratio", r.log_ratio},
                   {"dispersion", r.dispersion},
                   {"allocation_ratio", r.allocation}};
        in.choices = {{"tails", "one_sided"}, {"null_variance", r.null_variance}};
        const Method* method = &poisson;
        // The methods take exposure differently: Poisson reads one per group and also a choice of
        // statistic, the negative binomial a single mean. For the latter the statistic only labels
        // a failure.
        if (r.method == 0) {
            in.nums["exposure_control"] = r.exposure;
            in.nums["exposure_treatment"] = r.exposure_treatment;
            in.choices["method"] = r.statistic;
        } else {
            method = &negative_binomial;
            in.nums["mean_exposure"] = r.exposure;
        }
        const FrameKind kinds[] = {FrameKind::equality, FrameKind::superiority_margin,
                                   FrameKind::non_inferiority};
        in.analysis = Analysis{Frame{kinds[r.frame], r.margin}, r.alpha,
                               r.lower_better ? Direction::lower_better : Direction::higher_better};
        const engine::Evaluation at{*method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, r.power, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        // Whole sizes are compared exactly; the unrounded root is printed to show how near a
        // failing row lies to a rounding step.
        EXPECT_EQ(solved->whole, r.n)
            << r.statistic << " " << r.null_variance << " frame " << r.frame << " root " << r.root;
    }
}

TEST(RateRatioMethods, EveryTextHasItsFrenchForm) {
    // Held in a named local so that it lasts through the loop; a discarded temporary would be gone
    // before the first text is read.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (const Method* method :
         {static_cast<const Method*>(&poisson), static_cast<const Method*>(&negative_binomial)}) {
        french_texts::localized_and_checked(*method);
    }
}

}  // namespace
}  // namespace sorvelt::rates
