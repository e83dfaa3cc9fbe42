// Fleming's designs against an R convolution over dbinom
// (reference/make_fleming_reference.R, output committed beside it): the
// boundaries of his rule, the exact realised level, power, average sample
// numbers and early-stopping probabilities at given totals, and the smallest
// total meeting both limits, for a spread of rates, levels, stage counts and
// weights.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "methods/phase2/fleming/fleming.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

// One reference design at a given total. The type has to be declared before the .inc file is
// included below, and a change to the order of its fields has to be matched in the rows written
// against it.
struct EvaluatedRow {
    double p0, p1, alpha;
    std::vector<double> weights;
    int n;
    std::vector<std::int64_t> accept, reject;
    double p_a, realised_alpha, power, asn_null, asn_alternative, pet_null, pet_alternative;
};
// One search for the smallest total reaching the power `goal`. An n of 0 marks a design for which
// the search must report no solution.
struct SearchedRow {
    double p0, p1, alpha, goal;
    std::vector<double> weights;
    int n;
};
#include "methods/phase2/fleming/tests/reference/fleming_reference.inc"

const Fleming method;

// Names the failing row in a message, since one test body loops over the whole table.
std::string label_of(double p0, double p1, double alpha, const std::vector<double>& weights) {
    std::string label = std::to_string(p0) + " " + std::to_string(p1) + " " + std::to_string(alpha);
    for (const double w : weights)
        label += " " + std::to_string(w);
    return label;
}

TEST(FlemingReference, BoundariesAndCharacteristicsMatchTheConvolution) {
    for (const EvaluatedRow& row : evaluated_rows) {
        const std::string label =
            label_of(row.p0, row.p1, row.alpha, row.weights) + " N " + std::to_string(row.n);
        const auto at = fleming::evaluate(static_cast<std::uint64_t>(row.n), row.weights,
                                          {row.p0, row.p1}, row.alpha);
        ASSERT_TRUE(at) << label << ": " << refusal_text::refusal_of(at);
        EXPECT_EQ(at->plan.futility, row.accept) << label;
        // Fatal, because the loop below indexes both lists by the same k.
        ASSERT_EQ(at->plan.efficacy.size(), row.reject.size()) << label;
        // The plan holds optional unsigned rejection points while the table holds plain signed
        // ones. Each look in the table therefore needs a rejection point here.
        for (std::size_t k = 0; k < row.reject.size(); ++k)
            EXPECT_EQ(static_cast<std::int64_t>(*at->plan.efficacy[k]), row.reject[k]) << label;
        EXPECT_NEAR(at->p_a, row.p_a, 1e-14) << label;
        EXPECT_NEAR(at->null.reject, row.realised_alpha, 1e-13) << label;
        EXPECT_NEAR(at->alternative.reject, row.power, 1e-13) << label;
        // The average sample numbers are counts of participants, not probabilities, so rounding
        // error grows with the total and the absolute tolerance is a hundred times wider.
        EXPECT_NEAR(at->null.expected_size, row.asn_null, 1e-11) << label;
        EXPECT_NEAR(at->alternative.expected_size, row.asn_alternative, 1e-11) << label;
        EXPECT_NEAR(at->null.early_stop, row.pet_null, 1e-13) << label;
        EXPECT_NEAR(at->alternative.early_stop, row.pet_alternative, 1e-13) << label;
    }
}

TEST(FlemingReference, SearchedTotalsMatchTheConvolution) {
    for (const SearchedRow& row : searched_rows) {
        const std::string label =
            label_of(row.p0, row.p1, row.alpha, row.weights) + " goal " + std::to_string(row.goal);
        // No "stages" value is set: the number of stages follows from the number of weights. The
        // level goes in through the analysis context, not through nums.
        contract_inputs::Inputs in;
        in.nums = {{"p_poor", row.p0}, {"p_good", row.p1}};
        in.vectors = {{"stage_weights", row.weights}};
        const auto d = method.design(
            in.context({Frame::equality(), row.alpha, Direction::higher_better}), row.goal);
        // The refusal is the expected answer here, and the row ends with it, as there is no total
        // to compare.
        if (row.n == 0) {
            ASSERT_FALSE(d) << label;
            EXPECT_EQ(d.error().kind_name(), "no_solution") << label;
            continue;
        }
        ASSERT_TRUE(d) << label << ": " << refusal_text::refusal_of(d);
        EXPECT_EQ(d->sizes.at("participants"), row.n) << label;
    }
}

}  // namespace
}  // namespace sorvelt::phase2
