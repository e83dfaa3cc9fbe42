// Spearman's and Kendall's coefficients against the closed forms written out
// in R: the power at a size, the least size reaching a power, and the least
// size whose interval is no wider than a half-width.

#include <gtest/gtest.h>

#include <string>

#include "methods/correlation/rank/rank.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

struct Reference {
    bool kendall;
    double reference, anticipated, alpha;
    bool one_sided;
    double n, power, target;
    std::int64_t sized;
    double half_width;
    std::int64_t precise;
};

const Reference references[] = {
#include "methods/correlation/rank/tests/reference/rank_reference.inc"
};

TEST(RankReference, PowersSizesAndHalfWidthsAgreeWithR) {
    for (const Reference& r : references) {
        const Rank method(r.kendall ? VariantFlag::second : VariantFlag::first);
        contract_inputs::Inputs in;
        in.nums = {{"correlation_null", r.reference}, {"difference", r.anticipated - r.reference}};
        in.choices = {{"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.sizes = {{"participants", r.n}};
        const Analysis analysis{Frame::equality(), r.alpha, Direction::higher_better};
        EXPECT_NEAR(*method.power(in.context(analysis)), r.power, 1e-13) << method.id();
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, r.target, analysis), r.sized) << method.id();
        std::int64_t n = static_cast<std::int64_t>(method.smallest_n());
        for (;; ++n) {
            in.sizes = {{"participants", static_cast<double>(n)}};
            if (*method.half_width(in.context(analysis)) <= r.half_width) break;
        }
        EXPECT_EQ(n, r.precise) << method.id();
    }
}

}  // namespace
}  // namespace sorvelt::correlation
