// Powers, sizes and interval sizes of the variance-ratio method against R's
// pf and qf under every frame, with equal and unequal arms
// (reference/make_ratio_reference.R, output committed beside it): powers to
// 1e-12, sizes to the participant.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/ratio/ratio.hpp"

namespace sorvelt::variances {
namespace {

// The structs stand before the include because the included tables are built from them, and the
// order of the fields has to match the rows. Here rho is the test variance over the reference, n
// the reference arm and k the allocation ratio.
struct PowerRow {
    int frame;
    double rho, n, k, alpha, margin, power;
};
// The target is a power, and whole is the reference arm that R finds for it.
struct SizeRow {
    int frame;
    double rho, k, alpha, margin, target;
    int whole;
};
// A half_width of 0 marks a row for the relative-error criterion, whose target is then r.
struct IntervalRow {
    double rho, k, alpha, half_width, r;
    int whole;
};
#include "methods/variances/ratio/tests/reference/ratio_reference.inc"

const VarianceRatio method;
const IdMap<std::vector<double>> no_vectors;

// R's frames in its order; one-sided is the equality frame with one tail.
Analysis analysis_of(int frame, double alpha, double margin) {
    // Frames 0 and 1 are both equality and differ only in the tails. An index outside 0 to 4
    // throws from at() instead of reading past the array.
    constexpr std::array<FrameKind, 5> kinds = {FrameKind::equality, FrameKind::equality,
                                                FrameKind::superiority_margin,
                                                FrameKind::non_inferiority, FrameKind::equivalence};
    const FrameKind kind = kinds.at(frame);
    // The margin of the row is dropped under equality. The direction must be higher_better, since
    // the effect is a reduction and the method refuses the opposite one.
    return {Frame{kind, kind == FrameKind::equality ? 0.0 : margin}, alpha,
            Direction::higher_better};
}

// The margin frames 2 to 4 also receive two_sided, which has no effect there because they ignore
// the tails.
IdMap<std::string> tails_of(int frame) {
    return {{"tails", frame == 1 ? "one_sided" : "two_sided"}};
}

// The tables hold the ratio, the method takes the log reduction: rho 0.8 becomes about 0.223.
IdMap<double> nums_of(double rho, double k) {
    return {{"log_variance_reduction", -std::log(rho)}, {"allocation_ratio", k}};
}

TEST(VarianceRatioReference, PowersAgreeWithRUnderEveryFrame) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row.rho, row.k);
        const IdMap<double> sizes{{"participants_per_arm", row.n}};
        const IdMap<std::string> choices = tails_of(row.frame);
        // The size is passed as a double, straight from the row, with no search in between.
        const auto power = method.power(
            {nums, choices, no_vectors, sizes, analysis_of(row.frame, row.alpha, row.margin)});
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << "frame " << row.frame << " rho " << row.rho << " n " << row.n << " k " << row.k;
    }
}

TEST(VarianceRatioReference, SizesAgreeWithRUnderEveryFrame) {
    // The axis is taken from the schema, so the search runs on the one the method publishes and
    // not on a copy made here.
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums = nums_of(row.rho, row.k);
        const IdMap<std::string> choices = tails_of(row.frame);
        const engine::Evaluation at{
            method, nums, choices, no_vectors, 1.0, analysis_of(row.frame, row.alpha, row.margin)};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        // Built before the assertions because both print it.
        const std::string where = "frame " + std::to_string(row.frame) + " rho " +
                                  std::to_string(row.rho) + " k " + std::to_string(row.k) +
                                  " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

TEST(VarianceRatioReference, IntervalSizesAgreeWithR) {
    for (const IntervalRow& row : interval_rows) {
        const bool relative = row.half_width == 0;
        const double target = relative ? row.r : row.half_width;
        IdMap<double> nums = nums_of(row.rho, row.k);
        // The target also goes in as a parameter, since the method reads it under the
        // relative-error criterion to refuse values of 1 or more.
        nums["half_width_target"] = target;
        const IdMap<std::string> choices{
            {"criterion", relative ? "relative_error" : "interval_width"}};
        const engine::Evaluation at{method,     nums, choices,
                                    no_vectors, 1.0,  analysis_of(0, row.alpha, 0)};
        // The objective evaluates the half-width, or the error r, at each size tried. Both shrink
        // as the arms grow, so the search goes upward to the first whole size that is within the
        // target.
        engine::AxisObjective width(at, {}, "participants_per_arm",
                                    engine::AxisQuantity::half_width, target);
        const auto n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                    std::nullopt, "precision", "Participants");
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << "rho " << row.rho << " k " << row.k << " alpha "
                                       << row.alpha << " target " << target;
    }
}

}  // namespace
}  // namespace sorvelt::variances
