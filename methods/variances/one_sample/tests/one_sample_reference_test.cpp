// Powers, sizes and interval sizes of the one-sample variance method against
// R's pchisq, qchisq and qf (reference/make_one_sample_reference.R, output
// committed beside it): powers to 1e-12, sizes to the participant.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/one_sample/one_sample.hpp"

namespace sorvelt::variances {
namespace {

// Compares the method with reference rows that the included .inc file fills in, one table for each
// row type declared here. Powers are asked of the method directly, whereas sizes run through the
// engine's searches, so those tests cover the method and the search together. Rows give the
// variance or its ratio in plain form, and the tests turn it into the log ratio and constant that
// the method reads.
struct PowerRow {
    double theta, n, alpha;
    int sides;
    double power;
};
// theta is the ratio of the variance to the constant, target the power to reach and whole the
// expected number of participants.
struct SizeRow {
    double theta, alpha;
    int sides;
    double target;
    int whole;
};
// sd_scale is 1 for an interval on the standard deviation. A tolerance probability or pilot that
// is not above 0 means that none is given.
struct IntervalRow {
    double variance, alpha;
    int sd_scale;
    double tolerance_probability, pilot, half_width;
    int whole;
};
// Has no variance, because the relative error does not depend on it. The row types must stand
// before the include below, whose tables use them.
struct RelativeRow {
    double alpha;
    int sd_scale;
    double r;
    int whole;
};
#include "methods/variances/one_sample/tests/reference/one_sample_reference.inc"

const VarianceOneSample method;
const IdMap<std::vector<double>> no_vectors;

// Everything but the level is the same throughout: a plain test against the constant, with no
// margin.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Any count other than 1 is read as two-sided.
IdMap<std::string> tails(int sides) {
    return {{"tails", sides == 1 ? "one_sided" : "two_sided"}};
}

TEST(VarianceOneSampleReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        // The constant 2.0 is arbitrary: the power depends on the variance through theta alone.
        // The size test below uses 1.0 for the same reason.
        const IdMap<double> nums{{"log_variance_ratio", std::log(row.theta)},
                                 {"variance_null", 2.0}};
        const IdMap<double> sizes{{"participants", row.n}};
        const IdMap<std::string> choices = tails(row.sides);
        const auto power = method.power({nums, choices, no_vectors, sizes, at_level(row.alpha)});
        // Has to be an ASSERT, as the next check dereferences the result.
        ASSERT_TRUE(power.has_value());
        EXPECT_NEAR(*power, row.power, 1e-12) << "theta " << row.theta << " n " << row.n
                                              << " alpha " << row.alpha << " sides " << row.sides;
    }
}

TEST(VarianceOneSampleReference, SizesAgreeWithR) {
    // The axis comes from the schema, so the search starts from the minimum of 2 declared there.
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums{{"log_variance_ratio", std::log(row.theta)},
                                 {"variance_null", 1.0}};
        const IdMap<std::string> choices = tails(row.sides);
        const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, at_level(row.alpha)};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where =
            "theta " + std::to_string(row.theta) + " alpha " + std::to_string(row.alpha) +
            " sides " + std::to_string(row.sides) + " target " + std::to_string(row.target);
        // The message is built only on failure, so error() is not called on a result that holds a
        // size.
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

// Finds the smallest whole size whose half-width meets the target. It returns a value and so
// cannot use ASSERT; a failed search is recorded and gives -1, which no expected size equals.
std::int64_t precision_size(const IdMap<double>& nums, const IdMap<std::string>& choices,
                            double alpha, double target) {
    const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, at_level(alpha)};
    engine::AxisObjective width(at, {}, "participants", engine::AxisQuantity::half_width, target);
    const auto n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                std::nullopt, "precision", "Participants");
    EXPECT_TRUE(n.has_value()) << n.error().text();
    return n ? n->whole : -1;
}

TEST(VarianceOneSampleReference, IntervalSizesAgreeWithR) {
    for (const IntervalRow& row : interval_rows) {
        // With a constant of 3.0 the row's variance survives only as 3 · exp(ln(variance / 3)), so
        // a method that built its interval on the constant would fail here.
        IdMap<double> nums{{"log_variance_ratio", std::log(row.variance / 3.0)},
                           {"variance_null", 3.0},
                           {"half_width_target", row.half_width}};
        // A missing key is how the method is told that there is no tolerance probability; storing
        // the row's placeholder would be read as an entered value.
        if (row.tolerance_probability > 0)
            nums["tolerance_probability"] = row.tolerance_probability;
        if (row.pilot > 0) nums["pilot_size"] = row.pilot;
        const IdMap<std::string> choices{
            {"scale", row.sd_scale == 1 ? "standard_deviation" : "variance"}};
        EXPECT_EQ(precision_size(nums, choices, row.alpha, row.half_width), row.whole)
            << "variance " << row.variance << " alpha " << row.alpha << " sd " << row.sd_scale
            << " tolerance " << row.tolerance_probability << " pilot " << row.pilot;
    }
}

TEST(VarianceOneSampleReference, RelativeErrorSizesAgreeWithR) {
    for (const RelativeRow& row : relative_rows) {
        // r is given twice: as the entry that the method checks and, in the call below, as the
        // value the search must reach.
        const IdMap<double> nums{
            {"log_variance_ratio", 0.0}, {"variance_null", 1.0}, {"half_width_target", row.r}};
        const IdMap<std::string> choices{
            {"scale", row.sd_scale == 1 ? "standard_deviation" : "variance"},
            {"criterion", "relative_error"}};
        EXPECT_EQ(precision_size(nums, choices, row.alpha, row.r), row.whole)
            << "alpha " << row.alpha << " sd " << row.sd_scale << " r " << row.r;
    }
}

}  // namespace
}  // namespace sorvelt::variances
