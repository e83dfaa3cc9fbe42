// Sizes, powers and interval sizes of the one-sample t test against R's
// power.t.test and the Student t interval (reference/make_one_sample_reference.R,
// output committed beside it): sizes to the participant, powers to 1e-9.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/means/one_sample/one_sample.hpp"

namespace sorvelt::means {
namespace {

// Here exact is the fractional size at which the power is reached, and whole is the number of
// participants to recruit for it. These row types must be declared before the include below, whose
// tables use them.
struct SizeRow {
    double delta, sd, alpha, power;
    int sides;
    double exact;
    int whole;
};
struct PowerRow {
    double n, delta, sd, alpha;
    int sides;
    double power;
};
// The field half_width is the target asked for, whereas half_width_there is the width actually
// obtained at whole participants.
struct IntervalRow {
    double sd, alpha, half_width;
    int whole;
    double half_width_there;
};
#include "methods/means/one_sample/tests/reference/one_sample_reference.inc"

const OneSampleMean method;
// Left empty because power() and half_width() take their inputs from the numbers, the sizes and
// the analysis alone.
const IdMap<std::string> no_choices;
const IdMap<std::vector<double>> no_vectors;

// One-sided is the superiority frame with no margin, as power.t.test's
// one-sided alternative.
Analysis analysis_of(int sides, double alpha) {
    // Any value of sides other than 2 selects the one-sided frame.
    return {sides == 2 ? Frame::equality() : Frame::superiority(0), alpha,
            Direction::higher_better};
}

TEST(OneSampleReference, SizesAgreeWithR) {
    // Taken from the schema so that the search runs under the method's own axis, with its minimum
    // of two.
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums{{"difference", row.delta}, {"sd", row.sd}};
        const engine::Evaluation at{method,     nums, no_choices,
                                    no_vectors, 1.0,  analysis_of(row.sides, row.alpha)};
        const auto n = engine::solve_size(at, row.power, {}, axis, "sample_size");
        const std::string where = "delta " + std::to_string(row.delta) + " sd " +
                                  std::to_string(row.sd) + " alpha " + std::to_string(row.alpha) +
                                  " power " + std::to_string(row.power) + " sides " +
                                  std::to_string(row.sides);
        // The message calls n.error(), which is valid only without a value; the macro evaluates
        // the streamed text only on failure. Stopping here also protects the dereferences that
        // follow.
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
        // The tolerance is relative, so a size of 34 may differ by 0.000034.
        EXPECT_NEAR(n->exact, row.exact, 1e-6 * row.exact) << where;
    }
}

TEST(OneSampleReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums{{"difference", row.delta}, {"sd", row.sd}};
        const IdMap<double> sizes{{"participants", row.n}};
        const PowerContext ctx{nums, no_choices, no_vectors, sizes,
                               analysis_of(row.sides, row.alpha)};
        const auto power = method.power(ctx);
        ASSERT_TRUE(power.has_value());
        // An absolute tolerance suits a quantity that lies between 0 and 1.
        EXPECT_NEAR(*power, row.power, 1e-9) << "n " << row.n << " delta " << row.delta << " alpha "
                                             << row.alpha << " sides " << row.sides;
    }
}

TEST(OneSampleReference, IntervalSizesAndHalfWidthsAgreeWithTheStudentInterval) {
    for (const IntervalRow& row : interval_rows) {
        // No difference is supplied, which also shows that the interval does not depend on one.
        const IdMap<double> nums{{"sd", row.sd}};
        const engine::Evaluation at{method,     nums, no_choices,
                                    no_vectors, 1.0,  analysis_of(2, row.alpha)};
        // Makes the half-width, with the row's target, the quantity the search below has to bring
        // down by raising the size.
        engine::AxisObjective width(at, {}, "participants", engine::AxisQuantity::half_width,
                                    row.half_width);
        const auto n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                    std::nullopt, "precision", "Participants");
        const std::string where = "sd " + std::to_string(row.sd) + " alpha " +
                                  std::to_string(row.alpha) + " half-width " +
                                  std::to_string(row.half_width);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
        // The width is evaluated at the reference size, not at the size just found, so a failed
        // search and a wrong formula show up as separate failures.
        const IdMap<double> sizes{{"participants", static_cast<double>(row.whole)}};
        EXPECT_NEAR(
            *method.half_width({nums, no_choices, no_vectors, sizes, analysis_of(2, row.alpha)}),
            row.half_width_there, 1e-12 * row.half_width_there)
            << where;
    }
}

}  // namespace
}  // namespace sorvelt::means
